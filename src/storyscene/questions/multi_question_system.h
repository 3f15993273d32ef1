#pragma once

#include <string>
#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace zarvo {

class UI_MultiQuestion_Button;

struct MultiQuestionData;

// A menu of topics, each of which plays a conversation. It closes when all have been discussed, or by its
// closing entry; the courier is frozen until then.
class MultiQuestionSystem final : public platform::Component {
public:
    static inline platform::Ref<MultiQuestionSystem> Instance;

    void Describe(platform::Schema& schema) override;

    // `onEnd` learns whether every topic has been discussed.
    void PlayMultiQuestion(const MultiQuestionData& menu, platform::Callback<bool> onEnd);
    void PlayMultiQuestion(const MultiQuestionData& menu, platform::Vector3 targetPos,
                           platform::Callback<bool> onEnd);

    void OnClick(int index);
    void StartQuestion(int index);
    void OnEndQuestion(int index);
    bool anyQuestionAvailble() const;
    void DeactiveSystem();
    static std::string GetText(const std::string& id);

    platform::Event<> OnStartMultiQuestion;
    platform::Event<> OnEndMultiQuestion;

private:
    void OnCreate() override { Instance = this; }
    bool IsTopic(int index) const;
    void BringEntriesIn();

    platform::Ref<platform::Node> root;
    platform::Ref<platform::Node> ParentOfButtonsRect;
    platform::Template entryTemplate;
    // The entry that leaves the menu, which Escape also works.
    platform::Template closingTemplate;
    float EachButtomDelay = 0.2f;  // seconds

    const MultiQuestionData* data = nullptr;
    std::vector<platform::Ref<UI_MultiQuestion_Button>> Buttons;
    platform::Callback<bool> questionOnEndCall;
};

}  // namespace zarvo
