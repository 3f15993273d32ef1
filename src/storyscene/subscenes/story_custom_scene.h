/*
 * Describes an interior as a list of jobs, each tying story events to the conversations to play
 * and to what follows them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/content/record.h"
#include "storyscene/ambience/story_ambient_sfx.h"
#include "storyscene/conversation/conversation_data.h"
#include "storyscene/subscenes/additive_base.h"

namespace zarvo {

// An interior. A visit plays the conversations of the first job that the story's events allow, and ends.
class Story_CustomScene final : public AdditiveBase {
public:
    struct Job {
        void Describe(platform::Schema& schema);
        bool IsDue() const;

        std::string StartEvent;
        std::string EndEvent;
        // Makes StartEvent unnecessary; a recorded EndEvent still rules the job out.
        bool DontCheckStartEvent = false;
        std::vector<platform::Record<ConversationData>> Datas;
        bool RefreshEnv = false;
        bool ReachCheckPoint = false;
    };

    void Describe(platform::Schema& schema) override;

    void Init() override;
    using AdditiveBase::EndAdditive;
    // Adds the RefreshEnv step to the base's ending. Without the using line above, this override
    // would hide the bool overload.
    void EndAdditive() override;
    void doThisJob(int index);

private:
    void playCon(size_t index);
    void endConversation();

    Story_AmbientSfx::OtherType AmbientType = Story_AmbientSfx::OtherType::KhoneVelgo;
    std::vector<Job> Jobs;
    // Points into Jobs, so the list must not change while a job runs. Null until one is picked.
    const Job* doJob = nullptr;
};

}  // namespace zarvo
