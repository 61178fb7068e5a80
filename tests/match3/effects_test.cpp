// Installing effects into the fixed pool.
#include <gtest/gtest.h>

#include "game_reset.h"
#include "match3/effects.h"
#include "platform/platform.h"

namespace {

// Each test starts from the shared reset and empties the pool afterwards, so slot numbers in the
// next test begin again at 1.
class EffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { clearEffects(); }
};

TEST_F(EffectPoolTest, TakesTheLowestFreeSlotsInOrder) {
    EXPECT_EQ(installEffect(10, 20, 307, 1.5f, -2), 1);
    EXPECT_EQ(installEffect(10, 20, 2000, 0, 0), 2);
    EXPECT_EQ(effectPool[1].id, 307);
    EXPECT_EQ(effectPool[1].lx, 1.5f);
    EXPECT_EQ(effectPool[1].ly, -2);
    EXPECT_EQ(effectPool[1].runtime, 0);
    // Zeroing the id is enough to free a slot: the next install takes slot 1 again rather than
    // slot 3.
    effectPool[1].id = 0;
    EXPECT_EQ(installEffect(5, 5, 95703, 0, 0), 1);
}

TEST_F(EffectPoolTest, SparksStartAtARandomAge) {
    seedRandom(3);
    int older = 0;
    for (int n = 0; n < 20; ++n) {
        // With seed 3, at least one of twenty kind-109 sparks starts above age 0, and none above
        // 50.
        int slot = installEffect(1, 1, 109, 0, 0);
        EXPECT_LE(effectPool[size_t(slot)].runtime, 50);
        older += effectPool[size_t(slot)].runtime > 0;
    }
    EXPECT_GT(older, 0);
}

TEST_F(EffectPoolTest, RefusesEffectsAboveTheScreenAndWhenFull) {
    // A y of 0 or less is refused with slot 0, the same result as a full pool.
    EXPECT_EQ(installEffect(10, 0, 307, 0, 0), 0);
    EXPECT_EQ(installEffect(10, -20, 307, 0, 0), 0);
    // Slots 1 to EFFECT_SLOTS − 1 fill in order.
    for (int n = 1; n < EFFECT_SLOTS; ++n) ASSERT_EQ(installEffect(1, 1, 300, 0, 0), n);
    EXPECT_EQ(installEffect(1, 1, 300, 0, 0), 0);  // slot 10000 is never installed into
    clearEffects();
    EXPECT_EQ(effectPool[EFFECT_SLOTS - 1].id, 0);
}

}  // namespace
