/*
 * Turns percentages, line counts and readout settings into register codes and writes them to the
 * sensor and its board. The code and line-length functions are pure arithmetic, and the write
 * functions pass their results on, sensor registers through bWriteSensor16 and board registers
 * through bWriteReg. No state is kept here, so the caller hands in link, speed, resolution and
 * depth on each call. Gate stops at its first failure, while the other multi-write functions go on
 * and return their last write's result.
 */
#include "models/sonycmos/sensor_1200_rules.h"

#include <cmath>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel::sensor1200 {
namespace {

// Line lengths of the boards whose single frame is the gate's count, then
// of those whose single frame is the sensor's one-frame program.
constexpr LaterLineTable kLines[2] = {
    {4,
     {{{11880, 19800, 10800, 5400}, {10560, 18480, 7200, 3600}, {9240, 17160, 5400, 2700}, {7920, 15840, 3600, 1800}},
      {{1980, 3960, 1800, 1800}, {1320, 2640, 1200, 1200}, {900, 1980, 900, 960}, {660, 1320, 600, 600}}},
     720},
    {4,
     {{{23760, 47808, 10800, 5400}, {15840, 31776, 7200, 3600}, {10800, 24576, 5400, 2700}, {7920, 15936, 3600, 1800}},
      {{1980, 3984, 1800, 1800}, {1320, 2648, 1200, 1200}, {900, 2048, 900, 960}, {660, 1328, 600, 600}}},
     720}};
constexpr int32_t kLineTopSpeed = 6440;

}  // namespace

HRESULT Gate(CSonyCmos& cam, uint16_t n) {
  HRESULT hr = cam.bWriteSensor16(kShot, 1);
  if (hr < 0) return hr;
  if ((hr = cam.bWriteReg(kGate, 0)) < 0) return hr;
  return cam.bWriteReg(kGate, n);
}

uint16_t HeldCode(double code, uint16_t low, uint16_t high) {
  // Held in floating point first, so that a gain of 0 (minus infinity)
  // gives the lowest code rather than an undefined conversion.
  if (!(code >= low)) return low;
  // Tested before the casts, because converting a double too large for int32_t is undefined.
  if (code > high) return high;
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

// With offset 0, 100 percent gives 256, and 200 percent gives 6.02 / 0.09375 + 256 = 320.2, cut to
// 320. The limits 160 and 576 stand for -9 dB and +30 dB.
uint16_t GainCode(uint16_t percent, double offsetDb) {
  return HeldCode((20.0 * std::log10(percent * 0.01) + offsetDb) / 0.09375 + 256, 160, 576);
}

HRESULT WriteGain(CSonyCmos& cam, uint16_t percent, double offsetDb) {
  cam.bWriteSensor16(kGain, GainCode(percent, offsetDb) & 0x3FF);
  return cam.bWriteSensor16(kGainRef, 256);
}

uint16_t BlackLevelCode(uint16_t level, uint8_t resolution, bool highDepth) {
  if (!highDepth) return static_cast<uint16_t>(level << 2);
  return resolution == 0 ? level : static_cast<uint16_t>(level >> 2);
}

HRESULT WriteBlackLevel(CSonyCmos& cam, uint16_t level, uint8_t resolution, bool highDepth) {
  const uint16_t v = BlackLevelCode(level, resolution, highDepth);
  cam.bWriteSensor16(kBlackA, v);
  return cam.bWriteSensor16(kBlackB, v);
}

Shutter ShutterOf(uint64_t lines, uint32_t base) {
  uint32_t n = lines > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(lines);
  if (n == 0) n = 1;
  // On a base of 3600, 1000 lines give {3600, 2600}; 3590 lines take the other branch and give
  // {3600, 10}, so the two rules meet without a jump. Testing base >= 10 first keeps base - 10
  // from wrapping.
  if (base >= 10 && n < base - 10) return {base, base - n};
  return {n >= 0xFFFFFFF5u ? 0xFFFFFFFFu : n + 10, 10};
}

HRESULT WriteShutter(CSonyCmos& cam, uint64_t lines, uint32_t base, uint16_t lowRegister) {
  return WriteShutter(cam, lines, base, lowRegister, kShutterHigh, kShutter);
}

HRESULT WriteShutter(CSonyCmos& cam, uint64_t lines, uint32_t base, uint16_t lowRegister, uint16_t highRegister,
                     uint16_t startRegister) {
  const Shutter s = ShutterOf(lines, base);
  cam.bWriteSensor16(highRegister, 0);
  // Thirteen bits of the start are sent, so base - lines has to stay below 8192 to arrive whole.
  cam.bWriteSensor16(startRegister, static_cast<uint16_t>(s.start & 0x1FFF));
  cam.bWriteReg(kFrameHigh, static_cast<uint16_t>(s.frame >> 16));
  return cam.bWriteReg(lowRegister, static_cast<uint16_t>(s.frame & 0xFFFF));
}

uint16_t ModeValue(uint8_t res, bool highDepth) {
  if (res == 1) return kModeBin2;
  if (res == 2) return kModeBin3;
  return highDepth ? kModeFullWide : kModeFull8;
}

HRESULT SwitchFan(CUsb& cam, int32_t level) { return cam.bWriteReg(kFan, static_cast<uint16_t>(level) != 0 ? 1 : 0); }

HRESULT StopWithFan(CSonyCmos& cam) {
  cam.bWriteReg(kFan, 0);
  cam.bWriteReg(kGate, 0);
  return cam.bWriteSensor16(kStandby, 0);
}

int32_t LaterLine(const LaterLineTable& table, bool fast, uint16_t level, uint8_t res, bool wide) {
  int32_t line = kLineTopSpeed;
  if (level < table.speeds && level < 4) {
    // Wide samples are column 1 here but column 0 in FirstBoardLine, so rows cannot be copied
    // between the two table types unchanged.
    const unsigned column = res == 0 ? (wide ? 1 : 0) : res == 1 ? 2 : 3;
    line = table.lines[fast][level][column];
    if (fast && level == 3 && res == 1 && wide && table.topBin2Wide) line = table.topBin2Wide;
  }
  // Outside the full resolution a USB 2.0 link takes wide samples at half speed.
  if (res != 0 && wide && !fast) line *= 2;
  return line;
}

int32_t LineLength(bool singleFrames, bool fast, uint16_t level, uint8_t res, bool wide) {
  return LaterLine(kLines[singleFrames], fast, level, res, wide);
}

const FirstLineTable kFirstBoardLines = {
    4,
    {{{22200, 25950, 14460, 4800}, {11100, 12960, 7200, 3840}, {8340, 9720, 4800, 3120}, {6600, 7764, 3600, 2580}},
     {{6440, 7800, 2832, 1932}, {3220, 2640, 1380, 1260}, {2150, 1020, 900, 960}, {1320, 708, 660, 780}}},
    780};

int32_t FirstBoardLine(const FirstLineTable& table, bool fast, uint16_t level, uint8_t res, bool wide) {
  int32_t line = kLineTopSpeed;
  if (level < table.speeds && level < 4) {
    const unsigned column = res == 0 ? (wide ? 0 : 1) : res == 1 ? 2 : 3;
    line = table.lines[fast][level][column];
    // The top speed follows the table's own count: kFirstBoardLines has 4 speeds, so level 3
    // binned by 2 at high depth gives 780 instead of 660.
    if (fast && level + 1 == table.speeds && res == 1 && wide && table.topBin2Wide) line = table.topBin2Wide;
  }
  // This covers the fallback too: beyond the table, wide samples on USB 2.0 give 12880.
  if (!fast && wide) line *= 2;
  return line;
}

}  // namespace vantrel::sensor1200
