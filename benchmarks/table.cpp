/*
 * Collects benchmark figures as rows of text and prints them as one aligned Markdown table. A
 * figure is formatted when it is set, so printing only measures and pads finished strings. The
 * headings are indexed by the column enum, while cell 0 of a row holds its title, so a column's
 * figure lies one cell further on.
 */
#include "table.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"

namespace benchmarks {
namespace {

using platform::Format;

struct Heading {
    const char* title;
    int decimals;
};

constexpr std::array<Heading, Table::kColumns> kHeadings{{{"load ms", 0},
                                                          {"step ms", 3},
                                                          {"draw list ms", 3},
                                                          {"draw calls", 0},
                                                          {"overdraw", 2},
                                                          {"frame ms", 1},
                                                          {"x bare", 2},
                                                          {"slowest ms", 0},
                                                          {"nodes", 0},
                                                          {"peak MB", 0}}};

}  // namespace

Table::Row& Table::Row::Set(Column column, double figure, double budget) {
    const auto index = static_cast<size_t>(column);
    const bool isOver = budget > 0 && figure > budget;
    overruns += isOver;
    // For the memory column, a figure of 210.4 against a budget of 200 becomes "210 (200) OVER".
    cells[index + 1] = Format("{:.{}f}", figure, kHeadings[index].decimals);
    if (budget > 0) cells[index + 1] += Format(" ({:.4g}){}", budget, isOver ? " OVER" : "");
    return *this;
}

Table::Row& Table::AddRow(std::string title) {
    // A deque keeps references to its elements when it grows at the end, so a returned row can
    // still be filled after later rows are added.
    rows.emplace_back().cells[0] = std::move(title);
    return rows.back();
}

void Table::Print(std::ostream& out) const {
    std::vector<Row> lines(2);
    for (size_t i = 0; i < kColumns; ++i) lines[0].cells[i + 1] = kHeadings[i].title;
    lines.insert(lines.end(), rows.begin(), rows.end());

    for (size_t i = 0; i <= kColumns; ++i) {
        size_t width = 0;
        for (const Row& line : lines) width = std::max(width, line.cells[i].size());
        // The line of dashes is still empty while the width is measured, so it cannot widen its
        // column.
        lines[1].cells[i].assign(width, '-');
        for (Row& line : lines) line.cells[i].resize(width, ' ');
    }
    int overruns = 0;
    for (const Row& line : lines) {
        for (const std::string& cell : line.cells) out << "| " << cell << ' ';
        out << "|\n";
        overruns += line.overruns;
    }
    out << Format("\nBudgets are in brackets. Figures over budget: {}.\n", overruns);
}

}  // namespace benchmarks
