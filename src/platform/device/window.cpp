/*
 * Opens an SDL window with a renderer and keeps its size in pixels. A window with a display opens
 * in its constructor, a headless one on the first call of Renderer, which Present also goes
 * through. A failure on the way throws a runtime_error that carries SDL's own message.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The display and its graphics driver stay until the process ends: Mesa loses memory each time it is
// unloaded.
void StartDisplay() {
    // A later window finds the display running and skips the start.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start the display");
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL");
}

}  // namespace

Window::Window(std::string title, int width, int height, bool headless)
    : title(std::move(title)), width(width), height(height), headless(headless) {
    if (!headless) Open();
}

Window::~Window() {
    // A headless window that was never drawn in has nothing to give back.
    if (!window) return;
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void Window::Open() {
    if (headless) {
        // SDL picks its driver when video starts, so these hints must come before StartDisplay.
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    StartDisplay();
    if (!headless && SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        SDL_Log("There is no display: the game runs unseen.");
    }

    // OpenGL attributes count only for windows created after they are set.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot open a window");
    if (!headless) SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);

    renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) Fail("cannot draw in the window");
    Measure();
}

void Window::Measure() {
    // A headless window keeps the size given to its constructor, and one pixel per point.
    if (headless) return;
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // The lower bounds keep a size of zero out of later divisions. A window 1280 points wide with
    // an output of 2560 pixels gets 2 pixels per point.
    width = std::max(width, 1);
    height = std::max(height, 1);
    pixelsPerPoint = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
}

SDL_Renderer* Window::Renderer() {
    if (!window) Open();
    return renderer;
}

void Window::Present() {
    SDL_RenderPresent(Renderer());
}

}  // namespace platform
