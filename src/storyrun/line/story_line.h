#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"
#include "storyrun/line/story_part.h"

namespace zarvo {

class GameSession;

// The list of goals that guides every run, and the player's place in it. A round gathers progress, which
// fires triggers as it goes, and commits it at its end; the look-ups answer from what has been committed.
class StoryLine final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // --- The player's place

    const std::string& Tag() const { return tag; }
    const std::vector<StoryPart>& Story() const { return story; }
    const StoryPart& CurrentStoryPart() const { return IsEnded() ? endlessStoryPart : story[nodeIndex]; }
    bool IsEnded() const { return nodeIndex >= static_cast<int>(story.size()); }
    int NodeIndex() const { return nodeIndex; }
    float NodeProgress() const { return nodeProgress; }
    void SetNodeIndex(int value);
    void SetNodeProgress(float value);
    void Save() const;
    void Load();
    void SetAndSave(int node, float progress);

    // What is left of the goal, in display order.
    std::string GetToGoText() const;

    // --- The facts of a round

    void NewGameStarted();
    void DisanceCovered(float distance) { ProgressHappened({.distance = distance}); }
    void TimePassed(float time) { ProgressHappened({.time = time}); }
    void QuestDone(int quests) { ProgressHappened({.quests = quests}); }
    void RoundEnded() { ProgressHappened({.rounds = 1}); }
    void GameDone(const GameSession& session);

    // Null when there is none.
    const StoryTrigger* CurrentTrigger() const { return currentTrigger; }
    bool IsWaitingForCrash() const {
        return currentTrigger && currentTrigger->type == StoryTriggerType::WaitUntilCrash;
    }

    static bool HasActionOfType(StoryTriggerActionType type, const StoryTrigger& trigger) {
        return trigger.HasActionsOfType(type);
    }

    // --- What the next run is like

    void LoadNextRun() const;

    // A film that a committed stop has yet to show, kept so that closing the game does not skip it; empty
    // when there is none.
    std::string OwedFilm() const;
    void OweFilm(const std::string& film) const;
    void FilmSeen() const;

    Environments GetCurrentEnvironment() const;
    Environments GetNextEnvironment() const;
    std::pair<Environments, Environments> GetCurrentAndNextEnvironments() const {
        return {GetCurrentEnvironment(), GetNextEnvironment()};
    }

    // Where the goals themselves have led, which after their end is the starting place. The distance is 0.
    Environments GetCurrentEnvironment(float& distance) const;

    GameplayTypes GetCurrentGameplayType() const;
    platform::Template GetCurrentStartDialog() const;

    // False unless the environment changes within the current goal. The name is in display order.
    bool GetNextEnvironmentInfo(std::string& cityName, float& distance) const;

    // Empty when nobody rides along; both lengths are -1 then.
    platform::Template GetCurrentCompanion(int& totalMeters, int& remainingMeters);
    void CompanionAdded(const std::string& name) const;

    Environments FreePlayEnvironment = Environments::Tehran;

private:
    struct Facts {
        float distance = 0;
        int quests = 0;
        float time = 0;
        int rounds = 0;
    };

    struct PlacedAction {
        const StoryTriggerAction* action;
        const StoryTrigger* trigger;
        int node;
    };

    struct CompanionRide {
        platform::Template passenger;
        int totalMeters = -1;
        int remainingMeters = -1;
    };

    void Start() override;
    std::string StoredKey() const { return "story_" + tag; }
    std::string EndReachedKey() const { return StoredKey() + "_reached"; }
    std::string OwedFilmKey() const { return StoredKey() + "_film"; }
    // Where the player is: the committed progress, or the goal's end once a round has got there.
    float ReachedProgress() const { return isEndReached ? 1 : nodeProgress; }
    void ReachEnd();
    float ValueOf(const Facts& facts) const;
    void ProgressHappened(const Facts& facts);
    void CarryOut(const StoryTrigger& trigger);

    std::optional<PlacedAction> GetMostRecentActionOfType(StoryTriggerActionType type) const;
    std::optional<PlacedAction> GetNextActionOfType(StoryTriggerActionType type) const;

    CompanionRide FindCompanionRide();
    std::optional<float> MetersRiddenSince(const PlacedAction& takeOn) const;
    CompanionRide FindTakeOffPlaceFor(const platform::Template& passenger,
                                      const std::optional<PlacedAction>& takeOn) const;
    float MetersBetween(int fromNode, float fromProgress, int toNode, float toProgress) const;

    Environments startingEnvironment = Environments::Tehran;
    GameplayTypes startingGameplay = GameplayTypes::Normal;
    platform::Template startingCompanion;
    platform::Template startingDialog;
    std::vector<StoryPart> story;
    std::string tag;
    EndlessStoryPart endlessStoryPart;

    const StoryTrigger* currentTrigger = nullptr;
    int nodeIndex = 0;
    float nodeProgress = 0;
    float amount = 0;  // gathered in this run, in the goal's unit
    // A round has got to the goal's end and not yet committed it; stored, so that no restart loses the goal.
    bool isEndReached = false;
    bool isRoundAtEnd = false;  // this round has been at the goal's end, and its commit finishes the goal
    bool canEndRun = false;
    std::string companionName;
    float companionDistance = 0;
};

}  // namespace zarvo
