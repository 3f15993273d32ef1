#pragma once

namespace platform {

// Where this build's content and baked art are.
const char* DefaultContentFolder();
const char* DefaultBakedArtFolder();

}  // namespace platform
