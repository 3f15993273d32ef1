/*
 * Lets a routine await an HttpTransfer, which is set up by Get or Post, polled while the routine
 * waits and emptied of its reply at the end.
 */
#include "platform/net/http.h"

namespace platform {

Http Http::Get(const std::string& url, HttpLimits limits) {
    return Http(std::make_unique<HttpTransfer>(url, std::nullopt, limits));
}

Http Http::Post(const std::string& url, const HttpForm& form, HttpLimits limits) {
    return Http(std::make_unique<HttpTransfer>(url, form, limits));
}

void Http::await_suspend(Routine::Handle waiting) {
    // Capturing `this` works because the awaited object lives in the suspended routine's frame.
    waiting.promise().canGoOn = [this] { return transfer->Poll(); };
}

HttpReply Http::await_resume() {
    return std::move(transfer->Reply());
}

}  // namespace platform
