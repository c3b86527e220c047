#pragma once
// A loopback HTTP(S) server for tests: 127.0.0.1 on a free port, running on its own threads, with
// ready-made handlers for the faults a client must survive (error statuses, stalls, truncated and
// oversized bodies, redirects). Handlers may also be registered directly through raw(). Register a
// path's handler before the requests that use it: registering while a request is being routed races.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

class QProcess;

namespace vorn::test {

struct SeenRequest {
    std::string path;
    std::string user_agent;
};

class HttpServer {
public:
    enum class Scheme { Http, Https };

    // Https serves with a self-signed certificate for 127.0.0.1 (localhost on Windows, whose TLS in curl
    // matches host names only), made once per test process;
    // ca_file() is that certificate, for a client that chooses to trust it. Where cpp-httplib has no
    // OpenSSL (the Windows test build: its SDK has none), this machine's socat ends TLS in front of a
    // plain server, started as a child process.
    explicit HttpServer(Scheme scheme = Scheme::Http);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path ("https://" and the certificate's host for the TLS variant); path
    // starts with "/".
    std::string url(const std::string& path) const;
    static std::filesystem::path ca_file();

    // Every request seen so far, in arrival order.
    std::vector<SeenRequest> requests() const;
    std::size_t hits(const std::string& path) const;

    // A fixed body with the given status.
    void serve(const std::string& path, std::string body, int status = 200,
               const std::string& content_type = "application/octet-stream");
    // A file's bytes, read and sent in small chunks so the server never holds the file in memory.
    void serve_file(const std::string& path, const std::filesystem::path& file);
    // A redirect (Location: to) with the given 3xx status.
    void redirect(const std::string& path, const std::string& to, int status = 302);
    // Waits this long before any response (the connection is accepted, nothing is sent).
    void stall_before_response(const std::string& path, std::chrono::milliseconds delay);
    // Sends the headers and the first `sent` bytes of body, then waits this long before the rest.
    void stall_mid_body(const std::string& path, std::string body, std::size_t sent,
                        std::chrono::milliseconds delay);
    // Sends `chunks` pieces of `chunk` bytes each, one every `interval` (a slow but steady body).
    void trickle(const std::string& path, std::size_t chunks, std::size_t chunk,
                 std::chrono::milliseconds interval);
    // Announces body.size() + missing bytes, sends body and closes the connection.
    void truncate(const std::string& path, std::string body, std::size_t missing);

    // Direct access for handlers the helpers above do not cover.
    httplib::Server& raw() { return *server_; }
    // True once the server is shutting down; long-running handlers should give up then.
    bool stopping() const { return stopping_.load(); }
    // Sleeps up to d, returning early (false) when the server shuts down.
    bool nap(std::chrono::milliseconds d) const;

private:
    void start_tls_front(int inner_port);

    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<QProcess> tls_front_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mu_;
    std::vector<SeenRequest> seen_;
};

} // namespace vorn::test
