#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// The resizable window that the game is drawn in. A headless one has no display, and starts its graphics
// driver only when it is first drawn in.
class Window final {
public:
    Window(std::string title, int width, int height, bool headless);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels, of which a dense display has several to each of the mouse's points.
    int Width() const { return width; }
    int Height() const { return height; }
    float PixelsPerPoint() const { return pixelsPerPoint; }
    bool IsHeadless() const { return headless; }

    // Takes note of the size that the player has given the window.
    void Measure();
    SDL_Renderer* Renderer();
    void Present();

private:
    void Open();

    std::string title;
    int width;
    int height;
    bool headless;
    float pixelsPerPoint = 1;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

}  // namespace platform
