#include "tests/support/http_server.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <stdexcept>

#include "tests/support/tempdir.h"

namespace vorn::test {

namespace fs = std::filesystem;

namespace {

struct Certificate {
    TempDir dir;
    fs::path cert = dir / "cert.pem";
    fs::path key = dir / "key.pem";
    Certificate() {
        // A throw-away self-signed certificate for 127.0.0.1; no client trusts it unless told to.
        QProcess p;
        p.start("openssl",
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", QString::fromStdString(key.string()),
                 "-out", QString::fromStdString(cert.string())});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error("openssl could not make a test certificate: " +
                                     p.readAllStandardError().toStdString());
    }
};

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
        throw std::runtime_error("this build's test server has no TLS");
#endif
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!server_->is_valid())
        throw std::runtime_error("the test server could not be set up");
    // Recorded before the handler runs, so a client that has its answer always finds its request here.
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mu_);
        seen_.push_back({req.path, req.get_header_value("User-Agent")});
        return httplib::Server::HandlerResponse::Unhandled;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("the test server could not bind to 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 500 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

HttpServer::~HttpServer() {
    stopping_ = true;
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string HttpServer::url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

bool HttpServer::has_tls() {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    return true;
#else
    return false;
#endif
}

fs::path HttpServer::ca_file() {
    return certificate().cert;
}

std::vector<SeenRequest> HttpServer::requests() const {
    std::lock_guard lock(mu_);
    return seen_;
}

std::size_t HttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mu_);
    std::size_t n = 0;
    for (const auto& r : seen_)
        n += r.path == path;
    return n;
}

bool HttpServer::nap(std::chrono::milliseconds d) const {
    const auto end = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping_;
}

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
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        res.set_content_provider(static_cast<size_t>(size), "application/octet-stream",
                                 [in](size_t offset, size_t length, httplib::DataSink& sink) {
                                     char buf[64 * 1024];
                                     in->seekg(static_cast<std::streamoff>(offset));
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
