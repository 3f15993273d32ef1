#pragma once

#include <string>
#include <vector>

#include "platform/content/call_list.h"
#include "platform/content/record.h"
#include "platform/core/component.h"
#include "storyscene/conversation/conversation_data.h"

namespace zarvo {

// Nodes that a trigger keeps in one state while it is on, and in the other while it is off.
struct SwitchedObjects {
    void Describe(platform::Schema& schema);
    void Switch(bool isOn) const;

    std::vector<platform::Ref<platform::Node>> Objects;
    bool GoActive = false;
};

enum class EventTypes { ActivateObjects, Conversation, CustomEvent };

// Reacts to single event names. An entry whose name exists at the scene's start is applied then, every time.
class EventTrigger final : public platform::Component {
public:
    struct EventClass : SwitchedObjects {
        void Describe(platform::Schema& schema);

        std::string Name;
        bool EvenInUpdate = false;  // also when the name is added again
        EventTypes Type = EventTypes::ActivateObjects;
        platform::Record<ConversationData> Conversation;
        platform::CallList CustomEvent;
    };

    void Describe(platform::Schema& schema) override;

    std::vector<EventClass> Events;

private:
    void Start() override;
    void checkEvent(const std::string& name, bool isUpdate) const;
    static void DoThisEvent(const EventClass& entry);
};

// On from one event name until another.
class EventTriggerBetween final : public platform::Component {
public:
    struct EventClass : SwitchedObjects {
        void Describe(platform::Schema& schema);

        std::string StartName;
        std::string EndName;
        bool Start_JustCheckInStart = false;  // a live start name waits for the next scene start
    };

    void Describe(platform::Schema& schema) override;

    EventClass Event;

private:
    void OnEnable() override;
    void OnDisable() override;
    void checkEvent(const std::string& name, bool isAuto);
};

// On while all of its start names exist, until all of its end names do.
class EventTrigger_Multi final : public platform::Component {
public:
    struct EventClassMulti : SwitchedObjects {
        void Describe(platform::Schema& schema);

        std::vector<std::string> StartName;
        std::vector<std::string> EndName;
    };

    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void checkEvent() const;
    static bool checkMultiEvent(const std::vector<std::string>& names);

    EventClassMulti Event;
};

}  // namespace zarvo
