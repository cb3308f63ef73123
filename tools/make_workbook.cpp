// Turns the table of translations, which is kept as CSV so that it diffs and merges, into the workbook that the game
// reads. Blank lines and lines that begin with # are skipped. A cell with a comma in it goes in double quotes, and
// \n stands for a line break.

#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <xlsxwriter.h>

namespace {

using Row = std::vector<std::string>;

/// Nothing when a quoted cell is left open.
std::optional<Row> SplitCells(std::string_view line) {
    Row cells(1);
    bool quoted = false;
    for (; !line.empty(); line.remove_prefix(1)) {
        if (line.starts_with("\\n") || (quoted && line.starts_with("\"\""))) {
            cells.back() += line.front() == '"' ? '"' : '\n';
            line.remove_prefix(1);
        } else if (line.front() == '"' && (quoted || cells.back().empty())) {
            quoted = !quoted;
        } else if (line.front() == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line.front();
        }
    }
    return quoted ? std::nullopt : std::optional(cells);
}

std::optional<std::vector<Row>> ReadTable(const char* path) {
    std::ifstream file(path);
    if (!file) {
        std::cerr << path << ": error: cannot be read\n";
        return std::nullopt;
    }
    std::vector<Row> table;
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        const std::optional<Row> row = SplitCells(line);
        if (!row || (!table.empty() && row->size() != table.front().size())) {
            std::cerr << path << ':' << lineNumber
                      << ": error: expected one cell for each column; put a text with a comma in double quotes\n";
            return std::nullopt;
        }
        table.push_back(*row);
    }
    return table;
}

bool WriteWorkbook(const std::vector<Row>& table, const char* path) {
    lxw_workbook* workbook = workbook_new(path);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Localization");
    bool written = true;
    for (lxw_row_t row = 0; row < table.size(); ++row) {
        lxw_col_t column = 0;
        for (const std::string& cell : table[row]) {
            written &= worksheet_write_string(sheet, row, column++, cell.c_str(), nullptr) == LXW_NO_ERROR;
        }
    }
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_workbook TABLE.csv WORKBOOK.xlsx\n";
        return 2;
    }
    const auto table = ReadTable(argv[1]);
    return table && WriteWorkbook(*table, argv[2]) ? 0 : 1;
}
