#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigSectionDrawer.h"
#include "core/Core/App/Wallet/Data/CurrencySettings.h"

namespace landrix {

class TypeDescription;

// The editor of the "Common" section: its plain settings, the energy settings and the wallet's
// item settings. On its first draw it brings the currency and on/off item lists into line with the
// marked enumerations: one record per member, in enumeration order, a stored record keeping every
// setting. Each record is a row whose "..." opens its tracking flags and icons.
class CommonConfigDrawer final : public ConfigSectionDrawerT<CommonConfig> {
public:
    static constexpr int LABEL_SIZE = 100;
    static constexpr int SHORT_LABEL_SIZE = 55;
    static constexpr int LARGE_LABEL_SIZE = 255;

    void Draw(Prefs& prefs, CommonConfig& config, const std::vector<ConfigSection*>& configs) override;

private:
    using Settings = std::shared_ptr<CurrencySettings>;
    // Marked enumerations with their member names, in the order found.
    using MarkedNames = std::vector<std::pair<const TypeDescription*, std::vector<std::string>>>;
    using NameMatch = std::function<bool(const std::string& stored, const std::string& member)>;
    using Foldouts = std::map<Settings, bool>;

    void DrawEnergy(CommonConfig& config);
    void DrawCurrencies(CommonConfig& config);
    void DrawNonConsumables(CommonConfig& config);
    static void FindSettings(std::optional<MarkedNames>& values, std::vector<Settings>& settings,
                             const std::vector<const TypeDescription*>& markedTypes, const NameMatch& matches);
    void DrawCurrencySettings(const Settings& data);
    void DrawNonConsumableSettings(const Settings& data);
    static void DrawWalletSettings(const Settings& data, Foldouts& foldout, const std::function<void()>& drawData,
                                   const std::function<void()>& drawMoreData);
    // The tracking flags and the default icon, which currencies and on/off items share.
    static void DrawItemDetails(CurrencySettings& data);
    static void DrawOtherIcons(CurrencySettings& data);

    std::optional<MarkedNames> _currencies;
    std::optional<MarkedNames> _nonConsumables;
    Foldouts _currenciesFoldouts;
    Foldouts _nonConsumablesFoldouts;
};

}  // namespace landrix
