#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Core/App/Config/ConfigSectionDrawer.h"

namespace landrix {

class Prefs;
class TypeDescription;

// The configuration editor: every section in its own box under a foldout whose state lives in the
// preferences (the section's name + ".Visible"), framework sections first, each group by name. An
// open section is drawn by the editor registered for its exact class, else by the default editor.
class ConfigGUI {
public:
    // Draws all sections for one GUI pass; `configs` in any order, passed to the editors as given.
    static void DrawAllEntries(Prefs& prefs, const std::vector<ConfigSection*>& configs);

    // Registers the editor of one section class. Editors are taken in registration order (the
    // framework's first); the first registered for a class serves it, made when its section is first
    // drawn. Registering a class again changes nothing.
    template <class TDrawer>
    static void RegisterDrawer() {
        using Section = typename TDrawer::Section;
        static_assert(std::is_base_of_v<ConfigSectionDrawerT<Section>, TDrawer>, "an editor derives from ConfigSectionDrawerT");
        static_assert(std::is_default_constructible_v<TDrawer>, "an editor is made without arguments");
        RegisterDrawer(typeid(TDrawer), typeid(Section), [] { return std::make_unique<TDrawer>(); });
    }

    // Marks every configuration section described so far as the framework's; called once, at the
    // end of the framework's type registration, before the game registers its own.
    static void MarkFrameworkSections();

    // Forgets the editors made so far (each is made again when next needed), for tests.
    static void ForgetDrawers();

private:
    using Factory = std::function<std::unique_ptr<ConfigSectionDrawer>()>;
    static void RegisterDrawer(std::type_index drawer, std::type_index section, Factory factory);
    static ConfigSectionDrawer& GetDrawer(const ConfigSection& entry);
    static std::string GetOrderName(const ConfigSection& entry);
};

}  // namespace landrix
