#pragma once
// The browser extension's native-messaging host, which is the program itself started by the browser: it
// reads messages ({"url": "..."}) from stdin, each a native-order 32-bit length and that many bytes of
// JSON, hands each link to the running program (starting it when none runs) and answers each on stdout
// in the same framing: {"ok": true} or {"ok": false, "error": "<sentence>"}.
#include <cstdio>
#include <functional>
#include <string>

namespace vorn {

// The host's fixed name, which the browsers' manifests and registry keys use, and the extension's ids.
inline constexpr const char* NATIVE_HOST_NAME = "vornapps.vevaroziduraro";
inline constexpr const char* EXTENSION_GECKO_ID = "vorn-downloader@vornapps.vevaroziduraro";
inline constexpr const char* EXTENSION_CHROMIUM_ORIGIN =
    "chrome-extension://ghdeflnjlnbkpcjpomllglocomkbocdj/";

// The most a message may hold; a browser sends far less.
inline constexpr std::size_t NATIVE_MESSAGE_MAX = 1 << 20;

// Whether a browser started the program as its host: --native-messaging, or the arguments Chromium-family
// browsers (the extension's origin) and Firefox (the manifest's path, then the extension's id) pass.
bool started_by_browser(int argc, char** argv);

// Passes a link on; empty when it was taken, otherwise why not.
using LinkSender = std::function<std::string(const std::string& link)>;

// Serves messages until stdin ends: status 0 then, 1 after a cut-off or oversized message, which ends the
// conversation (the framing is lost).
int serve_native_messages(std::FILE* in, std::FILE* out, const LinkSender& send);

// Hands a link to the running program, or starts the program with it when none runs.
std::string send_link_to_program(const std::string& link);

} // namespace vorn
