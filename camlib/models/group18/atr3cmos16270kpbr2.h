// ATR3CMOS16270KPB (atr3cmos16270kpbr2): the 4640 x 3506 CMOS sensor on the
// second cooled board revision; colour, 3.8 um pixels, shown under the
// display name of the earlier board. The first generation of the cooled
// line's board (lines in 0x8000, the frame length in 0x4000/0x5000, no frame
// memory, 4 bytes after each frame): frames released by count through the
// gate, past 5 s one frame in the long readout whose footer is the byte after
// the image. The cooled line's family camera (sensor_1200_desc.h) runs it.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group18/model_names.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sensor_1200_rules.h"

namespace vantrel::group18::atr3cmos16270kpbr2 {

// By [USB 3][speed][resolution 0 at 8 bits, at high depth, 1, 2]; speeds 0
// to 2, beyond them 6440.
inline constexpr sensor1200::LaterLineTable kLines = {
    3,
    {{{10560, 18480, 7200, 3600}, {9240, 17160, 5400, 2700}, {7920, 15840, 3600, 1800}, {}},
     {{4800, 4800, 3360, 1920}, {3000, 3000, 2280, 1320}, {2400, 2400, 1680, 960}, {}}},
    0};

// The depth change's wake-up list carries the sensor mode; the long window
// stops at any failing write.
constexpr Sensor1200Desc Board() {
  Sensor1200Desc d;
  d.modeInWake = true;
  d.longWindowGoesOn = false;
  d.lines = &kLines;
  d.blackLevel = false;
  return d;
}
inline constexpr Sensor1200Desc kDesc = Board();

// clang-format off
inline constexpr Model kEntry = Model(u"ATR3CMOS16270KPB", "atr3cmos16270kpbr2")
    .Usb3(0x11F0, 0x11F1, u"ATR3CMOS16270KPB(USB2.0)")
    .Flags(kCooledRow | f::kTriggerSingle).Speed(2, 2).Resolutions(kRes4640x3506).Fan(1).PixelSize(3.8f)
    .Mosaic(kBGGR).Curve().Tec(true, 61).Colour(kNeutral).MaxGain(2000).Exposure(150, 1000000000, 10000)
    .FrameBytes(kFrameBytes4640Later).Factory(Sensor1200Factory<kDesc>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS16270KPB, second cooled board: the first generation's board (crop in units of 8 in full
    // resolution, 6 binned, rows with 20 leading ones; lines of 53.539 MHz in 0x8000, frame length
    // 0x4000/0x5000; 4 bytes after each frame; request 0x0D plain), the long readout's footer in
    // 0xE200/0xE400 and as the byte after the image, the frame path held while 0xE600 is 0, and the
    // first cooled board's cooler.
    SonyBoardProfile(0x11F0, 0x11F1).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0200)
        .Sensor(4640, 3506, false, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16, 0xE200, 0xE400).FooterInFrameToo()
        .FramePath(0xE600).PlainFpgaWrites().Cooled(Cooling::kFirstBoard).SensorWordShutter(0x0057, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group18::atr3cmos16270kpbr2
