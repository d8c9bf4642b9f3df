#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Core/Modules/ModuleToken.h"
#include "engine/async/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace landrix {

// Puts a module's token, its cancellation token and its arguments into the module's container,
// so module code injects its token class (or ModuleToken<>), the CancellationToken that is
// cancelled when the module finishes, and its arguments type. The token is the caller's and must
// outlive the container; the cancellation token and the arguments are copied into it.
template <class TModuleToken, class TModuleArguments>
class ModuleInstaller final : public Installer {
    static_assert(std::is_base_of_v<ModuleToken<>, TModuleToken>, "a module token derives from ModuleToken");

public:
    ModuleInstaller(TModuleToken& token, CancellationToken cancellationToken, TModuleArguments arguments)
        : _token(token), _cancellationToken(std::move(cancellationToken)), _arguments(std::move(arguments)) {}
    // Binds no arguments.
    ModuleInstaller(TModuleToken& token, CancellationToken cancellationToken)
        : _token(token), _cancellationToken(std::move(cancellationToken)) {}

    void InstallBindings(Container& container) override {
        container.Bind<TModuleToken>().template To<ModuleToken<>>().FromInstance(_token).AsCached();
        container.Bind<TModuleToken>().FromInstance(_token).AsCached();
        container.Bind<CancellationToken>().FromInstance(
            std::make_unique<CancellationToken>(_cancellationToken));
        if (_arguments) {
            container.Bind<TModuleArguments>()
                .FromInstance(std::make_unique<TModuleArguments>(std::move(*_arguments)))
                .AsCached();
            _arguments.reset();
        }
    }

private:
    TModuleToken& _token;
    CancellationToken _cancellationToken;
    std::optional<TModuleArguments> _arguments;
};

}  // namespace landrix
