// MTR3CMOS05000KPA: the colour model of MTR3CMOS05000KMA's 2448 x 2048
// sensor on the same board-timed board: read in full or binned to
// 1224 x 1024 at one exposure clock of 24.539 MHz, with lines of its own.
// Its set-up list is known only in part: the camera runs against the
// simulator only. Description data; the camera is the generic USB camera on the
// first-generation Sony board.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/sensor_2448_timed_desc.h"
#include "models/group06/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group06::mtr3cmos05000kpa {

using namespace boardtimed;
using namespace sensor2448timed;

inline constexpr RegRow kFullMode[] = {Br(2, 0x0D, 0x00), Br(5, 0x00, 0x03)};
inline constexpr RegRow kBinnedMode[] = {Br(2, 0x0D, 0x11), Br(5, 0x00, 0x00)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullMode, 2>), SonySteps(kMode<kBinnedMode, 2>)};

// Line lengths by speed: full, binned; the slow link by sample width.
inline constexpr SpeedLines kLines[] = {
    {{3850, 1925}, {7700, 3850}, {1472, 774}, {1472, 774}},
    {{2560, 1280}, {5120, 2560}, {1020, 516}, {1020, 516}},
    {{1890, 945}, {3850, 1890}, {736, 387}, {736, 387}},
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = Describe(kOpen, 24.539, kFrameLines, 10, kRoi, 2448, 2048);
  s.speed.bySpeed = kLines;
  s.speed.other = AnyLink(736, 736);
  s.speed.columns = 2;
  s.windows = kWindows;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = kBridgeStart<false, kClocks, 4, kSetup, std::size(kSetup), kColourOutputs, std::size(kColourOutputs)>;
  s.still = kStillUnscaled;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{2448, 2048, 15, 1, 1}, {1224, 1024, 50, 2, 1}};
inline constexpr ColourData kColour = {
    {448, 256, 493}, {1.396354, -0.030585, -0.365769, -0.231197, 1.336206, -0.105008, -0.031336, -0.322570, 1.353906}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS05000KPA", "mtr3cmos05000kpa")
    .Usb3(0x10A8, 0x10AA, u"MTR3CMOS05000KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kDdrAny | f::kRaw8 |
           f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(100, 60000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{370, kEntry}};
static_assert(kEntry.Row(false).model.flag == 0x1081002449ull, "the USB 3 row's flags");

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS05000KMA, its later board and MTR3CMOS05000KPA: the 2448 x 2048 board-timed sensor
    // (chip 0x250A, the later board's 0x264A, in 0xFFFF), crop at 0xA200 (units of 8, the later board's
    // 4)/0xA400, 4 bytes after each frame (the later board from version 0x0500 to 0x0FFF: 60); the
    // thermometer's copy reads raw 0x2A0 (42.0 degC) in 0x321E/0x321F (the later board's 0x121E/0x121F).
    SonyProfile<kSensor, kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02}),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos05000kpa
