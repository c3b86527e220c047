// The hand-off's rules without a second process: the message's framing, and which folder and socket a
// start may use on Linux.
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "net/handoffplace.h"
#include "net/handoffwire.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using vorn::test::TempDir;
using vorn::test::write_file;

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// A newline ends an item and an empty line ends the message, so the encoder leaves out an empty
// item and one with a line break inside; either would shift the framing for the reader.
TEST(HandoffWire, WholeMessagesOnly) {
    EXPECT_EQ(encode_handoff({"https://a.example/1", "", "bad\nline", "/tmp/x.url"}),
              "VORN-LINKS 1\nhttps://a.example/1\n/tmp/x.url\n\n");
    EXPECT_EQ(encode_handoff({}), "VORN-LINKS 1\n\n");
    struct Case {
        const char* what;
        std::string bytes;
        // Whether the reader can stop waiting, which is not the same as valid: true with no items
        // means the bytes are already known to be refused.
        bool complete;
        std::optional<Items> items;
    };
    // The last row has no closing empty line, yet counts as complete: 13 header bytes plus
    // HANDOFF_MAX_BYTES is over the limit, so a sender that never ends its message cannot keep the
    // reader waiting.
    const Case cases[] = {
        {"two items", "VORN-LINKS 1\na\nb\n\n", true, Items{"a", "b"}},
        {"none", "VORN-LINKS 1\n\n", true, Items{}},
        {"cut off", "VORN-LINKS 1\na\nb", false, std::nullopt},
        {"only the header", "VORN-LINKS 1\n", false, std::nullopt},
        {"another header", "VORN-LINKS 2\na\n\n", true, std::nullopt},
        {"a carriage return", "VORN-LINKS 1\na\r\n\n", true, std::nullopt},
        {"text after the end", "VORN-LINKS 1\na\n\nb\n", true, std::nullopt},
        {"too long", "VORN-LINKS 1\n" + std::string(HANDOFF_MAX_BYTES, 'a'), true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(handoff_complete(c.bytes), c.complete) << c.what;
        EXPECT_EQ(decode_handoff(c.bytes), c.items) << c.what;
    }
}

// Both checks return "" for acceptance and otherwise a message, of which only the telling part is
// compared. The steps build on each other: the socket checks use the folder claimed first.
TEST(HandoffPlace, OnlyAPrivateFolderOfThisUsersAndItsOwnSocket) {
    TempDir dir;
    const fs::path mine = dir / "mine";
    EXPECT_EQ(claim_private_folder(mine), "");
    EXPECT_EQ(fs::status(mine).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(claim_private_folder(mine), ""); // and again, as it is

    fs::create_directories(dir / "open");
    // Set explicitly because the umask may have taken the group bits away when the folder was
    // created.
    fs::permissions(dir / "open", fs::perms::owner_all | fs::perms::group_all);
    EXPECT_NE(claim_private_folder(dir / "open").find("is open to other users"), std::string::npos);
    // The target is the folder accepted above, so the refusal can only be about the link itself.
    fs::create_directory_symlink(mine, dir / "link");
    EXPECT_NE(claim_private_folder(dir / "link").find("is not a folder"), std::string::npos);
    write_file(dir / "file", "");
    EXPECT_NE(claim_private_folder(dir / "file").find("is not a folder"), std::string::npos);
    EXPECT_NE(claim_private_folder(dir / "no/such/place").find("could not be made"), std::string::npos);
    // Only root can give a folder away, so other users skip this part. Mode 0700 leaves the owner
    // as the only ground for refusal.
    if (::geteuid() == 0) {
        fs::create_directories(dir / "theirs");
        fs::permissions(dir / "theirs", fs::perms::owner_all, fs::perm_options::replace);
        ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
        EXPECT_NE(claim_private_folder(dir / "theirs").find("belongs to another user"), std::string::npos);
    }

    const fs::path socket = handoff_socket(mine);
    EXPECT_EQ(check_socket_file(socket), ""); // none yet
    write_file(socket, "");
    EXPECT_NE(check_socket_file(socket).find("is not a socket"), std::string::npos);
    // bind fails with EADDRINUSE while anything exists at the path, so the plain file has to go
    // first.
    fs::remove(socket);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // addr was zeroed, so copying at most one byte less than the array holds keeps the path
    // terminated.
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Nothing listens on this socket: the check judges the file and does not need a live peer.
    EXPECT_EQ(check_socket_file(socket), "");
    if (::geteuid() == 0) {
        ASSERT_EQ(::lchown(socket.c_str(), 65534, 65534), 0);
        EXPECT_NE(check_socket_file(socket).find("belongs to another user"), std::string::npos);
    }
    ::close(fd);
}

} // namespace
