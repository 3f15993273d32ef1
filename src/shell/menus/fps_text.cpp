/*
 * Counts updates over stretches of wall-clock time and shows their average rate.
 */
#include "shell/menus/fps_text.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace zarvo {

REGISTER_COMPONENT(FPSText);

void FPSText::Describe(platform::Schema& schema) {
    schema.Field("text", text);
    schema.Field("refreshTime", refreshTime);
}

void FPSText::Start() {
#ifdef NDEBUG
    // With NDEBUG the whole node goes, not just this component.
    GetNode().Destroy();
#endif
    lastRefresh = std::chrono::steady_clock::now();
}

void FPSText::Update() {
    ++frames;
    const auto now = std::chrono::steady_clock::now();
    const float seconds = std::chrono::duration<float>(now - lastRefresh).count();
    // It divides by the time that really passed, not by refreshTime: 30 frames in 0.6 seconds show
    // 50.0.
    if (seconds < refreshTime) return;
    text->SetText(platform::Format("{:.1f}", static_cast<float>(frames) / seconds));
    frames = 0;
    lastRefresh = now;
}

}  // namespace zarvo
