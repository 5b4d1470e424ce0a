// ITCMOS02300KPB: the colour 1920 x 1200 sensor of ITCMOS02300KMB's board
// (chip 0x249B, 37.125 MHz, pair lists, frame memory), its ISP set up at the
// start-up's end (demosaic 1). The start step's software pulse goes as
// three single writes and its dummy exposure's source and time do not end
// it; the bandwidth reaches the precise rate only when asked.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos02300kpb {

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmb_desc::kSensor;
  s.ispDemosaic = 1;
  s.startPulseAsWrites = true;
  s.dummyExposureGoesOn = true;
  s.bandwidthAsAsked = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPB", "itcmos02300kpb")
    .Usb3(0x13B9, 0x13BA, u"ITCMOS02300KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPB: ITCMOS02300KMB's board with the colour sensor.
    SonyBoardProfile(0x13B9, 0x13BA).Chip(simchip::kBoard, 0xFFFF, 0x249B).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(37125, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00).Gate(0)
        .PauseHoldsFrames().SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group09::itcmos02300kpb
