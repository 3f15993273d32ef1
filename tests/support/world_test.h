/*
 * Gives a test its own world, which moves on only when the test steps it, and gathers the log
 * lines for checking. Open loads a scene, Steps and Wait advance it, and NodeAt and At find what
 * is in it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/content/folders.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

// A world on the game's content, without any device.
class WorldTest : public testing::Test {
protected:
    WorldTest() {
        platform::Content::SetFolders(platform::DefaultContentFolder(), platform::DefaultBakedArtFolder());
        platform::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }

    // The sink captures this, so it must go before the object does. The world is destroyed after
    // this body, so nothing logged then reaches the vector.
    ~WorldTest() override { platform::SetLogSink({}); }

    // Opens a scene written in place. Its OnCreate hooks have run on return, its Start hooks have not.
    void Open(const std::string& yaml) {
        // The counter gives each scene in a test its own name: Test1, then Test2.
        const std::string name = "Test" + std::to_string(++scenesOpened);
        platform::Content::Provide("scenes", name, yaml);
        platform::SceneLoader::Load(name);
        world.Step();
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }

    void Wait(float seconds) { Steps(platform::RoundToInt(seconds / platform::Time::kStepSeconds)); }

    platform::Node& NodeAt(std::string_view path) {
        return *platform::Ref<platform::Node>(world.Root().Find(path));
    }

    template <class T>
    T& At(std::string_view path) {
        return NodeAt(path).Require<T>();
    }

    std::vector<std::string> log;
    platform::World world;

private:
    int scenesOpened = 0;
};
