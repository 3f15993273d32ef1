/*
 * Brings a tapped egg forward and plays its breaking animation. The panel numbers its eggs when
 * activated, and an egg raises that number on a tap, by which the panel finds it again.
 */
#include "economy/coins/chance_panel.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

REGISTER_COMPONENT(ChanceEgg);
REGISTER_COMPONENT(ChancePanel);

void ChanceEgg::Describe(platform::Schema& schema) {
    schema.Field("myAnimator", myAnimator);
    schema.Action("Button_Clicked", [this] { Button_Clicked(); });
    schema.Action("Deactivate", [this] { Deactivate(); });
}

void ChanceEgg::Break() {
    myAnimator->SetTrigger("break");
}

void ChanceEgg::Deactivate() {
    GetNode().Hide();
}

void ChancePanel::Describe(platform::Schema& schema) {
    schema.Field("eggs", eggs);
}

void ChancePanel::Activate() {
    for (int i = 0; i < std::ssize(eggs); ++i) {
        eggs[i]->index = i;
        // Activate can run more than once, and a second subscription could answer one tap twice.
        eggs[i]->OnClick.Unsubscribe(this);
        eggs[i]->OnClick.Subscribe(this, &ChancePanel::ChancePanel_OnClick);
    }
}

void ChancePanel::ChancePanel_OnClick(int index) {
    eggs[index]->GetNode().SetSiblingIndex(static_cast<int>(eggs.size()));
    eggs[index]->Break();
}

}  // namespace zarvo
