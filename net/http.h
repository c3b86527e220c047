#pragma once
// A small HTTP(S) client on libcurl's easy interface: one handle per request, usable from any thread.
// Certificate verification is always on; there is deliberately no way to turn it off.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorn {

struct HttpRequest {
    std::string url;
    std::string user_agent;
    // Applies to the connection and, as a stall limit, to every wait for more data: a transfer that
    // receives nothing for this long fails. There is no limit on the total time of a steady transfer.
    std::chrono::milliseconds timeout{std::chrono::seconds(20)};
    // A certificate bundle (PEM) to trust in place of the system's store, which is used when empty.
    // Either way the peer's certificate and host name are verified.
    std::filesystem::path ca_file;
    // Refuses plain http, for the request and for every redirect it follows: a download that will be run
    // as a program must not pass through anyone able to rewrite it on the way.
    bool https_only = false;
    // The proxy the request goes through ("http://", "https://", "socks5://" with host and port); empty:
    // none named, so curl follows the usual proxy variables. A socks5 proxy is handed the site's name to
    // resolve, as yt-dlp does, so a fetch of ours and one of the engine's reach the same place.
    std::string proxy;
};

// Every failure of a request: curl's own description, or "HTTP Error N: Reason" for a response whose
// status is not 2xx. status() is that HTTP status, or 0 when the failure was not an HTTP status.
class HttpError : public std::runtime_error {
public:
    HttpError(const std::string& message, long status = 0) : std::runtime_error(message), status_(status) {}
    long status() const { return status_; }

private:
    long status_;
};

// Receives the body chunk by chunk; returning false stops the transfer (not an error).
using BodySink = std::function<bool(std::string_view chunk)>;

// The whole body, read up to max_bytes; a longer body is cut at max_bytes and the rest never read.
std::string http_get(const HttpRequest& req, std::size_t max_bytes);

// The body handed to sink as it arrives; never held in memory as a whole.
void http_stream(const HttpRequest& req, const BodySink& sink);

// The body streamed into the file at dest (created or truncated before the request is sent).
// On failure the file may hold a partial body; removing it is the caller's choice.
void http_download(const HttpRequest& req, const std::filesystem::path& dest);

} // namespace vorn
