/*
 * Pins down what a default CommonConfig holds, how it is written to and read from JSON, how its
 * lookups match names, and which server address it picks for a build. Most tests work on a section
 * directly; the last two push one through ConfigService, with the fixture's catalog supplying the
 * shipped copy. The JSON tests need the types that the fixture registers once for the suite. The
 * defaults matter beyond a new object, because a key that a loaded copy lacks leaves the code
 * default in place.
 */
#include "core/Core/App/Config/CommonConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/Social/SocialConfig.h"
#include "engine/json/Json.h"
#include "tests/core/Core/App/Config/ConfigFixture.h"

namespace landrix {
namespace {

// Adds nothing to the fixture and only gives these tests a suite of their own. Inside namespace
// landrix the name testing means landrix::testing, which is why the fixture itself spells
// GoogleTest's class as ::testing::Test.
class CommonConfigTest : public testing::ConfigFixture {};

TEST_F(CommonConfigTest, ANewSectionHoldsTheCodeDefaults) {
    const CommonConfig config;
    EXPECT_EQ(config.Name(), "Common");
    EXPECT_EQ(config.MinimalAppVersion, "");
    EXPECT_TRUE(config.IsEditorSaveSystemEnabled);
    EXPECT_TRUE(config.IsEditorSaveSystemSyncWithServer);
    EXPECT_EQ(config.InternetReachabilityCheckDelaySec, 10);
    EXPECT_EQ(config.RecheckReachabilitySec, 3);
    EXPECT_EQ(config.SpinnerMaxTime, 4);
    // The status address is the release profile address with a word appended, which gives a valid
    // path only because that base address ends in a slash.
    EXPECT_EQ(config.CheckNetworkAddress, config.ReleaseProfileAddress + "status");
    EXPECT_EQ(config.EnergyConfig.MaxValue, 10);
    EXPECT_EQ(config.EnergyConfig.SecondsToRestoreSingleEnergy, 60);
    EXPECT_TRUE(config.Currencies.empty());
    EXPECT_EQ(config.ServerProjectName, "Velmo");
    EXPECT_EQ(config.SupportChatAppId, "N/A");
    EXPECT_EQ(config.SupportChatDomain, "N/A");
    EXPECT_FLOAT_EQ(config.ReviveDuration, 3.0f);
    EXPECT_FLOAT_EQ(config.ReviveShowRestartDuration, 1.0f);

    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(config.NonConsumables.size(), 1u);
    const auto& noAds = *config.NonConsumables[0];
    EXPECT_EQ(noAds.Name, "NoAds");
    EXPECT_EQ(noAds.Default, 0);
    EXPECT_EQ(noAds.ValueType, CurrencyValueType::Currency);
    EXPECT_TRUE(noAds.TrackIncome);
    EXPECT_TRUE(noAds.TrackExpense);
    EXPECT_TRUE(noAds.OtherIcons.empty());
    // A default-constructed CatalogRef stands for an icon that was not set.
    EXPECT_EQ(noAds.DefaultIcon, CatalogRef());

    const SocialConfig social;
    EXPECT_EQ(social.Name(), "Social");
    EXPECT_FLOAT_EQ(social.GdprDelay, 0.5f);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
    // with"; a string without the prefix gives npos.
    EXPECT_EQ(social.PrivacyPolicyLink.rfind("https://", 0), 0u);
    EXPECT_EQ(social.TermsOfUseLink.rfind("https://", 0), 0u);
}

TEST_F(CommonConfigTest, EveryDefaultAddressIsAnHttpsBaseAddressAndAnalyticsSharesTheProfileHosts) {
    const CommonConfig config;
    // Five kinds of address in three environments make fifteen entries. They are held as pointers
    // into config, so nothing is copied and config has to outlive the list.
    const std::vector<const std::string*> addresses = {
        &config.DebugAuthAddress,      &config.PrereleaseAuthAddress,      &config.ReleaseAuthAddress,
        &config.DebugGameStateAddress, &config.PrereleaseGameStateAddress, &config.ReleaseGameStateAddress,
        &config.DebugProfileAddress,   &config.PrereleaseProfileAddress,   &config.ReleaseProfileAddress,
        &config.DebugAnalyticsAddress, &config.PrereleaseAnalyticsAddress, &config.ReleaseAnalyticsAddress,
        &config.DebugConfigAddress,    &config.PrereleaseConfigAddress,    &config.ReleaseConfigAddress,
    };
    for (const auto* address : addresses) {
        EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
        // Callers append a relative path directly, as the status address does, so a base without
        // the final slash would run the two parts together.
        EXPECT_EQ(address->back(), '/') << *address;
    }
    // Only the default values are shared. Analytics has fields of its own, so a loaded copy can
    // still point it elsewhere without moving the profile address.
    EXPECT_EQ(config.DebugAnalyticsAddress, config.DebugProfileAddress);
    EXPECT_EQ(config.PrereleaseAnalyticsAddress, config.PrereleaseProfileAddress);
    EXPECT_EQ(config.ReleaseAnalyticsAddress, config.ReleaseProfileAddress);
    EXPECT_NE(config.DebugAuthAddress, config.ReleaseAuthAddress);
    EXPECT_NE(config.PrereleaseAuthAddress, config.ReleaseAuthAddress);
}

TEST_F(CommonConfigTest, AWrittenSectionListsItsKeysInDeclarationOrder) {
    // Parsing has to keep the keys in the order of the text for this test to mean anything; a Json
    // that sorted its keys would hide the written order.
    const auto written = Json::Parse(ConfigHelper::ToJson(CommonConfig()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);

    // A field added to the section has to be added here too, at the place where it is written, or
    // the comparison below fails.
    const std::vector<std::string> expected = {
        "MinimalAppVersion",
        "IsEditorSaveSystemEnabled",
        "IsEditorSaveSystemSyncWithServer",
        "InternetReachabilityCheckDelaySec",
        "RecheckReachabilitySec",
        "SpinnerMaxTime",
        "CheckNetworkAddress",
        "EnergyConfig",
        "Currencies",
        "NonConsumables",
        "DebugAuthAddress",
        "PrereleaseAuthAddress",
        "ReleaseAuthAddress",
        "DebugGameStateAddress",
        "PrereleaseGameStateAddress",
        "ReleaseGameStateAddress",
        "DebugProfileAddress",
        "PrereleaseProfileAddress",
        "ReleaseProfileAddress",
        "DebugAnalyticsAddress",
        "PrereleaseAnalyticsAddress",
        "ReleaseAnalyticsAddress",
        "DebugConfigAddress",
        "PrereleaseConfigAddress",
        "ReleaseConfigAddress",
        "ServerProjectName",
        "SupportChatAppId",
        "SupportChatDomain",
        "ReviveDuration",
        "ReviveShowRestartDuration",
    };
    // Comparing whole vectors checks count and order together, so a missing, extra or moved key
    // fails.
    EXPECT_EQ(keys, expected);

    const auto& noAds = written.at("NonConsumables").at(0);
    std::vector<std::string> settingsKeys;
    for (const auto& [key, value] : noAds.items()) settingsKeys.push_back(key);
    EXPECT_EQ(settingsKeys, (std::vector<std::string>{"Name", "Default", "ValueType", "TrackIncome",
                                                      "TrackExpense", "OtherIcons", "DefaultIcon"}));
    EXPECT_EQ(noAds.at("Name"), "NoAds");
    // Both sides are compared as parsed JSON, so indentation and spacing play no part.
    EXPECT_EQ(written.at("EnergyConfig"),
              Json::Parse(R"({"MaxValue": 10, "SecondsToRestoreSingleEnergy": 60})"));
}

TEST_F(CommonConfigTest, AWrittenSectionReadsBackAsItWas) {
    CommonConfig config;
    // The values set here differ from the defaults, for example 12 against 4 for SpinnerMaxTime,
    // so a field lost on the way would come back as its default and be noticed.
    config.MinimalAppVersion = "1.4";
    config.SpinnerMaxTime = 12;
    // 2.25 has an exact binary form, so going through text cannot shift it.
    config.ReviveDuration = 2.25f;
    auto money = std::make_shared<CurrencySettings>("Money");
    money->Default = 50;
    money->ValueType = CurrencyValueType::Timer;
    money->TrackExpense = false;
    // One icon has a guid and a second part, while DefaultIcon below has the guid alone, so both
    // forms of a reference make the trip.
    money->OtherIcons.emplace("big", CatalogRef("0123456789abcdef0123456789abcdef", "Big"));
    money->DefaultIcon = CatalogRef("fedcba9876543210fedcba9876543210");
    config.Currencies.push_back(money);

    CommonConfig read;
    // Reads into a second, untouched section, so each value checked below can only come from the
    // text or from the defaults.
    ASSERT_TRUE(ConfigHelper::PopulateFromJson(read, ConfigHelper::ToJson(config)));

    EXPECT_EQ(read.MinimalAppVersion, "1.4");
    EXPECT_EQ(read.SpinnerMaxTime, 12);
    EXPECT_FLOAT_EQ(read.ReviveDuration, 2.25f);
    const auto copy = read.GetCurrencySettings("Money");
    ASSERT_NE(copy, nullptr);
    // Compares pointers: reading has to build a new settings object, not hand back the one that
    // was written.
    EXPECT_NE(copy, money);
    EXPECT_EQ(copy->Default, 50);
    EXPECT_EQ(copy->ValueType, CurrencyValueType::Timer);
    EXPECT_FALSE(copy->TrackExpense);
    EXPECT_EQ(copy->OtherIcons.at("big"), CatalogRef("0123456789abcdef0123456789abcdef", "Big"));
    EXPECT_EQ(copy->DefaultIcon, money->DefaultIcon);
}

TEST_F(CommonConfigTest, LookupsGiveTheFirstEntryWhoseNameMatchesCurrenciesExactlyOnOffItemsInAnyCase) {
    CommonConfig config;
    auto first = std::make_shared<CurrencySettings>("Money");
    auto second = std::make_shared<CurrencySettings>("Money");
    // The null entry comes first, so a lookup that did not skip nulls would trip over it before
    // reaching a match. Two entries share a name to show which one wins.
    config.Currencies = {nullptr, first, second, std::make_shared<CurrencySettings>("Crystals")};

    // Both Money entries hold equal contents, so only comparing the pointers shows that the first
    // one was returned.
    EXPECT_EQ(config.GetCurrencySettings("Money"), first);
    EXPECT_EQ(config.GetCurrencySettings("money"), nullptr);
    EXPECT_EQ(config.GetCurrencySettings("Money "), nullptr);
    // An empty name finds nothing, not even the null entry.
    EXPECT_EQ(config.GetCurrencySettings(""), nullptr);
    EXPECT_EQ(config.GetNonConsumableSettings("NoAds"), config.NonConsumables[0]);
    EXPECT_EQ(config.GetNonConsumableSettings("noads"), config.NonConsumables[0]);
    EXPECT_EQ(config.GetNonConsumableSettings("NOADS"), config.NonConsumables[0]);
    // Ignoring case does not extend to trimming: the trailing space still makes it another name.
    EXPECT_EQ(config.GetNonConsumableSettings("noads "), nullptr);
    // The two lists are searched separately. Money is a currency here, so the lookup for on/off
    // items does not find it.
    EXPECT_EQ(config.GetNonConsumableSettings("Money"), nullptr);
}

TEST_F(CommonConfigTest, TheAddressFollowsTheEnvironmentAndTheEditor) {
    CommonConfig config;
    // The expected address is a reference to the config's own member, so the check can ask which
    // member was returned and not just what text it holds.
    struct Case {
        BuildEnvironment environment;
        bool editor;
        const std::string& expected;
    };
    // Outside the editor each environment has its own address, and None is treated like Release.
    // In the editor the debug address is returned even for Stage and Release.
    const std::vector<Case> cases = {
        {BuildEnvironment::Development, false, config.DebugAuthAddress},
        {BuildEnvironment::Stage, false, config.PrereleaseAuthAddress},
        {BuildEnvironment::Release, false, config.ReleaseAuthAddress},
        {BuildEnvironment::None, false, config.ReleaseAuthAddress},
        {BuildEnvironment::Stage, true, config.DebugAuthAddress},
        {BuildEnvironment::Release, true, config.DebugAuthAddress},
    };
    for (const auto& c : cases) {
        // Labels a failure with the environment's number times ten, plus one in the editor;
        // environment 2 in the editor would read 21.
        SCOPED_TRACE(static_cast<int>(c.environment) * 10 + c.editor);
        EXPECT_EQ(&config.GetAddress(ServerAddressKind::Auth, c.environment, c.editor), &c.expected);
    }
    EXPECT_EQ(&config.GetAddress(ServerAddressKind::GameState, BuildEnvironment::Stage, false),
              &config.PrereleaseGameStateAddress);
    EXPECT_EQ(&config.GetAddress(ServerAddressKind::Profile, BuildEnvironment::Release, false),
              &config.ReleaseProfileAddress);
    // Comparing object addresses is essential here: the analytics and profile defaults hold the
    // same text, so comparing strings would not notice the wrong member being returned.
    EXPECT_EQ(&config.GetAddress(ServerAddressKind::Analytics, BuildEnvironment::Development, false),
              &config.DebugAnalyticsAddress);
    EXPECT_EQ(&config.GetAddress(ServerAddressKind::Config, BuildEnvironment::None, false),
              &config.ReleaseConfigAddress);
    // A remote value is used as it stands.
    config.ReleaseConfigAddress = "https://config.other.example/";
    EXPECT_EQ(config.GetAddress(ServerAddressKind::Config, BuildEnvironment::Release, false),
              "https://config.other.example/");
}

TEST_F(CommonConfigTest, AShippedCopyWithoutTheProjectTagKeepsVelmo) {
    // The copy sets a single key, so every other field has to keep its code default after the
    // load.
    Ship("Common.json", R"({"SupportChatAppId": "chat-7"})");
    CommonConfig config;
    ConfigService service;

    Load(service, {&config});

    EXPECT_EQ(config.SupportChatAppId, "chat-7");
    EXPECT_EQ(config.ServerProjectName, "Velmo");
}

TEST_F(CommonConfigTest, TheShippedCommonAndSocialCopiesLoadCleanly) {
    // Starts from an empty catalog and then adds the real asset directory as a root, so the copies
    // come from files and not from text added by a test.
    ReplaceCatalog();
    catalog->AddRoot(LANDRIX_TEST_ASSETS_DIR);
    CommonConfig common;
    SocialConfig social;
    ConfigService service;

    Load(service, {&common, &social});

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
    for (const char* name : {"Money", "Crystals"}) {
        const auto settings = common.GetCurrencySettings(name);
        ASSERT_NE(settings, nullptr) << name;
        EXPECT_EQ(settings->ValueType, CurrencyValueType::Currency);
    }
    EXPECT_NE(common.GetNonConsumableSettings("NoAds"), nullptr);
    EXPECT_EQ(common.ServerProjectName, "Velmo");
    // The shipped link has to equal the code default, so changing one of them means changing the
    // other.
    EXPECT_EQ(social.PrivacyPolicyLink, SocialConfig().PrivacyPolicyLink);
    // Written back, the shipped copy needs no other key than those it has.
    const auto shipped = Json::Parse(*catalog->ReadText("Configs/Common.json"));
    // This compares values as well as keys, so a field that loading altered or dropped would also
    // show up.
    EXPECT_EQ(Json::Parse(ConfigHelper::ToJson(common)), shipped);
}

}  // namespace
}  // namespace landrix
