// MTR3ISPM02070KPA: a colour 1920 x 1080 sensor of 5.8 um pixels whose
// registers (16-bit addresses, 8-bit data) the board's I2C master writes, on
// a board with an ISP set up at every start. The board answers in register
// 0xFFFF with either of two chip identifiers (its open is borrowed by later
// models). The sensor's writes of exposure, gain and speed are held by
// 0x3001; the line length travels with the exposure, which a count of lines
// too long for the frame-length register halves while it doubles the line.
// Its columns run opposite to the image's, its rows with them. Boards from
// FPGA version 0x0500 on clock the sensor at 60 MHz and take the later line
// table, the others 69.518 MHz. A conversion-gain switch, the board's
// thermometer, frames ending in the 60-byte trailer of a 100.802 MHz clock.
// Simulator-only: the start's 93 analogue rows and the mode's 18 timing rows
// are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm02070kpa_map.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3ispm02070kpa {

namespace f = modelflag;
namespace reg = sonyreg;
using namespace sonyi2c;

constexpr uint16_t kWidth = 1920, kHeight = 1080;

inline constexpr BoardChipCheck kOpen =
    ChipOpen(0xFFFF, 0x334B, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion, 0x334C);

// The sensor counts its window in half pixels: 2 (x + 5), 2 (w + 24),
// 2 (y + 5), 2 (h + 10); then the board's crop, each row alone.
inline constexpr FieldRow kWindowRows[] = {
    S(Field({0x303C, 0}, SonyField::kLeft, 0, 0xFF, 10, 1, 2)),
    S(Field({0x303D, 0}, SonyField::kLeft, 8, 0x1F, 10, 1, 2)),
    S(Field({0x303E, 0}, SonyField::kWidth, 0, 0xFF, 48, 1, 2)),
    S(Field({0x303F, 0}, SonyField::kWidth, 8, 0x1F, 48, 1, 2)),
    S(Field({0x3044, 0}, SonyField::kTop, 0, 0xFF, 10, 1, 2)),
    S(Field({0x3045, 0}, SonyField::kTop, 8, 0x1F, 10, 1, 2)),
    S(Field({0x3046, 0}, SonyField::kHeight, 0, 0xFF, 20, 1, 2)),
    S(Field({0x3047, 0}, SonyField::kHeight, 8, 0x1F, 20, 1, 2)),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFixedCropRows<2, 2>)};

// 1 for a high conversion gain: the board's switch, then the sensor's,
// whose result counts.
inline constexpr FieldRow kConversionGainRows[] = {
    Field({kConversionGain, 0}, SonyField::kValue, 0, 0xFFFF),
    S(Field({0x3034, 0}, SonyField::kValue, 0, 0xFF)),
};

// Line lengths by speed: USB 2.0 and USB 3.0 links, each at 8 bits and at
// high bit depth; the earlier boards' then the later ones'.
inline constexpr SpeedLines kLines[] = {
    {{3520}, {7040}, {644}, {680}},
    {{2352}, {4704}, {428}, {452}},
    {{1760}, {3520}, {322}, {340}},
};
inline constexpr SpeedLines kLaterLines[] = {
    {{3038}, {6076}, {636}, {636}},
    {{2030}, {4060}, {414}, {414}},
    {{1514}, {3028}, {318}, {318}},
};
inline constexpr SpeedLines kOtherLines = {{500}, {1000}, {500}, {500}};

inline constexpr RegRow kReadoutSwitch[] = {Pause(100), {reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kStartTable[] = {{0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x3114, 0x02},
                                         {0x3119, 0x00}, {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60},
                                         {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, Pause(10)};
// 93 rows for registers 0x3160 to 0x3A53, not known.
inline constexpr RegRow kAnalogue[] = {Unknown(93)};
inline constexpr RegRow kAfterDepth[] = {{0x30DC, 0}, {0x30DD, 0}};
// In ascending register order; the timing rows of 0x3D18 to 0x3D29 are not
// known.
inline constexpr RegRow kModeTable[] = {{0x3008, 0x7F}, {0x3009, 0x00}, {0x300A, 0x5B}, {0x300B, 0x50}, {0x301C, 0x04},
                                        {0x301D, 0x05}, {0x3020, 0x01}, {0x3021, 0x01}, {0x3022, 0x02}, {0x3030, 0x01},
                                        {0x3031, 0x00}, {0x3032, 0x01}, {0x30D5, 0x02}, {0x3114, 0x02}, {0x3119, 0x00},
                                        {0x311C, 0x9B}, {0x311D, 0x00}, {0x3804, 0x02}, {0x3807, 0x60}, {0x3D01, 0x03},
                                        {0x3D04, 0x48}, {0x3D05, 0x09}, {0x3D0C, 0x01}, Unknown(18)};
inline constexpr RegRow kLate[] = {{ioboard::kStream, 1}};
// The board ISP: Bayer phase 1, demosaic method 1.
constexpr uint32_t kIsp = 1u << 8 | 1u;

inline constexpr SonyStepRow kStart[] = {
    RunStep(BoardRows(ProgramEnd::kStops, kReadoutSwitch), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kStartTable), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kAnalogue)),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kEach, kAfterDepth)),
    RunStep(Sensor(ProgramEnd::kQuiet, kModeTable)),
    DoStep(SonyStep::kWindow),
    RunStep(Sensor(ProgramEnd::kStops, kRelease), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kStops, kIsp),
    RunStep(BoardRows(ProgramEnd::kStops, kLate), StepEnd::kResult),
};
inline constexpr SonyStepRow kStop[] = {RunStep(Sensor(ProgramEnd::kQuiet, kStandbyOn))};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer60, 0x0200, 0x0FFF, 100.802};
inline constexpr uint32_t kLeastLines[] = {6};
constexpr uint32_t kHalveFrom = 0xFFFF9;

constexpr SonySensor Describe(double clockMHz, const SpeedLines (&lines)[3]) {
  SonySensor s;
  s.board.open = kOpen;
  s.board.initialLine = 1000;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clockMHz = clockMHz;
  s.exposure.minLines = kLeastLines;
  s.exposure.frameHeightTimes = 2;
  s.exposure.frameMargin = 90;
  s.exposure.shutter = {6, 0, 6, 6};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows<0x3024, 0x3028>);
  s.exposure.halveFrom = kHalveFrom;
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows<0x3084>);
  s.speed.bySpeed = lines;
  s.speed.other = kOtherLines;
  s.lineWrite = FieldWrite(ProgramEnd::kStops, kLineRows<0x3028>);
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {24, 4, kAllResolutions, 0, 0, 120, 64, false};
  s.window = FieldWrite(ProgramEnd::kStops, kWindowRows);
  s.crops = kCrops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.boardThermometer = true;
  s.conversionGain = FieldWrite(ProgramEnd::kStops, kConversionGainRows, 1);
  s.start = kStart;
  s.stopSteps = kStop;
  s.frameRead = &kFrames;
  s.columnsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kLaterSensor = Describe(60.0, kLaterLines);
inline constexpr SonySensor kSensor = WithNewer(Describe(69.518, kLines), kLaterSensor, kLaterFrom);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 96, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM02070KPA", "mtr3ispm02070kpa")
    .Usb3(0x1304, 0x1305, u"MTR3ISPM02070KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw10 | f::kIsp | f::kDdrAny | f::kCg |
           f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(5.8f).Mosaic(kBGGR).Curve().ConversionGain(1)
    .Colour({{486, 256, 450}, {1.211029, -0.4629, 0.251871, -0.188668, 1.084888, 0.10378, 0.154563, -0.67925,
             1.524686}})
    .MaxGain(5000).Exposure(14, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{100, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM02070KPA: chip 0x334B in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF, the
    // colour sensor over I2C in its own registers (line 0x3028, frame from 0x3024, 60 MHz), no gate,
    // crop at 0xA200 (units of 4)/0xA400, 60-byte trailer.
    SimProfile(0x1304, 0x1305).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(1920, 1080, false, 10).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(60.0, 0x3028, 0x3024).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm02070kpa
