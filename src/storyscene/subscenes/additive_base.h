#pragma once

#include "platform/core/component.h"

namespace zarvo {

// The root of a sub-scene, which covers the street until it ends itself.
class AdditiveBase : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    virtual void Init();
    virtual void EndAdditive(bool isDone);
    virtual void EndAdditive();

private:
    void Start() override;
};

}  // namespace zarvo
