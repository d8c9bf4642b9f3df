/*
 * Turns support commands into wallet changes. ApplyCommand passes the batch to ExecuteEach, which
 * calls Apply for the commands; Apply has ReadChange check the message before the wallet is
 * touched. A bad message surfaces as a runtime_error that Apply logs, so it does not stop the rest
 * of the batch. Construct has to run first, as the wallet and configuration pointers are null
 * until then.
 */
#include "core/Core/Server/ResourceCommandsHandler.h"

#include <limits>
#include <stdexcept>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"

namespace landrix {

namespace {

struct ResourceChange {
    std::shared_ptr<CurrencySettings> Currency;
    std::int32_t Amount = 0;
};

// Returns a complete, checked change or throws with the reason, so the caller never sees a partly
// read message.
ResourceChange ReadChange(const CommonConfig& config, std::string_view message) {
    JsonValue json;
    if (!Json::TryParse(message, json) || !json.is_object()) throw std::runtime_error("the message is not an object");
    auto currency = json.find("Currency");
    if (currency == json.end() || !currency->is_string()) throw std::runtime_error("no text \"Currency\"");
    ResourceChange change;
    change.Currency = config.GetCurrencySettings(currency->get_ref<const std::string&>());
    // Covers both an unknown name and a currency of another value type, since Amount is an
    // integer.
    if (!change.Currency || change.Currency->ValueType != CurrencyValueType::Currency)
        throw std::runtime_error("\"" + currency->get<std::string>() + "\" is no integer currency");
    auto amount = json.find("Amount");
    // 2147483647 is the largest amount accepted and 2147483648 is refused, as are 0, negative
    // numbers and 50.0, which is parsed as a float. The unsigned test looks at the value before
    // any conversion to a signed type; without the limits the cast below could change the amount.
    if (amount == json.end() || !amount->is_number_integer() || amount->get<std::int64_t>() <= 0 ||
        (amount->is_number_unsigned() && amount->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) ||
        amount->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error("\"Amount\" is not a whole positive 32-bit amount");
    change.Amount = static_cast<std::int32_t>(amount->get<std::int64_t>());
    return change;
}

}  // namespace

void ResourceCommandsHandler::Construct(Wallet& wallet, CommonConfig& commonConfig) {
    _wallet = &wallet;
    _config = &commonConfig;
}

bool ResourceCommandsHandler::Apply(const CommandModel& command) {
    const bool add = command.Action == AdminCommandsTypes::ADD_RESOURCE;
    // False tells the caller that the command belongs to another handler; a failed command of this
    // kind still returns true.
    if (!add && command.Action != AdminCommandsTypes::REMOVE_RESOURCE) return false;
    try {
        const ResourceChange change = ReadChange(*_config, command.Message);
        // The command's id goes along as the source id, so a wallet change can be traced back to
        // its command.
        const SourceData source(SourceType, command.UUID);
        if (add) {
            _wallet->Add(*change.Currency, change.Amount, source);
        } else if (!_wallet->Remove(*change.Currency, change.Amount, source)) {
            Log::Error("Support command " + command.UUID + ": the balance of " + change.Currency->Name +
                       " is below " + std::to_string(change.Amount) + "; nothing is removed");
        }
    } catch (const std::runtime_error& error) {
        Log::Error("Support command " + command.UUID + " skipped: " + error.what());
    }
    return true;
}

Task<ExecutedCommandIds> ResourceCommandsHandler::ApplyCommand(const AdminCommandsWrapper& commands) {
    // The commands are executed before this returns; the task is already complete and just fits
    // the interface.
    return Tasks::FromResult(ExecuteEach(commands, [this](const CommandModel& command) { return Apply(command); }));
}

}  // namespace landrix
