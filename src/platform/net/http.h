#pragma once

#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/net/http_transfer.h"

namespace platform {

// Requests over http and https, awaited in a routine:
//
//     const HttpReply reply = co_await Http::Get(url);
//
// The reply comes in a later step at the earliest. A request is cancelled when its routine ends.
class [[nodiscard]] Http final {
public:
    static Http Get(const std::string& url, HttpLimits limits = {});
    // Build the form in a statement of its own: GCC 12 rejects a braced list inside `co_await`.
    static Http Post(const std::string& url, const HttpForm& form, HttpLimits limits = {});

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting);
    HttpReply await_resume();

private:
    explicit Http(std::unique_ptr<HttpTransfer> started) : transfer(std::move(started)) {}

    std::unique_ptr<HttpTransfer> transfer;
};

}  // namespace platform
