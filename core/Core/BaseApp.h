#pragma once

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace landrix {

// The application object: a component of the bootstrap scene that start-up resolves and starts
// once every service has loaded. It also names the container ids of the framework's shared objects.
class BaseApp : public Component {
public:
    static constexpr const char* STATIC_SPLASH = "STATIC_SPLASH";
    static constexpr const char* SYSTEM_CAMERA_ID = "SYSTEM_CAMERA_ID";
    static constexpr const char* SYSTEM_UI_CANVAS_ID = "SYSTEM_UI_CANVAS_ID";
    static constexpr const char* SYSTEM_UI_GRAPHIC_RAYCASTER_ID = "SYSTEM_UI_GRAPHIC_RAYCASTER_ID";
    static constexpr const char* GAME_POPUPS_ROOT_ID = "GAME_POPUPS_ROOT_ID";
    static constexpr const char* SYSTEM_POPUPS_ROOT_ID = "SYSTEM_POPUPS_ROOT_ID";
    static constexpr const char* OVERLAY_POPUPS_ROOT_ID = "OVERLAY_POPUPS_ROOT_ID";
    static constexpr const char* APP_SPLASH = "APP_SPLASH";
    static constexpr const char* CONSENT_BACKGROUND_ID = "CONSENT_BACKGROUND_ID";
    static constexpr const char* LOADING = "LOADING";
    static constexpr const char* SPIN_ID = "SPIN_ID";
    static constexpr const char* SETTINGS_POPUP = "SETTINGS_POPUP";
    static constexpr const char* INAPP_SHOP_POPUP = "INAPP_SHOP_POPUP";
    static constexpr const char* SUCCESSFUL_RESTORE_ID = "SUCCESSFUL_RESTORE_ID";
    static constexpr const char* NOTHING_RESTORE_ID = "NOTHING_RESTORE_ID";
    static constexpr const char* PURCHASE_FAILED_ID = "PURCHASE_FAILED_ID";
    static constexpr const char* DEBUG_BACKGROUND = "DEBUG_BACKGROUND";

    // Called once, at the end of start-up.
    virtual void StartGame() = 0;

    // Binds this object under its own concrete class as well (C++ has no run-time class to bind
    // by); the core installer calls it after binding the object as BaseApp.
    virtual void BindUnderOwnClass(Container& container) { (void)container; }
};

}  // namespace landrix
