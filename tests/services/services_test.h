#pragma once

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/content/content.h"
#include "platform/render/bitmap.h"
#include "shell/helpers/strings.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"
#include "support/game_test.h"
#include "support/test_server.h"

// The whole game with its services on a loopback server, and an empty scene in place of a run.
class ServicesTest : public GameTest {
protected:
    void Launch(const std::string& stores = "") {
        for (const std::string name : {"services/services", "services/fetch_gifts"}) {
            std::ostringstream yaml;
            yaml << std::ifstream(platform::Content::Folder() + "/templates/" + name + ".yaml").rdbuf();
            std::string text = zarvo::ReplaceAll(yaml.str(), "https://services.zarvo.example", service);
            for (const auto& [from, to] : edits) text = zarvo::ReplaceAll(text, from, to);
            platform::Content::Provide("templates", name, text);
        }
        platform::Content::Provide("scenes", "Gameplay [Normal]",
                                   "- {name: Run, SceneBase: {scene: Gameplay}}");
        Boot(stores);
        Play("wait 1.5");
    }

    void Relaunch() {
        player.Restart();
        Launch();
    }

    void GoTo(zarvo::Scenes scene) {
        zarvo::Scene::Load(scene);
        player.Wait(2);
    }

    // Like a script's `until`, but on the wall clock, as the network is.
    void Await(const std::string& condition) {
        for (int tries = 0; tries < 5000; ++tries) {
            try {
                return Play("expect " + condition);
            } catch (const std::exception&) {
                player.Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        Play("expect " + condition);
    }

    // Serves a list whose lines are separated by |, with @ for the server's address.
    void ServeList(const std::string& path, const std::string& lines) {
        server.Serve(path,
                     {.body = zarvo::ReplaceAll(zarvo::ReplaceAll(lines, "|", "\r\n"), "@", server.Url(""))});
    }

    void ServePicture(const std::string& path, int width = 8) {
        server.Serve(path, {.body = platform::Bitmap(width, 4).EncodePng()});
    }

    static int Coins() { return zarvo::User::CurrentUser->Coins(); }

    TestServer server;
    std::string service = server.Url("");
    // Further replacements in the services' templates.
    std::vector<std::pair<std::string, std::string>> edits;
};
