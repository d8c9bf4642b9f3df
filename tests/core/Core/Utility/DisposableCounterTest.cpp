/*
 * Checks that a handle adds one to a shared reactive counter and takes it back at most once, by
 * Dispose or destruction, even after a move.
 */
#include "core/Core/Utility/DisposableCounter.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/app/Log.h"

namespace landrix {
namespace {

constexpr const char* NegativeMessage =
    "DisposableCounter - unable to decrease value because it will be negative!";

TEST(DisposableCounter, HoldsOneUnitAndReleasesItOnce) {
    LogCapture logs;
    ReactiveProperty<int> counter(0);
    DisposableCounter first(counter);
    {
        DisposableCounter second(counter);
        EXPECT_EQ(counter.Value(), 2);
        second.Dispose();
        second.Dispose();
        EXPECT_EQ(counter.Value(), 1);
    }
    EXPECT_EQ(counter.Value(), 1) << "destroying a disposed handle releases nothing more";
    // The move hands the unit to the new handle, so only its Dispose lowers the counter from 1 to
    // 0.
    DisposableCounter moved = std::move(first);
    moved.Dispose();
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_EQ(logs.Count(LogType::Error), 0u);
}

TEST(DisposableCounter, ACounterAlreadyAtZeroIsLoggedAndStaysZero) {
    LogCapture logs;
    ReactiveProperty<int> counter(0);
    DisposableCounter handle(counter);
    // Taking the unit away behind the handle's back would make its release reach -1. The first
    // Dispose logs instead, and the second does nothing.
    counter.SetValue(0);
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_EQ(logs.Count(LogType::Error), 1u);
    EXPECT_TRUE(logs.Contains(LogType::Error, NegativeMessage));
}

}  // namespace
}  // namespace landrix
