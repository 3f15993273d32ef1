#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Animator;
}

namespace zarvo {

// An egg that cracks open.
class ChanceEgg final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Button_Clicked() { OnClick.Raise(index); }
    void Break();
    void Deactivate();

    platform::Event<int> OnClick;
    int index = 0;

private:
    platform::Ref<platform::Animator> myAnimator;
};

// A basket of eggs, of which the tapped one comes to the front and breaks. There is nothing inside.
class ChancePanel final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate();

private:
    void Start() override { Activate(); }
    void ChancePanel_OnClick(int index);

    std::vector<platform::Ref<ChanceEgg>> eggs;
};

}  // namespace zarvo
