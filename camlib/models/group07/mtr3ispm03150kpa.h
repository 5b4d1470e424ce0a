// MTR3ISPM03150KPA: a colour 2048 x 1536 sensor of 3.45 um pixels on a board
// with an ISP set up at every start, accepting chip 0x264A or 0x264B in
// board register 0xFFFF (MTR3ISPM02070KPA's open). Every sensor register is
// a bridged board register, as on MTR3CMOS12290KMA, whose held exposure and
// gain rows, readout modes, still switch, stop and thermometer it shares;
// read in full (the region the sensor's window, its rows opposite to the
// image's) or 2 x 2 binned (the board's crop alone), the crop counting
// columns in units of 4. Boards from FPGA version 0x0200 to 0x0FFF end each
// frame in the 60-byte trailer of a 91.201 MHz clock, take Bayer phase 2 and
// demosaic method 4 and board register 0xEE00 at the end of the start; the
// others end it in 52 bytes with Bayer phase 4 and demosaic method 2. Those
// from 0x0500 to 0x0FFF also switch the readout on board register 0x2000.
// The later ISP cameras of this board borrow these tables.
// Simulator-only: the start's 200 analogue rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm03150kpa_map.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos12290kma.h"

namespace vantrel::group07::mtr3ispm03150kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace m04 = mtr3cmos12290kma;
using m04::P;

using m04::kPage2, m04::kPage4;
constexpr uint16_t kWidth = 2048, kHeight = 1536;

inline constexpr BoardChipCheck kOpen =
    ChipOpen(0xFFFF, 0x264A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion, 0x264B);

// The full frame's window: the sensor's 16 columns and 8 rows larger, the
// board's crop in units of 4 skipping 2 units and 12 rows; binned, the crop
// alone, 4 columns and 12 rows in.
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, m04::kFullWindow<2, 2, 12>),
    FieldWrite(ProgramEnd::kStops, m04::kBinnedWindow<2, 4, 12>),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth (the USB 2.0 link's twice), full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{6000, 3000}, {12000, 6000}, {1160, 1400}, {1160, 1400}},
    {{4000, 2000}, {8000, 4000}, {840, 900}, {840, 900}},
    {{3200, 1600}, {6400, 3200}, {580, 700}, {580, 700}},
};
inline constexpr SpeedLines kOtherLines = {{660, 660}, {1320, 1320}, {660, 660}, {660, 660}};

// The analogue rows, mostly on page 0x0F, also pages 2, 3, 4, 7, 9, 0x0A,
// 0x0B, 0x10, 0x11 and 0x12, not known: 200 of them on this camera.
template <uint16_t n>
inline constexpr RegRow kAnalogue[] = {Unknown(n)};
constexpr uint16_t kAnalogueRows = 200;
inline constexpr RegRow kModeRows[] = {P(kPage2, 0x0E, 0x01), P(kPage2, 0x19, 0x00), P(kPage2, 0x9E, 0x08),
                                       P(kPage2, 0xA0, 0x04), P(kPage4, 0x54, 0x00), P(kPage4, 0x55, 0x00),
                                       P(kPage4, 0x12, 0x09), P(kPage2, 0x36, 0xF0), P(kPage2, 0xAF, 0x0E)};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP inside the late versions (Bayer phase 2, demosaic method 4)
// and outside them (4, 2); none of its writes is tested.
constexpr uint32_t kLateIsp = 2u << 8 | 4u, kEarlyIsp = 4u << 8 | 2u;

// The start: clock, analogue rows, depth, mode rows, the readout, standby
// off and the gate, the ISP; the late versions' last step too.
template <uint16_t analogueRows, uint32_t isp>
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kEach, m04::kPause30)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kPll), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kAnalogue<analogueRows>), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth),
    RunStep(BoardRows(ProgramEnd::kStops, kModeRows), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kRelaunch)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kGoesOn, isp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
constexpr uint8_t kEarlyStartSteps = 9;

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 91.201};
inline constexpr uint32_t kFrameLines[] = {0, 814};

constexpr SonySensor Describe(const SonySteps& start, const SonySteps (&readouts)[2]) {
  SonySensor s;
  s.board.open = kOpen;
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.078;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 46;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, m04::kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, m04::kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 4, 1u, kWidth, kHeight, 272, 64, false};
  s.windows = kWindows;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.initialHeight = kWidth;
  s.temperature = m04::kTemperature;
  s.readouts = readouts;
  s.readoutCount = 2;
  s.start = start;
  s.stopSteps = m04::kStop;
  s.still = m04::kStillUnscaled;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

// The late start and the early one without its last step.
template <uint16_t analogueRows>
inline constexpr SonySteps kLateStart = SonySteps(kStart<analogueRows, kLateIsp>);
template <uint16_t analogueRows>
inline constexpr SonySteps kEarlyStart = SonySteps(kStart<analogueRows, kEarlyIsp>, kEarlyStartSteps);

// Three boards: the readout switch (from 0x0500 to 0x0FFF) inside the late
// versions (from 0x0200 to 0x0FFF), inside which the others, and the early
// ones.
inline constexpr SonySensor kSwitchSensor = Describe(kLateStart<kAnalogueRows>, m04::kNewReadouts);
inline constexpr SonySensor kLateSensor =
    WithNewer(Describe(kLateStart<kAnalogueRows>, m04::kReadouts), kSwitchSensor, kSwitchFrom, kSwitchTo);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(kEarlyStart<kAnalogueRows>, m04::kReadouts), kLateSensor, kLateFrom, kLateTo);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 53, 1, 1}, {1024, 768, 85, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM03150KPA", "mtr3ispm03150kpa")
    .Usb3(0x1138, 0x1139, u"MTR3ISPM03150KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour({{456, 256, 493}, {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869,
             1.50277}})
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM03150KPA: chip 0x264A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4)/0xA400, lines of 49.078 MHz.
    SonyBoardProfile(0x1138, 0x1139).Chip(simchip::kBoard, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2048, 1536, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(49078, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm03150kpa
