/*
 * Runs one HTTP request on libcurl without blocking. The constructor sets the request up, and each
 * Poll lets the library do what it can, during which it hands the body to Receive piece by piece.
 * StartBody chooses at the first piece whether an Inflater is needed. Finish turns the outcome
 * into the reply and frees the handles, and their absence is what marks the transfer as done.
 */
#include "platform/net/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/per_game.h"
#include "platform/net/inflater.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr int kNotFound = 404;
constexpr std::string_view kTooLarge = "The reply is too large";

struct Requests {
    bool leaveTheMachine = false;
};

std::string Escape(CURL* easy, const std::string& text) {
    // The library allocates the escaped text, so it must be freed with curl_free. On failure it is
    // null, and the text counts as empty.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

// The name "a b" with the value "1&2" gives "a%20b=1%262", so a value's own signs are not taken
// for separators.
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
    // Redirects have a list of their own, so that a reply can't lead the request to another
    // protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS});
#endif
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate also names the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
}

bool IsOnLoopback(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url, 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, &curl_free);
    // The host must be written just so: "localhost" does not pass. A link that can't be parsed
    // leaves the host null and is refused.
    return host && std::string_view(host) == "127.0.0.1";
}

// The library asks before it turns to any host, also a numeric one or a redirect's.
int RefuseOtherHosts(void*, void*, void* easy) {
    char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    // Any result but 0 makes the library give up the connection.
    return url && IsOnLoopback(url) ? 0 : 1;
}

void AllowOnlyLoopback(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_FUNCTION, &RefuseOtherHosts);
    curl_easy_setopt(easy, CURLOPT_RESOLVER_START_DATA, easy);
}

bool IsSuccess(long status) {
    return status / 100 == 2;
}

// The encodings of the latest response's body, in the order they were applied, "identity" left out. Their
// names are in any letter case.
std::vector<std::string> ContentEncodings(CURL* easy) {
    std::vector<std::string> encodings;
    curl_header* header = nullptr;
    for (size_t index = 0;
         curl_easy_header(easy, "Content-Encoding", index, CURLH_HEADER, -1, &header) == CURLHE_OK; ++index) {
        std::string_view values = header->value;
        while (!values.empty()) {
            // Without a comma the whole rest is one name, and removing it ends the loop. "gzip,
            // identity" gives just "gzip".
            const size_t comma = std::min(values.find(','), values.size());
            std::string encoding(values.substr(0, comma));
            values.remove_prefix(std::min(comma + 1, values.size()));
            std::erase_if(encoding, [](char letter) { return letter == ' ' || letter == '\t'; });
            if (!encoding.empty() && !curl_strequal(encoding.c_str(), "identity")) {
                encodings.push_back(std::move(encoding));
            }
        }
    }
    return encodings;
}

}  // namespace

void LetRequestsLeaveTheMachine() {
    PerGame<Requests>().leaveTheMachine = true;
}

struct HttpTransfer::Handles {
    ~Handles() {
        // The library wants the request taken out of the multi handle before either is cleaned up.
        // Doing so also ends a transfer that is still running.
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
    // Being static, it runs once in the process, and it must come before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    handles = std::make_unique<Handles>();
    CURL* easy = handles->easy;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The library has to copy the body, since the encoded string is gone at the end of this
    // statement. Setting it also makes the request a POST.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(easy, *form).c_str());
    AllowOnlyTheWeb(easy);
    if (!PerGame<Requests>().leaveTheMachine) AllowOnlyLoopback(easy);
    // To the library 0 means no time limit, so a tiny limit is raised to 1 millisecond. The
    // default of 20 seconds gives 20000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    // Receive undoes them itself, since the library takes a compressed reply that stops short for whole.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // The library keeps this pointer, so the transfer must stay at its address while it runs. Http
    // holds it by unique_ptr, which lets an Http be moved.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // Otherwise cancelling waits for a name lookup, which can hang for long without a network.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    // On failure the handles are gone at once, and the first Poll finds a final reply.
    if (curl_multi_add_handle(handles->multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    // Polling again after the end does nothing and stays true.
    if (!handles) return true;
    int remaining = 0;
    if (curl_multi_perform(handles->multi, &remaining) != CURLM_OK) {
        Finish(CURLE_RECV_ERROR);
    } else if (const CURLMsg* done = curl_multi_info_read(handles->multi, &remaining)) {
        Finish(done->data.result);
    }
    return !handles;
}

// Both what comes over the wire and what it holds count against the limit: a flood of empty gzip streams is
// refused as surely as a bomb.
size_t HttpTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::string_view received(bytes, size * count);
    if (!self.isBodyStarted && !self.StartBody()) return 0;
    self.receivedBytes += received.size();
    // Without an inflater this also bounds the body, as it grows by just the bytes received. With
    // one, Add holds the unpacked text to the same limit.
    if (self.receivedBytes > self.maxBytes) return self.Refuse(kTooLarge);
    if (!self.inflater) {
        self.reply.body.append(received);
    } else if (const auto outcome = self.inflater->Add(received, self.reply.body, self.maxBytes);
               outcome != Inflater::Outcome::Going) {
        return self.Refuse(outcome == Inflater::Outcome::TooLarge ? kTooLarge
                                                                  : "The compressed reply is broken");
    }
    return received.size();
}

bool HttpTransfer::StartBody() {
    // Set before anything can fail, so that neither Receive nor Finish starts the body twice.
    isBodyStarted = true;
    long status = 0;
    curl_easy_getinfo(handles->easy, CURLINFO_RESPONSE_CODE, &status);
    // The body of a failure is never used, so it is not decoded either.
    if (!IsSuccess(status)) return true;
    const std::vector<std::string> encodings = ContentEncodings(handles->easy);
    if (encodings.empty()) return true;
    // One Inflater undoes one layer, so "gzip, gzip" is refused like an unknown name.
    const auto isAlone = [&encodings](const char* name) {
        return encodings.size() == 1 && curl_strequal(encodings[0].c_str(), name);
    };
    if (isAlone("gzip") || isAlone("x-gzip")) {
        inflater = std::make_unique<Inflater>(Inflater::Format::Gzip);
    } else if (isAlone("deflate")) {
        inflater = std::make_unique<Inflater>(Inflater::Format::Deflate);
    } else {
        std::string names;
        for (const std::string& encoding : encodings) names += (names.empty() ? "" : ", ") + encoding;
        Refuse("The reply comes in an encoding that the game does not read: " + names);
        return false;
    }
    return true;
}

size_t HttpTransfer::Refuse(std::string_view why) {
    refusal = why;
    return 0;
}

void HttpTransfer::Finish(int result) {
    long status = 0;
    // The status must be read before the handles are freed below.
    curl_easy_getinfo(handles->easy, CURLINFO_RESPONSE_CODE, &status);
    // A reply without a body may still claim to be compressed.
    if (result == CURLE_OK && IsSuccess(status) && !isBodyStarted && !StartBody()) result = CURLE_WRITE_ERROR;
    handles.reset();
    // Asked before the inflater is dropped. Bytes that stop in the middle of a stream raise no
    // error in Receive, so only this shows the gap.
    const bool isCutShort = inflater && !inflater->IsWhole();
    inflater.reset();

    reply.status = static_cast<int>(status);
    // The first cause wins: a transfer that broke off is reported as such even if its status was
    // 404. A complete reply with 500 gives "HTTP 500".
    if (result == CURLE_WRITE_ERROR) {
        reply.error = refusal;
    } else if (result == CURLE_COULDNT_CONNECT) {
        // The game picks its message by this wording, which newer versions of the library have changed.
        reply.error = "Couldn't connect to server";
    } else if (result != CURLE_OK) {
        reply.error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (!IsSuccess(status)) {
        reply.error = "HTTP " + std::to_string(status) + (status == kNotFound ? " Not Found" : "");
    } else if (isCutShort) {
        reply.error = "The compressed reply is cut short";
    }
    // Drops what had arrived before the failure, including the page that a server sends with an
    // error status.
    if (!reply.Ok()) reply.body.clear();
}

}  // namespace platform
