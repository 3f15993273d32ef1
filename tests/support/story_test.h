/*
 * Brings the game to a chosen story check point by script, then lets a test read the resulting
 * state from C++. StartAt has to come first, since the static readers dereference Instance
 * pointers of the story's objects.
 */
#pragma once

#include "platform/core/log.h"
#include "shell/players/user.h"
#include "storyscene/episodes/story_data.h"
#include "storyscene/walk/story_character_move.h"
#include "storyscene/walk/story_game_play.h"
#include "support/game_test.h"

namespace zarvo {

// The whole game, in the walk-around scene.
class StoryTest : public GameTest {
protected:
    // Starts the game afresh at the beginning of a check point.
    void StartAt(int episode, int checkPoint, int coins = 1000) {
        // exchange returns the old flag, so only the first call boots. A later StartAt in the same
        // test overwrites the stored progress and starts the loader again in the running game.
        if (!std::exchange(isBooted, true)) Boot();
        Play(
            platform::Format("store TUV-Zarvo_Story_CurrentEpisode {}\n"
                             "store TUV-Zarvo_Story_CurrentCheckPoint {}\n"
                             "store TUV-_coins {}\n"
                             "start StoryLoader\n"
                             "until shown TaskBoard/Board\n"
                             "wait 1",
                             episode, checkPoint, coins));
    }

    void ReadToTheEnd() { Play("include shared/read.play"); }

    static std::pair<int, int> Place() {
        return {StoryData::Instance->CurrentEpisode(), StoryData::Instance->CurrentCheckPoint()};
    }
    static bool IsFree() { return Story_GamePlay::Instance->CanMove(); }
    static Story_CharacterMove& Courier() { return *Story_GamePlay::Instance->MyCharacter; }

private:
    bool isBooted = false;
};

}  // namespace zarvo
