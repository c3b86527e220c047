/*
 * Runs the HTTP client against a local server, from small capped reads to downloads, streaming and
 * parallel use. Each test first registers its paths on its own HttpServer, then builds a request
 * and calls http_get, http_download or http_stream. Failures arrive as HttpError, which failure_of
 * turns into text so that a test can compare messages. Where the body alone proves too little, the
 * server's hit counts and recorded requests show what was really sent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "net/http.h"
#include "tests/support/http_server.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;
using test::HttpServer;

// The 5 s default is ample for a local server; tests of stalls pass a shorter limit so that they
// end quickly.
HttpRequest request(const std::string& url, std::chrono::milliseconds timeout = 5s) {
    HttpRequest r;
    r.url = url;
    r.user_agent = "Mozilla/5.0";
    r.timeout = timeout;
    return r;
}

// The message of the HttpError a request throws, or "" when it succeeds.
template <class F> std::string failure_of(F&& f) {
    // Only HttpError is caught, so an exception of another type escapes and fails the test. An
    // empty result means success, which is why failing cases compare against "".
    try {
        f();
    } catch (const HttpError& e) {
        return e.what();
    }
    return {};
}

TEST(HttpGet, ReadsBodyAndCutsItAtTheCap) {
    HttpServer srv;
    const std::string big(300000, 'x');
    srv.serve("/small", "hello");
    srv.serve("/big", big);
    // A cap equal to the length (5 for "hello") must lose nothing, and a smaller one cuts without
    // an error: 300000 bytes capped at 262144 give exactly the first 262144.
    struct Case {
        const char* path;
        std::size_t cap;
        std::string want;
    } cases[] = {
        {"/small", 1000, "hello"}, {"/small", 5, "hello"},
        {"/small", 3, "hel"},      {"/big", 262144, big.substr(0, 262144)},
        {"/big", 1000000, big},
    };
    for (const auto& c : cases)
        EXPECT_EQ(http_get(request(srv.url(c.path)), c.cap), c.want) << c.path << " cap " << c.cap;
}

TEST(HttpGet, SendsTheUserAgentWithoutLineBreaks) {
    HttpServer srv;
    srv.serve("/ua", "ok");
    auto r = request(srv.url("/ua"));
    r.user_agent = "VornApps/1.0.0";
    http_get(r, 100);
    // Sent as it stands, the CR LF would end the header and start a second one. Both characters
    // are dropped and the rest joined, so "Evil/1" and "X-Injected: yes" become one value.
    r.user_agent = "Evil/1\r\nX-Injected: yes";
    http_get(r, 100);
    const auto seen = srv.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].user_agent, "VornApps/1.0.0");
    EXPECT_EQ(seen[1].user_agent, "Evil/1X-Injected: yes");
}

TEST(HttpGet, StatusOutsideSuccessIsAFailureNamingTheStatus) {
    HttpServer srv;
    struct Case {
        int status;
        const char* want;
    } cases[] = {
        {404, "HTTP Error 404: Not Found"},
        {500, "HTTP Error 500: Internal Server Error"},
        {403, "HTTP Error 403: Forbidden"},
        {300, "HTTP Error 300: Multiple Choice"}, // a redirect status without a Location
    };
    for (const auto& c : cases) {
        const std::string path = "/s" + std::to_string(c.status);
        srv.serve(path, "error page body", c.status);
        try {
            http_get(request(srv.url(path)), 1000);
            // Without this line a request that does not throw would skip the catch block and the
            // case would pass unchecked.
            ADD_FAILURE() << c.status << " was taken as a success";
        } catch (const HttpError& e) {
            EXPECT_EQ(std::string(e.what()), c.want);
            EXPECT_EQ(e.status(), c.status);
        }
    }
    // 204 lies within the success range, so an empty body is a result here and not an error.
    srv.serve("/empty", "", 204);
    EXPECT_EQ(http_get(request(srv.url("/empty")), 10), "");
}

TEST(HttpGet, FollowsRedirectChainsButNotLoopsOrOtherSchemes) {
    HttpServer srv;
    // The chain mixes three redirect statuses with absolute and relative targets; one hit on /end
    // shows that it was walked once.
    srv.redirect("/a", srv.url("/b"), 301);
    srv.redirect("/b", "/c", 302); // relative Location
    srv.redirect("/c", srv.url("/end"), 307);
    srv.serve("/end", "arrived");
    EXPECT_EQ(http_get(request(srv.url("/a")), 100), "arrived");
    EXPECT_EQ(srv.hits("/end"), 1u);

    srv.redirect("/loop", srv.url("/loop"));
    EXPECT_NE(failure_of([&] { http_get(request(srv.url("/loop")), 100); }), "");
    // The bound proves that the client gives up by itself after a limited number of hops, while
    // leaving some room in the exact count.
    EXPECT_LE(srv.hits("/loop"), 12u);

    test::TempDir dir;
    test::write_file(dir / "secret", "local file");
    srv.redirect("/file", "file://" + (dir / "secret").string());
    // Two checks in one: the outer one wants a failure, and the inner one, reached only if the
    // call returns, reports the case where the local file was actually read.
    EXPECT_NE(failure_of([&] { EXPECT_NE(http_get(request(srv.url("/file")), 100), "local file"); }), "");
}

TEST(HttpGet, StallsAndBrokenTransfersFailWithCurlsMessage) {
    HttpServer srv;
    // Each stall outlasts the 1 s limit by far; a client that waited would get a body and pass.
    srv.stall_before_response("/silent", 60s);
    srv.stall_mid_body("/halfway", std::string(50000, 'y'), 1000, 60s);
    srv.truncate("/short", std::string(1000, 'z'), 5000);
    for (const char* path : {"/silent", "/halfway", "/short"}) {
        // The cap is far above every body here, so reaching it cannot end a transfer before the
        // stall or the break does.
        const auto msg = failure_of([&] { http_get(request(srv.url(path), 1s), 1000000); });
        EXPECT_NE(msg, "") << path;
        // These transfers break below the level of a status, so the message must not have the form
        // used for status errors.
        EXPECT_EQ(msg.find("HTTP Error"), std::string::npos) << msg;
    }
}

TEST(HttpGet, TimeoutLimitsEachWaitNotTheWholeTransfer) {
    HttpServer srv;
    // Eight pieces 400 ms apart: well over the 1 s limit in all, never more than 400 ms of silence.
    srv.trickle("/slow", 8, 100, 400ms);
    // Eight pieces of 100 bytes make the 800 expected; a limit on the whole transfer would have
    // cut this off at 1 s.
    EXPECT_EQ(http_get(request(srv.url("/slow"), 1s), 100000), std::string(800, 't'));
}

TEST(HttpGet, RefusedConnectionFails) {
    int port = 0;
    {
        // The inner scope destroys the server before the request, leaving a port number that was
        // just in use and that nobody should be listening on now.
        HttpServer gone;
        port = gone.port();
    }
    const auto msg =
        failure_of([&] { http_get(request("http://127.0.0.1:" + std::to_string(port) + "/"), 10); });
    // The first letter is left out so that both "Connection" and "connect" match.
    EXPECT_NE(msg.find("onnect"), std::string::npos) << msg;
}

TEST(HttpGet, UnknownSchemeFails) {
    EXPECT_NE(failure_of([] { http_get(request("ftp://127.0.0.1/x"), 10); }), "");
    EXPECT_NE(failure_of([] { http_get(request("not a url"), 10); }), "");
}

TEST(HttpsGet, SelfSignedCertificateIsRefused) {
    VORN_SKIP_UNDER_WINE("its TLS (Schannel) takes any server certificate unless the program names the "
                         "authority; refusing one is for a real Windows machine");
    HttpServer srv(HttpServer::Scheme::Https);
    srv.serve("/x", "secret");
    // No ca_file is set here, so nothing vouches for the server's certificate.
    const auto msg = failure_of([&] { http_get(request(srv.url("/x")), 100); });
    EXPECT_NE(msg.find("certificate"), std::string::npos) << msg;
}

TEST(HttpsGet, ATrustedCertificateIsTakenForItsOwnHostOnly) {
    HttpServer srv(HttpServer::Scheme::Https);
    srv.serve("/x", "secret");
    auto r = request(srv.url("/x"));
    r.ca_file = HttpServer::ca_file();
    EXPECT_EQ(http_get(r, 100), "secret");

    // Trusted certificate, wrong host name: still refused.
#ifdef _WIN32
    r.url = "https://127.0.0.1:" + std::to_string(srv.port()) + "/x";
#else
    r.url = "https://localhost:" + std::to_string(srv.port()) + "/x";
#endif
    // Port, path and ca_file are unchanged and the same server answers, so the host name is the
    // only thing left to refuse.
    EXPECT_NE(failure_of([&] { http_get(r, 100); }), "");
}

TEST(HttpDownload, StreamsTheBodyIntoTheFile) {
    HttpServer srv;
    test::TempDir dir;
    // The odd 17 bytes keep the length off any round buffer size, so a lost final part would show.
    // The pattern below repeats every 251 bytes, which exposes blocks that are swapped or
    // repeated.
    std::string body(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 131 % 251);
    test::write_file(dir / "src.bin", body);
    srv.serve_file("/file", dir / "src.bin");
    test::write_file(dir / "out.bin", "old contents that must go");
    http_download(request(srv.url("/file")), dir / "out.bin");
    EXPECT_EQ(test::read_file(dir / "out.bin"), body);
}

TEST(HttpDownload, FailuresThrowAndNeverWriteAnErrorPage) {
    HttpServer srv;
    test::TempDir dir;
    srv.serve("/missing", "<html>not found</html>", 404);
    EXPECT_EQ(failure_of([&] { http_download(request(srv.url("/missing")), dir / "a"); }),
              "HTTP Error 404: Not Found");
    EXPECT_EQ(test::read_file(dir / "a"), "");

    srv.serve("/ok", "data");
    // The parent folders do not exist, so opening the file fails. The zero hits below fix the
    // order: open the file first, then send the request.
    const auto msg = failure_of([&] { http_download(request(srv.url("/ok")), dir / "no" / "such" / "b"); });
    EXPECT_NE(msg.find("cannot write"), std::string::npos) << msg;
    EXPECT_EQ(srv.hits("/ok"), 0u); // nothing is requested when the file cannot be made
}

TEST(HttpStream, SinkMayStopEarlyAndItsErrorsPropagate) {
    HttpServer srv;
    srv.serve("/big", std::string(1 << 20, 'q'));
    std::size_t got = 0;
    http_stream(request(srv.url("/big")), [&](std::string_view c) {
        got += c.size();
        // Returning false is a normal end: this call is not wrapped in failure_of, so an HttpError
        // here would fail the test.
        return false;
    });
    EXPECT_GT(got, 0u);
    EXPECT_LT(got, std::size_t(1) << 20);
    // An exception thrown inside the sink has to come out of http_stream with its own message, not
    // one about an aborted transfer.
    EXPECT_EQ(failure_of([&] {
                  http_stream(request(srv.url("/big")),
                              [](std::string_view) -> bool { throw HttpError("disk full"); });
              }),
              "disk full");
}

TEST(HttpGet, ConcurrentRequestsFromManyThreads) {
    HttpServer srv;
    // Every path is registered before any thread starts. Bodies differ in letter and length, so an
    // answer delivered to the wrong request cannot pass.
    for (int i = 0; i < 8; ++i)
        srv.serve("/n" + std::to_string(i), std::string(10000 + i, static_cast<char>('a' + i)));
    std::vector<std::future<std::string>> results;
    // launch::async forces real threads; a deferred task would run only at get(), one after
    // another. The index is captured by value because the loop goes on changing it.
    for (int i = 0; i < 8; ++i)
        results.push_back(std::async(std::launch::async, [&srv, i] {
            return http_get(request(srv.url("/n" + std::to_string(i))), 100000);
        }));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(results[i].get(), std::string(10000 + i, static_cast<char>('a' + i)));
}

} // namespace
} // namespace vorn
