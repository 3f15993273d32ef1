#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

// A named place in a scene. It owns its children and its components.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

    // "Scene/Parent/Name".
    std::string Path() const;

    // --- The tree. The top nodes of a scene have the scene's root, which is named after it, as their parent.

    Node* Parent() const { return parent; }
    Node& SceneRoot();
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& AddChild(std::string childName);
    bool IsUnder(const Node& ancestor) const;

    // Makes this the last child; null stands for the root of its scene.
    void SetParent(Node* newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Each name in "Arm/Hand" is looked for at any depth under the one before it, the shallowest first.
    // "." and ".." are as in file paths.
    Node* Find(std::string_view path);

    // Calls visit(Node&) for this node and everything under it, hidden or not, in tree order.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach(visit);
    }

    // The node, and everything under it, goes at the end of this step.
    void Destroy();
    void DestroyChildren();

    // --- Being shown. A hidden node is not drawn, stepped or touched, nor is anything under it.

    bool IsShown() const { return isShown; }
    bool IsShownInTree() const { return isShownInTree; }
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // Fades the node together with everything under it.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }

    // --- Placement within the parent. Angles are in degrees, anticlockwise.

    Vector3 LocalPosition() const { return position; }
    void SetLocalPosition(Vector3 value) { position = value; }
    void SetLocalX(float x) { position.x = x; }
    void SetLocalY(float y) { position.y = y; }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(std::fmod(rotation + degrees, 360.0f)); }
    Vector2 LocalScale() const { return scale; }
    void SetLocalScale(Vector2 value) { scale = value; }

    // The point in the parent from which the local position counts; a Box puts it at its anchor.
    Vector2 Anchor() const { return anchor; }
    void SetAnchor(Vector2 point) { anchor = point; }

    Transform LocalTransform() const {
        return {direction * scale.x,
                Vector2{-direction.y, direction.x} * scale.y,
                {anchor.x + position.x, anchor.y + position.y, position.z}};
    }

    // --- Placement in the world.

    Transform WorldTransform() const;
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    float X() const { return Position().x; }
    void SetX(float x);
    void Translate(Vector3 worldOffset);

    // --- Components. The getters give null when there is none.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Like Get, but a missing component is a programming fault.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    // On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // On this node or under it, hidden or not, in tree order.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        ForEach([&all](Node& node) {
            for (const auto& component : node.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    // --- Building. No hook runs in a child that is under construction, until Finish is called on it.

    Node& AddChildUnderConstruction(std::string childName);
    void Finish();

    // Takes a child away at once and without hooks; only for one whose construction failed.
    void Abandon(Node& child) { Release(child); }

private:
    friend class World;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Node* FindDescendant(std::string_view wanted);
    std::unique_ptr<Node> Release(Node& child);
    bool IsBeingBuilt() const { return isUnderConstruction || (parent && parent->IsBeingBuilt()); }
    bool ShouldBeShownInTree() const;
    void Refresh();
    void UpdateShownInTree(std::vector<Component*>& affected);

    Vector3 position;
    Vector2 anchor;
    Vector2 scale{1, 1};
    Vector2 direction{1, 0};
    float rotation = 0;
    float opacity = 1;
    bool isShown = true;
    bool isShownInTree = false;
    bool isUnderConstruction = false;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

}  // namespace platform
