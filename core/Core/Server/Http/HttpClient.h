#pragma once

#include <string>
#include <vector>

#include "core/Core/Server/Http/IHttpTransport.h"

namespace landrix {

// A base address with default headers. Request addresses are the base followed by checked path
// parts (UrlPath::Join); no path addresses the base itself.
class HttpClient {
public:
    // Throws std::invalid_argument for a base that is not allowed (UrlPath).
    HttpClient(IHttpTransport& transport, std::string baseAddress);

    const std::string& BaseAddress() const { return _baseAddress; }
    // Sets or replaces a default header.
    void SetDefaultHeader(const std::string& name, std::string value);

    Task<HttpResponse> Send(std::string method, const std::vector<std::string>& path, std::string body = {},
                            std::string contentType = {}) const;

private:
    IHttpTransport* _transport;
    std::string _baseAddress;
    std::vector<std::pair<std::string, std::string>> _defaultHeaders;
};

}  // namespace landrix
