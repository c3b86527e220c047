// One window, between real processes of the built program: a first start on the offscreen platform, later
// starts handing it links (or nothing) and ending at once, a socket left by a killed start, a folder or
// socket another user could reach, and the browser's host started as a browser starts it.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace fs = std::filesystem;

namespace {

// Both links point at this machine, so loading them stays off the network. They differ in their
// last letter, which lets the queue check tell one from the other.
const QString LINK_A = QStringLiteral("http://127.0.0.1:9/watch?v=a");
const QString LINK_B = QStringLiteral("http://127.0.0.1:9/watch?v=b");

// How a run ended. finished stays false when the time ran out and the process had to be killed;
// status is -1 unless the process exited by itself.
struct Ended {
    bool finished = false;
    int status = -1;
    std::string out, err;
};

// Gives each test its own home and runtime folder, shared by all the processes it starts, so that
// they find each other through the same socket. The long-lived first start is kept in a member,
// while later ones go through run(). root must stay declared before the paths, since they are
// built from it.
class Handoff : public ::testing::Test {
protected:
    TempDir root;
    fs::path run_dir = root / "run";
    fs::path folder = run_dir / "vorn-downloader";
    fs::path socket = folder / "links";
    std::unique_ptr<QProcess> first;
    QByteArray first_err;

    void SetUp() override {
        fs::create_directories(run_dir);
        // Replaces the permissions whatever the umask was, giving 0700. A runtime folder is
        // expected to be its owner's alone.
        fs::permissions(run_dir, fs::perms::owner_all);
    }
    void TearDown() override {
        // first is null when a test never started it or has reset it. Otherwise the process is
        // killed and waited for, so it is gone before the temporary folder is removed.
        if (first) {
            first->kill();
            first->waitForFinished(5000);
        }
    }

    // A default QProcessEnvironment is empty, so the program sees just what is listed here and
    // nothing of the user's own session, such as the real home or display.
    QProcessEnvironment env() const {
        QProcessEnvironment e;
        auto put = [&](const char* k, const fs::path& v) { e.insert(k, QString::fromStdString(v.string())); };
        put("HOME", root.path());
        put("XDG_CONFIG_HOME", root / "config");
        put("XDG_DATA_HOME", root / "data");
        put("XDG_CACHE_HOME", root / "cache");
        put("XDG_RUNTIME_DIR", run_dir);
        e.insert("PATH", "/usr/bin:/bin");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        // Nothing listens there: the engine's upkeep fails quietly, touching no network.
        e.insert("VORN_ENGINE_RELEASE_URL", "https://127.0.0.1:9/yt-dlp");
        e.insert("VORN_DENO_RELEASE_URL", "https://127.0.0.1:9/deno");
        // Passed on so that a build with sanitizers runs its child processes under the same
        // options as the test.
        for (const char* k : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            e.insert(k, qEnvironmentVariable(k));
        return e;
    }

    // Tells whether the socket file exists, not whether someone serves it; listening() answers
    // that. lstat looks at the path itself and follows no symbolic link.
    bool socket_there() const {
        struct stat st {};
        return ::lstat(socket.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
    }
    // Someone answers on the socket (a connection that sends nothing is dropped without a word).
    bool listening() const {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds; the address starts zeroed, so the
        // path stays terminated.
        std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
        // The leading :: is needed because the fixture's own member named socket hides the system
        // call.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // A socket file whose process has died refuses the connection, which is how a leftover is
        // told from a live one.
        const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    void start_first() {
        first = std::make_unique<QProcess>();
        first->setProcessEnvironment(env());
        // Connected before the start so that no early output is missed. With the process as the
        // context object, the connection ends when the process object does.
        QObject::connect(first.get(), &QProcess::readyReadStandardError, first.get(),
                         [this] { first_err += first->readAllStandardError(); });
        first->start(VORN_PROGRAM, {});
        ASSERT_TRUE(first->waitForStarted(10000));
        // A started process does not listen yet. Without this wait, a later start could find
        // nobody on the socket and become the first one itself.
        ASSERT_TRUE(wait_until([&] { return listening(); }, 30000)) << first_err.toStdString();
    }

    // Runs the program to its end with input on its standard input, and kills it after ms
    // milliseconds. Running out of time is no failure here: tests that expect a start to open its
    // own window look for finished being false.
    Ended run(const QStringList& args, int ms = 20000, const QByteArray& input = {}) {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(VORN_PROGRAM, args);
        p.write(input);
        // Closing the channel lets the program see the end of its input once the bytes are
        // written. A message that was cut short is recognised by that end.
        p.closeWriteChannel();
        Ended e;
        e.finished = p.waitForFinished(ms);
        if (!e.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        // An exit code means something after a normal exit only, so a crash or a kill is given as
        // -1 and cannot pass for success.
        e.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        e.out = p.readAllStandardOutput().toStdString();
        e.err = p.readAllStandardError().toStdString();
        return e;
    }

    // Searches all that was collected so far, so a line from an earlier hand-off would satisfy it
    // too. Tests wait for a different count each time, clear first_err, or use times_heard().
    bool first_heard(const std::string& line) {
        return wait_until([&] { return first_err.toStdString().find(line) != std::string::npos; }, 10000);
    }
    int times_heard() const {
        int n = 0;
        // Stepping one character past the start of each hit lets the next search find the
        // following one. Three hand-offs give 3, whatever number of items each held.
        for (std::size_t at = 0; (at = first_err.toStdString().find("Another start handed over", at)) != std::string::npos; ++at)
            ++n;
        return n;
    }
    // Gives an empty text while the file does not exist yet, so a caller can ask again and again
    // until the links turn up.
    std::string queue_file() const {
        const fs::path q = root / "config/VevaRoziduraro/queue.json";
        return fs::exists(q) ? read_file(q) : std::string();
    }
};

TEST_F(Handoff, LaterStartsHandTheirLinksToTheFirstAndEndAtOnce) {
    start_first();
    // The mask leaves out everything but the permission bits, and the result must be exactly 0700:
    // the program made this folder closed to others.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    const Ended one = run({LINK_A});
    EXPECT_TRUE(one.finished);
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(first_heard("Another start handed over 1 item(s).")) << first_err.toStdString();

    const Ended several = run({LINK_A, LINK_B});
    EXPECT_EQ(several.status, 0) << several.err;
    EXPECT_TRUE(first_heard("Another start handed over 2 item(s).")) << first_err.toStdString();
    // Several are queued in the first window, which keeps them in its queue file.
    EXPECT_TRUE(wait_until([&] {
        const std::string q = queue_file();
        return q.find(LINK_A.toStdString()) != std::string::npos && q.find(LINK_B.toStdString()) != std::string::npos;
    }));

    // A start without links still reports to the first one, with 0 items, and ends instead of
    // opening a second window.
    const Ended none = run({});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_TRUE(first_heard("Another start handed over 0 item(s).")) << first_err.toStdString();
    // One report for each of the three later starts, and the first is still running after them.
    EXPECT_EQ(times_heard(), 3);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(Handoff, ASocketLeftByAKilledStartIsCleanedUp) {
    start_first();
    first->kill(); // SIGKILL: nothing removes the socket
    first->waitForFinished(5000);
    // The old process and its output are dropped, so that start_first and first_heard below deal
    // with the new process alone.
    first.reset();
    first_err.clear();
    ASSERT_TRUE(socket_there()) << "the killed start left no socket behind";
    // The file is still there but nobody answers, which is exactly the state the next start has to
    // recover from.
    ASSERT_FALSE(listening());

    start_first(); // takes over the stale socket
    const Ended one = run({LINK_A});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(first_heard("Another start handed over 1 item(s).")) << first_err.toStdString();
}

TEST_F(Handoff, NothingIsHandedToWhatAnotherUserCouldReach) {
    start_first();
    // A folder open to others: someone else could have put the socket there. The later start says why,
    // and opens a window of its own instead (it keeps running).
    fs::permissions(folder, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec, fs::perm_options::add);
    // The folder went from 0700 to 0755. This start is expected to keep running, so the run is
    // meant to use up its 4 seconds and be killed. Its error output is read after that.
    const Ended open = run({LINK_A}, 4000);
    EXPECT_FALSE(open.finished);
    EXPECT_NE(open.err.find("is open to other users, so links from other starts are not taken."), std::string::npos)
        << open.err;
    // Replaces the permissions instead of adding to them, which brings back 0700 for the steps
    // that follow.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);

    // Giving a file to another user needs the superuser, so these steps are skipped for an
    // ordinary one.
    if (::geteuid() == 0) {
        // A socket of another user's, where only the superuser can make one.
        ASSERT_EQ(::lchown(socket.c_str(), 65534, 65534), 0) << std::strerror(errno);
        const Ended theirs = run({LINK_A}, 4000);
        EXPECT_FALSE(theirs.finished);
        EXPECT_NE(theirs.err.find("belongs to another user"), std::string::npos) << theirs.err;
        // Given back to the superuser, who runs the test here, so that the next step fails for the
        // folder's owner and not for the socket's.
        ASSERT_EQ(::lchown(socket.c_str(), 0, 0), 0);
    }
    // A folder of another user's: not made or used.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        const Ended theirs = run({LINK_A}, 4000);
        EXPECT_FALSE(theirs.finished);
        EXPECT_NE(theirs.err.find("belongs to another user"), std::string::npos) << theirs.err;
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
    // None of the refused starts reached the first one. The last hand-off then shows that it was
    // still able to take links all along.
    EXPECT_EQ(times_heard(), 0) << first_err.toStdString();
    // Everything right again: the hand-off works.
    EXPECT_EQ(run({LINK_B}).status, 0);
    EXPECT_TRUE(first_heard("Another start handed over 1 item(s)."));
}

// Puts a 32-bit length in the machine's byte order before the body. The length leaves out its own
// four bytes: a body of 11 bytes gives 15 in all.
std::string framed(const std::string& body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string out(4, '\0');
    std::memcpy(out.data(), &n, 4);
    return out + body;
}

// Splits the host's output back into bodies. For {"ok":true} the length says 11, so the next frame
// would start at 15. Fewer than four bytes at the end are passed over, and a body that is cut
// short comes back short.
std::vector<std::string> replies(const std::string& out) {
    std::vector<std::string> r;
    for (std::size_t at = 0; at + 4 <= out.size();) {
        std::uint32_t n = 0;
        std::memcpy(&n, out.data() + at, 4);
        r.push_back(out.substr(at + 4, n));
        at += 4 + n;
    }
    return r;
}

TEST_F(Handoff, TheBrowsersHostHandsLinksOnAndRefusesBadMessages) {
    start_first();
    // As Firefox starts it: the manifest's path, then the extension's id.
    const Ended good = run({"/usr/lib/mozilla/native-messaging-hosts/vornapps.vevaroziduraro.json",
                            "vorn-downloader@vornapps.vevaroziduraro"},
                           20000, QByteArray::fromStdString(framed("{\"url\":\"" + LINK_A.toStdString() + "\"}")));
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(replies(good.out), std::vector<std::string>{R"({"ok":true})"});
    EXPECT_TRUE(first_heard("Another start handed over 1 item(s).")) << first_err.toStdString();

    // A length of 1048577, one byte over 1 MiB, followed by a body that really is that long.
    std::string oversized(4, '\0');
    const std::uint32_t big = (1 << 20) + 1;
    std::memcpy(oversized.data(), &big, 4);
    oversized += std::string((1 << 20) + 1, '{');
    // The first message keeps 20 bytes: four of length, which promise 38, and 16 of the body. The
    // other three are whole frames or too large, and each must get its own reason.
    const std::pair<std::string, std::string> bad[] = {
        {framed("{\"url\":\"" + LINK_A.toStdString() + "\"}").substr(0, 20), "The message was cut off."},
        {oversized, "The message is larger than a link can be."},
        {framed("{\"url\": nope}"), "The message is not a JSON object."},
        {framed(R"({"url":"file:///etc/passwd"})"), "The message holds no link the program can load."},
    };
    for (const auto& [input, why] : bad) {
        // As Chromium starts it: the extension's origin.
        const Ended r = run({"chrome-extension://ghdeflnjlnbkpcjpomllglocomkbocdj/"}, 20000,
                            QByteArray::fromStdString(input));
        EXPECT_TRUE(r.finished) << why;
        // The reply is compared as text, so the order of its keys and its spacing count as well.
        EXPECT_EQ(replies(r.out), std::vector<std::string>{R"({"error":")" + why + R"(","ok":false})"}) << r.err;
    }
    // The good message was the one hand-off. This waits for a second that must not come, and gives
    // a late one 1.5 seconds to show up.
    EXPECT_FALSE(wait_until([&] { return times_heard() > 1; }, 1500)) << first_err.toStdString();
}

} // namespace
