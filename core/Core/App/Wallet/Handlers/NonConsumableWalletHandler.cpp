/*
 * Keeps on/off items as observable flags in the profile, created as off on first access. Set, Add
 * and Remove share one path, which ignores unconfigured keys and sends a record only when the flag
 * really flips.
 */
#include "core/Core/App/Wallet/Handlers/NonConsumableWalletHandler.h"

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Handlers/WalletErrors.h"

namespace landrix {

NonConsumableWalletHandler::NonConsumableWalletHandler(CommonProfile& profile, const CommonConfig& config)
    : _profile(profile), _config(config) {}

bool NonConsumableWalletHandler::IsConfigured(std::string_view key) const {
    return _config.GetNonConsumableSettings(key) != nullptr;
}

std::invalid_argument NonConsumableWalletHandler::NotConfigured(const TypeDescription& enumType,
                                                                std::int64_t value) {
    // A value without a named member is shown as its number. The exception is returned, not
    // thrown, so the caller does the throwing.
    const auto* member = enumType.FindEnumValue(value);
    return WalletErrors::SettingsNotFound(member ? member->Name : std::to_string(value));
}

std::shared_ptr<ReactiveProperty<bool>> NonConsumableWalletHandler::Get(std::string_view key) {
    const auto settings = _config.GetNonConsumableSettings(key);
    // The configured name is the storage key when there is one, so every spelling the
    // configuration resolves to one item shares one flag. An unconfigured key gets an entry under
    // its own text.
    auto& stored = _profile.NonConsumables[settings ? settings->Name : std::string(key)];
    if (!stored) stored = std::make_shared<ReactiveProperty<bool>>(false);
    return stored;
}

void NonConsumableWalletHandler::Set(std::string_view key, bool flag, std::string_view sourceType,
                                     std::string_view sourceId) {
    Change(key, flag, sourceType, sourceId);
}

void NonConsumableWalletHandler::Add(std::string_view key, bool flag, std::string_view sourceType,
                                     std::string_view sourceId) {
    Change(key, flag, sourceType, sourceId);
}

void NonConsumableWalletHandler::Remove(std::string_view key, bool flag, std::string_view sourceType,
                                        std::string_view sourceId) {
    // The flag is the state to end in, passed on unchanged: false turns the item off.
    Change(key, flag, sourceType, sourceId);
}

void NonConsumableWalletHandler::Change(std::string_view key, bool flag, std::string_view sourceType,
                                        std::string_view sourceId) {
    const auto settings = _config.GetNonConsumableSettings(key);
    // Leaves before Get, which would otherwise create an entry for an unconfigured key.
    if (!settings) return;
    const auto state = Get(key);
    // Repeating the current state is silent. Turning an item on reports a change of +1 with a
    // final 1, and turning it off reports -1 with a final 0.
    if (state->Value() == flag) return;
    state->SetValue(flag);
    _onChanged.Invoke(TransactionRecord{settings, settings->Name, flag ? 1 : -1, flag ? 1 : 0,
                                        std::string(sourceType), std::string(sourceId)});
}

}  // namespace landrix
