// MTR3ISPM05010KPA: a colour 2448 x 2048 sensor of 3.45 um pixels on a
// board with an ISP set up at every start, in full and 2 x 2 binned readout,
// on two boards under the same display name. Every sensor register is a
// bridged board register, as on MTR3CMOS12290KMA, whose held exposure and
// gain rows, readout modes, still switch, stop and thermometer both share.
// The first board (chip 0x250A) keeps no FPGA version: its open does not
// read one, each frame ends in 52 bytes that are not read, and the version
// is read from the board whenever it is asked; its lines count 24.539 MHz
// and its crop 8 columns a unit, its binned image is 1216 x 1024. The
// second board is MTR3ISPM03150KPA's (chips 0x264A and 0x264B, the crop in
// units of 4, the trailer, ISP and readout switch by FPGA version) with this
// sensor's sizes, lines and 1224 x 1024 binned image.
// Simulator-only: the start's analogue rows (186 on the first board, 198 on
// the second) are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos12290kma.h"
#include "models/group07/mtr3ispm03150kpa.h"

namespace vantrel::group07::mtr3ispm05010kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace m04 = mtr3cmos12290kma;
namespace m15 = mtr3ispm03150kpa;
using m04::P;

using m04::kPage2, m04::kPage4;
constexpr uint16_t kWidth = 2448, kHeight = 2048;
inline constexpr uint32_t kFrameLines[] = {0, 1070};

// The first board's full window: the sensor's 16 columns and 8 rows larger,
// the crop in units of 8 skipping 2 units and 16 rows; binned, the crop
// alone, 16 columns and 14 rows in.
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, m04::kFullWindow<3, 2, 16>),
    FieldWrite(ProgramEnd::kStops, m04::kBinnedWindow<3, 16, 14>),
};

// The first board's lines by speed: USB 2.0 and USB 3.0 links, each at 8
// bits and at high bit depth, full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{3850, 1925}, {7700, 3850}, {656, 720}, {912, 720}},
    {{2560, 1280}, {5120, 2560}, {456, 480}, {616, 480}},
    {{1890, 945}, {3850, 1890}, {328, 360}, {456, 360}},
};
inline constexpr SpeedLines kOtherLines = AnyLink(736, 736);

// 186 rows, mostly on page 0x0F, also pages 2, 3, 4, 7, 9, 0x0A, 0x0B, 0x10,
// 0x11 and 0x12, not known.
inline constexpr RegRow kAnalogue[] = {Unknown(186)};
inline constexpr RegRow kModeRows[] = {
    P(kPage2, 0x05, 0x10), P(kPage2, 0x0C, 0x01), P(kPage2, 0x0E, 0x01), P(kPage2, 0x16, 0x01), P(kPage2, 0x19, 0x00),
    P(kPage2, 0x1B, 0x01), P(kPage2, 0x1C, 0x10), P(kPage2, 0x9E, 0x0A), P(kPage2, 0xA0, 0x08), P(kPage4, 0x54, 0x00),
    P(kPage4, 0x55, 0x00), P(kPage4, 0x12, 0x09), P(kPage2, 0x36, 0xF0), P(kPage2, 0xAF, 0x0E)};
// The board ISP: Bayer phase 4, demosaic method 2, whose result is the
// start's.
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, m04::kPause30)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kPll), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kAnalogue), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, kModeRows), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kResult, 4u << 8 | 2u),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52};

// This sensor on MTR3ISPM03150KPA's description: its sizes and the binned
// frame length.
constexpr SonySensor WithThisSensor(SonySensor s) {
  s.exposure.frameLines = kFrameLines;
  s.roi.fixedWidth = kWidth;
  s.roi.fixedHeight = kHeight;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.initialHeight = kWidth;
  return s;
}

// The first board: its own open, clock, lines, crop and trailer.
inline constexpr SonySensor kSensor = [] {
  SonySensor s = WithThisSensor(m15::Describe(kStart, m04::kReadouts));
  s.board.open = ChipOpen(0xFFFF, 0x250A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
  s.exposure.clockMHz = 24.539;
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.windows = kWindows;
  s.frameRead = &kFrames;
  return s;
}();

// The second board's lines: the USB 3.0 link's as they stand, the USB 2.0
// link's doubled at high bit depth.
inline constexpr SpeedLines kSecondLines[] = {
    {{7680, 3600}, {15360, 7200}, {1320, 1800}, {1840, 1800}},
    {{5200, 2400}, {10400, 4800}, {920, 1220}, {1200, 1220}},
    {{3840, 1800}, {7680, 3600}, {660, 900}, {920, 900}},
};
constexpr uint16_t kSecondAnalogueRows = 198;

// MTR3ISPM03150KPA's board with this sensor, by FPGA version as there.
constexpr SonySensor OnSecondBoard(SonySensor s) {
  s = WithThisSensor(s);
  s.speed.bySpeed = kSecondLines;
  return s;
}
inline constexpr SonySensor kSecondSwitchSensor =
    OnSecondBoard(m15::Describe(m15::kLateStart<kSecondAnalogueRows>, m04::kNewReadouts));
inline constexpr SonySensor kSecondLateSensor =
    WithNewer(OnSecondBoard(m15::Describe(m15::kLateStart<kSecondAnalogueRows>, m04::kReadouts)), kSecondSwitchSensor,
              m15::kSwitchFrom, m15::kSwitchTo);
inline constexpr SonySensor kSecondSensor =
    WithNewer(OnSecondBoard(m15::Describe(m15::kEarlyStart<kSecondAnalogueRows>, m04::kReadouts)), kSecondLateSensor,
              m15::kLateFrom, m15::kLateTo);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 35, 1, 1}, {1216, 1024, 50, 2, 1}};
inline constexpr ResolutionRow kSecondResolutions[] = {{kWidth, kHeight, 35, 1, 1}, {1224, 1024, 50, 2, 1}};

// clang-format off
constexpr Model Ispm0501(Model m) {
  return m.Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny |
                 f::kRaw8 | f::kVariantAny)
      .Speed(2, 2).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve()
      .Colour({{448, 256, 493}, {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373,
               1.531308}})
      .MaxGain(5000).Exposure(20, 15000000, 10000);
}
inline constexpr Model kEntry = Ispm0501(Model(u"MTR3ISPM05010KPA", "mtr3ispm05010kpa")
    .Usb3(0x111C, 0x111D, u"MTR3ISPM05010KPA(USB2.0)"))
    .Resolutions(kResolutions).Factory(SonyFactory<kSensor>).SimulatorOnly();
inline constexpr Model kEntryR2 = Ispm0501(Model(u"MTR3ISPM05010KPA", "mtr3ispm05010kpa_r2")
    .Usb3(0x114C, 0x114D, u"MTR3ISPM05010KPA(USB2.0)"))
    .Resolutions(kSecondResolutions).Factory(SonyFactory<kSecondSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{80, kEntry}, {90, kEntryR2}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM05010KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (not
    // read at open), the colour sensor behind the bridge, 52 bytes after each frame, crop at 0xA200
    // (units of 8)/0xA400, lines of 24.539 MHz.
    SonyBoardProfile(0x111C, 0x111D).Chip(simchip::kBoard, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0300)
        .Sensor(2448, 2048, false, 12).Trailer(52).Crop(0xA200, 0xA400, 8).Timing(24539, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
    // Its second board: chip 0x264A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), crop at 0xA200 (units of 4)/0xA400, lines
    // of 49.078 MHz.
    SonyBoardProfile(0x114C, 0x114D).Chip(simchip::kBoard, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2448, 2048, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(49078, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSecondSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm05010kpa
