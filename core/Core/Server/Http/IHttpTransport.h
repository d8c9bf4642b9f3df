#pragma once

#include "core/Core/Server/Http/HttpMessages.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace landrix {

// Sends requests and completes them on the main thread. A request that gets no HTTP answer
// faults with HttpTransportError; a cancelled one ends as cancelled and is released.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {}) = 0;
};

}  // namespace landrix
