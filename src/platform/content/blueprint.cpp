/*
 * Turns scene and template files into trees of blueprints, and those into live nodes. Reading goes
 * through `FromNode`, which expands a template with its arguments filled in and then applies what
 * the node itself says on top. Finished trees are kept per game, so later requests for the same
 * name skip all of this. Building first creates the nodes and components and only then fills in
 * fields.
 */
#include "platform/content/blueprint.h"

#include <cctype>
#include <map>

#include "platform/content/schema.h"
#include "platform/core/per_game.h"

namespace platform {
namespace {

// Counts templates within templates, not children within nodes. References at depths 0 to 32 are
// expanded; one at depth 33 is taken for a cycle.
constexpr int kMaxTemplateDepth = 32;

// A `std::map` never moves its elements, so the references handed out stay valid while further
// blueprints are added.
struct Blueprints {
    std::map<std::string, Blueprint> scenes;
    std::map<std::string, Blueprint> templates;
};

// Every component has the field `enabled`, besides those that it describes.
struct ComponentFields {
    Component& component;

    void Describe(Schema& schema) {
        bool enabled = component.IsEnabled();
        schema.Field("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(schema);
    }
};

// A text that is just `$items` becomes the argument itself, which may be a list or a map. Within a
// longer text the argument's text is inserted: `${side}_door` with `side: left` gives `left_door`.
// Names that match no argument stay as written.
Value SubstituteText(const Value& value, const Value& arguments) {
    std::string text = value.Text();
    if (text.find('$') == std::string::npos) return value;
    if (const Value* whole = text.starts_with('$') ? arguments.Find(text.substr(1)) : nullptr) return *whole;
    for (const auto& [name, argument] : arguments.Entries()) {
        const std::string placeholder = "${" + name.Text() + "}";
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), argument.Text());
            // Continues behind the inserted text. An argument that contains its own placeholder
            // would otherwise be expanded forever.
            at += argument.Text().size();
        }
    }
    return value.WithText(std::move(text));
}

Value Substitute(const Value& value, const Value& arguments) {
    if (value.IsList()) {
        std::vector<Value> items;
        for (const Value& item : value.Items()) items.push_back(Substitute(item, arguments));
        return value.WithItems(std::move(items));
    }
    if (value.IsMap()) {
        std::vector<Value::Entry> entries;
        // Only values are substituted; a placeholder in a key stays as it is.
        for (const auto& [key, inner] : value.Entries())
            entries.push_back({key, Substitute(inner, arguments)});
        return value.WithEntries(std::move(entries));
    }
    return SubstituteText(value, arguments);
}

}  // namespace

const Blueprint& Blueprint::OfScene(const std::string& name) {
    auto& scenes = PerGame<Blueprints>().scenes;
    if (const auto known = scenes.find(name); known != scenes.end()) return known->second;
    Blueprint scene;
    scene.name = name;
    for (const Value& node : Content::Load("scenes", name).Items())
        scene.children.push_back(FromNode(node, 0));
    return scenes[name] = std::move(scene);
}

const Blueprint& Blueprint::OfTemplate(const std::string& name) {
    auto& templates = PerGame<Blueprints>().templates;
    if (const auto known = templates.find(name); known != templates.end()) return known->second;
    Blueprint made = FromTemplate(Content::Load("templates", name), {}, 0);
    // A template without a name is called after the last part of its path: `ui/button` gives
    // `button`. Without a slash, `npos + 1` wraps to 0 and the whole name is taken.
    if (made.name.empty()) made.name = name.substr(name.rfind('/') + 1);
    return templates[name] = std::move(made);
}

Blueprint Blueprint::FromNode(const Value& written, int depth) {
    Blueprint node;
    if (const Value* source = written.Find("template")) {
        // Checked before the template is expanded, since a template that contains itself would
        // recurse without end.
        if (depth > kMaxTemplateDepth) source->Fail("the template '" + source->Text() + "' contains itself");
        node = FromTemplate(Content::Load("templates", *source), written["with"], depth + 1);
    }
    // Comes after the template, so that the node's own entries win over the template's.
    node.Apply(written, depth);
    return node;
}

Blueprint Blueprint::FromTemplate(const Value& file, const Value& arguments, int depth) {
    const Value& defaults = file["params"];
    for (const Value::Entry& argument : arguments.Entries()) {
        if (!defaults.Find(argument.key.Text())) {
            argument.key.Fail("the template has no parameter '" + argument.key.Text() + "'");
        }
    }
    // A file without `params` is used as written, dollar signs included.
    return FromNode(defaults.IsNull() ? file : Substitute(file, defaults.MergedWith(arguments)), depth);
}

// The order matters: overrides are applied before the children written here are added, so their
// paths are looked up among the nodes that the template brought along.
void Blueprint::Apply(const Value& written, int depth) {
    for (const Value::Entry& entry : written.Entries()) {
        // A capital letter marks a component, anything else a property of the node. The cast is
        // needed because `isupper` is undefined for negative characters.
        if (std::isupper(static_cast<unsigned char>(entry.key.Text()[0]))) {
            MergePart(entry);
        } else {
            SetProperty(entry);
        }
    }
    for (const auto& [path, changes] : written["override"].Entries()) {
        Blueprint* inner = Find(path.Text());
        if (!inner) path.Fail("there is no node '" + path.Text() + "' to override");
        if (const Value* source = changes.Find("template"))
            source->Fail("an override cannot change a template");
        inner->Apply(changes, depth);
    }
    for (const Value& child : written["children"].Items()) children.push_back(FromNode(child, depth));
}

void Blueprint::SetProperty(const Value::Entry& entry) {
    const std::string& key = entry.key.Text();
    const auto read = [&](std::string_view property, auto& target) {
        if (key == property) ReadPlain(entry.value, target);
        return key == property;
    };
    // The chain stops at the first property that matches. The last five keys are handled elsewhere
    // and are accepted here only so that they don't count as mistakes.
    const bool isKnown = read("name", name) || read("tag", tag) || read("position", position) ||
                         read("rotation", rotation) || read("scale", scale) || read("opacity", opacity) ||
                         read("shown", isShown) || key == "template" || key == "with" || key == "params" ||
                         key == "override" || key == "children";
    if (!isKnown) entry.key.Fail("a node has no field '" + key + "'");
}

// Keeps one part per component type: fields for a type that the template already has are merged
// into that part, which keeps its place in the order.
void Blueprint::MergePart(const Value::Entry& entry) {
    for (Part& part : parts) {
        if (part.type.Text() != entry.key.Text()) continue;
        part.fields = part.fields.MergedWith(entry.value);
        return;
    }
    parts.push_back({entry.key, entry.value});
}

// Searches level by level, so the match nearest to the top wins. A step may skip levels:
// `door/handle` finds a `handle` at any depth below the first `door`. That `door` is final; if it
// has no `handle`, no other one is tried.
Blueprint* Blueprint::Find(std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Blueprint*> queue{this};
    // Goes by index because the queue grows during the loop, which would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Blueprint& child : queue[i]->children) {
            if (child.name == path.substr(0, slash)) {
                return slash == path.npos ? &child : child.Find(path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Node& Blueprint::Build(Node& parent, bool allowsLooseEnds) const {
    Node& top = parent.AddChildUnderConstruction(name);
    try {
        std::vector<PendingPart> pending;
        Populate(top, pending);
        // By now the whole tree exists, so a field can refer to a node or component that comes
        // later in the content.
        for (const auto& [component, part] : pending) {
            ComponentFields fields{component};
            Schema::Fill(fields, detail::FollowRecord(part.fields),
                         Scope(component.GetNode(), allowsLooseEnds), typeid(component));
        }
    } catch (...) {
        // Removes the half-built tree, whichever of the two passes threw.
        parent.Abandon(top);
        throw;
    }
    return top;
}

void Blueprint::Populate(Node& node, std::vector<PendingPart>& pending) const {
    node.SetTag(tag);
    node.SetLocalPosition(position);
    node.SetLocalRotation(rotation);
    node.SetLocalScale(scale);
    node.SetOpacity(opacity);
    node.SetShown(isShown);
    for (const Part& part : parts) {
        const ComponentType* type = ComponentType::Find(part.type.Text());
        // Leaves out only names that aren't registered. An abstract component is known but has no
        // `make`, so it fails even then.
        if (!type && ComponentType::leavesOutUnknown) continue;
        if (!type || !type->make) part.type.Fail("unknown component '" + part.type.Text() + "'");
        pending.push_back({node.Add(type->make()), part});
    }
    for (const Blueprint& child : children) child.Populate(node.AddChild(child.name), pending);
}

}  // namespace platform
