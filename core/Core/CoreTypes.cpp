/*
 * Gathers the framework's start-up registrations behind one call and runs them in a fixed
 * sequence: the JSON converter first, then the type descriptions, then the config GUI's sections,
 * the analytics events and the two custom drawers.
 */
#include "core/Core/CoreTypes.h"

#include "core/Core/Analytics/AnalyticsEventCatalogue.h"
#include "core/Core/Analytics/AnalyticsTypes.h"
#include "core/Core/Analytics/Config/AnalyticsConfigDrawer.h"
#include "core/Core/App/Audio/Config/AudioConfigTypes.h"
#include "core/Core/App/Conditions/ConditionTypes.h"
#include "core/Core/App/Config/CommonConfigDrawer.h"
#include "core/Core/App/Config/ConfigGUI.h"
#include "core/Core/App/Config/ConfigTypes.h"
#include "core/Core/App/InappShop/InAppShopTypes.h"
#include "core/Core/App/Profile/ProfileTypes.h"
#include "core/Core/App/Wallet/WalletTypes.h"
#include "core/Utilities/Resolver/CatalogRefJsonConverter.h"

namespace landrix {

void RegisterCoreTypes() {
    // There is no handler here, so an exception from one step leaves the steps after it undone.
    CatalogRefJsonConverter::Register();
    DescribeConfigTypes();
    DescribeConditionTypes();
    DescribeAudioConfigTypes();
    DescribeProfileTypes();
    DescribeInAppShopTypes();
    DescribeAnalyticsTypes();
    DescribeWalletTypes();
    ConfigGUI::MarkFrameworkSections();
    AnalyticsEventCatalogue::RegisterFrameworkEvents();
    ConfigGUI::RegisterDrawer<CommonConfigDrawer>();
    ConfigGUI::RegisterDrawer<AnalyticsConfigDrawer>();
}

}  // namespace landrix
