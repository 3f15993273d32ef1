#include "platform/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/per_game.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr int kNotFound = 404;

struct Requests {
    bool leaveTheMachine = false;
};

std::string Escape(CURL* easy, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

std::string Encode(CURL* easy, const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Escape(easy, name) + '=' + Escape(easy, value);
    }
    return body;
}

void AllowOnlyTheWeb(CURL* easy) {
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

bool IsOnLoopback(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url, 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, &curl_free);
    return host && std::string_view(host) == "127.0.0.1";
}

// The library asks before it turns to any host, also a numeric one or a redirect's.
int RefuseOtherHosts(void*, void*, void* easy) {
    char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    return url && IsOnLoopback(url) ? 0 : 1;
}

void AllowOnlyLoopback(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &RefuseOtherHosts);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, easy);
}

}  // namespace

void LetRequestsLeaveTheMachine() {
    PerGame<Requests>().leaveTheMachine = true;
}

struct HttpTransfer::Handles {
    ~Handles() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

HttpTransfer::HttpTransfer(const std::string& url, const std::optional<HttpForm>& form,
                           const HttpLimits& limits)
    : maxBytes(limits.bytes) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    handles = std::make_unique<Handles>();
    CURL* easy = handles->easy;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(easy, *form).c_str());
    AllowOnlyTheWeb(easy);
    if (!PerGame<Requests>().leaveTheMachine) AllowOnlyLoopback(easy);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    // Any encoding that the library can undo; what Receive counts against the limit is the decoded reply.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // Otherwise cancelling waits for a name lookup, which can hang for long without a network.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    if (curl_multi_add_handle(handles->multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    if (!handles) return true;
    int remaining = 0;
    if (curl_multi_perform(handles->multi, &remaining) != CURLM_OK) {
        Finish(CURLE_RECV_ERROR);
    } else if (const CURLMsg* done = curl_multi_info_read(handles->multi, &remaining)) {
        Finish(done->data.result);
    }
    return !handles;
}

size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.reply.body.size() + size * count > self.maxBytes) return 0;
    self.reply.body.append(bytes, size * count);
    return size * count;
}

void HttpTransfer::Finish(int result) {
    long status = 0;
    curl_easy_getinfo(handles->easy, CURLINFO_RESPONSE_CODE, &status);
    handles.reset();

    reply.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
        reply.error = "The reply is too large";
    } else if (result == CURLE_COULDNT_CONNECT) {
        // The game picks its message by this wording, which newer versions of the library have changed.
        reply.error = "Couldn't connect to server";
    } else if (result != CURLE_OK) {
        reply.error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        reply.error = "HTTP " + std::to_string(status) + (status == kNotFound ? " Not Found" : "");
    }
    if (!reply.Ok()) reply.body.clear();
}

}  // namespace platform
