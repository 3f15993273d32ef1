#pragma once

#include <memory>
#include <string>
#include <vector>

// A real HTTP server on a free loopback port, for as long as the object lives. Unknown paths give 404.
class TestServer final {
public:
    enum class Fault {
        None,
        CutOff,  // Closes the connection halfway through the body.
        Stall,   // Sends the headers and then nothing, until the server ends.
        // Sends a compressed body only as far as a flush: all of the text, but not the end of its stream,
        // under a length that matches what is sent.
        Unfinished,
    };

    struct Page {
        std::string body{};
        int status = 200;
        std::string redirectTo{};
        // Sent compressed, whatever the request accepts: "gzip" or "deflate"; any other name goes with the
        // body as it stands.
        std::string encoding{};
        Fault fault = Fault::None;
    };

    struct Request {
        std::string method;
        std::string body;
    };

    // A secure server answers over https with a certificate that nobody vouches for.
    explicit TestServer(bool isSecure = false);
    ~TestServer();

    // `path` starts with a slash.
    std::string Url(const std::string& path) const;
    // Answers GET and POST of `path` with the page from now on.
    void Serve(const std::string& path, Page page);
    std::vector<Request> RequestsTo(const std::string& path) const;

    // An address that refuses connections.
    static std::string RefusingUrl();

private:
    struct Running;
    std::unique_ptr<Running> running;
};
