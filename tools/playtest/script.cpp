/*
 * Turns script text into a tree of statements. Reader takes the text line by line, Split cuts a
 * line into words, and ReadBlock and ReadBody call each other for nested blocks, while an include
 * gets a Reader of its own. Mistakes end the reading with a Failure, which names the file and line
 * where there is one.
 */
#include "script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace playtest {
namespace {

constexpr int kMaxIncludeDepth = 16;

// Double quotes keep spaces and # inside a word.
Words Split(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // A # starts a comment only where a word would begin: `say "a b" c#d # note` gives say, a b
    // and c#d.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

std::optional<double> Parse(const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the word, so "1.5x" and an empty word are refused, and so is "+5", as
    // from_chars takes no plus sign.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

class Reader final {
public:
    Reader(std::istream& text, std::filesystem::path file, int depth)
        : text(text), file(std::move(file)), depth(depth) {}

    // Reads up to the `end` of `opener`, or without one to the end of the file.
    Script ReadBlock(const Statement* opener) {
        Script block;
        for (std::string line; std::getline(text, line);) {
            const std::string place = file.string() + ":" + std::to_string(++lineNumber);
            const Words words = Split(line);
            if (words.empty()) continue;
            Statement statement{place, words[0], {words.begin() + 1, words.end()}, {}};
            if (statement.command == "end") {
                if (!opener) throw Failure(place + ": there is no block to end");
                return block;
            }
            // A nested block is read from the same stream with the same line counter, so this loop
            // goes on after the inner `end`. The statement is moved into the block afterwards,
            // because the inner call points to it as its opener.
            statement.body = ReadBody(statement);
            block.push_back(std::move(statement));
        }
        if (opener) throw Failure(opener->place + ": " + opener->command + " has no end");
        return block;
    }

private:
    Script ReadBody(const Statement& statement) {
        const std::string& command = statement.command;
        static const Words kBlockCommands = {"repeat", "while", "if", "retry", "one-of", "break-off"};
        if (std::ranges::count(kBlockCommands, command) > 0) return ReadBlock(&statement);
        if (command != "include") return {};

        // The script itself has depth 0, so includes may nest 16 deep; this is what stops a file
        // that includes itself.
        if (depth == kMaxIncludeDepth) throw Failure(statement.place + ": the includes never end");
        const auto included = file.parent_path() / Join(statement.arguments);
        std::ifstream stream(included);
        if (!stream) throw Failure(statement.place + ": cannot read " + included.string());
        // With no opener, a block begun in the included file must also end there.
        return Reader(stream, included, depth + 1).ReadBlock(nullptr);
    }

    std::istream& text;
    std::filesystem::path file;
    int depth;
    int lineNumber = 0;
};

}  // namespace

Script ReadScript(std::istream& text, const std::filesystem::path& file) {
    // Here `file` is not opened: it names places in messages, and its folder is where includes are
    // looked for.
    return Reader(text, file, 0).ReadBlock(nullptr);
}

Script ReadScript(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw Failure("cannot read " + file.string());
    return ReadScript(text, file);
}

std::string Join(const Words& words, std::size_t first) {
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) joined += (i > first ? " " : "") + words[i];
    return joined;
}

double Number(const std::string& word) {
    const auto value = Parse(word);
    if (!value) throw Failure("'" + word + "' is not a number");
    return *value;
}

bool IsNumber(const std::string& word) {
    return Parse(word).has_value();
}

}  // namespace playtest
