/*
 * Follows ConfigService through a start, a remote update, a save and a reset, checking where each
 * section's values come from. For each section the device cache is tried first, and the shipped
 * copy in the catalog is used when the cache is missing or broken; keys absent from the chosen
 * copy keep their code defaults. Sections hear that they are loaded only when all of them have
 * their values. Saving writes every section, so the next start can do without the shipped copies.
 * The section and reward types declared here are described once for the suite, since JSON reading
 * and writing work from those descriptions.
 */
#include "core/Core/App/Config/ConfigService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigHelper.h"
#include "core/Core/Extensions/CoreExtensions.h"
#include "core/Core/Social/SocialConfig.h"
#include "engine/meta/Describe.h"
#include "tests/core/Core/App/Config/ConfigFixture.h"

namespace landrix {
namespace {

// What sections were told, in order ("Logged loaded").
using Journal = std::vector<std::string>;

// A section that records when it is told it is loaded or updated.
class LoggedSection : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);
    // Without a journal the section stays silent, which suits tests that only look at its values.
    explicit LoggedSection(Journal* journal = nullptr, std::string name = "Logged")
        : _journal(journal), _name(std::move(name)) {}
    std::string Name() const override { return _name; }
    void OnConfigLoaded() override { Note("loaded"); }
    void OnConfigUpdated() override { Note("updated"); }

    int Level = 1;

private:
    // Puts the name before the event, giving "Logged loaded", so one journal can show the order
    // across several sections.
    void Note(const std::string& what) {
        if (_journal) _journal->push_back(_name + " " + what);
    }
    // Belongs to the test and has to outlive the section.
    Journal* _journal;
    std::string _name;
};

// Sections bound in a container take their journal from a static, since the container makes them.
Journal* g_boundJournal = nullptr;
// The container creates it without arguments, so the static journal has to be set before the
// container makes the section; it is read once, in the constructor.
class FirstBound : public LoggedSection {
public:
    LANDRIX_BASE(LoggedSection);
    FirstBound() : LoggedSection(g_boundJournal, "FirstBound") {}
};
class SecondBound : public LoggedSection {
public:
    LANDRIX_BASE(LoggedSection);
    SecondBound() : LoggedSection(g_boundJournal, "SecondBound") {}
};

// A polymorphic member: the type name in JSON may only name a described subtype of Reward.
struct Reward {
    // Makes the type polymorphic, which dynamic_cast in the tests needs, and lets a subtype be
    // destroyed through a pointer to Reward.
    virtual ~Reward() = default;
    int Amount = 1;
};
struct CoinReward : Reward {
    std::string Coin = "Money";
};
struct GemReward : Reward {
    int Gems = 2;
};
// Described and with an Amount of its own, but not derived from Reward, so only its place outside
// the hierarchy can be the reason to refuse it.
struct Stranger {
    virtual ~Stranger() = default;
    int Amount = 0;
};
class RewardSection : public ConfigSection {
public:
    std::string Name() const override { return "Rewards"; }
    // Starts as a coin reward, so a test can tell a prize that was replaced by a gem reward from
    // one that was left alone.
    std::unique_ptr<Reward> Prize = std::make_unique<CoinReward>();
};

// A member of a type with neither description nor converter cannot be written.
struct Unwritable {
    int Value = 0;
};
class UnwritableSection : public ConfigSection {
public:
    std::string Name() const override { return "Unwritable"; }
    Unwritable Content;
};

class ConfigServiceTest : public testing::ConfigFixture {
protected:
    static void SetUpTestSuite() {
        ConfigFixture::SetUpTestSuite();
        // The static makes the descriptions run once, even if the suite is set up again in the
        // same process.
        static const bool described = [] {
            Describe<LoggedSection>("ConfigTestLoggedSection")
                .Base<ConfigSection>()
                .Field("Level", &LoggedSection::Level);
            // Names LoggedSection as its base and adds no field; Level comes with the base.
            Describe<FirstBound>("ConfigTestFirstBound").Base<LoggedSection>();
            Describe<SecondBound>("ConfigTestSecondBound").Base<LoggedSection>();
            Describe<Reward>("ConfigTestReward").Field("Amount", &Reward::Amount);
            Describe<CoinReward>("ConfigTestCoinReward").Base<Reward>().Field("Coin", &CoinReward::Coin);
            Describe<GemReward>("ConfigTestGemReward").Base<Reward>().Field("Gems", &GemReward::Gems);
            Describe<Stranger>("ConfigTestStranger").Field("Amount", &Stranger::Amount);
            Describe<RewardSection>("ConfigTestRewardSection")
                .Base<ConfigSection>()
                .Field("Prize", &RewardSection::Prize);
            // The field is described although its type is not, so the failure comes when the
            // section is written.
            Describe<UnwritableSection>("ConfigTestUnwritableSection")
                .Base<ConfigSection>()
                .Field("Content", &UnwritableSection::Content);
            return true;
        }();
        (void)described;
    }

    // What the backend's remote configuration does with the sections it receives.
    static void ApplyRemote(ConfigService& service, const std::vector<ConfigSection*>& sections,
                            const std::map<std::string, std::string>& received) {
        for (ConfigSection* section : sections) {
            auto found = received.find(section->Name());
            // A section the backend did not send is not changed or notified, but the save at the
            // end still writes it.
            if (found == received.end()) continue;
            EXPECT_TRUE(ConfigHelper::PopulateFromJson(*section, found->second)) << found->first;
            // Told only after the new values are in, so a section can use them in its handler.
            section->OnConfigUpdated();
        }
        service.SaveCurrentConfigOnDevice();
    }

    ConfigService service;
    CommonConfig common;
    SocialConfig social;
    Journal journal;
};

TEST_F(ConfigServiceTest, TheFirstRunReadsTheShippedCopiesAndWritesNothing) {
    Ship("Common.json", R"({"ServerProjectName": "Shipped", "SpinnerMaxTime": 9})");
    Ship("Social.json", R"({"GdprDelay": 2.5})");
    LoggedSection logged(&journal);
    Ship("Logged.json", R"({"Level": 4})");

    Load(service, {&common, &social, &logged});

    EXPECT_EQ(common.ServerProjectName, "Shipped");
    EXPECT_EQ(common.SpinnerMaxTime, 9);
    // This key is not in the shipped copy, so the code default remains beside the shipped values.
    EXPECT_EQ(common.RecheckReachabilitySec, 3);
    EXPECT_FLOAT_EQ(social.GdprDelay, 2.5f);
    EXPECT_EQ(logged.Level, 4);
    EXPECT_EQ(journal, std::vector<std::string>{"Logged loaded"});
    // Loading only reads: not even the directory for the cache may appear.
    EXPECT_FALSE(Files::Exists(data / "Configs"));
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
}

TEST_F(ConfigServiceTest, TheDeviceCacheWinsOverTheShippedCopy) {
    Ship("Common.json", R"({"ServerProjectName": "Shipped", "SpinnerMaxTime": 9})");
    WriteCache("Common.json", R"({"ServerProjectName": "Cached", "SpinnerMaxTime": 7})");
    // Has no cache beside it, so the choice between cache and shipped copy is made for each
    // section and not for the whole load.
    Ship("Social.json", R"({"GdprDelay": 2.5})");

    Load(service, {&common, &social});

    EXPECT_EQ(common.ServerProjectName, "Cached");
    EXPECT_EQ(common.SpinnerMaxTime, 7);
    EXPECT_FLOAT_EQ(social.GdprDelay, 2.5f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigServiceTest, ACacheThatLacksAKeyKeepsTheCodeDefaultNotTheShippedValue) {
    Ship("Common.json", R"({"ServerProjectName": "Shipped", "SpinnerMaxTime": 9, "ReviveDuration": 8.5})");
    WriteCache("Common.json", R"({"ServerProjectName": "Cached"})");

    Load(service, {&common});

    EXPECT_EQ(common.ServerProjectName, "Cached");
    // The cache replaces the shipped copy and is not laid over it: SpinnerMaxTime goes back to the
    // default 4 although 9 was shipped, and ReviveDuration to 3 in place of 8.5.
    EXPECT_EQ(common.SpinnerMaxTime, 4);
    EXPECT_FLOAT_EQ(common.ReviveDuration, 3.0f);
}

TEST_F(ConfigServiceTest, ABrokenCacheIsLoggedAndTheShippedCopyIsUsedAlone) {
    struct Case {
        const char* what;
        std::string cache;
    };
    // Two of the cases start with a good value and go wrong later, which would leave the section
    // half filled if values were applied while reading.
    const std::vector<Case> cases = {
        {"cut short", R"({"ServerProjectName": "Cut", "SpinnerMaxTime": 6)"},
        {"not JSON", "version 2"},
        {"a value of the wrong type after a good one",
         R"({"ServerProjectName": "Half", "SpinnerMaxTime": "six"})"},
        {"a list where an object belongs", R"({"ServerProjectName": "Half", "EnergyConfig": [1, 2]})"},
        {"not an object", R"(["Common"])"},
    };
    // Sets only a key that none of the caches hold, so 8.5 proves that the shipped copy was read,
    // and the other fields show whether anything leaked from the cache.
    Ship("Common.json", R"({"ReviveDuration": 8.5})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Each case gets a new section and service, so values from one round cannot hide a failure
        // in the next.
        CommonConfig section;
        ConfigService fresh;
        WriteCache("Common.json", c.cache);

        Load(fresh, {&section});

        // "Half" or "Cut" here would mean that part of the broken cache had been kept.
        EXPECT_EQ(section.ServerProjectName, "Velmo");
        EXPECT_EQ(section.SpinnerMaxTime, 4);
        EXPECT_EQ(section.EnergyConfig.MaxValue, 10);
        EXPECT_FLOAT_EQ(section.ReviveDuration, 8.5f);
        const auto warnings = Messages(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // Only the start of the message is compared, since what follows may differ with the way
        // the cache is broken.
        EXPECT_EQ(
            warnings[0].rfind("Can't load config Common.json from the device, the shipped copy is used", 0),
            0u)
            << warnings[0];
    }
}

TEST_F(ConfigServiceTest, AnUnreadableCacheFileFallsBackToo) {
    // A directory where the file should be makes the read fail without depending on file
    // permissions.
    Files::CreateDirectories(CacheFile("Social.json"));
    Ship("Social.json", R"({"GdprDelay": 1.25})");

    Load(service, {&social});

    EXPECT_FLOAT_EQ(social.GdprDelay, 1.25f);
    EXPECT_EQ(Messages(LogType::Warning).size(), 1u);
}

TEST_F(ConfigServiceTest, AShippedCopyTheCatalogLacksIsAWarningAndTheSectionKeepsItsValues) {
    // Differs from the default of 0.5, so the check below shows that a missing copy leaves the
    // current value alone and does not reset it.
    social.GdprDelay = 4.0f;
    Ship("Common.json", R"({"SpinnerMaxTime": 9})");

    Load(service, {&common, &social});

    EXPECT_EQ(common.SpinnerMaxTime, 9);
    EXPECT_FLOAT_EQ(social.GdprDelay, 4.0f);
    EXPECT_EQ(Messages(LogType::Warning),
              std::vector<std::string>{"Can't load Social.json: - failed to load from AssetCatalog"});
    EXPECT_TRUE(Messages(LogType::Error).empty());
}

TEST_F(ConfigServiceTest, AShippedCopyThatIsWrongJsonIsAnErrorWithTheWholeTextAndChangesNothing) {
    // The good value comes before the bad one, so the default name checked below means that the
    // copy is applied as a whole or not at all.
    const std::string shipped = R"({"ServerProjectName": "Half", "SpinnerMaxTime": "nine"})";
    Ship("Common.json", shipped);
    // Ends with a line break inside unfinished JSON; the expected message has to carry the raw
    // text exactly as shipped.
    const std::string notJson = "{\"GdprDelay\": 3,\n";
    Ship("Social.json", notJson);

    Load(service, {&common, &social});

    EXPECT_EQ(common.ServerProjectName, "Velmo");
    EXPECT_EQ(common.SpinnerMaxTime, 4);
    EXPECT_FLOAT_EQ(social.GdprDelay, 0.5f);
    EXPECT_EQ(Messages(LogType::Error),
              (std::vector<std::string>{"Can't load config Common.json: wrong json\n" + shipped,
                                        "Can't load config Social.json: wrong json\n" + notJson}));
}

TEST_F(ConfigServiceTest, SectionsAreToldTheyAreLoadedInOrderOnceEveryCopyIsIn) {
    LoggedSection first(&journal, "First");
    LoggedSection second(&journal, "Second");
    LoggedSection third(&journal, "Third");
    // First is shipped, Second is cached and Third has neither, so the sections get their values
    // at different moments or not at all, and the order of the calls still has to be that of the
    // list.
    Ship("First.json", R"({"Level": 2})");
    WriteCache("Second.json", R"({"Level": 3})");

    // Repeats the steps of the fixture's Load by hand, because the test has to look at the
    // sections between the start of the load and its first frame.
    service.Construct({&first, &second, &third});
    service.CollectDependencies({&service});
    auto load = service.Load();
    // The cache is read at once; the shipped copies come on a later frame.
    EXPECT_EQ(second.Level, 3);
    EXPECT_EQ(first.Level, 1);
    // Second already has its value here, but it is not told until the others are done too.
    EXPECT_TRUE(journal.empty());
    // The limit of ten frames turns a load that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) loop.Frame();

    EXPECT_EQ(first.Level, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"First loaded", "Second loaded", "Third loaded"}));
    EXPECT_EQ(service.State(), ServiceState::Ready);
}

TEST_F(ConfigServiceTest, ARemoteUpdateWritesEverySectionAndTheNextStartReadsOnlyTheCache) {
    Ship("Common.json", R"({"SpinnerMaxTime": 9})");
    Ship("Social.json", R"({"GdprDelay": 2.5})");
    LoggedSection logged(&journal);
    Ship("Logged.json", R"({"Level": 4})");
    Load(service, {&common, &social, &logged});
    // Removes the "loaded" entry, so that only what the update causes is compared.
    journal.clear();

    // Social is left out of what was received, yet its file has to exist afterwards with the
    // values it was shipped with.
    ApplyRemote(service, {&common, &social, &logged},
                {{"Common", R"({"ServerProjectName": "Remote"})"}, {"Logged", R"({"Level": 6})"}});

    EXPECT_EQ(journal, std::vector<std::string>{"Logged updated"});
    for (const char* file : {"Common.json", "Social.json", "Logged.json"})
        EXPECT_TRUE(Files::Exists(CacheFile(file))) << file;

    // The next start: no shipped copy is read (the catalog has none, and nothing warns).
    ReplaceCatalog();
    CommonConfig nextCommon;
    SocialConfig nextSocial;
    LoggedSection nextLogged;
    ConfigService next;
    Load(next, {&nextCommon, &nextSocial, &nextLogged});
    EXPECT_EQ(nextCommon.ServerProjectName, "Remote");
    // The update did not mention this key. The 9 came from the shipped copy, stayed in the section
    // and was saved with the remote name, so the cache alone is enough now.
    EXPECT_EQ(nextCommon.SpinnerMaxTime, 9);
    EXPECT_FLOAT_EQ(nextSocial.GdprDelay, 2.5f);
    EXPECT_EQ(nextLogged.Level, 6);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConfigServiceTest, NestedObjectsAndListsArriveWholeInsteadOfBeingMerged) {
    Ship("Common.json", R"({
        "EnergyConfig": {"MaxValue": 7, "SecondsToRestoreSingleEnergy": 99},
        "Currencies": [{"Name": "Money", "Default": 100, "TrackIncome": false},
                       {"Name": "Crystals", "Default": 5, "OtherIcons": {"big": "aa", "small": "bb"}}]
    })");
    Load(service, {&common});
    ASSERT_EQ(common.Currencies.size(), 2u);
    ASSERT_EQ(common.Currencies[1]->OtherIcons.size(), 2u);

    ApplyRemote(service, {&common}, {{"Common", R"({
        "EnergyConfig": {"MaxValue": 5},
        "Currencies": [{"Name": "Crystals", "OtherIcons": {"huge": "cc"}}]
    })"}});

    EXPECT_EQ(common.EnergyConfig.MaxValue, 5);
    // The update sends the object without this key, and the result is the default 60, not the
    // earlier 99: a nested object is rebuilt from its defaults and then filled.
    EXPECT_EQ(common.EnergyConfig.SecondsToRestoreSingleEnergy, 60);
    ASSERT_EQ(common.Currencies.size(), 1u);
    // Lists are replaced as well: Money is missing from the new list and so it is gone.
    EXPECT_EQ(common.GetCurrencySettings("Money"), nullptr);
    const auto crystals = common.GetCurrencySettings("Crystals");
    ASSERT_NE(crystals, nullptr);
    // Matching by name does not carry old values over: Crystals had 5 before, but the new entry
    // does not set Default.
    EXPECT_EQ(crystals->Default, 0);
    EXPECT_TRUE(crystals->TrackIncome);
    ASSERT_EQ(crystals->OtherIcons.size(), 1u);
    EXPECT_EQ(crystals->OtherIcons.at("huge").AssetGuid(), "cc");
    // Absent from the update: untouched.
    ASSERT_EQ(common.NonConsumables.size(), 1u);
    EXPECT_EQ(common.NonConsumables[0]->Name, "NoAds");
}

TEST_F(ConfigServiceTest, ATypeNameOutsideTheMembersDeclaredTypeIsRefusedAndTheMemberKeepsItsValue) {
    struct Case {
        const char* tag;
        bool accepted;
    };
    // Only the first tag names a subtype of Reward. The others name a described type unrelated to
    // it, a config section, a type that does not exist, and nothing at all.
    const std::vector<Case> cases = {
        {"ConfigTestGemReward", true},
        {"ConfigTestStranger", false},
        {"SocialConfig", false},
        {"ConfigTestNoSuchType", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        RewardSection section;
        // Builds the JSON around the tag, for example {"Prize": {"$type": "ConfigTestGemReward",
        // "Amount": 40, "Gems": 7}}.
        const std::string text =
            std::string(R"({"Prize": {"$type": ")") + c.tag + R"(", "Amount": 40, "Gems": 7}})";

        const auto report = ConfigHelper::PopulateFromJson(section, text);

        EXPECT_EQ(report.Ok(), c.accepted) << report.ToString();
        if (c.accepted) {
            auto* gems = dynamic_cast<GemReward*>(section.Prize.get());
            ASSERT_NE(gems, nullptr);
            EXPECT_EQ(gems->Amount, 40);
            EXPECT_EQ(gems->Gems, 7);
        } else {
            // The report has to quote the refused name; for the empty tag this looks for a pair of
            // quotes with nothing between them.
            EXPECT_NE(report.ToString().find(std::string("\"") + c.tag + "\""), std::string::npos)
                << report.ToString();
            // The original coin reward is still there with its Amount of 1, so the 40 from the
            // refused object was not applied to it.
            auto* coins = dynamic_cast<CoinReward*>(section.Prize.get());
            ASSERT_NE(coins, nullptr);
            EXPECT_EQ(coins->Amount, 1);
        }
    }
}

TEST_F(ConfigServiceTest, ACachedTypeNameOutsideTheDeclaredTypeSendsTheLoadToTheShippedCopy) {
    WriteCache("Rewards.json", R"({"Prize": {"$type": "ConfigTestStranger", "Amount": 40}})");
    // Leaves out Amount, so a 40 left over from the refused cache would be visible in the result.
    Ship("Rewards.json", R"({"Prize": {"$type": "ConfigTestGemReward", "Gems": 3}})");
    RewardSection section;

    Load(service, {&section});

    auto* gems = dynamic_cast<GemReward*>(section.Prize.get());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Gems, 3);
    EXPECT_EQ(gems->Amount, 1);
    const auto warnings = Messages(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The single warning names the type that was refused, so the log shows why the cache was
    // dropped.
    EXPECT_NE(warnings[0].find("ConfigTestStranger"), std::string::npos) << warnings[0];
}

TEST_F(ConfigServiceTest, SavingWritesTypeNamesWhereTheValueIsASubtypeAndReadsThemBack) {
    RewardSection section;
    // The declared type is Reward, so without a type name in the file the reader could not know to
    // make a gem reward.
    section.Prize = std::make_unique<GemReward>();
    section.Prize->Amount = 12;
    service.Construct({&section});
    service.SaveCurrentConfigOnDevice();

    RewardSection loaded;
    ConfigService next;
    // No copy is shipped in this test, so the gem reward can only come from the cache written
    // above; the new section itself starts with a coin reward.
    Load(next, {&loaded});

    auto* gems = dynamic_cast<GemReward*>(loaded.Prize.get());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Amount, 12);
    EXPECT_NE(Files::ReadAllText(CacheFile("Rewards.json")).find("\"$type\": \"ConfigTestGemReward\""),
              std::string::npos);
}

TEST_F(ConfigServiceTest, ASectionThatCannotBeWrittenIsAnErrorAndTheOthersAreStillWritten) {
    // Occupies the file's path with a directory, so writing Common fails while Social next to it
    // can still be written.
    Files::CreateDirectories(CacheFile("Common.json"));
    service.Construct({&common, &social});
    service.CollectDependencies({&service});

    service.SaveCurrentConfigOnDevice();

    const auto errors = Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected =
        "[ERROR][Config]: Can't save config Common to " + CacheFile("Common.json").string();
    EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    // The message opens with its bracketed prefix, so nothing may be put in front of it.
    EXPECT_EQ(errors[0].rfind("[", 0), 0u);
    EXPECT_TRUE(Files::Exists(CacheFile("Social.json")));
}

TEST_F(ConfigServiceTest, AFailedWriteKeepsTheOldCacheFile) {
    UnwritableSection unwritable;
    // Old contents that no section would write, so any change to the file can be recognised.
    WriteCache("Unwritable.json", "{\"old\": true}");
    service.Construct({&unwritable, &social});

    service.SaveCurrentConfigOnDevice();

    // A section that cannot be turned into JSON must fail before its file is touched; otherwise
    // the last good cache would be lost or cut short.
    EXPECT_EQ(Files::ReadAllText(CacheFile("Unwritable.json")), "{\"old\": true}");
    EXPECT_TRUE(Files::Exists(CacheFile("Social.json")));
    const auto errors = Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Can't save config Unwritable to " + CacheFile("Unwritable.json").string()),
              std::string::npos);
}

TEST_F(ConfigServiceTest, ResetDeletesOnlyTheCurrentVersionsCache) {
    WriteCache("Common.json", "{}");
    WriteCache("Social.json", "{}");
    // A cache of another version and a file of the same name outside Configs both have to survive
    // the reset.
    Files::CreateDirectories(data / "Configs" / "2.3.0");
    Files::WriteAllTextAtomic(data / "Configs" / "2.3.0" / "Common.json", "{}");
    Files::CreateDirectories(data / "profiles");
    Files::WriteAllTextAtomic(data / "profiles" / "Common.json", "{}");

    service.DeleteConfigsFromPersistentData();

    EXPECT_FALSE(Files::Exists(CacheDirectory()));
    EXPECT_TRUE(Files::Exists(data / "Configs" / "2.3.0" / "Common.json"));
    EXPECT_TRUE(Files::Exists(data / "profiles" / "Common.json"));
    // Nothing to delete the second time.
    service.DeleteConfigsFromPersistentData();
    // Covers both resets: deleting a cache that is no longer there is not an error.
    EXPECT_TRUE(log.Entries().empty());

    // After the reset the shipped copies are read again.
    Ship("Common.json", R"({"SpinnerMaxTime": 9})");
    // The cached files were empty objects, so 9 can only come from the copy shipped just above.
    Load(service, {&common});
    EXPECT_EQ(common.SpinnerMaxTime, 9);
}

TEST_F(ConfigServiceTest, BoundSectionsReachTheServiceInBindingOrder) {
    // Set before the container exists, because the sections copy the pointer when they are
    // constructed.
    g_boundJournal = &journal;
    {
        Container container;
        // Bound second-before-first on purpose, so that binding order cannot be confused with the
        // order of the names or the declarations.
        CoreExtensions::BindConfigSection<SecondBound>(container);
        CoreExtensions::BindConfigSection<FirstBound>(container);
        CoreExtensions::BindService<ConfigService>(container);
        container.ResolveRoots();

        // Calls Start and not Load, because the sections have to reach the service from the
        // container and not from a list passed by the test.
        Start(container.Resolve<ConfigService>());

        EXPECT_EQ(journal, (std::vector<std::string>{"SecondBound loaded", "FirstBound loaded"}));
        const auto sections = container.ResolveAll<ConfigSection>();
        ASSERT_EQ(sections.size(), 2u);
        // Compares addresses: the section the service loads and the one found by its own type have
        // to be the same object, or code asking for the section would see unloaded values.
        EXPECT_EQ(sections[0], &container.Resolve<SecondBound>());
        EXPECT_EQ(sections[1], container.ResolveAll<LoggedSection>()[1]);
    }
    // The journal is a member of this test and ends with it, so the static must not keep pointing
    // to it.
    g_boundJournal = nullptr;
}

}  // namespace
}  // namespace landrix
