#pragma once

#include "platform/net/Http.h"

#include <vector>

namespace orlivane {

/// Real HTTP and HTTPS. Requests still under way when it goes are dropped.
class CurlHttp final : public Http {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;
    ~CurlHttp() override;

    std::shared_ptr<const HttpReply> Post(const std::string& address, const std::string& body) override;
    void Poll() override;

private:
    class Transfer;

    void* mMulti = nullptr;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};

} // namespace orlivane
