#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct PictureInfo;

// Keeps the pictures that are being drawn in textures. Small ones share pages, so that they batch; a large
// one has a texture to itself. Nothing is decoded before it is seen, and what has not been seen for longest
// makes room.
class Atlas final {
public:
    // Where a picture lies in a texture, in texture coordinates.
    struct Region {
        SDL_Texture* texture = nullptr;
        float u = 0, v = 0, width = 0, height = 0;
        bool opaque = false;      // the whole texture is, so it needs no blending
        bool solidSides = false;  // it ends in hard edges, left and right, as a tile does
    };

    explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

    void BeginFrame(double seconds);
    // The copy that suits a picture drawn `screenArea` pixels large.
    Region Place(const PictureInfo& picture, float screenArea);
    // After a frame's pictures are placed: lets go of unused ones. True if the frame's must be placed again,
    // which happens twice at most.
    bool Trim();

    // Lets go of every picture on the shared pages, but keeps one page.
    void EmptyPages();

    size_t Bytes() const;
    // How many copies of pictures have been put into textures.
    int Uploads() const { return uploads; }

private:
    static constexpr int kLevels = 4;  // full size and three halvings

    struct DestroyTexture {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, DestroyTexture>;

    struct Copy {
        Region region;
        Texture own;  // empty when it lies on a page
        size_t bytes = 0;
        double lastSeen = 0;
        int shelfTop = -1;  // on its page, when it lies on one
    };
    struct Entry {
        std::weak_ptr<const Bitmap> source;  // of a picture made at run time, whose address may be used again
        bool madeAtRunTime = false;
        int revision = 0;
        float pixelArea = 0;
        std::array<Copy, kLevels> copies;
    };
    struct Page {
        Texture texture;
        ShelfPacker packer;
    };

    Texture NewTexture(int width, int height) const;
    Copy Upload(const Bitmap& bitmap, bool alone);
    void Redraw(Entry& entry, const PictureInfo& picture);
    Region PlaceOnPage(const Bitmap& bitmap, int& shelfTop);
    Region CopyToPage(Page& page, ShelfPacker::Corner corner, const Bitmap& padded);
    // Empties whole shelves whose pictures have gone so long undrawn, and none in this frame, for the new
    // one; with a negative time, any shelves.
    std::optional<Region> PlaceInStaleShelf(const Bitmap& padded, double unseenSeconds, int& shelfTop);
    void TrimOwnTextures();
    double RecentSharedBytes() const;
    void ClearPages();

    SDL_Renderer* renderer;
    std::unordered_map<const PictureInfo*, Entry> entries;
    std::vector<Page> pages;
    double now = 0;
    bool addedOwnTexture = false;
    bool mustPlaceAgain = false;  // the frame ran out of room in pages that hold pictures it no longer draws
    bool mustPlaceFrameAgain = false;  // it took room from pictures that it draws, which must be placed anew
    bool placingAgain = false;         // on emptied pages
    bool placingFrameAgain = false;    // after taking room from some of its own pictures
    int uploads = 0;
};

}  // namespace platform
