/*
 * Answers questions about the shown part of the node tree: which nodes fit a path, where they can
 * be touched, what texts they carry. The functions share one walk, ForEachShown, and one path
 * test, Matches; FindShown joins the two, and the lookups by path build on it. Nothing is kept
 * between calls, so an answer holds only until the tree changes, and so do the node pointers from
 * FindShown.
 */
#include "screen_reader.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/lettering.h"
#include "platform/ui/box.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pointer_handler.h"

namespace playtest {
namespace {

using namespace platform;

// Parents come before their children, and a hidden child is skipped with its whole subtree. The
// starting node is visited without being checked.
template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.Children()) {
        if (child->IsShown()) ForEachShown(*child, visit);
    }
}

bool Matches(const Node& node, std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is compared
    // with the name.
    const std::size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // The names need not be direct parents: "Pause/CloseButton" also fits Pause/Panel/CloseButton.
    // Trying each ancestor in turn lets a longer path match further up when the nearest namesake
    // fails.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void PrintNode(std::ostream& out, const Node& node) {
    out << node.Path();
    if (const Box* box = node.Get<Box>()) {
        const Rect rect = box->ScreenRect();
        out << Format("  [{:.0f} {:.0f} {:.0f}x{:.0f}]", rect.x, rect.y, rect.width, rect.height);
    } else {
        out << Format("  ({:.2f} {:.2f})", node.Position().x, node.Position().y);
    }
    if (node.Get<PointerHandler>() && FindTapPoint(node)) out << "  tappable";
    if (const auto* lettering = node.Get<Lettering>()) out << "  \"" << lettering->GetText() << '"';
    out << '\n';
}

}  // namespace

std::vector<Node*> FindShown(const std::string& path) {
    std::vector<Node*> found;
    ForEachShown(World::Current().Root(), [&](Node& node) {
        if (Matches(node, path)) found.push_back(&node);
    });
    return found;
}

std::optional<Vector2> TapPoint(const std::string& path) {
    for (const Node* node : FindShown(path)) {
        if (const auto point = FindTapPoint(*node)) return point;
    }
    return std::nullopt;
}

// Explains the first match alone and does not test whether a tap would work, so ask after TapPoint
// has come back empty. A node without a box around it is reported as reaching nothing.
std::string WhyNotTappable(const std::string& path) {
    const std::vector<Node*> found = FindShown(path);
    if (found.empty()) return "no such node is shown in " + World::Current().MainScene().Name();
    const Box* box = Box::Around(*found[0]);
    const Node* hit = box ? HitTest(box->ScreenRect().Center()) : nullptr;
    if (hit == found[0]) return hit->Path() + " is not interactable";
    return "a touch on " + found[0]->Path() + " reaches " + (hit ? hit->Path() : "nothing");
}

std::vector<TapTarget> AllTapTargets() {
    std::vector<TapTarget> targets;
    ForEachShown(World::Current().Root(), [&](const Node& node) {
        if (!node.Get<PointerHandler>() || node.Get<TapBlocker>()) return;
        if (const auto point = FindTapPoint(node)) targets.push_back({node.Path(), *point});
    });
    return targets;
}

std::string TextsUnder(const std::string& path) {
    std::string texts;
    for (Node* top : FindShown(path)) {
        ForEachShown(*top, [&](const Node& node) {
            if (const auto* lettering = node.Get<Lettering>()) {
                texts += (texts.empty() ? "" : "\n") + lettering->GetText();
            }
        });
    }
    return texts;
}

void PrintTree(std::ostream& out, const std::string& path) {
    // Without a path the walk starts at the root and is filtered below; with one, plain nodes are
    // printed too.
    for (Node* top : path.empty() ? std::vector{&World::Current().Root()} : FindShown(path)) {
        ForEachShown(*top, [&](const Node& node) {
            if (!path.empty() || node.Get<PointerHandler>() || node.Get<Lettering>()) PrintNode(out, node);
        });
    }
    out.flush();
}

}  // namespace playtest
