#pragma once

#include <functional>
#include <typeinfo>

#include "platform/content/value.h"
#include "platform/core/callback.h"
#include "platform/core/node.h"

namespace platform {

// The place in the node tree from which the paths in a piece of content are followed.
class Scope final {
public:
    // The scope of a record, in which no path leads anywhere.
    Scope() = default;

    // A template that is only being checked may point at things which its users supply: with
    // `allowsLooseEnds`, what cannot be found stays empty instead of failing.
    explicit Scope(Node& origin, bool allowsLooseEnds = false)
        : origin(&origin), allowsLooseEnds(allowsLooseEnds) {}

    // Null for an empty path.
    Node* FindNode(const Value& path) const;

    // The first component that matches on the node at the path.
    Component* FindComponent(const Value& path, bool (*matches)(const Component&),
                             const std::type_info& type) const;

    // "Path/Component.Action(argument)"; after a leading "?" the target need not exist.
    Callback<> BindCall(const Value& call) const;

private:
    Node* Search(const std::function<Node*(Node&)>& lookUnder) const;
    Node* Follow(std::string_view path) const;
    Component* Nearest(bool (*matches)(const Component&)) const;

    Node* origin = nullptr;
    bool allowsLooseEnds = false;
};

}  // namespace platform
