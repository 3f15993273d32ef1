/*
 * Declares one half of a dialogue as a component that content wires up through Describe. A caller
 * starts it with one of the two ComeInAndSay overloads and can poll IsAnimating, while Say and
 * OpenPanel stay private steps.
 */
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace platform {
// Declaring these types is enough here, because the header uses them only by reference or through
// Ref; code that calls into them needs the full headers.
class Animator;
class Box;
class Image;
}  // namespace platform

namespace zarvo {

class DialogPanel;

// The left or right half of a dialogue: a speaker slides in, and a bubble opens beside them.
class DialogSide final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The overloads differ only in the speaker: a Box that may be changed, or a Picture that is
    // only read.
    void ComeInAndSay(const std::string& line, const platform::AudioClip& voice, platform::Box& portrait);
    void ComeInAndSay(const std::string& line, const platform::AudioClip& voice,
                      const platform::Picture& face);
    void Skip();
    void GoOut();
    bool IsAnimating() const;

private:
    void Say(const std::string& line, const platform::AudioClip& voice);
    void OpenPanel(bool skipAnimation);

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<DialogPanel> panel;
    platform::Ref<platform::Node> imageParentTransform;
    platform::Ref<platform::Image> characterImage;

    platform::Ref<platform::Box> characterTransform;
    std::string text;
    platform::AudioClip clip;
    bool isAnimating = false;
    bool isIn = false;
};

}  // namespace zarvo
