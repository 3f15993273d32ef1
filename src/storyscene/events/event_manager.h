#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "storyscene/hook_order.h"

namespace zarvo {

// The story's memory: one name for each thing that has happened.
class EventManager final : public platform::Component {
public:
    // With the folded name, and whether it comes from the replay.
    using TriggerEvent = platform::Event<const std::string&, bool>;

    static inline platform::Ref<EventManager> Instance;

    // `isAuto` is true only for the replay at the scene's start.
    void AddEvent(const std::string& eventName, bool isAuto);
    void AddEventIfNew(const std::string& eventName);

    // Without regard to case or surrounding blanks. An empty name never exists.
    bool IsExistEvent(std::string_view name) const;
    std::optional<std::string> GetEvent(std::string_view name) const;

    TriggerEvent OnAddNewTriggerEvent;  // a live name
    TriggerEvent OnStartTriggerEvent;   // a replayed name
    TriggerEvent OnUpdateTriggerEvent;  // a name that was there already

    std::vector<std::string> Events;

    // In debug builds, a copy of the registry that the developer takes with the A key, and that is logged.
    std::vector<std::string> ShowEvents;

private:
    int Priority() const override { return kStoryServicePriority; }
    void OnCreate() override { Instance = this; }
    void Update() override;
};

}  // namespace zarvo
