#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace zarvo {

// A page that buttons show and hide, and that reports how it ended.
class SubSection : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    virtual void Activate();
    virtual void Deactivate();
    void Done(const std::string& info) { OnDone.Raise(info); }
    void Canceled() { OnCanceled.Raise(); }

    platform::Event<const std::string&> OnDone;
    platform::Event<> OnCanceled;
};

}  // namespace zarvo
