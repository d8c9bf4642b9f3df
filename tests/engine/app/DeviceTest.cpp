/*
 * Checks what a Device reports: an identifier kept in its directory, a language derived from
 * locale names, and model and system texts. Several Device objects over one directory play
 * successive runs of the program, so an identifier they agree on has to come from the stored
 * device_id file.
 */
#include "engine/app/Device.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

// In the 8-4-4-4-12 text form, index 14 holds the version digit and index 19 the variant digit,
// which is 8, 9, a or b. IsUuid is asked first, so text it rejects is never indexed.
bool IsVersion4(const std::string& id) {
    return Device::IsUuid(id) && id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

TEST(Device, TheIdentifierIsMadeOnceAndKeptInTheDataDirectory) {
    TempDir dir;
    std::string first;
    {
        Device device(dir.Path());
        first = device.UniqueIdentifier();
        EXPECT_TRUE(IsVersion4(first)) << first;
        EXPECT_EQ(device.UniqueIdentifier(), first);
    }
    EXPECT_TRUE(Files::Exists(dir / "device_id"));
    EXPECT_EQ(Device(dir.Path()).UniqueIdentifier(), first);

    TempDir otherDevice;
    EXPECT_NE(Device(otherDevice.Path()).UniqueIdentifier(), first);
}

TEST(Device, AnUnreadableStoredIdentifierIsReplacedByANewOne) {
    // The third text has the 36 characters of a UUID but no dashes, so a check of the length alone
    // would let it through.
    for (const std::string stored : {"", "not-a-uuid", "0123456789abcdef0123456789abcdef0123"}) {
        TempDir dir;
        Files::WriteAllTextAtomic(dir / "device_id", stored);
        LogCapture log;
        const std::string id = Device(dir.Path()).UniqueIdentifier();
        EXPECT_TRUE(IsVersion4(id)) << id;
        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        // A second Device gets the same identifier, so the replacement was written back to the
        // file.
        EXPECT_EQ(Device(dir.Path()).UniqueIdentifier(), id);
    }
}

TEST(Device, NewIdentifiersAreDistinctVersion4Uuids) {
    // A set drops duplicates, so 64 entries after 64 inserts mean that no identifier was repeated.
    std::set<std::string> ids;
    for (int i = 0; i < 64; ++i) {
        const std::string id = Device::NewUuid();
        EXPECT_TRUE(IsVersion4(id)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 64u);
}

TEST(Device, TheLanguageIsTheCodeOfTheLocaleName) {
    // The code is the part before the first separator, in lower case: "EN_GB" gives "en".
    // Three-letter codes stay whole, while "C", "POSIX", empty text and digits fall back to "en".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ru_RU.UTF-8", "ru"}, {"en_US", "en"},   {"de", "de"},    {"pt_BR.utf8@euro", "pt"},
        {"fr-CA", "fr"},       {"EN_GB", "en"},   {"C", "en"},     {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", "en"},        {"ast_ES", "ast"}, {"1234", "en"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
}

TEST(Device, TheSystemLanguageFollowsTheLocaleVariablesInTheirOrderOfPrecedence) {
    TempDir dir;
    // Cleared first, because a value set on the machine running the test would outrank the two
    // below.
    const ScopedEnv all("LC_ALL", std::nullopt);
    const ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
    const ScopedEnv lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(Device(dir.Path()).SystemLanguage(), "de");
    {
        // Restored at the end of the block, which leaves LC_ALL unset again for the last check.
        const ScopedEnv overriding("LC_ALL", "fr_FR.UTF-8");
        EXPECT_EQ(Device(dir.Path()).SystemLanguage(), "fr");
    }
    const ScopedEnv noMessages("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(Device(dir.Path()).SystemLanguage(), "ru");
}

// The backend's device profile splits the model at blanks into brand and model, and cuts the
// system text before its first parenthesis.
TEST(Device, ModelAndSystemTextsHaveTheShapesTheirReadersSplit) {
    TempDir dir;
    Device device(dir.Path());
    const auto blank = device.Model().find(' ');
    ASSERT_NE(blank, std::string::npos) << device.Model();
    // The first blank needs text on both sides, or the brand or the model would come out empty.
    EXPECT_GT(blank, 0u);
    EXPECT_LT(blank + 1, device.Model().size());
    EXPECT_NE(device.OperatingSystem().find(" ("), std::string::npos) << device.OperatingSystem();
}

}  // namespace
}  // namespace landrix
