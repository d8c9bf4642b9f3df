#pragma once

// The HTTP transport on libcurl's multi interface, driven from the frame loop: each Update pass
// moves every transfer on without blocking, so replies complete on the main thread with no worker
// thread and no lock. TLS peer and host checks stay on, redirects are not followed, the path is
// sent exactly as built, and every request has a total time-out.

#include <cstddef>
#include <map>
#include <memory>

#include "core/Core/Server/Http/IHttpTransport.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

struct CurlHttpTransportSettings {
    double TotalTimeoutSeconds = 100.0;
    std::size_t MaxReplyBytes = 4u << 20;
};

class CurlHttpTransport final : public IHttpTransport {
public:
    explicit CurlHttpTransport(CurlHttpTransportSettings settings = {});
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    // Refuses (faults with std::invalid_argument) an address that is neither https nor http to loopback.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) override;

    std::size_t PendingCount() const { return _transfers.size(); }
    // One non-blocking pass over the transfers; the frame loop calls it at Update.
    void Poll();

private:
    struct Transfer;

    void Release(void* easy);

    CurlHttpTransportSettings _settings;
    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    Subscription _frame;
};

}  // namespace landrix
