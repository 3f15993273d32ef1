/*
 * Keeps the node tree together: ownership moves between parents through Release, and placement is
 * worked out by walking up the parents on demand. Whether a node is shown is cached in
 * isShownInTree, so whatever affects it must end in Refresh, which updates the subtree and then
 * calls the components. Changes of order or parent also mark the World's step list as stale.
 */
#include "platform/core/node.h"

#include <stdexcept>

#include "platform/core/world.h"

namespace platform {

std::string Node::Path() const {
    // The topmost node has no parent and scene roots sit directly below it, so a path starts at
    // the scene's name.
    const bool isSceneRoot = !parent || !parent->parent;
    return isSceneRoot ? name : parent->Path() + "/" + name;
}

Node& Node::SceneRoot() {
    return parent && parent->parent ? parent->SceneRoot() : *this;
}

Node& Node::AddChildUnderConstruction(std::string childName) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.isUnderConstruction = true;
    return child;
}

Node& Node::AddChild(std::string childName) {
    Node& child = AddChildUnderConstruction(std::move(childName));
    child.isUnderConstruction = false;
    // The new child has no components yet, so the flag can be copied without a Refresh.
    child.isShownInTree = isShownInTree;
    return child;
}

void Node::Finish() {
    // Gathered before the first OnBuilt runs, so a hook that adds nodes or components cannot
    // disturb the walk.
    std::vector<Component*> built;
    ForEach([&built](Node& node) {
        for (const auto& component : node.components) built.push_back(component.get());
    });
    for (Component* component : built) component->OnBuilt();
    isUnderConstruction = false;
    Refresh();
}

bool Node::IsUnder(const Node& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
    if (!newParent) newParent = &SceneRoot();
    if (newParent == this || newParent->IsUnder(*this)) {
        throw std::logic_error("cannot put " + Path() + " under itself");
    }
    // Must be taken before the move, while WorldTransform still goes through the old parent.
    const Transform placement = newParent->WorldTransform().Inverse() * WorldTransform();
    // Release comes before the append, so staying with the same parent simply makes this node the
    // last child.
    newParent->children.push_back(parent->Release(*this));
    parent = newParent;

    if (keepWorldPlacement) {
        // A mirrored placement is always expressed as a negative x scale.
        const float mirror = placement.Determinant() < 0 ? -1.0f : 1.0f;
        // Axes (-2, 0) and (0, 3) have determinant -6: right becomes (2, 0), the scale (-2, 3) and
        // the rotation 0. Shear cannot be expressed by scale and rotation and is lost.
        const Vector2 right = placement.xAxis * mirror;
        scale = {mirror * right.Length(), placement.yAxis.Length()};
        SetLocalRotation(std::atan2(right.y, right.x) / kRadiansPerDegree);
        // LocalTransform adds the anchor again.
        position = placement.origin - Vector3{anchor.x, anchor.y, 0};
    }
    World::Current().isStepListStale = true;
    Refresh();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // The index counts without this node: moving A to 1 in A, B, C gives B, A, C. Release leaves
    // `parent` set, so it can still be used below.
    std::unique_ptr<Node> self = parent->Release(*this);
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
    World::Current().isStepListStale = true;
}

std::unique_ptr<Node> Node::Release(Node& child) {
    const auto place = children.begin() + child.SiblingIndex();
    // Moved out first, because erasing a filled pointer would destroy the node.
    std::unique_ptr<Node> released = std::move(*place);
    children.erase(place);
    return released;
}

Node* Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Node* found = first.empty() || first == "." ? this : first == ".." ? parent : FindDescendant(first);
    // There is no going back: if the first "Arm" found has no "Hand" under it, the result is null
    // even when another "Arm" has one.
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

Node* Node::FindDescendant(std::string_view wanted) {
    std::vector<Node*> queue{this};
    // Breadth first, by index because the queue grows during the loop.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == wanted) return child.get();
            if (!child->children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::Destroy() {
    // Only noted here; the list of children stays unchanged, which lets DestroyChildren loop over
    // it.
    World::Current().doomed.push_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Node::SetShown(bool shown) {
    isShown = shown;
    Refresh();
}

bool Node::ShouldBeShownInTree() const {
    return isShown && !isUnderConstruction && (!parent || parent->isShownInTree);
}

void Node::Refresh() {
    // The whole subtree changes first, so that every hook sees the final state.
    std::vector<Component*> affected;
    UpdateShownInTree(affected);
    World::SortByPriority(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::UpdateShownInTree(std::vector<Component*>& affected) {
    // A node whose flag is already right ends the walk, since everything below depends on that
    // flag. For the same reason the flag changes before the children are visited.
    if (isShownInTree == ShouldBeShownInTree()) return;
    isShownInTree = !isShownInTree;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->UpdateShownInTree(affected);
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) == degrees) return;
    // Cached for LocalTransform, so rotation must not be set without it.
    direction = {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Transform Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vector3 Node::Position() const {
    // Gives the origin of WorldTransform, but carries a single point upwards instead of
    // multiplying whole transforms.
    Vector3 point = LocalTransform().origin;
    for (const Node* above = parent; above; above = above->parent)
        point = above->LocalTransform().Apply(point);
    return point;
}

void Node::SetPosition(Vector3 value) {
    position = parent->WorldTransform().Inverse().Apply(value) - Vector3{anchor.x, anchor.y, 0};
}

void Node::SetX(float x) {
    const Vector3 now = Position();
    SetPosition({x, now.y, now.z});
}

void Node::Translate(Vector3 worldOffset) {
    // An offset is a direction, so the parent's origin must stay out of it.
    const Vector2 offset = parent->WorldTransform().Inverse().ApplyToDirection(worldOffset.XY());
    position += Vector3{offset.x, offset.y, worldOffset.z};
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    // During construction the hooks wait for Finish.
    if (!IsBeingBuilt()) {
        added.OnBuilt();
        added.Refresh();
    }
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

}  // namespace platform
