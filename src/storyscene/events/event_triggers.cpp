/*
 * Three components turn story names into visible effects. Each first reads the state from
 * EventManager's registry, then listens for further names. EventTrigger acts on single names,
 * EventTriggerBetween follows a start and an end name while it is enabled, and EventTrigger_Multi
 * works out its state afresh from two lists of names. All three show or hide nodes through
 * SwitchedObjects.
 */
#include "storyscene/events/event_triggers.h"

#include <algorithm>

#include "storyscene/events/event_manager.h"
#include "storyscene/events/event_name.h"
#include "storyscene/walk/story_game_play.h"

namespace zarvo {

REGISTER_COMPONENT(EventTrigger);
REGISTER_COMPONENT(EventTriggerBetween);
REGISTER_COMPONENT(EventTrigger_Multi);

void SwitchedObjects::Describe(platform::Schema& schema) {
    schema.Field("Objects", Objects);
    schema.Field("GoActive", GoActive);
}

void SwitchedObjects::Switch(bool isOn) const {
    for (const platform::Ref<platform::Node>& object : Objects) {
        // GoActive true shows the nodes while on and hides them while off; false does the reverse.
        // Empty references are skipped.
        if (object) object->SetShown(isOn == GoActive);
    }
}

void EventTrigger::EventClass::Describe(platform::Schema& schema) {
    SwitchedObjects::Describe(schema);
    schema.Field("Name", Name);
    schema.Field("EvenInUpdate", EvenInUpdate);
    schema.Field("Type", Type);
    schema.Field("Conversation", Conversation);
    schema.Field("CustomEvent", CustomEvent);
}

void EventTrigger::Describe(platform::Schema& schema) {
    schema.Field("Events", Events);
}

void EventTrigger::Start() {
    EventManager& registry = *EventManager::Instance;
    for (const EventClass& entry : Events) {
        if (registry.IsExistEvent(entry.Name)) {
            DoThisEvent(entry);
        } else if (entry.Type == EventTypes::ActivateObjects) {
            entry.Switch(false);
        }
    }
    // OnStartTriggerEvent is not subscribed to, so a replayed name takes effect only if the
    // registry holds it when the loop above runs.
    registry.OnAddNewTriggerEvent.Subscribe(
        this, [this](const std::string& name, bool) { checkEvent(name, false); });
    registry.OnUpdateTriggerEvent.Subscribe(
        this, [this](const std::string& name, bool) { checkEvent(name, true); });
}

void EventTrigger::checkEvent(const std::string& name, bool isUpdate) const {
    for (const EventClass& entry : Events) {
        // The incoming name is already folded, so only the entry's own needs folding. Every
        // matching entry runs, in list order, so one name can both show nodes and start a
        // conversation.
        if (FoldEventName(entry.Name) == name && (!isUpdate || entry.EvenInUpdate)) DoThisEvent(entry);
    }
}

void EventTrigger::DoThisEvent(const EventClass& entry) {
    switch (entry.Type) {
        case EventTypes::ActivateObjects: return entry.Switch(true);
        // This case needs a live Story_GamePlay and an entry whose Conversation is set.
        case EventTypes::Conversation: return Story_GamePlay::Instance->PlayConversation(*entry.Conversation);
        case EventTypes::CustomEvent: return entry.CustomEvent();
    }
}

void EventTriggerBetween::EventClass::Describe(platform::Schema& schema) {
    SwitchedObjects::Describe(schema);
    schema.Field("StartName", StartName);
    schema.Field("EndName", EndName);
    schema.Field("Start_JustCheckInStart", Start_JustCheckInStart);
}

void EventTriggerBetween::Describe(platform::Schema& schema) {
    schema.Field("Event", Event);
}

void EventTriggerBetween::OnEnable() {
    const platform::Ref<EventManager> registry = EventManager::Instance;
    if (!registry) return;
    // The state is read again at each enable, which catches up on names that were added while the
    // component was disabled and not listening.
    Event.Switch(registry->IsExistEvent(Event.StartName) && !registry->IsExistEvent(Event.EndName));
    registry->OnAddNewTriggerEvent.Subscribe(this, &EventTriggerBetween::checkEvent);
    registry->OnUpdateTriggerEvent.Subscribe(this, &EventTriggerBetween::checkEvent);
    registry->OnStartTriggerEvent.Subscribe(this, &EventTriggerBetween::checkEvent);
}

void EventTriggerBetween::OnDisable() {
    const platform::Ref<EventManager> registry = EventManager::Instance;
    if (!registry) return;
    // Each subscription made in OnEnable is dropped here, so enabling again does not leave two
    // handlers for one event.
    registry->OnAddNewTriggerEvent.Unsubscribe(this);
    registry->OnUpdateTriggerEvent.Unsubscribe(this);
    registry->OnStartTriggerEvent.Unsubscribe(this);
}

void EventTriggerBetween::checkEvent(const std::string& name, bool isAuto) {
    if (name == FoldEventName(Event.StartName)) {
        // The end name wins: a start name that arrives after it changes nothing. In a replay that
        // brings the start and then the end, the first switches on and the second off.
        const bool isOver = EventManager::Instance->IsExistEvent(Event.EndName);
        // With Start_JustCheckInStart set, a live start name is passed over, while a replayed one,
        // with isAuto true, still switches on.
        if (!isOver && (isAuto || !Event.Start_JustCheckInStart)) Event.Switch(true);
    } else if (name == FoldEventName(Event.EndName)) {
        Event.Switch(false);
    }
}

void EventTrigger_Multi::EventClassMulti::Describe(platform::Schema& schema) {
    SwitchedObjects::Describe(schema);
    schema.Field("StartName", StartName);
    schema.Field("EndName", EndName);
}

void EventTrigger_Multi::Describe(platform::Schema& schema) {
    schema.Field("Event", Event);
}

void EventTrigger_Multi::Start() {
    checkEvent();
    // The arguments are ignored, because one name can't tell whether a whole list is complete;
    // each announcement leads to a full check.
    const auto check = [this](const std::string&, bool) { checkEvent(); };
    EventManager::Instance->OnAddNewTriggerEvent.Subscribe(this, check);
    EventManager::Instance->OnUpdateTriggerEvent.Subscribe(this, check);
}

void EventTrigger_Multi::checkEvent() const {
    // With start names a and b and end name c, a alone leaves it off, a and b turn it on, and c
    // turns it off again.
    Event.Switch(checkMultiEvent(Event.StartName) && !checkMultiEvent(Event.EndName));
}

bool EventTrigger_Multi::checkMultiEvent(const std::vector<std::string>& names) {
    // all_of is true for an empty list, so an empty StartName counts as met, and an empty EndName
    // keeps the trigger off.
    return std::ranges::all_of(
        names, [](const std::string& name) { return EventManager::Instance->IsExistEvent(name); });
}

}  // namespace zarvo
