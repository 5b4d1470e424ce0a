/*
 * Runs the split of a frame into block reads without a device: Plan sets the sizes, PlanBlocks or
 * Calc2630 derives the block count, and CheckBlock or CheckBlock2630 judges each read length. The
 * plan carries the progress, so the order of the checks matters.
 */
#include "usb/grab_plan.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

void Plan(GrabPlan& p, uint32_t frame, uint32_t block) {
  p.frameSize = frame;
  p.blockSize = block;
}

TEST(GrabPlan, ExactMultipleTakesOneExtraZeroLengthRead) {
  GrabPlan p{};
  Plan(p, 10 * 65536, 65536);
  PlanBlocks(p);
  EXPECT_EQ(p.blocks, 11u);
  EXPECT_EQ(p.lastBytes, 0u);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(CheckBlock(p, 65536).accept);
  EXPECT_FALSE(CheckBlock(p, 1).accept);  // a data byte in the eleventh read is a bad block
  EXPECT_TRUE(CheckBlock(p, 0).accept);
  // The refused read did not count: twelve checks, eleven blocks done.
  EXPECT_EQ(p.done.load(), 11u);
}

TEST(GrabPlan, ShortBlockOfTheOrdinaryPlanIsRejected) {
  GrabPlan p{};
  Plan(p, 65536 + 100, 65536);
  PlanBlocks(p);
  EXPECT_EQ(p.blocks, 2u);
  EXPECT_FALSE(CheckBlock(p, 65000).accept);
  EXPECT_TRUE(CheckBlock(p, 65536).accept);
  EXPECT_TRUE(CheckBlock(p, 100).accept);
}

TEST(GrabPlan, Calc2630Modes) {
  GrabPlan aligned{};
  Plan(aligned, 3 * 65536 + 32768, 65536);
  Calc2630(aligned);
  EXPECT_EQ(aligned.mode, kPlanAligned);
  EXPECT_EQ(aligned.blocks, 4u);
  EXPECT_EQ(aligned.lastBytes, 32768u);

  GrabPlan exact{};
  Plan(exact, 3 * 65536, 65536);
  Calc2630(exact);
  EXPECT_EQ(exact.mode, kPlanExact);
  // Three full blocks and a closing empty read.
  EXPECT_EQ(exact.blocks, 4u);
}

TEST(GrabPlan, Plan2630AcceptsAShortLastBlockAndWaitsForTheRest) {
  GrabPlan p{};
  Plan(p, 3 * 65536 + 1000, 65536);
  Calc2630(p);
  EXPECT_EQ(p.mode, kPlanRemainder);
  EXPECT_EQ(p.blocks, 5u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(CheckBlock2630(p, 65536).accept);
  // Of the last 1000 bytes 20 are still due, so a block is added: 21 is too many, 20 completes the
  // frame and the empty read ends it.
  const BlockVerdict v = CheckBlock2630(p, 980);  // 20 short
  EXPECT_TRUE(v.accept);
  EXPECT_EQ(p.blocks, 6u);
  EXPECT_TRUE(p.mode & kPlanShort);
  EXPECT_FALSE(CheckBlock2630(p, 21).accept);  // more than the missing bytes
  EXPECT_TRUE(CheckBlock2630(p, 20).accept);
  EXPECT_TRUE(CheckBlock2630(p, 0).accept);
  EXPECT_EQ(p.copied, p.frameSize);
}

TEST(GrabPlan, BlockSizeScaling) {
  EXPECT_EQ(ScaledBlockSize(100, 65536, false), 65536u);
  EXPECT_EQ(ScaledBlockSize(50, 65536, false), 32768u);
  EXPECT_EQ(ScaledBlockSize(1, 99, false), 99u);  // nothing left after scaling keeps the default
  EXPECT_EQ(ScaledBlockSize(1, 1000, false), 512u);
  // 33 percent is 21626; the next multiple of 1024 is 22528, while 512 would give 22016.
  EXPECT_EQ(ScaledBlockSize(33, 65536, true), 22528u);
}

}  // namespace
}  // namespace vantrel
