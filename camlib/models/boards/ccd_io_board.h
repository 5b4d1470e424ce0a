// The CCD board that times its sensor itself and takes every setting in
// plain 16-bit board registers (not the 32-bit registers of the Sony CCD
// board): exposure in the I/O block's ticks, a gain code, binning by
// resolution, the frame memory, the run and start registers, the cooler
// behind the power register and an AD-offset trim. Its registers are named
// here once; what sets one camera's board apart is its description below.
#pragma once

#include <cstdint>

namespace vantrel {

namespace ccdio {

// Board registers.
namespace reg {
inline constexpr uint16_t kChipId = 0xFF00, kVersion = 0xFE00;
inline constexpr uint16_t kRun = 0x0100;  // trigger count: 0 stops, 0xFFFF runs free
inline constexpr uint16_t kHighBitDepth = 0x0200, kSpeed = 0x0700;
inline constexpr uint16_t kWidth = 0x0800, kHeight = 0x0900, kBinA = 0x0A00, kBinB = 0x0B00;
inline constexpr uint16_t kBinning = 0xEC97;
inline constexpr uint16_t kArm = 0xEC00, kExposureHigh = 0xEC05, kExposureLow = 0xEC06;
inline constexpr uint16_t kExposureLatch = 0xEC25;
inline constexpr uint16_t kMixed = 0xEC29, kSequencer = 0xEC50;
inline constexpr uint16_t kGain = 0xEC80, kAdOffset = 0xEC81;
inline constexpr uint16_t kStart = 0xEE00;
inline constexpr uint16_t kTemperature = 0x4000, kTecTarget = 0x4300, kFan = 0x4900;
}  // namespace reg

// The value that latches a new exposure, and the run register's count of
// frames without end (values written, not registers).
inline constexpr uint32_t kExposureLatchValue = 0x1000, kRunFree = 0xFFFF;

// The AD offset's register value: 0x5100 moved by the signed offset.
constexpr uint16_t AdOffsetWord(int16_t offset) {
  return static_cast<uint16_t>(offset >= 0 ? 0x5100 + offset : 0x5100 - -int32_t{offset});
}
// The frame memory's slot of a w x h frame: its pixels (twice at 16 bits)
// and 4104 bytes.
constexpr uint32_t SlotBytes(uint32_t w, uint32_t h, bool wide) { return w * h * (wide ? 2 : 1) + 4104; }

}  // namespace ccdio

// What sets one camera's board apart.
struct CcdIoBoardDesc {
  uint16_t chipId;         // board register 0xFF00 at the open
  uint16_t tecLimitValue;  // register 0x4800 before the TEC is powered
};

}  // namespace vantrel
