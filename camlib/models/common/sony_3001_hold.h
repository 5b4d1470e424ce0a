// The Sony sensors held at 0x3001 on the boards whose FPGA times them (the
// 1280 x 960 and 1920 x 1080 cameras of the first board generation): the
// board takes the line (0x8000) and the frame (0x4000/0x5000), the sensor,
// behind the board's I2C master, its shutter, gain, black level and readout
// byte inside the hold. The setting writes these models share, each with
// its own masks and codes.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

class CUsb;

namespace hold3001 {

namespace reg {
constexpr uint16_t kHold = 0x3001;     // 1 before a group of shutter, gain or black-level writes, 0 after
constexpr uint16_t kStart = 0x3000;    // 0 leaves standby, 1 holds it
constexpr uint16_t kStandby = 0x3003;  // 1 at the start-up's beginning and at the stop
constexpr uint16_t kShutter = 0x3020;  // three bytes
constexpr uint16_t kGain = 0x3014;     // low byte, then two bits where the code is wider
constexpr uint16_t kBlack = 0x300A;    // low byte, then one bit
constexpr uint16_t kReadout = 0x3009;  // bit 4 the conversion gain, bit 0 the wide readout
constexpr uint16_t kChipId = 0x301E;   // the chip's identifier, high byte first
}  // namespace reg

// Below the base frame less 7 lines the frame is the base and SHS the lines
// short of it; beyond, the frame is 8 lines past the exposure and SHS 8.
inline constexpr ShutterRule kShutterRule = {7, 0, 8, 8};

// The readout byte: bit 4 for a conversion gain other than low, bit 0 for
// the wide samples of the whole readout.
constexpr uint16_t ReadoutByte(bool highGain, bool wideReadout) {
  return static_cast<uint16_t>((highGain ? 0x10 : 0) | (wideReadout ? 0x01 : 0));
}

// SHS in three bytes (the top one masked by `topMask`) inside the hold, the
// frame's high and low words on the board, then the hold released: the
// release's result alone.
HRESULT WriteShutter(CUsb& cam, uint32_t shs, uint32_t frame, uint16_t topMask);

// The same rows with the hold released before the frame's words: the
// held rows end at their first failure, which is returned; else the frame's
// low word's result.
HRESULT WriteShutterReleased(CUsb& cam, uint32_t shs, uint32_t frame, uint16_t topMask);

// Two bytes from `reg` inside the hold; the first failure ends it and is
// returned.
HRESULT WriteHeld(CUsb& cam, uint16_t reg, uint16_t low, uint16_t high);

// The gain in tenths of a dB, trunc(200 log10(percent / 100)), its low byte
// and two bits more inside the hold: the program's result.
HRESULT WriteGainTenths(CUsb& cam, uint16_t percent);

// The black level, already at the pixel format's depth: as given with wide
// samples, four times (16 bits) at 8 bits; held, its ninth bit beside.
HRESULT WriteBlackLevel(CUsb& cam, uint16_t level, bool wide);

}  // namespace hold3001
}  // namespace vantrel
