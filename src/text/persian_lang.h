#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace zarvo {

// The shaper as the story's panels reach it.
class PersianLang final : public platform::Component {
public:
    static inline platform::Ref<PersianLang> Instance;

    // One typed line, in display order.
    std::string GetText(std::string_view text) const;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace zarvo
