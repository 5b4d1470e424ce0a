// MTR3CMOS61040KMA and MTR3CMOS61040KPA: the 9568 x 6380 sensor (chip
// 0x1291, 8-bit registers with 16-bit addresses behind the board's bridge,
// a 72 MHz line clock) with a motorised lens, monochrome or colour, read in
// full or binned 2, 3 and 9, on the lens board of the older register map
// (af_6224_board.h). The colour camera writes its readout programs and
// window one register at a time, sets up its on-board processor at every
// start where the monochrome one switches it off, crops its binned-2 window
// from x / 4 and its binned-3 line is shorter. The readout programs are
// known only by their first rows: both run against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/af_6224_board.h"
#include "models/common/sensor_6224.h"
#include "models/core/sim_boards.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::mtr3cmos61040 {

using sensor6224::Sen;

constexpr uint16_t kWidth = 9568, kHeight = 6380;
constexpr uint32_t kInitialLine = 1820;

// The sensor woken and set up at every start.
inline constexpr RegRow kStartRows[] = {Sen(0x0040, 0x00), Sen(0x0041, 0x00), Sen(0x0042, 0x00), Sen(0x0043, 0x00),
                                        Sen(0x019E, 0x01), Sen(0x0000, 0x04), Sen(0x0002, 0x10), Sen(0x004F, 0x08),
                                        Sen(0x0113, 0x00), Sen(0x0005, 0x01)};

// The binned readouts' rows after the board's readout select, 146 each,
// their readout mode first; the 145 after it are not known here. They set
// sensor registers 0x0000-0x00FF (24 besides 0x0001), 0x0100-0x01FF (5),
// 0x0200-0x02FF (2), 0x0300-0x03FF (7), 0x0400-0x04FF (3), 0x0500-0x05FF
// (52), 0x0600-0x06FF (29), 0x0700-0x07FF (5) and 0x0A00-0x0AFF (18);
// binned 2 and 3 differ only in the first, binned 9 in 44.
inline constexpr RegRow kBinned2Rows[] = {Sen(0x0001, 0x86), Unknown(145)};
inline constexpr RegRow kBinned3Rows[] = {Sen(0x0001, 0x89), Unknown(145)};
inline constexpr RegRow kBinned9Rows[] = {Sen(0x0001, 0xB7), Unknown(145)};

// The full readout: 71 rows by sample width (sensor registers
// 0x0000-0x00FF: 10, 0x0100-0x01FF: 1, 0x0400-0x04FF: 2, 0x0500-0x05FF: 35,
// 0x0600-0x06FF: 16, 0x0A00-0x0AFF: 7), then 85 rows common to both
// widths; only their first rows are known here.
inline constexpr RegRow kFull8Rows[] = {Sen(0x0001, 0x80), Unknown(70)};
inline constexpr RegRow kFullHighRows[] = {Sen(0x0001, 0x00), Unknown(70)};
inline constexpr RegRow kFullCommonRows[] = {Sen(0x000A, 0x01), Sen(0x000C, 0x18), Sen(0x0025, 0x0A), Unknown(82)};

// Every readout counts its shutter in pairs of lines, at least 6 lines and
// 6 lines short of the frame's end; a longer exposure stretches the frame
// to its lines and 3 more with the shutter at 3, so that the exposure
// written is 3 lines shorter than asked.
inline constexpr AfShutterForm kShutter = {2, 6, 6, 3, 3, 0xFFFFFFFFu};

// Line lengths at full bandwidth ({USB 2.0, fast} x {8 bits, more}): the
// readout's base, doubled for wider samples, 12 times on USB 2.0.
template <uint16_t kBase>
inline constexpr uint16_t kLines[2][2] = {{kBase * 12, kBase * 24}, {kBase, kBase * 2}};
// The board's trigger-frame unit by link and sample width.
inline constexpr uint16_t kFrameUnit[2][2] = {{9600, 36000}, {800, 3000}};

// The sensor with the binned-2 crop origin x / 4 + `binned2Crop` and the
// binned-3 line `binned3Line`, in which the two cameras differ.
template <uint8_t kBinned2Crop, uint16_t kBinned3Line>
inline constexpr AfSensor kSensor = {{kBoardTarget, 32, 32, false, false, false, kInitialLine, kHeight, 1},
                                     kWidth,
                                     kHeight,
                                     4,
                                     {{0, {}, 1, 25, 4, 47, kShutter, kLines<1820>},
                                      {2, Rows(kBinned2Rows), 2, 25, kBinned2Crop, 29, kShutter, kLines<900>},
                                      {3, Rows(kBinned3Rows), 3, 27, 0, 25, kShutter, kLines<kBinned3Line>},
                                      {4, Rows(kBinned9Rows), 9, 33, 0, 21, kShutter, kLines<492>}},
                                     1,
                                     Rows(kStartRows),
                                     {},
                                     1,
                                     0,
                                     Rows(kFull8Rows),
                                     Rows(kFullHighRows),
                                     Rows(kFullCommonRows),
                                     true,
                                     0x0006,
                                     10,
                                     0x0016,
                                     0x002E,
                                     false,
                                     60,
                                     kFrameUnit,
                                     65532};

inline constexpr Af6224Desc kKma = {&kSensor<1, 610>, false, AfIsp::kOff, true, false};
inline constexpr Af6224Desc kKpa = {&kSensor<0, 590>, true, AfIsp::kSetUp, true, false};

// What both entries share: nine speed levels, four stills, four I/O lines,
// 3.76 um pixels, the gain and exposure ranges, the simulator only.
constexpr Model LensCamera(const Model& m) {
  return m.Speed(9, 9)
      .Resolutions(kRes9568x6380at6)
      .Stills(4)
      .IoLines(4)
      .PixelSize(3.76f)
      .MaxGain(10000)
      .Exposure(150, 15000000, 10000)
      .SimulatorOnly();
}

inline constexpr Model kEntryKma =
    LensCamera(Model(u"MTR3CMOS61040KMA", "mtr3cmos61040kma")
                   .Usb3(0x1542, 0x1543, u"MTR3CMOS61040KMA(USB2.0)")
                   .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 | f::kAutoFocus | f::kPreciseFrameRate)
                   .Mosaic(kMono)
                   .Factory(Af6224Factory<kKma>));
inline constexpr Model kEntryKpa =
    LensCamera(Model(u"MTR3CMOS61040KPA", "mtr3cmos61040kpa")
                   .Usb3(0x1544, 0x1545, u"MTR3CMOS61040KPA(USB2.0)")
                   .Flags(kIoLineBoard | f::kUsb3 | f::kRaw16 | f::kIsp | f::kAutoFocus | f::kPreciseFrameRate)
                   .Mosaic(kGBRG)
                   .Curve()
                   .Colour(kColour9568)
                   .Factory(Af6224Factory<kKpa>));

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntryKma}, {30, kEntryKpa}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS61040KMA and MTR3CMOS61040KPA: MTR3CMOS25940KMA's board with the 9568 x 6380 sensor,
    // monochrome or colour.
    SonyBoardProfile(0x1542, 0x1543).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(9568, 6380, true, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x2540BE400ull, 1800)
        .SensorShutter(0x0016, 2, {true, 0, 2}),
    SonyBoardProfile(0x1544, 0x1545).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).Sensor(9568, 6380, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100)
        .SensorShutter(0x0016, 2, {true, 0, 2}),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos61040
