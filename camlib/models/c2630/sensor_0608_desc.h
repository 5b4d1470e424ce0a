// The colour 2688 x 1520 sensor of identifier 0x0608 behind the 2630 chip,
// read in four crops (2688 x 1520, 2040 x 1520, 1512 x 1512, 1344 x 760)
// with shutter and frame-length registers: what every camera on it writes
// alike (its wake, analogue, common and readout lists, its start-up's
// closing list), its identifier wait, crops, frame rule and region rule,
// and the clock list and lines of its 66 MHz builds. A camera of this sensor is its
// exposure clock, its clock list, its 2630 chip program and its line
// lengths (`Camera`). Data only.
#pragma once

#include <cstdint>
#include <iterator>

#include "models/c2630/chip2630_desc.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "models/core/register_program.h"

namespace vantrel::sensor0608 {

// clang-format off
inline constexpr RegRow kWake[] = {{0x3002, 0x01}, {0x3000, 0x01}};
// The clock list of the builds that count 66 clocks a microsecond.
inline constexpr RegRow kClock66[] = {
    {0x300C, 0x42}, {0x300D, 0x2E}, {0x314C, 0x08}, {0x314D, 0x01}, {0x315A, 0x06}, {0x3168, 0x8F},
    {0x316A, 0x7E}, {0x319E, 0x02}, {0x3A18, 0x7F}, {0x3A19, 0x00}, {0x3A1A, 0x37}, {0x3A1B, 0x00},
    {0x3A1C, 0x37}, {0x3A1D, 0x00}, {0x3A1E, 0xF7}, {0x3A1F, 0x00}, {0x3A20, 0x3F}, {0x3A21, 0x00},
    {0x3A22, 0x6F}, {0x3A23, 0x00}, {0x3A24, 0x3F}, {0x3A25, 0x00}, {0x3A26, 0x5F}, {0x3A27, 0x00},
    {0x3A28, 0x2F}, {0x3A29, 0x00}};
// The analogue settings: 0x30BE to 0x37B0, 0x3798 twice.
inline constexpr RegRow kAnalogue[] = {
    {0x30BE, 0x5E}, {0x30BF, 0x06}, {0x31A1, 0x00}, {0x31D4, 0x30}, {0x31D5, 0x30}, {0x3202, 0x02},
    {0x3288, 0x22}, {0x328A, 0x02}, {0x328C, 0xA2}, {0x328E, 0x22}, {0x3415, 0x27}, {0x3418, 0x27},
    {0x3428, 0xFE}, {0x3429, 0x06}, {0x349E, 0x6A}, {0x349F, 0x00}, {0x34A2, 0x9A}, {0x34A4, 0x8A},
    {0x34A6, 0x8E}, {0x34AA, 0xD8}, {0x3648, 0x01}, {0x3678, 0x01}, {0x367C, 0x69}, {0x367D, 0x00},
    {0x367E, 0x69}, {0x367F, 0x00}, {0x3680, 0x69}, {0x3681, 0x00}, {0x3682, 0x69}, {0x3683, 0x00},
    {0x371D, 0x05}, {0x375D, 0x11}, {0x375E, 0x43}, {0x375F, 0x76}, {0x3760, 0x07}, {0x3768, 0x1B},
    {0x3769, 0x1B}, {0x376A, 0x1A}, {0x376B, 0x19}, {0x376C, 0x17}, {0x376D, 0x0F}, {0x376E, 0x0B},
    {0x376F, 0x0B}, {0x3770, 0x0B}, {0x3776, 0x89}, {0x3777, 0x00}, {0x3778, 0xCA}, {0x3779, 0x00},
    {0x377A, 0x45}, {0x377B, 0x01}, {0x377C, 0x56}, {0x377D, 0x02}, {0x377E, 0xFE}, {0x377F, 0x03},
    {0x3780, 0xFE}, {0x3781, 0x05}, {0x3782, 0xFE}, {0x3783, 0x06}, {0x3784, 0x7F}, {0x3785, 0x07},
    {0x3788, 0x1F}, {0x378A, 0xCA}, {0x378B, 0x00}, {0x378C, 0x45}, {0x378D, 0x01}, {0x378E, 0x56},
    {0x378F, 0x02}, {0x3790, 0xFE}, {0x3791, 0x03}, {0x3792, 0xFE}, {0x3793, 0x05}, {0x3794, 0xFE},
    {0x3795, 0x06}, {0x3796, 0x7F}, {0x3797, 0x07}, {0x3798, 0xBF}, {0x3798, 0x07}, {0x37B0, 0x37}};
// The common list, conversion gain on at its end.
inline constexpr RegRow kCommon[] = {
    {0x3302, 0x00}, {0x3303, 0x00}, {0x304C, 0x14}, {0x304E, 0x01}, {0x304F, 0x00}, {0x3050, 0x00},
    {0x31A0, 0x2A}, {0x31A1, 0x00}, {0x3A01, 0x01}, {0x3019, 0x01}};
// The readout, the same at every crop.
inline constexpr RegRow kReadout[] = {
    {0x3018, 0x04}, {0x319D, 0x00}, {0x3078, 0x01}, {0x3079, 0x00}, {0x307A, 0x00}, {0x307B, 0x00},
    {0x3080, 0x01}, {0x3081, 0x00}, {0x3082, 0x00}, {0x3083, 0x00}, {0x30A4, 0x00}, {0x30A5, 0x00},
    {0x30A6, 0x00}, {0x30A7, 0x00}, {0x30AD, 0x02}, {0x30B6, 0x00}, {0x30B7, 0x00}, {0x3112, 0x02},
    {0x3113, 0x00}, {0x3116, 0x02}, {0x3117, 0x00}};
// Standby off and the stream on; a window ends with its first four rows.
inline constexpr RegRow kClosing[] = {{0x3000, 0x00}, Pause(30), {0x3002, 0x00}, {0x37B0, 0x36}, Pause(20)};
// clang-format on
static_assert(std::size(kClock66) == 26 && std::size(kAnalogue) == 78, "the clock and analogue lists");
static_assert(std::size(kCommon) == 10 && std::size(kReadout) == 21, "the common and readout lists");

// The identifier 0x0608 in register 0x3429, 100 ms before each read, given
// up after 2000 ms.
inline constexpr ChipIdWait kChipWait = {0x3429, 0x0608, 0xFFFF, 100, 0, 2000, true};
// A crop whose sensor window starts at (column, row): the height rows and
// the vertical size 18 past the window, the end row 24 past it and at most
// 1604, the shield values from row 110 on, the chip's window at 12, 30.
constexpr ShutterWindow Crop(uint16_t column, uint16_t row) {
  return {true, column, row, 1, 18, 18, 24, 1604, 110, 12, 30, false};
}
inline constexpr ShutterWindow kCrops[] = {Crop(36, 60), Crop(360, 60), Crop(624, 64), Crop(708, 440)};
// The frame: the window's height + 130 lines, the shutter 3 lines before
// its end.
inline constexpr ShutterFrame kFrame = {1, 130, 3};
// Rows to 2, columns to 24, at least 320 x 32; the window hook reads no
// identifier and counts its x offset from the right edge.
inline constexpr BridgeWindowSteps kWindowSteps = {{24, 2, kAllResolutions, 0, 0, 320, 32, false}, false, true, false};

// A camera's line lengths: by crop, link (fast, slower) and speed 0, 1, 2
// and above.
struct Lines {
  uint16_t v[4][2][3];
};

// The lines of the 66 MHz builds.
// clang-format off
inline constexpr Lines kLines66 = {{
    {{3000, 2250, 1500}, {9424, 7068, 4712}},
    {{2288, 1716, 1144}, {7300, 5474, 3650}},
    {{1696, 1272, 848}, {6196, 4647, 3098}},
    {{1392, 1044, 696}, {4936, 3702, 2468}}}};
// clang-format on

// A camera of the sensor: `clockMHz` the exposure's clocks a microsecond,
// `clock` its clock list, `chipProgram` its 2630 chip program, `analogue`
// the analogue list where it is known only in part.
constexpr ShutterFrameSensor Camera(double clockMHz, RowTable clock, RowTable chipProgram, const Lines& lines,
                                    RowTable analogue = Rows(kAnalogue)) {
  ShutterFrameSensor s = {
      clockMHz,      2000,           1520,          chipProgram, kChipWait, Rows(kWake),  false, clock, analogue,
      Rows(kCommon), Rows(kClosing), {kClosing, 4}, true,        5,         kWindowSteps, true,  4,     {}};
  for (size_t i = 0; i < std::size(kCrops); ++i) {
    ShutterResolution& r = s.res[i];
    r.window = kCrops[i];
    r.frame = kFrame;
    for (size_t link = 0; link < 2; ++link)
      for (size_t speed = 0; speed < 3; ++speed) r.line[link][speed] = lines.v[i][link][speed];
    r.mode = Rows(kReadout);
  }
  return s;
}

}  // namespace vantrel::sensor0608
