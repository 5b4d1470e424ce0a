// ITCMOS02300KPB on its later board: ITCMOS02300KMB's sensor (chip 0x249B,
// 37.125 MHz, pair lists, frame memory) in colour, on a board whose frame
// length, exposure, frame period, crop and line registers moved, whose ISP
// also sends RGB888 (demosaic 2), with the board's sharpening and denoise.
// Its stream pauses around a trigger switch instead of halting, its
// sensor's trigger register takes 0x1D, and it writes no pace word beside
// the line length.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group09/model_names.h"

namespace vantrel::group09::itcmos02300kpb_r2 {

// After the board's RGB switch: the black level's rows at 0, the sensor
// running, the frame gate, then 10 ms.
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), {0x0100, 0xFFFF}, Pause(10)};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmb_desc::kSensor;
  s.io.sequencer = {0xEC43, 0xEC44, 0xEC46};
  s.frameOverheadBytes = 4096;
  s.linkPace[0] = s.linkPace[1] = s.slowPace[0] = s.slowPace[1] = 0;
  s.cropLeft = 1;
  s.cropTop = 7;
  s.readout = Rows(io1920sensor::kLaterReadout);
  s.run = Rows(kRun);
  s.packets = PacketRule::kUnitsOf64;
  s.ispDemosaic = 2;
  s.startPulseAsWrites = true;
  s.dummyExposureGoesOn = true;
  s.bandwidthAsAsked = true;
  s.regs.frameLengthHigh = 0x0500;
  s.regs.frameLengthLow = 0x0600;
  s.regs.exposureHigh = 0xEC06;
  s.regs.exposureLow = 0xEC10;
  s.regs.periodHigh = ioboard::kFramePeriodHighLater;
  s.regs.periodLow = ioboard::kFramePeriodLow;
  s.regs.cropWidth = 0x0800;
  s.regs.cropHeight = 0x0900;
  s.regs.cropLeft = 0x0A00;
  s.regs.cropTop = 0x0B00;
  s.regs.lineLength = 0x0700;
  s.triggerCode = 0x1D;
  s.pausesStream = true;
  s.rgbOutput = true;
  s.filters = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPB", "itcmos02300kpb_r2")
    .Usb3(0x1598, 0x1599, u"ITCMOS02300KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRgb888 | f::kRaw8 | f::kVariantAny |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPB's later board: crop at 0x0800/0x0900, line and frame lengths at 0x0700, 0x0500
    // and 0x0600, its ISP sending RGB888 while board register 0x1F01 = 1.
    SonyBoardProfile(0x1598, 0x1599).Chip(simchip::kBoard, 0xFFFF, 0x249B).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).Timing(37125, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00)
        .Gate(0).RgbAt(0x1F01).PauseHoldsFrames().SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group09::itcmos02300kpb_r2
