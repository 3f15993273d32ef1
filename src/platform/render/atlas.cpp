#include "platform/render/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/render/picture.h"

namespace platform {
namespace {

// Narrow, because every height of picture starts a shelf across the page.
constexpr int kPageWidth = 1536;
constexpr int kPageHeight = 4096;
constexpr size_t kPageBytes = size_t{kPageWidth} * kPageHeight * Bitmap::kChannels;
constexpr int kMaxSharedPixels = 200'000;
constexpr int kMaxSharedHeight = 512;
constexpr int kMaxSharedRunTimePixels = 40'000;  // glyphs share; video frames would flood a page
constexpr size_t kOwnTextureBudgetBytes = 16 << 20;
// A new page is added only when what was drawn this lately would fill this much of the earlier ones.
constexpr double kRecentSeconds = 0.5;
constexpr double kCrowdedShare = 0.6;

Bitmap PixelsOf(const PictureInfo& picture) {
    const std::string file = Content::BakedArtFolder() + "/" + picture.name + ".png";
    std::optional<Bitmap> bitmap = picture.bitmap ? *picture.bitmap : Bitmap::Load(file);
    if (!bitmap || bitmap->Empty()) {
        Log("Cannot read the picture {}", file);
        return {1, 1};
    }
    bitmap->Premultiply();
    return std::move(*bitmap);
}

bool HasSolidSides(const Bitmap& bitmap) {
    int solid = 0, translucent = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        const int alpha = std::min(bitmap.At(0, y)[3], bitmap.At(bitmap.width - 1, y)[3]);
        solid += alpha == 255;
        translucent += alpha > 0 && alpha < 255;
    }
    return solid > translucent;
}

}  // namespace

void Atlas::DestroyTexture::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Atlas::BeginFrame(double seconds) {
    now = seconds;
    addedOwnTexture = placingAgain = placingFrameAgain = false;
}

Atlas::Region Atlas::Place(const PictureInfo& picture, float screenArea) {
    Entry& entry = entries[&picture];
    if (entry.madeAtRunTime && entry.source.expired()) entry = {};
    if (entry.madeAtRunTime && entry.revision != picture.revision) Redraw(entry, picture);

    Bitmap bitmap;
    if (entry.pixelArea == 0) {
        bitmap = PixelsOf(picture);
        entry.source = picture.bitmap;
        entry.madeAtRunTime = picture.bitmap != nullptr;
        entry.revision = picture.revision;
        entry.pixelArea = static_cast<float>(bitmap.width * bitmap.height);
    }
    int level = 0;
    for (float area = entry.pixelArea / 4; area > screenArea && level + 1 < kLevels; area /= 4) ++level;

    Copy& copy = entry.copies[level];
    if (!copy.region.texture) {
        if (mustPlaceAgain) return {};  // the frame will be placed again on empty pages
        if (bitmap.Empty()) bitmap = PixelsOf(picture);
        for (int halvings = 0; halvings < level; ++halvings) bitmap = bitmap.Halved();
        const int maxPixels = entry.madeAtRunTime ? kMaxSharedRunTimePixels : kMaxSharedPixels;
        copy = Upload(bitmap, bitmap.width * bitmap.height > maxPixels || bitmap.height > kMaxSharedHeight ||
                                  bitmap.width + 2 > kPageWidth);
    }
    copy.lastSeen = now;
    return copy.region;
}

Atlas::Texture Atlas::NewTexture(int width, int height) const {
    Texture texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    return texture;
}

Atlas::Copy Atlas::Upload(const Bitmap& bitmap, bool alone) {
    ++uploads;
    Copy copy;
    copy.bytes = bitmap.pixels.size();
    if (alone) {
        copy.own = NewTexture(bitmap.width, bitmap.height);
        SDL_UpdateTexture(copy.own.get(), nullptr, bitmap.pixels.data(), bitmap.width * Bitmap::kChannels);
        copy.region = {copy.own.get(), 0, 0, 1, 1, bitmap.IsOpaque()};
        addedOwnTexture = true;
    } else {
        copy.region = PlaceOnPage(bitmap, copy.shelfTop);
    }
    copy.region.solidSides = HasSolidSides(bitmap);
    return copy;
}

void Atlas::Redraw(Entry& entry, const PictureInfo& picture) {
    entry.revision = picture.revision;
    // A copy on a page is placed afresh when it is next drawn; a texture of its own is drawn over.
    for (Copy& copy : entry.copies) {
        if (!copy.own) copy = {};
    }
    const auto drawnOver = [&](int level) {
        return std::any_of(entry.copies.begin() + level, entry.copies.end(),
                           [](const Copy& copy) { return copy.own != nullptr; });
    };
    if (!drawnOver(0)) return;
    Bitmap pixels = PixelsOf(picture);
    for (int level = 0; drawnOver(level); pixels = pixels.Halved(), ++level) {
        Copy& copy = entry.copies[level];
        if (!copy.own) continue;
        int width = 0, height = 0;
        SDL_QueryTexture(copy.own.get(), nullptr, nullptr, &width, &height);
        if (width != pixels.width || height != pixels.height) {
            copy = {};
            continue;
        }
        SDL_UpdateTexture(copy.own.get(), nullptr, pixels.pixels.data(), pixels.width * Bitmap::kChannels);
        copy.region.opaque = pixels.IsOpaque();
    }
}

Atlas::Region Atlas::PlaceOnPage(const Bitmap& bitmap, int& shelfTop) {
    const Bitmap padded = bitmap.Padded();
    for (size_t index = 0;; ++index) {
        if (index == pages.size()) {
            // First the room of pictures that have not been drawn for a while, which keeps every other
            // picture where it is; then, if what is drawn lately leaves room, of any that this frame does not
            // draw. A page is added only for as much as is drawn.
            if (const auto region = PlaceInStaleShelf(padded, kRecentSeconds, shelfTop)) return *region;
            const bool isCrowded =
                RecentSharedBytes() > kCrowdedShare * kPageBytes * static_cast<double>(pages.size());
            if (!isCrowded) {
                if (const auto region = PlaceInStaleShelf(padded, 0, shelfTop)) return *region;
                // Or else of any, even some that this frame draws, which are then placed again with the rest
                // of the frame: a few pictures read again rather than all of them.
                if (!placingAgain && !placingFrameAgain) {
                    if (const auto region = PlaceInStaleShelf(padded, -1, shelfTop)) {
                        mustPlaceFrameAgain = true;
                        return *region;
                    }
                }
            }
            // Rather than add a page beside full ones whose pictures are no longer drawn, the frame starts
            // again on empty pages: a new scene never holds the old one's pictures and its own together.
            if (!pages.empty() && !placingAgain && !isCrowded) mustPlaceAgain = true;
            if (mustPlaceAgain) return {};
            pages.push_back({NewTexture(kPageWidth, kPageHeight), {kPageWidth, kPageHeight}});
        }
        const auto corner = pages[index].packer.Take(padded.width, padded.height);
        if (!corner) continue;
        shelfTop = corner->y;
        return CopyToPage(pages[index], *corner, padded);
    }
}

Atlas::Region Atlas::CopyToPage(Page& page, ShelfPacker::Corner corner, const Bitmap& padded) {
    SDL_Texture* texture = page.texture.get();
    const SDL_Rect area{corner.x, corner.y, padded.width, padded.height};
    SDL_UpdateTexture(texture, &area, padded.pixels.data(), padded.width * Bitmap::kChannels);
    constexpr float kU = 1.f / kPageWidth, kV = 1.f / kPageHeight;
    return {texture, (area.x + 1) * kU, (area.y + 1) * kV, (padded.width - 2) * kU, (padded.height - 2) * kV};
}

std::optional<Atlas::Region> Atlas::PlaceInStaleShelf(const Bitmap& padded, double unseenSeconds,
                                                      int& shelfTop) {
    // When a picture on each shelf was last drawn.
    std::map<std::pair<const SDL_Texture*, int>, double> shelvesSeen;
    for (const auto& [picture, entry] : entries) {
        for (const Copy& copy : entry.copies) {
            if (!copy.region.texture || copy.own) continue;
            double& seen = shelvesSeen[{copy.region.texture, copy.shelfTop}];
            seen = std::max(seen, copy.lastSeen);
        }
    }
    for (Page& page : pages) {
        SDL_Texture* texture = page.texture.get();
        const auto isStale = [&](int top) {
            const auto seen = shelvesSeen.find({texture, top});
            return seen == shelvesSeen.end() || unseenSeconds < 0 ||
                   (seen->second < now && now - seen->second >= unseenSeconds);
        };
        const auto letGo = [&](int top) {
            for (auto& [picture, entry] : entries) {
                for (Copy& copy : entry.copies) {
                    if (!copy.own && copy.region.texture == texture && copy.shelfTop == top) copy = {};
                }
            }
        };
        if (const auto corner = page.packer.TakeEmptying(padded.width, padded.height, isStale, letGo)) {
            shelfTop = corner->y;
            return CopyToPage(page, *corner, padded);
        }
    }
    return std::nullopt;
}

bool Atlas::Trim() {
    if (addedOwnTexture) TrimOwnTextures();
    if (!mustPlaceAgain && !mustPlaceFrameAgain) return false;
    if (mustPlaceAgain) ClearPages();
    (mustPlaceAgain ? placingAgain : placingFrameAgain) = true;
    mustPlaceAgain = mustPlaceFrameAgain = false;
    return true;
}

void Atlas::TrimOwnTextures() {
    std::erase_if(entries,
                  [](const auto& item) { return item.second.madeAtRunTime && item.second.source.expired(); });
    std::vector<Copy*> owners;
    for (auto& [picture, entry] : entries) {
        for (Copy& copy : entry.copies) {
            if (copy.own) owners.push_back(&copy);
        }
    }
    std::ranges::sort(owners, std::greater{}, &Copy::lastSeen);
    size_t bytes = 0;
    for (Copy* copy : owners) {
        bytes += copy->bytes;
        if (bytes > kOwnTextureBudgetBytes && copy->lastSeen < now) *copy = {};
    }
}

double Atlas::RecentSharedBytes() const {
    double bytes = 0;
    for (const auto& [picture, entry] : entries) {
        for (const Copy& copy : entry.copies) {
            if (copy.region.texture && !copy.own && now - copy.lastSeen < kRecentSeconds) bytes += copy.bytes;
        }
    }
    return bytes;
}

void Atlas::ClearPages() {
    for (auto& [picture, entry] : entries) {
        for (Copy& copy : entry.copies) {
            if (!copy.own) copy = {};
        }
    }
    // The first page is kept: nearly every frame needs one.
    pages.erase(pages.begin() + 1, pages.end());
    pages.front().packer = {kPageWidth, kPageHeight};
}

void Atlas::EmptyPages() {
    if (!pages.empty()) ClearPages();
}

size_t Atlas::Bytes() const {
    size_t bytes = pages.size() * kPageBytes;
    for (const auto& [picture, entry] : entries) {
        for (const Copy& copy : entry.copies) bytes += copy.own ? copy.bytes : 0;
    }
    return bytes;
}

}  // namespace platform
