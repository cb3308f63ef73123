// A zip archive is read as it is. Anything else is cut at its form feeds into the four parts of a workbook and packed,
// as changes to a real archive hardly ever get past its checksums to the XML.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zip.h>

#include "engine/storage/workbook.h"

namespace {

std::string Pack(std::string_view parts) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    for (const char* name : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/words.xml", "xl/sheet.xml"}) {
        const std::string_view part = parts.substr(0, parts.find('\f'));
        parts.remove_prefix(std::min(part.size() + 1, parts.size()));
        const zip_int64_t index =
            zip_file_add(archive, name, zip_source_buffer(archive, part.data(), part.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);

    zip_stat_t packed;
    zip_source_stat(memory, &packed);
    std::string bytes(packed.size, '\0');
    zip_source_open(memory);
    zip_source_read(memory, bytes.data(), bytes.size());
    zip_source_close(memory);
    zip_source_free(memory);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto sheet = input.starts_with("PK") ? tide::ReadFirstSheet(input) : tide::ReadFirstSheet(Pack(input));
    if (!sheet) return 0;
    for (const auto& row : *sheet) {
        if (row.size() != sheet->front().size()) std::abort();
    }
    return 0;
}
