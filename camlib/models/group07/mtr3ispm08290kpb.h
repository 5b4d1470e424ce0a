// MTR3ISPM08290KPB: a colour 3840 x 2160 sensor of 1.62 um pixels (chip
// 0x274A in board register 0xFFFF) read in full or 2 x 2 binned, on a board
// with an ISP set up at every start. Every sensor register is a bridged
// board register (0x1000 + page, register << 8 | data); the board times
// lines (0x8000, 48 clocks a microsecond) and frames (0x4000/0x5000). In
// full the window is always centred vertically and the sensor's rows run
// opposite to the image's. Three board generations: from FPGA version
// 0x0200 to 0x0FFF a new board (60-byte trailer, Bayer phase and demosaic
// method 4 in full, 0xEE00 at the start), from 0x0500 to 0x0FFF with the new
// window logic (the crop in units of 4 columns, not 6). Simulator-only: 43
// rows of the start's second set-up table are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm08290kpb_map.h"
#include "models/core/sim_boards.h"
#include "models/group07/model_names.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group07::mtr3ispm08290kpb {

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kWidth = 3840, kHeight = 2160;

// Register r of sensor page `page` = d through the bridge.
constexpr RegRow P(uint8_t page, uint8_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 + page), static_cast<uint16_t>(r << 8 | d)};
}

// SHS in page 0's 0x0C/0x0D, the board's frame length; one table.
inline constexpr FieldRow kExposureRows[] = {
    Field(P(0, 0x0C, 0), SonyField::kShutter, 0, 0xFF),
    Field(P(0, 0x0D, 0), SonyField::kShutter, 8, 0xFF),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};
// The 11-bit gain code; the second row's result counts.
inline constexpr FieldRow kGainRows[] = {
    Field(P(0, 0x0A, 0), SonyField::kValue, 0, 0xFF),
    Field(P(0, 0x0B, 0), SonyField::kValue, 8, 0x07),
};

// In full the sensor's columns x to x + w + 24, its rows from y / 2 with
// (2160 - h) / 2 left out, then the board's crop; binned the crop alone at
// (x + 4) / 4 and y + 6 (y + 17 before the new window logic).
inline constexpr FieldRow kFullWindowRows[] = {
    Field(P(0, 0x38, 0), SonyField::kLeft, 0, 0xFF),
    Field(P(0, 0x39, 0), SonyField::kLeft, 8, 0x1F),
    Field(P(0, 0x3A, 0), SonyField::kRight, 0, 0xFF, 24),
    Field(P(0, 0x3B, 0), SonyField::kRight, 8, 0x1F, 24),
    Field(P(0, 0xE0, 0), SonyField::kTop, 0, 0xFF, 0, 2),
    Field(P(0, 0xE1, 0), SonyField::kTop, 8, 0x0F, 0, 2),
    Field(P(0, 0xDE, 0), SonyField::kRowsLeftOut, 0, 0xFF, 0, 2),
    Field(P(0, 0xDF, 0), SonyField::kRowsLeftOut, 8, 0x07, 0, 2),
};
template <int16_t kTopAdd>
inline constexpr FieldRow kBinnedCropRows[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, 4),
    Field({reg::kCropTop, 0}, SonyField::kTop, 0, 0xFFFF, kTopAdd),
};
template <uint8_t kUnit, uint16_t kLeft>
inline constexpr FieldRow kFullCropRows[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 0, 0xFFFF, 0, kUnit),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, kLeft}),
    Fixed({reg::kCropTop, 38}),
};
template <int16_t kTopAdd>
inline constexpr FieldWrite kWindows[2] = {
    FieldWrite(ProgramEnd::kStops, kFullWindowRows),
    FieldWrite(ProgramEnd::kEach, kBinnedCropRows<kTopAdd>),
};
template <uint8_t kUnit, uint16_t kLeft>
inline constexpr FieldWrite kCrops[2] = {FieldWrite(ProgramEnd::kEach, kFullCropRows<kUnit, kLeft>), FieldWrite()};

// Line lengths by speed: the slow link at 8 bits and doubled at high bit
// depth, the fast link likewise but doubled in full only; full, binned.
inline constexpr SpeedLines kLines[] = {
    {{5280, 2640}, {10560, 5280}, {660, 660}, {1320, 660}},
    {{3520, 1760}, {7040, 3520}, {440, 440}, {880, 440}},
    {{2640, 1320}, {5280, 2640}, {330, 330}, {660, 330}},
};

// The readouts: 0x2000 the mode, the sensor's mode rows (a failure ends
// them alone), then the mode's whole window.
inline constexpr RegRow kFullTable[] = {{reg::kBinMode, 0}, P(0, 0x37, 0x01), P(0, 0xDD, 0x01),
                                        P(0, 0x03, 0x22),   P(0, 0x04, 0x00), P(0, 0x05, 0x07),
                                        P(0, 0x06, 0x00),   P(0, 0x07, 0xA2), P(0, 0xE2, 0x00)};
inline constexpr RegRow kBinnedTable[] = {{reg::kBinMode, 1}, P(0, 0x37, 0x00), P(0, 0xDD, 0x00),
                                          P(0, 0x03, 0x33),   P(0, 0x04, 0x02), P(0, 0x05, 0x27),
                                          P(0, 0x06, 0x00),   P(0, 0x07, 0xB1), P(0, 0xE2, 0x02)};
template <const RegRow (&table)[9]>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kStops, table)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {SonySteps(kMode<kFullTable>), SonySteps(kMode<kBinnedTable>)};

inline constexpr RegRow kWake[] = {Pause(100)};
inline constexpr RegRow kSetupA[] = {P(0, 0x08, 0x00), P(0, 0x0E, 0x00), P(0, 0x0F, 0x00), P(0, 0x12, 0x00),
                                     P(0, 0x1A, 0x00), P(0, 0x45, 0x00), P(0, 0x00, 0x1A), P(0, 0x3E, 0x00),
                                     P(1, 0x20, 0x80), P(1, 0x21, 0x00), P(1, 0x22, 0x03), P(1, 0x29, 0x68),
                                     P(1, 0x2A, 0x03), P(1, 0x2D, 0x02), P(1, 0x0B, 0x00), P(0, 0xEE, 0x01)};
// Four 16-bit values, each low byte first: 0x0880 binned, 0x113C in full.
template <uint16_t v>
inline constexpr RegRow kModeValues[] = {P(3, 0x2C, v & 0xFF), P(3, 0x2D, v >> 8),   P(3, 0x4A, v & 0xFF),
                                         P(3, 0x4B, v >> 8),   P(5, 0xB6, v & 0xFF), P(5, 0xB7, v >> 8),
                                         P(5, 0xB8, v & 0xFF), P(5, 0xB9, v >> 8)};
// The analogue and timing set-up of pages 0, 3, 5 and 6: its first 25 rows
// and last 18 not known.
inline constexpr RegRow kSetupB[] = {Unknown(25),      Pause(15),        P(0, 0xE6, 0x01), P(0, 0xE8, 0x01),
                                     P(0, 0x00, 0x18), Pause(10),        P(0, 0x01, 0x10), P(0, 0x09, 0x01),
                                     P(0, 0x6B, 0x07), P(0, 0xEE, 0x01), Unknown(18)};
inline constexpr RegRow kGateClosing[] = {{reg::kGate, 0}, Pause(10)};
inline constexpr RegRow kGateOpen[] = {{reg::kGate, 0xFFFF}};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
inline constexpr RegRow kSettle[] = {Pause(25)};
// The ISP's Bayer phase and demosaic method of a still switch.
inline constexpr RegRow kIsp2[] = {{kIspBayer, 2}, {kIspDemosaic, 2}};
inline constexpr RegRow kIsp4[] = {{kIspBayer, 4}, {kIspDemosaic, 4}};
// The board ISP's Bayer phase and demosaic method: 2, on a new board 4 in
// full.
constexpr uint32_t kIspOld = 2u << 8 | 2u;
constexpr uint32_t kIspNew = kIspOld << 16 | (4u << 8 | 4u);

template <bool kNewBoard>
inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kWake)),
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kStops, kSetupA), StepEnd::kStops),
    RunAtStep(2u, BoardRows(ProgramEnd::kStops, kModeValues<0x0880>),
              BoardRows(ProgramEnd::kStops, kModeValues<0x113C>), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kSetupB), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosing)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kStops),
    kNewBoard ? DoStep(SonyStep::kIspSetup, StepEnd::kGoesOn, kIspNew)
              : DoStep(SonyStep::kIspSetup, StepEnd::kGoesOn, kIspOld),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
// The old board's start ends before 0xEE00.
constexpr uint8_t kOldStartSteps = 9;

inline constexpr SonyStepRow kStop[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosing)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateClosed), StepEnd::kResult),
};
// The still: the gate closed, the readout, 25 ms, the ISP's phase and
// method, the gate closed and opened, whose result counts.
template <bool kNewBoard>
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosing)),
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosed)),
    DoStep(SonyStep::kMode),
    RunStep(BoardRows(ProgramEnd::kEach, kSettle)),
    RunAtStep(kNewBoard ? 1u : 0u, BoardRows(ProgramEnd::kEach, kIsp4), BoardRows(ProgramEnd::kEach, kIsp2)),
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosing)),
    RunStep(BoardRows(ProgramEnd::kStops, kGateOpen), StepEnd::kResult),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kNewBoardFrom, kNewTo, 87.274};
inline constexpr uint32_t kLeastLines[] = {4};
inline constexpr uint32_t kFrameLines[] = {0, 2226};

constexpr SonySensor Describe(const SonySteps& start, const SonySteps& still, const FieldWrite (&windows)[2],
                              const FieldWrite (&crops)[2]) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x274A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 48;
  s.exposure.minLines = kLeastLines;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameHeightTimes = 2;
  s.exposure.frameMargin = 142;
  s.exposure.shutter = {12, 0, 12, 12};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows);
  s.gainRule = SonyGainRule::kNegativeReciprocal;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[2];  // the camera object passes no level above 2
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {24, 4, 1u, kWidth, kHeight, 240, 32, true};
  s.windows = windows;
  s.crops = crops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  // The height the frame length reads before the first window.
  s.initialHeight = 3840;
  s.readouts = kReadouts;
  s.readoutCount = 2;
  s.start = start;
  s.stopSteps = kStop;
  s.still = still;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kNewWindowSensor =
    Describe(SonySteps(kStart<true>), SonySteps(kStill<true>), kWindows<6>, kCrops<4, 4>);
inline constexpr SonySensor kNewBoardSensor =
    WithNewer(Describe(SonySteps(kStart<true>), SonySteps(kStill<true>), kWindows<17>, kCrops<6, 3>), kNewWindowSensor,
              kNewWindowFrom, kNewTo);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(SonySteps(kStart<false>, kOldStartSteps), SonySteps(kStill<false>), kWindows<17>, kCrops<6, 3>),
              kNewBoardSensor, kNewBoardFrom, kNewTo);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 32, 1, 1}, {1920, 1080, 65, 2, 1}};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kRaw8;
static_assert(kFlags == 0x81042049, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPB", "mtr3ispm08290kpb")
    .Usb3(0x116C, 0x116D, u"MTR3ISPM08290KPB(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(1.62f).Mosaic(kRGGB).Curve()
    .Colour({{508, 256, 435}, {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729, -0.590243,
             1.509514}})
    .MaxGain(5000).Exposure(20, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{260, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM08290KPB: chip 0x274A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 3840 x 2160 sensor behind the
    // bridge, crop at 0xA200 (units of 4 from 0x0500)/0xA400, lines of 48 MHz.
    SonyBoardProfile(0x116C, 0x116D).Chip(simchip::kBoard, 0xFFFF, 0x274A).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(48000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kpb
