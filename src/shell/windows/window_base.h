#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/node.h"

namespace zarvo {

// A window that shows and hides its own node. There is no stack: a window that follows another one
// subscribes to its OnClose, which is raised also when a window that was never shown is hidden.
// One with a CanvasGroup and a `close` clip is closed at once, but stays in sight, out of reach, for that
// clip.
class WindowBase : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate();
    void Deactivate();
    bool IsOpen() const { return GetNode().IsShown() && !isEasingOut; }
    virtual void CloseButton_Click() { Deactivate(); }

    platform::Event<> OnActivate;
    platform::Event<> OnClose;

protected:
    // Fills the window before it shows. On the first opening its OnCreate and Start have not run yet.
    virtual void Activating() {}
    virtual void Activated() { OnActivate.Raise(); }
    virtual void Deactivating() {}
    virtual void Deactivated() { OnClose.Raise(); }

private:
    void EaseOut();
    void SetEasingOut(bool value);

    bool isEasingOut = false;
};

}  // namespace zarvo
