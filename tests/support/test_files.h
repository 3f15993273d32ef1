#pragma once

#include <string>

#include "platform/content/folders.h"

// The full path of something under tests/.
inline std::string TestFile(const std::string& path) {
    return std::string(platform::DefaultContentFolder()) + "/../tests/" + path;
}
