#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "options.h"
#include "platform/app.h"

namespace preview {

// Builds one subject at a time in an empty world, and takes pictures of it.
class Studio final {
public:
    explicit Studio(const Options& options) : options(options), app(options.app) {}

    // The clips asked for that the subject's animators have.
    std::vector<std::string> ClipsOf(const std::string& subject);

    // With a clip, shots spread evenly over it; without, a single one.
    std::vector<platform::Bitmap> Shoot(const std::string& subject, const std::string& clip);

    // Plays the subject for as long as the clip of its first Animator lasts, and writes every frame's pixels.
    void Film(const std::string& subject, int framesPerSecond, std::ostream& frames);

private:
    platform::Node& Stage(const std::string& subject);
    void Pose(platform::Node& stage, const std::string& clip, int frame) const;
    void AimCamera(platform::Node& stage, const std::string& clip, int frames);
    void AddCaption(const std::string& caption) const;

    const Options& options;
    platform::App app;
};

}  // namespace preview
