#include "usb/grab_plan.h"

#include "base/dllcfg.h"
#include "base/trace.h"

namespace vantrel {

void PlanBlocks(GrabPlan& plan) {
  plan.blocks = plan.frameSize / plan.blockSize + 1;
  plan.lastBytes = plan.frameSize % plan.blockSize;
}

void Calc2630(GrabPlan& plan) {
  const uint32_t q = plan.frameSize / plan.blockSize;
  const uint32_t r = plan.frameSize % plan.blockSize;
  plan.copied = 0;
  plan.lastBytes = r;
  if (r == 0) {
    plan.blocks = q + 1;
    plan.mode = kPlanExact;
    LOG_VERBOSE("%s: a, blocknum = %u", "Calc2630", plan.blocks);
  } else if (r % 16384) {
    plan.blocks = q + 2;
    plan.mode = kPlanRemainder;
    LOG_VERBOSE("%s: c, blocknum = %u", "Calc2630", plan.blocks);
  } else {
    plan.blocks = q + 1;
    plan.mode = kPlanAligned;
    LOG_VERBOSE("%s: b, blocknum = %u", "Calc2630", plan.blocks);
  }
}

BlockVerdict CheckBlock(GrabPlan& plan, uint32_t n) {
  const uint32_t done = plan.done.load();
  const uint32_t expected = done + 1 == plan.blocks ? plan.lastBytes : plan.blockSize;
  if (n != expected) return {false, 0, n, expected};
  // A block beyond the frame (never planned) is refused rather than copied past its end.
  const uint64_t offset = uint64_t{done} * plan.blockSize;
  if (offset + n > plan.frameSize) return {false, 0, n, expected};
  plan.done.fetch_add(1);
  return {true, static_cast<uint32_t>(offset), n, expected};
}

BlockVerdict CheckBlock2630(GrabPlan& plan, uint32_t n) {
  const uint32_t d = plan.done.load() + 1;
  uint32_t expected;
  if (plan.mode & (kPlanRemainder | kPlanShort))
    expected = d == plan.blocks - 1 ? plan.lastBytes : d == plan.blocks ? 0 : plan.blockSize;
  else
    expected = d == plan.blocks ? plan.lastBytes : plan.blockSize;
  const uint32_t offset = plan.copied;
  if (uint64_t{offset} + n > plan.frameSize) return {false, offset, n, expected};
  if (n == expected) {
    plan.done.fetch_add(1);
    plan.copied += n;
    return {true, offset, n, expected};
  }
  const uint32_t lastStep = (plan.mode & kPlanAligned) ? 0 : 1;
  if (d + lastStep == plan.blocks && n + 32 >= expected && n < expected) {
    plan.done.fetch_add(1);
    plan.mode |= kPlanShort;
    const bool aligned = (plan.mode & kPlanAligned) != 0;
    plan.blocks += aligned ? 2 : 1;
    LOG_VERBOSE(aligned ? "%s: blocknum + 2 = %u" : "%s: blocknum + 1 = %u", "OnGrabPacket", plan.blocks);
    plan.lastBytes = expected - n;
    plan.copied += n;
    return {true, offset, n, expected};
  }
  return {false, offset, n, expected};
}

uint32_t ScaledBlockSize(uint32_t percent, uint32_t defaultSize, bool usb3) {
  if (percent == 100) return defaultSize;
  return ScaledUsbBlockSize(percent, defaultSize, usb3 ? 1024 : 512);
}

}  // namespace vantrel
