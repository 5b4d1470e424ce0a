// ITCMOS02300KPE: ITCMOS02300KPC's board (the colour 1920 x 1200 sensor of
// chip 0x174A in board register 0xFFFF, then the FPGA version; 50 MHz
// lines of 242 clocks on the fast link, 2852 on USB 2.0, doubled at high bit
// depth; the ISP set up on every row, demosaic 1) with the frame memory told
// each row's packets, a sensor switched into trigger mode only on the way
// out of video mode, and a trigger restart that reports a refused flush.
// Two rows, USB 3.0 and its USB 2.0 twin. The description starts from
// common/itcmos02300kpc_desc.h.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kpc_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos02300kpe {

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kpc_desc::kSensor;
  s.packets = PacketRule::kRowPackets;
  s.packetRegs = itcmos02300kmc_desc::kSensor.packetRegs;
  s.io.switchFromVideoOnly = true;
  s.restartFlushCounts = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 164, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPE", "itcmos02300kpe")
    .Usb3(0x14D7, 0x14D8, u"ITCMOS02300KPE(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(3).PixelSize(5.86f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(15, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{50, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPE: ITCMOS02300KPC's board (chip 0x174A in 0xFFFF, crop at 0xA200/0xA400, 50 MHz
    // lines) with the version word 0x0100 in 0xFEFF, the trailer's ticks at 103.33 MHz.
    SonyBoardProfile(0x14D7, 0x14D8).Chip(simchip::kBoard, 0xFFFF, 0x174A).VersionWord(0xFEFF, 0x0100)
        .Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group15::itcmos02300kpe
