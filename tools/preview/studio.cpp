/*
 * Builds a subject on an otherwise empty stage and takes pictures of it. Shoot and Film both begin
 * with Stage, which replaces the scenes; Shoot then aims the camera, adds a caption and poses the
 * animators frame by frame, while Film lets the app run in real steps. ClipsOf stages the subject
 * too, just to learn its clip names. A node from an earlier Stage call must not be used after the
 * next one.
 */
#include "studio.h"

#include <fstream>
#include <sstream>

#include "platform/animation/animator.h"
#include "platform/content/blueprint.h"
#include "platform/content/content.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

namespace preview {
namespace {

using namespace platform;

constexpr float kFramingMargin = 1.12f;

const Blueprint& BlueprintOf(const std::string& subject) {
    if (!subject.ends_with(".yaml")) {
        return Content::Has("scenes", subject) ? Blueprint::OfScene(subject) : Blueprint::OfTemplate(subject);
    }
    std::ostringstream yaml;
    // Inserting a stream buffer fails when it yields no characters, so an empty file is reported
    // like a missing one.
    if (!(yaml << std::ifstream(subject).rdbuf())) throw ContentError(subject + ": cannot read the file");
    // A list of nodes is taken as a scene, anything else as a template. The text is provided under
    // the file's path, which then serves as its name.
    const bool isScene = Value::Parse(yaml.str(), subject).IsList();
    Content::Provide(isScene ? "scenes" : "templates", subject, yaml.str());
    return isScene ? Blueprint::OfScene(subject) : Blueprint::OfTemplate(subject);
}

Node& AddProp(const std::string& yaml) {
    // The YAML text doubles as the template's name, so different props do not collide.
    Content::Provide("templates", yaml, yaml);
    Node& prop = Blueprint::OfTemplate(yaml).Build(World::Current().MainScene());
    prop.Finish();
    return prop;
}

// Widens `low` and `high` to take in the shown sprites.
void TakeIn(Node& stage, Vector2& low, Vector2& high) {
    for (const Ref<Sprite>& sprite : stage.GetAllInChildren<Sprite>()) {
        if (!sprite->IsActive()) continue;
        const Rect bounds = sprite->Bounds();
        low = {std::min(low.x, bounds.Left()), std::min(low.y, bounds.Bottom())};
        high = {std::max(high.x, bounds.Right()), std::max(high.y, bounds.Top())};
    }
}

}  // namespace

Node& Studio::Stage(const std::string& subject) {
    World::Current().DestroyScenes();
    Node& holder = World::Current().MainScene().AddChild("Stage");
    Node& stage = BlueprintOf(subject).Build(holder, /*allowsLooseEnds=*/true);
    // A piece of UI without its own canvas gets one on the holder, before it is shown.
    if (stage.GetInChildren<Box>() && !stage.GetInChildren<Canvas>()) holder.Add<Canvas>();
    stage.Show();
    stage.Finish();
    for (int step = 0; step < RoundToInt(options.seconds / Time::kStepSeconds); ++step) app.Step();
    return stage;
}

std::vector<std::string> Studio::ClipsOf(const std::string& subject) {
    std::vector<std::string> known;
    for (const Ref<Animator>& animator : Stage(subject).GetAllInChildren<Animator>()) {
        for (const std::string& clip : animator->ClipNames()) {
            if (std::ranges::count(known, clip) == 0) known.push_back(clip);
        }
    }
    // "all" has this meaning only when it stands alone; beside other names it is looked up like a
    // clip.
    if (options.clips == std::vector<std::string>{"all"}) return known;

    std::vector<std::string> clips;
    for (const std::string& clip : options.clips) {
        std::ranges::count(known, clip) ? clips.push_back(clip) : Log("{} has no clip '{}'", subject, clip);
    }
    return clips;
}

void Studio::Pose(Node& stage, const std::string& clip, int frame) const {
    for (const Ref<Animator>& animator : stage.GetAllInChildren<Animator>()) {
        if (!animator->HasClip(clip)) continue;
        animator->Play(clip);
        // A loop ends as it began, but another clip's last pose is worth a shot.
        animator->Seek(animator->CurrentClipLength());
        // IsAtEnd counts as 1 or 0 after the seek to the end. With 6 frames over 1.2 s, a clip
        // that rests at its end has 5 intervals and is shot at 0, 0.24 and so on to 1.2; a loop
        // has 6 and stops at 1.0. The lower limit of 1 prevents a division by zero for a single
        // frame.
        const int intervals = std::max(options.frames - animator->IsAtEnd(), 1);
        animator->Seek(animator->CurrentClipLength() * frame / intervals);
    }
}

void Studio::AimCamera(Node& stage, const std::string& clip, int frames) {
    Camera* camera = Camera::Main();
    if (!camera) {
        camera = &World::Current().MainScene().AddChild("Camera").Add<Camera>();
        camera->SetBackground(options.background);
        // The bounds start inside out, so the first sprite sets them; with no sprite they stay so,
        // and the test below leaves the new camera as it is.
        Vector2 low{INFINITY, INFINITY}, high = -low;
        // Measuring over the whole row of poses gives its shots one common framing.
        for (int frame = 0; frame < frames; ++frame) {
            Pose(stage, clip, frame);
            TakeIn(stage, low, high);
        }
        if (low.x < high.x) {
            const Vector2 half = (high - low) / 2;
            camera->GetNode().SetPosition({low.x + half.x, low.y + half.y, 0});
            // The size is half the view's height, so the half width is divided by the aspect.
            // Sprites 8 m wide and 2 m high in a square view need max(1, 4) * 1.12 = 4.48.
            camera->SetSize(kFramingMargin * std::max(half.y, half.x / Screen::Aspect()));
        }
    }
    // These come last, so they also override a camera that the subject brought along.
    if (options.cameraSize) camera->SetSize(*options.cameraSize);
    if (const auto& centre = options.cameraCentre) camera->GetNode().SetPosition({centre->x, centre->y, 0});
}

void Studio::AddCaption(const std::string& caption) const {
    constexpr float kCaptionPixels = 13;
    AddProp(
        Format("{{name: Caption, Canvas: {{sortOrder: 9999}}, Text: {{text: ' {}', size: {}, align: left, "
               "verticalAlign: top, persianDigits: false}}}}",
               caption, kCaptionPixels / Canvas::Scale()));
}

std::vector<Bitmap> Studio::Shoot(const std::string& subject, const std::string& clip) {
    Node& stage = Stage(subject);
    const int frames = clip.empty() ? 1 : options.frames;
    AimCamera(stage, clip, frames);
    if (!clip.empty() || options.subjects.size() > 1) AddCaption(subject + " " + clip);

    std::vector<Bitmap> shots;
    for (int frame = 0; frame < frames; ++frame) {
        Pose(stage, clip, frame);
        shots.push_back(app.Screenshot());
    }
    return shots;
}

void Studio::Film(const std::string& subject, int framesPerSecond, std::ostream& frames) {
    const Animator* director = Stage(subject).GetInChildren<Animator>();
    if (!director) throw ContentError(subject + ": a film needs an Animator");
    const int frameCount = RoundToInt(director->CurrentClipLength() * framesPerSecond);
    for (int frame = 1, step = 0; frame <= frameCount; ++frame) {
        // The steps due are counted from the start of the film, so rounding does not add up. With
        // steps of 1/50 s and 30 frames a second, the first three frames would fall on steps 2, 3
        // and 5.
        for (; step < RoundToInt(frame / (framesPerSecond * Time::kStepSeconds)); ++step) app.Step();
        const Bitmap shot = app.Screenshot();
        frames.write(reinterpret_cast<const char*>(shot.pixels.data()), std::ssize(shot.pixels));
    }
}

}  // namespace preview
