#pragma once

#include "platform/core/component.h"
#include "platform/core/node.h"

namespace zarvo {

// Something that is fished out of a pool, shown for a while and hidden again.
class Fish : public platform::Component {
public:
    virtual void Activate() { GetNode().Show(); }
    virtual void Deactivate() { GetNode().Hide(); }

    // In use. (This is about the node alone, unlike the Component::IsActive that it hides.)
    bool IsActive() const { return GetNode().IsShown(); }
};

}  // namespace zarvo
