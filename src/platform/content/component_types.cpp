/*
 * Maps the component names used in content to the functions that make and recognise them.
 */
#include "platform/content/component_types.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

std::unordered_map<std::string_view, ComponentType>& Types() {
    // Created on first use, since registrations run during static initialisation, whose order
    // across source files isn't fixed. The keys are views, so registered names must live on, as
    // the macro's literals do.
    static std::unordered_map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

bool ComponentType::Register(std::string_view name, ComponentType type) {
    if (!Types().emplace(name, type).second) {
        throw std::logic_error("two components are named " + std::string(name));
    }
    return true;
}

}  // namespace platform
