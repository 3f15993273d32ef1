#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/render/bitmap.h"

namespace platform {

// A character's white shape at one size. `left` and `top` lead from the pen to its top-left corner, y up.
struct Glyph {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

// The game's one typeface: bold Noto Sans Arabic, and Noto Sans for what that lacks. It gives one glyph per
// character and never reorders them.
class Font final {
public:
    // In font sizes: the distance between two baselines, and how far below a line's middle its baseline lies.
    static constexpr float kLineHeight = 1.4f;
    static constexpr float kBaselineDrop = 0.23f;

    explicit Font(const std::filesystem::path& folder);
    ~Font();

    // In font sizes.
    float Advance(char32_t character);
    // Grown by `outline` pixels on every side.
    Glyph Render(char32_t character, float pixelSize, float outline);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace platform
