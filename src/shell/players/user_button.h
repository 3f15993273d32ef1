#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/picture.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// One player's row in the users list.
class UserButton final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // `username` is the name as typed; `displayTextAdding`, in display order, is drawn to its left.
    void SetName(const std::string& username, platform::Picture sprite, std::string_view displayTextAdding);

    platform::Event<const std::string&> OnClick;

private:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Image> image;
    std::string originalUsername;
};

}  // namespace zarvo
