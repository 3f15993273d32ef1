#pragma once

#include <optional>
#include <vector>

namespace platform {

// Hands out the rectangles of an atlas page, in rows of similar height.
class ShelfPacker final {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    ShelfPacker(int width, int height) : pageWidth(width), pageHeight(height) {}

    std::optional<Corner> Take(int width, int height) {
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves) {
            const bool fits = height <= shelf.height && shelf.used + width <= pageWidth;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const int newHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
        const bool wasteful = !best || best->height > newHeight * 3 / 2;
        if (wasteful && width <= pageWidth && usedHeight + newHeight <= pageHeight) {
            best = &shelves.emplace_back(Shelf{usedHeight, newHeight, 0});
            usedHeight += newHeight;
        }
        if (!best) return std::nullopt;
        best->used += width;
        return Corner{best->used - width, best->top};
    }

private:
    static constexpr int kHeightStep = 16;

    struct Shelf {
        int top;
        int height;
        int used;
    };

    int pageWidth;
    int pageHeight;
    int usedHeight = 0;
    std::vector<Shelf> shelves;
};

}  // namespace platform
