/*
 * Draws and edits the analytics configuration in an immediate-mode GUI, where a control shows a
 * value and returns the edited one in the same call. Draw lays out the section and handles three
 * drivers in turn; an open foldout lists that driver's properties and a toggle tree of the
 * catalogued events. Foldout states are kept in Prefs, while edits go straight into the
 * configuration. Begin and End calls have to pair up on every path, early exits included.
 */
#include "core/Core/Analytics/Config/AnalyticsConfigDrawer.h"

#include <algorithm>

#include "core/Utilities/Engine/GUI/GUITools.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/gui/IGui.h"

namespace landrix {
namespace {

// Call only while a GUI is current, as the pointer is dereferenced without a check.
IGui& Gui() {
    return *IGui::Current();
}

}  // namespace

AnalyticsConfigDrawer::AnalyticsConfigDrawer()
    : _events(AnalyticsEventCatalogue::Entries()), _titleLabel(GuiStyle::Label()) {
    _titleLabel.FontSize = 21;
    _titleLabel.Bold = true;
}

void AnalyticsConfigDrawer::Draw(Prefs& prefs, AnalyticsConfig& config, const std::vector<ConfigSection*>&) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    // An empty column 15 wide indents everything drawn after it.
    gui.BeginVertical(GuiLayout{.Width = 15.0f});
    gui.Label("");
    gui.EndVertical();
    gui.BeginVertical();
    GUITools::DrawSimpleFields(config, {});
    DrawAnalyticsDriver(config.QuenbylyticDriverData, prefs, "Quenblytics");
    DrawAnalyticsDriver(config.AttributionDriverData, prefs, "Attribution");
    DrawAnalyticsDriver(config.CloudAnalyticsDriverData, prefs, "CloudSdk");
    gui.EndVertical();
    gui.EndHorizontal();
}

void AnalyticsConfigDrawer::DrawAnalyticsDriver(AnalyticsDriverConfig& config, Prefs& prefs, std::string_view name) {
    auto& gui = Gui();
    gui.BeginHorizontal();
    // Pruned only while nothing earlier in the pass changed, so a pruning never hides an edit.
    if (!gui.Changed()) {
        const auto removed = std::erase_if(config.EventsData, [](const EventData& rule) {
            return !AnalyticsEventCatalogue::Contains(rule.Name) || !rule.MakeSense();
        });
        // Marks the pruning as a change, which also makes the drivers drawn later in this pass
        // leave their own pruning to another pass.
        if (removed > 0) gui.SetChanged(true);
    }
    config.Enabled = gui.Toggle(config.Enabled, "", GuiLayout{.Width = 10.0f});
    const std::string key = "AnalyticsConfigDrawer." + std::string(name);
    // A disabled driver is drawn closed whatever Prefs holds. The stored state is written only
    // when the foldout differs from what was shown, so an open driver that is switched off opens
    // again when switched back on.
    const bool shown = config.Enabled && prefs.GetBool(key, false);
    const bool enabled = gui.Enabled();
    // Combined with the outer state, so a GUI that is already disabled stays so; the saved value
    // is restored right after the foldout.
    gui.SetEnabled(enabled && config.Enabled);
    const bool open = GUITools::DrawFoldout(name, shown, 0.0f);
    gui.SetEnabled(enabled);
    if (open != shown) prefs.SetBool(key, open);
    gui.EndHorizontal();
    if (!open) return;

    GUITools::BeginSection();
    GUITools::DrawSimpleFields(config, {"Enabled", "Properties"});
    gui.Space(12.0f);
    gui.Label("Supported Properties", _titleLabel);
    DrawPropertiesList(config.Properties);
    gui.Label("Supported Events", _titleLabel);
    for (const auto& event : _events) DrawEvent(config, event);
    GUITools::EndSection();
}

void AnalyticsConfigDrawer::DrawEvent(AnalyticsDriverConfig& config, const AnalyticsEventCatalogue::Entry& event) {
    // Rules are set elements: edit a copy and put it back.
    EventData probe;
    // Only the name is filled in, so the lookup relies on the set comparing rules by name.
    probe.Name = event.Name;
    auto stored = config.EventsData.find(probe);
    const bool scratch = stored == config.EventsData.end();
    EventData rule = scratch ? _temporaryData : *stored;
    rule.Name = event.Name;

    const bool on = GUITools::DrawField<bool>(event.Name, !rule.FullyDisabled, 0.0f, 0.0f, GUITools::LABEL_SIZE);
    rule.FullyDisabled = !on;
    // While the event is off its parameters are not drawn, and the disabled ones stay in the rule
    // for when it is switched on again.
    if (on) {
        GUITools::BeginSection();
        for (const auto& parameter : event.Parameters) {
            const bool kept = GUITools::DrawField<bool>(parameter, rule.DisabledParams.count(parameter) == 0, 0.0f, 0.0f,
                                                        GUITools::LABEL_SIZE);
            if (kept)
                rule.DisabledParams.erase(parameter);
            else
                rule.DisabledParams.insert(parameter);
        }
        GUITools::EndSection();
    }

    if (scratch) {
        if (rule.MakeSense()) {
            config.EventsData.insert(rule);
            // The scratch rule is shared by all events without a rule, so it is emptied here;
            // otherwise the next such event would start with this one's switches.
            _temporaryData = EventData();
        } else {
            _temporaryData = rule;
        }
        return;
    }
    // The set is touched only on a real difference. The erase invalidates the iterator, but the
    // rule is a separate copy and can still be inserted.
    if (rule.FullyDisabled != stored->FullyDisabled || rule.DisabledParams != stored->DisabledParams) {
        config.EventsData.erase(stored);
        config.EventsData.insert(rule);
    }
}

void AnalyticsConfigDrawer::DrawPropertiesList(std::vector<std::string>& properties) {
    auto& gui = Gui();
    const GuiLayout button{.Width = 20.0f};
    for (std::size_t i = 0; i < properties.size();) {
        gui.BeginHorizontal();
        properties[i] = GUITools::DrawTextField("", properties[i], GUITools::LABEL_SIZE);
        if (gui.Button("-", button)) {
            properties.erase(properties.begin() + static_cast<std::ptrdiff_t>(i));
            gui.EndHorizontal();
            // The index stays put because the next entry has moved into this place: after removing
            // entry 1 of 0, 1, 2, the old entry 2 is drawn as entry 1.
            continue;
        }
        gui.EndHorizontal();
        ++i;
    }
    gui.BeginHorizontal();
    gui.Label(" ");
    if (gui.Button("+", button)) properties.emplace_back();
    gui.EndHorizontal();
}

}  // namespace landrix
