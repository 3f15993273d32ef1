#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

// What a command throws when the script is wrong or the game does not do what it says.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

// One line of a script. A line that opens a block holds the lines up to its `end`.
struct Statement {
    std::string place;  // file:line
    std::string command;
    Words arguments;
    std::vector<Statement> body;
};

using Script = std::vector<Statement>;

// Reads a script with all that it includes, which is looked for beside `file`.
Script ReadScript(std::istream& text, const std::filesystem::path& file);
Script ReadScript(const std::filesystem::path& file);

// The words from `first` on, with a space between them.
std::string Join(const Words& words, std::size_t first = 0);
double Number(const std::string& word);
bool IsNumber(const std::string& word);

}  // namespace playtest
