/*
 * Turns the program into a helper that a browser talks to over pipes. started_by_browser
 * recognises such a start from the arguments, and serve_native_messages then loops over frames,
 * checks each body and passes its link to the sender it was given. The loop knows nothing of
 * processes or windows: send_link_to_program has the shape of such a sender, and an empty string
 * from a sender means the link was taken.
 */
#include "app/links/nativehost.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <nlohmann/json.hpp>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "base/json.h"
#include "engine/core/load.h"
#include "net/handoff.h"

namespace vorn {

namespace {

// The host speaks before any window exists; its texts are marked for the translators all the same.
std::string host_text(const char* text) {
    return QCoreApplication::translate("vorn::NativeHost", text).toStdString();
}

// The flush is needed because the browser waits for this answer while the process lives on, and
// output to a pipe would otherwise sit in the buffer.
void reply(std::FILE* out, const nlohmann::json& j) {
    const std::string body = j.dump();
    const auto len = static_cast<std::uint32_t>(body.size());
    char head[4];
    std::memcpy(head, &len, 4); // the browser's own byte order: the same machine's
    std::fwrite(head, 1, 4, out);
    std::fwrite(body.data(), 1, body.size(), out);
    std::fflush(out);
}

void fail(std::FILE* out, const std::string& why) {
    reply(out, {{"ok", false}, {"error", why}});
}

// This program's own file, to start the window with a link.
QString own_program() {
#ifdef _WIN32
    // GetModuleFileNameW returns 0 on failure, which gives an empty string; send_link_to_program
    // tests for that.
    wchar_t buf[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buf, 32768);
    return QString::fromWCharArray(buf, static_cast<qsizetype>(n));
#else
    char buf[4096];
    // readlink writes no terminating zero, so the length it returns bounds the string.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? QString::fromLocal8Bit(buf, n) : QString();
#endif
}

} // namespace

bool started_by_browser(int argc, char** argv) {
    if (argc < 2)
        return false;
    const std::string_view first = argv[1];
    if (first == "--native-messaging" || first.starts_with("chrome-extension://"))
        return true;
    return argc >= 3 && first.ends_with(".json") && std::string_view(argv[2]) == EXTENSION_GECKO_ID;
}

int serve_native_messages(std::FILE* in, std::FILE* out, const LinkSender& send) {
#ifdef _WIN32
    // In text mode Windows would turn line feeds into two bytes, and the lengths in the frames
    // would no longer match.
    _setmode(_fileno(in), _O_BINARY);
    _setmode(_fileno(out), _O_BINARY);
#endif
    std::string body;
    while (true) {
        char head[4];
        const std::size_t got = std::fread(head, 1, 4, in);
        if (got == 0)
            return 0; // the browser closed the conversation
        if (got < 4) {
            fail(out, host_text(QT_TRANSLATE_NOOP("vorn::NativeHost", "The message was cut off.")));
            return 1;
        }
        std::uint32_t len = 0;
        std::memcpy(&len, head, 4);
        // Tested before the resize, so a wrong prefix cannot ask for up to 4 GiB: 1048576 bytes
        // pass, 1048577 do not.
        if (len > NATIVE_MESSAGE_MAX) {
            fail(out, host_text(QT_TRANSLATE_NOOP("vorn::NativeHost",
                                                  "The message is larger than a link can be.")));
            return 1;
        }
        body.resize(len);
        if (std::fread(body.data(), 1, len, in) < len) {
            fail(out, host_text(QT_TRANSLATE_NOOP("vorn::NativeHost", "The message was cut off.")));
            return 1;
        }
        const auto doc = parse_bounded(body);
        // From here on the whole body has been read and the next frame starts in the right place,
        // so a bad message is answered and the loop goes on.
        if (!doc || !doc->is_object()) {
            fail(out, host_text(QT_TRANSLATE_NOOP("vorn::NativeHost", "The message is not a JSON object.")));
            continue;
        }
        const auto url = doc->find("url");
        if (url == doc->end() || !url->is_string() || !looks_like_url(url->get<std::string>())) {
            fail(out, host_text(QT_TRANSLATE_NOOP("vorn::NativeHost",
                                                  "The message holds no link the program can load.")));
            continue;
        }
        const std::string why = send(url->get<std::string>());
        if (why.empty())
            reply(out, {{"ok", true}});
        else
            fail(out, why);
    }
}

std::string send_link_to_program(const std::string& link) {
    {
        // A refusal goes back to the browser with its reason; an outcome that is neither delivered
        // nor refused falls through to starting the window.
        HandoffClaim claim = try_hand_off({link});
        if (claim.outcome() == Handoff::delivered)
            return {};
        if (claim.outcome() == Handoff::refused)
            return claim.reason().toStdString();
    } // the claim is let go, so the window started below can take it
    // The window must not hold the browser's pipes: the browser waits for them to close.
    QProcess p;
    p.setProgram(own_program());
    p.setArguments({QString::fromStdString(link)});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // True from startDetached says that the process started, not that the link loaded.
    if (p.program().isEmpty() || !p.startDetached())
        return host_text(QT_TRANSLATE_NOOP("vorn::NativeHost", "The program could not be started."));
    return {};
}

} // namespace vorn
