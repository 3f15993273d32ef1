#pragma once

#include <algorithm>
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

    // A rectangle's corner lies at the top of its shelf.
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

    // Makes room by emptying whole shelves that `mayEmpty` gives up: the lowest run of neighbours that is
    // tall enough. `emptying` hears of each shelf before it goes; what the rectangle leaves of them stays
    // free.
    template <class MayEmpty, class Emptying>
    std::optional<Corner> TakeEmptying(int width, int height, const MayEmpty& mayEmpty,
                                       const Emptying& emptying) {
        if (width > pageWidth) return std::nullopt;
        // What no shelf has taken yet may end a run.
        if (usedHeight < pageHeight) {
            shelves.push_back({usedHeight, pageHeight - usedHeight, 0});
            usedHeight = pageHeight;
        }
        size_t bestFirst = 0, bestEnd = 0;
        int bestHeight = 0;
        for (size_t first = 0; first < shelves.size(); ++first) {
            size_t end = first;
            int runHeight = 0;
            while (end < shelves.size() && runHeight < height && mayEmpty(shelves[end].top)) {
                runHeight += shelves[end++].height;
            }
            if (runHeight >= height && (bestEnd == 0 || runHeight < bestHeight)) {
                bestFirst = first;
                bestEnd = end;
                bestHeight = runHeight;
            }
        }
        if (bestEnd == 0) return std::nullopt;

        for (size_t i = bestFirst; i < bestEnd; ++i) emptying(shelves[i].top);
        const int top = shelves[bestFirst].top;
        const int newHeight = std::min(bestHeight, (height + kHeightStep - 1) / kHeightStep * kHeightStep);
        std::vector<Shelf> emptied{{top, newHeight, width}};
        if (bestHeight > newHeight) emptied.push_back({top + newHeight, bestHeight - newHeight, 0});
        shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(bestFirst),
                      shelves.begin() + static_cast<std::ptrdiff_t>(bestEnd));
        shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(bestFirst), emptied.begin(),
                       emptied.end());
        return Corner{0, top};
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
    std::vector<Shelf> shelves;  // from the top down
};

}  // namespace platform
