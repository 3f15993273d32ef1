/*
 * Runs an HTTP or HTTPS server on its own thread and answers from a table of pages that the test
 * can change meanwhile. Serve fills the table, Answer records each request and picks the reply,
 * and RequestsTo reads the record. The test's thread and the server's threads share both maps, so
 * these three take the same mutex. The destructor must release stalled replies before it can join
 * the thread.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "support/compressed.h"
#include "support/test_files.h"

namespace {

void Nap() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string Compress(const std::string& text, const std::string& encoding, bool isFinished) {
    if (encoding == "gzip") return compressed::Pack(text, compressed::kGzip, isFinished);
    if (encoding == "deflate") return compressed::Pack(text, compressed::kZlib, isFinished);
    return text;
}

}  // namespace

struct TestServer::Running {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        // Recorded before the page is looked up, so requests that end in 404 are kept too.
        requests[request.path].push_back({request.method, request.body});
        // The copy stays as it is if Serve replaces the page later. Checking contains first
        // matters, because operator[] alone would add a default page with status 200.
        const Page page = pages.contains(request.path) ? pages[request.path] : Page{.status = 404};

        response.status = page.status;
        if (!page.redirectTo.empty()) {
            response.set_redirect(page.redirectTo);
        } else if (!page.encoding.empty()) {
            response.set_header("Content-Encoding", page.encoding);
            response.set_content(Compress(page.body, page.encoding, page.fault != Fault::Unfinished),
                                 "application/octet-stream");
        } else if (page.fault == Fault::None) {
            response.set_content(page.body, "application/octet-stream");
        } else {
            // The promised length is one byte more than the body and only half is sent: a 10-byte
            // body announces 11 bytes and delivers 5. The provider runs after Answer has returned
            // and released the mutex, so a stalled reply does not block Serve or other requests.
            response.set_content_provider(page.body.size() + 1, "application/octet-stream",
                                          [this, page](size_t, size_t, httplib::DataSink& sink) {
                                              while (page.fault == Fault::Stall && !isEnding) Nap();
                                              sink.write(page.body.data(), page.body.size() / 2);
                                              return false;
                                          });
        }
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;
    std::atomic<bool> isEnding = false;
    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::map<std::string, std::vector<Request>> requests;
};

TestServer::TestServer(bool isSecure) : running(std::make_unique<Running>()) {
    // Keeps clients that honour this variable from sending loopback requests to a configured
    // proxy.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    if (isSecure) {
        running->server =
            std::make_unique<httplib::SSLServer>(TestFile("fixtures/net/self-signed.crt").c_str(),
                                                 TestFile("fixtures/net/self-signed.key").c_str());
        if (!running->server->is_valid()) throw std::runtime_error("The test server could not read its key");
    } else {
        running->server = std::make_unique<httplib::Server>();
    }
    running->scheme = isSecure ? "https" : "http";
    httplib::Server& server = *running->server;
    const auto answer = [this](const auto& request, auto& response) { running->Answer(request, response); };
    server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the port known to Url by the time the
    // constructor returns.
    running->port = server.bind_to_any_port("127.0.0.1");
    if (running->port < 0) throw std::runtime_error("The test server found no free port");
    running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) Nap();
}

TestServer::~TestServer() {
    // Must come before the join: a stalled reply loops until this is set, and the server's thread
    // waits for its replies to finish.
    running->isEnding = true;
    running->server->stop();
    running->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return running->scheme + "://127.0.0.1:" + std::to_string(running->port) + path;
}

void TestServer::Serve(const std::string& path, Page page) {
    const std::lock_guard lock(running->mutex);
    running->pages[path] = std::move(page);
}

std::vector<TestServer::Request> TestServer::RequestsTo(const std::string& path) const {
    const std::lock_guard lock(running->mutex);
    // A path that nobody has requested gives an empty list. The result is copied under the lock.
    return running->requests[path];
}

std::string TestServer::RefusingUrl() {
    return "http://127.0.0.1:1/";
}
