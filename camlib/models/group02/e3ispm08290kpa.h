// E3ISPM08290KPA: the colour 3840 x 2160 Sony sensor (bulk target 0x0134)
// with the board's image processor and no check of the chip at open; every
// sensor write, computed or fixed, travels as bulk records, the board's crop
// and readout mode in the same lists. Its initial program is known only in
// part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::e3ispm08290kpa {

using namespace sensor3840;

// 217 records from 0x3460 to 0x5226, of which the first four and the last
// two are known.
inline constexpr RegRow kInitialProgram[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                             Unknown(211),   {0x5224, 0x87}, {0x5226, 0x82}};
inline constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}};
inline constexpr RegRow kRelease[] = {{0x3000, 0}, {0x3002, 0}};
inline constexpr RegRow kClockSelect[] = {{0x3014, 0}, {0x3015, 2}};

inline constexpr RegProgram kBeforeDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kClockSelect),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kInitialProgram)};
inline constexpr RegProgram kAfterMode[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kRelease)};
inline constexpr ModeList kFullMode = ModeRows(false), kBinnedMode = ModeRows(true);

inline constexpr Sony3840Desc kSensor = [] {
  Sony3840Desc s;
  s.held = {kHold, kInitialLine, kHeight, false, false, Rows(kStandby), Rows(kRelease)};
  s.isp = true;
  s.beforeDepth = kBeforeDepth;
  s.afterMode = kAfterMode;
  s.mode[0] = Rows(kFullMode);
  s.mode[1] = Rows(kBinnedMode);
  s.modeRegister = bulkreg::kReadout;
  s.crop = {bulkreg::kCropWidth, bulkreg::kCropHeight, bulkreg::kCropLeft, bulkreg::kCropTop};
  s.fullLeft = 8;
  s.fullTop = 19;
  s.binnedTop = 9;
  return s;
}();
static_assert(Whole(kSensor));

inline constexpr ResolutionRow kResolutions[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};

// Its entry: the camera runs against the simulator only.
// clang-format off
inline constexpr Model kEntry =
    Model(u"E3ISPM08290KPA", "E3ISPM08290KPA").Usb3(0x15ED, 0x15EE, u"E3ISPM08290KPA(USB3.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny |
               f::kCg | f::kRaw8 | f::kUsb32)
        .TwinFlags(f::kVariant0 | f::kRoiHardware | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
               f::kDdrAny | f::kCg | f::kRaw8 | f::kUsb32OverUsb30)
        .Speed(4, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
        .Colour({{458, 256, 474}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652,
               1.546966}})
        .MaxGain(5000).Exposure(13, 15000000, 10000)
        .Factory(Sony3840Factory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // The bulk-list board's row (sim/sony_bulk.cpp) with the sensor's shutter in 0x3050 to 0x3052,
    // counted back from the frame's end.
    SimProfile(0x15ED, 0x15EE).SensorShutter(vantrel::sensor3840::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group02::e3ispm08290kpa
