#pragma once

#include <vector>

#include "economy/dressing/clothes.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace zarvo {

// A whole outfit as one picture for each body part.
class OutfitSet final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    const platform::Picture& GetBodyPartSprite(BodyParts part) const {
        return sprites.at(static_cast<size_t>(part));
    }

private:
    std::vector<platform::Picture> sprites;
};

}  // namespace zarvo
