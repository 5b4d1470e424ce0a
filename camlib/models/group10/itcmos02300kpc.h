// ITCMOS02300KPC: ITCMOS02300KMC's board with the colour sensor: the board's
// sample width at 2 before the set-up and set again in the run rows, the
// frame memory told the whole frame in units of 64, the ISP set up at the
// start-up's end (demosaic 1), no black level, and a sample-width switch
// that releases one frame of a trigger-mode stream at the new width.
#pragma once

#include "models/common/itcmos02300kmc_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02300kpc {

// After the sensor runs and 10 ms: the board's sample width, the frame gate.
inline constexpr RegRow kRun[] = {Page(4, 0x58, 0x04), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                  Pause(10),           {ioboard::kHighBitDepth, 0}, {ioboard::kGate, 0xFFFF}};
inline constexpr RegRow kRun12[] = {Page(4, 0x58, 0x10), Page(4, 0x59, 0x00),         Page(2, 0x00, 0x00),
                                    Pause(10),           {ioboard::kHighBitDepth, 1}, {ioboard::kGate, 0xFFFF}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmc_desc::kSensor;
  s.startDepthValue = 2;
  s.run = Rows(kRun);
  s.run12 = Rows(kRun12);
  s.packets = PacketRule::kUnitsOf64;
  s.packetRegs = {};
  s.ispDemosaic = 1;
  s.blackLevel = false;
  s.blackLevelInRun = false;
  s.depthSwitchKeepsTrigger = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPC", "itcmos02300kpc")
    .Usb3(0x12A1, 0x12A2, u"ITCMOS02300KPC(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

}  // namespace vantrel::group10::itcmos02300kpc
