/*
 * Turns a clip's curves into values on the nodes of one rig. Bind must come first: it ties each
 * channel to its node and reads the rest values. Show then works out a full pose from rest and the
 * curves, mixes it with the frozen pose during a fade, and writes out just the values that
 * changed. Bindings keep the order of the machine's channels, so a track's channel number indexes
 * them directly.
 */
#include "platform/animation/pose.h"

#include "platform/core/log.h"

namespace platform {
namespace {

using Property = Machine::Property;

// Stands for the picture the node had at Bind. It cannot clash with an index into the machine's
// pictures, which start at 0.
constexpr float kRestPicture = -1;

bool NeedsGraphic(Property property) {
    return property >= Property::fill && property != Property::shown;
}

// Valid for `red` to `alpha` alone, which must stay adjacent and in this order in the enum.
float Color::*ColorPart(Property property) {
    constexpr float Color::*kParts[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    return kParts[static_cast<int>(property) - static_cast<int>(Property::red)];
}

// Position and rotation are offsets from rest, scale is a factor, and the others replace it: x
// resting at 100 and keyed 5 gives 105, scale 2 keyed 1.5 gives 3.
float OnRestPose(Property property, float rest, float keyed) {
    if (property <= Property::rotation) return rest + keyed;
    return property <= Property::scaleY ? rest * keyed : keyed;
}

float Blend(Property property, float from, float to, float weight) {
    if (property >= Property::shown) return to;
    // A finished somersault must not unwind.
    const float way = property == Property::rotation ? std::remainder(to - from, 360.0f) : to - from;
    // From 350 to 10 degrees the way is 20, not -340, so weight 0.25 gives 10 - 15 = -5, the same
    // angle as 355.
    return to - way * (1 - weight);
}

}  // namespace

void Pose::Bind(const Machine& boundMachine, Node& rig) {
    machine = &boundMachine;
    for (const Machine::Channel& channel : machine->channels) {
        // A binding is added even when no node is found, to keep the indices in step with the
        // channels.
        Binding& binding = bindings.emplace_back(Binding{channel.property, rig.Find(channel.path.Text())});
        if (binding.node && NeedsGraphic(channel.property)) {
            binding.graphic = binding.node->Get<Graphic>();
            if (!binding.graphic) binding.node = nullptr;
        }
        if (!binding.node) {
            if (channel.isOptional) continue;
            channel.path.Fail(Format("'{}' has no {} '{}' to animate", rig.Path(),
                                     NeedsGraphic(channel.property) ? "drawn node" : "node",
                                     channel.path.Text()));
        }
        if (channel.property == Property::image) binding.restPicture = binding.graphic->GetPicture();
        binding.rest = binding.frozen = binding.shown = ReadProperty(binding);
    }
    wanted.resize(bindings.size());
}

void Pose::Show(const Machine::Clip& clip, float time, float weight) {
    // Channels without a track in this clip go back to rest, so nothing lingers from the clip
    // before.
    for (size_t i = 0; i < bindings.size(); ++i) wanted[i] = bindings[i].rest;
    for (const Machine::Track& track : clip.tracks) {
        float& value = wanted[track.channel];
        value = OnRestPose(bindings[track.channel].property, value, track.curve.Evaluate(time));
    }
    for (size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        const float value =
            weight < 1 ? Blend(binding.property, binding.frozen, wanted[i], weight) : wanted[i];
        // The comparison is with the value last shown, not with the node, so a change made
        // elsewhere stays until the animated value moves.
        if (std::exchange(binding.shown, value) != value && binding.node) WriteProperty(binding, value);
    }
}

void Pose::Freeze() {
    // Copies the mixed values, so a fade that interrupts another starts from what is on the node
    // and does not jump.
    for (Binding& binding : bindings) binding.frozen = binding.shown;
}

float Pose::ReadProperty(const Binding& binding) {
    const Node& node = *binding.node;
    switch (binding.property) {
        case Property::x: return node.LocalPosition().x;
        case Property::y: return node.LocalPosition().y;
        case Property::z: return node.LocalPosition().z;
        case Property::rotation: return node.LocalRotation();
        case Property::scaleX: return node.LocalScale().x;
        case Property::scaleY: return node.LocalScale().y;
        case Property::opacity: return node.Opacity();
        case Property::shown: return node.IsShown();
        case Property::fill: return binding.graphic->Fill();
        case Property::image: return kRestPicture;
        default: return binding.graphic->GetColor().*ColorPart(binding.property);
    }
}

void Pose::WriteProperty(const Binding& binding, float value) const {
    Node& node = *binding.node;
    const Vector3 position = node.LocalPosition();
    switch (binding.property) {
        case Property::x: return node.SetLocalX(value);
        case Property::y: return node.SetLocalY(value);
        case Property::z: return node.SetLocalPosition({position.x, position.y, value});
        case Property::rotation: return node.SetLocalRotation(value);
        case Property::scaleX: return node.SetLocalScale({value, node.LocalScale().y});
        case Property::scaleY: return node.SetLocalScale({node.LocalScale().x, value});
        case Property::opacity: return node.SetOpacity(Clamp01(value));
        case Property::shown: return node.SetShown(value != 0);
        case Property::fill: return binding.graphic->SetFill(value);
        case Property::image:
            return binding.graphic->SetPicture(
                value == kRestPicture ? binding.restPicture : machine->pictures[static_cast<size_t>(value)]);
        default:
            Color color = binding.graphic->GetColor();
            // The other parts are written back as read, since each may have a channel of its own.
            color.*ColorPart(binding.property) = Clamp01(value);
            binding.graphic->SetColor(color);
    }
}

}  // namespace platform
