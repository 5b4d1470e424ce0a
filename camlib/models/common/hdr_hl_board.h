// What the cooled boards with on-board HDR merging share, first for the
// 2048 x 2048 camera of 11-bit, 12-bit and HDR readout and then for the
// later boards of its line: the two merged formats the board offers beyond
// its catalogue flags, its capability word, and its window rule. Their
// frame-memory flush is the family's own (CUsb::DdrFlush: 0xB200 raised,
// 1 ms, the FIFO reset, 30 ms, lowered, 1 ms), which they keep rather than
// override; their shared operations are common/hdr_hl_camera.h. Description
// data and pure rules only.
#pragma once

#include <cstdint>

#include "device/cam.h"
#include "device/caps.h"
#include "models/boards/board27_map.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::hdrhl {

// The merged high/low-gain formats of 11 and 12 bits, offered at the first
// open (Cam slot 110).
constexpr ByteList Formats() { return ByteList{{pl::kHdr11HL, pl::kHdr12HL}, 2}; }

// Reload, mixed trigger, sharpening and denoise in the board, global
// reset, HDR K and B, the sequencer and the UART; 0x20000 from FPGA
// version 56 on.
constexpr devcap::CapsRule kCaps = {devcap::kReload | devcap::kMixedTrigger | devcap::kHwUsm | devcap::kDenoise |
                                        devcap::kGlobalReset | devcap::kHdrKb | devcap::kSequencer | devcap::kUart,
                                    devcap::kIspBlack, 56, false};

// Windows: left down and right up to 16 columns, top down and bottom up
// to 4 rows, at least 128 x 16 (widened toward the side with more room);
// all zero is the whole resolution.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 16, false};

// The EEPROM's calibration block: a 3-byte marker at 72, then 16 bytes from
// 75, one to each board register from 0x1F30 on.
constexpr uint32_t kMarkerAddress = 0x48, kCalibrationAddress = 0x4B;
inline constexpr uint8_t kMarker[3] = {0x4B, 0x4B, 0x4A};
constexpr uint8_t kCalibrationBytes = 16;
constexpr uint16_t kCalibrationRegister = 0x1F30;

// The window: the board's crop (top, rows, left, width) and the sensor's
// top and rows.
using board27::kCropTop, board27::kCropHeight, board27::kCropLeft, board27::kCropWidth;
constexpr uint16_t kSensorTop = 0x1F08, kSensorRows = 0x1F09;
constexpr uint32_t kSensorExtraRows = 12;

// The board's hold of frames (0xFFFF free-running, 0 armed, n frames per
// trigger) and its apply strobe, which takes the timing written before it.
constexpr uint16_t kRelease = 0x1F04, kApply = 0x1F03;

// The trigger logic's reset: lowered, then raised again in a trigger mode.
constexpr uint16_t kTriggerReset = 0xB400;

// The gain's coarse step A and fine step B of k = (g - 100) / 50: k 0
// gives 2 and 34, up to 31 2k and 34, up to 40 62 and k + 2, above 62 and
// 42.
struct GainSteps {
  uint16_t coarse, fine;
};
constexpr GainSteps GainStepsOf(uint16_t gain) {
  const uint32_t k = gain > 100 ? (gain - 100u) / 50u : 0u;
  if (k == 0) return {2, 34};
  if (k <= 31) return {static_cast<uint16_t>(2 * k), 34};
  if (k <= 40) return {62, static_cast<uint16_t>(k + 2)};
  return {62, 42};
}

// The HDR gains' four words: the high gain (high half of `gains`) and the
// low one in steps of 50 % above 100 %; the high one sets the coarse word
// 0x100B, the low one the fine word's bits (0x100A) and 0x1009; their bases
// by the converters' 11-bit or 12-bit mode.
constexpr uint32_t HdrSteps(uint32_t percent) { return percent > 100 ? (percent - 100) / 50 : 0; }
constexpr RowList<4> HdrGainRows(uint32_t gains, bool eleven) {
  const uint32_t c = HdrSteps(gains >> 16), d = HdrSteps(gains & 0xFFFF);
  const uint32_t coarse = c == 0 ? 16 : c >= 32 ? 496 : c * 16;
  const uint32_t e = d == 0 ? 0 : d >= 32 ? 7 : d >> 2;
  const uint32_t f = d == 0 ? 0x4000 : d >= 32 ? 0xC000 : (d * 0x4000) & 0xFFFF;
  return RowList<4>(RegRow{0x100B, static_cast<uint16_t>(coarse + (eleven ? 0xA800 : 0xB000))},
                    RegRow{0x100A, static_cast<uint16_t>((e & 7) + (eleven ? 0x0910 : 0))},
                    RegRow{0x1009, static_cast<uint16_t>(f + (eleven ? 0x099F : 0x019E))}, RegRow{0x1007, 0x89F1});
}

}  // namespace vantrel::hdrhl
