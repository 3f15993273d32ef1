#pragma once

#include <string>

#include "platform/core/component.h"

namespace zarvo {

// The game's calls into its Android plug-in. Each throws a platform::JavaError when the plug-in fails or is
// missing, as on a desktop.
class AndroidBridge final : public platform::Component {
public:
    static inline platform::Ref<AndroidBridge> Instance;

    void SendAPK(const std::string& package) const;
    void Rate(const std::string& link) const;
    void ShowToast(const std::string& text) const;
    void SendEmail(const std::string& to, const std::string& subject, const std::string& text) const;
    void ResetTimer() const;
    void GetTimer() const;
    void StartTimerService() const;
    void StopTimerService() const;
    void SetAlarm(int id, const std::string& title, const std::string& body, int seconds) const;
    void CancelAlarm(int id) const;

private:
    void OnCreate() override;
};

}  // namespace zarvo
