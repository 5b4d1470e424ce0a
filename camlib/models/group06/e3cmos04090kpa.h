// E3CMOS04090KPA: the colour camera of the C2630 family that reads four
// crops of a 2688-pixel-wide sensor with shutter and frame-length
// registers, conversion gain in the sensor: the 2630 chip's start-up
// program, the sensor's lists (the rows known here; the rest are unknown
// and never sent), its identifier, crops, frame rule and line lengths by
// speed and link. Simulator-only.
#pragma once

#include <iterator>

#include "models/c2630/chip2630_desc.h"
#include "models/c2630/shutter_frame_sensor.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::e3cmos04090kpa {

// clang-format off
inline constexpr RegRow kWake[] = {{0x3002, 0x01}, {0x3000, 0x01}};
// The sensor's clocks (list A).
inline constexpr RegRow kClock[] = {
    {0x300C, 0x42}, {0x300D, 0x2E}, {0x314C, 0x08}, {0x314D, 0x01}, {0x315A, 0x06}, {0x3168, 0x8F},
    {0x316A, 0x7E}, {0x319E, 0x02}, {0x3A18, 0x7F}, {0x3A19, 0x00}, {0x3A1A, 0x37}, {0x3A1B, 0x00},
    {0x3A1C, 0x37}, {0x3A1D, 0x00}, {0x3A1E, 0xF7}, {0x3A1F, 0x00}, {0x3A20, 0x3F}, {0x3A21, 0x00},
    {0x3A22, 0x6F}, {0x3A23, 0x00}, {0x3A24, 0x3F}, {0x3A25, 0x00}, {0x3A26, 0x5F}, {0x3A27, 0x00},
    {0x3A28, 0x2F}, {0x3A29, 0x00}};
// The analogue settings (list B): 78 pairs.
inline constexpr RegRow kAnalogue[] = {
    {0x30BE, 0x5E}, {0x30BF, 0x06}, {0x31A1, 0x00}, {0x31D4, 0x30},
    Unknown(71),
    {0x3798, 0xBF}, {0x3798, 0x07}, {0x37B0, 0x37}};
// List C, conversion gain on at its end.
inline constexpr RegRow kCommon[] = {
    {0x3302, 0x00}, {0x3303, 0x00}, {0x304C, 0x14}, {0x304E, 0x01}, {0x304F, 0x00}, {0x3050, 0x00},
    {0x31A0, 0x2A}, {0x31A1, 0x00}, {0x3A01, 0x01}, {0x3019, 0x01}};
// The readout (list D), the same at every crop.
inline constexpr RegRow kReadout[] = {
    {0x3018, 0x04}, {0x319D, 0x00}, {0x3078, 0x01}, {0x3079, 0x00}, {0x307A, 0x00}, {0x307B, 0x00},
    {0x3080, 0x01}, {0x3081, 0x00}, {0x3082, 0x00}, {0x3083, 0x00}, {0x30A4, 0x00}, {0x30A5, 0x00},
    {0x30A6, 0x00}, {0x30A7, 0x00}, {0x30AD, 0x02}, {0x30B6, 0x00}, {0x30B7, 0x00}, {0x3112, 0x02},
    {0x3113, 0x00}, {0x3116, 0x02}, {0x3117, 0x00}};
// Standby off and the stream on (list E); a window ends with its first four
// rows.
inline constexpr RegRow kClosing[] = {{0x3000, 0x00}, Pause(30), {0x3002, 0x00}, {0x37B0, 0x36}, Pause(20)};
// clang-format on
static_assert(std::size(kAnalogue) - 1 + 71 == 78, "list B's pairs");
static_assert(std::size(kClock) == 26 && std::size(kCommon) == 10 && std::size(kReadout) == 21, "lists A, C, D");

// A crop whose sensor window starts at (column, row).
constexpr ShutterWindow Crop(uint16_t column, uint16_t row) {
  return {true, column, row, 1, 18, 18, 24, 1604, 110, 12, 30, false};
}
inline constexpr ShutterFrame kFrame = {1, 130, 3};

inline constexpr ShutterFrameSensor kSensor = {
    66.0,
    2000,
    1520,
    Rows(kChipProgram70<1>),
    {0x3429, 0x0608, 0xFFFF, 100, 0, 2000, true},
    Rows(kWake),
    false,
    Rows(kClock),
    Rows(kAnalogue),
    Rows(kCommon),
    Rows(kClosing),
    {kClosing, 4},
    true,
    5,
    {{24, 2, kAllResolutions, 0, 0, 320, 32, false}, false, true, false},
    true,
    4,
    {{Crop(36, 60), kFrame, {{3000, 2250, 1500}, {9424, 7068, 4712}}, Rows(kReadout)},
     {Crop(360, 60), kFrame, {{2288, 1716, 1144}, {7300, 5474, 3650}}, Rows(kReadout)},
     {Crop(624, 64), kFrame, {{1696, 1272, 848}, {6196, 4647, 3098}}, Rows(kReadout)},
     {Crop(708, 440), kFrame, {{1392, 1044, 696}, {4936, 3702, 2468}}, Rows(kReadout)}}};

inline constexpr ResolutionRow kResolutions[] = {
    {2688, 1520, 26, 1, 1}, {2040, 1520, 35, 1, 1}, {1512, 1512, 47, 1, 1}, {1344, 760, 106, 1, 1}};

// clang-format off
inline constexpr Model kEntry =
    Model(u"E3CMOS04090KPA", "e3cmos04090kpa").Usb3(0x149B, 0x149C, u"E3CMOS04090KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kDdrAny | f::kCg | f::kRaw8)
        .Speed(2, 2).Resolutions(kResolutions).Stills(4).PixelSize(2.9f).Mosaic(kGRBG).Curve()
        .Colour({{447, 256, 447}, {1.536909, -0.396421, -0.140488, -0.329873, 1.643539, -0.313666, 0.112907,
               -0.675251, 1.562344}})
        .MaxGain(5000).Exposure(200, 2000000, 70000).Factory(ShutterFrameFactory<kSensor>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group06::e3cmos04090kpa
