/*
 * Posts web requests through libcurl's multi interface, so that nothing waits for the network.
 * Post makes a Transfer and hands out its reply; each Poll moves the transfers on, completes the
 * replies of those that ended, and drops them. The reply is shared with the caller and outlives
 * its Transfer. Replies complete only through Poll, except where a request can't even be started.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

namespace orlivane {
namespace {

/// Ample for a banner image; an answer that never ends must not fill the memory.
constexpr std::size_t kLargestBody = 8 << 20;

std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t size, void* target) {
    std::string& received = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes libcurl abort the transfer, so an answer over
    // 8,388,608 bytes ends as a failure, not as a shortened body.
    if (received.size() + size > kLargestBody)
        return 0;
    received.append(bytes, size);
    return size;
}

} // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, const std::string& body) : mMulti(multi) {
        // Naming a header with no value keeps the library from adding it.
        mHeaders = curl_slist_append(curl_slist_append(nullptr, "Accept:"), "Expect:");
        curl_easy_setopt(mEasy, CURLOPT_HTTPHEADER, mHeaders);
        curl_easy_setopt(mEasy, CURLOPT_URL, address.c_str());
        curl_easy_setopt(mEasy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The size must be set before the body: COPYPOSTFIELDS copies that many bytes, and without
        // it would stop at the first zero byte.
        curl_easy_setopt(mEasy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(mEasy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(mEasy, CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl keeps this pointer, so a Transfer must not move; hence no copying, and a
        // unique_ptr for each in the list.
        curl_easy_setopt(mEasy, CURLOPT_WRITEDATA, &mReceived);
        // To a proxy, this address would mean the proxy's own machine.
        if (address.starts_with("http://127."))
            curl_easy_setopt(mEasy, CURLOPT_PROXY, "");
        mReply->done = curl_multi_add_handle(mMulti, mEasy) != CURLM_OK;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the headers must
        // last as long as it may use them.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_slist_free_all(mHeaders);
    }

    std::shared_ptr<const HttpReply> Reply() const { return mReply; }

    void Hear(const CURLMsg& message) {
        if (message.easy_handle != mEasy || message.msg != CURLMSG_DONE)
            return;
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        // A 204 gives an empty body, which still counts as success; a 301 gives none.
        if (message.data.result == CURLE_OK && status / 100 == 2)
            mReply->body = std::move(mReceived);
        mReply->done = true;
    }

private:
    CURLM* mMulti;
    CURL* mEasy = curl_easy_init();
    curl_slist* mHeaders = nullptr;
    std::string mReceived;
    std::shared_ptr<HttpReply> mReply = std::make_shared<HttpReply>();
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    mMulti = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers detach themselves from mMulti as they go, so they must go before it.
    mTransfers.clear();
    curl_multi_cleanup(mMulti);
    curl_global_cleanup();
}

std::shared_ptr<const HttpReply> CurlHttp::Post(const std::string& address, const std::string& body) {
    return mTransfers.emplace_back(std::make_unique<Transfer>(mMulti, address, body))->Reply();
}

void CurlHttp::Poll() {
    if (mTransfers.empty())
        return;
    int remaining = 0;
    curl_multi_perform(mMulti, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &remaining))
        for (const auto& transfer : mTransfers)
            transfer->Hear(*message);
    // Only after the messages are read, since removing a handle invalidates its message.
    std::erase_if(mTransfers, [](const auto& transfer) { return transfer->Reply()->done; });
}

} // namespace orlivane
