/*
 * Paints a fixed load of three blended full-window textures, so that other frames can be weighed
 * against it on the same renderer. The constructor makes and fills the textures once, which leaves
 * Frame to clear, copy, present and wait. FinishPainting supplies that wait, here and for other
 * timed paintings.
 */
#include "bare_loop.h"

#include <SDL.h>

#include <numeric>

#include "platform/device/window.h"
#include "platform/render/bitmap.h"

namespace benchmarks {

using platform::Bitmap;

void FinishPainting(platform::Window& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL carry out the commands it has queued, so one pixel is enough
    // and its value is dropped.
    SDL_RenderReadPixels(window.Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

BareLoop::BareLoop(platform::Window& window) : window(window) {
    Bitmap stripes(window.Width(), window.Height());
    std::iota(stripes.pixels.begin(), stripes.pixels.end(), 0);
    for (SDL_Texture*& layer : layers) {
        layer = SDL_CreateTexture(window.Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  stripes.width, stripes.height);
        SDL_UpdateTexture(layer, nullptr, stripes.pixels.data(), stripes.width * Bitmap::kChannels);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
    }
}

BareLoop::~BareLoop() {
    for (SDL_Texture* layer : layers) SDL_DestroyTexture(layer);
}

void BareLoop::Frame() {
    SDL_RenderClear(window.Renderer());
    for (SDL_Texture* layer : layers) SDL_RenderCopy(window.Renderer(), layer, nullptr, nullptr);
    window.Present();
    FinishPainting(window);
}

}  // namespace benchmarks
