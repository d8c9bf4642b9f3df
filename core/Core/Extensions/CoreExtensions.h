#pragma once

#include "core/Core/App/Services/Service.h"
#include "core/Core/Extensions/ContainerExtensions.h"
#include "engine/async/CompletionSource.h"

namespace landrix {

class CoreExtensions {
public:
    // Every service is one eager single instance answering for its interfaces, its class, every
    // declared base class and Service.
    template <class T>
    static Binder<T> BindService(Container& container) {
        return ContainerExtensions::BindWithParents<T, Service>(container);
    }

    template <class T>
    static bool IsCompleted(const CompletionSource<T>& completionSource) {
        return completionSource.IsCompleted();
    }
    template <class T>
    static bool InProgress(const CompletionSource<T>& completionSource) {
        return !completionSource.IsCompleted();
    }
};

}  // namespace landrix
