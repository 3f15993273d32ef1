/*
 * Shows the node and drives its animator through the flag "in"; going out only clears the flag,
 * and the node stays shown until Deactivate hides it.
 */
#include "ride/windows/cinematic_lines.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/node.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(CinematicLines);

void CinematicLines::Describe(Schema& schema) {
    schema.Field("myAnimator", myAnimator);
    schema.Action("Deactivate", [this] { Deactivate(); });
}

void CinematicLines::ComeIn() {
    GetNode().Show();
    myAnimator->SetBool("in", true);
}

void CinematicLines::GoOut() {
    myAnimator->SetBool("in", false);
}

void CinematicLines::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
