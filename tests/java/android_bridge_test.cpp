/*
 * Runs the Android bridge against a real Java machine on the desktop, where Java classes write
 * down the calls they receive. The fixture boots the game and installs a JniBridge; a test then
 * calls AndroidBridge or plays the menu, and reads the record with TakeCalls.
 */
#include "services/android/android_bridge.h"

#include "platform/device/jni_bridge.h"
#include "shell/general_settings.h"
#include "support/game_test.h"

namespace zarvo {
namespace {

using platform::JavaBridge;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Starts the machine on first use and keeps it for the whole process, since JNI allows only one.
// The environment belongs to the thread that created it, so the tests must stay on that thread.
JNIEnv& Java() {
    static JNIEnv* const started = [] {
        // Writable arrays, because JavaVMOption holds a plain char pointer. The class path is
        // relative to the working directory.
        char classPath[] = "-Djava.class.path=classes";
        char checked[] = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath}, {checked}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options};
        JavaVM* machine = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
            throw std::runtime_error("no Java machine");
        return static_cast<JNIEnv*>(env);
    }();
    return *started;
}

class AndroidBridgeTest : public GameTest {
protected:
    AndroidBridgeTest() {
        Boot();
        // AllocObject makes the activity without running a constructor.
        const jobject activity = env.AllocObject(env.FindClass("android/app/Activity"));
        JavaBridge::Install(std::make_unique<platform::JniBridge>(env, activity));
    }

    std::string TakeCalls() {
        const jclass plugIn = env.FindClass("com/qzk/nativecode/AndroidNative");
        // The record comes back as bytes and not as a Java string: JNI's string functions use
        // modified UTF-8, which would spell the motorcycle sign differently from the literal in
        // the test.
        const auto bytes = static_cast<jbyteArray>(
            env.CallStaticObjectMethod(plugIn, env.GetStaticMethodID(plugIn, "takeCalls", "()[B")));
        // Has to come before the array is used, as JNI forbids such calls while an exception is
        // pending.
        if (env.ExceptionCheck()) return "an exception";
        std::string calls(env.GetArrayLength(bytes), ' ');
        env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(calls.size()),
                               reinterpret_cast<jbyte*>(calls.data()));
        return calls;
    }

    // Set before the constructor's body runs, so it is ready there although declared last.
    JNIEnv& env = Java();
};

TEST_F(AndroidBridgeTest, EveryOperationReachesItsMethodWithItsArgumentsInOrder) {
    const AndroidBridge& bridge = *AndroidBridge::Instance;
    bridge.SendAPK("a.b");
    bridge.Rate("link");
    bridge.ShowToast("سلام 🏍");
    bridge.SendEmail("to", "subject", "text");
    bridge.ResetTimer();
    bridge.GetTimer();
    bridge.StartTimerService();
    bridge.StopTimerService();
    bridge.SetAlarm(7, "title", "body", 10);
    bridge.CancelAlarm(7);
    // One line for each call, with the arguments behind bars. CancelAlarm arrives as CancenlAlarm,
    // the name on the Java side, so that spelling must stay.
    EXPECT_EQ(
        TakeCalls(),
        "SendAPK|a.b\nRate|link\nShowToast|سلام 🏍\nSendEmail|to|subject|text\nResetTimer\nGetTimer\n"
        "StartTimerService\nStopTimerService\nSetAlarm|7|title|body|10\nCancenlAlarm|7\n");
}

// Covers a Java method that throws, a missing class and a missing method. A pending exception
// would spoil the next JNI call, so ResetTimer proves it was cleared; the refused toast leaves no
// line.
TEST_F(AndroidBridgeTest, AFailureReachesTheCallerAndTheNextCallWorks) {
    const auto failsWith = [](const char* words) {
        return ThrowsMessage<platform::JavaError>(HasSubstr(words));
    };
    EXPECT_THAT([] { AndroidBridge::Instance->ShowToast(""); }, failsWith("nothing to show"));
    EXPECT_THAT([] { JavaBridge::Current().CallStatic("no.Such", "Call", {}); },
                failsWith("NoClassDefFound"));
    EXPECT_THAT([] { JavaBridge::Current().CallStatic("android.net.Uri", "Call", {1}); },
                failsWith("NoSuchMethod"));
    AndroidBridge::Instance->ResetTimer();
    EXPECT_EQ(TakeCalls(), "ResetTimer\n");
}

TEST_F(AndroidBridgeTest, TheMenusTestNotificationSetsAnAlarmTenSecondsAhead) {
    Play("tap NormalButton\nuntil tappable StartButton\nkey Space\ntap AlarmButton");
    // The dots stand for the bars, which mean "or" in a pattern. The alarm's number may vary, but
    // the delay must be 10.
    EXPECT_THAT(TakeCalls(), testing::MatchesRegex("SetAlarm.[0-9]+.salam notif local.in notification local "
                                                   "bazie zarvo ast.10\n"));
}

TEST_F(AndroidBridgeTest, RatingStartsTheStoresEditIntent) {
    GeneralSettings::Instance->OpenRateWindow();
    EXPECT_THAT(TakeCalls(),
                testing::MatchesRegex("startActivity.android.intent.action.EDIT..+example.zarvo.game\n"));
}

}  // namespace
}  // namespace zarvo
