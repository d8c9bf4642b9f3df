/*
 * Runs the popup's normal close first, then opens the store address ending in the application's
 * own identifier, and quits last.
 */
#include "core/Core/UI/UpdateMe/UpdateMePanel.h"

#include <string>

#include "engine/app/Application.h"

namespace landrix {

void UpdateMePanel::HideByCloseButton() {
    Popup::HideByCloseButton();
    Application& application = Application::Main();
    application.OpenURL(std::string(StoreAddressPrefix) + application.Identifier());
    application.Quit();
}

}  // namespace landrix
