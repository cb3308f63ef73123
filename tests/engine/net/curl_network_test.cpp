#include "engine/net/curl_network.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/listening.h"

namespace tide {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

WebResponse Finish(Transfer& transfer) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (auto response = transfer.Poll()) return *response;
    }
}

class CurlNetworkTest : public testing::Test {
protected:
    WebResponse Get(const std::string& url) { return Finish(*network.Send({.url = url})); }

    CurlNetwork network;
    httplib::Server server;
};

TEST_F(CurlNetworkTest, GetsHeadersAndBody) {
    server.Get("/time", [](const Request& request, Response& response) {
        response.set_header("date", "today");
        response.set_content(request.get_param_value("zone"), "text/plain");
    });
    const Listening host(server);

    EXPECT_EQ(Get(host.Url("/time?zone=UTC")).body, "UTC");
    const WebResponse head = Finish(*network.Send({WebRequest::Method::Head, host.Url("/time?zone=UTC")}));
    EXPECT_TRUE(head.Succeeded()) << head.error;
    EXPECT_EQ(head.Header("Date"), "today");
    EXPECT_EQ(head.body, "");
}

TEST_F(CurlNetworkTest, BadAnswersAreErrors) {
    server.Get("/broken", [](const Request&, Response& response) { response.status = 503; });
    server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    server.Get("/endless", [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/plain",
                                              [chunk = std::string(1 << 16, 'x')](size_t, httplib::DataSink& sink) {
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
    });
    std::string closed;
    {
        const Listening host(server);
        EXPECT_THAT(Get(host.Url("/broken")).error, HasSubstr("503"));
        EXPECT_THAT(Get(host.Url("/to-file")).error, HasSubstr("protocol"));
        EXPECT_THAT(Get(host.Url("/endless")).error, HasSubstr("too long"));
        closed = host.Url("/");
    }
    for (const std::string& url : {closed, std::string("file:///dev/null"), std::string()}) {
        EXPECT_FALSE(Get(url).Succeeded()) << url;
    }
}

TEST_F(CurlNetworkTest, AHangingServerTimesOutWithoutBlocking) {
    std::promise<void> release;
    server.Get("/", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    const Listening host(server);

    auto patient = network.Send({.url = host.Url("/"), .timeoutSeconds = 600});
    EXPECT_FALSE(patient->Poll());
    EXPECT_THAT(Finish(*network.Send({.url = host.Url("/"), .timeoutSeconds = 0.1f})).error, HasSubstr("Timeout"));
    EXPECT_FALSE(patient->Poll());
    patient.reset();
    release.set_value();
}

TEST_F(CurlNetworkTest, RefusesASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const Listening host(impostor);
    EXPECT_THAT(Get(host.Url("/", "https")).error, HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace tide
