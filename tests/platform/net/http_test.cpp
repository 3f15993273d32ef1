/*
 * Runs Http against local test servers, from plain replies to redirects, compression, limits and
 * failures. Caller makes a request within a routine and puts the reply in its optional; Await
 * empties that, starts the routine and steps the world until the reply is there. Servers are told
 * what to serve before the request and record what reached them, which shows whether a refused
 * request was really held back.
 */
#include "platform/net/http.h"

#include <chrono>
#include <thread>

#include "support/test_files.h"
#include "support/test_server.h"
#include "support/world_test.h"

namespace platform {
namespace {

class Caller final : public Component {
public:
    // The URL and limits are taken by value: the routine outlives the call, and its frame keeps
    // them while it waits.
    Routine Get(std::string url, HttpLimits limits) { reply = co_await Http::Get(url, limits); }
    Routine Post(std::string url, HttpForm form) { reply = co_await Http::Post(url, form); }

    std::optional<HttpReply> reply;
};

class HttpTest : public WorldTest {
protected:
    // Sets no limit of its own, so the condition must come true by itself or through the request's
    // time limit. The short sleep leaves time to the transfer between steps.
    void StepUntil(const std::function<bool()>& done) {
        while (!done()) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    HttpReply Await(Routine request) {
        // Without this an earlier reply would end the wait at once.
        caller.reply.reset();
        caller.StartRoutine(std::move(request));
        StepUntil([this] { return caller.reply.has_value(); });
        return *caller.reply;
    }

    TestServer server;
    Caller& caller = world.MainScene().AddChild("Caller").Add<Caller>();
};

TEST_F(HttpTest, GetFollowsARedirectAndKeepsEveryByte) {
    // The length is given because the seven bytes include a zero, where a plain string would end.
    const std::string picture = std::string("\x89PNG\0\r\n", 7) + std::string(600'000, 'x');
    server.Serve("/old", {.redirectTo = server.Url("/new")});
    server.Serve("/new", {.body = picture});
    const HttpReply reply = Await(caller.Get(server.Url("/old"), {}));
    EXPECT_EQ(reply.error, "");
    // Compared outside EXPECT_EQ, which would print 600,000 bytes on a failure.
    EXPECT_TRUE(reply.body == picture);
}

TEST_F(HttpTest, OnlyLoopbackIsReachedUntilTheAppAllowsMore) {
    // The same server under a name: it answers only if the name is looked up.
    const std::string named = server.Url("/page").replace(7, 9, "localhost");
    server.Serve("/page", {.body = "hello"});
    server.Serve("/detour", {.redirectTo = named});
    for (const std::string& url : {named, server.Url("/detour"), std::string("http://127.0.0.2/")}) {
        EXPECT_THAT(Await(caller.Get(url, {})).error, testing::HasSubstr("resolve")) << url;
    }
    // Neither the name itself nor the redirect to it got through.
    EXPECT_TRUE(server.RequestsTo("/page").empty());

    LetRequestsLeaveTheMachine();
    EXPECT_EQ(Await(caller.Get(named, {})).body, "hello");
}

TEST_F(HttpTest, PostEncodesItsForm) {
    server.Serve("/gift", {.body = "thanks"});
    EXPECT_EQ(Await(caller.Post(server.Url("/gift"), {{"email", "*1#&a=b"}, {"to", "س"}})).body, "thanks");
    const auto requests = server.RequestsTo("/gift");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // The & and = within the value are encoded, or the server would read them as the borders of a
    // field.
    EXPECT_EQ(requests[0].body, "email=%2A1%23%26a%3Db&to=%D8%B3");
}

TEST_F(HttpTest, ACompressedReplyIsDecodedAndItsLimitCountsWhatItHolds) {
    const std::string text = "done\n-1\n500\n" + std::string(2000, 'x') + "\n---\n";
    for (const std::string encoding : {"gzip", "deflate"}) {
        server.Serve("/packed", {.body = text, .encoding = encoding});
        EXPECT_TRUE(Await(caller.Get(server.Url("/packed"), {})).body == text) << encoding;
        EXPECT_TRUE(Await(caller.Post(server.Url("/packed"), {{"email", "1"}})).body == text) << encoding;
        // The 2,000 equal letters pack into far fewer than 1,000 bytes, so the limit is passed
        // only by the decoded reply.
        const HttpReply tooLarge = Await(caller.Get(server.Url("/packed"), {.bytes = 1000}));
        EXPECT_THAT(tooLarge.error, testing::HasSubstr("too large")) << encoding;
        EXPECT_EQ(tooLarge.body, "") << encoding;
    }
}

TEST_F(HttpTest, ABadReplyIsAnErrorWithoutABody) {
    const std::string localFile = "file://" + TestFile("fixtures/devices/audio/beep.ogg");
    server.Serve("/broken", {.body = "sorry", .status = 500});
    server.Serve("/cut", {.body = "half of this", .fault = TestServer::Fault::CutOff});
    // Each decodes to the whole text, but its stream never ends.
    server.Serve("/gzip-unfinished",
                 {.body = "all of this", .encoding = "gzip", .fault = TestServer::Fault::Unfinished});
    server.Serve("/deflate-unfinished",
                 {.body = "all of this", .encoding = "deflate", .fault = TestServer::Fault::Unfinished});
    // The server sends this name's body as it stands, though it is gzip's other name.
    server.Serve("/garbled", {.body = "not compressed at all", .encoding = "x-gzip"});
    server.Serve("/unknown", {.body = "hello", .encoding = "compress"});
    // No body at all, yet labelled.
    server.Serve("/empty-gzip", {.encoding = "x-gzip"});
    server.Serve("/empty-unknown", {.encoding = "compress"});
    server.Serve("/slow", {.fault = TestServer::Fault::Stall});
    server.Serve("/large", {.body = std::string(1001, 'x')});
    server.Serve("/escape", {.redirectTo = localFile});
    server.Serve("/circle", {.redirectTo = server.Url("/circle")});
    TestServer unvouched(true);
    unvouched.Serve("/page", {.body = "hello"});
    server.Serve("/to-unvouched", {.redirectTo = unvouched.Url("/page")});
    // The error is a part of the expected message. A case without limits takes the defaults; the
    // slow and the large one need tight ones: 0.1 seconds, and 1,000 bytes against a body of
    // 1,001.
    const struct {
        std::string url;
        const char* error;
        HttpLimits limits{};
    } cases[] = {
        {TestServer::RefusingUrl(), "Couldn't connect"},
        {server.Url("/missing"), "Not Found"},
        {server.Url("/broken"), "500"},
        {server.Url("/cut"), "partial"},
        {server.Url("/gzip-unfinished"), "cut short"},
        {server.Url("/deflate-unfinished"), "cut short"},
        {server.Url("/garbled"), "broken"},
        {server.Url("/unknown"), "encoding"},
        {server.Url("/empty-gzip"), "cut short"},
        {server.Url("/empty-unknown"), "encoding"},
        {server.Url("/slow"), "Timeout", {.seconds = 0.1f}},
        {server.Url("/large"), "too large", {.bytes = 1000}},
        {localFile, "Unsupported protocol"},
        {server.Url("/escape"), "Unsupported protocol"},
        {server.Url("/circle"), "redirects"},
        {unvouched.Url("/page"), "certificate"},
        {server.Url("/to-unvouched"), "certificate"},
        {"", "URL"},
    };
    for (const auto& [url, error, limits] : cases) {
        const HttpReply reply = Await(caller.Get(url, limits));
        EXPECT_THAT(reply.error, testing::HasSubstr(error)) << url;
        // Holds also where bytes did arrive, as with the status 500 or the cut reply.
        EXPECT_EQ(reply.body, "") << url;
    }
    // The certificate is refused before a request is sent.
    EXPECT_TRUE(unvouched.RequestsTo("/page").empty());
}

TEST_F(HttpTest, ARequestEndsWithItsRoutine) {
    server.Serve("/slow", {.fault = TestServer::Fault::Stall});
    server.Serve("/quick", {.body = "second"});
    caller.StartRoutine(caller.Get(server.Url("/slow"), {}));
    // Waits until the server has the request, so that the stop meets one truly under way.
    StepUntil([this] { return !server.RequestsTo("/slow").empty(); });
    caller.StopRoutines();
    // The stalled request must neither block the next one nor deliver a reply in its place.
    EXPECT_EQ(Await(caller.Get(server.Url("/quick"), {})).body, "second");

    // And one that is still under way does not hold up the end of the game.
    caller.StartRoutine(caller.Get(server.Url("/slow"), {.seconds = 1000}));
    StepUntil([this] { return server.RequestsTo("/slow").size() == 2; });
}

}  // namespace
}  // namespace platform
