/*
 * Runs the game and returns 0, or reports an escaping exception and returns 1.
 */
#include <exception>
#include <random>

#include "platform/app.h"

int main() {
    // Declared outside the try so that the handler can read the title.
    platform::App::Options options;
    try {
        options.dataFolder = platform::App::UserDataFolder("zarvo");
        options.seed = std::random_device()();
        platform::App(options).Run();
        return 0;
    } catch (const std::exception& failure) {
        platform::App::ReportFailure(options.title, failure.what());
        return 1;
    }
}
