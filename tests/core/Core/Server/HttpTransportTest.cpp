/*
 * Checks the rules for building request addresses and the curl transport that sends them. Path
 * parts and base addresses are checked as text before anything is sent; after that a request runs
 * against a local backend while the loop turns frames. A request ends with a reply, a typed
 * transport error or a cancellation, and the tests check that the transport then holds no pending
 * request.
 */
#include <gtest/gtest.h>

#include "core/Core/Server/Http/HttpClient.h"
#include "core/Core/Server/Http/UrlPath.h"
#include "server/LocalBackend.h"
#include "support/BackendLoop.h"

namespace landrix {
namespace {

TEST(UrlPathTest, PathPartsOutsideTheSafeSetAreRefused) {
    struct Case {
        std::string segment;
        bool safe;
    };
    // A segment may have 1 to 128 characters, so 128 pass and 129 do not. Dots inside a name are
    // fine, but "." and ".." alone would change the path, and "%" is refused so that an encoded
    // slash such as "a%2F" cannot get in.
    const std::vector<Case> cases = {
        {"u1234abc", true},       {"Velmo", true},     {"a.b_c~d-e", true}, {std::string(128, 'x'), true},
        {std::string(129, 'x'), false}, {"", false},   {".", false},        {"..", false},
        {"../x", false},          {"//evil.example/", false}, {"a:b", false}, {"a%2F", false},
        {"a b", false},           {"é", false},        {"?q", false},       {"#f", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(UrlPath::IsSafeSegment(c.segment), c.safe) << c.segment;
        if (!c.safe) {
            EXPECT_THROW(UrlPath::Join("https://auth.example/", {c.segment}), std::invalid_argument);
        }
    }
    // Segments are appended after the base's final slash. With no segments the base comes back
    // unchanged.
    EXPECT_EQ(UrlPath::Join("https://auth.example/registry/", {"Velmo"}), "https://auth.example/registry/Velmo");
    EXPECT_EQ(UrlPath::Join("https://auth.example/profile/Velmo/", {}), "https://auth.example/profile/Velmo/");
}

TEST(UrlPathTest, OnlyHttpsOrLoopbackHttpAddressesAreAllowed) {
    struct Case {
        std::string address;
        bool allowed;
    };
    // The host has to be compared as a whole: 127.0.0.1.evil.example merely begins like a loopback
    // address. User information before the host is refused even with https.
    const std::vector<Case> cases = {{"https://auth.example/", true},       {"http://127.0.0.1:8080/", true},
                                     {"http://localhost/", true},           {"http://[::1]:9/", true},
                                     {"http://auth.example/", false},       {"http://127.0.0.1.evil.example/", false},
                                     {"https://user@auth.example/", false}, {"ftp://auth.example/", false},
                                     {"file:///etc/passwd", false},         {"", false}};
    for (const Case& c : cases) EXPECT_EQ(UrlPath::IsAllowedAddress(c.address), c.allowed) << c.address;
    EXPECT_THROW(UrlPath::Join("https://auth.example", {}), std::invalid_argument);
}

TEST(CurlHttpTransportTest, RepliesTimeOutsAndOversizedBodiesEndWithinTheirBounds) {
    // The bounds are kept small for the test: a time limit of 0.3 and a body limit of 1024, which
    // the 4096 characters scripted below exceed.
    testing::BackendLoop loop(0.3, 1024);
    HttpClient client(loop.transport, loop.backend.BaseAddress());

    auto status = client.Send("GET", {"status"});
    ASSERT_TRUE(loop.RunUntilDone(status));
    EXPECT_EQ(status.GetResult().Status, 200);
    EXPECT_EQ(status.GetResult().Body, "ok");

    loop.backend.Script("status", {200, std::string(4096, 'x')});
    auto huge = client.Send("GET", {"status"});
    ASSERT_TRUE(loop.RunUntilDone(huge));
    // A failed request keeps its error in the task, and GetResult throws it. Reading the kind
    // needs the caught object, hence the try block with FAIL for the case that nothing is thrown.
    try {
        huge.GetResult();
        FAIL() << "an oversized reply must fault";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.ErrorKind(), HttpTransportError::Kind::ReplyTooLarge);
    }

    loop.backend.Script("status", backend::ScriptedReply::Hanging());
    auto hung = client.Send("GET", {"status"});
    // The wait of 3.0 is well above the transport's own limit of 0.3, so the request has to end by
    // its timeout.
    ASSERT_TRUE(loop.RunUntilDone(hung, 3.0));
    try {
        hung.GetResult();
        FAIL() << "a hung request must time out";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.ErrorKind(), HttpTransportError::Kind::Timeout);
    }
    // The failed requests must be released too, not just the successful one.
    EXPECT_EQ(loop.transport.PendingCount(), 0u);
}

TEST(CurlHttpTransportTest, RefusedAddressesAndClosedPortsNeverReachAServer) {
    testing::BackendLoop loop;
    HttpRequest request;
    request.Url = "http://example.invalid/";
    auto refused = loop.transport.Send(request);
    // A refused address completes the task before Send returns, without a frame, and the error
    // comes through the task instead of being thrown by Send.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_THROW(refused.GetResult(), std::invalid_argument);

    // The address is read while the backend still runs; after Stop the same port no longer
    // answers.
    const std::string closed = loop.backend.BaseAddress();
    loop.backend.Stop();
    request.Url = closed + "status";
    auto unreachable = loop.transport.Send(request);
    ASSERT_TRUE(loop.RunUntilDone(unreachable));
    try {
        unreachable.GetResult();
        FAIL() << "a closed port must fault";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.ErrorKind(), HttpTransportError::Kind::Connection);
    }
}

TEST(CurlHttpTransportTest, CancellingReleasesTheRequest) {
    // The limit of 5.0 is long enough that the request cannot time out before it is cancelled.
    testing::BackendLoop loop(5.0);
    loop.backend.Script("status", backend::ScriptedReply::Hanging());
    CancellationTokenSource cancel;
    HttpRequest request;
    request.Url = loop.backend.BaseAddress() + "status";
    auto task = loop.transport.Send(request, cancel.Token());
    // A few frames get the request going, so that a running request is cancelled and not one still
    // waiting to start.
    loop.frames.Frames(3);
    EXPECT_EQ(loop.transport.PendingCount(), 1u);
    // Cancelling takes effect at once: the task is cancelled and the request released without
    // another frame.
    cancel.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(loop.transport.PendingCount(), 0u);
}

}  // namespace
}  // namespace landrix
