/*
 * Exercises the update check from single version texts up to delivery on the receiver's thread.
 * The version tests call parse_version and is_newer directly. The manifest and network tests serve
 * bodies from a local server, point an UpdateConfig at its address and authority file, and compare
 * what check returns with the expected notice or with nothing. The last tests use check_async,
 * whose callback arrives through the event loop, so they have to keep that loop running while they
 * wait. Small helpers build the JSON and the expected notices from the same download address, so
 * that a case spells out little more than the member it is about.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QObject>
#include <gtest/gtest.h>

#include "tests/support/http_server.h"
#include "tests/support/skip.h"
#include "tests/support/wait.h"
#include "update/update.h"

namespace vorn {

// GoogleTest finds this printer by argument-dependent lookup, which does not look into an unnamed
// namespace; moved into the one below, it would be ignored and a failed comparison would no longer
// show the notice readably.
void PrintTo(const UpdateNotice& n, std::ostream* os) {
    *os << "notice " << n.version << " [";
    // The bar follows every note, so that the notes "a" and "b" print as [a|b|], no notes as []
    // and one empty note as [|].
    for (const auto& s : n.notes)
        *os << s << "|";
    *os << "] " << n.url;
}

namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;
using test::HttpServer;

// The expected rule: the text is split at its dots, a piece keeps just its digits, leading zeros
// go, and a piece left with nothing is 0. In 1.0.0-rc2 the last piece is "0-rc2", its digits are
// "02", and so it reads as 2; in 1.0.0-beta the same place gives 0.
TEST(UpdateVersion, ParseKeepsDigitsOfEachPiece) {
    using V = std::vector<std::string>;
    struct Case {
        // JSON and not a string, because a manifest may hold a number, a boolean or null where the
        // version belongs. The number 1.5 has to read like the text "1.5", while true and null
        // have no digits and read as 0.
        json in;
        // The numbers stay texts, so that a piece of thirty digits comes back whole instead of
        // overflowing an integer type.
        V want;
    } cases[] = {
        {"1.0.0", {"1", "0", "0"}},
        {"  1.10\n", {"1", "10"}},
        {"V1.1.0", {"1", "1", "0"}},
        {"1.0.0-beta", {"1", "0", "0"}},
        {"1.0.0-rc2", {"1", "0", "2"}},
        {"", {"0"}},
        {"release", {"0"}},
        {"1..2", {"1", "0", "2"}},
        {"007.0800", {"7", "800"}},
        {"123456789012345678901234567890.1", {"123456789012345678901234567890", "1"}},
        {2, {"2"}},
        {1.5, {"1", "5"}},
        {true, {"0"}},
        {nullptr, {"0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_version(c.in), c.want) << c.in.dump();
}

TEST(UpdateVersion, NewerComparesNumberByNumber) {
    struct Case {
        const char* candidate;
        const char* current;
        bool newer;
    } cases[] = {
        {"1.0.0", "1.0.0", false},
        {"1.0", "1.0.0", false},
        {"1.0.0.0", "1.0.0", false},
        {"1.0.0.1", "1.0.0", true},
        {"1.10.0", "1.9.0", true},
        {"1.9.0", "1.10.0", false},
        {"V1.1.0", "1.0.0", true},
        {"1.0.0-beta", "1.0.0", false},
        {"1.0.0-rc2", "1.0.0", true},
        {"no digits", "0.0.0", false},
        {"2", "1.9.9", true},
        {"0.9", "1.0.0", false},
        // Past 64 bits: still exact.
        {"18446744073709551616", "18446744073709551615", true},
        {"18446744073709551615", "18446744073709551616", false},
        {"1.00000000000000000000000000002", "1.2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_newer(std::string(c.candidate), std::string(c.current)), c.newer)
            << c.candidate << " vs " << c.current;
}

TEST(UpdateVersion, ProgramVersionComesFromTheSharedTable) {
    // The table entry and the constant have to agree, because check falls back to the table when
    // its caller gives no version.
    EXPECT_EQ(VERSIONS.at("vevaroziduraro"), std::string(APP_VERSION));
    // A new program version means changing this literal. The fallback test further down also
    // serves 1.0.5 as an update to the table's version, so it needs a higher number once the
    // program reaches that one.
    EXPECT_EQ(std::string(APP_VERSION), "1.0.0");
}

// The members are pasted in as they are, commas included, so a caller can also pass broken JSON or
// bytes that are not UTF-8. A text that goes in front of OK_URL has to end with its own comma.
std::string entry(const std::string& members) {
    return R"({"vevaroziduraro": {)" + members + "}}";
}

// A bare member without a comma after it, fit to stand last in an object. notice() repeats the
// address, so the two must change together.
const std::string OK_URL = R"("url": "https://example.com/download")";

// The result expected from a manifest that uses OK_URL. The empty default for the notes is also
// what a manifest gives whose notes are absent, a number or an object.
UpdateNotice notice(std::string version, std::vector<std::string> notes = {}) {
    return {std::move(version), std::move(notes), "https://example.com/download"};
}

// nested(2, "1") is [[1]], and an empty inner text leaves empty brackets in the middle. It serves
// for expected notes too, since a note that is a list comes back as its compact JSON text.
std::string nested(int depth, const std::string& inner) {
    // The depth must not be negative: the cast would turn it into a huge count.
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A manifest of exactly `size` bytes: the valid entry followed by a long text member.
std::string padded_manifest(std::size_t size) {
    const std::string head = R"({"vevaroziduraro": {"version": "1.1.0", )" + OK_URL + R"(}, "pad": ")";
    const std::string tail = "\"}";
    // The padding is whatever head and tail leave over. A size below their joint length would wrap
    // round in this unsigned subtraction, so the function suits sizes near the limit and not tiny
    // ones.
    return head + std::string(size - head.size() - tail.size(), 'p') + tail;
}

// Sends the bodies through the whole path of fetching, parsing and judging. Notes that are not
// texts appear as their JSON text, one text counts as a list of one, and the list is cut after six
// entries whatever their types. Notes of an unusable type cost the notes but not the notice,
// whereas a bad URL, invalid UTF-8 or nesting past the limit costs the notice as a whole.
TEST(UpdateCheck, ManifestRules) {
    struct Case {
        const char* what;
        // Raw strings keep backslashes as they stand, so bytes such as \xC3 are put in through
        // ordinary literals between them. A hex escape also swallows any hex digits after it: the
        // replacement character followed by a "b" has to be split into two literals, or the b
        // would join the escape.
        std::string body;
        // Empty where no notice may come. The cases about a bad URL carry version 2.0, so that the
        // version cannot be what refuses them.
        std::optional<UpdateNotice> want;
    } cases[] = {
        {"newer version", entry(R"("version": "1.1.0", "notes": ["a", "b"], )" + OK_URL),
         notice("1.1.0", {"a", "b"})},
        {"other applications and members ignored",
         R"({"other": {"version": "9.0", "url": "https://o"}, "vevaroziduraro": {"version": "1.0.1", "extra": 1, )" +
             OK_URL + "}}",
         notice("1.0.1")},
        {"same version", entry(R"("version": "1.0.0", )" + OK_URL), std::nullopt},
        {"same version, shorter", entry(R"("version": "1.0", )" + OK_URL), std::nullopt},
        {"same version, longer", entry(R"("version": "1.0.0.0", )" + OK_URL), std::nullopt},
        {"older version", entry(R"("version": "0.9.9", )" + OK_URL), std::nullopt},
        {"version without digits", entry(R"("version": "latest", )" + OK_URL), std::nullopt},
        {"top level is a list", "[" + entry(R"("version": "2.0", )" + OK_URL) + "]", std::nullopt},
        {"top level is a text", R"("vevaroziduraro")", std::nullopt},
        {"no entry", R"({"other": {"version": "2.0", "url": "https://x"}})", std::nullopt},
        {"entry is not an object", R"({"vevaroziduraro": "2.0.0"})", std::nullopt},
        {"entry is a list", R"({"vevaroziduraro": ["2.0.0"]})", std::nullopt},
        {"version missing", entry(OK_URL), std::nullopt},
        {"version null", entry(R"("version": null, )" + OK_URL), std::nullopt},
        {"version empty", entry(R"("version": "", )" + OK_URL), std::nullopt},
        {"version false", entry(R"("version": false, )" + OK_URL), std::nullopt},
        {"version zero", entry(R"("version": 0, )" + OK_URL), std::nullopt},
        {"version a whole number", entry(R"("version": 2, )" + OK_URL), notice("2")},
        {"version a decimal number", entry(R"("version": 1.5, )" + OK_URL), notice("1.5")},
        {"version a huge number", entry(R"("version": 123456789012345678901234567890, )" + OK_URL),
         notice("123456789012345678901234567890")},
        {"url missing", entry(R"("version": "2.0")"), std::nullopt},
        {"url not a text", entry(R"("version": "2.0", "url": 5)"), std::nullopt},
        {"url plain http", entry(R"("version": "2.0", "url": "http://example.com/download")"), std::nullopt},
        {"url upper-case scheme", entry(R"("version": "2.0", "url": "HTTPS://example.com/download")"),
         std::nullopt},
        {"url with leading space", entry(R"("version": "2.0", "url": " https://example.com/download")"),
         std::nullopt},
        {"notes as one text", entry(R"("version": "2.0", "notes": "just one", )" + OK_URL),
         notice("2.0", {"just one"})},
        {"seven notes keep six",
         entry(R"("version": "2.0", "notes": ["1", "2", "3", "4", "5", "6", "7"], )" + OK_URL),
         notice("2.0", {"1", "2", "3", "4", "5", "6"})},
        {"notes a number", entry(R"("version": "2.0", "notes": 5, )" + OK_URL), notice("2.0")},
        {"notes an object", entry(R"("version": "2.0", "notes": {"a": "b"}, )" + OK_URL), notice("2.0")},
        {"notes of mixed types",
         entry(R"("version": "2.0", "notes": [1, "two", null, true, {"a": 1}, [2.5], "seventh"], )" + OK_URL),
         notice("2.0", {"1", "two", "null", "true", R"({"a":1})", "[2.5]"})},
        {"text in UTF-8 kept",
         entry(R"("version": "2.0", "notes": ["caf)"
               "\xC3\xA9"
               R"( )"
               "\xE2\x9C\x93"
               R"("], )" +
               OK_URL),
         notice("2.0", {"caf\xC3\xA9 \xE2\x9C\x93"})},
        {"byte-order mark", "\xEF\xBB\xBF" + entry(R"("version": "2.0", )" + OK_URL), std::nullopt},
        {"UTF-8 cut inside a character",
         entry(R"("version": "2.0", "notes": ["caf)"
               "\xC3"
               R"("], )" +
               OK_URL),
         std::nullopt},
        {"overlong UTF-8",
         entry(R"("version": "2.0", "notes": [")"
               "\xC0\xAF"
               R"("], )" +
               OK_URL),
         std::nullopt},
        {"encoded surrogate",
         entry(R"("version": "2.0", "notes": [")"
               "\xED\xA0\x80"
               R"("], )" +
               OK_URL),
         std::nullopt},
        {"Latin-1 text",
         entry(R"("version": "2.0", "notes": ["caf)"
               "\xE9"
               R"("], )" +
               OK_URL),
         std::nullopt},
        {"not JSON", "<html>Service Unavailable</html>", std::nullopt},
        {"empty body", "", std::nullopt},
        {"truncated JSON", entry(R"("version": "2.0", )" + OK_URL).substr(0, 40), std::nullopt},
        {"moderate nesting in notes",
         entry(R"("version": "2.0", "notes": [)" + nested(40, "1") + "], " + OK_URL),
         notice("2.0", {nested(40, "1")})},
        // The manifest, its entry and the notes take three levels of the shared limit of 128.
        {"nesting at the limit", entry(R"("version": "2.0", "notes": [)" + nested(125, "1") + "], " + OK_URL),
         notice("2.0", {nested(125, "1")})},
        {"nesting one past the limit",
         entry(R"("version": "2.0", "notes": [)" + nested(126, "1") + "], " + OK_URL), std::nullopt},
        {"deep nesting in notes",
         entry(R"("version": "2.0", "notes": [)" + nested(100000, "") + "], " + OK_URL), std::nullopt},
        {"deep nesting at the top", nested(130000, ""), std::nullopt},
        // JSON that the parser would refuse as a whole is kept readable, in any entry.
        {"a number beyond a double in a note",
         entry(R"("version": "2.0", "notes": [1e400, -1E+999], )" + OK_URL),
         notice("2.0", {"1e400", "-1E+999"})},
        {"a number beyond a double in another application's entry",
         R"({"other": {"version": 1e400, "size": )" + std::string(400, '9') +
             R"(}, "vevaroziduraro": {"version": "2.0", )" + OK_URL + "}}",
         notice("2.0")},
        {"a lone surrogate in another application's entry",
         R"({"other": {"notes": ["\ud800", "x\udc00", "\ud800\ud800"], "\udbff": 1}, "vevaroziduraro": {"version": "2.0", )" +
             OK_URL + "}}",
         notice("2.0")},
        {"a lone surrogate in a note",
         entry(R"("version": "2.0", "notes": ["a\ud800b", "\ud83d\ude00"], )" + OK_URL),
         notice("2.0", {"a\xEF\xBF\xBD"
                        "b",
                        "\xF0\x9F\x98\x80"})},
        {"an escaped backslash before a u is no escape",
         entry(R"("version": "2.0", "notes": ["\\ud800"], )" + OK_URL), notice("2.0", {"\\ud800"})},
        {"manifest of exactly the limit", padded_manifest(MAX_MANIFEST_BYTES), notice("1.1.0")},
        {"manifest one byte over the limit", padded_manifest(MAX_MANIFEST_BYTES + 1), std::nullopt},
    };
    HttpServer srv(HttpServer::Scheme::Https);
    int i = 0;
    for (const auto& c : cases) {
        // A path of its own per case, /m0/updates.json, /m1/updates.json and so on, lets one
        // server hold all the bodies without one replacing another.
        const std::string path = "/m" + std::to_string(i++) + "/updates.json";
        srv.serve(path, c.body, 200, "application/json");
        UpdateConfig cfg;
        cfg.url = srv.url(path);
        // The loopback server's certificate comes from the tests' own authority; without this file
        // the connection itself would fail and the cases expecting nothing would pass for the
        // wrong reason.
        cfg.ca_file = HttpServer::ca_file();
        EXPECT_EQ(check(UPDATE_APP_ID, "1.0.0", cfg), c.want) << c.what;
    }
}

// The body is a good, newer manifest wherever one is served, so an empty result can come from the
// transport alone.
TEST(UpdateCheck, NetworkFailuresGiveNoNotice) {
    HttpServer srv(HttpServer::Scheme::Https);
    // Offers the same good manifest over plain http, so that a client willing to ask there would
    // get a notice and fail the case.
    HttpServer plain;
    const std::string good = entry(R"("version": "2.0", )" + OK_URL);
    srv.serve("/updates.json", good);
    srv.serve("/gone.json", good, 404);
    srv.serve("/broken.json", good, 500);
    srv.stall_before_response("/slow.json", 60s);
    srv.truncate("/short.json", good.substr(0, 20), 100);
    // The first hop names a full URL and the second just a path, with status 301 and then 302, so
    // both forms of address have to be followed.
    srv.redirect("/moved.json", srv.url("/again.json"), 301);
    srv.redirect("/again.json", "/updates.json", 302);
    plain.serve("/updates.json", good);
    struct Case {
        const char* what;
        std::string url;
        bool notice;
    } cases[] = {
        {"plain success", srv.url("/updates.json"), true},
        {"redirect chain followed", srv.url("/moved.json"), true},
        {"not found", srv.url("/gone.json"), false},
        {"server error", srv.url("/broken.json"), false},
        {"stalled server", srv.url("/slow.json"), false},
        {"truncated body", srv.url("/short.json"), false},
        {"refused connection", "https://127.0.0.1:1/updates.json", false},
        {"plain http is never asked", plain.url("/updates.json"), false},
        {"not a URL", "::::", false},
    };
    for (const auto& c : cases) {
        UpdateConfig cfg;
        cfg.url = c.url;
        cfg.ca_file = HttpServer::ca_file();
        // Bounds the stalled case, whose server holds its answer back for 60 seconds.
        cfg.timeout = 1s;
        EXPECT_EQ(check(UPDATE_APP_ID, "1.0.0", cfg).has_value(), c.notice) << c.what;
    }
    // An empty result could also mean that an answer was fetched and thrown away; the count shows
    // that no request reached the plain server.
    EXPECT_EQ(plain.requests().size(), 0u);
}

TEST(UpdateCheck, AnUntrustedCertificateGivesNoNotice) {
    VORN_SKIP_UNDER_WINE("its TLS (Schannel) takes any server certificate unless the program names the "
                         "authority; refusing one is for a real Windows machine");
    HttpServer srv(HttpServer::Scheme::Https);
    srv.serve("/updates.json", entry(R"("version": "2.0", )" + OK_URL));
    // Without the test's authority the loopback server's certificate proves nothing.
    UpdateConfig untrusted;
    untrusted.url = srv.url("/updates.json");
    EXPECT_EQ(check(UPDATE_APP_ID, "1.0.0", untrusted), std::nullopt);
    // A copy, so that the two checks differ in the authority file and nothing else. The second one
    // succeeding shows that the certificate was what stopped the first.
    UpdateConfig trusted = untrusted;
    trusted.ca_file = HttpServer::ca_file();
    EXPECT_TRUE(check(UPDATE_APP_ID, "1.0.0", trusted));
}

TEST(UpdateCheck, SendsItsVersionAndFallsBackToTheTable) {
    HttpServer srv(HttpServer::Scheme::Https);
    // The newcomer's 0.1 is low on purpose: it counts as an update just because an application the
    // table does not know is compared with 0.0.0.
    srv.serve("/updates.json", R"({"vevaroziduraro": {"version": "1.0.5", "url": "https://a"},
                                   "newcomer": {"version": "0.1", "url": "https://b"}})");
    UpdateConfig cfg;
    cfg.url = srv.url("/updates.json");
    cfg.ca_file = HttpServer::ca_file();
    EXPECT_TRUE(check(UPDATE_APP_ID, "1.0.4", cfg));
    EXPECT_TRUE(check(UPDATE_APP_ID, std::nullopt, cfg)); // the table's 1.0.0 is older than 1.0.5
    EXPECT_TRUE(check("newcomer", std::nullopt, cfg));    // unknown to the table: compared with 0.0.0
    const auto seen = srv.requests();
    // Has to stop the test on a wrong count, since the lines below index into the list. check
    // returns after its request is done, so the requests stand in the order of the calls.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].user_agent, "VornApps/1.0.4");
    EXPECT_EQ(seen[1].user_agent, "VornApps/" + std::string(APP_VERSION));
    EXPECT_EQ(seen[2].user_agent, "VornApps/0.0.0");
}

TEST(UpdateCheck, EmptyUrlSendsNoRequest) {
    UpdateConfig cfg;
    // Cleared by hand, so that this half of the test does not depend on the address the build was
    // configured with.
    cfg.url.clear();
    EXPECT_EQ(check(UPDATE_APP_ID, "0.0.1", cfg), std::nullopt);
    // The build's own default is what the program uses; this test build configures none.
    EXPECT_EQ(UpdateConfig().url, std::string(build::UPDATE_URL));
}

#ifdef __linux__
// Names of this process's threads, as the kernel keeps them.
std::set<std::string> thread_names() {
    // A set, because several threads may bear the same name and the callers ask just whether a
    // name is present.
    std::set<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        // A thread may end between the listing and the opening of its file; the read then fails
        // and the thread is passed over. Reading a line also strips the newline the kernel puts
        // after the name.
        if (std::getline(comm, name))
            names.insert(name);
    }
    return names;
}
#endif

TEST(UpdateCheckAsync, ChecksOnANamedWorkerAndDeliversOnTheReceiversThread) {
    HttpServer srv(HttpServer::Scheme::Https);
    // Written by the server's handler on another thread and read by the test, hence atomic.
    std::atomic<bool> named_while_checking{false};
    const std::string body = entry(R"("version": "3.0", "notes": "big", )" + OK_URL);
    // The handler runs while the check waits for its answer, which is the one moment when the
    // worker is sure to be alive and at work.
    srv.raw().Get("/updates.json", [&](const httplib::Request&, httplib::Response& res) {
#ifdef __linux__
        // Linux keeps at most 15 bytes of a thread's name, so the constant is cut to that length
        // before the search.
        named_while_checking = thread_names().contains(std::string(UPDATE_THREAD_NAME).substr(0, 15));
#else
        // Thread names are not looked up on other platforms; this lets the expectation below pass
        // there.
        named_while_checking = true;
#endif
        res.set_content(body, "application/json");
    });
    UpdateConfig cfg;
    cfg.url = srv.url("/updates.json");
    cfg.ca_file = HttpServer::ca_file();
    QObject receiver;
    std::optional<UpdateNotice> got;
    std::thread::id delivered_on;
    check_async(
        &receiver, UPDATE_APP_ID,
        [&](const UpdateNotice& n) {
            // Plain variables are enough here, because the callback is expected on the thread that
            // also reads them.
            got = n;
            delivered_on = std::this_thread::get_id();
        },
        "1.0.0", cfg);
    // Waiting this way runs the event loop, without which the callback could not arrive. It has to
    // be an ASSERT, as the next line reads the notice.
    ASSERT_TRUE(test::wait_until([&] { return got.has_value(); }, 30000));
    EXPECT_EQ(*got, notice("3.0", {"big"}));
    EXPECT_EQ(delivered_on, std::this_thread::get_id());
    EXPECT_TRUE(named_while_checking);
#ifdef __linux__
    // The pool thread gives the name back once the check is over.
    EXPECT_TRUE(test::wait_until([] { return !thread_names().contains("vorn-update-che"); }));
#endif
}

// Two reasons for silence, tested together: a body that gives no notice to a living receiver, and
// a valid newer notice whose receiver has been destroyed.
TEST(UpdateCheckAsync, NothingArrivesWithoutANoticeOrAfterTheReceiverIsGone) {
    HttpServer srv(HttpServer::Scheme::Https);
    srv.serve("/broken.json", "not json");
    // A newer version, but only after the receiver has gone.
    const std::string newer = entry(R"("version": "3.0", )" + OK_URL);
    srv.raw().Get("/slow.json", [&](const httplib::Request&, httplib::Response& res) {
        // Keeps the answer back long enough for the inner block to end and destroy the receiver
        // first.
        srv.nap(300ms);
        res.set_content(newer, "application/json");
    });
    UpdateConfig broken, slow;
    broken.url = srv.url("/broken.json");
    slow.url = srv.url("/slow.json");
    broken.ca_file = slow.ca_file = HttpServer::ca_file();
    int calls = 0;
    QObject receiver;
    check_async(
        &receiver, UPDATE_APP_ID, [&](const UpdateNotice&) { ++calls; }, "1.0.0", broken);
    {
        // Lives just to the end of this block, so it is gone while its check is still waiting for
        // the server.
        QObject gone;
        check_async(
            &gone, UPDATE_APP_ID, [&](const UpdateNotice&) { ++calls; }, "1.0.0", slow);
    }
    // Without this wait, zero calls could merely mean that the checks had not yet reached the
    // server.
    ASSERT_TRUE(
        test::wait_until([&] { return srv.hits("/broken.json") == 1 && srv.hits("/slow.json") == 1; }));
    QTest::qWait(600); // past the late reply
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace vorn
