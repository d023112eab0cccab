/*
 * Steps one frame and expects the frame count to read 1.
 */
#include "support/EngineTest.h"
using engine::testing::EngineTest;
TEST_F(EngineTest, Smoke) { Frames(1); EXPECT_EQ(engine::Time::frameCount(), 1); }
