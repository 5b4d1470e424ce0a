// The monochrome or colour 9568 x 6380 Sony sensor (chip 0x1291) whose
// 8-bit registers with 16-bit addresses sit behind the board's bridge
// window (models/common/sensor_9568.h), timed by a 72 MHz line clock on the
// board of chip 0x1291: read in full (with a low-noise readout), binned 2,
// 3 or 9. The known rows of its readout programs, the board's crop, its
// low-noise shutter rule (the pairs-of-lines one, the line lengths of full
// bandwidth and the board's pacing are the sensor's, in
// models/common/sensor_9568.h), and what a camera of it on the board of chip 0x1291
// gives (Sensor9568Desc); the camera that runs it (the generic camera with
// the sensor of sensor_9568.cpp) is compiled once. The readout programs are known only by
// their first rows, so these cameras run against the simulator only.
// Description data and pure rules only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board1291.h"
#include "models/common/sensor_9568.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

namespace sensor9568 {

// The board's timing unit, switched on (1) before the sensor starts.
using board1291::reg::kTimingUnit;

// The binned readouts' programs (2, 3 and 9), 146 rows each, their readout
// mode second after the readout's first row; the other 145 are not known
// here. They set sensor registers 0x0000-0x00FF (24 besides 0x0001),
// 0x0100-0x01FF (5), 0x0200-0x02FF (2), 0x0300-0x03FF (7), 0x0400-0x04FF
// (3), 0x0500-0x05FF (52), 0x0600-0x06FF (29), 0x0700-0x07FF (5) and
// 0x0A00-0x0AFF (18); binned 9 differs from binned 2 in 44 of them (among
// them 0x00CC, 0x00CE, 0x00D1, 0x00D3 and 0x0A80-0x0A88, all 0 there).
constexpr RegRow kBinned2Rows[] = {Sen(0x0001, 0x86), Unknown(145)};
constexpr RegRow kBinned3Rows[] = {Sen(0x0001, 0x89), Unknown(145)};
constexpr RegRow kBinned9Rows[] = {Sen(0x0001, 0xB7), Unknown(145)};

// The full readout, 156 rows: 71 by sample width (sensor registers
// 0x0000-0x00FF: 10, 0x0100-0x01FF: 1, 0x0400-0x04FF: 2, 0x0500-0x05FF:
// 35, 0x0600-0x06FF: 16, 0x0A00-0x0AFF: 7) with the readout mode first,
// then 85 common to both widths; only their first rows are known here.
template <bool kHigh>
constexpr RegRow kFullRows[] = {Sen(0x0001, kHigh ? 0x00 : 0x80),
                                Unknown(70),
                                Sen(0x000A, 0x01),
                                Sen(0x000C, 0x18),
                                Sen(0x0025, 0x0A),
                                Unknown(82)};
// The low-noise full readout, 154 rows of its own, by sample width (they
// differ in 71 rows, the registers in which the two widths of the full
// readout differ); only their first rows are known here.
template <bool kHigh>
constexpr RegRow kLowNoiseRows[] = {Sen(0x0000, 0x04), Sen(0x0001, kHigh ? 0x01 : 0x81),
                                    Sen(0x0002, 0x10), Sen(0x0003, 0x00),
                                    Sen(0x000A, 0x01), Sen(0x000C, 0x18),
                                    Unknown(148)};

// The readout program of resolution `res` for the sample width and low
// noise; its results are not looked at.
constexpr RegProgram kBinnedPrograms[3] = {Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kBinned2Rows),
                                           Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kBinned3Rows),
                                           Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kBinned9Rows)};
constexpr RegProgram kFullPrograms[2][2] = {{Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kFullRows<false>),
                                             Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kLowNoiseRows<false>)},
                                            {Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kFullRows<true>),
                                             Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kLowNoiseRows<true>)}};
constexpr const RegProgram& ReadoutProgram(uint8_t res, bool high, bool lowNoise) {
  return res ? kBinnedPrograms[(res > 3 ? 3 : res) - 1] : kFullPrograms[high ? 1 : 0][lowNoise ? 1 : 0];
}

// The board's readout index of resolution `res` (0 full, 1 binned 2, 2
// binned 3, 3 binned 9): the full readout's by sample width.
constexpr uint16_t BoardReadout(uint8_t res, bool high) { return res ? res + 1 : high ? 0 : 1; }

// The board's crop column (fours) for a window whose offset is x columns,
// and its crop row: the full readout's by low noise.
constexpr uint32_t CropColumn(uint8_t res, uint32_t x) { return x / 4 + (res == 0 ? 4 : res == 1 ? 1 : 0); }
constexpr uint16_t CropRow(uint8_t res, bool lowNoise) {
  return res == 1 ? 29 : res == 2 ? 25 : res == 3 ? 21 : lowNoise ? 47 : 49;
}

// The low-noise readout counts single lines, at least 2: VMAX - lines while
// the exposure fits a line short of the frame; a longer one stretches the
// frame to the lines and 1 more (at most 0xFFFFFFFD) with shutter 3.
constexpr Exposure LineShutterOf(uint32_t lines, uint32_t frame) {
  if (lines < 2) lines = 2;
  if (frame > 1 && lines < frame - 1) return {frame - lines, frame};
  return {3, lines >= 0xFFFFFFFCu ? 0xFFFFFFFDu : lines + 1};
}

// The windows these cameras take: left and right to 16 columns, top and
// bottom to 4 rows, at least 128 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 32, false};

}  // namespace sensor9568

// A camera of the sensor on the board of chip 0x1291: with `isp` the
// board's ISP set up (Bayer phase 1, demosaic 1) at the end of every start.
struct Sensor9568Desc {
  bool isp;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor9568Camera(const Sensor9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor9568Desc& kDescription>
inline constexpr auto Sensor9568Factory = DescribedModel<NewSensor9568Camera, kDescription>;

}  // namespace vantrel
