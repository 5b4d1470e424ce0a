// ATR3CMOS16270KPB (atr3cmos16270kpbr3): the 4640 x 3506 CMOS sensor on the
// third cooled board revision, with frame memory; colour, 3.8 um pixels,
// shown under the display name of the earlier board. As the monochrome
// camera of this board (atr3cmos16270kmbr3.h) with a line table of its own,
// the version word kept from the open, a start that stops at failures and
// no still switch. The cooled line's family camera runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sensor_1200_rules.h"

namespace vantrel::group18::atr3cmos16270kpbr3 {

// By [USB 3][speed][resolution 0 at 8 bits, at high depth, 1, 2]; on USB 3
// the depth changes nothing.
inline constexpr sensor1200::LaterLineTable kLines = {
    4,
    {{{11880, 19800, 10800, 5400}, {10560, 18480, 7200, 3600}, {9240, 17160, 5400, 2700}, {7920, 15840, 3600, 1800}},
     {{6930, 6930, 3960, 2160}, {4620, 4620, 2640, 1440}, {3460, 3460, 1980, 1080}, {2310, 2310, 1320, 720}}},
    0};

constexpr Sensor1200Desc Board() {
  Sensor1200Desc d;
  d.later = true;
  d.startStops = true;
  d.lines = &kLines;
  d.blackLevel = false;
  d.thirdRevision = true;
  d.versionAtOpen = true;
  return d;
}
inline constexpr Sensor1200Desc kDesc = Board();

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KPB", "atr3cmos16270kpbr3")
    .Usb3(0x11F2, 0x11F3, u"ATR3CMOS16270KPB(USB2.0)")
    .Flags(kCooledRow | f::kTriggerSingle | f::kDdr).Speed(3, 3).Resolutions(kRes4640x3506).Fan(1).PixelSize(3.8f)
    .Mosaic(kBGGR).Curve().Tec(true, 61).Colour(kNeutral).MaxGain(2000).Exposure(150, 3600000000, 10000)
    .FrameBytes(kFrameBytes4640Later).Factory(Sensor1200Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{230, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, third cooled board: the later generation's board (chip
    // 0x1200, version word 0x0300 in 0xFEFF, crop in units of 4 whose rows include 20 leading ones,
    // lines of 54 MHz in 0x4200, frame length 0x4000/0x4100) with 20 bytes after each frame, the long
    // readout's footer in 0xE200 and 0xE400, the frame path held while 0xE600 is 0, and the first
    // cooled board's cooler.
    SonyBoardProfile(0x11F2, 0x11F3).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(20).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).FramePath(0xE600).Cooled(Cooling::kFirstBoard).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kpbr3
