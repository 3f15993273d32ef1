#pragma once

#include "platform/content/schema.h"
#include "platform/content/template.h"
#include "platform/ui/canvas.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "support/game_test.h"

// The whole game, with ways to open a run's windows without a run.
class EconomyTest : public GameTest {
protected:
    static zarvo::User& Me() { return *zarvo::User::CurrentUser; }

    // Puts a template on a canvas over the scene and under the shared windows.
    template <class T>
    static T& Spawn(const std::string& name) {
        platform::Node& holder = platform::World::Current().MainScene().AddChild("Windows");
        holder.Add<platform::Canvas>().SetSortOrder(90);
        return platform::Template(name).Instantiate<T>(&holder);
    }

    static void Configure(platform::Component& component, const std::string& yaml) {
        platform::Schema::Fill(component, platform::Value::Parse(yaml, "test"), {});
    }
};
