#pragma once

// A temporary persistent data directory, an application of a fixed version, an in-memory asset
// catalog and a manual frame loop: what configuration loading needs.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/CoreTypes.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/json/EngineTypes.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix::testing {

class ConfigFixture : public ::testing::Test {
protected:
    static constexpr const char* Version = "2.3.1";

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }

    TempDir data;
    Application application{ApplicationSettings{.DataDirectory = data.Path(), .Version = Version}};
    ManualLoop loop;
    std::optional<AssetCatalog> catalog{std::in_place};
    LogCapture log;

    std::filesystem::path CacheDirectory() const { return data / "Configs" / Version; }
    std::filesystem::path CacheFile(const std::string& fileName) const { return CacheDirectory() / fileName; }

    void WriteCache(const std::string& fileName, const std::string& text) const {
        Files::CreateDirectories(CacheDirectory());
        Files::WriteAllTextAtomic(CacheFile(fileName), text);
    }
    void Ship(const std::string& fileName, const std::string& text) {
        catalog->AddText("Configs/" + fileName, text);
    }
    // A fresh catalog without any shipped copy.
    void ReplaceCatalog() {
        catalog.reset();
        catalog.emplace();
    }

    // Runs the service's start-up load over the given sections, frame by frame, to its end.
    void Load(ConfigService& service, std::vector<ConfigSection*> sections) {
        service.Construct(std::move(sections));
        Start(service);
    }
    void Start(ConfigService& service) {
        service.CollectDependencies({&service});
        auto load = service.Load();
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) loop.Frame();
        ASSERT_TRUE(load.IsCompleted());
        ASSERT_EQ(service.State(), ServiceState::Ready);
    }

    std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> found;
        for (const auto& entry : log.Entries())
            if (entry.Type == type) found.push_back(entry.Message);
        return found;
    }
};

}  // namespace landrix::testing
