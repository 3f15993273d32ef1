/*
 * Keeps the size of the drawing surface for each running game, 1280 by 720 until one is set.
 */
#include "platform/render/screen.h"

#include "platform/core/per_game.h"

namespace platform {
namespace {

struct Surface {
    Vector2 size{1280, 720};
};

}  // namespace

Vector2 Screen::Size() {
    return PerGame<Surface>().size;
}

void Screen::SetSize(Vector2 pixels) {
    PerGame<Surface>().size = pixels;
}

}  // namespace platform
