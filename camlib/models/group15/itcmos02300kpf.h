// ITCMOS02300KPF: the colour form of ITCMOS02300KMD's board (the 1920 x
// 1200 sensor of chip 0x249B whose FPGA version word picks its clocks: from
// 0x0500 on 50 MHz with the trailer's stamps at 100 MHz and a frame memory,
// before it 49.005 MHz, stamps at 102.094 MHz and no frame memory to lay
// out), without the board's ISP. This board takes the set-up list, the
// window, the sensor's trigger switch and the sequencer's rows one write at
// a time and the readout's rows too (a refused one only ends them); its
// black level starts at 0; a triggered stream start goes on past a refused
// stored source; a trigger re-arm reports a refused flush. Two rows, USB 3.0 and its USB 2.0 twin.
#pragma once

#include "device/sim_profile.h"
#include "models/common/itcmos02300kmb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos02300kpf {

// The run rows: the black level's 0x0458 = 0, the sensor running, 10 ms,
// the frame gate.
inline constexpr RegRow kRun[] = {
    Page(4, 0x58, 0x00), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10), {ioboard::kGate, 0xFFFF}};

inline constexpr Io1920Sensor kSensor = [] {
  Io1920Sensor s = itcmos02300kmb_desc::kByVersionSensor;
  s.io.open.versionReadIgnored = true;
  s.run = Rows(kRun);
  s.readoutAsList = false;
  s.singleWrites = true;
  s.storedSourceGoesOn = true;
  s.restartFlushCounts = true;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1200, 30, 1, 1}};
inline constexpr ColourData kColour = {
    {457, 256, 482}, {1.612665, -0.296923, -0.315742, -0.419163, 1.933209, -0.514046, 0.132316, -0.670960, 1.538644}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02300KPF", "itcmos02300kpf")
    .Usb3(0x1335, 0x1336, u"ITCMOS02300KPF(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerExternal |
           f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(5.86f).Mosaic(kGBRG).Curve().Colour(kColour)
    .MaxGain(4800).Exposure(42, 15000000, 2000).Factory(Io1920Factory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS02300KPF: ITCMOS02300KMD's board with the colour sensor, its USB 3.0 row on a board of
    // version word 0x0600 (50 MHz) and its USB 2.0 twin on one of 0x04FF (49.005 MHz); the trailer's
    // ticks at 100 MHz from version 0x0500 on, 102.094 MHz before.
    SonyBoardProfile(0x1335, 0).Chip(simchip::kBoard, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094).SensorShutter(io1920sensor::kSimShutter),
    SonyBoardProfile(0x1336, 0).Chip(simchip::kBoard, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x04FF)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(49005, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094).SensorShutter(io1920sensor::kSimShutter),
};
// clang-format on

}  // namespace vantrel::group15::itcmos02300kpf
