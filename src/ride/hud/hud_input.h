/*
 * Holds the button states and directions that the HUD's events carry.
 */
#pragma once

namespace zarvo {

enum class ButtonActionState { Clicked, Pressed, Released };
enum class Directions4 { Up, Down, Left, Right };

}  // namespace zarvo
