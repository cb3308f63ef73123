/*
 * Sends real requests from CurlNetwork to an httplib server run by the test itself. Tests that
 * need routes set them first, then create a Listening, which serves them and supplies the URLs.
 * Send returns a Transfer at once, and Finish polls it until the response is there. The cases
 * cover plain answers, failures that must be reported as errors, timeouts, and which certificates
 * are accepted.
 */
#include "engine/net/curl_network.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/certificates.h"
#include "tests/support/listening.h"

namespace tide {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Blocks until the transfer has an answer, sleeping a millisecond after each empty poll. The
// response is copied out, so a temporary transfer may be passed: it lives until the end of the
// calling statement.
WebResponse Finish(Transfer& transfer) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (auto response = transfer.Poll()) return *response;
    }
}

class CurlNetworkTest : public testing::Test {
protected:
    WebResponse Get(const std::string& url) { return Finish(*network.Send({.url = url})); }

    CurlNetwork network;
    // A Listening is local to its test, so it is gone before this server is destroyed.
    httplib::Server server;
};

TEST_F(CurlNetworkTest, GetsHeadersAndBody) {
    server.Get("/time", [](const Request& request, Response& response) {
        response.set_header("date", "today");
        response.set_content(request.get_param_value("zone"), "text/plain");
    });
    const Listening host(server);

    EXPECT_EQ(Get(host.Url("/time?zone=UTC")).body, "UTC");
    // httplib answers a HEAD request from the GET route but leaves out the body, so the headers
    // arrive alone.
    const WebResponse head = Finish(*network.Send({WebRequest::Method::Head, host.Url("/time?zone=UTC")}));
    EXPECT_TRUE(head.Succeeded()) << head.error;
    // Set as "date" and read as "Date": the names of headers ignore case.
    EXPECT_EQ(head.Header("Date"), "today");
    EXPECT_EQ(head.body, "");
}

TEST_F(CurlNetworkTest, BadAnswersAreErrors) {
    server.Get("/broken", [](const Request&, Response& response) { response.status = 503; });
    // A redirect must not lead from the web to a local file.
    server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    // Sends 64 KiB at a time without end, so only the client's own limit on length can finish the
    // transfer.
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
        // Kept for use after the block, when nothing listens at this address any more and
        // connecting fails.
        closed = host.Url("/");
    }
    for (const std::string& url : {closed, std::string("file:///dev/null"), std::string()}) {
        EXPECT_FALSE(Get(url).Succeeded()) << url;
    }
}

TEST_F(CurlNetworkTest, AHangingServerTimesOutWithoutBlocking) {
    std::promise<void> release;
    // The handler holds its request until the promise is kept. The future is shared because two
    // requests wait on it, and because httplib's handlers must be copyable.
    server.Get("/", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    const Listening host(server);

    auto patient = network.Send({.url = host.Url("/"), .timeoutSeconds = 600});
    // An empty poll right after Send shows that neither call waits for the server.
    EXPECT_FALSE(patient->Poll());
    EXPECT_THAT(Finish(*network.Send({.url = host.Url("/"), .timeoutSeconds = 0.1f})).error, HasSubstr("Timeout"));
    EXPECT_FALSE(patient->Poll());
    // Dropping the transfer abandons a request that is still waiting for its answer.
    patient.reset();
    // Must come before host is destroyed: a server thread that still waits in the handler cannot
    // be joined.
    release.set_value();
}

TEST_F(CurlNetworkTest, TrustsAServerOnlyWhenAnAuthorityItTrustsVouchesForIt) {
    const Credentials authority = Authority();
    const Credentials vouched = SignedBy(authority);
    // Hides the fixture's plain server, so host serves HTTPS with the signed certificate.
    httplib::SSLServer server(vouched.certificate.get(), vouched.key.get());
    server.Get("/", [](const Request&, Response& response) { response.set_content("sure", "text/plain"); });
    const Listening host(server);

    CurlNetwork trusting(authority.Pem());
    const WebResponse answer = Finish(*trusting.Send({.url = host.Url("/", "https")}));
    EXPECT_TRUE(answer.Succeeded()) << answer.error;
    EXPECT_EQ(answer.body, "sure");
    // The same server, to a client that trusts only the system's authorities.
    EXPECT_THAT(Get(host.Url("/", "https")).error, HasSubstr("peer certificate"));
    // And a client that trusts another authority.
    CurlNetwork other(Authority().Pem());
    EXPECT_FALSE(Finish(*other.Send({.url = host.Url("/", "https")})).Succeeded());
}

TEST_F(CurlNetworkTest, RefusesASelfSignedCertificate) {
    const Credentials impostor = SelfSigned();
    httplib::SSLServer server(impostor.certificate.get(), impostor.key.get());
    // No route is needed, as the handshake fails before any request is sent.
    const Listening host(server);
    EXPECT_THAT(Get(host.Url("/", "https")).error, HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace tide
