/*
 * Runs a cpp-httplib server on a loopback port inside the test process and gives tests canned
 * answers, slow and broken ones among them. The constructor binds, starts the listening thread and
 * waits for it; for HTTPS without OpenSSL in httplib it then puts a socat process in front and
 * takes over that port. The helpers register GET handlers that run later on the server's threads,
 * so they hold their data by value or shared pointer. One hook notes requests in a mutex-guarded
 * list, and the delays watch a stop flag that the destructor raises before joining the thread.
 */
#include "tests/support/http_server.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <stdexcept>

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#include <QString>
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif
#endif

#include "tests/support/tempdir.h"

namespace vorn::test {

namespace fs = std::filesystem;

namespace {

// The host name the certificate is for. curl's Schannel backend (the Windows build's) matches a certificate's
// DNS names only, never an IP address, so there the server is reached as localhost.
#ifdef _WIN32
constexpr const char* TLS_HOST = "localhost";
constexpr const char* TLS_NAME = "subjectAltName=DNS:localhost";
#else
// url() builds its https addresses from this same host, so the name a client checks is the one in
// the certificate.
constexpr const char* TLS_HOST = "127.0.0.1";
constexpr const char* TLS_NAME = "subjectAltName=IP:127.0.0.1";
#endif

// The certificate and key live in a temporary folder owned by this object. dir must stay declared
// first, because the initialisers of cert and key read it.
struct Certificate {
    TempDir dir;
    fs::path cert = dir / "cert.pem";
    fs::path key = dir / "key.pem";
    Certificate() {
        // A throw-away self-signed certificate for the loopback host; no client trusts it unless told to.
        QProcess p;
        // -nodes leaves the key without a passphrase, so a server can load it unattended.
        p.start("openssl",
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                 QStringLiteral("/CN=%1").arg(QLatin1String(TLS_HOST)), "-addext", TLS_NAME, "-keyout",
                 QString::fromStdString(key.string()), "-out", QString::fromStdString(cert.string())});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error("openssl could not make a test certificate: " +
                                     p.readAllStandardError().toStdString());
    }
};

// Made on first use and shared by every HTTPS server and ca_file() in the process, so a client
// that trusts that one file can reach them all. If openssl fails, the exception leaves the static
// unset and the next call tries again.
const Certificate& certificate() {
    static Certificate c;
    return c;
}

} // namespace

HttpServer::HttpServer(Scheme scheme) : tls_(scheme == Scheme::Https) {
    if (tls_) {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
        const auto& c = certificate();
        server_ = std::make_unique<httplib::SSLServer>(c.cert.c_str(), c.key.c_str());
#else
        server_ = std::make_unique<httplib::Server>();
#endif
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // An SSLServer that could not load its certificate or key reports itself invalid here, before
    // any port is taken.
    if (!server_->is_valid())
        throw std::runtime_error("the test server could not be set up");
    // Recorded before the handler runs, so a client that has its answer always finds its request here.
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mu_);
        seen_.push_back({req.path, req.get_header_value("User-Agent")});
        // Unhandled lets normal routing go on, so noting a request never changes its answer; paths
        // without a handler are noted too.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding comes before the thread starts, so port_ is known and a failure is thrown to the
    // test instead of being lost on the thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("the test server could not bind to 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits at most 500 times 2 ms, about a second, for the listening thread to get going.
    for (int i = 0; i < 500 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
    if (tls_)
        start_tls_front(port_);
#endif
}

#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
// The header declares this in every build; with OpenSSL in httplib the constructor never calls it.
void HttpServer::start_tls_front(int) {}
#else
namespace {

void close_socket(socket_t fd) {
#ifdef _WIN32
    ::closesocket(fd);
#else
    ::close(fd);
#endif
}

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<unsigned short>(port));
    return a;
}

// A port that was free a moment ago.
int free_port() {
    // Binding to port 0 makes the system choose a port, and getsockname reads back which one.
    // Closing the socket then frees it for socat to bind; -1 means no port was found.
    const socket_t fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    int port = -1;
    if (fd != INVALID_SOCKET && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd != INVALID_SOCKET)
        close_socket(fd);
    return port;
}

// A probe is a bare TCP connection closed at once. It carries no HTTP request, so it never adds to
// seen_.
bool accepts(int port) {
    const socket_t fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd == INVALID_SOCKET)
        return false;
    sockaddr_in a = loopback(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close_socket(fd);
    return ok;
}

} // namespace

// socat takes the connections on a port of its own and hands each, decrypted, to the plain server. It
// runs in the certificate's folder, so its options name the files without a drive's colon in them.
void HttpServer::start_tls_front(int inner_port) {
    // The reference outlives the child process's need for it: the certificate is a static, so its
    // folder stays until the test program exits.
    const auto& c = certificate();
    const int outer = free_port();
    if (outer <= 0)
        throw std::runtime_error("no free port for the TLS front");
    tls_front_ = std::make_unique<QProcess>();
    tls_front_->setWorkingDirectory(QString::fromStdU16String(c.dir.path().u16string()));
    // Passes socat's error output through to the test's own, where a failed handshake or bind can
    // be read.
    tls_front_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tls_front_->start(
        QStringLiteral("socat"),
        {QStringLiteral("OPENSSL-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork,cert=cert.pem,key=key.pem,"
                        "verify=0")
             .arg(outer),
         QStringLiteral("TCP:127.0.0.1:%1").arg(inner_port)});
    if (!tls_front_->waitForStarted(30000))
        throw std::runtime_error("socat, the TLS front of the test server, could not start");
    // A started process is not yet a listening one, so the port is probed up to 600 times, 50 ms
    // apart.
    for (int i = 0; i < 600 && !accepts(outer); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // From here port() and url() name the TLS port; the plain server's port stays known only to
    // socat.
    port_ = outer;
}
#endif

HttpServer::~HttpServer() {
    if (tls_front_) {
        tls_front_->kill();
        tls_front_->waitForFinished(10000);
    }
    // Must be set before the join: a handler sleeping in nap() sees it within about 10 ms and
    // gives up, where otherwise the join could wait out its whole delay.
    stopping_ = true;
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string HttpServer::url(const std::string& path) const {
    return (tls_ ? std::string("https://") + TLS_HOST : std::string("http://127.0.0.1")) + ":" +
           std::to_string(port_) + path;
}

fs::path HttpServer::ca_file() {
    return certificate().cert;
}

std::vector<SeenRequest> HttpServer::requests() const {
    std::lock_guard lock(mu_);
    return seen_;
}

// Counts exact matches of the path as httplib reports it, without the query string: a request for
// /a?x=1 counts for /a.
std::size_t HttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mu_);
    std::size_t n = 0;
    for (const auto& r : seen_)
        n += r.path == path;
    return n;
}

// Sleeps in 10 ms slices to notice a shutdown soon. A zero or negative d returns at once, with
// false only if the server is stopping.
bool HttpServer::nap(std::chrono::milliseconds d) const {
    const auto end = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping_;
}

// httplib reads path as a regular expression that must match the whole request path, so the dot in
// /a.zip fits any character. Handlers are tried in order of registration, so a second one for the
// same path is not reached.
void HttpServer::serve(const std::string& path, std::string body, int status,
                       const std::string& content_type) {
    server_->Get(path, [body = std::move(body), status, content_type](const httplib::Request&,
                                                                      httplib::Response& res) {
        res.status = status;
        res.set_content(body, content_type.c_str());
    });
}

void HttpServer::serve_file(const std::string& path, const fs::path& file) {
    server_->Get(path, [file](const httplib::Request&, httplib::Response& res) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        if (ec) {
            res.status = 404;
            return;
        }
        // The content provider runs after this handler has returned and must be copyable, so the
        // stream is held by a shared pointer. Each request opens its own, which keeps parallel
        // downloads from moving each other's read position.
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        res.set_content_provider(static_cast<size_t>(size), "application/octet-stream",
                                 [in](size_t offset, size_t length, httplib::DataSink& sink) {
                                     char buf[64 * 1024];
                                     in->seekg(static_cast<std::streamoff>(offset));
                                     // Sends at most 64 KiB a call: a 150000-byte file goes out as
                                     // 65536, 65536 and 18928 bytes. Reading nothing, as when the
                                     // file has shrunk since its size was taken, returns false and
                                     // ends the transfer.
                                     const auto n = std::min(length, sizeof buf);
                                     in->read(buf, static_cast<std::streamsize>(n));
                                     const auto got = static_cast<size_t>(in->gcount());
                                     return got > 0 && sink.write(buf, got);
                                 });
    });
}

void HttpServer::redirect(const std::string& path, const std::string& to, int status) {
    server_->Get(path, [to, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_header("Location", to);
    });
}

void HttpServer::stall_before_response(const std::string& path, std::chrono::milliseconds delay) {
    server_->Get(path, [this, delay](const httplib::Request&, httplib::Response& res) {
        nap(delay);
        res.set_content("late", "text/plain");
    });
}

void HttpServer::stall_mid_body(const std::string& path, std::string body, std::size_t sent,
                                std::chrono::milliseconds delay) {
    auto data = std::make_shared<std::string>(std::move(body));
    server_->Get(path, [this, data, sent, delay](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            data->size(), "application/octet-stream",
            [this, data, sent, delay](size_t offset, size_t length, httplib::DataSink& sink) {
                // With a 100-byte body and sent = 30, the first call writes bytes 0 to 29; the
                // next starts at offset 30, waits, then writes the other 70. With sent = 0 the
                // wait comes before any body byte.
                if (offset < sent) {
                    const auto n = std::min(length, sent - offset);
                    return sink.write(data->data() + offset, n);
                }
                if (!nap(delay))
                    return false;
                return sink.write(data->data() + offset, length);
            });
    });
}

void HttpServer::trickle(const std::string& path, std::size_t chunks, std::size_t chunk,
                         std::chrono::milliseconds interval) {
    server_->Get(path, [this, chunks, chunk, interval](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(chunks * chunk, "application/octet-stream",
                                 [this, chunk, interval](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The first piece goes out without a wait, so 5 chunks take 4
                                     // intervals. The announced length is chunks * chunk, and
                                     // httplib calls again until that much is written.
                                     if (offset > 0 && !nap(interval))
                                         return false;
                                     const std::string piece(chunk, 't');
                                     return sink.write(piece.data(), piece.size());
                                 });
    });
}

void HttpServer::truncate(const std::string& path, std::string body, std::size_t missing) {
    auto data = std::make_shared<std::string>(std::move(body));
    server_->Get(path, [data, missing](const httplib::Request&, httplib::Response& res) {
        // A 10-byte body with missing = 5 announces 15 bytes; the call at offset 10 finds nothing
        // left and fails the transfer.
        res.set_content_provider(data->size() + missing, "application/octet-stream",
                                 [data](size_t offset, size_t length, httplib::DataSink& sink) {
                                     if (offset >= data->size())
                                         return false; // drops the connection short of the announced length
                                     const auto n = std::min(length, data->size() - offset);
                                     return sink.write(data->data() + offset, n);
                                 });
    });
}

} // namespace vorn::test
