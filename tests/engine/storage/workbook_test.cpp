/*
 * Packs small workbooks with libzip and checks what ReadFirstSheet makes of them. Workbook wraps
 * given rows in the parts that an xlsx archive needs, so a test states just the rows and, if it
 * likes, the shared strings. The tests cover the kinds of cell, files that must be refused without
 * a crash or a huge allocation, and the workbook among the game's assets.
 */
#include "engine/storage/workbook.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "tests/support/temp_folder.h"

namespace tide {
namespace {

// Entry 0 has an escaped ampersand, and entry 1 is three runs that join to "a b". Index 2 is thus
// the first one out of range.
constexpr std::string_view kWords =
    "<sst><si><t>Ёж &amp; co</t></si><si><r><t>a</t></r><r><t> </t></r><r><t>b</t></r></si></sst>";

std::string Repeated(std::string_view text, std::size_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    while (count-- > 0) repeated += text;
    return repeated;
}

/// A workbook whose first sheet holds `rows`, and is not in the part where one would guess it to be.
std::string Workbook(const std::string& rows, std::string_view words = kWords) {
    // The sheet listed first has the id b, which leads to /xl/first.xml, a path from the archive's
    // root. The other targets are relative to xl/.
    const std::pair<const char*, std::string> parts[] = {
        {"xl/workbook.xml", R"(<workbook><sheets><sheet r:id="b"/><sheet r:id="a"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="a" Target="worksheets/sheet1.xml"/>
            <Relationship Id="b" Target="/xl/first.xml"/>
            <Relationship Id="c" Type="x/sharedStrings" Target="words.xml"/></Relationships>)"},
        {"xl/words.xml", std::string(words)},
        {"xl/first.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"},
    };
    const TempFolder folder;
    const Path path = folder.Path() / "book.xlsx";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // The buffers are not copied here: libzip reads them in zip_close, so parts must live until
    // then.
    for (const auto& [name, text] : parts)
        zip_file_add(archive, name, zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    zip_close(archive);
    return *ReadFile(path);
}

TEST(Workbook, ReadsEachKindOfCellAndFillsGaps) {
    // B1 and the whole second row are missing and come out blank. Cells without a reference follow
    // on from column A, and the empty Z3 doesn't widen the sheet beyond three columns.
    const auto sheet = ReadFirstSheet(Workbook(R"(
        <row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>
        <row r="3"><c><v>12.5</v></c><c t="inlineStr"><is><t>0001</t></is></c><c r="Z3"/></row>)"));
    ASSERT_TRUE(sheet) << sheet.Error();
    EXPECT_EQ(*sheet, (Sheet{{"Ёж & co", "", "a b"}, {"", "", ""}, {"12.5", "0001", ""}}));
}

TEST(Workbook, RefusesHostileFiles) {
    const std::string sound = Workbook("<row><c><v>1</v></c></row>");
    const std::string files[] = {
        "",
        "key,English",
        sound.substr(0, sound.size() / 2),
        Workbook("<row><c>"),
        Workbook(R"(<row><c t="s"><v>2</v></c></row>)"),
        Workbook(R"(<row r="0"><c><v>1</v></c></row>)"),
        Workbook(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"),
        Workbook(R"(<row><c r="ZZZZZZZZZZZZZZZZZZ1"><v>1</v></c></row>)"),
        Workbook(std::string(17 << 20, ' ')),
        // Small packed, and each a few million empty elements or attributes.
        Workbook("<row>" + Repeated(R"(<c t="s"><v>2</v></c>)", 600'000) + "</row>",
                 "<sst>" + Repeated("<si/>", 3'000'000) + "</sst>"),
        Workbook(Repeated("<row/>", 2'500'000)),
        Workbook("<row " + Repeated(" a=''", 3'000'000) + "/>"),
    };
    // The pointer difference is the index of the failing case, as the texts are too long to print.
    for (const std::string& file : files) EXPECT_FALSE(ReadFirstSheet(file)) << "case " << &file - files;
}

TEST(Workbook, ReadsWhatTheBuildMakes) {
    const auto sheet = ReadFirstSheet(*ReadFile(Platform::AssetFolder() / "Localization.xlsx"));
    ASSERT_TRUE(sheet) << sheet.Error();
    EXPECT_THAT(sheet->front(), testing::ElementsAre("key", "English", "Русский", "O'zbekcha"));
}

}  // namespace
}  // namespace tide
