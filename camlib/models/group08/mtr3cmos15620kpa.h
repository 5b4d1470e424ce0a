// MTR3CMOS15620KPA: a square colour sensor of 3952 x 3952 pixels of 3.3 um
// (chip 0x1254 in board register 0xFFFF), every sensor register a bridged
// board register (0x1000 | register >> 8, (register & 0xFF) << 8 | data),
// read in full, 2 x 2 or 3 x 3 binned. The board holds the frame and line
// lengths and crops the columns; a region's offset is counted from the
// image's right edge. The conversion gain is a board register in every mode
// and a sensor table in the full frame only. The mode tables are known only
// in part: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/board1254_map.h"
#include "models/core/sim_boards.h"
#include "models/group08/model_names.h"
#include "models/sensor/sensor_1254_map.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::group08::mtr3cmos15620kpa {

namespace f = modelflag;
namespace reg = sonyreg;

constexpr uint16_t kWidth = 3952, kHeight = 3952;
// The sensor's standby register (sensor/sensor_1254_map.h): 1 stops, 4 runs.
namespace sensor {
using sensor1254::sensor::kStandby;
constexpr uint16_t kStopped = 1, kRunning = 4;
}  // namespace sensor
constexpr uint16_t kCgRegister = board1254::kConversionGain;
constexpr uint16_t kStreamEnable = board1254::kStreamEnable, kStream = ioboard::kStream;
constexpr uint16_t kBayerPhase = 2, kDemosaic = 8;

// A sensor register r with data d through the bridge.
constexpr RegRow S(uint16_t r, uint8_t d) {
  return {static_cast<uint16_t>(0x1000 | r >> 8), static_cast<uint16_t>((r & 0xFF) << 8 | d)};
}
// The row of sensor register r whose data a field fills in.
constexpr RegRow At(uint16_t r) { return S(r, 0); }

// The shutter (lines from the frame's start) in 0x0207 and 4 bits of
// 0x0208, the frame length in the board; the last write's result counts.
inline constexpr FieldRow kExposureRows[] = {
    Field(At(0x0207), SonyField::kShutter, 0, 0xFF),
    Field(At(0x0208), SonyField::kShutter, 8, 0x0F),
    Field({reg::kFrameLengthHigh, 0}, SonyField::kFrameLength, 16, 0xFFFF),
    Field({reg::kFrameLengthLow, 0}, SonyField::kFrameLength, 0, 0xFFFF),
};

// The 12-bit gain code in both gain register pairs.
inline constexpr FieldRow kGainRows[] = {
    Field(At(0x0275), SonyField::kValue, 0, 0xFF),
    Field(At(0x0276), SonyField::kValue, 8, 0x0F),
    Field(At(0x0277), SonyField::kValue, 0, 0xFF),
    Field(At(0x0278), SonyField::kValue, 8, 0x0F),
};

// The window of a mode: the sensor's first row (times the binning, past 51
// rows) and its height (`extraRows` more), the board's crop of the columns
// (its offset past `leftColumns`) and its row skip `topRows`.
template <uint8_t binning, int16_t extraRows, int16_t leftColumns, uint16_t topRows>
inline constexpr FieldRow kWindowRows[] = {
    Field(At(0x020E), SonyField::kTop, 0, 0xFF, 51, 1, binning),
    Field(At(0x020F), SonyField::kTop, 8, 0x0F, 51, 1, binning),
    Field(At(0x0210), SonyField::kHeight, 0, 0xFF, extraRows),
    Field(At(0x0211), SonyField::kHeight, 8, 0x0F, extraRows),
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 2, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Field({reg::kCropLeft, 0}, SonyField::kLeft, 2, 0xFFFF, leftColumns),
    Fixed({reg::kCropTop, topRows}),
};
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kEach, kWindowRows<1, 4, 732, 23>),
    FieldWrite(ProgramEnd::kEach, kWindowRows<2, 2, 360, 17>),
    FieldWrite(ProgramEnd::kEach, kWindowRows<3, 2, 242, 9>),
};

// Line lengths by speed (36 clocks a microsecond): USB 2.0 then USB 3 links,
// each at 8 bits and doubled at high bit depth, by mode; levels past 3
// take level 3's.
inline constexpr SpeedLines kLines[] = {
    {{16000, 7000, 4000}, {32000, 14000, 8000}, {1060, 690, 792}, {2120, 1380, 1584}},
    {{11288, 5974, 3336}, {22576, 11948, 6672}, {752, 510, 666}, {1504, 1020, 1332}},
    {{9030, 3584, 2212}, {18060, 7168, 4424}, {600, 396, 534}, {1200, 792, 1068}},
    {{5644, 2800, 1844}, {11288, 5600, 3688}, {530, 320, 396}, {1060, 640, 792}},
};

inline constexpr RegRow kFirstTable[] = {
    S(0x023B, 0),    S(0x0266, 0),    S(0x0216, 0),    S(0x0218, 0),    S(0x0219, 0),    S(0x021B, 0),
    S(0x021C, 0),    S(0x021D, 0),    S(0x021E, 0),    S(0x0220, 0),    S(0x0221, 0),    S(0x0232, 0),
    S(0x0236, 0),    S(0x0237, 0),    S(0x0239, 0),    S(0x023A, 0),    S(0x024F, 0x02), S(0x0251, 0xF2),
    S(0x0252, 0x04), S(0x0255, 0x00), S(0x02EE, 0x0F), S(0x02B0, 0x40), S(0x02EC, 0x95),
};
inline constexpr RegRow kSecondTable[] = {S(0x024A, 0x00), S(0x024B, 0x00), S(0x0209, 0x04),
                                          S(0x0202, 0xA1), S(0x0212, 0x00), S(0x028E, 0x10),
                                          S(0x0293, 0x70), S(0x02A2, 0x02), S(0x0458, 0x10)};

// The readout code in board register 0x2000, then the mode's table of the
// sensor's registers 0x0201 to 0x050D in ascending order (53 rows in the
// full frame, the binned tables without 0x02A4 and 0x02A6). Where the
// unknown rows stand between the known ones is not known either; unknown
// rows are never sent.
inline constexpr RegRow kFullTable[] = {
    {reg::kBinMode, 0}, S(0x0201, 0x01), S(0x0234, 0xF9), S(0x023C, 0x03), S(0x0256, 0x00),
    S(0x0257, 0x00),    S(0x0258, 0x00), S(0x025A, 0x42), S(0x0260, 0x0A), S(0x0262, 0x00),
    S(0x0263, 0x04),    Unknown(35),     S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0x00),
    S(0x0502, 0x00),    S(0x050A, 0x00), S(0x050B, 0x00), S(0x050C, 0x00), S(0x050D, 0x00),
};
inline constexpr RegRow kBin2Table[] = {
    {reg::kBinMode, 2}, S(0x0201, 0x06), S(0x0234, 0xF9), Unknown(1),      S(0x0256, 0x00),
    S(0x0257, 0x00),    S(0x0258, 0x00), Unknown(37),     S(0x03DE, 0x81), Unknown(7),
};
inline constexpr RegRow kBin3Table[] = {
    {reg::kBinMode, 3}, S(0x0201, 0x0B), S(0x0234, 0xF3), Unknown(1),      S(0x0256, 0x05),
    S(0x0257, 0x01),    S(0x0258, 0x15), Unknown(37),     S(0x03DE, 0x81), Unknown(7),
};
template <const RegRow* rows, uint16_t n>
inline constexpr SonyStepRow kMode[] = {RunStep(BoardRows(ProgramEnd::kEach, rows, n)), DoStep(SonyStep::kWindow)};
inline constexpr SonySteps kReadouts[] = {
    SonySteps(kMode<kFullTable, sizeof(kFullTable) / sizeof(RegRow)>),
    SonySteps(kMode<kBin2Table, sizeof(kBin2Table) / sizeof(RegRow)>),
    SonySteps(kMode<kBin3Table, sizeof(kBin3Table) / sizeof(RegRow)>),
};

// The full frame's conversion-gain rows: off (LCG) and on (HCG, HDR).
inline constexpr RegRow kCgOff[] = {S(0x03DE, 0x84), S(0x03DF, 0x01), S(0x0500, 0x00), S(0x0502, 0x00),
                                    S(0x050A, 0x00), S(0x050B, 0x00), S(0x050C, 0x00), S(0x050D, 0x00)};
inline constexpr RegRow kCgOn[] = {S(0x03DE, 0xDA), S(0x03DF, 0x00), S(0x0500, 0x4D), S(0x0502, 0xAD),
                                   S(0x050A, 0x86), S(0x050B, 0x10), S(0x050C, 0x0E), S(0x050D, 0x11)};
inline constexpr SonyCg kCg = {kCgRegister, 1u, BoardRows(ProgramEnd::kStops, kCgOff),
                               BoardRows(ProgramEnd::kStops, kCgOn)};

inline constexpr RegRow kRun[] = {
    {kStreamEnable, 1}, S(sensor::kStandby, sensor::kRunning), Pause(10), {reg::kGate, 1}, Pause(5)};
inline constexpr RegRow kStreamOn[] = {{kStream, 1}};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}};
inline constexpr RegRow kStandbyOn[] = {S(sensor::kStandby, sensor::kStopped)};
inline constexpr RegRow kStillStop[] = {{reg::kGate, 0}, Pause(3), S(sensor::kStandby, sensor::kStopped), Pause(10)};
inline constexpr RegRow kStillRun[] = {S(sensor::kStandby, sensor::kRunning), Pause(10), {reg::kGate, 1}, Pause(3)};

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kFirstTable), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kStops, kSecondTable), StepEnd::kStops),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kBitDepth),
    DoStep(SonyStep::kCgRegister),
    DoStep(SonyStep::kCgTable, StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, kRun)),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, uint32_t{kBayerPhase} << 8 | kDemosaic),
    RunStep(BoardRows(ProgramEnd::kStops, kStreamOn), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosed)),
    RunStep(BoardRows(ProgramEnd::kStops, kStandbyOn), StepEnd::kResult),
};
// Between standby and the open gate; the camera object takes no result.
inline constexpr SonyStepRow kStill[] = {
    RunStep(BoardRows(ProgramEnd::kEach, kStillStop)),
    DoStep(SonyStep::kMode),
    DoStep(SonyStep::kCgTable),
    RunStep(BoardRows(ProgramEnd::kEach, kStillRun)),
};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0200, 0x0FFF, 98.183};

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x1254, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureOnly);
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 36;
  s.exposure.frameMargin = 32;
  // SHS = V - lines while the lines are below V - 2, else 2 with a frame of
  // lines + 2.
  s.exposure.shutter = {2, 0, 2, 2};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows, 3);
  s.gainRule = SonyGainRule::kFrom4095;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[3];
  s.speed.columns = 3;
  s.roiForm = SonyRoiForm::kEvenRowsThenRule;
  s.roi = {4, 1, kAllResolutions, 0, 0, 32, 32, false};
  s.windows = kWindows;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.initialHeight = 3954;
  s.readouts = kReadouts;
  s.readoutCount = 3;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.frameRead = &kFrames;
  s.cg = &kCg;
  s.columnsFromRightAt = kAllResolutions;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {3952, 3952, 17, 1, 1}, {1976, 1976, 56, 2, 1}, {1316, 1316, 67, 3, 1}};

inline constexpr ColourData kColour = {
    {455, 256, 464}, {1.827384, -0.596987, -0.230398, -0.394419, 1.95182, -0.557401, 0.122981, -0.70321, 1.580229}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS15620KPA", "mtr3cmos15620kpa")
    .Usb3(0x128D, 0x128E, u"MTR3CMOS15620KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kCg | f::kRaw8)
    .Speed(3, 3).Resolutions(kResolutions).Stills(3).PixelSize(3.3f).Mosaic(kRGGB).Curve().ConversionGain(1)
    .Colour(kColour).MaxGain(3000).Exposure(100, 15000000, 50000)
    .SimulatorOnly().Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{10, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS15620KPA: chip 0x1254 in board register 0xFFFF, the colour 3952 x 3952 sensor behind the
    // bridge, a 60-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 36 MHz; its gate 0x0A00 is
    // a switch (1 open), not a count of frames.
    SonyBoardProfile(0x128D, 0x128E).Chip(simchip::kBoard, 0xFFFF, 0x1254).Sensor(3952, 3952, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group08::mtr3cmos15620kpa
