#pragma once

#include <optional>

#include "platform/render/lettering.h"

namespace platform {

// Words in the world, aligned on the node and measured in metres.
class WorldText final : public Lettering {
public:
    WorldText() : Lettering(0.5f) {}

    void Describe(Schema& schema) override;

private:
    void Draw(Pen& pen) override;

    std::optional<Vector2> room;
};

}  // namespace platform
