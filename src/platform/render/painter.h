#pragma once

#include <memory>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"

struct SDL_Vertex;

namespace platform {

class DrawList;
class Window;

// Puts draw lists into a window, with one draw call for each run of quads that share a texture.
class Painter final {
public:
    explicit Painter(Window& window);
    ~Painter();

    // `seconds` is any clock that runs forwards; it tells which pictures are no longer in use.
    void Paint(const DrawList& list, double seconds);
    // Lets go of the pictures on shared textures, which are read again as they are drawn.
    void ForgetPictures() { atlas.EmptyPages(); }
    // What has been painted and not yet presented.
    Bitmap ReadPixels();

    int DrawCalls() const { return drawCalls; }
    // How many screens the last frame's quads cover together.
    float Overdraw() const;
    size_t TextureBytes() const { return atlas.Bytes(); }
    int PicturesUploaded() const { return atlas.Uploads(); }

private:
    void PlacePictures(const DrawList& list);
    void PaintRun(const DrawList& list, size_t first, size_t end);

    Window& window;
    Atlas atlas;
    std::vector<Atlas::Region> regions;  // one for each quad
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
    float paintedPixels = 0;
};

}  // namespace platform
