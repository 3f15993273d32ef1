/*
 * Wires each slot to its picture and title, and turns a tapped slot's number into the environment
 * raised through OnSelect.
 */
#include "shell/menus/choose_location_window.h"

#include "economy/coins/environment_slot.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace zarvo {

REGISTER_COMPONENT(ChooseLocationWindow);

void ChooseLocationWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("slots", slots);
    schema.Field("environments", environments);
    schema.Field("titles", titles);
}

void ChooseLocationWindow::Start() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->OnClick.Subscribe(this, &ChooseLocationWindow::ChooseLocationWindow_OnClick);
        // The slot gets its own position as its number, which the click handler casts straight to
        // Environments; `at` throws if a list is shorter than the slots.
        slots[i]->Activate(environments.at(i), titles.at(i), static_cast<int>(i));
    }
}

void ChooseLocationWindow::ChooseLocationWindow_OnClick(int index) {
    const auto environment = static_cast<Environments>(index);
    platform::Log("Choose {}", platform::NameOf(environment));
    OnSelect.Raise(environment);
}

}  // namespace zarvo
