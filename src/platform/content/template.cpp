/*
 * Turns a template name from content into a Template, and a Template into nodes by building its
 * blueprint and then finishing the instance.
 */
#include "platform/content/template.h"

#include "platform/content/blueprint.h"
#include "platform/content/content.h"
#include "platform/core/world.h"

namespace platform {

Template Template::FromContent(const Value& name) {
    // An empty name stays an empty Template, which Instantiate refuses.
    if (!name.Text().empty()) Content::Require("templates", name);
    return Template(name.Text());
}

Node& Template::Instantiate(Node* parent) const {
    if (path.empty()) throw std::logic_error("instantiated an empty Template");
    Node& instance = Blueprint::OfTemplate(path).Build(parent ? *parent : World::Current().MainScene());
    instance.Finish();
    return instance;
}

}  // namespace platform
