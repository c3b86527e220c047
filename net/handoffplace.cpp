/*
 * Chooses the folder for the hand-off socket and checks that the folder and the socket are this
 * user's. handoff_folder() just names a path, claim_private_folder() makes and checks it, and
 * check_socket_file() then looks at the socket inside. Both checks return an empty string for yes,
 * so a caller can run them in turn and keep the first reason.
 */
#include "net/handoffplace.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace fs = std::filesystem;

fs::path handoff_folder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value is passed over.
    if (runtime && *runtime == '/')
        return fs::path(runtime) / "vorn-downloader";
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec)
        tmp = "/tmp";
    // The user id keeps users who share a temporary folder apart, as in /tmp/vorn-downloader-1000.
    return tmp / ("vorn-downloader-" + std::to_string(::geteuid()));
}

std::string claim_private_folder(const fs::path& folder) {
    // A folder that already exists goes through the same checks below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "The folder " + folder.string() + " for links from other starts could not be made: " +
               std::generic_category().message(errno) + ".";
    struct stat st {};
    // lstat does not follow links, so a link to a folder is refused as well.
    if (::lstat(folder.c_str(), &st) != 0)
        return "The folder " + folder.string() + " for links from other starts cannot be read.";
    if (!S_ISDIR(st.st_mode))
        return folder.string() + " is not a folder, so links from other starts are not taken.";
    if (st.st_uid != ::geteuid())
        return "The folder " + folder.string() + " belongs to another user, so links from other starts "
                                                 "are not taken.";
    // Any group or other bit refuses it: 0700 passes, 0750 leaves 050.
    if ((st.st_mode & 077) != 0)
        return "The folder " + folder.string() + " is open to other users, so links from other starts are "
                                                 "not taken.";
    return {};
}

std::string check_socket_file(const fs::path& socket) {
    struct stat st {};
    if (::lstat(socket.c_str(), &st) != 0)
        return errno == ENOENT ? std::string() : socket.string() + " cannot be read.";
    if (!S_ISSOCK(st.st_mode))
        return socket.string() + " is not a socket, so links from other starts are not taken.";
    if (st.st_uid != ::geteuid())
        return "The socket " + socket.string() + " belongs to another user, so links from other starts are "
                                                 "not taken.";
    return {};
}

} // namespace vorn
