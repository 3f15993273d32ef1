/*
 * Calls Java through JNI, with a Visit around each trip. The Visit opens a frame for local
 * references, turns a pending Java exception into a JavaError after a call, and pops the frame
 * when it goes out of scope. Classes and methods are looked up anew on each trip, and a failed
 * lookup throws before the result is used.
 */
#include "platform/device/jni_bridge.h"

#include <algorithm>

#include "platform/core/unicode.h"

namespace platform {
namespace {

// The room asked for in each frame. StartActivity makes seven references: three classes, two
// strings, the Uri and the Intent.
constexpr jint kLocalReferences = 16;

// One trip into Java. It turns Java's exceptions into ours, and releases what it made however it ends.
class Visit final {
public:
    // If the push fails, the constructor throws and the destructor does not run, so no frame is
    // popped that was not pushed.
    explicit Visit(JNIEnv& env) : env(env) { Checked(env.PushLocalFrame(kLocalReferences)); }
    ~Visit() { env.PopLocalFrame(nullptr); }

    void Check() {
        const jthrowable thrown = env.ExceptionOccurred();
        if (!thrown) return;
        // Cleared before Describe, which calls into Java again and must not do so with an
        // exception pending.
        env.ExceptionClear();
        throw JavaError(Describe(thrown));
    }

    template <class T>
    T Checked(T result) {
        // The argument has been evaluated by now, so this sees an exception from that very call,
        // before its result is used.
        Check();
        return result;
    }

    jclass Class(std::string name) {
        // FindClass wants slashes: java.lang.System becomes java/lang/System.
        std::ranges::replace(name, '.', '/');
        return Checked(env.FindClass(name.c_str()));
    }

    // By way of UTF-16, since what JNI calls UTF-8 is not the standard kind.
    jstring String(const std::string& text) {
        const std::u16string units = ToUtf16(text);
        return Checked(
            env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    }

private:
    std::string Describe(jthrowable thrown) {
        const jmethodID toString =
            env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        const auto text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
        // If toString itself throws or gives null, a fixed text stands in, so describing a failure
        // does not raise another.
        if (env.ExceptionCheck() || !text) {
            env.ExceptionClear();
            return "An exception in Java";
        }
        std::vector<jchar> units(env.GetStringLength(text));
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
        return ToUtf8(std::u16string(units.begin(), units.end()));
    }

    JNIEnv& env;
};

}  // namespace

// A local reference ends with the native call it came from; the global one holds the activity
// until the destructor deletes it.
JniBridge::JniBridge(JNIEnv& env, jobject activity) : env(env), activity(env.NewGlobalRef(activity)) {}

JniBridge::~JniBridge() {
    env.DeleteGlobalRef(activity);
}

void JniBridge::CallStatic(const std::string& className, const std::string& method,
                           const Arguments& arguments) {
    Visit visit(env);
    // Built along with the values: an int and a string give (ILjava/lang/String;)V.
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const auto& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument)) {
            signature += 'I';
            values.push_back({.i = *number});
        } else {
            signature += "Ljava/lang/String;";
            values.push_back({.l = visit.String(std::get<std::string>(argument))});
        }
    }
    signature += ")V";

    const jclass type = visit.Class(className);
    // JNI matches the signature exactly, so a method that takes a long is not found for an int
    // argument.
    const jmethodID found = visit.Checked(env.GetStaticMethodID(type, method.c_str(), signature.c_str()));
    env.CallStaticVoidMethodA(type, found, values.data());
    // A void call has no result to pass through Checked, so the check stands alone.
    visit.Check();
}

void JniBridge::StartActivity(const std::string& action, const std::string& uri) {
    Visit visit(env);
    const jclass uriType = visit.Class("android.net.Uri");
    const jmethodID parse =
        visit.Checked(env.GetStaticMethodID(uriType, "parse", "(Ljava/lang/String;)Landroid/net/Uri;"));
    const jobject data = visit.Checked(env.CallStaticObjectMethod(uriType, parse, visit.String(uri)));

    const jclass intentType = visit.Class("android.content.Intent");
    const jmethodID make =
        visit.Checked(env.GetMethodID(intentType, "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V"));
    const jobject intent = visit.Checked(env.NewObject(intentType, make, visit.String(action), data));

    // Looked up on the activity's actual class, where inherited methods are found too.
    const jmethodID start = visit.Checked(
        env.GetMethodID(env.GetObjectClass(activity), "startActivity", "(Landroid/content/Intent;)V"));
    env.CallVoidMethod(activity, start, intent);
    visit.Check();
}

}  // namespace platform
