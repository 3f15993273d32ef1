#pragma once

#include <string>
#include <vector>

#include "platform/content/value.h"
#include "platform/core/curve.h"
#include "platform/render/picture.h"

namespace platform {

// A file of content/animations: keyframed clips, and the rules for passing from one to another.
// It is shared by all the animators that play it.
struct Machine {
    enum class Property {
        x,
        y,
        z,
        rotation,
        scaleX,
        scaleY,
        opacity,
        fill,
        red,
        green,
        blue,
        alpha,
        shown,
        image
    };

    // One animated number of one node.
    struct Channel {
        Value path;
        bool isOptional;
        Property property;
    };

    struct Track {
        int channel;
        Curve curve;  // for `image`, indices into `pictures`
    };

    struct Cue {
        float time;
        Value calls;
    };

    struct Clip {
        std::string name;
        float length = 1;
        bool loops = false;
        int next = -1;
        float fadeSeconds = 0;
        std::vector<Track> tracks;
        std::vector<int> cues;
    };

    struct Parameter {
        std::string name;
        bool isTrigger;
        float initial;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

        bool Holds(float value) const;

        int parameter;
        Test test;
        float operand;
    };

    struct Transition {
        std::vector<int> from;  // empty: any clip but the target
        int to = 0;
        std::vector<Condition> conditions;
        float fadeSeconds = 0;
        bool waitsForEnd = false;
    };

    // A named machine is read once and shared; one written in place is read anew for each Animator.
    static const Machine& Load(const Value& name);

    // -1 when there is none.
    int FindClip(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    std::vector<Channel> channels;
    std::vector<Picture> pictures;
    std::vector<Cue> cues;
    std::vector<Clip> clips;
    std::vector<Parameter> parameters;
    std::vector<Transition> transitions;
    int start = 0;
};

}  // namespace platform
