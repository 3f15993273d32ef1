#pragma once

#include <string>
#include <string_view>

#include "platform/content/value.h"

namespace platform {

// A text that content gives as a person types it and that is shown as it stands. It is put into display
// order once, on loading; its placeholders survive, so it can serve as a pattern for Format.
class DisplayText final {
public:
    using Shaper = std::string (*)(std::string_view typed);

    // The game says how its script is shaped. Without a shaper texts stay as typed.
    static bool SetShaper(Shaper newShaper) {
        shaper = newShaper;
        return true;
    }

    static DisplayText FromContent(const Value& typed) {
        DisplayText text;
        text.shaped = shaper ? shaper(typed.Text()) : typed.Text();
        return text;
    }

    const std::string& Shaped() const { return shaped; }
    bool IsEmpty() const { return shaped.empty(); }
    operator const std::string&() const { return shaped; }
    operator std::string_view() const { return shaped; }
    bool operator==(const DisplayText&) const = default;

private:
    static inline Shaper shaper = nullptr;

    std::string shaped;
};

}  // namespace platform
