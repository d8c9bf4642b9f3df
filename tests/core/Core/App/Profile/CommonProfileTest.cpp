/*
 * Tests how the common profile section becomes JSON and comes back: key order, defaults, change
 * notifications and the sealing of three credentials. Some tests call ProfileJson on a section in
 * memory. The others put a Common.json in place, run the service's start-up load and then look at
 * the section, the logged errors and the file written back. SetUp stores a device id before a test
 * body constructs a section, because a fresh section is expected to take its UserId from there.
 */
#include "core/Core/App/Profile/CommonProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Core/App/Profile/CredentialProtector.h"
#include "core/Core/App/Profile/ProfileJson.h"
#include "engine/crypto/AesGcm.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

constexpr const char* DeviceId = "0f8b7c1e-2a4d-4c3b-9e6f-5d7a8b9c0d1e";

class CommonProfileTest : public testing::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The stored text ends in a newline, while a fresh UserId is compared with the bare
        // DeviceId, so the reader has to strip it.
        Files::WriteAllTextAtomic(application.PersistentDataPath() / "device_id", std::string(DeviceId) + "\n");
    }

    static std::vector<std::string> Keys(const JsonValue& json) {
        std::vector<std::string> keys;
        // The keys come out in the order the object holds them, which the order test relies on;
        // sorting here would hide a moved key.
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        return keys;
    }

    // Loads a fresh common profile through the profile service from the given file.
    void LoadFrom(CommonProfile& common, ProfileService& service, const std::string& file) {
        // The file has to exist before the load starts. The load also counts a session, so a
        // stored Session of 4 is 5 once this returns.
        WriteFile("Common", file);
        Load(service, {&common}, common);
    }

    // Picks values away from the defaults, such as Session 41 instead of -1, so that a field lost
    // on the way out or in falls back to its default and shows up in the comparison.
    static void Populate(CommonProfile& profile) {
        profile.FirstOpen = DateTime(2025, 1, 2, 3, 4, 5, DateTimeKind::Utc);
        profile.PauseTime = DateTime(2025, 2, 3, 4, 5, 6, 789, DateTimeKind::Utc);
        profile.PlayedTimeMilliseconds = 123456789012;
        profile.IsPermanentSent = true;
        profile.UserId = "stored-device";
        profile.Gdpr.SetValue(GdprState::Declined);
        profile.Att.SetValue(AttState::Authorized);
        profile.Session.SetValue(41);
        profile.TotalPlayTime.SetValue(1234.5f);
        profile.Music.SetValue(AudioState::Muted);
        profile.Sounds.SetValue(AudioState::Muted);
        profile.LogsWidgetEnabled.SetValue(true);
        // The four overlay values differ from each other and leave out 3, the default, so a
        // swapped key is caught as well as a lost one.
        profile.OverlayFpsState.SetValue(0);
        profile.OverlayRamState.SetValue(1);
        profile.OverlayAudioState.SetValue(2);
        profile.OverlayAdvancedState.SetValue(4);
        profile.SkipAds.SetValue(true);
        profile.RewardedVideoCounter.SetValue(5);
        profile.InterVideoCounter.SetValue(6);
        profile.SessionRewardedVideoCounter.SetValue(7);
        profile.SessionInterVideoCounter.SetValue(8);
        profile.SessionFocusCounter.SetValue(9);
        profile.LevelsPassedCount.SetValue(10);
        profile.NonConsumables["NoAds"] = std::make_shared<ReactiveProperty<bool>>(true);
        profile.Timers["Energy"] = std::make_shared<ReactiveProperty<TimeSpan>>(TimeSpan(1, 2, 3, 4));
        profile.Wallet["Money"] = std::make_shared<ReactiveProperty<std::int32_t>>(250);
        profile.TimersCache["Energy"] = 12.5;
        profile.WalletCache["Money"] = 200;
        profile.UsedCurrencies = {"Crystals", "Money"};
        profile.AdsProgressOnSpots["RevivePopupRevive"] = 2;
        profile.AdsCyclesOnSpots["RevivePopupRevive"] =
            SpotCyclesProgressModel{DateTime(2025, 3, 4, 5, 6, 7, DateTimeKind::Utc), 3};
        profile.LastEnergyUsed = DateTime(2025, 4, 5, 6, 7, 8, DateTimeKind::Utc);
        profile.SpotsProgress["QuickHuntAds"] = std::make_shared<ReactiveProperty<std::int32_t>>(4);
        profile.Vibration.SetValue(VibrationState::Disabled);
        profile.ServerUserId = "server-user";
        profile.AuthToken = "auth-secret";
        profile.AccessToken = "access-secret";
        profile.RefreshToken = "";
        profile.VolatileSendVersion = "1.2.0";
        profile.AccessTokenExpireTime = DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        profile.LastDownloadedConfigsHash = "hash";
        profile.LastTimeHuntCollected = DateTime(2025, 5, 6, 7, 8, 9, DateTimeKind::Utc);
        profile.HuntDroppedItems = {ItemDropSaveModel("Forest", "Acorn", 3)};
        profile.ItemsWeight = {HuntItemDropSaveModel{"Forest", {ItemSaveModel("Acorn", 5, 1, 2)}}};
        profile.HuntIterations = {IterationsSaveModel("Forest", 6)};
        profile.QuickHuntSaveModel.Progress = 2;
        profile.QuickHuntSaveModel.LastResetDate = DateTime(2025, 6, 7, 8, 9, 10, DateTimeKind::Utc);
        profile.Version = "1.1";
    }
};

// Uses a section that never went through the service, so Session is still -1 and no migration or
// session count has touched the values.
TEST_F(CommonProfileTest, AFreshProfileHoldsItsDefaultsAndWritesEveryKeyInItsOrder) {
    CommonProfile profile;
    EXPECT_EQ(profile.Name(), "Common");
    EXPECT_EQ(profile.UserId, DeviceId);
    EXPECT_EQ(profile.FirstOpen, DateTime());
    EXPECT_EQ(profile.Session.Value(), -1);
    EXPECT_EQ(profile.Music.Value(), AudioState::Enabled);
    EXPECT_EQ(profile.Gdpr.Value(), GdprState::NotAsked);
    EXPECT_FALSE(profile.AuthToken.has_value());
    EXPECT_FALSE(profile.ServerUserId.has_value());

    const JsonValue json = Json::Parse(ProfileJson::ToText(profile, false));

    // Comparing vectors checks order as well as content: a key that is added, renamed or moved
    // fails here.
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{
                  "FirstOpen", "PauseTime", "PlayedTimeMilliseconds", "IsPermanentSent", "UserId", "Gdpr", "Att",
                  "Session", "TotalPlayTime", "Music", "Sounds", "LogsWidgetEnabled", "OverlayFpsState",
                  "OverlayRamState", "OverlayAudioState", "OverlayAdvancedState", "SkipAds", "RewardedVideoCounter",
                  "InterVideoCounter", "SessionRewardedVideoCounter", "SessionInterVideoCounter",
                  "SessionFocusCounter", "LevelsPassedCount", "Vibration", "ServerUserId", "AuthToken",
                  "AccessToken", "RefreshToken", "VolatileSendVersion", "AccessTokenExpireTime",
                  "LastDownloadedConfigsHash", "LastTimeHuntCollected", "HuntDroppedItems", "ItemsWeight",
                  "HuntIterations", "QuickHuntSaveModel", "Version", "NonConsumables", "Timers", "Wallet",
                  "TimersCache", "WalletCache", "UsedCurrencies", "AdsProgressOnSpots", "AdsCyclesOnSpots",
                  "LastEnergyUsed", "SpotsProgress", "AppliedGlobalCommands", "AppliedPersonalCommands"}));
    EXPECT_EQ(json["FirstOpen"], DateTime().ToString());
    // An optional without a value is written as null under its key, not left out, so even an empty
    // profile has the full list of keys.
    EXPECT_EQ(json["PauseTime"], nullptr);
    // A reactive property is wrapped in an object with one Value key, while plain fields such as
    // FirstOpen are written bare.
    EXPECT_EQ(json["Session"], JsonValue({{"Value", -1}}));
    EXPECT_EQ(json["OverlayAdvancedState"], JsonValue({{"Value", 3}}));
    EXPECT_EQ(json["LastTimeHuntCollected"], DateTime::UnixEpoch.ToString());
    EXPECT_EQ(json["QuickHuntSaveModel"], JsonValue({{"Progress", 0}, {"LastResetDate", DateTime::UnixEpoch.ToString()}}));
    EXPECT_EQ(json["AuthToken"], nullptr);
    EXPECT_EQ(json["Version"], nullptr);
    // An empty map is written as an empty object, not as null.
    EXPECT_EQ(json["Wallet"], JsonValue::object());
}

// Checks the round trip twice: selected fields in memory, then the whole section by writing the
// copy again and comparing the two JSON trees.
TEST_F(CommonProfileTest, AFullyPopulatedProfileRoundTripsThroughItsFile) {
    CommonProfile written;
    Populate(written);
    const std::string text = ProfileJson::ToText(written, false);

    CommonProfile read;
    // Populate fills an existing section in place. Stopping here on failure matters, as the checks
    // below would otherwise look at a section that was not properly filled.
    ASSERT_TRUE(ProfileJson::Populate(read, text));

    EXPECT_EQ(read.AuthToken, "auth-secret");
    EXPECT_EQ(read.AccessToken, "access-secret");
    EXPECT_EQ(read.RefreshToken, "");
    // Asserted first because the next line dereferences the pointer stored under this key.
    ASSERT_EQ(read.Wallet.count("Money"), 1u);
    EXPECT_EQ(read.Wallet["Money"]->Value(), 250);
    EXPECT_EQ(read.Timers["Energy"]->Value(), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(read.AdsCyclesOnSpots["RevivePopupRevive"].Progress, 3);
    EXPECT_EQ(read.HuntIterations.at(0).ConfigName(), "Forest");
    // The arguments were ("Acorn", 5, 1, 2), so the 1 must come back as WeightIncrease and not
    // trade places with its neighbours.
    EXPECT_EQ(read.ItemsWeight.at(0).Items.at(0).WeightIncrease, 1);
    EXPECT_EQ(read.PauseTime, written.PauseTime);
    // Checks the kind on its own instead of trusting the equality above to cover it.
    EXPECT_EQ(read.PauseTime->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.Music.Value(), AudioState::Muted);
    EXPECT_EQ(read.Version, "1.1");
    // Everything else compares through the file itself; the sealed credentials differ by their nonces.
    JsonValue first = Json::Parse(text);
    JsonValue second = Json::Parse(ProfileJson::ToText(read, false));
    for (const char* credential : {"AuthToken", "AccessToken", "RefreshToken"}) {
        // Reading a null as a string would throw, so this loop needs Populate to give all three
        // credentials a value.
        EXPECT_TRUE(CredentialProtector::IsSealed(first[credential].get<std::string>())) << credential;
        first.erase(credential);
        second.erase(credential);
    }
    EXPECT_EQ(first, second);
    // The arguments 1, 2, 3, 4 are days, hours, minutes and seconds, written as d.hh:mm:ss inside
    // the Value wrapper.
    EXPECT_EQ(first["Timers"], JsonValue({{"Energy", {{"Value", "1.02:03:04"}}}}));
    // Two plain strings in braces make a JSON array; braces make an object only when each element
    // is itself a key and value pair.
    EXPECT_EQ(first["UsedCurrencies"], JsonValue({"Crystals", "Money"}));
}

TEST_F(CommonProfileTest, OldAndForeignFilesLoadAsTheyShould) {
    // One row: the label shown on failure, the whole content of Common.json before the load, and
    // the check to run on the section after it.
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const CommonProfile&)> check;
    };
    const std::vector<Case> cases = {
        {"a file from before the overlay keys loads all four as 3", R"({"Session": {"Value": 4}})",
         [](const CommonProfile& p) {
             EXPECT_EQ(p.OverlayFpsState.Value(), 3);
             EXPECT_EQ(p.OverlayRamState.Value(), 3);
             EXPECT_EQ(p.OverlayAudioState.Value(), 3);
             EXPECT_EQ(p.OverlayAdvancedState.Value(), 3);
             // The file holds 4 and the start-up load counts one more session.
             EXPECT_EQ(p.Session.Value(), 5);
         }},
        {"music written during an ad loads as the temporary mute", R"({"Music": {"Value": 2}})",
         [](const CommonProfile& p) { EXPECT_EQ(p.Music.Value(), AudioState::TemporaryMuted); }},
        {"a stored user id wins over the device's", R"({"UserId": "restored-device"})",
         [](const CommonProfile& p) { EXPECT_EQ(p.UserId, "restored-device"); }},
        {"a reactive value without its Value key keeps its value", R"({"Sounds": {}})",
         [](const CommonProfile& p) { EXPECT_EQ(p.Sounds.Value(), AudioState::Enabled); }},
    };
    // Each row gets its own section and service, so values from one file can't leak into the next;
    // LoadFrom overwrites the file that the previous row left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommonProfile common;
        ProfileService service;
        LoadFrom(common, service, c.file);
        c.check(common);
        // The streamed front() is evaluated only when the check fails, which is when the list has
        // an element.
        EXPECT_TRUE(Errors().empty()) << Errors().front();
    }
}

// Covers only what is written; the case table above shows that a file which does hold the
// temporary value, 2, is still read as such.
TEST_F(CommonProfileTest, ATemporaryMuteIsNeverWrittenTheFileKeepsTheStateBeforeTheHold) {
    CommonProfile profile;
    profile.Music.SetValue(AudioState::TemporaryMuted);
    profile.Sounds.SetValue(AudioState::Muted);

    const JsonValue json = Json::Parse(ProfileJson::ToText(profile, false));

    // Music was Enabled before the temporary mute, so its number, 0, is written. An ordinary mute,
    // as for Sounds below, is written as 1.
    EXPECT_EQ(json["Music"], JsonValue({{"Value", 0}}));
    EXPECT_EQ(json["Sounds"], JsonValue({{"Value", 1}}));
    // Writing must leave the live value alone, or saving during an ad would end the mute.
    EXPECT_EQ(profile.Music.Value(), AudioState::TemporaryMuted);
}

TEST_F(CommonProfileTest, ReadingAFileTellsTheSubscribersOfAChangedValueOnly) {
    CommonProfile common;
    std::vector<AudioState> music;
    std::vector<bool> skipAds;
    // Subscribing reports the current value at once, which accounts for the first element of each
    // list below.
    auto musicWatch = common.Music.Subscribe([&](const AudioState& state) { music.push_back(state); });
    auto skipWatch = common.SkipAds.Subscribe([&](const bool& value) { skipAds.push_back(value); });
    ProfileService service;

    LoadFrom(common, service, R"({"Music": {"Value": 1}, "SkipAds": {"Value": false}})");

    // Enabled comes from subscribing and Muted from the file, where 1 differs from the current 0.
    EXPECT_EQ(music, (std::vector<AudioState>{AudioState::Enabled, AudioState::Muted}));
    // The one element comes from subscribing: the file also says false, so the load has no change
    // to report.
    EXPECT_EQ(skipAds, std::vector<bool>{false});
}

TEST_F(CommonProfileTest, PlainCredentialsLoadUnchangedAndTheNextFileHoldsNoneOfThemInClear) {
    CommonProfile common;
    ProfileService service;

    LoadFrom(common, service,
             R"({"AuthToken": "plain-auth", "AccessToken": "plain-access", "RefreshToken": "plain-refresh",
                 "ServerUserId": "user-7"})");

    EXPECT_EQ(common.AuthToken, "plain-auth");
    EXPECT_EQ(common.AccessToken, "plain-access");
    EXPECT_EQ(common.RefreshToken, "plain-refresh");
    // No test code saves here. The load itself rewrites the file, which is how plain credentials
    // become sealed at the first start.
    const std::string file = ReadFile("Common");
    for (const char* secret : {"plain-auth", "plain-access", "plain-refresh"})
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    // The server user id is not a credential and stays readable. Finding it also shows that the
    // search above ran on a file with real content.
    EXPECT_NE(file.find("user-7"), std::string::npos);
    const JsonValue json = Json::Parse(file);
    // Opening the sealed text with the current key gives back the original, so the plain text was
    // sealed and not just dropped.
    EXPECT_EQ(CredentialProtector::Current()->Open(json["AuthToken"].get<std::string>()), "plain-auth");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Covers three ways to fail: text sealed with another key, a body that is not base64, and sealed
// text with one character changed.
TEST_F(CommonProfileTest, ACredentialThatCannotBeDecryptedReadsAsEmptyAndTheSectionStillLoads) {
    const CredentialProtector otherDevice(std::string(AesGcm::KeySize, 'o'));
    std::string changed = CredentialProtector::Current()->Seal("refresh");
    // Turns an 'A' into 'B' and anything else into 'A', so the text differs for sure. Base64
    // padding takes at most two characters, so the third from the end still carries data.
    changed[changed.size() - 3] = changed[changed.size() - 3] == 'A' ? 'B' : 'A';
    CommonProfile common;
    ProfileService service;

    LoadFrom(common, service,
             R"({"AuthToken": ")" + otherDevice.Seal("auth") + R"(", "AccessToken": "enc1:not base64!",
                 "RefreshToken": ")" + changed + R"(", "ServerUserId": "user-7", "Session": {"Value": 3}})");

    EXPECT_FALSE(common.AuthToken.has_value());
    EXPECT_FALSE(common.AccessToken.has_value());
    EXPECT_FALSE(common.RefreshToken.has_value());
    EXPECT_EQ(common.ServerUserId, "user-7");
    EXPECT_EQ(common.Session.Value(), 4);
    // Each unreadable credential logs its own message, so the first failure doesn't stop the other
    // two from being tried.
    EXPECT_EQ(Errors(), std::vector<std::string>(3, "A stored credential can't be decrypted; it reads as empty"));
    // Unreadable credentials must not mark the whole file as corrupt, as the other values in it
    // are still good.
    EXPECT_FALSE(Files::Exists(Folder() / "Common.json.corrupt"));
    // The load writes null over the sealed text, so a later start can't recover the credential
    // even if the right key comes back.
    EXPECT_EQ(ReadJson("Common")["AuthToken"], nullptr);
}

TEST_F(CommonProfileTest, AnUnreadableKeyStoreLeavesTheSealedCredentialsEmptyAndTheRestOfTheFileLoads) {
    // The key store's folder is a plain file: no key can be read or made.
    Files::WriteAllTextAtomic(application.PersistentDataPath() / CredentialProtector::KeyFolder, "not a folder");
    // The key's value doesn't matter: with no readable key store the service has nothing to open
    // this text with.
    const CredentialProtector sealer(std::string(AesGcm::KeySize, 'k'));
    CommonProfile common;
    ProfileService service;

    LoadFrom(common, service,
             R"({"AuthToken": ")" + sealer.Seal("auth") + R"(", "AccessToken": ")" + sealer.Seal("access") +
                 R"(", "RefreshToken": "plain-refresh", "ServerUserId": "user-7", "Session": {"Value": 3},
                 "LevelsPassedCount": {"Value": 12}})");

    EXPECT_EQ(service.State(), ServiceState::Ready);
    EXPECT_FALSE(common.AuthToken.has_value());
    EXPECT_FALSE(common.AccessToken.has_value());
    // Plain text needs no key, so it loads even though the two sealed neighbours read as empty.
    EXPECT_EQ(common.RefreshToken, "plain-refresh");
    EXPECT_EQ(common.ServerUserId, "user-7");
    EXPECT_EQ(common.Session.Value(), 4);
    EXPECT_EQ(common.LevelsPassedCount.Value(), 12);
    EXPECT_FALSE(Files::Exists(Folder() / "Common.json.corrupt"));
    // Kept in a variable because each call of Errors() builds a new vector, and the begin and end
    // used below must belong to the same one.
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(errors.front().starts_with("The credential key store can't be read; stored credentials read as empty."))
        << errors.front();
    // Two credentials are sealed, yet the key store is reported once. Counting matches leaves room
    // for other errors in the list.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& error) { return error.find("key store") != std::string::npos; }),
              1);
    for (const auto& error : errors) EXPECT_EQ(error.find("Failed to load"), std::string::npos) << error;
}

TEST_F(CommonProfileTest, TheCredentialKeyIsKeptOutsideTheProfilesForTheOwnerOnly) {
    CommonProfile common;
    // Gives the save something to seal, so that a key has to be made; no Common.json exists before
    // this load.
    common.AccessToken = "access";
    ProfileService service;
    Load(service, {&common}, common);

    const auto key = application.PersistentDataPath() / CredentialProtector::KeyFolder / CredentialProtector::KeyAlias;
    ASSERT_TRUE(Files::Exists(key));
    // The mask keeps the read, write and execute bits of owner, group and others. What remains
    // must be 0600.
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Besides the key staying out of this folder, this shows that the atomic write left no
    // temporary file behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Common.json"});
}

}  // namespace
}  // namespace landrix
