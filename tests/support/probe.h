/*
 * Collects what happens to probes as text lines in one list per game, shared by all of them, so
 * the order of events across several nodes can be checked. Scene data fills the fields through
 * Describe, while hooks, the action and direct calls to Note add lines. Take hands the list over
 * and leaves it empty, so the next check sees only newer lines.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/content/call_list.h"
#include "platform/content/schema.h"
#include "platform/core/per_game.h"

// A component that writes down what happens to it.
class Probe final : public platform::Component {
public:
    struct Notes {
        std::vector<std::string> lines;
    };

    // Gives the notes so far, and forgets them.
    static std::vector<std::string> Take() { return std::exchange(platform::PerGame<Notes>().lines, {}); }

    void Describe(platform::Schema& schema) override {
        schema.Field("number", number);
        schema.Field("word", word);
        schema.Field("other", other);
        schema.Field("calls", calls);
        schema.Field("priority", priority);
        schema.Field("notesHooks", notesHooks);
        schema.Action("Note", [this](const std::string& what) { Note(what); });
    }

    void Note(const std::string& what) {
        // A node named "A" that notes "start" adds the line "A start".
        platform::PerGame<Notes>().lines.push_back(GetNode().Name() + " " + what);
    }

    int number = 0;
    std::string word;
    platform::Ref<Probe> other;
    platform::CallList calls;

private:
    int Priority() const override { return priority; }
    void OnCreate() override { NoteHook("create"); }
    void Start() override { NoteHook("start"); }
    void Update() override { NoteHook("update"); }
    void OnDisable() override { NoteHook("disable"); }
    void OnDestroy() override { NoteHook("destroy"); }

    // Hook lines need notesHooks; a direct Note is recorded either way.
    void NoteHook(const char* hook) {
        if (notesHooks) Note(hook);
    }

    int priority = 0;
    bool notesHooks = false;
};
