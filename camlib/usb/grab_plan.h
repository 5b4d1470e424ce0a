// How one frame is read as blocks: the plan record handed to each block's
// check, the block count of the two plans, and the checks themselves. Pure
// logic; the transport does the reads and the copies.
#pragma once

#include <atomic>
#include <cstdint>

namespace vantrel {

// Mode bits of the block plan of the C2630 family.
constexpr uint32_t kPlanExact = 1;      // frame is a multiple of the block size
constexpr uint32_t kPlanAligned = 2;    // remainder is a multiple of 16384
constexpr uint32_t kPlanRemainder = 4;  // any other remainder: one extra block
constexpr uint32_t kPlanShort = 8;      // a short block was accepted

struct GrabPlan {
  uint8_t* frame;
  uint32_t mode;
  std::atomic<uint32_t> done;
  uint32_t blocks;
  uint32_t frameSize;
  uint32_t copied;
  uint32_t blockSize;
  uint32_t lastBytes;
  const uint32_t* read;  // bytes reported per request slot
};

// The ordinary plan: frame / block + 1 blocks, the last one frame % block
// bytes long, so an exact multiple ends with a zero-length read.
void PlanBlocks(GrabPlan& plan);
// The C2630 family's plan (resets the bytes copied).
void Calc2630(GrabPlan& plan);

// What a block check decides: accept (copy `bytes` to `offset`) or reject.
struct BlockVerdict {
  bool accept;
  uint32_t offset;
  uint32_t bytes;
  uint32_t expected;
};
// The ordinary check of the block that just completed with `n` bytes;
// accepting advances the plan.
BlockVerdict CheckBlock(GrabPlan& plan, uint32_t n);
// The C2630 family's check: also accepts a last data block up to 32 bytes
// short and plans one more block for the rest.
BlockVerdict CheckBlock2630(GrabPlan& plan, uint32_t n);

// The USB block size of a model: the default D scaled by a percentage P
// ("usbblocksize"), rounded up to the transfer unit; D when P is 100 or the
// result falls below one unit.
uint32_t ScaledBlockSize(uint32_t percent, uint32_t defaultSize, bool usb3);

}  // namespace vantrel
