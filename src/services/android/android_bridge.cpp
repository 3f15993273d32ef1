/*
 * Forwards the game's requests to static methods of a Java class, through one helper that names
 * the class. The first bridge created becomes Instance, and the calls keep no state of their own.
 */
#include "services/android/android_bridge.h"

#include "platform/content/component_types.h"
#include "platform/core/node.h"
#include "platform/device/java_bridge.h"

namespace zarvo {
namespace {

// Methods are named by strings, so the C++ compiler can't check a name, nor the number, order and
// types of its arguments; they have to match the Java side.
void CallPlugIn(const std::string& method, const platform::JavaBridge::Arguments& arguments = {}) {
    platform::JavaBridge::Current().CallStatic("com.qzk.nativecode.AndroidNative", method, arguments);
}

}  // namespace

REGISTER_COMPONENT(AndroidBridge);

void AndroidBridge::OnCreate() {
    // A later bridge removes its whole node, not just itself, and leaves Instance pointing at the
    // first.
    if (Instance) return GetNode().Destroy();
    Instance = this;
}

void AndroidBridge::SendAPK(const std::string& package) const {
    CallPlugIn("SendAPK", {package});
}

void AndroidBridge::Rate(const std::string& link) const {
    CallPlugIn("Rate", {link});
}

void AndroidBridge::ShowToast(const std::string& text) const {
    CallPlugIn("ShowToast", {text});
}

void AndroidBridge::SendEmail(const std::string& to, const std::string& subject,
                              const std::string& text) const {
    CallPlugIn("SendEmail", {to, subject, text});
}

void AndroidBridge::ResetTimer() const {
    CallPlugIn("ResetTimer");
}

void AndroidBridge::GetTimer() const {
    CallPlugIn("GetTimer");
}

void AndroidBridge::StartTimerService() const {
    CallPlugIn("StartTimerService");
}

void AndroidBridge::StopTimerService() const {
    CallPlugIn("StopTimerService");
}

// The caller chooses the id and has to remember it for CancelAlarm, as nothing here records which
// alarms were set.
void AndroidBridge::SetAlarm(int id, const std::string& title, const std::string& body, int seconds) const {
    CallPlugIn("SetAlarm", {id, title, body, seconds});
}

void AndroidBridge::CancelAlarm(int id) const {
    // The plug-in spells it so.
    CallPlugIn("CancenlAlarm", {id});
}

}  // namespace zarvo
