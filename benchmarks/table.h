#pragma once

#include <array>
#include <deque>
#include <ostream>
#include <string>

namespace benchmarks {

enum class Column {
    Load,
    Step,
    DrawList,
    DrawCalls,
    Overdraw,
    Frame,
    TimesBare,
    SlowestFrame,
    Nodes,
    Memory
};

// What has been measured, each figure beside its budget.
class Table final {
public:
    static constexpr size_t kColumns = static_cast<size_t>(Column::Memory) + 1;

    class Row final {
    public:
        // A budget of 0 is none.
        Row& Set(Column column, double figure, double budget = 0);

    private:
        friend class Table;

        std::array<std::string, kColumns + 1> cells;
        int overruns = 0;
    };

    Row& AddRow(std::string title);

    // As Markdown.
    void Print(std::ostream& out) const;

private:
    std::deque<Row> rows;
};

}  // namespace benchmarks
