/*
 * Runs web requests through libcurl without blocking the caller. Send creates a CurlTransfer,
 * which has an easy handle for the request inside a multi handle of its own, and each Poll moves
 * it along until a response or an error comes out. Meanwhile libcurl calls Receive, which counts
 * the bytes and files them as headers or body. CurlNetwork holds libcurl's global set-up, so it
 * has to outlive its transfers. IsReachable asks the system's network interfaces and sends
 * nothing.
 */
#include "engine/net/curl_network.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/text.h"
#include "engine/math/math.h"

namespace tide {
namespace {

constexpr long kMaxRedirects = 3;
constexpr int kFirstErrorStatus = 400;

class CurlTransfer final : public Transfer {
public:
    // Only prepares the request; nothing is sent before the first Poll. libcurl copies the
    // strings, so `request` may go away afterwards, but it keeps `this` for the callbacks, so the
    // object must not move.
    CurlTransfer(const WebRequest& request, const std::string& authorities) {
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_NOBODY, long{request.method == WebRequest::Method::Head});
        // Zero would mean no limit at all.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long{std::max(CeilToInt(request.timeoutSeconds * 1000), 1)});
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Tidehold");
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // The first address may be plain HTTP, but a redirect is followed only to HTTPS.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::AddHeader>);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::AddToBody>);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        AvoidStalls();
        if (!authorities.empty()) TrustOnly(authorities);
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlTransfer() override {
        // libcurl wants this order: detach the easy handle, clean it up, and only then the multi
        // handle.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    std::optional<WebResponse> Poll() override {
        int count = 0;
        // The text lands in `error`, the first field of WebResponse, so the order of its fields
        // matters here and below.
        if (const CURLMcode code = curl_multi_perform(multi_, &count)) return WebResponse{curl_multi_strerror(code)};
        const CURLMsg* finished = curl_multi_info_read(multi_, &count);
        if (!finished) return std::nullopt;
        // Checked before the result, because a transfer that Receive has cut short would otherwise
        // be reported as a mere write error.
        if (receivedBytes_ > CurlNetwork::kMaxResponseBytes) return WebResponse{"The answer is too long"};
        if (finished->data.result != CURLE_OK) return WebResponse{curl_easy_strerror(finished->data.result)};

        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // An error status such as 404 keeps its headers and body beside the error text.
        if (status >= kFirstErrorStatus) response_.error = "HTTP status " + std::to_string(status);
        // The response is handed over once. The finished message has been taken from the queue as
        // well, so later calls return nothing.
        return std::move(response_);
    }

private:
    void AvoidStalls() {
        // Keeps libcurl from using signals for its time-outs, since those affect the whole
        // process.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name look-up that may hang.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // Parsing the bundle of all trusted roots takes several frames; from their folder only one is read.
        const char* rootsFolder = nullptr;
        // On a handle where no folder was set, this gives the one built into libcurl, or null.
        curl_easy_getinfo(easy_, CURLINFO_CAPATH, &rootsFolder);
        std::error_code ignored;
        if (rootsFolder && std::filesystem::is_directory(rootsFolder, ignored)) {
            // Done only when the folder exists, as dropping the bundle without it would leave no
            // roots and fail every HTTPS request.
            curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
        }
    }

    void TrustOnly(const std::string& authorities) {
        // The struct wants a mutable pointer, but CURL_BLOB_COPY makes libcurl take a copy and
        // leave the string alone.
        curl_blob blob{const_cast<char*>(authorities.data()), authorities.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy_, CURLOPT_CAINFO_BLOB, &blob);
        // Without clearing both the file and the folder, the system's authorities would be trusted
        // besides the given ones.
        curl_easy_setopt(easy_, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }

    /// Taking fewer bytes than were offered makes the library abort the transfer.
    template <void (CurlTransfer::*Take)(std::string_view)>
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        // libcurl passes 1 as the item size, so `count` is in bytes. The total is not reset on a
        // redirect, so headers of earlier answers use up the limit too.
        self.receivedBytes_ += count;
        if (self.receivedBytes_ > CurlNetwork::kMaxResponseBytes) return 0;
        (self.*Take)({bytes, count});
        return count;
    }

    void AddHeader(std::string_view line) {
        // After a redirect only the last answer's headers count.
        if (line.starts_with("HTTP/")) return response_.headers.clear();
        // Splits at the first colon only, so "Host: a:80" keeps "a:80" whole. Lines without a
        // colon, such as the blank one that ends the headers, are skipped.
        const size_t colon = line.find(':');
        if (colon != line.npos) response_.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }

    void AddToBody(std::string_view bytes) { response_.body += bytes; }

    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    WebResponse response_;
    size_t receivedBytes_ = 0;
};

// An interface can be listed without any address, hence the null check. Loopback is ruled out
// because it runs even on a device with no network.
bool IsConnected(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Delegating leaves the global set-up in one place, matched by the one clean-up in the destructor.
CurlNetwork::CurlNetwork(std::string authorities) : CurlNetwork() {
    authorities_ = std::move(authorities);
}

CurlNetwork::~CurlNetwork() {
    curl_global_cleanup();
}

bool CurlNetwork::IsReachable() const {
    ifaddrs* links = nullptr;
    // A failed query counts as unreachable.
    if (getifaddrs(&links) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) reachable |= IsConnected(*link);
    freeifaddrs(links);
    return reachable;
}

std::unique_ptr<Transfer> CurlNetwork::Send(const WebRequest& request) {
    return std::make_unique<CurlTransfer>(request, authorities_);
}

}  // namespace tide
