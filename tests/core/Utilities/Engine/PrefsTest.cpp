/*
 * Checks how Prefs maps its entries to keys of a PreferenceStore and when it uses its cache
 * instead. Keys are built from the prefix, a dot and the name, with a suffix for bools and vector
 * components. The tests reach the store directly beside `prefs`, either to see what was written or
 * to change it unnoticed by the cache. Reads and writes go through the cache, while HasKey asks
 * the store.
 */
#include "core/Utilities/Engine/Prefs.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    PreferenceStore store;  // in memory
    // Declared after the store because it is built on it.
    Prefs prefs{"DebugMenu", nullptr, store};
};

TEST_F(PrefsTest, EntriesLiveUnderThePrefixAndBoolsAndVectorsUnderTheirSuffixes) {
    prefs.SetInt("Tab", 2);
    prefs.SetFloat("Zoom", 1.5f);
    prefs.SetString("Filter", "ads");
    prefs.SetBool("ShowWeights", true);
    prefs.SetBool("Hidden", false);
    prefs.SetVector2("ScrollPosition", {3.0f, -4.5f});
    prefs.SetVector3("Offset", {1.0f, 2.0f, 3.0f});

    EXPECT_EQ(store.GetInt("DebugMenu.Tab"), 2);
    EXPECT_EQ(store.GetFloat("DebugMenu.Zoom"), 1.5f);
    EXPECT_EQ(store.GetString("DebugMenu.Filter"), "ads");
    // The default of -1 separates a stored 0 from a missing entry.
    EXPECT_EQ(store.GetInt("DebugMenu.ShowWeights.b", -1), 1);
    EXPECT_EQ(store.GetInt("DebugMenu.Hidden.b", -1), 0);
    EXPECT_EQ(store.GetFloat("DebugMenu.ScrollPosition.x"), 3.0f);
    EXPECT_EQ(store.GetFloat("DebugMenu.ScrollPosition.y"), -4.5f);
    EXPECT_FALSE(store.HasKey("DebugMenu.ScrollPosition.z"));
    EXPECT_EQ(store.GetFloat("DebugMenu.Offset.z"), 3.0f);
    EXPECT_FALSE(store.HasKey("DebugMenu.ShowWeights"));

    // Goes through the integer getter with the suffix spelled out, so bools and integers share one
    // key space.
    EXPECT_EQ(prefs.GetInt("ShowWeights.b", 0), 1) << "a bool is the integer under its key and .b";
    const Vec3 offset = prefs.GetVector3("Offset", {});
    EXPECT_EQ(offset.x, 1.0f);
    EXPECT_EQ(offset.y, 2.0f);
    EXPECT_EQ(offset.z, 3.0f);
}

TEST_F(PrefsTest, ABoolIsTrueOnlyWhenItsEntryHoldsOne) {
    struct Case {
        const char* key;
        int stored;  // -1: no entry
        bool defaultValue;
        bool expected;
    };
    // The default matters only when there is no entry: a stored 2 reads as false even though the
    // default is true.
    const Case cases[] = {
        {"One", 1, false, true},        {"Zero", 0, true, false},          {"Two", 2, true, false},
        {"AbsentTrue", -1, true, true}, {"AbsentFalse", -1, false, false},
    };
    for (const auto& c : cases) {
        // Stored before the first read of the key, since a later change would be hidden by the
        // cache.
        if (c.stored >= 0) store.SetInt(std::string("DebugMenu.") + c.key + ".b", c.stored);
        EXPECT_EQ(prefs.GetBool(c.key, c.defaultValue), c.expected) << c.key;
    }
    EXPECT_FALSE(store.HasKey("DebugMenu.AbsentTrue.b")) << "reading writes nothing";
}

TEST_F(PrefsTest, AbsentVectorsReadAsTheirDefaultComponents) {
    // Only y is stored, and each component falls back by itself: x takes 1 from the default while
    // y reads 8.
    store.SetFloat("DebugMenu.Scroll.y", 8.0f);
    const Vec2 scroll = prefs.GetVector2("Scroll", {1.0f, 2.0f});
    EXPECT_EQ(scroll.x, 1.0f);
    EXPECT_EQ(scroll.y, 8.0f);
}

TEST_F(PrefsTest, ReadsAreCachedWithTheFirstDefault) {
    EXPECT_EQ(prefs.GetInt("Absent", 5), 5);
    // The first call cached 5 for the missing key, so this default of 9 is ignored. The store
    // still gets no entry.
    EXPECT_EQ(prefs.GetInt("Absent", 9), 5) << "the first default is cached";
    EXPECT_FALSE(store.HasKey("DebugMenu.Absent"));

    store.SetString("DebugMenu.Name", "old");
    EXPECT_EQ(prefs.GetString("Name", ""), "old");
    store.SetString("DebugMenu.Name", "changed behind its back");
    EXPECT_EQ(prefs.GetString("Name", ""), "old") << "a cached read never reaches the store";
}

TEST_F(PrefsTest, AWriteOfTheCachedValueNeverReachesTheStore) {
    prefs.SetFloat("Zoom", 1.5f);
    store.SetFloat("DebugMenu.Zoom", 9.0f);
    // Equal to the cached 1.5, so the write is skipped and the 9 put there directly survives. The
    // 2.0 below differs from the cache and goes through.
    prefs.SetFloat("Zoom", 1.5f);
    EXPECT_EQ(store.GetFloat("DebugMenu.Zoom"), 9.0f);
    prefs.SetFloat("Zoom", 2.0f);
    EXPECT_EQ(store.GetFloat("DebugMenu.Zoom"), 2.0f);

    EXPECT_EQ(prefs.GetInt("Tab", 3), 3);
    // The read above cached its default of 3, so setting 3 counts as no change and the key stays
    // absent. A default therefore cannot be made permanent this way after it has been read.
    prefs.SetInt("Tab", 3);
    EXPECT_FALSE(store.HasKey("DebugMenu.Tab")) << "the cached default counts as the cached value";
}

TEST_F(PrefsTest, DeletingAKeyForgetsItsCachedValue) {
    // The two calls create separate entries, Tab and Tab.b, and the deletion removes just the
    // first.
    prefs.SetInt("Tab", 2);
    prefs.SetBool("Tab", true);
    prefs.DeleteKey("Tab");
    EXPECT_FALSE(store.HasKey("DebugMenu.Tab"));
    // The new default comes back, which shows that the cached 2 went along with the stored entry.
    EXPECT_EQ(prefs.GetInt("Tab", 7), 7);
    EXPECT_TRUE(prefs.GetBool("Tab", false)) << "the bool under Tab.b is another entry";
}

TEST_F(PrefsTest, HasKeyAsksTheStoreEveryTime) {
    // The negative answer must not be cached, or the key added below would be missed.
    EXPECT_FALSE(prefs.HasKey("Later"));
    EXPECT_FALSE(prefs.HasKey("Later"));
    store.SetInt("DebugMenu.Later", 1);
    EXPECT_TRUE(prefs.HasKey("Later"));
}

TEST_F(PrefsTest, ANestedPrefsJoinsTheParentPrefixWithItsOwn) {
    Prefs a("A", nullptr, store);
    // No store is passed to the nested ones, so they write to that of their parent, and prefixes
    // add up from the outermost: A, then A.B, then A.B.C.
    Prefs b("B", &a);
    Prefs c("C", &b);
    b.SetInt("X", 4);
    c.SetBool("Open", true);
    EXPECT_EQ(store.GetInt("A.B.X"), 4);
    EXPECT_EQ(store.GetInt("A.B.C.Open.b"), 1);
}

TEST_F(PrefsTest, APrefsWithoutAStoreUsesTheApplicationPreferences) {
    // Declared before the application so that the directory is removed only after the application
    // is gone.
    testing::TempDir dir;
    ApplicationSettings settings;
    settings.DataDirectory = dir.Path();
    Application app(settings);
    // With neither parent nor store given, the entries go to the application created above, so it
    // has to exist by now.
    Prefs fromApplication("HuntConfigDrawer");
    fromApplication.SetBool("ItemDrop_3", true);
    EXPECT_EQ(app.Preferences().GetInt("HuntConfigDrawer.ItemDrop_3.b"), 1);
}

}  // namespace
}  // namespace landrix
