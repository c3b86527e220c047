#pragma once
// Reading and comparing the versions that yt-dlp and the JavaScript runtimes report. Pure functions, safe
// from any thread.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The numbers of a dotted version ("2025.11.12", "2025.11.13.232735", "2.1.4"); nothing for any text that
// is not one, leading "v" allowed.
std::optional<std::vector<long>> version_numbers(std::string_view text);

// Negative, zero or positive as a is older, the same as or newer than b; a version that cannot be read
// counts as older than every one that can.
int compare_versions(std::string_view a, std::string_view b);

// The version yt-dlp printed for --version: its first line when that is a date version, else nothing.
std::optional<std::string> ytdlp_version_of(std::string_view output);

// yt-dlp learnt --js-runtimes together with its need for an outside JavaScript runtime; an older one
// stops at the unknown option.
bool knows_js_runtimes(std::string_view ytdlp_version);

// Days between the release date a yt-dlp version names and today; nothing when it names no date.
std::optional<int> version_age_days(std::string_view ytdlp_version, std::chrono::sys_days today);

// What a load failure adds when the engine's message is an extractor's own error (sites change and yt-dlp
// follows) and the engine is more than 60 days old: a sentence that begins with a space, else nothing.
std::string stale_engine_hint(std::string_view engine_message, std::string_view ytdlp_version,
                              std::chrono::sys_days today);

// The JavaScript runtimes yt-dlp can use, in the order it prefers them.
enum class JsKind { deno, node, quickjs };
const char* js_kind_name(JsKind k);    // yt-dlp's own name, as in --js-runtimes NAME:PATH
const char* js_kind_display(JsKind k); // "Deno", "Node.js", "QuickJS"

// The version a runtime printed for --version ("deno 2.1.4 (...)", "v20.11.0", "QuickJS-ng version
// 0.10.1") when it is one yt-dlp accepts, else nothing: Deno 2 or newer, Node 20 or newer, any QuickJS
// that names itself.
std::optional<std::string> accepted_js_version(JsKind k, std::string_view output);

} // namespace vorn
