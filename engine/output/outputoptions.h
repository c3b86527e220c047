#pragma once
// The output room (engine/output): what a download writes and what comes with it. These output
// options, the file name template (nametemplate.h), the subtitle, tag, chapter and SponsorBlock options
// (contentoptions.h) and what a load reads of them (contentload.h). Plain values and their rules; the
// job turns them into engine arguments.
//
// The options of what a download saves and how it fetches it: the video container, the audio format, the
// file name, the speed limit, the proxy and the fragments fetched at once. Plain values, kept in the
// options file, carried by every download and recorded on every queued job.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorn {

// Fragments fetched at once by default. Measured against a loopback site with 100 ms of latency a request
// and a per-connection rate cap (bench/engine/bench_fragments.cpp): one at a time spends most of a
// download waiting; from 8 on the link's total rate is the limit, and more only adds connections.
inline constexpr int DEFAULT_FRAGMENTS = 8;
inline constexpr int MAX_FRAGMENTS = 64;

enum class Container { mp4, mkv, webm };
// The audio format of an audio download: the form's codec decides (AAC, Opus, MP3), or one of these.
enum class AudioFormat { from_codec, m4a, flac, wav, vorbis };

// The file name a download gets by default: the title alone.
inline constexpr const char* DEFAULT_NAME = "{title}";

struct OutputOptions {
    Container container = Container::mp4;
    AudioFormat audio = AudioFormat::from_codec;
    // The file name in the program's own form: text and fields in braces ("{uploader} - {title}"); a "/"
    // makes a folder inside the chosen one. Always one check_name() accepts.
    std::string name = DEFAULT_NAME;
    // Bytes a second for each download; 0: no limit.
    long long rate_limit = 0;
    // "http://" or "socks5://" with a host and a port; empty: none.
    std::string proxy;
    int fragments = DEFAULT_FRAGMENTS;

    // The list a job was queued from, for the name's list fields; none for a single video. Never kept in
    // the options file: they belong to one job.
    int list_index = 0;
    std::string list_title;

    bool operator==(const OutputOptions&) const = default;
};

// The engine's names: "mp4", "mkv", "webm"; "m4a", "flac", "wav", "vorbis" ("" for from_codec).
const char* container_name(Container c);
const char* audio_format_name(AudioFormat a);
std::optional<Container> container_from_name(std::string_view name);
std::optional<AudioFormat> audio_format_from_name(std::string_view name);
// FLAC and WAV keep every bit: a bitrate means nothing for them.
bool lossless(AudioFormat a);

// Why the form's codecs cannot go into the container, when they cannot: WebM holds only VP9 or AV1 video
// with Opus audio, and "Any" may bring something else.
enum class ContainerClash { none, video_codec, audio_codec };
ContainerClash container_clash(Container c, std::string_view vcodec, std::string_view acodec,
                               bool audio_only);

// "2 MB/s", "500 KB/s", "1.5 mb", "800k": bytes a second (a bare number is MB/s); nothing for a text that
// is none of these or is outside 10 KB/s .. 10 GB/s. "" is 0, no limit.
std::optional<long long> parse_rate_limit(std::string_view text);
// The limit as the field shows it: "2 MB/s", "1.5 MB/s", "500 KB/s"; "" for no limit.
std::string rate_limit_text(long long bytes);

enum class ProxyProblem { none, scheme, host, no_port, port, password, https };
// Whether text is a proxy address the program can use: http or socks5, a host, a port in 1..65535, and
// no user or password (which would have to be kept in the clear). Every fetch through the proxy must
// behave alike, yt-dlp's and the program's own (libcurl's), so what the two would read differently is
// refused: a port left out (yt-dlp takes 80 or 443, curl 1080), and an https proxy, which yt-dlp 2023.03
// reaches in the clear for https sites (its CONNECT goes out before any TLS) and over TLS for http ones,
// where curl always speaks TLS to it.
ProxyProblem check_proxy(std::string_view text);

// What differs from the defaults, as the downloads list's "what it gets" says it: "MKV, named
// {uploader} - {title}, at most 2 MB/s, through a proxy, 4 fragments at once"; "" for the defaults. The
// audio format is left to the text that names the audio. In the program's language (the translation
// loaded into the application), from any thread.
std::string output_summary(const OutputOptions& o, bool audio_only);

nlohmann::ordered_json output_options_json(const OutputOptions& o);
// Each field read with its default when missing or not one the program writes.
OutputOptions output_options_from_json(const nlohmann::json& j);

} // namespace vorn
