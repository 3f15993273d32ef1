/*
 * Passes each line to the replaceable sink, or to standard error while that is empty.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {
namespace {

std::function<void(std::string_view)>& Sink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

}  // namespace

void Log(std::string_view line) {
    if (Sink()) {
        Sink()(line);
    } else {
        // The view need not end in a zero, so its length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    Sink() = std::move(sink);
}

}  // namespace platform
