#pragma once

#include "core/Core/App/Config/ConfigSection.h"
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

    // A configuration section is one eager single instance answering for its interfaces, its class,
    // every declared base class and ConfigSection; ConfigService receives every one of them.
    template <class T>
    static Binder<T> BindConfigSection(Container& container) {
        return ContainerExtensions::BindWithParents<T, ConfigSection>(container);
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
