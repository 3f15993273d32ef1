/*
 * Resolves the paths and calls written in content against the node tree, starting from the scope's
 * origin. Follow and Nearest both go through Search, which widens from the origin to its
 * ancestors, so the closest answer wins. BindCall splits the text with ParseCall, finds the target
 * and lets Schema bind the action. What cannot be found is an error, unless loose ends are allowed
 * or, for a call, it is marked optional.
 */
#include "platform/content/scope.h"

#include "platform/content/component_types.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The views point into the text of the call that was parsed, so that value must outlive this
// struct.
struct WrittenCall {
    bool isOptional = false;
    std::string_view path;
    std::string_view type;
    std::string_view action;
    Value argument;
};

// '?Shop/Door.Open(3)' gives an optional call with path 'Shop', type 'Door', action 'Open' and
// argument '3'. The argument is cut off first, so a slash or dot inside it cannot be taken for
// part of the path or action.
WrittenCall ParseCall(const Value& call) {
    WrittenCall parsed;
    std::string_view text = call.Text();
    parsed.isOptional = text.starts_with('?');
    text.remove_prefix(parsed.isOptional);
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        const std::string_view argument = text.substr(open + 1, text.size() - open - 2);
        // Empty brackets leave the argument null, so 'Open()' means the same as 'Open'.
        if (!argument.empty()) parsed.argument = call.WithText(std::string(argument));
        text = text.substr(0, open);
    }
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        parsed.path = text.substr(0, slash);
        text.remove_prefix(slash + 1);
    }
    const size_t dot = text.find('.');
    if (dot == text.npos) call.Fail("'" + call.Text() + "' is not a call such as Path/Component.Action");
    parsed.type = text.substr(0, dot);
    parsed.action = text.substr(dot + 1);
    return parsed;
}

Component* FirstMatch(const Node& node, bool (*matches)(const Component&)) {
    for (const auto& component : node.Components()) {
        if (matches(*component)) return component.get();
    }
    return nullptr;
}

Callback<> BindNodeAction(Node& node, const WrittenCall& parsed, const Value& call) {
    if (parsed.action == "Show") return {&node, &Node::Show};
    if (parsed.action == "Hide") return {&node, &Node::Hide};
    if (parsed.action == "Destroy") return {&node, &Node::Destroy};
    call.Fail(Format("a Node has no action '{}'", parsed.action));
}

}  // namespace

// Gives the first answer on the way up from the origin, or null when the scope has no origin.
Node* Scope::Search(const std::function<Node*(Node&)>& lookUnder) const {
    // The world's root is left out: scenes cannot point into each other.
    for (Node* around = origin; around && around->Parent(); around = around->Parent()) {
        if (Node* found = lookUnder(*around)) return found;
    }
    return nullptr;
}

Node* Scope::Follow(std::string_view path) const {
    // These paths are relative to the origin itself and are not retried from its ancestors.
    if (origin && (path.empty() || path.starts_with('.'))) return origin->Find(path);
    const std::string_view first = path.substr(0, path.find('/'));
    // For 'Shop/Door' the first part is 'Shop' and the rest 'Door'. For 'Shop' alone the rest is
    // empty; without the min, substr would start past the end and throw.
    const std::string_view rest = path.substr(std::min(path.size(), first.size() + 1));
    return Search([&](Node& around) {
        Node* found = around.Find(path);
        // Among several instances of one template, a name must mean the instance that it is written in.
        return !found && around.Name() == first ? around.Find(rest) : found;
    });
}

// The first pass looks only at the origin and its ancestors themselves, the second at the whole
// tree under each. A match on an ancestor therefore beats one on a child of the origin.
Component* Scope::Nearest(bool (*matches)(const Component&)) const {
    Node* holder =
        Search([matches](Node& around) { return FirstMatch(around, matches) ? &around : nullptr; });
    if (!holder) {
        holder = Search([matches](Node& around) {
            Node* first = nullptr;
            around.ForEach([&](Node& node) {
                if (!first && FirstMatch(node, matches)) first = &node;
            });
            return first;
        });
    }
    return holder ? FirstMatch(*holder, matches) : nullptr;
}

Node* Scope::FindNode(const Value& path) const {
    if (path.Text().empty()) return nullptr;
    Node* found = Follow(path.Text());
    if (!found && !allowsLooseEnds) path.Fail("there is no node '" + path.Text() + "'");
    return found;
}

Component* Scope::FindComponent(const Value& path, bool (*matches)(const Component&),
                                const std::type_info& type) const {
    const Node* node = FindNode(path);
    Component* found = node ? FirstMatch(*node, matches) : nullptr;
    // A missing node was already dealt with in FindNode, so only a node without the component
    // fails here.
    if (node && !found && !allowsLooseEnds) path.Fail(Format("'{}' has no {}", node->Path(), TypeName(type)));
    return found;
}

Callback<> Scope::BindCall(const Value& call) const {
    const WrittenCall parsed = ParseCall(call);
    Node* node = Follow(parsed.path);
    if (parsed.type == "Node" && node) return BindNodeAction(*node, parsed, call);

    const ComponentType* type = ComponentType::Find(parsed.type);
    if (!type && ComponentType::leavesOutUnknown) return {};
    if (!type && parsed.type != "Node") call.Fail(Format("unknown component '{}'", parsed.type));
    // The type is not null once there is a node: a null type gets this far only for 'Node', and
    // with a node that case has returned above.
    Component* target = !node                 ? nullptr
                        : parsed.path.empty() ? Nearest(type->matches)
                                              : FirstMatch(*node, type->matches);
    if (target) return Schema::BindAction(*target, parsed.action, parsed.argument, call);
    // The question mark excuses a missing target only; an action that the target lacks still fails
    // in BindAction.
    if (!parsed.isOptional && !allowsLooseEnds) call.Fail("nothing answers the call '" + call.Text() + "'");
    return {};
}

}  // namespace platform
