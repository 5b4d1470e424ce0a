// ITCMOS12290KPB: the colour 4096 x 3000 sensor of chip 0x304B on the later
// board revision of ITCMOS12290KMB, read in full, 2 x 2 and 4 x 4 binned,
// with frame memory. Its board adds the ISP (demosaic 2, raw stills past
// it), sharpening and denoise from FPGA version 0x1000, strobe delays
// counted from the kept shutter and frame, the timing switch at start, and
// a 4 x 4 readout of its own mode that the board crops at twice the window;
// a switch into trigger mode exposes one dummy frame. No packed samples.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_304b_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kpb {

// The word list: four words unset, two zero.
inline constexpr uint16_t kWords[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x0000, 0x0000};

inline constexpr Sensor304b kSensor = [] {
  Sensor304b s;
  s.gain = 0x0414;
  s.slowestOfLongestFrame = false;
  s.readoutLast = 0xC0;
  s.cropTop = 11;
  s.quarterTwice = true;
  s.quarterMode = 3;
  s.quarterClear = 1;
  s.packing = false;
  s.timingOn = true;
  s.ispDemosaic = 2;
  s.keptStrobes = true;
  s.filters = true;
  s.dummyFrame = true;
  s.words = kWords;
  s.wordCount = 6;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1024, 750, 100, 4, 1}};
inline constexpr ColourData kColour = {
    {468, 256, 490}, {1.524979, -0.283296, -0.241683, -0.377614, 1.836539, -0.458925, 0.098343, -0.672711, 1.574368}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KPB", "itcmos12290kpb")
    .Usb3(0x14CE, 0x14CF, u"ITCMOS12290KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Sensor304bFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS12290KPB: the same board with the colour sensor, its 1024 x 750 readout the crop of twice
    // the output halved by the board in mode 3 of 0x0400, and the board's colour processing (0xF200).
    Board304bProfile(0x14CE, 0x14CF, false).BinsByMode(0x0400, kHalvedAtMode3).BoardIsp(0xF200)
        .SensorShutter(sensor304b::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos12290kpb
