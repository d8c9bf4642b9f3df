#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace landrix {

// One request of the backend client: an absolute address built by the caller, never resolved.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    // Sent as "Content-Type" when not empty.
    std::string ContentType;
    // Shortens the transport's total time-out for this request.
    std::optional<double> TimeoutSeconds;
};

struct HttpResponse {
    long Status = 0;
    std::string Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }
};

// The request got no HTTP answer: no connection, a failed name look-up or TLS check, a reset, the
// total time-out, or a reply larger than the transport accepts.
class HttpTransportError : public std::runtime_error {
public:
    enum class Kind { Connection, Timeout, ReplyTooLarge };
    HttpTransportError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}
    Kind ErrorKind() const { return _kind; }

private:
    Kind _kind;
};

}  // namespace landrix
