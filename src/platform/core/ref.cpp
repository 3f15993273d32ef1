/*
 * Gives each live Object a slot and that slot's current generation. Destruction raises the
 * generation, so a pair noted earlier no longer matches, even once the slot is reused. The rest
 * makes readable type names for error messages.
 */
#include "platform/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

// Never destroyed: handles in statics may be read while the process exits.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector can move its storage, so the shared pointer must be set again.
        Lifetime::generations = slots.generations.data();
    }
    lifetime.slot = slots.vacant.back();
    lifetime.generation = slots.generations[lifetime.slot];
    slots.vacant.pop_back();
}

Object::~Object() {
    Slots& slots = AllSlots();
    // An object in slot 0 at generation 1 leaves it at 2, which the slot's next user receives.
    ++slots.generations[lifetime.slot];
    slots.vacant.push_back(lifetime.slot);
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; on failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' ignores scopes in template arguments: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void ThrowEmptyRef(const std::source_location& use) {
    // The function's name ends in "[with T = Type]", which also names a type that is incomplete there.
    const std::string_view function = use.function_name();
    const size_t start = function.find("T = ") + 4;
    throw std::logic_error("used an empty Ref<" +
                           std::string(function.substr(start, function.find(']', start) - start)) + ">");
}

}  // namespace platform
