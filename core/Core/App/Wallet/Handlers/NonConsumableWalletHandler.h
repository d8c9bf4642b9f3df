#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Core/App/Wallet/Data/TransactionRecord.h"
#include "core/Utilities/Extensions/EnumExtensions.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class CommonConfig;
class CommonProfile;

// The on/off items of the common profile. An item the configuration lists is stored under its
// configured name, whatever the case of the key it is asked by ("noads" finds "NoAds"). Turning
// an item on or off is reported as +1 / -1 with a final of 1 / 0.
class NonConsumableWalletHandler {
public:
    using State = std::shared_ptr<const IReadOnlyReactiveProperty<bool>>;

    NonConsumableWalletHandler(CommonProfile& profile, const CommonConfig& config);
    NonConsumableWalletHandler(const NonConsumableWalletHandler&) = delete;
    NonConsumableWalletHandler& operator=(const NonConsumableWalletHandler&) = delete;

    // The state of any key, created off on first use.
    std::shared_ptr<ReactiveProperty<bool>> Get(std::string_view key);
    // The same for a configured item only; throws naming the enum member otherwise.
    template <class E>
    requires std::is_enum_v<E> State Get(E value) {
        const auto& key = EnumExtensions::ToMemberName(value);
        if (!IsConfigured(key)) throw NotConfigured(TypeOf<E>(), static_cast<std::int64_t>(value));
        return Get(key);
    }

    // All three set the item to `flag`.
    void Set(std::string_view key, bool flag, std::string_view sourceType, std::string_view sourceId);
    void Add(std::string_view key, bool flag, std::string_view sourceType, std::string_view sourceId);
    void Remove(std::string_view key, bool flag, std::string_view sourceType, std::string_view sourceId);
    void Change(std::string_view key, bool flag, std::string_view sourceType, std::string_view sourceId);

    const Event<const TransactionRecord&>& OnChanged() const { return _onChanged; }

private:
    bool IsConfigured(std::string_view key) const;
    static std::invalid_argument NotConfigured(const TypeDescription& enumType, std::int64_t value);

    CommonProfile& _profile;
    const CommonConfig& _config;
    Event<const TransactionRecord&> _onChanged;
};

}  // namespace landrix
