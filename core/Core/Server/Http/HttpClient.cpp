/*
 * Assembles requests from a fixed base address, the default headers and the caller's path parts,
 * and hands them to a transport it does not own. An unsafe path part throws out of Send itself
 * instead of faulting the returned task.
 */
#include "core/Core/Server/Http/HttpClient.h"

#include "core/Core/Server/Http/UrlPath.h"

namespace landrix {

HttpClient::HttpClient(IHttpTransport& transport, std::string baseAddress)
    : _transport(&transport), _baseAddress(std::move(baseAddress)) {
    // Called for its check alone: a refused base throws here, not at the first request.
    UrlPath::Join(_baseAddress, {});
}

void HttpClient::SetDefaultHeader(const std::string& name, std::string value) {
    for (auto& [existing, existingValue] : _defaultHeaders) {
        if (existing == name) {
            existingValue = std::move(value);
            return;
        }
    }
    _defaultHeaders.emplace_back(name, std::move(value));
}

Task<HttpResponse> HttpClient::Send(std::string method, const std::vector<std::string>& path, std::string body,
                                    std::string contentType) const {
    HttpRequest request;
    request.Method = std::move(method);
    request.Url = UrlPath::Join(_baseAddress, path);
    request.Headers = _defaultHeaders;
    request.Body = std::move(body);
    request.ContentType = std::move(contentType);
    return _transport->Send(std::move(request));
}

}  // namespace landrix
