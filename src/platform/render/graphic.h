#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace platform {

// Something on a node that is drawn. These are the properties that clips can animate on any of them.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    virtual Picture GetPicture() const { return {}; }
    virtual void SetPicture(Picture) {}

    virtual float Fill() const { return 1; }
    virtual void SetFill(float) {}

protected:
    Color color;
};

}  // namespace platform
