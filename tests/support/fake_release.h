#pragma once
// Fake engine releases for the upkeep tests: real programs made by the test (shell scripts that report a
// chosen version, or wrap the system yt-dlp and note each run), published on a loopback HTTPS server the
// way the release channels publish them: the asset beside a SHA2-256SUMS file (yt-dlp) or beside
// "<asset>.sha256sum" (Deno).
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/http_server.h"

namespace vorn::test {

// Writes a runnable "#!/bin/sh" script with body and returns the program's path: on Windows file.exe, the
// stand-in that runs the script (named file, without .exe) on this machine; a .cmd or .bat is written as
// it is there.
std::filesystem::path write_program(const std::filesystem::path& file, const std::string& body);
// The program write_program(file) makes: file, or file.exe on Windows.
std::filesystem::path program_path(const std::filesystem::path& file);

// A script body that answers --version with version and exits 0 on anything else.
std::string version_script(const std::string& version);
// A script body that answers --version with version and otherwise notes its own path in log and runs
// the system yt-dlp with its arguments: a newer engine that really works.
std::string ytdlp_wrapper(const std::string& version, const std::filesystem::path& log);
// A Deno stand-in: "--version" prints "deno VERSION (...)".
std::string deno_script(const std::string& version);

std::string sha256_hex(std::string_view bytes);
// A ZIP holding the given (name, contents) entries, as bytes.
std::string zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries);

// A release folder "/releases" on a loopback HTTPS server.
class FakeRelease {
public:
    FakeRelease() : srv_(HttpServer::Scheme::Https) {}
    std::string base_url() const { return srv_.url("/releases"); }
    std::string url(const std::string& name) const { return srv_.url("/releases/" + name); }
    static std::string path(const std::string& name) { return "/releases/" + name; }
    // The asset and a SHA2-256SUMS that lists it (and, as the real one does, other assets).
    void publish_ytdlp(const std::string& asset, const std::string& bytes);
    // The asset and its own .sha256sum.
    void publish_deno(const std::string& asset, const std::string& zip);
    HttpServer& server() { return srv_; }

private:
    HttpServer srv_;
};

} // namespace vorn::test
