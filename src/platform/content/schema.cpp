/*
 * Matches what content writes against what a Describe method offers. Filling an object claims each
 * field found and then rejects the leftovers; binding an action runs the same Describe with no
 * fields, so that it only picks out the wanted action.
 */
#include "platform/content/schema.h"

#include "platform/core/log.h"

namespace platform {

const Value* Schema::Claim(std::string_view name) {
    const Value* value = fields.Find(name);
    if (value) claimed.push_back(name);
    return value;
}

void Schema::RejectUnclaimed(const std::type_info& type) const {
    for (const Value::Entry& entry : fields.Entries()) {
        if (std::ranges::find(claimed, entry.key.Text()) == claimed.end()) {
            entry.key.Fail(Format("{} has no field '{}'", TypeName(type), entry.key.Text()));
        }
    }
}

void Schema::ExpectArgument(bool isExpected) const {
    // Fails in both mismatches: a null argument where one is expected, and a written one where
    // none is.
    if (argument.IsNull() == isExpected) {
        call.Fail(Format("the action '{}' takes {} argument", wantedAction, isExpected ? "an" : "no"));
    }
}

Callback<> Schema::BindAction(Component& target, std::string_view name, const Value& argument,
                              const Value& call) {
    Schema schema({}, Scope(target.GetNode()));
    schema.wantedAction = name;
    schema.argument = argument;
    schema.call = call;
    schema.Action("SetEnabled", [&target](bool enabled) { target.SetEnabled(enabled); });
    // Runs after SetEnabled is offered, so a component's own action of that name replaces the
    // built-in one.
    target.Describe(schema);
    if (!schema.action) call.Fail(Format("{} has no action '{}'", TypeName(typeid(target)), name));
    return {&target, std::move(schema.action)};
}

const Value& detail::FollowRecord(const Value& value) {
    // A map that has other keys beside 'record' is ordinary content and is returned as it stands.
    const Value* name = value.IsMap() && value.Entries().size() == 1 ? value.Find("record") : nullptr;
    return name ? Content::Load("records", *name) : value;
}

}  // namespace platform
