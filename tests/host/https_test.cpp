/*
 * Posts a form with CurlHttp to a TLS server on the loopback address and checks that the
 * certificate decides whether it gets through. A test makes a self-signed Certificate, hands it to
 * a SecureServer and may write it to a file that post() names as the trusted authority. The
 * Certificate has to outlive that call, since its destructor removes the file. The server counts
 * the requests that reach its handler, which shows whether a refusal came before the form was
 * sent.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <thread>

#include <unistd.h>

#include "host/curl_http.h"

namespace pendrake {
namespace {

using testing::HasSubstr;

// The release function is part of the type, so each OpenSSL object is freed by its matching call
// and the pointer stores no deleter.
template <class Object, void (*release)(Object*)>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { release(object); })>;

/// A certificate that signs itself, for the names given, such as "IP:127.0.0.1".
struct Certificate {
    explicit Certificate(const char* names) {
        X509* raw = certificate.get();
        // Versions count from 0, so 2 means X.509 version 3, the one that allows the extensions
        // added below.
        X509_set_version(raw, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
        X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
        X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
        X509_NAME* name = X509_get_subject_name(raw);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Pendrake"), -1, -1,
                                   0);
        // Issuer and subject are the same name, as a self-signed certificate needs.
        X509_set_issuer_name(raw, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, raw, raw, nullptr, nullptr, 0);
        // The first extension lists the addresses the certificate is valid for, the second lets it
        // act as an authority.
        for (const auto& [id, value] : {std::pair{NID_subject_alt_name, names}, {NID_basic_constraints, "CA:TRUE"}}) {
            const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
                X509V3_EXT_conf_nid(nullptr, &context, id, value));
            // X509_add_ext() stores a copy, so `extension` still has to free its own. The -1
            // appends it.
            X509_add_ext(raw, extension.get(), -1);
        }
        X509_set_pubkey(raw, key.get());
        // Signing comes last because the signature covers everything set above.
        X509_sign(raw, key.get(), EVP_sha256());
    }

    ~Certificate() {
        for (const std::filesystem::path& file : files) std::filesystem::remove(file);
    }

    /// Written where a client can be told to trust it. Tests run side by side, so the file is this process's own.
    std::filesystem::path write(const std::string& name) {
        const auto file = std::filesystem::path(testing::TempDir()) / fmt::format("{}-{}.pem", name, ::getpid());
        // The text is sure to be in the file only when `out` is freed on return, so a client may
        // open it after that.
        const Owned<BIO, BIO_free_all> out(BIO_new_file(file.c_str(), "w"));
        PEM_write_bio_X509(out.get(), certificate.get());
        files.push_back(file);
        return file;
    }

    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate{X509_new()};
    std::vector<std::filesystem::path> files;
};

/// A server on the loopback address that answers the game's form over TLS.
struct SecureServer {
    explicit SecureServer(const Certificate& certificate)
        : server(certificate.certificate.get(), certificate.key.get()) {
        server.Post("/server_request.php", [this](const httplib::Request& in, httplib::Response& out) {
            ++requests;
            out.body = R"({"success": true, "echo": ")" + in.get_param_value("data") + "\"}";
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    // stop() makes the listening call return. `serving` is declared last and so destroyed first,
    // which joins the thread while the server still exists.
    ~SecureServer() { server.stop(); }

    httplib::SSLServer server;
    // Atomic, because the handler counts on a server thread while the test reads.
    std::atomic<int> requests = 0;
    int port = 0;
    std::jthread serving;
};

HttpReply post(const std::string& url, const std::filesystem::path& authorities = {}) {
    CurlHttp http(10s, authorities);
    std::optional<HttpReply> answer;
    http.send({.url = url, .form = FormFields{{"data", "init"}}}, [&](HttpReply reply) { answer = std::move(reply); });
    http.drain(20s);
    // A callback that never ran shows up as this error instead of an empty optional.
    return answer.value_or(HttpReply{.error = "no answer"});
}

TEST(Https, TheGameServerIsReachedOverTlsWhenItsCertificateIsTrusted) {
    Certificate certificate("IP:127.0.0.1");
    SecureServer server(certificate);
    const HttpReply reply =
        post(fmt::format("https://127.0.0.1:{}/server_request.php", server.port), certificate.write("trusted.pem"));
    EXPECT_TRUE(reply.success) << reply.error;
    EXPECT_EQ(reply.body, R"({"success": true, "echo": "init"})");
    EXPECT_EQ(server.requests, 1);
}

TEST(Https, ACertificateThatDoesNotVerifyIsRefusedBeforeAnythingIsSent) {
    Certificate certificate("IP:127.0.0.1");
    // It has the same names as the first, so only key and signature tell the two apart.
    Certificate stranger("IP:127.0.0.1");
    SecureServer server(certificate);
    const std::string url = fmt::format("https://127.0.0.1:{}/server_request.php", server.port);
    // This reaches for the same port, but the certificate names just the IP address.
    const std::string for_another_name = fmt::format("https://localhost:{}/server_request.php", server.port);
    const struct {
        const char* what;
        std::string url;
        std::filesystem::path authorities;
    } cases[] = {
        {"no authority of the system's signed it", url, {}},
        {"it is not the trusted one", url, stranger.write("stranger.pem")},
        {"it names another server", for_another_name, certificate.write("trusted.pem")},
    };
    for (const auto& [what, address, authorities] : cases) {
        const HttpReply reply = post(address, authorities);
        EXPECT_FALSE(reply.success) << what;
        EXPECT_THAT(reply.error, HasSubstr("certificate")) << what;
    }
    EXPECT_EQ(server.requests, 0);
}

}  // namespace
}  // namespace pendrake
