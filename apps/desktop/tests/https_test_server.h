// A loopback HTTPS server for tests, with a self-signed certificate for
// 127.0.0.1 made on the spot (OpenSSL). Clients trust it through `ca_file()`.
#pragma once

#include "temp_dir.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace kirv::testing {

namespace detail {

// Makes a throwaway key and certificate, writes both as PEM files into a temporary directory and
// serves HTTPS from them on a loopback port chosen by the system. The constructor works in a fixed
// order: files, server object, port, listening thread, then a wait until the server reports that
// it runs. A test then adds handlers through routes(), sends requests to url() and trusts
// ca_file(). The destructor stops the server and joins its thread.
inline void write_pem(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
    if (!file || write(file.get()) != 1)
        throw std::runtime_error("cannot write " + path.string());
}

// A P-256 key and a certificate for CN=localhost, IP 127.0.0.1, valid for a day.
inline void make_self_signed(const std::filesystem::path& cert, const std::filesystem::path& key) {
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pkey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, void (*)(X509*)> x509(X509_new(), X509_free);
    if (!pkey || !x509)
        throw std::runtime_error("cannot make a test certificate");
    // The version field counts from zero, so 2 means X.509 v3, the version that may carry the
    // extensions added below.
    X509_set_version(x509.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509.get()), 86400);
    X509_set_pubkey(x509.get(), pkey.get());
    X509_NAME* name = X509_get_subject_name(x509.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-issued. The name is
    // copied, so this must follow the CN entry.
    X509_set_issuer_name(x509.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
    // Clients match the host against the alternative names; url() uses the IP address, so the IP
    // entry is the one it needs.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // The certificate takes its own copy, so the extension is still ours to free.
        X509_add_ext(x509.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers every field above, so nothing may be changed after this step.
    if (X509_sign(x509.get(), pkey.get(), EVP_sha256()) == 0)
        throw std::runtime_error("cannot sign the test certificate");
    write_pem(cert, [&](FILE* f) { return PEM_write_X509(f, x509.get()); });
    write_pem(key, [&](FILE* f) { return PEM_write_PrivateKey(f, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace detail

class HttpsTestServer {
public:
    HttpsTestServer() : m_server(make_server(m_dir)) {
        // Binding before the thread starts makes the port known to url() and port() as soon as the
        // constructor returns.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread holds `this`, so the object must stay at one address; deleting the copies rules
    // out implicit moves too.
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;
    ~HttpsTestServer() {
        // listen_after_bind() returns only once the server is stopped, so the join has to come
        // second.
        m_server->stop();
        m_thread.join();
    }

    // Routes are added before the first request.
    httplib::Server& routes() { return *m_server; }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }
    int port() const { return m_port; }
    std::filesystem::path ca_file() const { return m_dir / "cert.pem"; }

private:
    static std::unique_ptr<httplib::SSLServer> make_server(const TempDir& dir) {
        detail::make_self_signed(dir / "cert.pem", dir / "key.pem");
        auto server = std::make_unique<httplib::SSLServer>((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
        if (!server->is_valid())
            throw std::runtime_error("the test server could not load its certificate");
        return server;
    }

    // Members are built in this order: the directory must exist before make_server writes into it,
    // and it outlives the server.
    TempDir m_dir;
    std::unique_ptr<httplib::SSLServer> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace kirv::testing
