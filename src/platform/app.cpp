#include "platform/app.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/audio/mixer.h"
#include "platform/content/content.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/links.h"
#include "platform/input/device_events.h"
#include "platform/net/http_transfer.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/settings.h"
#include "platform/ui/pointer_router.h"
#include "platform/video/video_player.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration kStep{Time::kStepSeconds};
// A slow machine plays slowly rather than falling ever further behind.
constexpr int kMaxStepsPerFrame = 5;
// A frame that comes this early still takes its step. Without it a 60 Hz display, whose frames jitter around
// the step's length, would get now two steps and now none.
constexpr Duration kEarliness = kStep / 4;
// Pictures are decoded into large buffers and let go once they are in a texture. Left to itself, the
// allocator would raise this bound after the first such buffer and keep all later ones, so the game never
// shrank.
constexpr int kReturnedBufferBytes = 256 << 10;

struct QuitRequest {
    bool isMade = false;
};

// Held for as long as the game runs on the folder.
struct DataFolderClaim {
    std::optional<FolderLock> lock;
};

}  // namespace

App::App(const Options& options) : window(options.title, options.width, options.height, options.headless) {
    mallopt(M_MMAP_THRESHOLD, kReturnedBufferBytes);
    MeasureWindow();
    Content::SetFolders(options.contentFolder, options.bakedArtFolder);
    Random::Seed(options.seed);
    if (!options.dataFolder.empty()) OpenDataFolder(options.dataFolder);
    if (!options.headless) {
        Mixer::Open(Mixer::Output::Speakers);
        LetLinksLeaveTheGame();
        LetRequestsLeaveTheMachine();
    }
    if (!options.firstScene.empty()) SceneLoader::Load(options.firstScene);
}

App::~App() = default;

std::string App::UserDataFolder(const std::string& gameName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", gameName.c_str()), SDL_free);
    if (!folder) Log("Progress will not be saved: {}", SDL_GetError());
    return folder ? folder.get() : "";
}

void App::ReportFailure(const std::string& title, const std::string& message) {
    Log(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void App::OpenDataFolder(const std::string& folder) {
    const FolderLock& lock = PerGame<DataFolderClaim>().lock.emplace(folder);
    if (lock.IsHeldElsewhere()) {
        // Each copy keeps the saves in memory and writes them back, so the two would undo each other.
        Log("Another copy of the game has {}, so nothing will be read or saved", folder);
        return;
    }
    // A copy that could not claim the folder at start, say because it could not be written then, claims
    // it before it writes; the settings wait meanwhile, as they do for a disk that is full.
    const auto mayWrite = [] {
        auto& claim = PerGame<DataFolderClaim>().lock;
        return claim && claim->TryToHold();
    };
    DataFolder::Open(folder, mayWrite);
    Settings::Open(folder, mayWrite);
}

bool App::IsDataFolderInUse() {
    const auto& lock = PerGame<DataFolderClaim>().lock;
    return lock && lock->IsHeldElsewhere();
}

void App::Quit() {
    PerGame<QuitRequest>().isMade = true;
}

bool App::IsQuitting() {
    return PerGame<QuitRequest>().isMade;
}

void App::Step() {
    DispatchInput();
    world.Step();
    Mixer::Step();
    Settings::Commit();
}

void App::MeasureWindow() {
    window.Measure();
    Screen::SetSize({static_cast<float>(window.Width()), static_cast<float>(window.Height())});
}

void App::Paint() {
    MeasureWindow();
    VideoPlayer::ShowCurrentFrames();
    drawList.Collect();
    if (!painter) painter = std::make_unique<Painter>(window);
    // The old scenes' pictures make room for the new one's while the curtain that covers the change is up,
    // rather than when the room runs out in the middle of play.
    if (std::exchange(scenesReplaced, SceneLoader::ReplacedCount()) != scenesReplaced)
        painter->ForgetPictures();
    painter->Paint(drawList, Time::UnscaledNow());
}

void App::Draw() {
    Paint();
    window.Present();
}

Bitmap App::Screenshot() {
    Paint();
    return painter->ReadPixels();
}

void App::Run() {
    std::chrono::time_point<Clock, Duration> due = Clock::now();
    while (!IsQuitting() && PollDeviceEvents(window)) {
        std::this_thread::sleep_until(due - kEarliness);
        const auto now = Clock::now();
        if (now - due > kMaxStepsPerFrame * kStep) due = now;
        do {
            Step();
            due += kStep;
        } while (due <= now && !IsQuitting());
        Draw();
    }
}

}  // namespace platform
