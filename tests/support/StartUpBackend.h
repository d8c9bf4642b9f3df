#pragma once

#include <optional>

#include "core/Core/Server/BackendAddress.h"
#include "server/LocalBackend.h"

namespace landrix::testing {

// The local backend on a free loopback port as the one backend of the common configuration,
// for tests that run the whole start-up: the server service's start-up ends against it.
struct StartUpBackend {
    backend::LocalBackend backend;

    StartUpBackend() {
        backend.Start();
        BackendAddress::Override(backend.BaseAddress());
    }
    ~StartUpBackend() { BackendAddress::Override(std::nullopt); }
    StartUpBackend(const StartUpBackend&) = delete;
    StartUpBackend& operator=(const StartUpBackend&) = delete;
};

}  // namespace landrix::testing
