// ITCMOS04090KPB: ITCMOS04090KPA's colour 2688 x 1520 sensor (2.9 um
// pixels) on the later gated I/O-line board: chip 0x464A in board register
// 0xFFFF, no frame memory, lines and frames timed by the board in clocks of
// 50 MHz, the stream gated at 0x0A00, no sequencer; its conversion gain
// low, high or HDR. The sensor's fourth start-up table is known only by its
// first and last rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos04090kpb {

inline constexpr ResolutionRow kResolutions[] = {{2688, 1520, 90, 1, 1}};
inline constexpr ColourData kColour = {
    {460, 256, 403}, {1.54255, -0.531062, -0.011488, -0.323973, 1.660886, -0.336913, 0.061678, -0.786031, 1.724352}};

inline constexpr Board464aDesc kCamera = [] {
  Board464aDesc d = sensor464a::Sensor();
  // The transport, then chip 0x464A in 0xFFFF every 100 ms (2 s at most),
  // the capability byte, the version word from 0xFEFF.
  d.io.open = {0xFFFF, 0x464A, 100, 0, true, 0xFEFF, false, true};
  // Lines at full bandwidth {8 bits, deeper}: 350, 672 on a fast link;
  // 4200, 8400 on USB 2.0. Before the first bandwidth: 340 and 1616 lines.
  d.baseLine[0][0] = 350;
  d.baseLine[0][1] = 672;
  d.baseLine[1][0] = 4200;
  d.baseLine[1][1] = 8400;
  d.firstLine = 340;
  d.firstMinFrame = 1616;
  d.frameMargin = 96;
  d.boardWindow[0] = 2;
  d.boardWindow[1] = 2;
  return d;
}();

inline constexpr uint64_t kFlags = 0x40871C2449;  // the product sheet's flags (fast-link row)

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS04090KPB", "itcmos04090kpb")
    .Usb3(0x12D8, 0x12D9, u"ITCMOS04090KPB(USB2.0)")
    .Flags(kFlags)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(2.9f).Mosaic(kRGGB).Curve().Colour(kColour)
    .ConversionGain(1).MaxGain(5000).Exposure(11, 15000000, 2000)
    .Factory(Board464aGatedFactory<kCamera>)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS04090KPB: chip 0x464A in board register 0xFFFF, the capability byte 56, the version word in
    // 0xFEFF, the colour 2688 x 1520 sensor written one register at a time by I2C, the crop at 0xA200
    // (units of 4)/0xA400, lines and frames of 50 MHz clocks, the I/O unit on 50 ticks a microsecond,
    // frames through the gate 0x0A00 and from 0xEE00 = 1 on, the trailer's ticks at 103.846 MHz.
    SonyBoardProfile(0x12D8, 0x12D9).Chip(simchip::kBoard, 0xFFFF, 0x464A).Versions(56, 0x0100).VersionWord(0xFEFF, 0x0100)
        .Sensor(2688, 1520, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, 50000, vantrel::ioboard::kStream)
        .SensorShutter({0x3058, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group15::itcmos04090kpb
