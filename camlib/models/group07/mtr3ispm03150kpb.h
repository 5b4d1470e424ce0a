// MTR3ISPM03150KPB: a colour 2048 x 1536 sensor of 2.5 um pixels (chip
// 0x123A in board register 0xFFFF) whose registers (16-bit addresses, 8-bit
// data) the board's I2C master writes, on a board with an ISP set up at
// every start. Two resolutions, each with its own sensor clock settings: the
// full frame, whose region is the sensor's window (rows opposite to the
// image's), and 1920 x 1080 at 0.917 of the clock, cropped by the board
// alone; a resolution takes effect at the next start. The shutter is the
// sensor's, held by 0x3001, the frame length the board's. The black level
// goes to the sensor, four bits up at 8 bits. Boards from FPGA version
// 0x0200 to 0x0FFF end each frame in the 60-byte trailer of a 96.002 MHz
// clock, take Bayer phase 4 and demosaic method 4 and board register 0xEE00
// at the end of the start; the others end it in 52 bytes with Bayer phase 1
// and demosaic method 1.
// Simulator-only: the start's 70 analogue rows are not known.
#pragma once

#include "device/sim_profile.h"
#include "models/boards/mtr3ispm03150kpb_map.h"
#include "models/common/sony_i2c_rows.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos12290kma.h"

namespace vantrel::group07::mtr3ispm03150kpb {

namespace f = modelflag;
namespace reg = sonyreg;
namespace m04 = mtr3cmos12290kma;
using namespace sonyi2c;

constexpr uint16_t kWidth = 2048, kHeight = 1536;

// The shutter in three bytes, the sensor's writes held; the board's frame
// length between them, whatever its result.
inline constexpr FieldRow kExposureRows[] = {
    kHeld,
    S(Field({0x301E, 0}, SonyField::kShutter, 0, 0xFF)),
    S(Field({0x301F, 0}, SonyField::kShutter, 8, 0xFF)),
    S(Field({0x3020, 0}, SonyField::kShutter, 16, 0x01)),
    kFrameLengthRows[0],
    kFrameLengthRows[1],
    kReleased,
};
constexpr uint32_t kFrameLengthIgnored = 1u << 4 | 1u << 5;

inline constexpr FieldRow kGainRows[] = {
    kHeld,
    S(Field({0x3014, 0}, SonyField::kValue, 0, 0xFF)),
    S(Field({0x3015, 0}, SonyField::kValue, 8, 0xFF)),
    kReleased,
};

// The black level in 12 bits; the second write's result counts.
inline constexpr FieldRow kBlackRows[] = {
    S(Field({0x300A, 0}, SonyField::kValue, 0, 0xFF)),
    S(Field({0x300B, 0}, SonyField::kValue, 8, 0x0F)),
};

// The full frame's sensor window, 32 columns and rows larger; then the
// board's crop in units of 8, 2 units and 15 rows in, each row alone. At
// 1920 x 1080 the crop alone, 8 columns and 19 rows in.
inline constexpr FieldRow kWindowRows[] = {
    S(Fixed({0x3036, 0x0C})),
    S(Field({0x303C, 0}, SonyField::kLeft, 0, 0xFF)),
    S(Field({0x303D, 0}, SonyField::kLeft, 8, 0xFF)),
    S(Field({0x3038, 0}, SonyField::kTop, 0, 0xFF)),
    S(Field({0x3039, 0}, SonyField::kTop, 8, 0xFF)),
    S(Field({0x303E, 0}, SonyField::kWidth, 0, 0xFF, 32)),
    S(Field({0x303F, 0}, SonyField::kWidth, 8, 0xFF, 32)),
    S(Field({0x303A, 0}, SonyField::kHeight, 0, 0xFF, 32)),
    S(Field({0x303B, 0}, SonyField::kHeight, 8, 0xFF, 32)),
};
inline constexpr FieldRow kFullCrop[] = {
    Field({reg::kCropWidth, 0}, SonyField::kWidth, 3, 0xFFFF),
    Field({reg::kCropHeight, 0}, SonyField::kHeight, 0, 0xFFFF),
    Fixed({reg::kCropLeft, 2}),
    Fixed({reg::kCropTop, 15}),
};
inline constexpr FieldWrite kWindows[] = {
    FieldWrite(ProgramEnd::kStops, kWindowRows),
    FieldWrite(ProgramEnd::kEach, m04::kBinnedWindow<3, 8, 19>),
};
inline constexpr FieldWrite kCrops[] = {FieldWrite(ProgramEnd::kEach, kFullCrop), FieldWrite()};

// Line lengths by speed, whatever the bit depth: USB 2.0 (five times at
// 2048 x 1536, four times at 1920 x 1080) and USB 3.0 links.
inline constexpr SpeedLines kLines[] = {
    {{2700, 2640}, {2700, 2640}, {540, 660}, {540, 660}},
    {{1950, 2040}, {1950, 2040}, {390, 510}, {390, 510}},
    {{1650, 1680}, {1650, 1680}, {330, 420}, {330, 420}},
};
inline constexpr SpeedLines kOtherLines = {{1650, 1320}, {1650, 1320}, {330, 330}, {330, 330}};
inline constexpr double kClocks[] = {27.0, 27.0 * 0.917};
inline constexpr uint32_t kFrameLines[] = {0, 1080 + 100};

inline constexpr RegRow kWake[] = {{0x3003, 0x01}, Pause(10)};
inline constexpr RegRow kFullClock[] = {{0x3061, 0xB1}, {0x3062, 0x00}, {0x316C, 0x2C},
                                        {0x316D, 0x0A}, {0x3170, 0x61}, {0x3171, 0x18}};
inline constexpr RegRow kCropClock[] = {{0x3061, 0xA1}, {0x3062, 0x00}, {0x316C, 0x2C},
                                        {0x316D, 0x09}, {0x3170, 0x60}, {0x3171, 0x16}};
// 70 rows for registers 0x3012 to 0x333D, not known.
inline constexpr RegRow kAnalogue[] = {Pause(10), Unknown(70)};
inline constexpr RegRow kSetup[] = {{0x3005, 0x02}, {0x300A, 0x00}, {0x300B, 0x00},
                                    {0x3130, 0x89}, {0x31EB, 0x80}, {0x3010, 0x01}};
inline constexpr RegRow kFullSwitch[] = {{reg::kBinMode, 0}, Pause(10)};
inline constexpr RegRow kCropSwitch[] = {{reg::kBinMode, 1}, Pause(10)};
inline constexpr RegRow kFullReadout[] = {{0x3007, 0x41}, {0x3009, 0x00}};
inline constexpr RegRow kCropReadout[] = {{0x3007, 0x11}, {0x3009, 0x01}};
inline constexpr RegRow kRun[] = {{kStandby, 0x00}, Pause(25), {0x3044, 0xF5}, Pause(3), {0x3044, 0xB5}, Pause(30)};
inline constexpr RegRow kGateClosed[] = {{reg::kGate, 0}, Pause(10)};
inline constexpr RegRow kLate[] = {{0xEE00, 1}};
// The board ISP inside the late versions (Bayer phase 4, demosaic method 4)
// and outside them (1, 1); none of its writes is tested.
constexpr uint32_t kLateIsp = 4u << 8 | 4u, kEarlyIsp = 1u << 8 | 1u;

template <uint32_t isp>
inline constexpr SonyStepRow kStart[] = {
    RunStep(Sensor(ProgramEnd::kEach, kWake)),
    RunAtStep(1u, Sensor(ProgramEnd::kStops, kFullClock), Sensor(ProgramEnd::kStops, kCropClock), StepEnd::kStops),
    RunStep(Sensor(ProgramEnd::kStops, kAnalogue)),
    DoStep(SonyStep::kBitDepth),
    RunStep(Sensor(ProgramEnd::kStops, kSetup), StepEnd::kStops),
    RunAtStep(1u, BoardRows(ProgramEnd::kEach, kFullSwitch), BoardRows(ProgramEnd::kEach, kCropSwitch)),
    RunAtStep(1u, Sensor(ProgramEnd::kEach, kFullReadout), Sensor(ProgramEnd::kEach, kCropReadout)),
    DoStep(SonyStep::kWindow),
    RunStep(Sensor(ProgramEnd::kStops, kRun), StepEnd::kStops),
    RunStep(BoardRows(ProgramEnd::kEach, kGateClosed)),
    RunStep(BoardRows(ProgramEnd::kStops, m04::kGateOpen), StepEnd::kStops),
    DoStep(SonyStep::kIspSetup, StepEnd::kGoesOn, isp),
    RunStep(BoardRows(ProgramEnd::kEach, kLate)),
};
constexpr uint8_t kEarlyStartSteps = 12;

// The gate closed twice, then the sensor's standby; no failure reported.
inline constexpr RegRow kStopGate[] = {{reg::kGate, 0}, Pause(10), {reg::kGate, 0}};
inline constexpr SonyStepRow kStop[] = {RunStep(BoardRows(ProgramEnd::kEach, kStopGate)),
                                        RunStep(Sensor(ProgramEnd::kEach, kWake))};

inline constexpr FrameRead kFrames = {FrameForm::kTrailer52or60, kLateFrom, kLateTo, 96.002};

constexpr SonySensor Describe(const SonySteps& start) {
  SonySensor s;
  s.board.open = ChipOpen(0xFFFF, 0x123A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);
  s.board.initialLine = 330;
  s.exposure.rule = SonyLineRule::kRounded;
  s.exposure.clocks = kClocks;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameMargin = 100;
  s.exposure.shutter = {10, 0, 10, 10};
  s.exposure.write = FieldWrite(ProgramEnd::kStops, kExposureRows, 0, kFrameLengthIgnored);
  s.gainRule = SonyGainRule::kSteps01dB;
  s.gain = FieldWrite(ProgramEnd::kStops, kGainRows);
  s.blackRule = SonyBlackRule::kFourUpAt8Bit;
  s.black = FieldWrite(ProgramEnd::kStops, kBlackRows, 1);
  s.speed.bySpeed = kLines;
  s.speed.other = kOtherLines;
  s.speed.columns = 2;
  s.roiForm = SonyRoiForm::kRule;
  s.roi = {8, 4, 1u, kWidth, kHeight, 400, 320, false};
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = kWidth;
  s.fullHeight = kHeight;
  s.start = start;
  s.stopSteps = kStop;
  s.frameRead = &kFrames;
  s.rowsOppositeAt = 1u;
  return s;
}

inline constexpr SonySensor kLateSensor = Describe(kStart<kLateIsp>);
inline constexpr SonySensor kSensor =
    WithNewer(Describe(SonySteps(kStart<kEarlyIsp>, kEarlyStartSteps)), kLateSensor, kLateFrom, kLateTo);

inline constexpr ResolutionRow kResolutions[] = {{kWidth, kHeight, 50, 1, 1}, {1920, 1080, 50, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM03150KPB", "mtr3ispm03150kpb")
    .Usb3(0x113A, 0x113B, u"MTR3ISPM03150KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny |
           f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(2.5f).Mosaic(kGRBG).Curve()
    .Colour({{466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408,
             1.535918}})
    .MaxGain(5000).Exposure(244, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM03150KPB: chip 0x123A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour sensor over I2C, the gate, crop
    // at 0xA200 (units of 8)/0xA400, lines of 27 MHz in the board's registers, the shutter its exposure
    // rows write.
    SimProfile(0x113A, 0x113B).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x123A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2048, 1536, false, 12).WideSamplesAt(0x0200).Gate(0x0A00).TrailerByVersion(0x0200, 0x0FFF, 60, 52)
        .Crop(0xA200, 0xA400, 8).Timing(27000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm03150kpb
