// The short-wave-infrared cameras' board of chip 0x331B, which runs its
// sensor itself: what the models on it differ in (SwirBoardDesc), its
// open, trailer and clocks, its frame-rate limit, transfer layout and
// window rule. Its registers are named in swir_board_map.h. Description
// data and pure rules only.
#pragma once

#include <cstdint>

#include "device/caps.h"
#include "models/boards/io_board.h"
#include "models/boards/swir_board_map.h"

namespace vantrel {
namespace swirboard {

constexpr uint16_t kForm14 = 2, kFormOther = 1;
constexpr uint16_t kChipId = 0x331B;
// The open: chip 0x331B in 0xFF00 every 100 ms, then the version word from
// 0xFE00; no version byte.
constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, false, 0xFE00, false, false};
constexpr double kTickMHz = 100.0;
constexpr uint16_t kTrailerBytes = 68;
// Bytes of frame memory a frame takes beyond its samples.
constexpr uint32_t kFrameOverhead = 4096;

// The calibration record in the EEPROM: its marker at kCalibrationMarkerAt,
// then three 16-bit values, high byte first, for kBias, kBiasSecond and
// kBiasThird.
constexpr uint32_t kCalibrationMarkerAt = 72, kCalibrationAt = 75;
constexpr uint8_t kCalibrationMarker[3] = {0x4B, 0x4B, 0x4A};

// The frame-rate limit in 0.1 frames a second of a w x h window:
// min(3,800,000,000 / (w x h) (halved for RAW14, two thirds for packed
// samples), numerator / (h x (w / widthDivisor + lineExtra) + frameExtra))
// x bandwidth / 100, at most `cap` (0: none). Unsigned 32-bit arithmetic.
struct RateRule {
  uint32_t numerator;
  uint32_t widthDivisor, lineExtra, frameExtra;
  uint32_t cap;
};
enum class Samples : uint8_t { kRaw8, kRaw14, kPacked12 };
constexpr uint32_t MaxFrameRate(const RateRule& rule, uint32_t w, uint32_t h, Samples samples, uint32_t bandwidth) {
  if (w == 0 || h == 0) return 0;
  uint32_t d = 3800000000u / (w * h);
  if (samples == Samples::kRaw14) d /= 2;
  if (samples == Samples::kPacked12) d = 2 * d / 3;
  const uint32_t e = rule.numerator / (h * (w / rule.widthDivisor + rule.lineExtra) + rule.frameExtra);
  const uint32_t r = (d < e ? d : e) * bandwidth / 100;
  return rule.cap && r > rule.cap ? rule.cap : r;
}

// The limits of the models whose line counts an eighth of the window's
// width and 32 clocks more, 643 a frame, capped at 8800.0 frames a second;
// and of those counting a quarter and 39 more, 650 a frame.
constexpr RateRule kRateEighthCapped = {420000000, 8, 32, 643, 88000};
constexpr RateRule kRateQuarter = {480000000, 4, 39, 650, 0};

// The capability word of the board: reload, mixed and loop trigger, denoise,
// anti-shutter, readout mode, fixed-pattern-noise and defect correction,
// CDS, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kDenoise | devcap::kLoopTrigger |
                           devcap::kAntiShutter | devcap::kReadout | devcap::kFpncHw | devcap::kHwDefect |
                           devcap::kCds | devcap::kSequencer | devcap::kUart;

// The frame's size in the board's transfer units (board registers 0x5A00,
// 0x5C00 and 0x5E00): the samples and 64 bytes more in 1024-byte packets,
// the rest in units of `unitBytes` (32 or 16), rounded up for packed
// samples.
struct Transfer {
  uint16_t rest;
  uint32_t packets;
};
constexpr Transfer TransferOf(uint32_t p, Samples samples, uint32_t unitBytes) {
  const uint32_t fine = 32 / unitBytes;  // 1 or 2
  if (samples == Samples::kPacked12) {
    const uint32_t q = 12 * p, unit = 256 / fine;
    const uint32_t rest = (q / unit + 2 * fine) % (32 * fine) + (q % unit ? 1 : 0);
    return {static_cast<uint16_t>(rest), (q + 512) / 8192};
  }
  if (samples == Samples::kRaw14) return {static_cast<uint16_t>((p + 32) % 512 / (16 / fine)), (p + 32) / 512};
  return {static_cast<uint16_t>((p + 64) % 1024 / unitBytes), (p + 64) / 1024};
}

// A window as the board takes it, {left, top, right, bottom} on a W x H
// sensor: top down and an odd bottom up to even rows; left down to 16
// columns (at most W - 32); the width up to 32 columns (right moves, then
// the window moves left to fit); all zero the whole sensor; a window of
// fewer than 1024 pixels grows to 32 rows (width below 64), 16 (below 128)
// or 8, downward where more rows lie below it than above.
struct Window {
  int32_t left, top, right, bottom;
};
constexpr Window NormalizeWindow(Window r, int32_t w, int32_t h) {
  r.top -= r.top % 2;
  if (r.bottom % 2) r.bottom = r.bottom / 2 * 2 + 2;
  r.left -= r.left % 16;
  if (r.left > w - 32) r.left = w - 32;
  if ((r.right - r.left) % 32) r.right = r.left + ((r.right - r.left) / 32 + 1) * 32;
  if (r.right > w) {
    r.left -= r.right - w;
    r.right = w;
  }
  if (!r.left && !r.right && !r.top && !r.bottom) return {0, 0, w, h};
  const int32_t width = r.right - r.left;
  if ((r.bottom - r.top) * width >= 1024) return r;
  const int32_t n = width < 64 ? 32 : width < 128 ? 16 : 8;
  if (h - r.bottom > r.top)
    r.bottom = r.top + n;
  else
    r.top = r.bottom - n;
  return r;
}

// The steps a model adds to the board's, or leaves out.
enum class Calibration : uint8_t {
  kNone,
  kAtOpen,   // the EEPROM's bias written at open; within the catalogue's range it is the bias setting
  kAtStart,  // the EEPROM's values written at every start-up
};

}  // namespace swirboard

// What the models on the board differ in; a model's description states
// only what it does otherwise than these defaults.
struct SwirBoardDesc {
  double ioMHz = 48.0;               // the I/O unit's clock
  uint32_t caps = swirboard::kCaps;  // the capability word; kIspBlack too from FPGA version 56 on
  swirboard::RateRule rate = swirboard::kRateQuarter;
  uint32_t frameMemory = 256000000;  // bytes
  uint32_t unitBytes = 32;           // the transfer layout's unit of the rest: 32 or 16
  // The fan's speed word by level 1 to 4 and for any other level; null: the
  // fan is only on or off.
  const uint16_t* fanSpeeds = nullptr;
  // The sequencer entry's exposure register of its high word.
  uint16_t sequencerExposureHigh = 0xEC45;
  // Video mode switches the sequencer off a second time before the exposure
  // is sent again.
  bool sequencerOffTwice = true;
  // The start-up enables the trigger unit itself (else the trigger mode's
  // switch does).
  bool armsAtStart = true;
  swirboard::Calibration calibration = swirboard::Calibration::kNone;
  bool gainDrivesBias = false;  // the gain in percent sets the bias (x 4.96)
  bool biasSetting = false;     // the bias setting writes the bias
  bool noCgCds = false;         // neither conversion gain nor CDS
  bool flaggedTrailer = false;  // a frame whose trailer byte `flagByte` is not 0 is flagged kFlaggedFrame
  uint8_t flagByte = 0;
  // The mechanical shutter's board register (0: the board has none).
  uint16_t shutterRegister = 0;
  // The fixed-pattern correction's table chosen in full: -4 resets it
  // (kFpncTable 4096, the loaded table, kFpncReset 1), a correction frame is
  // taken on the board's own table, and the own table clears kFpncTable.
  bool fpncTableReset = false;
};

// The frame flag of a frame whose trailer's first byte is not 0.
constexpr uint32_t kFlaggedFrame = 0x200;

}  // namespace vantrel
