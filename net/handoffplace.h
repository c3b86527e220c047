#pragma once
// Where the running program listens for later starts on Linux: a socket in a folder of this user's own.
// Anything there that another user could have made or could reach is never used: the folder must be a real
// folder owned by this user and closed to everyone else, and the socket a socket of this user's.
#include <filesystem>
#include <string>

namespace vorn {

// $XDG_RUNTIME_DIR/vorn-downloader, or vorn-downloader-<uid> in the temporary folder where the desktop
// gives no runtime folder.
std::filesystem::path handoff_folder();
inline std::filesystem::path handoff_socket(const std::filesystem::path& folder) {
    return folder / "links";
}

// Makes the folder (closed to others) when it is missing and checks it; empty when it can be used,
// otherwise why not, in a sentence.
std::string claim_private_folder(const std::filesystem::path& folder);

// Whether the socket file may be connected to or replaced: empty when it is missing or a socket owned by
// this user, otherwise why not.
std::string check_socket_file(const std::filesystem::path& socket);

} // namespace vorn
