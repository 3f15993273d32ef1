#pragma once

#include <string>
#include <vector>

#include "platform/content/value.h"
#include "platform/core/node.h"

namespace platform {

// A node as content describes it, with its templates, parameters and overrides worked in.
class Blueprint final {
public:
    // Both are worked out once per game.
    static const Blueprint& OfScene(const std::string& name);
    static const Blueprint& OfTemplate(const std::string& name);

    // Makes the nodes and components and resolves their references; Node::Finish then runs their hooks.
    // Nothing is left behind when it fails. For `allowsLooseEnds` see Scope.
    Node& Build(Node& parent, bool allowsLooseEnds = false) const;

private:
    struct Part {
        Value type;
        Value fields;
    };
    struct PendingPart {
        Component& component;
        const Part& part;
    };

    static Blueprint FromNode(const Value& written, int depth);
    static Blueprint FromTemplate(const Value& file, const Value& arguments, int depth);
    void Apply(const Value& written, int depth);
    void SetProperty(const Value::Entry& entry);
    void MergePart(const Value::Entry& entry);
    Blueprint* Find(std::string_view path);
    void Populate(Node& node, std::vector<PendingPart>& pending) const;

    std::string name;
    std::string tag;
    Vector3 position;
    Vector2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    bool isShown = true;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

}  // namespace platform
