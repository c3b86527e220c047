#pragma once
// The notify-only update check shared by the maker's applications: one JSON manifest with an entry per
// application, compared by version number. Nothing is ever downloaded or replaced.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <nlohmann/json.hpp>

#include "base/constants.h"

namespace vorn {

inline constexpr const char* UPDATE_APP_ID = "vevaroziduraro";
inline constexpr int TIMEOUT_SECONDS = 6;
inline constexpr std::size_t MAX_MANIFEST_BYTES = 262144;
inline constexpr const char* UPDATE_THREAD_NAME = "vorn-update-check";

// Current version of each application that shares this module.
inline const std::map<std::string, std::string> VERSIONS = {{UPDATE_APP_ID, APP_VERSION}};

struct UpdateNotice {
    std::string version;
    std::vector<std::string> notes; // at most 6
    std::string url;
    friend bool operator==(const UpdateNotice&, const UpdateNotice&) = default;
};

struct UpdateConfig {
    UpdateConfig();  // the manifest URL of this build
    std::string url; // empty switches the check off; anything but https:// is never asked
    std::chrono::milliseconds timeout{std::chrono::seconds(TIMEOUT_SECONDS)};
    // Certificates to trust in place of the system's (tests give their loopback server's authority).
    std::filesystem::path ca_file;
};

// A version's numbers, one per dot-separated piece: the piece's digits in order, 0 when it has none.
// Each number is canonical decimal text (no leading zeros), so arbitrarily long numbers compare right.
std::vector<std::string> parse_version(const nlohmann::json& version);
std::vector<std::string> parse_version(const std::string& version);

bool is_newer(const std::string& candidate, const std::string& current);
bool is_newer(const nlohmann::json& candidate, const nlohmann::json& current);

// The notice a manifest body gives for a newer version of app_id than current, or nothing when the body
// is not a manifest, has no usable entry for app_id or names no newer version. Whatever valid JSON the
// other applications' entries hold never costs this one its entry. Never throws.
std::optional<UpdateNotice> read_manifest_text(const std::string& body, const std::string& app_id,
                                               const std::string& current);

// The notice for a newer version of app_id, or nothing for every network or manifest problem.
// Without current_version, VERSIONS's entry (or "0.0.0") is used. Never throws.
std::optional<UpdateNotice> check(const std::string& app_id, std::optional<std::string> current_version,
                                  const UpdateConfig& cfg = {});

// Runs check() on the background pool (on a worker named "vorn-update-check" while it checks) and hands
// a notice to `found` on the receiver's thread. Nothing arrives when there is no newer version, when the
// check fails in any way, or once the receiver is gone.
void check_async(QObject* receiver, const std::string& app_id, std::function<void(const UpdateNotice&)> found,
                 std::optional<std::string> current_version, const UpdateConfig& cfg = {});

} // namespace vorn
