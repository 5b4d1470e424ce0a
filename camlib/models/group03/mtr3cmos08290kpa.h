// MTR3CMOS08290KPA: a colour 3840 x 2160 sensor of 2.0 um pixels (chip
// 0x678A, binned 2 x 2 to 1920 x 1080) with a conversion-gain switch and a
// black level, on the I/O-line board with 74.25 MHz timing: burst trigger,
// exposure sequencer, precise frame rate and line times from the
// bandwidth. Both resolutions are stills too. Its gain code always counts
// from the sensor's high conversion gain. Its second start program is known
// only by its ends: the camera runs against the simulator only.
#pragma once

#include <cstdint>

#include "device/sim_profile.h"
#include "models/common/io_cg_sensor.h"
#include "models/core/catalogue_model.h"
#include "models/core/sim_boards.h"
#include "models/sensor/sony_bulk_target_map.h"

namespace vantrel::group03::mtr3cmos08290kpa {

namespace f = modelflag;
using modelrows::kIoLineBoard;
using modelrows::kRGGB;
using modelrows::Model;
using modelrows::Placed;

using sonybulktarget::kTarget;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

inline constexpr BulkRecord kProgram1[] = {S(0x3014, 0x00), S(0x3015, 0x03), BulkPause(10)};
// 322 records; the 313 between these are not known here.
// clang-format off
inline constexpr BulkRecord kProgram2[] = {S(0x3460, 0x22), S(0x3A02, 0x7A), S(0x3A10, 0xEC), S(0x3A12, 0x71),
                                           S(0x3A14, 0xDE), BulkUnknown(313),  S(0x47C0, 0x32), S(0x47C1, 0x01),
                                           S(0x47C2, 0x3E), S(0x47C3, 0x01)};
// clang-format on
inline constexpr BulkRecord kProgram3[] = {S(0x3000, 0x01), S(0x3020, 0x00), S(0x3021, 0x00), S(0x30DC, 0x00),
                                           S(0x30DD, 0x00), S(0x3000, 0x00), BulkPause(20)};

// The readout rows: {register, full resolution, binned}.
inline constexpr uint16_t kModeRows[49][3] = {
    {0x3018, 0x04, 0x04}, {0x301A, 0x00, 0x00}, {0x301B, 0x00, 0x01}, {0x3022, 0x01, 0x00}, {0x3023, 0x01, 0x01},
    {0x3040, 0x03, 0x03}, {0x306B, 0x00, 0x00}, {0x355A, 0x64, 0x64}, {0x3A64, 0x00, 0x00}, {0x3C37, 0x10, 0x10},
    {0x3CF2, 0xFF, 0xFF}, {0x3CF3, 0x03, 0x03}, {0x3CF4, 0x00, 0x00}, {0x3EB4, 0x0B, 0x0B}, {0x3EB5, 0x02, 0x02},
    {0x3EB6, 0x4D, 0x4D}, {0x3EB7, 0x42, 0x42}, {0x3F24, 0x10, 0x10}, {0x3F4C, 0x00, 0x00}, {0x4420, 0x0B, 0x0B},
    {0x4421, 0x02, 0x02}, {0x4422, 0x4D, 0x4D}, {0x4423, 0x0A, 0x0A}, {0x44A4, 0x2C, 0x2C}, {0x44A6, 0x2C, 0x2C},
    {0x44A8, 0x2C, 0x2C}, {0x44AA, 0x2C, 0x2C}, {0x44B4, 0x2C, 0x2C}, {0x44B6, 0x2C, 0x2C}, {0x44B8, 0x2C, 0x2C},
    {0x44BA, 0x2C, 0x2C}, {0x44C4, 0x2C, 0x2C}, {0x44C6, 0x2C, 0x2C}, {0x44C8, 0x2C, 0x2C}, {0x453D, 0x1B, 0x1B},
    {0x453E, 0x1B, 0x1B}, {0x453F, 0x15, 0x15}, {0x4540, 0x15, 0x15}, {0x4541, 0x15, 0x15}, {0x4542, 0x15, 0x15},
    {0x4543, 0x15, 0x15}, {0x4544, 0x15, 0x15}, {0x4549, 0x01, 0x01}, {0x454A, 0x01, 0x01}, {0x454B, 0x06, 0x06},
    {0x454D, 0x06, 0x06}, {0x454E, 0x06, 0x06}, {0x454F, 0x06, 0x06}, {0x4550, 0x06, 0x06}};
inline constexpr auto kFullRows = ColumnOf(kTarget, kModeRows, 1);
inline constexpr auto kBinnedRows = ColumnOf(kTarget, kModeRows, 2);

inline constexpr IoCgSensor kCamera = [] {
  IoCgSensor s{};
  s.bulk = {kTarget, 304, 32, true, true, false, 1000, 2160, 1};
  // clang-format off
  s.board = {{74.25, 742500000, 74.25, 6, 6}, {{770, 1360}, {500, 660}}, {6600, 5000}, {1, 2}, {100, 180}, {10, 4},
             {38, 18}, 48};
  // clang-format on
  // The chip polled every 100 ms, then the board's version byte and its
  // FPGA version word.
  s.open = {0xFF00, 0x678A, 100, 0, true, 0xFE00, false, true};
  s.minFrame = 2250;
  s.baseLine = 500;
  s.gainPerPercent = 0.0167;  // 0.3 dB steps from the high conversion gain
  s.window = IoCgWindow::kSensorBoth;
  s.blackLevel = true;
  s.program1 = Records(kProgram1);
  s.main = Records(kProgram2);
  s.start = Records(kProgram3);
  s.fullRows = Records(kFullRows.rows);
  s.binnedRows = Records(kBinnedRows.rows);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 70, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS08290KPA", "mtr3cmos08290kpa")
    .Usb3(0x1580, 0x1581, u"MTR3CMOS08290KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{454, 256, 479}, {1.37175, -0.237484, -0.134263, -0.215809, 1.2953, -0.079486, 0.066861, -0.456892,
           1.39003}})
    .MaxGain(5000).Exposure(13, 15000000, 10000).Factory(IoCgFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{110, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS08290KPA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    SimProfile(0x1580, 0x1581).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos08290kpa
