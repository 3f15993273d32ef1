// Plays the real game on the real content from a script. docs/playtest.md describes the language.

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "commands.h"
#include "player.h"

namespace playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--seed N] [--size WxH] [--scene NAME] [--window] [--quiet] SCRIPT";

// A data folder that lasts for one playthrough.
class TemporaryFolder final {
public:
    // mkdtemp writes the real name over the X's in the path itself.
    TemporaryFolder() : path((std::filesystem::temp_directory_path() / "zarvo-playtest-XXXXXX").string()) {
        if (!mkdtemp(path.data())) throw Failure("cannot make a temporary folder");
    }

    ~TemporaryFolder() {
        // With an error code remove_all reports file errors instead of throwing them, as an
        // exception that leaves a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};

Setup ReadOptions(const Words& words) {
    Setup setup;
    // The last word is the script and is never read as an option.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& option = words[i];
        const auto value = [&]() -> const std::string& {
            // An option's value may not be the script: "--seed play.txt" fails, while in "--seed 5
            // play.txt" the index moves on to the 5.
            if (++i + 1 >= words.size()) throw Failure(kUsage);
            return words[i];
        };
        if (option == "--window") {
            setup.inWindow = true;
        } else if (option == "--quiet") {
            setup.quiet = true;
        } else if (option == "--data") {
            setup.dataFolder = value();
        } else if (option == "--scene") {
            setup.scene = value();
        } else if (option == "--seed") {
            setup.seed = static_cast<std::uint64_t>(Number(value()));
        } else if (option != "--size" ||
                   std::sscanf(value().c_str(), "%dx%d", &setup.width, &setup.height) != 2 ||
                   setup.width <= 0 || setup.height <= 0) {
            // Unknown options end here too, as does "--size 1280", which yields one number instead
            // of two.
            throw Failure(kUsage);
        }
    }
    return setup;
}

void Play(const Words& words) {
    if (words.empty() || words.back().starts_with("--")) throw Failure(kUsage);
    Setup setup = ReadOptions(words);
    const Script script = words.back() == "-" ? ReadScript(std::cin, "stdin") : ReadScript(words.back());

    // Declared before the player, so it is destroyed after it, and the folder goes only once the
    // game has closed. A folder given with --data stays.
    std::optional<TemporaryFolder> temporary;
    if (setup.dataFolder.empty()) setup.dataFolder = temporary.emplace().path;
    Player player(setup);
    Run(player, script);
    std::cout << "Played " << std::lround(player.Seconds()) << " s\n";
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    // Catching the error here lets the stack unwind, which removes the temporary folder after a
    // failure too.
    try {
        playtest::Play({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
