#pragma once

#include <vector>

#include "platform/animation/machine.h"
#include "platform/core/node.h"
#include "platform/render/graphic.h"

namespace platform {

// A machine's channels tied to the nodes of one rig, with the values at which they rest.
class Pose final {
public:
    // Takes the rig as it stands for its rest pose.
    void Bind(const Machine& machine, Node& rig);

    // Shows the clip at a time. `weight` below 1 leaves that much of the frozen pose.
    void Show(const Machine::Clip& clip, float time, float weight);

    // Remembers what is shown now, as the pose that a cross-fade starts from.
    void Freeze();

private:
    struct Binding {
        Machine::Property property;
        Ref<Node> node;
        Graphic* graphic = nullptr;  // lives as long as its node
        Picture restPicture = {};
        float rest = 0;
        float frozen = 0;
        float shown = 0;
    };

    static float ReadProperty(const Binding& binding);
    void WriteProperty(const Binding& binding, float value) const;

    const Machine* machine = nullptr;
    std::vector<Binding> bindings;
    std::vector<float> wanted;
};

}  // namespace platform
