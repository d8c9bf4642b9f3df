#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/Core/App/Wallet/Data/CurrencyValueType.h"
#include "engine/assets/CatalogRef.h"

namespace landrix {

// The configuration of one wallet item, an entry of the common configuration's currency lists.
// Lists hold it by shared pointer: two records are the same record only when they are one object.
class CurrencySettings {
public:
    // The name is the item's key; the JSON reader makes records with an empty name and fills it in.
    explicit CurrencySettings(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;
    // The balance a consumable starts with when first used.
    std::int32_t Default = 0;
    CurrencyValueType ValueType = CurrencyValueType::Currency;
    // Whether positive / negative changes are reported to analytics.
    bool TrackIncome = true;
    bool TrackExpense = true;
    // Icons for the configuration editor; nothing reads them at run time.
    std::map<std::string, CatalogRef> OtherIcons;
    CatalogRef DefaultIcon;
};

}  // namespace landrix
