// ITCMOS00390KMB: the monochrome 768 x 512 sensor of 9.6 um pixels on the
// I/O-line board of chip 0x178B (the sensor on the board's I2C master,
// lines of 27 MHz, 16-bit samples). Its first two start-up lists are known
// only in part: the camera runs against the simulator only. Description
// data; the camera is common/board_178b.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/board_178b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos00390kmb {

inline constexpr ResolutionRow kResolutions[] = {{768, 512, 20, 1, 1}};

// 39 pairs and 47 pairs; those between the rows given are not known here.
inline constexpr RegRow kListA[] = {{0x3011, 0x00}, {0x301B, 0x00}, {0x3037, 0x08}, Unknown(33),
                                    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}};
inline constexpr RegRow kListB[] = {{0x310C, 0x01}, {0x33BE, 0x21}, Unknown(43), {0x33D9, 0x0C}, {0x33DA, 0x06}};
inline constexpr RegRow kListC[] = {{0x3007, 1},    {0x3004, 0}, {0x3059, 2}, {0x3066, 6},
                                    {0x301B, 0x1E}, {0x3015, 0}, {0x3016, 0}, {0x3018, 0}};
inline constexpr RegRow kListD[] = {{0x300D, 5}, {0x3059, 0x11}, {0x300E, 0}, {0x300F, 2}, {0x3010, 0}, {0x3101, 0x30}};

// The open of the chip's boards; regions on 16 x 4 pixels, at least 256 x
// 32.
constexpr SonyIoSensor Sensor() {
  SonyIoSensor s;
  s.open = board178b::kOpen;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}

// Lines of 420 clocks at 100 % on a fast link, 632 on USB 2.0; the shortest
// frame 4 x the rows and 80; the window 34 and 16 quarter units beyond.
inline constexpr Board178bDesc kCamera = {Sensor(),     768,          512,          {420, 632},   80,
                                          Rows(kListA), Rows(kListB), Rows(kListC), Rows(kListD), {34, 16}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS00390KMB", "itcmos00390kmb")
    .Usb3(0x1386, 0x1387, u"ITCMOS00390KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw16 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(9.6f).Mosaic(kMono).MaxGain(5000)
    .Exposure(17, 60000000, 2000).Factory(Board178bFactory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{280, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS00390KMB: chip 0x178B in board register 0xFFFF and the version word in 0xFEFF, the 768 x 512
    // sensor of 16-bit samples on the board's I2C master, the window in 0xA200 (units of 4)/0xA400, lines of
    // 27 MHz in the board's 0x8000 and frame length in 0x4000/0x5000; I/O ticks at 27 MHz; the
    // sensor's shutter in 0x3034 to 0x3036 as the I2C master writes them, counted back from the frame's end.
    SonyBoardProfile(0x1386, 0x1387).Chip(simchip::kBoard, 0xFFFF, 0x178B).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(768, 512, true, 16).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter({board178b::sensor::kShutter, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos00390kmb
