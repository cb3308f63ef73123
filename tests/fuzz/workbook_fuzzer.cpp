// A zip archive is read as it is. Anything else is cut at its form feeds into the four parts of a workbook and packed,
// as changes to a real archive hardly ever get past its checksums to the XML. In a part, text between two vertical
// tabs is repeated as often as the digits after the second say, so that a short input can stand for the millions of
// elements that a small packed file may hold.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <zip.h>

#include "engine/storage/workbook.h"

namespace {

constexpr std::size_t kMaxPartBytes = 20 << 20;  ///< A little more than the reader takes.
/// Larger parts are compressed, as in a real file, so that the archive stays within the reader's limit.
constexpr std::size_t kStoredBytes = 1 << 16;

std::string Expand(std::string_view part) {
    std::string text;
    while (!part.empty() && text.size() <= kMaxPartBytes) {
        const std::size_t open = part.find('\v');
        const std::size_t close = open == part.npos ? part.npos : part.find('\v', open + 1);
        text += part.substr(0, close == part.npos ? part.npos : open);
        if (close == part.npos) break;
        const std::string_view run = part.substr(open + 1, close - open - 1);
        part.remove_prefix(close + 1);
        std::size_t times = 0;
        while (!part.empty() && part.front() >= '0' && part.front() <= '9' && times <= kMaxPartBytes) {
            times = times * 10 + static_cast<std::size_t>(part.front() - '0');
            part.remove_prefix(1);
        }
        while (times-- > 0 && !run.empty() && text.size() <= kMaxPartBytes) text += run;
    }
    return text;
}

std::string Pack(std::string_view parts) {
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_source_keep(memory);
    zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
    std::vector<std::string> texts;
    texts.reserve(4);  // The archive reads them only when it is closed.
    for (const char* name : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/words.xml", "xl/sheet.xml"}) {
        const std::string_view part = parts.substr(0, parts.find('\f'));
        parts.remove_prefix(std::min(part.size() + 1, parts.size()));
        const std::string& text = texts.emplace_back(Expand(part));
        const zip_int64_t index =
            zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        const bool stored = text.size() <= kStoredBytes;
        zip_set_file_compression(archive, index, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 1);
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
