#pragma once

#include <string>

#include "platform/content/display_text.h"
#include "platform/content/record.h"
#include "platform/core/component.h"
#include "platform/video/video_clip.h"
#include "storyscene/conversation/conversation_data.h"

namespace zarvo {

// One-off steps of single check points. Content calls them from a job's success, never from an event trigger:
// a trigger would run them again at every replay of its name.

// The courier has bought his first bike: the film, a talk, and on to the next check point.
class Story_E01C10 final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void OnEndPurchase();

private:
    void Talk();
    void MoveOn();

    platform::VideoClip Clip;
    platform::Record<ConversationData> Con;
    std::string EndEvent;
};

// Unlocks the parcel deliveries.
class Story_E01C14 final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void OnEnd();
};

// The finale's film.
class Story_E03_C12 final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void OnEnter();

private:
    platform::VideoClip Clip;
    std::string EndEvent;
};

// Marks an episode done, congratulates the player and goes back to the main menu.
class EpisodeEnding : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;
    void OnEnd();

protected:
    explicit EpisodeEnding(int episode) : episode(episode) {}

private:
    int episode;
    platform::DisplayText message;
};

class Story_E01C15 final : public EpisodeEnding {
public:
    Story_E01C15() : EpisodeEnding(0) {}
};

class Story_E02C13 final : public EpisodeEnding {
public:
    Story_E02C13() : EpisodeEnding(1) {}
};

class Story_E03_End final : public EpisodeEnding {
public:
    Story_E03_End() : EpisodeEnding(2) {}
};

}  // namespace zarvo
