/*
 * Draws the editor for the common settings and writes edits straight back into the configuration
 * object. Draw shows the plain fields, then energy, currencies and on/off items; the last two
 * first pass through FindSettings, which rebuilds the stored list once per drawer and caches the
 * enumeration names used for the rows. Both kinds of record share DrawWalletSettings, which
 * handles the row and its foldout and takes the differing contents as callbacks. Every layout
 * group that is begun has to be ended on each path, including the early exits of the icon loop.
 */
#include "core/Core/App/Config/CommonConfigDrawer.h"

#include <algorithm>
#include <cctype>

#include "core/Core/App/Wallet/Attributes/ConsumableCurrenciesAttribute.h"
#include "core/Core/App/Wallet/Attributes/NonConsumableAttribute.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "core/Utilities/Extensions/EnumExtensions.h"
#include "core/Utilities/Extensions/TypeExtensions.h"
#include "engine/gui/IGui.h"

namespace landrix {
namespace {

// The current GUI is dereferenced unchecked, so the drawing methods may run only while one is set.
IGui& Gui() {
    return *IGui::Current();
}

GuiLayout EditButton() {
    return GuiLayout{.Width = static_cast<float>(GUITools::EDIT_BUTTON_SIZE)};
}

bool SameName(const std::string& stored, const std::string& member) {
    return stored == member;
}

// On/off items match as the wallet matches them: in any case ("NoAds" is the member "noads").
bool SameItemName(const std::string& stored, const std::string& member) {
    // The overload with both end iterators also compares lengths, so a name never matches a mere
    // prefix of another.
    return std::equal(stored.begin(), stored.end(), member.begin(), member.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

void CommonConfigDrawer::Draw(Prefs&, CommonConfig& config, const std::vector<ConfigSection*>&) {
    GUITools::DrawSimpleFields(config, {});
    DrawEnergy(config);
    DrawCurrencies(config);
    DrawNonConsumables(config);
}

void CommonConfigDrawer::DrawEnergy(CommonConfig& config) {
    GUITools::BeginSection("Energy:");
    Gui().BeginHorizontal();
    GUITools::DrawSimpleFields(config.EnergyConfig, {});
    Gui().EndHorizontal();
    GUITools::EndSection();
}

void CommonConfigDrawer::DrawCurrencies(CommonConfig& config) {
    // Called on every draw, but only the first call does work. It has to run before the loop,
    // which dereferences _currencies.
    FindSettings(_currencies, config.Currencies, TypeExtensions::GetAllTypesWithAttribute<ConsumableCurrenciesAttribute>(),
                 SameName);
    GUITools::BeginSection("Currencies:");
    for (const auto& [type, names] : *_currencies) {
        GUITools::BeginSection(type->Name() + ":");
        for (const auto& name : names)
            if (auto record = config.GetCurrencySettings(name)) DrawCurrencySettings(record);
        GUITools::EndSection();
    }
    GUITools::EndSection();
}

void CommonConfigDrawer::DrawNonConsumables(CommonConfig& config) {
    FindSettings(_nonConsumables, config.NonConsumables,
                 TypeExtensions::GetAllTypesWithAttribute<NonConsumableAttribute>(), SameItemName);
    GUITools::BeginSection("NonConsumables:");
    for (const auto& [type, names] : *_nonConsumables) {
        GUITools::BeginSection(type->Name() + ":");
        for (const auto& name : names)
            if (auto record = config.GetNonConsumableSettings(name)) DrawNonConsumableSettings(record);
        GUITools::EndSection();
    }
    GUITools::EndSection();
}

// Rebuilds the list to follow the marked enumerations: a record that matches a member is reused
// with its settings, and a member without one gets a new record. Records that match no member are
// dropped. For members A and B and stored records B and X, the result is a new A followed by the
// stored B.
void CommonConfigDrawer::FindSettings(std::optional<MarkedNames>& values, std::vector<Settings>& settings,
                                      const std::vector<const TypeDescription*>& markedTypes, const NameMatch& matches) {
    // The filled optional marks the work as done, so a list replaced later is not reconciled again
    // by this drawer.
    if (values) return;
    values.emplace();
    for (const TypeDescription* type : markedTypes) {
        auto members = type->EnumMembers();
        // Sorting by value fixes the row order; the stable sort keeps members with equal values in
        // the order they were described.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.Value < b.Value; });
        std::vector<std::string> names;
        for (const auto& member : members) names.push_back(EnumExtensions::ToMemberName(*type, member.Value));
        values->emplace_back(type, std::move(names));
    }
    // The copy keeps the old records alive and searchable while the configuration's list is
    // emptied and refilled.
    std::vector<Settings> stored = settings;
    settings.clear();
    for (const auto& [type, names] : *values) {
        for (const auto& name : names) {
            auto found = std::find_if(stored.begin(), stored.end(),
                                      [&](const Settings& record) { return record && matches(record->Name, name); });
            Settings record = found != stored.end() ? *found : std::make_shared<CurrencySettings>(name);
            // This compares pointers, so one stored record that matches several names is listed
            // once.
            if (std::find(settings.begin(), settings.end(), record) == settings.end()) settings.push_back(record);
        }
    }
}

void CommonConfigDrawer::DrawCurrencySettings(const Settings& data) {
    DrawWalletSettings(
        data, _currenciesFoldouts,
        [&data] {
            if (data->ValueType == CurrencyValueType::Currency)
                data->Default = GUITools::DrawField<std::int32_t>("Default:", data->Default, 0.0f, 0.0f, SHORT_LABEL_SIZE);
        },
        [&data] {
            DrawItemDetails(*data);
            DrawOtherIcons(*data);
        });
}

void CommonConfigDrawer::DrawNonConsumableSettings(const Settings& data) {
    // The empty function means that nothing is drawn beside the name, since on/off items show no
    // default amount.
    DrawWalletSettings(data, _nonConsumablesFoldouts, {}, [&data] { DrawItemDetails(*data); });
}

void CommonConfigDrawer::DrawItemDetails(CurrencySettings& data) {
    data.TrackIncome = GUITools::DrawField<bool>("Track Income", data.TrackIncome, 0.0f, 0.0f, LABEL_SIZE);
    data.TrackExpense = GUITools::DrawField<bool>("Track Expense", data.TrackExpense, 0.0f, 0.0f, LABEL_SIZE);
    Gui().Space(5.0f);
    Gui().BeginHorizontal();
    data.DefaultIcon = GUITools::DrawField<CatalogRef>("Default Icon", data.DefaultIcon, 0.0f, 0.0f, LABEL_SIZE);
    if (Gui().Button("↺", EditButton())) data.DefaultIcon = CatalogRef();
    Gui().EndHorizontal();
}

void CommonConfigDrawer::DrawWalletSettings(const Settings& data, Foldouts& foldout, const std::function<void()>& drawData,
                                            const std::function<void()>& drawMoreData) {
    auto& gui = Gui();
    const bool enabled = gui.Enabled();
    // A record starts closed, and try_emplace leaves a state already stored untouched. The key is
    // the shared pointer, so the foldout belongs to the record rather than to its name and also
    // keeps the record alive.
    bool& open = foldout.try_emplace(data, false).first->second;
    gui.BeginVertical();
    gui.BeginHorizontal();
    open = gui.Toggle(open, "...", GUITools::ButtonStyle(), EditButton());
    // The name is shown disabled and its result discarded, because it ties the record to an
    // enumeration member. The previous enabled state is restored, not forced to true, so a
    // surrounding disabled area stays disabled.
    gui.SetEnabled(false);
    (void)gui.TextField(data->Name, GuiLayout{.Width = static_cast<float>(LARGE_LABEL_SIZE)});
    gui.SetEnabled(enabled);
    if (drawData) drawData();
    gui.EndHorizontal();
    if (open) {
        gui.BeginHorizontal();
        gui.Space(20.0f);
        gui.BeginVertical();
        gui.Space(10.0f);
        if (drawMoreData) drawMoreData();
        gui.EndVertical();
        gui.EndHorizontal();
        gui.Space(10.0f);
    }
    gui.EndVertical();
}

void CommonConfigDrawer::DrawOtherIcons(CurrencySettings& data) {
    auto& gui = Gui();
    auto& icons = data.OtherIcons;
    for (auto entry = icons.begin(); entry != icons.end(); ++entry) {
        gui.BeginHorizontal();
        if (gui.Button("-", EditButton())) {
            // Erasing invalidates the iterator, so the loop stops here after closing the row; the
            // remaining icons appear again on the next draw.
            icons.erase(entry);
            gui.EndHorizontal();
            break;
        }
        // A copy is needed because the key is compared with the edited text after the row is
        // drawn.
        const std::string key = entry->first;
        const std::string edited = gui.TextField(key, GuiLayout{.Width = static_cast<float>(SHORT_LABEL_SIZE)});
        entry->second = GUITools::DrawField<CatalogRef>("", entry->second, 0.0f, 0.0f, LABEL_SIZE);
        if (gui.Button("↺", EditButton())) entry->second = CatalogRef();
        // A rename lands only on a free key, so typing never wipes another icon's entry.
        if (edited == key || icons.count(edited) > 0) {
            gui.EndHorizontal();
            continue;
        }
        // The reference's GUID must be read before the erase destroys the entry. Changing "a" to a
        // free "ab" removes "a" and stores a new reference with the same GUID under "ab"; the loop
        // then ends because its iterator is gone.
        const std::string guid = entry->second.AssetGuid();
        icons.erase(entry);
        icons[edited] = CatalogRef(guid);
        gui.EndHorizontal();
        break;
    }
    // A new icon starts under the empty key and gets its real name through the rename above.
    if (gui.Button("+", EditButton())) icons[""] = CatalogRef();
}

}  // namespace landrix
