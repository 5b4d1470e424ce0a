// U3CMOS02070KPA: the colour 1920 x 1080 sensor of 3.75 um pixels behind
// the bridge of the board of chip 0x250A, without I/O lines; software
// trigger only, on the board's frame gate. Its sensor, exposure, gain,
// window and line lengths are those of MTR3ISPM02070KPB's board
// (common/mtr3ispm02070kpb_desc.h); this board differs in the black level its
// start-up leaves, reads its version byte alone at open, takes no late
// register and ends each frame in 52 bytes it never decodes.
#pragma once

#include "device/sim_profile.h"
#include "models/common/mtr3ispm02070kpb_desc.h"
#include "models/core/sim_boards.h"
#include "models/group17/board_forms.h"
#include "models/group17/model_names.h"

namespace vantrel::group17::u3cmos02070kpa {

namespace kpb = mtr3ispm02070kpb_desc;

using kpb::kChipId;

// The start-up's end: black level 0x10, the sensor out of standby, 30 ms.
inline constexpr RegRow kRun[] = {kpb::P(kpb::kPage2, 0x0A, 0x10), kpb::P(kpb::kPage2, 0x0B, 0x00),
                                  kpb::P(kpb::kPage2, 0x0E, 0x00), kpb::P(kpb::kPage2, 0x00, 0x00), Pause(30)};

// The wake-up, the start table, depth and window as on MTR3ISPM02070KPB's
// board; the gate opened in video mode (the first failing gate write ends
// the start-up), the board ISP. A start in trigger mode shuts the gate
// there instead: opened, it would let the sensor run freely until the next
// switch of the mode, and no trigger would be waited for.
inline constexpr SonyStepRow kStart[] = {
    kpb::kStart[0],
    kpb::kStart[1],
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kWindow),
    RunStep(BoardRows(ProgramEnd::kStops, kRun), StepEnd::kStops),
    DoStep(SonyStep::kGateByMode, StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kpb::kIsp),
};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = kpb::Describe(kStart);
  s.board.open = OpenThenByte(kChipId);
  s.frameRead = &kFrames52;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 120, 1, 1}};
inline constexpr ColourData kColour = {
    {459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226, 1.542445}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS02070KPA", "u3cmos02070kpa")
    .Usb3(0x120D, 0x120E, u"U3CMOS02070KPA(USB2.0)")
    .Flags(kEveryRow | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kTriggerSoftware)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(3.75f).Mosaic(kGBRG).Curve()
    .Colour(kColour).MaxGain(5000).Exposure(30, 15000000, 5000).Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{310, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // U3CMOS02070KPA: chip 0x250A in board register 0xFFFF, 52 bytes after each frame, the colour sensor
    // behind the bridge, crop at 0xA200 (units of 8)/0xA400, lines of 37.092 MHz, the frame gate 0x0A00.
    SonyBoardProfile(kEntry.Row(false).pid[0],
              kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFFFF, kChipId)
        .Sensor(1920, 1080, false, 10).Trailer(52).Crop(0xA200, 0xA400, 8).Timing(37092, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group17::u3cmos02070kpa
