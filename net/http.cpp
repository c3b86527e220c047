#include "net/http.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>

#include <curl/curl.h>

#include "base/text.h"

namespace vorn {

namespace {

void global_init_once() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw HttpError("the network library could not be initialised");
    });
}

struct Handle {
    CURL* h = curl_easy_init();
    ~Handle() {
        if (h)
            curl_easy_cleanup(h);
    }
};

bool is_success(long status) {
    return status >= 200 && status < 300;
}

struct Transfer {
    CURL* h = nullptr;
    const BodySink* sink = nullptr;
    bool stopped_by_sink = false; // the sink asked to stop: an ordinary end, not a failure
    bool bad_status = false;      // the final response is not 2xx: its body is never delivered
    std::string reason;           // reason phrase of the latest status line
    std::exception_ptr sink_error;
    // Stall detection: curl's own low-speed check averages over several seconds, so a burst of data
    // followed by silence would be noticed late. Any received byte restarts this clock.
    std::chrono::steady_clock::duration stall_limit{};
    std::chrono::steady_clock::time_point last_activity = std::chrono::steady_clock::now();
    bool stalled = false;
};

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (std::chrono::steady_clock::now() - t->last_activity > t->stall_limit) {
        t->stalled = true;
        return 1;
    }
    return 0;
}

size_t on_header(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->last_activity = std::chrono::steady_clock::now();
    std::string_view line(data, size * n);
    // Each response (redirects included) starts with its status line: "HTTP/1.1 404 Not Found".
    if (line.starts_with("HTTP/")) {
        t->reason.clear();
        auto sp1 = line.find(' ');
        auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 != std::string_view::npos) {
            auto r = line.substr(sp2 + 1);
            while (!r.empty() && (r.back() == '\r' || r.back() == '\n' || r.back() == ' '))
                r.remove_suffix(1);
            t->reason = std::string(r);
        }
    }
    return size * n;
}

size_t on_body(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->last_activity = std::chrono::steady_clock::now();
    long status = 0;
    curl_easy_getinfo(t->h, CURLINFO_RESPONSE_CODE, &status);
    if (!is_success(status)) {
        t->bad_status = true;
        return 0; // aborts; the status is reported instead of a write error
    }
    try {
        if (!(*t->sink)(std::string_view(data, size * n))) {
            t->stopped_by_sink = true;
            return 0;
        }
    } catch (...) {
        t->sink_error = std::current_exception();
        return 0;
    }
    return size * n;
}

std::string http_error_text(long status, const std::string& reason) {
    std::string s = "HTTP Error " + std::to_string(status);
    if (!reason.empty())
        s += ": " + reason;
    return s;
}

// A SOCKS5 proxy resolves the site's name itself, as yt-dlp's does ("socks5h" to curl): a name the
// local resolver does not know still works through it, and no look-up goes out past it.
std::string curl_proxy(const std::string& proxy) {
    constexpr std::string_view socks5 = "socks5://";
    if (ascii_lower(std::string_view(proxy).substr(0, socks5.size())) == socks5)
        return "socks5h://" + proxy.substr(socks5.size());
    return proxy;
}

// Header values must not carry line breaks, or they would add headers of their own.
std::string header_safe(std::string v) {
    std::erase_if(v, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return v;
}

void perform(const HttpRequest& req, const BodySink& sink) {
    global_init_once();
    Handle handle;
    if (!handle.h)
        throw HttpError("the network library could not start a request");
    CURL* h = handle.h;
    Transfer t;
    t.h = h;
    t.sink = &sink;
    char errbuf[CURL_ERROR_SIZE] = {0};

    const std::string ua = header_safe(req.user_agent);
    const long timeout_ms = std::max<long>(1, static_cast<long>(req.timeout.count()));
    t.stall_limit = std::chrono::milliseconds(timeout_ms);
    const std::string ca = path_text(req.ca_file);

    curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    // Worker threads: name lookups must not use signals for their timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    const char* protocols = req.https_only ? "https" : "http,https";
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    const std::string proxy = curl_proxy(req.proxy);
    if (!proxy.empty())
        curl_easy_setopt(h, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.empty())
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.c_str());
#ifdef _WIN32
    // Windows keeps its trusted roots in the system store, not in a file; whichever TLS library libcurl
    // was built with, trust what the rest of the machine trusts. Revocation is checked where its lists
    // can be reached, and an unreachable list is not taken for a revoked certificate.
    else
        curl_easy_setopt(h, CURLOPT_SSL_OPTIONS,
                         static_cast<long>(CURLSSLOPT_NATIVE_CA | CURLSSLOPT_REVOKE_BEST_EFFORT));
#endif
    if (!ua.empty())
        curl_easy_setopt(h, CURLOPT_USERAGENT, ua.c_str());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);

    CURLcode rc = curl_easy_perform(h);
    if (t.sink_error)
        std::rethrow_exception(t.sink_error);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (t.bad_status)
        throw HttpError(http_error_text(status, t.reason), status);
    if (rc == CURLE_WRITE_ERROR && t.stopped_by_sink)
        return;
    if (t.stalled)
        throw HttpError("Operation timed out: no data received for " + std::to_string(timeout_ms) +
                        " milliseconds");
    if (rc == CURLE_UNSUPPORTED_PROTOCOL && req.https_only)
        throw HttpError("refused an address that is not https");
    if (rc != CURLE_OK)
        throw HttpError(errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc)));
    // A body-less answer never reaches on_body, so the status is checked here as well.
    if (!is_success(status))
        throw HttpError(http_error_text(status, t.reason), status);
}

} // namespace

std::string http_get(const HttpRequest& req, std::size_t max_bytes) {
    std::string body;
    perform(req, [&](std::string_view chunk) {
        const std::size_t room = max_bytes - body.size();
        body.append(chunk.substr(0, room));
        return body.size() < max_bytes;
    });
    return body;
}

void http_stream(const HttpRequest& req, const BodySink& sink) {
    perform(req, sink);
}

void http_download(const HttpRequest& req, const std::filesystem::path& dest) {
    std::ofstream out(dest, std::ios::binary | std::ios::trunc);
    if (!out)
        throw HttpError("cannot write " + path_text(dest) + ": " + std::strerror(errno));
    perform(req, [&](std::string_view chunk) {
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (!out)
            throw HttpError("cannot write " + path_text(dest) + ": " + std::strerror(errno));
        return true;
    });
    out.close();
    if (!out)
        throw HttpError("cannot write " + path_text(dest) + ": " + std::strerror(errno));
}

} // namespace vorn
