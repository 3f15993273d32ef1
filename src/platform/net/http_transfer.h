#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Inflater;

struct HttpReply {
    bool Ok() const { return error.empty(); }

    // Empty on success, else such as "Couldn't resolve host name", "Couldn't connect to server",
    // "Timeout was reached" or "HTTP 404 Not Found".
    std::string error;
    // The status of the last response, or 0 when there was none.
    int status = 0;
    // Empty after any error: half a reply is never handed out.
    std::string body;
};

// A request that goes beyond these fails.
struct HttpLimits {
    // On the wall clock, for the whole request.
    float seconds = 20;
    size_t bytes = 8 * 1024 * 1024;
};

// Names and values as typed; they are encoded on sending.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

// For the app. Until this is called, as in headless runs, only 127.0.0.1 can be reached: any other host fails
// as if there were no network, without being looked up.
void LetRequestsLeaveTheMachine();

// One request under way: a POST when it has a form, else a GET. It never blocks, and dropping it cancels it.
class HttpTransfer final {
public:
    HttpTransfer(const std::string& url, const std::optional<HttpForm>& form, const HttpLimits& limits);
    ~HttpTransfer();

    // Does what can be done without waiting. True once the reply is final.
    bool Poll();
    HttpReply& Reply() { return reply; }

private:
    struct Handles;

    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
    // False when the body can't be read, for the reason given to Refuse.
    bool StartBody();
    // Ends the transfer from inside Receive.
    size_t Refuse(std::string_view why);
    void Finish(int result);

    HttpReply reply;
    size_t maxBytes;
    size_t receivedBytes = 0;
    bool isBodyStarted = false;
    std::unique_ptr<Inflater> inflater;  // for a compressed body
    std::string refusal;
    std::unique_ptr<Handles> handles;
};

}  // namespace platform
