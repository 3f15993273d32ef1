#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A call into Java that could not be made, or that threw.
class JavaError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The way into the Java side of an Android app. Every failure is a JavaError.
class JavaBridge {
public:
    using Arguments = std::vector<std::variant<int, std::string>>;

    virtual ~JavaBridge() = default;

    // Throws where none is installed, as on a desktop.
    static JavaBridge& Current();
    // For an app that runs beside a Java machine. It serves until the game ends.
    static void Install(std::unique_ptr<JavaBridge> bridge);

    // Calls a static method without a result. The class is named as in Java: "java.lang.System".
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const Arguments& arguments) = 0;
    // Starts another app's activity from ours, with an intent of that action and data.
    virtual void StartActivity(const std::string& action, const std::string& uri) = 0;
};

}  // namespace platform
