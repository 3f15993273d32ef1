#pragma once

#include <string>

#include "platform/content/value.h"
#include "platform/core/node.h"

namespace platform {

// A file of content/templates from which nodes are made, written in content as its name. Empty unless set.
class Template final {
public:
    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}
    static Template FromContent(const Value& name);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template&) const = default;

    // "people/baker" and "baker".
    const std::string& Path() const { return path; }
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    // Makes an instance under the parent, or in the main scene, placed as the template says. Its OnCreate and
    // OnEnable hooks have run on return.
    Node& Instantiate(Node* parent = nullptr) const;

    // The same, giving the component of the instance's root.
    template <class T>
    T& Instantiate(Node* parent = nullptr) const {
        return Instantiate(parent).Require<T>();
    }

private:
    std::string path;
};

}  // namespace platform
