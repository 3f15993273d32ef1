#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"

namespace preview {

// What the command line asks for.
struct Options {
    // Throws the usage text when the words make no sense.
    static Options Parse(const std::vector<std::string>& words);

    platform::App::Options app;
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    std::optional<float> cameraSize;
    std::optional<platform::Vector2> cameraCentre;
    platform::Color background{0.62f, 0.68f, 0.74f, 1};
    std::vector<std::string> clips;
    int frames = 6;
    float seconds = 0;
    std::optional<int> filmFramesPerSecond;
};

}  // namespace preview
