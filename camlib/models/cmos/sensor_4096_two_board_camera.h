// The cameras of the 4096 x 3288 sensor whose board comes in two variants,
// told apart at the open (request 0x2E): the variant chooses the sensor's
// clock programs, the clock lines are counted in, the mode programs and the
// frame read; the speed sets the line length by the resolution and the
// bin/skip mode, and a bin/skip change rewrites the mode at once. A camera
// is a description: the variant's lines, the other board's clock rows,
// speeds (a clock multiplier each, or a fixed clock whose speed writes the
// line alone) and clocks a microsecond, whether a failed clock program ends
// the start, how a still ends, and whether the exposure's lines are
// truncated or rounded. The generic CMOS camera runs it
// (common/sensor_4096_two_board_camera.cpp), and a model's entry names
// TwoBoard4096Factory<description>.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/cmos/sensor_4096_rows.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace twoboard4096 {

// The other board's speed: its clock multiplier (0: the clock is fixed) and
// its line length by resolution.
struct PlainSpeed {
  uint16_t multiplier;
  uint16_t lines[3];
};

}  // namespace twoboard4096

struct TwoBoard4096 {
  // The variant's line length by speed 0 to 5 and resolution (doubled at
  // the binned resolutions while the bin/skip mode is 0).
  const uint32_t (*variantLines)[3];
  // The other board's speeds 0 to 5, and past them. On a fixed clock the
  // speed writes the line alone with the stream off around it (20 ms and
  // 30 ms after), its failures not looked at; else the multiplier and the
  // line with the stream off, a failure returned.
  const twoboard4096::PlainSpeed* plainSpeeds;
  twoboard4096::PlainSpeed plainOther;
  // The other board's clocks a microsecond by speed 0 to 5, and its clock
  // rows at the start.
  const uint32_t* plainClocks;
  RowTable plainClock;
  // A failed clock program ends the start (and 5 ms follow it); otherwise
  // its result is not looked at.
  bool clockEndsStart;
  // A still ends with the restart word (else with the stream on).
  bool stillRestarts;
  // The exposure's lines truncated (else rounded to the nearest).
  bool truncatedLines;
};

namespace twoboard4096 {

using namespace sensor4096;

// The other board's rows.
inline constexpr RegRow kPlainAnalogue[] = {{0x30E8, 0x8000}, {0x0112, 0x0C0C}, {kRestart, 0x0010}, {0x3064, 0x0805},
                                            {0x301E, 0x00A8}, {0x31AE, 0x0301}, {0x3176, 0x4000}};
inline constexpr uint16_t kPlainRestart = 0x10DE;

// Clocks a microsecond the variant's lines are counted in, at every speed,
// and its clock multiplier.
inline constexpr uint32_t kVariantClock = 36;
inline constexpr uint16_t kVariantMultiplier = 48;

// The first board's tables (UCMOS13500KPA's and UCMOS13500KPB's): the
// variant's lines; the other board's clock rows, speeds with their clock
// multipliers, and clocks a microsecond by speed.
inline constexpr uint32_t kVariantLines[6][3] = {{6600, 4200, 3000}, {5700, 3600, 2700}, {5400, 3300, 2400},
                                                 {5100, 3000, 2100}, {4800, 2700, 1800}, {4500, 2400, 1500}};
inline constexpr RegRow kPlainClock[] = {{0x0300, 8}, {0x0302, 1}, {0x0308, 8},
                                         {0x030A, 2}, {0x0304, 4}, {kMultiplier, 128}};
inline constexpr PlainSpeed kPlainSpeeds[6] = {{80, {13000, 6000, 3500}},  {112, {13000, 6000, 3500}},
                                               {112, {11000, 5500, 3000}}, {128, {13000, 6000, 3500}},
                                               {128, {11000, 5500, 3000}}, {128, {10500, 5300, 2800}}};
inline constexpr PlainSpeed kPlainOther = {128, {4500, 4500, 4500}};
inline constexpr uint32_t kPlainClocks[6] = {60, 84, 84, 96, 96, 96};
// The first board's description: its exposure's lines truncated, or rounded
// to the nearest.
constexpr TwoBoard4096 FirstBoard(bool truncatedLines) {
  return {kVariantLines, kPlainSpeeds, kPlainOther, kPlainClocks, Rows(kPlainClock), false, false, truncatedLines};
}

// The modes by resolution: the columns' end past the start, the rows' end,
// the output (the variant's 4 columns wider) and the read mode's factor.
inline constexpr uint16_t kColumnSpan[3] = {4095, 4093, 4089}, kRowEnd[3] = {3319, 3317, 3313};
inline constexpr uint16_t kWidth[3] = {4096, 2048, 1024}, kHeight[3] = {3288, 1644, 822}, kFrame[3] = {3434, 1800, 980};
inline constexpr uint16_t kReadFactor[3] = {1, 3, 7};

}  // namespace twoboard4096

// The generic CMOS camera running `sensor` (common/sensor_4096_two_board_camera.cpp).
ICam* NewTwoBoard4096Camera(const TwoBoard4096& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

// The catalogue factory of a model that is its description.
template <const TwoBoard4096& kDescription>
inline constexpr auto TwoBoard4096Factory = DescribedModel<NewTwoBoard4096Camera, kDescription>;

}  // namespace vantrel
