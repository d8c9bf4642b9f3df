/*
 * Drives the asset catalog through its sources: files under root folders, objects registered in
 * code, registered texts and importers chosen by file extension. Loads return handles that share
 * one object per key and keep a reference count, while instances are built anew and each hold a
 * reference of their own. Asynchronous calls finish only when the manual loop runs a frame, so
 * tests check the pending state first, then step the loop. The remaining tests cover key
 * resolution, errors, the main catalog, and text lookup by name through Resources.
 */
#include "engine/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/assets/Resources.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using testing::ManualLoop;
using testing::TempDir;

// Serial tells which build produced the object, so a test can distinguish a shared asset from one
// that was built again.
struct SpinnerPrefab {
    explicit SpinnerPrefab(int serial) : Serial(serial) {}
    int Serial;
};

// A catalog over one root folder on disk, with a code-registered prefab that counts its builds.
struct CatalogFixture {
    // Declared first, so the loop exists before the catalog is built and is destroyed after it.
    ManualLoop loop;
    TempDir dir;
    AssetCatalog catalog{{dir.Path()}};
    int builds = 0;

    CatalogFixture() {
        Files::CreateDirectories(dir / "Configs");
        Files::WriteAllTextAtomic(dir / "Configs" / "Common.json", R"({"MinimalAppVersion": "1.0.0"})");
        // The builder captures this, so the fixture must stay where it was constructed.
        // Pre-increment gives the first object Serial 1.
        catalog.Register<SpinnerPrefab>("3f1c0d6e9b2a4c8d8e7f6a5b4c3d2e1f",
                                        [this] { return std::make_shared<SpinnerPrefab>(++builds); });
    }
};

// Must stay equal to the key registered in CatalogFixture, or lookups through it find nothing.
constexpr const char* SpinnerGuid = "3f1c0d6e9b2a4c8d8e7f6a5b4c3d2e1f";

TEST(AssetCatalog, LoadsAFileUnderItsRootAsText) {
    CatalogFixture f;
    const auto handle = f.catalog.LoadAsset<TextAsset>("Configs/Common.json");
    ASSERT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.Result()->Text, R"({"MinimalAppVersion": "1.0.0"})");
    EXPECT_EQ(handle.Result()->Key, "Configs/Common.json");
    const auto locations = f.catalog.LoadResourceLocations("Configs/Common.json");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0].Provider, "File");
    // InternalId is the full path on disk, whereas the asset's Key stays the one relative to the
    // root.
    EXPECT_EQ(locations[0].InternalId, (f.dir / "Configs" / "Common.json").string());
}

TEST(AssetCatalog, LoadsACodeRegisteredPrefabByKeyOrReference) {
    CatalogFixture f;
    const auto byKey = f.catalog.LoadAsset<SpinnerPrefab>(SpinnerGuid);
    const auto byReference = f.catalog.LoadAsset<SpinnerPrefab>(CatalogRef(SpinnerGuid));
    // Both forms reach the same object, so two loads mean one build and a count of 2.
    EXPECT_EQ(byKey.Result(), byReference.Result());
    EXPECT_EQ(f.builds, 1);
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 2);
    // The second argument of the reference does not change which entry is found.
    EXPECT_EQ(f.catalog.LoadResourceLocations(CatalogRef(SpinnerGuid, "Root"))[0].Provider, "Code");
}

TEST(AssetCatalog, AMissingKeyIsAnErrorThatNamesIt) {
    CatalogFixture f;
    try {
        (void)f.catalog.LoadAsset<TextAsset>("Configs/Foo.json");
        FAIL() << "no error";
    } catch (const AssetNotFound& error) {
        EXPECT_STREQ(error.what(), "Asset not found: Configs/Foo.json");
        EXPECT_EQ(error.Key(), "Configs/Foo.json");
    }
    EXPECT_FALSE(f.catalog.Contains("Configs/Foo.json"));
    EXPECT_TRUE(f.catalog.LoadResourceLocations("Configs/Foo.json").empty());
    // A default-constructed reference yields an empty list, not an exception.
    EXPECT_TRUE(f.catalog.LoadResourceLocations(CatalogRef()).empty());
    EXPECT_EQ(f.catalog.ReferenceCount("Configs/Foo.json"), 0);

    // The asynchronous form does not throw at the call. The failure is stored, appears on the next
    // frame, and is thrown by GetResult.
    auto load = f.catalog.LoadAssetAsync<TextAsset>("Configs/Foo.json");
    EXPECT_FALSE(load.IsCompleted());
    f.loop.Frame();
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), AssetNotFound);
}

TEST(AssetCatalog, KeysNeverReachFilesOutsideTheRoots) {
    TempDir outside;
    Files::WriteAllTextAtomic(outside / "secret.txt", "secret");
    // Configs has to exist for two of the keys below: one names the directory itself, and the
    // other climbs out through it, as root/Configs/../../secret.txt ends at outside/secret.txt.
    Files::CreateDirectories(outside / "root" / "Configs");
    AssetCatalog catalog({outside / "root"});
    // The absolute path matters because std::filesystem discards the left side when an absolute
    // path is appended, so a plain join with the root would lead straight to the file.
    const std::vector<std::string> keys = {
        "../secret.txt", "Configs/../../secret.txt", (outside / "secret.txt").string(), "", "Configs",
    };
    for (const auto& key : keys) {
        EXPECT_FALSE(catalog.Contains(key)) << key;
        EXPECT_THROW((void)catalog.LoadAsset<TextAsset>(key), AssetNotFound) << key;
        // ReadText reports the same refusal as an empty optional, where LoadAsset throws.
        EXPECT_EQ(catalog.ReadText(key), std::nullopt) << key;
    }
}

TEST(AssetCatalog, AnAssetOfAnotherTypeIsAnErrorNamingBothTypes) {
    CatalogFixture f;
    try {
        (void)f.catalog.LoadAsset<SpinnerPrefab>("Configs/Common.json");
        FAIL() << "no error";
    } catch (const AssetError& error) {
        EXPECT_STREQ(error.what(), "Asset Configs/Common.json is a TextAsset, not a SpinnerPrefab");
    }
    EXPECT_THROW((void)f.catalog.LoadAsset<TextAsset>(SpinnerGuid), AssetError);
    // A load that fails on its type must give back any reference it took, or the prefab could
    // never be dropped.
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 0);
}

TEST(AssetCatalog, AsynchronousLoadsCompleteOnALaterFrame) {
    CatalogFixture f;
    auto load = f.catalog.LoadAssetAsync<SpinnerPrefab>(CatalogRef(SpinnerGuid));
    auto locate = f.catalog.LoadResourceLocationsAsync(SpinnerGuid);
    EXPECT_FALSE(load.IsCompleted());
    EXPECT_FALSE(locate.IsCompleted());
    // The build itself is deferred too, not just the delivery of its result.
    EXPECT_EQ(f.builds, 0);
    f.loop.Frame();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.GetResult().Result()->Serial, 1);
    EXPECT_EQ(locate.GetResult().size(), 1u);
}

TEST(AssetCatalog, AnAssetIsDroppedWhenItsLastLoadIsReleased) {
    CatalogFixture f;
    auto first = f.catalog.LoadAsset<SpinnerPrefab>(SpinnerGuid);
    // Copying a handle shares its load, so the three handles stand for two references.
    auto copy = first;
    auto second = f.catalog.LoadAsset<SpinnerPrefab>(SpinnerGuid);
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 2);

    copy.Release();
    first.Release();  // the same load: counted once
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 1);
    // The temporary handle raises the count from 1 to 2 and gives it back at the end of the
    // statement. Serial is still 1 because second keeps the asset loaded.
    EXPECT_EQ(f.catalog.LoadAsset<SpinnerPrefab>(SpinnerGuid).Result()->Serial, 1);  // shared, dropped at once

    second = {};  // the last handle of a load gives its reference back too
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 0);
    EXPECT_EQ(f.catalog.LoadAsset<SpinnerPrefab>(SpinnerGuid).Result()->Serial, 2);  // built again
}

TEST(AssetCatalog, InstancesAreNewObjectsEachHoldingAReference) {
    CatalogFixture f;
    const auto a = f.catalog.Instantiate<SpinnerPrefab>(SpinnerGuid);
    auto later = f.catalog.InstantiateAsync<SpinnerPrefab>(SpinnerGuid);
    f.loop.Frame();
    const auto b = later.GetResult();
    // Unlike LoadAsset, which shares one object, each instantiation runs the builder, hence two
    // builds and two references.
    EXPECT_NE(a, b);
    EXPECT_EQ(f.builds, 2);
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 2);

    EXPECT_TRUE(f.catalog.ReleaseInstance(a));
    // An instance can be released once. A repeated release, or an object the catalog did not make,
    // returns false and leaves the count at 1.
    EXPECT_FALSE(f.catalog.ReleaseInstance(a));
    EXPECT_FALSE(f.catalog.ReleaseInstance(std::make_shared<SpinnerPrefab>(0)));
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 1);
    EXPECT_TRUE(f.catalog.ReleaseInstance(b));
    EXPECT_EQ(f.catalog.ReferenceCount(SpinnerGuid), 0);
    EXPECT_THROW((void)f.catalog.Instantiate<SpinnerPrefab>("prefabs/Missing"), AssetNotFound);
}

TEST(AssetCatalog, RegisteredEntriesComeBeforeFilesAndRootsAreSearchedInOrder) {
    ManualLoop loop;
    TempDir first;
    TempDir second;
    Files::WriteAllTextAtomic(first / "a.json", "first a");
    Files::WriteAllTextAtomic(second / "a.json", "second a");
    Files::WriteAllTextAtomic(second / "b.json", "second b");
    AssetCatalog catalog({first.Path()});
    // An added root is searched after those given to the constructor, so a.json comes from first,
    // while b.json, absent there, comes from second.
    catalog.AddRoot(second.Path());
    EXPECT_EQ(catalog.ReadText("a.json"), "first a");
    EXPECT_EQ(catalog.ReadText("b.json"), "second b");
    // The registered text wins even though the file of the same name was already read from second.
    catalog.AddText("b.json", "registered b");
    EXPECT_EQ(catalog.LoadAsset<TextAsset>("b.json").Result()->Text, "registered b");
    // A key can be registered once; a second attempt throws instead of replacing the text.
    EXPECT_THROW(catalog.AddText("b.json", "again"), std::logic_error);
}

TEST(AssetCatalog, ReportsNoDownloadAndAReadyCache) {
    CatalogFixture f;
    // The result is read without stepping the loop, so this operation is already complete when it
    // is returned.
    EXPECT_EQ(f.catalog.GetDownloadSizeAsync(CatalogRef(SpinnerGuid)).GetResult(), 0);
    EXPECT_TRUE(f.catalog.IsCacheReady());
    f.catalog.SetCacheReady(false);
    EXPECT_FALSE(f.catalog.IsCacheReady());
}

TEST(AssetCatalog, ThePendingLoadOutlivesTheCatalog) {
    ManualLoop loop;
    auto catalog = std::make_unique<AssetCatalog>();
    catalog->AddText("BuildInfo", "{}");
    auto load = catalog->LoadAssetAsync<TextAsset>("BuildInfo");
    // The load is still pending here, so what it needs must not depend on the catalog object being
    // alive when the frame runs.
    catalog.reset();
    loop.Frame();
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.GetResult().Result()->Text, "{}");
    // Releasing must work as well when there is no catalog left to count the reference.
    load.GetResult().Release();
}

TEST(AssetCatalog, TheNewestLiveCatalogIsTheMainOne) {
    // Holds only while no other catalog is alive in the process, so a catalog kept in a global
    // would break it.
    EXPECT_EQ(AssetCatalog::TryMain(), nullptr);
    EXPECT_THROW(AssetCatalog::Main(), std::logic_error);
    AssetCatalog outer;
    {
        AssetCatalog inner;
        EXPECT_EQ(&AssetCatalog::Main(), &inner);
    }
    // When the newest catalog is destroyed, the role returns to the one created before it.
    EXPECT_EQ(&AssetCatalog::Main(), &outer);
}

TEST(AssetCatalog, ShippedAssetsAreTheFolderBesideTheExecutableElseTheFallback) {
    TempDir dir;
    // The executable is never created; only the folder that would contain it matters. Without an
    // assets folder there, the fallback is returned as given, without checking that it exists.
    EXPECT_EQ(AssetCatalog::ShippedAssetsDirectory(dir / "landrix", "/src/assets"), std::filesystem::path("/src/assets"));
    Files::CreateDirectories(dir / "assets");
    EXPECT_EQ(AssetCatalog::ShippedAssetsDirectory(dir / "landrix", "/src/assets"), dir / "assets");
}

TEST(Resources, LoadsTextByNameWithOrWithoutItsExtension) {
    AssetCatalog catalog;
    catalog.AddText("BuildInfo.json", R"({"VERSION": "0.1.0"})");
    catalog.AddText("Notes.txt", "notes");
    catalog.AddText("Exact", "exact");
    // A second candidate for the name Exact, which shows that a full match is preferred over
    // adding an extension.
    catalog.AddText("Exact.json", "not this one");
    catalog.Register<SpinnerPrefab>("Spinner", [] { return std::make_shared<SpinnerPrefab>(1); });

    // Without a catalog argument the lookup goes to the main catalog, here the only one alive.
    EXPECT_EQ(Resources::LoadText("BuildInfo"), R"({"VERSION": "0.1.0"})");
    EXPECT_EQ(Resources::LoadText(catalog, "Notes"), "notes");
    EXPECT_EQ(Resources::LoadText("Exact"), "exact");
    EXPECT_EQ(Resources::LoadText("Missing"), std::nullopt);
    // The key exists but is not a text, which gives an empty optional here and not the type error
    // LoadAsset would throw.
    EXPECT_EQ(Resources::LoadText("Spinner"), std::nullopt);
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
}

}  // namespace
}  // namespace landrix

namespace landrix {
namespace {

// Stands in for a decoded asset; keeping the raw bytes lets a test see which file was imported.
struct Picture {
    explicit Picture(std::string bytes) : Bytes(std::move(bytes)) {}
    std::string Bytes;
};

// A catalog whose ".pic" files go through an importer that refuses files starting with "bad".
struct ImporterFixture : CatalogFixture {
    ImporterFixture() {
        catalog.AddImporter<Picture>(".pic", [](const std::filesystem::path& file) {
            std::string bytes = Files::ReadAllText(file);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (bytes.rfind("bad", 0) == 0) throw std::runtime_error("no picture header");
            return std::make_shared<Picture>(std::move(bytes));
        });
        Files::CreateDirectories(dir / "Art");
        Files::WriteAllTextAtomic(dir / "Art" / "Board.pic", "PIC board");
        Files::WriteAllTextAtomic(dir / "Art" / "Upper.PIC", "PIC upper");
        Files::WriteAllTextAtomic(dir / "Art" / "Broken.pic", "bad bytes");
        Files::WriteAllTextAtomic(dir / "Art" / "Notes.txt", "plain");
    }
};

TEST(AssetImporters, FilesLoadAsTheTypeTheirExtensionNamesInAnyCase) {
    ImporterFixture fixture;
    EXPECT_EQ(fixture.catalog.LoadAsset<Picture>("Art/Board.pic").Result()->Bytes, "PIC board");
    EXPECT_EQ(fixture.catalog.LoadAsset<Picture>("Art/Upper.PIC").Result()->Bytes, "PIC upper");
    EXPECT_EQ(fixture.catalog.LoadAsset<TextAsset>("Art/Notes.txt").Result()->Text, "plain");
    // Once an importer claims the extension, the file is no longer a text: a typed load fails and
    // ReadText returns nothing.
    EXPECT_THROW((void)fixture.catalog.LoadAsset<TextAsset>("Art/Board.pic"), AssetError);
    EXPECT_FALSE(fixture.catalog.ReadText("Art/Board.pic"));
}

TEST(AssetImporters, AFileTheImporterRefusesIsAnErrorNamingTheKeyAndLeavesNothingLoaded) {
    ImporterFixture fixture;
    try {
        (void)fixture.catalog.LoadAsset<Picture>("Art/Broken.pic");
        ADD_FAILURE() << "a refused file loaded";
    } catch (const AssetError& error) {
        // The message has to join the key, known to the catalog, with the reason thrown by the
        // importer.
        const std::string message = error.what();
        EXPECT_NE(message.find("Art/Broken.pic"), std::string::npos) << message;
        EXPECT_NE(message.find("no picture header"), std::string::npos) << message;
    }
    EXPECT_EQ(fixture.catalog.ReferenceCount("Art/Broken.pic"), 0);
    // A missing file is reported as not found, separately from one the importer refuses.
    EXPECT_THROW((void)fixture.catalog.LoadAsset<Picture>("Art/Missing.pic"), AssetNotFound);
}

TEST(AssetImporters, AnExtensionTakesOneImporter) {
    ImporterFixture fixture;
    // Extensions compare without regard to case, so this clashes with the .pic importer from the
    // fixture.
    EXPECT_THROW(fixture.catalog.AddImporter<Picture>(".PIC", [](const std::filesystem::path&) {
        return std::make_shared<Picture>("");
    }),
                 std::logic_error);
}

}  // namespace
}  // namespace landrix
