/*
 * Works out line lengths, window rows and exposure counts for the sensor code to write; nothing
 * here touches the hardware or keeps state.
 */
#include "models/cmos/pll_sensor_camera.h"

namespace vantrel::pllsensor {

namespace {

struct LineRule {
  uint16_t skipping, binning, slow;
};
constexpr LineRule kLines3584[4] = {{3720, 3720, 8000}, {2040, 3400, 4200}, {1200, 1700, 2100}, {3720, 3720, 8000}};

}  // namespace

uint32_t Line3584(uint32_t res, bool fastLink, bool skipping) {
  // Row 3 repeats resolution 0's lines and serves any resolution past 2.
  const LineRule& r = kLines3584[res < 3 ? res : 3];
  // `skipping` matters only on a fast link.
  return !fastLink ? r.slow : skipping ? r.skipping : r.binning;
}

uint32_t Line3328(uint32_t res, bool fastLink, bool skipping) {
  if (res == 1) return fastLink ? (skipping ? 2040 : 3400) : 4000;
  return fastLink ? 3470 : 7800;
}

// The hold rows must stay first and last, so that the window changes as one group.
WindowRows RowsOf(const Window& w, bool binned) {
  return {{{kHold, 0x0100},
           {0x0344, 72},
           {0x0348, w.xEnd},
           {0x0346, 8},
           {0x034A, w.yEnd},
           {0x0400, 0},
           {0x0404, 0x0010},
           {0x034C, w.width},
           {0x034E, w.height},
           {0x3040, static_cast<uint16_t>(w.readMode | (binned ? kBinnedReadBit : 0))},
           {0x300A, w.frame},
           {0x3170, 0x0071},
           {kHold, 0}}};
}

DoubledLineCount LinesOf(uint32_t time, uint32_t clockMHz, uint32_t line) {
  // A zero line gives a zero count instead of a division by zero.
  return DoubledLineOf(line ? (time * clockMHz - kExposureOverhead) / line : 0, line);
}

}  // namespace vantrel::pllsensor
