// The screen port over the game screen: a shake asked while one runs replaces it.
#include <gtest/gtest.h>

#include <memory>

#include "app/wiring/ScreenAdapter.h"
#include "gfx/GameScreen.h"
#include "support/GlWindow.h"

namespace {

class ScreenAdapterGlTest : public ::testing::Test {
  protected:
    void SetUp() override { KORVANTH_REQUIRE_GL_WINDOW(800, 600); }
};

TEST_F(ScreenAdapterGlTest, ANewShakeReplacesTheRunningOne) {
    ScreenAdapter adapter(std::make_unique<GameScreen>(800, 600, false, ScreenContext::None));
    ScreenShake& shake = adapter.screen().shake();
    adapter.startShake(40.0f, 0.75f);
    adapter.update(30);
    ASSERT_TRUE(shake.active());

    adapter.startShake(35.0f, 0.75f);
    ASSERT_FALSE(shake.swings().empty());
    EXPECT_EQ(shake.swings().front().amplitude, 35.0f);
    EXPECT_EQ(shake.index(), 0);
    // 35 times 0.75 per swing stays at 1 or more for 13 swings.
    EXPECT_EQ(shake.swings().size(), 13u);
}

}  // namespace
