/*
 * Exercises the preference store mostly through real files in temporary folders: a test sets
 * values, saves them or lets the store go out of scope, then opens another store on the same path
 * and reads back. Inner scopes end the writing store before the next one opens, because closing a
 * store also writes what is unsaved. Later tests begin with damaged or partly unusable content, or
 * remove the target folder, and check the log entries as well as the values that remain.
 */
#include "engine/app/PreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using testing::TempDir;

TEST(PreferenceStore, ValuesSurviveAReload) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("DebugMenu.Tab", 2);
        // The lowest int32 is an edge case: its digits alone, 2147483648, do not fit in an int32
        // until the sign is applied.
        store.SetInt("DebugMenu.Min", std::numeric_limits<std::int32_t>::min());
        // 0.1f has no exact binary form, so the exact comparison after the reload holds only if
        // enough digits are written to give back the same float.
        store.SetFloat("DebugMenu.ScrollPosition.x", 0.1f);
        // A whole number could come back from the file as an integer. The read below passes -1.0f
        // as its fallback, so losing the float kind would show.
        store.SetFloat("DebugMenu.Whole", 3.0f);
        store.SetString("DebugMenu.Filter", "ключ \"quoted\"\n");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    PreferenceStore reloaded(file);
    EXPECT_EQ(reloaded.GetInt("DebugMenu.Tab"), 2);
    EXPECT_EQ(reloaded.GetInt("DebugMenu.Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetFloat("DebugMenu.ScrollPosition.x"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("DebugMenu.Whole", -1.0f), 3.0f);
    EXPECT_EQ(reloaded.GetString("DebugMenu.Filter"), "ключ \"quoted\"\n");
    EXPECT_FALSE(reloaded.HasUnsavedChanges());
}

TEST(PreferenceStore, AKeyHoldsOneValueOfOneKind) {
    PreferenceStore store;
    EXPECT_EQ(store.GetInt("Foo", 7), 7);
    // Reading with a fallback must not create the key.
    EXPECT_FALSE(store.HasKey("Foo"));
    store.SetInt("Foo", 1);
    // The key now holds the int 1, and a float read gives its fallback 0.5f instead of converting
    // to 1.0f.
    EXPECT_EQ(store.GetFloat("Foo", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Foo", "none"), "none");
    store.SetString("Foo", "text");
    EXPECT_EQ(store.GetInt("Foo", 7), 7);
    EXPECT_EQ(store.GetString("Foo"), "text");
    EXPECT_TRUE(store.HasKey("Foo"));
}

TEST(PreferenceStore, DeletionsSurviveAReloadToo) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("A", 1);
        store.SetInt("B", 2);
        // This save puts A into the file, so the next one has to take it out again.
        store.Save();
        store.DeleteKey("A");
        store.Save();
    }
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(store.GetInt("B"), 2);
        store.DeleteAll();
        store.Save();
    }
    EXPECT_FALSE(PreferenceStore(file).HasKey("B"));
}

TEST(PreferenceStore, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    TempDir dir;
    {
        PreferenceStore store(dir / "prefs.json");
        store.SetInt("A", 1);
        // Nothing calls Save here; the end of the scope is what writes the file.
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    EXPECT_EQ(PreferenceStore(dir / "prefs.json").GetInt("A"), 1);
}

TEST(PreferenceStore, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Besides broken text: a number past the double range, and 120 KB of nesting (deep enough to
    // overflow the stack of a recursive parse, copy or destruction).
    const std::string nested = "{\"A\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
    // The array and the bare string are valid JSON but not objects with keys, so they count as
    // corrupt too.
    const std::vector<std::string> corrupt = {"{\"A\": 1", "[1, 2]", "", "\"text\"", "\xff\xfe{}", "{\"A\": 1e400}", nested};
    for (const auto& content : corrupt) {
        TempDir dir;
        const auto file = dir / "prefs.json";
        Files::WriteAllTextAtomic(file, content);
        // The capture has to exist before the store, because the error is logged while the store
        // is being constructed.
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(log.Count(LogType::Error), 1u) << content.substr(0, 40);
        EXPECT_FALSE(store.HasKey("A"));
        EXPECT_EQ(Files::ReadAllText(dir / "prefs.json.corrupt"), content);

        store.SetInt("A", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("A"), 5);
        EXPECT_EQ(Files::ReadAllText(dir / "prefs.json.corrupt"), content);
    }
}

TEST(PreferenceStore, EntriesOfUnknownKindsAreDroppedAndTheRestKept) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    // Three entries are dropped, one warning each: the boolean, the array, and 4294967296, which
    // is 2^32 and too large for an int32.
    Files::WriteAllTextAtomic(file, R"({"Flag": true, "List": [1], "Big": 4294967296, "Tab": 3, "Name": "x"})");
    LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_FALSE(store.HasKey("Flag"));
    EXPECT_FALSE(store.HasKey("Big"));
    EXPECT_EQ(store.GetInt("Tab"), 3);
    EXPECT_EQ(store.GetString("Name"), "x");
}

TEST(PreferenceStore, AFailedSaveKeepsTheValuesAndTriesAgainLater) {
    TempDir dir;
    const auto folder = dir / "data";
    Files::CreateDirectories(folder);
    PreferenceStore store(folder / "prefs.json");
    store.SetInt("A", 1);
    Files::DeleteDirectoryRecursive(folder);
    {
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains(LogType::Error, "prefs.json"));
    }
    // A failed save must leave the change marked as unsaved, so that a later attempt still has
    // something to write.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("A"), 1);
    Files::CreateDirectories(folder);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetInt("A"), 1);
}

}  // namespace
}  // namespace landrix
