// MTR3ISPM01560KPA: a colour 1440 x 1080 sensor of 3.45 um pixels (chip
// 0x273A in board register 0xFFFF) on a board with an ISP (white balance,
// matrix, gamma, Bayer phase and demosaicing), set up at every start. Every
// sensor register is a bridged board register, as on MTR3CMOS12290KMA, whose
// held exposure and gain rows, binned crop, stop and thermometer it shares;
// read in full (the region the sensor's window, its rows opposite to the
// image's) or 2 x 2 binned (the board's crop alone). Boards from FPGA
// version 0x0202 to 0x0FFF end each frame in the 60-byte trailer and take
// board register 0xEE00 at the end of the start; the others end it in 52
// bytes. The later colour models with an ISP borrow these tables.
// Simulator-only: the start's 30 analogue rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm01560kpa_map.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos12290kma.h"

namespace vantrel::group07::mtr3ispm01560kpa {

namespace f = modelflag;
namespace reg = sonyreg;
namespace m04 = mtr3cmos12290kma;
using m04::P;

using m04::kPage2, m04::kPage4, m04::kPage5;
constexpr uint16_t kFullWidth = 1440, kFullHeight = 1080;

// The full frame's window: the sensor's 16 columns and 8 rows larger, the
// board's crop in units of 8 skipping 1 unit and 14 rows; binned, the crop
// alone.
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, m04::kFullWindow<3, 1, 14>),
    FieldWrite(ProgramEnd::kStops, m04::kBinnedWindow<3>),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth (twice), full frame then binned.
inline constexpr SpeedLines kLines[] = {
    {{6000, 2820}, {12000, 5640}, {540, 420}, {1080, 840}},
    {{3000, 1410}, {6000, 2820}, {360, 330}, {720, 660}},
    {{2000, 1000}, {4000, 2000}, {270, 260}, {540, 520}},
};
inline constexpr SpeedLines kOtherLines = {{660, 660}, {1320, 1320}, {660, 660}, {1320, 1320}};

inline constexpr RegRow kStandby[] = {Pause(50), P(kPage2, 0x00, 0x01)};
inline constexpr RegRow kClock[] = {P(kPage2, 0x89, 0xB0), P(kPage2, 0x8A, 0x0F), P(kPage2, 0x8B, 0xB0),
                                    P(kPage2, 0x8C, 0x0C), Pause(10)};
// 30 rows on pages 2, 3, 4, 9, 0x0A, 0x0C, 0x0F and 0x12, not known.
inline constexpr RegRow kAnalogue[] = {Unknown(30)};
inline constexpr RegRow kModeRows[] = {P(kPage2, 0x05, 0x01), P(kPage2, 0x0C, 0x01), P(kPage2, 0x0E, 0x01),
                                       P(kPage2, 0x16, 0x01), P(kPage2, 0x1B, 0x00), P(kPage2, 0x1C, 0x10),
                                       P(kPage2, 0xB0, 0x00), P(kPage2, 0x22, 0xF0), P(kPage4, 0x54, 0x00),
                                       P(kPage4, 0x55, 0x00), P(kPage4, 0x12, 0x09), P(kPage2, 0x36, 0xF0)};
inline constexpr RegRow kRunning[] = {P(kPage2, 0x00, 0x00), Pause(30)};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
// The board ISP: Bayer phase 4, demosaic method 2.
constexpr uint32_t kIsp = 4u << 8 | 2u;

// The start; boards of the later versions take its last step too.
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kStandby), StepEnd::kStops),
    DoStep(SonyStep::kBitDepth, StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kClock), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kAnalogue), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kModeRows), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kStops, kRunning), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, m04::kGateClosed)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
constexpr uint8_t kEarlyStartSteps = 10;

// The readouts: the sensor's mode rows, the mode's whole window (with the
// speed again), then the board's readout switch.
inline constexpr RegRow kFullRows[] = {P(kPage5, 0x00, 0x03), P(kPage2, 0x0D, 0x00)};
inline constexpr RegRow kBinnedRows[] = {P(kPage5, 0x00, 0x00), P(kPage2, 0x0D, 0x11)};
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}};
inline constexpr RegRow kBinnedSwitch[] = {{reg::kBinMode, 1}};
template <const RegRow (&rows)[2], const RegRow (&binning)[1]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, rows)), DoStep(SonyStep::kWindow),
                                        RunStep(BoardRows(ProgramEnd::kEach, binning))};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullRows, kFullSwitch>),
                                          SonySteps(kMode<kBinnedRows, kBinnedSwitch>)};

// A still switch passes through standby; the gate's last opening is its
// result.
inline constexpr RegRow kStillStop[] = {{reg::kGate, 0}, {reg::kGate, 0}, P(kPage2, 0x00, 0x01)};
inline constexpr RegRow kStillRun[] = {P(kPage2, 0x00, 0x00), Pause(30), {reg::kGate, 0}};
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStillStop)),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kStillRun)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kResult),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 96.002};
inline constexpr uint32_t kFrameLines[] = {0, 586};

constexpr SonySensor Describe(const SonySteps& start) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x273A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 736;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = 49.5;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 46;
  s.exposure.shutter = {15, 0, 15, 15};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, m04::kExposureRows);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, m04::kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 4, 1u, kFullWidth, kFullHeight, 272, 32, false};
  s.windows = kWindows;
  s.fullWidth = kFullWidth;
  s.fullHeight = kFullHeight;
  s.temperature = m04::kTemperature;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = start;
  s.stopSteps = m04::kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kLateSensor = Describe(kStart);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(SonySteps(kStart, kEarlyStartSteps)), kLateSensor, kLateFrom, kLateTo);

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 160, 1, 1}, {720, 540, 320, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM01560KPA", "mtr3ispm01560kpa")
    .Usb3(0x11D0, 0x11D1, u"MTR3ISPM01560KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kDdrAny |
           f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(3.45f).Mosaic(kRGGB).Curve()
    .Colour({{456, 256, 493}, {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869,
             1.50277}})
    .MaxGain(5000).Exposure(100, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{40, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM01560KPA: chip 0x273A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 8)/0xA400, lines of 49.5 MHz.
    SonyBoardProfile(0x11D0, 0x11D1).Chip(simchip::kBoard, 0xFFFF, 0x273A).VersionWord(0xFEFF, 0x0300)
        .Sensor(1440, 1080, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(49500, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm01560kpa
