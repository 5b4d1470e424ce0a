// The 2048 x 2048 cameras of chip 0x1200 whose board trains the sensor's
// converters at every start and whenever the format crosses between its
// 11-bit group (RAW8, RAW11, HDR11HL) and its 12-bit group, cooled or not:
// the converters' set-up words by group, the line base and extras by speed,
// the training and the description a model is. The camera is
// common/cooled_2048_adc.cpp. Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "models/boards/io_board.h"
#include "models/common/board_training.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {

namespace cooled2048adc {

constexpr double kClockMHz = 50.0;  // the I/O clock; every time value counts in it
constexpr double kTickMHz = 100.0;  // the trailer's tick counter

constexpr bool ElevenBit(uint8_t format) {
  return format == pl::kRaw8 || format == pl::kRaw11 || format == pl::kHdr11HL;
}
constexpr bool Hdr(uint8_t format) { return format >= pl::kHdr8HL && format <= pl::kHdr14HL; }

// The line's fixed part in clocks by format group; the speed adds its extra.
constexpr uint16_t LineBase(bool eleven) { return eleven ? 330 : 560; }

// The line extra by speed (0 to 2, then 3 and more). On a link faster than
// USB 2.0 full 11-bit frames take their own pair (wide samples, 8-bit) and
// every other case one value; otherwise by group, resolution (full,
// binned) and sample width (wide, 8-bit).
struct ExtraPair {
  uint16_t wide, narrow;
};
inline constexpr ExtraPair kFastFull11[4] = {{800, 1000}, {600, 500}, {400, 100}, {200, 4}};
inline constexpr uint16_t kFastOther[4] = {1000, 500, 100, 4};
inline constexpr ExtraPair kSlow[2][2][4] = {
    {{{7530, 3600}, {6930, 3300}, {6330, 3000}, {5850, 2760}}, {{2330, 1000}, {2260, 830}, {1560, 600}, {1316, 490}}},
    {{{11920, 5680}, {5680, 2550}, {3600, 1520}, {2550, 996}}, {{2960, 1200}, {2160, 800}, {1460, 450}, {1056, 222}}}};
constexpr uint16_t LineExtra(bool fast, bool eleven, bool full, bool wide, uint16_t speed) {
  const uint16_t s = speed < 3 ? speed : 3;
  if (fast) {
    if (!eleven || !full) return kFastOther[s];
    return wide ? kFastFull11[s].wide : kFastFull11[s].narrow;
  }
  const ExtraPair& p = kSlow[eleven ? 0 : 1][full ? 0 : 1][s];
  return wide ? p.wide : p.narrow;
}

// The converters' set-up words written before each training.
inline constexpr RegRow kAdc11[12] = {{0x100D, 0xF07F}, {0x100C, 0x8A55}, {0x100B, 0xA810}, {0x100A, 0x0915},
                                      {0x1009, 0x099F}, {0x1008, 0x17F5}, {0x1005, 0x6BA0}, {0x1004, 0x0077},
                                      {0x1003, 0x77DB}, {0x1002, 0xC9E6}, {0x1000, 0x7103}, {0x1F10, 1}};
constexpr uint16_t kAdc11HdrWord8 = 0x67F5;  // 0x1008 in an HDR format
inline constexpr RegRow kAdc12[12] = {{0x100D, 0xE67F}, {0x100C, 0x8017}, {0x100B, 0xB010}, {0x100A, 0x0004},
                                      {0x1009, 0xC19E}, {0x1008, 0x67E5}, {0x1005, 0x83C0}, {0x1004, 0x0071},
                                      {0x1003, 0x77DA}, {0x1002, 0x29E6}, {0x1000, 0x7503}, {0x1F10, 0}};

// The training: strobe 0x1F02, 10 ms, state 0x1F01; trained or in its
// second stage the sensor's 0x1001 = 0x3B32 and 2 ms; from the second
// failed attempt the retry strobe 0x1F0A, 2 ms, the strobe again.
inline constexpr trainedboard::Training kTraining = {
    0x1F02, 10, 0, 2, 0x1001, 0x3B32, true, 2, 0x1F01, 0x1F0A, "InitAdcTrainingState"};

}  // namespace cooled2048adc

// How a camera of the design differs from the others.
struct Cooled2048AdcDesc {
  // The cooled board: its TEC block's thermometer, and sharpening and
  // global reset offered from its board versions 265 and 268. Else the
  // sensor's temperature in board register 0x1110 through the EEPROM's
  // record at 92 (values at 96), and every capability always.
  bool cooled;
  // The low-noise flag is the stored low-noise setting (else the high full
  // well's).
  bool lowNoiseSetting;
};

ICam* NewCooled2048AdcCamera(const Cooled2048AdcDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

template <const Cooled2048AdcDesc& kDescription>
inline constexpr auto Cooled2048AdcFactory = DescribedModel<NewCooled2048AdcCamera, kDescription>;

}  // namespace vantrel
