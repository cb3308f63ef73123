#include "engine/storage/workbook.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <pugixml.hpp>
#include <zip.h>

namespace tide {
namespace {

constexpr size_t kMaxBytes = 16 << 20;  ///< Of the file, of each part once unpacked, and of all the cells' texts.
constexpr size_t kMaxCells = 500'000;   ///< Gaps included.
/// Of each part: its elements, texts and attributes, as the whole tree is built before any of it is read, and an
/// empty element is as large in memory as a full one.
constexpr std::ptrdiff_t kMaxMarks = 1 << 20;

/// The zip archive that a workbook is.
class Package {
public:
    explicit Package(std::string_view bytes) {
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
        if (!source) return;
        archive_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
        if (!archive_) zip_source_free(source);
    }

    Status Parse(const std::string& part, pugi::xml_document& document) const {
        const Result<std::string> text = Unpack(part);
        if (!text) return Failure{text.Error()};
        // Each element, text or comment begins with '<', and each attribute has its '='.
        if (std::ranges::count(*text, '<') + std::ranges::count(*text, '=') > kMaxMarks) {
            return Failure{part + " has too many elements"};
        }
        const auto parsed =
            document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed) return Failure{fmt::format("{}: {}", part, parsed.description())};
        return {};
    }

private:
    /// Counts the bytes as they come, as the size that the archive declares may be a lie.
    Result<std::string> Unpack(const std::string& part) const {
        if (!archive_) return Failure{"not a workbook"};
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(archive_.get(), part.c_str(), 0),
                                                                      zip_fclose);
        if (!file) return Failure{"the workbook has no " + part};
        std::string text;
        char chunk[16 << 10];
        while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
            if (count < 0) return Failure{part + " is damaged"};
            text.append(chunk, static_cast<size_t>(count));
            if (text.size() > kMaxBytes) return Failure{part + " is too large"};
        }
        return text;
    }

    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_{nullptr, zip_discard};
};

/// Where in the package the first sheet and the shared strings are; the second may be missing.
struct PartNames {
    std::string sheet;
    std::string strings;
};

Result<PartNames> FindParts(const Package& package) {
    pugi::xml_document book, relations;
    Status status = package.Parse("xl/workbook.xml", book);
    if (status) status = package.Parse("xl/_rels/workbook.xml.rels", relations);
    if (!status) return Failure{status.Error()};

    const std::string_view sheetId = book.document_element().child("sheets").child("sheet").attribute("r:id").value();
    PartNames names;
    for (const pugi::xml_node relation : relations.document_element().children("Relationship")) {
        const std::string target = relation.attribute("Target").value();
        const std::string part = target.starts_with('/') ? target.substr(1) : "xl/" + target;
        if (relation.attribute("Id").value() == sheetId) names.sheet = part;
        if (std::string_view(relation.attribute("Type").value()).ends_with("/sharedStrings")) names.strings = part;
    }
    if (names.sheet.empty()) return Failure{"the workbook has no sheet"};
    return names;
}

/// A string is one plain text, or runs of differently styled text.
std::string JoinRuns(pugi::xml_node string) {
    std::string text = string.child_value("t");
    for (const pugi::xml_node run : string.children("r")) text += run.child_value("t");
    return text;
}

std::optional<size_t> ParseIndex(std::string_view digits) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(index) : std::nullopt;
}

/// "C7" gives 3 and "AA1" 27; 0 stands for a reference that names no usable column.
size_t ColumnNumber(std::string_view reference) {
    size_t number = 0;
    for (const char letter : reference.substr(0, reference.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))) {
        number = number * 26 + static_cast<size_t>(letter - 'A' + 1);
        if (number > kMaxCells) return 0;
    }
    return number;
}

std::optional<std::string> CellText(pugi::xml_node cell, const std::vector<std::string>& sharedStrings) {
    const std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr") return JoinRuns(cell.child("is"));
    if (type != "s") return cell.child_value("v");
    const auto index = ParseIndex(cell.child_value("v"));
    return index && *index < sharedStrings.size() ? std::optional(sharedStrings[*index]) : std::nullopt;
}

/// A row or cell that does not say where it is follows the one before.
Result<Sheet> ReadCells(pugi::xml_node sheetData, const std::vector<std::string>& sharedStrings) {
    Sheet sheet;
    size_t rowNumber = 0, width = 0, textBytes = 0;
    for (const pugi::xml_node row : sheetData.children("row")) {
        rowNumber = row.attribute("r") ? ParseIndex(row.attribute("r").value()).value_or(0) : rowNumber + 1;
        size_t columnNumber = 0;
        for (const pugi::xml_node cell : row.children("c")) {
            columnNumber = cell.attribute("r") ? ColumnNumber(cell.attribute("r").value()) : columnNumber + 1;
            std::optional<std::string> text = CellText(cell, sharedStrings);
            if (!text || rowNumber == 0 || columnNumber == 0) return Failure{"the sheet has a damaged cell"};
            if (text->empty()) continue;

            const size_t height = std::max(sheet.size(), rowNumber);
            width = std::max(width, columnNumber);
            textBytes += text->size();
            if (height > kMaxCells / width || textBytes > kMaxBytes) return Failure{"the sheet is too large"};
            sheet.resize(height);
            sheet[rowNumber - 1].resize(width);
            sheet[rowNumber - 1][columnNumber - 1] = std::move(*text);
        }
    }
    for (auto& row : sheet) row.resize(width);
    return sheet;
}

}  // namespace

Result<Sheet> ReadFirstSheet(std::string_view workbookBytes) {
    if (workbookBytes.size() > kMaxBytes) return Failure{"the workbook is too large"};
    const Package package(workbookBytes);
    const Result<PartNames> parts = FindParts(package);
    if (!parts) return Failure{parts.Error()};

    pugi::xml_document cells, strings;
    Status status = package.Parse(parts->sheet, cells);
    if (status && !parts->strings.empty()) status = package.Parse(parts->strings, strings);
    if (!status) return Failure{status.Error()};

    std::vector<std::string> sharedStrings;
    for (const pugi::xml_node string : strings.document_element().children("si")) {
        sharedStrings.push_back(JoinRuns(string));
    }
    return ReadCells(cells.document_element().child("sheetData"), sharedStrings);
}

}  // namespace tide
