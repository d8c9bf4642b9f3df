/*
 * Draws configuration sections as a sorted list of foldouts, each with the drawer registered for
 * its type. RegisterDrawer collects factories, GetDrawer makes a drawer on first need and keeps
 * it, and DrawAllEntries sorts the sections, restores their open state from the preferences and
 * draws the open ones. The registrations, live drawers and marked sections are shared by the whole
 * process. MarkFrameworkSections must run before other section types are registered, or those are
 * marked too.
 */
#include "core/Core/App/Config/ConfigGUI.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <typeindex>

#include "core/Utilities/Engine/GUI/GUITools.h"
#include "core/Utilities/Engine/Prefs.h"
#include "engine/meta/TypeDescription.h"
#include "engine/meta/TypeOf.h"
#include "engine/meta/TypeRegistry.h"

namespace landrix {
namespace {

struct DrawerType {
    std::type_index Drawer;
    std::type_index Section;
    std::function<std::unique_ptr<ConfigSectionDrawer>()> Make;
};

// A static inside a function is created on first use, so a drawer can be registered even during
// the static initialization of another source file.
std::vector<DrawerType>& DrawersTypes() {
    static std::vector<DrawerType> types;
    return types;
}

std::map<std::type_index, std::unique_ptr<ConfigSectionDrawer>>& Drawers() {
    static std::map<std::type_index, std::unique_ptr<ConfigSectionDrawer>> drawers;
    return drawers;
}

std::set<std::type_index>& FrameworkSections() {
    static std::set<std::type_index> sections;
    return sections;
}

// The order of a culture-aware comparison: the underscore before digits before letters, letters
// alphabetically whatever their case; a lower-case letter before its capital only breaks ties.
int Primary(unsigned char c) {
    // The ranks leave gaps so that the groups cannot overlap: "_" gives 0, "7" gives 17, "b" and
    // "B" both give 101, and other characters come after the letters, as "." with 246.
    if (c == '_') return 0;
    if (std::isdigit(c)) return 10 + (c - '0');
    if (std::isalpha(c)) return 100 + (std::tolower(c) - 'a');
    return 200 + c;
}

// Compares ranks first, then length, then case. "ab" and "aB" tie on ranks and length, so the
// second letter decides and "ab" comes first. Equal strings return false, as sorting requires.
bool CultureLess(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int x = Primary(static_cast<unsigned char>(a[i]));
        const int y = Primary(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const bool lowerA = std::islower(static_cast<unsigned char>(a[i])) != 0;
        const bool lowerB = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (lowerA != lowerB) return lowerA;
    }
    return false;
}

}  // namespace

void ConfigSectionDrawer::Default::DrawInternal(Prefs&, ConfigSection& config, const std::vector<ConfigSection*>&) {
    GUITools::DrawSimpleFields(config, {});
}

void ConfigGUI::DrawAllEntries(Prefs& prefs, const std::vector<ConfigSection*>& configs) {
    std::vector<std::pair<std::string, ConfigSection*>> keyed;
    // Null sections are skipped here, so the drawing loop can dereference each pointer.
    for (ConfigSection* section : configs)
        if (section) keyed.emplace_back(GetOrderName(*section), section);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return CultureLess(a.first, b.first); });
    for (const auto& [orderName, section] : keyed) {
        GUITools::BeginSection();
        ConfigSectionDrawer& drawer = GetDrawer(*section);
        const std::string name = section->Name();
        // The open state is stored under the section's name, so sections with the same name share
        // it. The drawer's default applies while nothing is stored, and the state is written back
        // on each draw.
        const std::string key = name + ".Visible";
        const bool open = GUITools::DrawFoldout(name, prefs.GetBool(key, drawer.DefaultVisible()), 0.0f);
        prefs.SetBool(key, open);
        if (open) drawer.DrawInternal(prefs, *section, configs);
        GUITools::EndSection();
    }
}

void ConfigGUI::RegisterDrawer(std::type_index drawer, std::type_index section, Factory factory) {
    auto& types = DrawersTypes();
    // Repeated registration of a drawer type is ignored and the first factory stays.
    const bool known =
        std::any_of(types.begin(), types.end(), [drawer](const DrawerType& type) { return type.Drawer == drawer; });
    if (!known) types.push_back(DrawerType{drawer, section, std::move(factory)});
}

void ConfigGUI::MarkFrameworkSections() {
    auto& sections = FrameworkSections();
    // Only the first call that finds any section types has an effect; later calls do not add to
    // the set.
    if (!sections.empty()) return;
    for (const TypeDescription* type : TypeRegistry::SubtypesOf(TypeOf<ConfigSection>()))
        sections.insert(type->Type());
}

// Destroys the cached drawers along with state they hold, such as open foldouts, and invalidates
// references from GetDrawer. The registrations remain, so drawers are made anew on demand.
void ConfigGUI::ForgetDrawers() {
    Drawers().clear();
}

ConfigSectionDrawer& ConfigGUI::GetDrawer(const ConfigSection& entry) {
    // typeid on a reference gives the object's dynamic type. The match is exact, so a section
    // derived from another does not inherit its drawer and falls back to the default one.
    const std::type_index type(typeid(entry));
    auto& drawers = Drawers();
    if (auto found = drawers.find(type); found != drawers.end()) return *found->second;
    const auto& types = DrawersTypes();
    const auto match =
        std::find_if(types.begin(), types.end(), [type](const DrawerType& candidate) { return candidate.Section == type; });
    auto drawer = match != types.end() ? match->Make() : std::make_unique<ConfigSectionDrawer::Default>();
    return *drawers.emplace(type, std::move(drawer)).first->second;
}

std::string ConfigGUI::GetOrderName(const ConfigSection& entry) {
    const bool framework = FrameworkSections().count(std::type_index(typeid(entry))) > 0;
    // The prefix puts marked sections first, since underscores rank lowest: "Common" sorts as
    // "__Common", ahead of an unmarked "Audio". It affects only the order, not the title shown.
    return framework ? "__" + entry.Name() : entry.Name();
}

}  // namespace landrix
