#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/content/folders.h"
#include "platform/core/world.h"
#include "platform/device/window.h"
#include "platform/render/bitmap.h"
#include "platform/render/draw_list.h"

namespace platform {

class Painter;

// One run of the game on its devices. When it is destroyed another can be started in the same process.
class App final {
public:
    struct Options {
        std::string title = "Zarvo";
        std::string contentFolder = DefaultContentFolder();
        std::string bakedArtFolder = DefaultBakedArtFolder();
        std::string dataFolder;  // nothing is stored when it is empty, or when another copy has it
        std::uint64_t seed = 1;
        int width = 1280;
        int height = 720;
        bool headless = false;  // no display, sound, links or network; no graphics until it is first drawn
        std::string firstScene = "Loader";  // opens at the end of the first step; may be empty
    };

    explicit App(const Options& options);
    ~App();

    // The folder that the system sets aside for this user's saved games.
    static std::string UserDataFolder(const std::string& gameName);
    // Logs why the game cannot go on, and tells the player in a box.
    static void ReportFailure(const std::string& title, const std::string& message);

    // Whether another copy of the game has the data folder, at start or since. This one then writes
    // nothing to it, and at start reads nothing either.
    static bool IsDataFolderInUse();

    // Ends Run after this step.
    static void Quit();
    static bool IsQuitting();

    // Advances the game by 1/60 s. A fault in the content comes out as a ContentError.
    void Step();
    void Draw();
    Bitmap Screenshot();
    bool Screenshot(const std::string& pngFile) { return Screenshot().SavePng(pngFile); }

    // Steps in real time, and draws, until the window is closed or the game quits.
    void Run();

    Window& GetWindow() { return window; }
    // Null until something has been drawn.
    const Painter* GetPainter() const { return painter.get(); }

private:
    void OpenDataFolder(const std::string& folder);
    void MeasureWindow();
    void Paint();

    Window window;
    World world;
    DrawList drawList;
    std::unique_ptr<Painter> painter;
    int scenesReplaced = 0;
};

}  // namespace platform
