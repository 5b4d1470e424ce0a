// MTR3CMOS04090KPA: a colour 2688 x 1520 Sony sensor (chip 0x664A) with a
// high/low conversion-gain switch, read in full or binned 2 x 2 in the
// sensor, on the fourth I/O-line board. The sensor takes its own 16-bit
// register addresses (bulk target 0x0134, single writes over I2C); the
// board generates the frame timing from the line and frame lengths it is
// given and counts its I/O time in ticks of 74.25 MHz. Its gain counts from
// the conversion gain it is in; its black level is settable, the start
// leaves it at 0. The sensor's 138-record program is known only by its
// first and last rows: the camera runs against the simulator only.
#pragma once

#include "models/common/io_cg_sensor.h"
#include "models/group03/model_names.h"
#include "models/sensor/sony_bulk_target_map.h"

namespace vantrel::group03::mtr3cmos04090kpa {

using sonybulktarget::kTarget;
constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kTarget, reg, value}; }

// The readout's sensor rows: {register, full, binned}.
inline constexpr uint16_t kModeRows[][3] = {{0x3015, 3, 3}, {0x3018, 4, 4}, {0x301B, 0, 1},       {0x3022, 2, 0},
                                            {0x3023, 1, 1}, {0x3040, 3, 3}, {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F},
                                            {0x30CC, 0, 0}, {0x30CD, 0, 0}};
inline constexpr auto kFullRows = ColumnOf(kTarget, kModeRows, 1);
inline constexpr auto kBinnedRows = ColumnOf(kTarget, kModeRows, 2);

inline constexpr BulkRecord kClock[] = {S(0x3014, 0), S(0x3015, 3), BulkPause(10)};
// 138 records; the 129 between these are not known here.
inline constexpr BulkRecord kProgram[] = {S(0x304C, 0x43), S(0x3148, 0x00),  S(0x3412, 0x01), S(0x3492, 0x08),
                                          S(0x3930, 0x01), BulkUnknown(129), S(0x3C0C, 0x1D), S(0x3C0D, 0x1D),
                                          S(0x3C0E, 0x1C), S(0x3C0F, 0x1B)};
// The sensor operating with no offset and a black level of 0.
inline constexpr BulkRecord kOperate[] = {S(0x3000, 1), S(0x3020, 0), S(0x3021, 0), S(0x30DC, 0),
                                          S(0x30DD, 0), S(0x3000, 0), BulkPause(20)};

inline constexpr IoCgSensor kCamera = [] {
  IoCgSensor s{};
  s.bulk = {kTarget, 320, 32, false, true, false, 1000, 1520, 1};
  // Lines and I/O ticks of 74.25 MHz, six lines of margin and the shutter
  // of an exposure longer than the frame; line lengths at full bandwidth
  // {8 bits, high bit depth} on a fast link, USB 2.0's; the shortest frame
  // and the crop by readout.
  s.board = {{74.25, 742500000, 74.25, 6, 6},
             {{520, 1040}, {375, 750}},
             {10400, 7500},
             {1, 2},
             {100, 180},
             {6, 2},
             {22, 10},
             48};
  // The open: chip 0x664A, then the version byte and the FPGA version word.
  s.open = {0xFF00, 0x664A, 100, 0, true, 0xFE00, false, true};
  s.minFrame = 2250;
  s.baseLine = 500;
  s.window = IoCgWindow::kSensorBoth;
  s.blackLevel = true;
  s.blackLevelAtStart = false;
  s.gainRule = CgGainRule::kFromConversionGain;
  s.program1 = Records(kClock);
  s.main = Records(kProgram);
  s.start = Records(kOperate);
  s.fullRows = Records(kFullRows.rows);
  s.binnedRows = Records(kBinnedRows.rows);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 100, 1, 1}, {1344, 760, 130, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS04090KPA", "mtr3cmos04090kpa")
    .Usb3(0x1582, 0x1583, u"MTR3CMOS04090KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 0).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{447, 256, 447}, {1.53691, -0.396421, -0.140488, -0.329873, 1.64354, -0.313666, 0.112907, -0.675251,
           1.56234}})
    .MaxGain(5000).Exposure(13, 15000000, 10000).Factory(IoCgFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

}  // namespace vantrel::group03::mtr3cmos04090kpa
