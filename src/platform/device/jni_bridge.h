#pragma once

#include <jni.h>

#include "platform/device/java_bridge.h"

namespace platform {

// The Java bridge over a real virtual machine. It is built only where there is a JDK, and used only on the
// thread that `env` belongs to.
class JniBridge final : public JavaBridge {
public:
    JniBridge(JNIEnv& env, jobject activity);
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;
    ~JniBridge() override;

    void CallStatic(const std::string& className, const std::string& method,
                    const Arguments& arguments) override;
    void StartActivity(const std::string& action, const std::string& uri) override;

private:
    JNIEnv& env;
    jobject activity;
};

}  // namespace platform
