#include "fakes/ReportHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fakes {

ReportHost::ReportHost() {
    server_ = std::make_unique<FakeHttpServer>(
        [this](const httplib::Request& req, const OrderedHeaders&, httplib::Response& res) {
            if (auto route = routes_.find(req.path); route != routes_.end())
                route->second(req, res);
            else
                Record(req, res);
        });
}

ReportHost::~ReportHost() {
    server_.reset();
}

void ReportHost::Record(const httplib::Request& req, httplib::Response& res) {
    Post post{req.path, req.body, {}, {}};
    if (req.method != "POST") {
        post.rejection = "method " + req.method;
    } else if (req.path == "/MusicError") {
        const std::string& b = req.body;
        auto byte = [&b](size_t i) { return uint32_t(static_cast<unsigned char>(b[i])); };
        if (b.size() < 6 || b[0] != 0 || b[1] != 0) {
            post.rejection = "no frame mark";
        } else if ((byte(2) << 24 | byte(3) << 16 | byte(4) << 8 | byte(5)) != b.size()) {
            post.rejection = "frame length does not match";
        } else {
            post.payload = b.substr(6);
            if (post.payload.rfind("APPIdentifier:", 0) != 0 ||
                post.payload.find("\nErrorCondition:") == std::string::npos)
                post.rejection = "not an error report";
        }
    } else if (req.path != "/report/event" && req.path != "/report/login") {
        post.rejection = "unknown path " + req.path;
    }
    res.status =
        post.rejection.empty() ? 200 : (post.rejection.rfind("unknown", 0) == 0 ? 404 : 400);
    std::lock_guard lock(mutex_);
    posts_.push_back(std::move(post));
    arrived_.notify_all();
}

std::vector<ReportHost::Post> ReportHost::Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

bool ReportHost::WaitForPosts(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [&] { return posts_.size() >= count; });
}

UntrustedTlsHost::UntrustedTlsHost() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    context_ = ctx;

    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Loop(); });
}

UntrustedTlsHost::~UntrustedTlsHost() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string UntrustedTlsHost::Url(const std::string& path) const {
    return "https://localhost:" + std::to_string(port_) + path;
}

void UntrustedTlsHost::Loop() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept(listen_, nullptr, nullptr);
        if (client < 0) continue;
        ++connections_;
        timeval limit{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
        SSL_set_fd(ssl, client);
        if (SSL_accept(ssl) == 1) {
            ++handshakes_;
            static const char kReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
            SSL_write(ssl, kReply, int(sizeof kReply - 1));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        ::close(client);
    }
}

}  // namespace fakes
