#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/world.h"
#include "playtest/commands.h"
#include "playtest/player.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

// The whole game on an empty data folder: played by script (docs/playtest.md), and looked into from C++.
class GameTest : public testing::Test {
protected:
    GameTest() = default;
    GameTest(int width, int height)
        : player{{.dataFolder = folder.Path(), .width = width, .height = height, .quiet = true}} {}

    void Play(const std::string& script) {
        std::istringstream text(script);
        playtest::Run(player, playtest::ReadScript(text, TestFile("playthroughs/test")));
    }

    // Starts the game as the player "abc", whose stored keys begin with "TUV-". `stores` are script lines.
    void Boot(const std::string& stores = "") { Play(stores + "\ninclude shared/known-player.play"); }

    static platform::Node& NodeAt(std::string_view path) {
        return *platform::Ref<platform::Node>(platform::World::Current().Root().Find(path));
    }

    TempFolder folder;
    playtest::Player player{{.dataFolder = folder.Path(), .quiet = true}};
};
