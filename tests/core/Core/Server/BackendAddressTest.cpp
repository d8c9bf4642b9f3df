/*
 * Checks the process-wide override of the backend address: which base addresses it takes, and what
 * a configuration loaded while it is set answers. The override outlives a single test, so the
 * fixture clears it on teardown. The tests set it first and call OnConfigLoaded afterwards, and
 * then look at the addresses the configuration gives out.
 */
#include "core/Core/Server/BackendAddress.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Core/App/Config/CommonConfig.h"

namespace landrix {
namespace {

class BackendAddressTest : public ::testing::Test {
protected:
    // Passing nullopt clears the override, so the next test starts without one even if an
    // assertion failed here.
    ~BackendAddressTest() override { BackendAddress::Override(std::nullopt); }
};

TEST_F(BackendAddressTest, OnlyHttpsOrLoopbackHttpBasesAreTaken) {
    // The refused bases are clear http to a remote host, a missing final slash (twice), a foreign
    // scheme and no scheme at all.
    for (const char* refused : {"http://backend.example/", "https://backend.example", "ftp://127.0.0.1/",
                                "http://127.0.0.1:8765", "127.0.0.1:8765/"}) {
        EXPECT_THROW(BackendAddress::Override(std::string(refused)), std::invalid_argument) << refused;
        EXPECT_FALSE(BackendAddress::Overridden()) << refused;
    }
    BackendAddress::Override("https://backend.example/");
    EXPECT_EQ(BackendAddress::Overridden(), "https://backend.example/");
}

TEST_F(BackendAddressTest, TheLoadedCommonConfigTalksToTheGivenBackendOnly) {
    CommonConfig configured;
    configured.OnConfigLoaded();
    EXPECT_EQ(configured.GetAddress(ServerAddressKind::Auth, BuildEnvironment::Development, false),
              CommonConfig().DebugAuthAddress)
        << "without an override the configured addresses stay";

    const std::string local = "http://127.0.0.1:9000/";
    BackendAddress::Override(local);
    CommonConfig config;
    config.OnConfigLoaded();
    for (auto kind : {ServerAddressKind::Auth, ServerAddressKind::GameState, ServerAddressKind::Profile,
                      ServerAddressKind::Analytics, ServerAddressKind::Config})
        for (auto environment : {BuildEnvironment::Development, BuildEnvironment::Stage, BuildEnvironment::Release})
            EXPECT_EQ(config.GetAddress(kind, environment, false), local);
    EXPECT_EQ(config.CheckNetworkAddress, local + "status");
}

}  // namespace
}  // namespace landrix
