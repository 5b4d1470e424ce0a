// MTR3CMOS83550KMA: a tall monochrome 5280 x 15824 sensor (chip 0x1291)
// whose three readouts (5280 x 15824, 5280 x 7912 and 5280 x 3956) are
// modes of the sensor of their own, on the I/O-line board of chip 0x1291
// at 72 MHz, run by the 5280-column sensors' camera: the sensor reads the
// window's lines (a quarter or half of them in the two taller readouts),
// the board crops the columns; the shutter in steps of 16, 8 or 4 lines; a
// black level; no ISP. Its readout programs are known only by their first
// two records: the camera runs against the simulator only.
#pragma once

#include <cstdint>
#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_1291_desc.h"
#include "models/common/sensor_5280_desc.h"
#include "models/group04/model_names.h"

namespace vantrel::group04::mtr3cmos83550kma {

using sensor5280::Sen;

// The readout program of each resolution: 205 records that differ only in
// the second, the readout mode (0x12, 0x11, 0x10); the other 203 are not
// known here.
template <uint8_t kMode>
inline constexpr BulkRecord kReadout[] = {Sen(0x0003, 0x0E), Sen(0x0004, kMode), BulkUnknown(203)};
inline constexpr auto kReadoutCount = static_cast<uint16_t>(std::size(kReadout<0>));

// By readout: the first line (y / 4 + 172, y / 2 + 110, y + 86) and lines
// (h / 4 + 36, h / 2 + 36, h + 56), the crop column (x + 52, 40, 64) / 4
// and row (207, 98, 97); the shutter in 16, 8, 4 lines with 48, 24, 12
// kept; line lengths of full bandwidth [USB 2.0][high bit depth]. The
// shortest frame starts at 15824 + 180, the line of full bandwidth at 3992.
inline constexpr Sensor5280Desc kCamera = {
    sensor5280::Board(5280, 15824, 16004, 3992),
    {{kReadout<0x12>, kReadoutCount, 0, 1, 2, 172, 2, 36, 52, 207, 16, 48, {{1098, 1996}, {10400, 21800}}},
     {kReadout<0x11>, kReadoutCount, 0, 1, 1, 110, 1, 36, 40, 98, 8, 24, {{998, 1996}, {10400, 21800}}},
     {kReadout<0x10>, kReadoutCount, 0, 1, 0, 86, 0, 56, 64, 97, 4, 12, {{998, 1996}, {10400, 21800}}}},
    3,
    false};

inline constexpr ResolutionRow kResolutions[] = {{5280, 15824, 3, 1, 1}, {5280, 7912, 7, 2, 1}, {5280, 3956, 14, 3, 1}};

inline constexpr Model kEntry =
    Model(u"MTR3CMOS83550KMA", "mtr3cmos83550kma")
        .Usb3(0x15E9, 0x15EA, u"MTR3CMOS83550KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw12 | f::kBlackLevel | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(kResolutions)
        .Stills(3)
        .IoLines(4)
        .PixelSize(3.3f)
        .Mosaic(kMono)
        .BlackLevel(1)
        .MaxGain(2200)
        .Exposure(150, 15000000, 10000)
        .Factory(Sensor5280Factory<kCamera>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Group 4's cameras on the same board at 72 MHz: the 9568 x 6380 sensor, monochrome and colour,
    // and the tall 5280 x 15824 one.
    Board1291At72Profile<kEntry>().SensorShutter(0x000E, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group04::mtr3cmos83550kma
