#pragma once

#include "platform/core/node.h"
#include "platform/ui/image.h"

namespace zarvo {

// A picture that failed to download leaves its frame empty, instead of filling it with plain colour.
inline void ShowPicture(platform::Image& image, const platform::Picture& picture) {
    image.SetPicture(picture);
    image.GetNode().SetShown(static_cast<bool>(picture));
}

}  // namespace zarvo
