// ATR3CMOS02300KPB: the colour 1920 x 1200 sensor of 12 um pixels (chip
// 0x2110), read in full or 2 x 2 binned, on the I/O-line board with frame
// memory, cooled, with a fan and a window heater, as a description of that
// sensor's family camera on this board. The sensor's mode lists are known
// only by their first and last rows, so it runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2110_io_desc.h"
#include "models/common/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::atr3cmos02300kpb {

inline constexpr sensor2110io::Desc kDesc = [] {
  sensor2110io::Desc d{};
  d.io.open = {0xFF00, 0x2110, 100, 0, false, 0xFE00, false, true};
  d.io.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  d.caps = kIoBoardCaps | devcap::kSeqFollowsRate;
  d.form = sensor2110::ExpoRounding::kRound;
  d.hdrIsHighGain = false;
  d.cgCode = sensor2110io::CgCode::kTwoWay;
  d.colour = true;
  d.modes[0][0] = sensor2110io::kFullLow;
  d.modes[0][1] = sensor2110io::kFullHigh;
  d.modes[1][0] = sensor2110io::kBinnedLow;
  d.modes[1][1] = sensor2110io::kBinnedHigh;
  return d;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
inline constexpr ColourData kColour = {
    {458, 256, 474}, {1.404771, -0.213838, -0.190932, -0.243525, 1.396688, -0.153163, 0.056394, -0.434420, 1.378026}};

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS02300KPB", "atr3cmos02300kpb")
    .Usb3(0x14F5, 0x14F6, u"ATR3CMOS02300KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan |
           f::kTecOnOff | f::kIsp | f::kTriggerSoftware | f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg |
           f::kRaw8 | f::kPreciseFrameRate | f::kHeat | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).Fan(1).IoLines(4).PixelSize(12.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Tec(true, 61).TecTarget(200).Heat(4, 2).Colour(kColour).MaxGain(5000)
    .Exposure(30, 300000000, 10000).Factory(Sensor2110IoFactory<kDesc>)
    .SimulatorOnly();
// clang-format on

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS02300KPB: the same board with the colour sensor's 12-bit samples.
    Board2110Profile(0x14F5, 0x14F6, false, 12),
};
// clang-format on

}  // namespace vantrel::group09::atr3cmos02300kpb
