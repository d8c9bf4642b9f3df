#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"

namespace landrix {

class Prefs;

// The base of every section editor of the configuration editor. One instance serves one section
// class for the whole process, so its fields keep state between passes and openings of the menu.
class ConfigSectionDrawer {
public:
    virtual ~ConfigSectionDrawer() = default;

    // The one call through which the configuration editor draws a section: inside the section's
    // box, below its foldout, while the foldout is open.
    virtual void DrawInternal(Prefs& prefs, ConfigSection& config, const std::vector<ConfigSection*>& configs) = 0;
    // Whether the section's foldout is open while no state is stored.
    virtual bool DefaultVisible() const { return false; }

    // The editor of a section without an editor of its own: every public writable member of the
    // section's class, each with its typed widget.
    class Default;

protected:
    ConfigSectionDrawer() = default;
};

class ConfigSectionDrawer::Default final : public ConfigSectionDrawer {
public:
    void DrawInternal(Prefs& prefs, ConfigSection& config, const std::vector<ConfigSection*>& configs) override;
};

// The base of the editor of one exact section class T. Edits go straight into the live section;
// the host saves every section after a pass in which the GUI's changed flag is set.
template <class T>
class ConfigSectionDrawerT : public ConfigSectionDrawer {
public:
    using Section = T;

    void DrawInternal(Prefs& prefs, ConfigSection& config, const std::vector<ConfigSection*>& configs) final {
        if (typeid(config) != typeid(T)) throw std::bad_cast();
        Draw(prefs, static_cast<T&>(config), configs);
    }
    virtual void Draw(Prefs& prefs, T& config, const std::vector<ConfigSection*>& configs) = 0;

protected:
    ConfigSectionDrawerT() = default;
};

}  // namespace landrix
