/*
 * Holds the list of story names and announces each addition on one of three events: new and live,
 * new and replayed, or already there. New names also go to StoryData, which may record them.
 */
#include "storyscene/events/event_manager.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "storyscene/debug_build.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/events/event_name.h"

namespace zarvo {

REGISTER_COMPONENT(EventManager);

void EventManager::AddEvent(const std::string& eventName, bool isAuto) {
    // Listeners get the folded form and must fold their own names before comparing; the list keeps
    // the spelling it was given.
    const std::string folded = FoldEventName(eventName);
    if (std::ranges::find(Events, eventName) != Events.end())
        return OnUpdateTriggerEvent.Raise(folded, isAuto);

    // Stored before any listener runs, so a handler that asks IsExistEvent already finds the name.
    Events.push_back(eventName);
    if (StoryData::Instance) StoryData::Instance->AddEvent(eventName);
    (isAuto ? OnStartTriggerEvent : OnAddNewTriggerEvent).Raise(folded, isAuto);
}

void EventManager::AddEventIfNew(const std::string& eventName) {
    if (!eventName.empty() && !IsExistEvent(eventName)) AddEvent(eventName, false);
}

bool EventManager::IsExistEvent(std::string_view name) const {
    return !name.empty() && FindEventName(Events, name);
}

void EventManager::Update() {
    if (!kIsDebugBuild || !platform::Input::KeyDown(platform::Key::A)) return;
    ShowEvents = Events;
    std::string names;
    for (const std::string& name : ShowEvents) names += (names.empty() ? "" : " | ") + name;
    platform::Log("Story events: {}", names);
}

std::optional<std::string> EventManager::GetEvent(std::string_view name) const {
    const std::string* found = FindEventName(Events, name);
    // A copy is returned, because a pointer into Events may dangle after the next push_back.
    return found ? std::optional(*found) : std::nullopt;
}

}  // namespace zarvo
