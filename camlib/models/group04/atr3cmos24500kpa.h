// The cooled colour 24-megapixel camera with 2x2 and 3x3 binning, every
// sensor register written through the board's bridge: its board's and
// sensor's registers, the start-up and mode lists (the mode lists known
// only in part), the window and line tables by resolution and its catalogue
// entry. The camera (atr3cmos24500kpa.cpp) is the generic USB camera
// holding the board (board/cooled_6064_board.h) and its sensor. Description
// data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/catalogue.h"
#include "device/sim_profile.h"
#include "models/boards/cooled6064_bulk_map.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_6064.h"
#include "models/core/sensor_rules.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel {

ICam* NewAtr3cmos24500kpaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

namespace group04::atr3cmos24500kpa {

constexpr uint16_t kChipId = sensor6064::kChipId;
// The open: chip 0x1291 in 0xFFFF after 100 ms, 30 ms more after a miss;
// the version word from 0xFE00.
constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 30, false, 0xFE00, false};
constexpr double kTickMHz = 180.0;  // the trailer's tick counter
constexpr double kLineMHz = 72.0, kLowNoiseLineMHz = 36.0;
constexpr uint32_t kInitialLine = 1200;
constexpr uint32_t kFrameLines = 56;           // the frame's lines beyond the window
constexpr uint32_t kLongExposureUs = 1000000;  // longer trigger exposures are timed by the board

// The board's registers, named in its description.
namespace reg = cooled6064bulk;

// The sensor's registers, reached through the bridge, named in its
// description.
namespace sensor {
using sensor6064::sensor::kBlackLow, sensor6064::sensor::kBlackHigh;
using sensor6064::sensor::kCgSwitch, sensor6064::sensor::kCgA, sensor6064::sensor::kCgB;
using sensor6064::sensor::kGainLow, sensor6064::sensor::kGainHigh, sensor6064::sensor::kGain2Low,
    sensor6064::sensor::kGain2High;
using sensor6064::sensor::kHighGainA, sensor6064::sensor::kHighGainB;
using sensor6064::sensor::kMode, sensor6064::sensor::kShutterLow, sensor6064::sensor::kShutterHigh;
using sensor6064::sensor::kOperating, sensor6064::sensor::kStandby;
using sensor6064::sensor::kRowStartLow, sensor6064::sensor::kRowStartHigh, sensor6064::sensor::kRowsLow,
    sensor6064::sensor::kRowsHigh;
using sensor6064::sensor::kTriggerA, sensor6064::sensor::kTriggerB, sensor6064::sensor::kTriggerC;
constexpr uint16_t kHold = sensor6064::sensor::kReadoutHold;
constexpr uint8_t kHeld = 0x05;  // kMode's value while held for a long frame
}  // namespace sensor

constexpr BulkRecord Sen(uint16_t reg, uint8_t value) { return BridgeRecord(reg, value); }
// The same as a board pair.
constexpr RegRow BridgePair(uint16_t reg, uint32_t value) {
  const BulkRecord r = BridgeRecord(reg, static_cast<uint8_t>(value));
  return {r.reg, r.value};
}

// The start-up list.
inline constexpr BulkRecord kStartUp[] = {Sen(0x00E9, 0x80), Sen(0x00D9, 0x60), Sen(0x04E6, 0x00), Sen(0x00C5, 0x00),
                                          Sen(0x00C6, 0x00), Sen(0x0000, 0x04), Sen(0x00CA, 0x01), Sen(0x0002, 0x00),
                                          Sen(0x0003, 0x01), Sen(0x0043, 0x02), Sen(0x00CE, 0x00)};
// The sensor back in operation with its trigger rows cleared.
inline constexpr BulkRecord kOperate[] = {Sen(sensor::kMode, sensor::kOperating), Sen(sensor::kTriggerA, 0x00),
                                          Sen(sensor::kTriggerB, 0x00), Sen(sensor::kTriggerC, 0x01)};

// The mode list of each resolution: 153 records on pages 0x00 (26, from
// 0x0001 to 0x00E9), 0x02 (6), 0x04 (38), 0x05 (42), 0x06 (4), 0x07 (35)
// and 0x08 (2). Known are the readout mode in its place and four rows of
// page 0x07 (their places in the page are not known; kept first, in the
// order they are known in); the rest is unknown and never sent.
constexpr uint16_t kModeRecords = 153;
struct ModeBytes {
  uint8_t readout, r0717, r071E, r0792, r072A;
};
constexpr ModeBytes kModeBytes[3] = {
    {0x39, 0x04, 0x05, 0x22, 0xF0}, {0x29, 0x02, 0x01, 0x10, 0xE5}, {0x2F, 0x06, 0x03, 0x30, 0xA0}};
constexpr int ModeList(const ModeBytes& m, BulkRecord (&out)[12]) {
  int n = 0;
  out[n++] = Sen(0x0001, m.readout);
  out[n++] = BulkUnknown(25 + 6 + 38 + 42 + 4);
  out[n++] = Sen(0x0717, m.r0717);
  out[n++] = Sen(0x071E, m.r071E);
  out[n++] = Sen(0x0792, m.r0792);
  out[n++] = Sen(0x072A, m.r072A);
  out[n++] = BulkUnknown(35 - 4 + 2);
  return n;
}
struct ModeTable {
  BulkRecord rows[12];
  uint8_t count;
};
constexpr ModeTable ModeTableOf(uint8_t res) {
  ModeTable t{};
  t.count = static_cast<uint8_t>(ModeList(kModeBytes[res], t.rows));
  return t;
}
inline constexpr ModeTable kModeTables[3] = {ModeTableOf(0), ModeTableOf(1), ModeTableOf(2)};

// The window by resolution: the sensor's first row (top x factor +
// offset), the board's column offset before its division by 4, the
// board's top offset, and the exposure's margin to the frame (lines
// before the frame stretches, and the shutter then).
struct WindowRow {
  uint32_t rowFactor, rowOffset, columnOffset, topOffset, fitMargin, longShutter;
};
constexpr WindowRow kWindows[3] = {{1, 59, 8, 51, 54, 2}, {2, 61, 12, 47, 53, 3}, {3, 63, 10, 33, 54, 2}};

// The base line by link (fast: flag bit 6, 58 or 59) and resolution, for
// 8 bits and above; each speed level below 9 adds 100 (200 above 8 bits).
constexpr uint32_t kBaseLines[2][3][2] = {{{7080, 14160}, {3540, 7080}, {2220, 4440}},
                                          {{950, 1900}, {900, 1800}, {450, 800}}};
constexpr uint32_t LineOf(bool fast, uint8_t res, bool wide, uint16_t level) {
  const uint32_t step = wide ? 200 : 100, steps = level < 9 ? 9u - level : 0u;
  return kBaseLines[fast ? 1 : 0][res < 3 ? res : 0][wide ? 1 : 0] + steps * step;
}
constexpr uint16_t kPacing[2] = {400, 2000};  // 8 bits, above

// Windows: left down and right up to 16 columns, top down and bottom up to
// 4 rows, at least 96 x 32 widened toward the wider margin.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

inline constexpr ResolutionRow kResolutions[] = {
    {6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}};

inline constexpr Model kEntry = Model(u"ATR3CMOS24500KPA", "atr3cmos24500kpa")
                                    .Usb3(0x15D1, 0x15D2, u"ATR3CMOS24500KPA(USB2.0)")
                                    .Flags((kCooledBoard & ~f::kMono) | f::kRaw14 | f::kTriggerSingle | f::kBlackLevel |
                                           f::kCg | f::kHeat | f::kLowNoise)
                                    .Speed(9, 9)
                                    .Resolutions(kResolutions)
                                    .Fan(1)
                                    .IoLines(0)
                                    .PixelSize(5.94f)
                                    .Mosaic(kRGGB)
                                    .LowNoise()
                                    .Tec(true, 61)
                                    .Heat(4, 4)
                                    .ConversionGain(1)
                                    .Colour(kNeutral)
                                    .MaxGain(15000)
                                    .Exposure(100, 3600000000, 10000)
                                    .Factory(NewAtr3cmos24500kpaCamera)
                                    .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

}  // namespace group04::atr3cmos24500kpa
}  // namespace vantrel

namespace vantrel::group04::atr3cmos24500kpa {

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS24500KPA: chip 0x1291 in board register 0xFFFF, a colour 6064 x 4040 sensor behind
    // the bridge, bulk records to the board, crop at 0x0800 (units of 4, the binned columns)/0x0900,
    // line length 0x0700 and frame length 0x0500/0x0600 of a 72 MHz clock, 68-byte trailer; no
    // frames before 0xEE00 = 1; the sensor's shutter behind the bridge, counted back from the frame's
    // end in pairs of lines; its frames counted out in board register 0x0100 (0 holds them, n lets
    // n go, 0xFFFF runs).
    SonyBoardProfile(0x15D1, 0x15D2).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(6064, 4040, false, 14).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0, kStrobeOutput, 72000, 0xEE00).Gate(0x0100).SensorShutter(sensor::kShutterLow, 2, {true, 0, 2})
        .Cooled(Cooling::kIoBoard),
};
// clang-format on

}  // namespace vantrel::group04::atr3cmos24500kpa
