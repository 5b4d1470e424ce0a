// UCMOS06600KPA and UCMOS08300KPA: one sensor with 8-bit registers in
// several pages, reached only through the board's bridge registers, on a
// 36 MHz clock. Page 0 holds the shutter (0x0C, 0x0D), the gain (0x0A,
// 0x0B), the readout mode and the sensor window. The board crops in units of
// 6 pixels at the full-field resolution. The open polls the board's chip
// register 0xFFFF. One start-up program is known only in part, so both run
// against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"

namespace vantrel::group01::ucmos06600kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

// The bridge board's crop registers.
inline constexpr BoardCrop kCrop = boards::kCmosBridge.crop;

inline constexpr RegRow kProgramA[] = {
    Page(0, 0x08, 0x00), Page(0, 0x0E, 0x00), Page(0, 0x0F, 0x00), Page(0, 0x12, 0x00),
    Page(0, 0x1A, 0x00), Page(0, 0x45, 0x00), Page(0, 0x00, 0x1A), Page(0, 0x3E, 0x00),
    Page(1, 0x20, 0x80), Page(1, 0x21, 0x00), Page(1, 0x22, 0x02), Page(1, 0x29, 0x68),
    Page(1, 0x2A, 0x02), Page(1, 0x2D, 0x02), Page(1, 0x0B, 0x00), Page(0, 0xEE, 0x01),
};
// Program B, 52 entries: its first and last rows and the middle given, the
// rest (16 and 13 bridge writes to pages 0, 3, 5 and 6) not known here.
// clang-format off
inline constexpr RegRow kProgramB[] = {
    Page(0, 0x4C, 0x00), Page(0, 0x4D, 0x03), Page(3, 0x1C, 0x1A), Page(3, 0x1D, 0x00), Page(5, 0x02, 0x02),
    Unknown(16),
    Page(6, 0x6E, 0x00), Page(6, 0x6F, 0x00), Page(6, 0x70, 0x00), Page(6, 0x71, 0x00),
    Pause(15), Page(0, 0xE6, 0x01), Page(0, 0xE8, 0x01), Page(0, 0x00, 0x18), Pause(10),
    Page(0, 0x01, 0x10), Page(0, 0x09, 0x01), Page(0, 0x6B, 0x07), Page(0, 0xEE, 0x01), Page(3, 0x42, 0xFF),
    Unknown(13),
    Page(6, 0x6A, 0x00), Page(6, 0x6B, 0x00), Page(6, 0x6C, 0x00), Page(6, 0x6D, 0x00),
};
// clang-format on
// The clock rows of pages 3 and 5 with their two values (UCMOS08300KPA's
// binned resolution has its own).
template <uint8_t kA, uint8_t kB>
inline constexpr RegRow kClockRows[] = {Page(3, 0x2C, kA), Page(3, 0x2D, kB), Page(3, 0x4A, kA), Page(3, 0x4B, kB),
                                        Page(5, 0xB6, kA), Page(5, 0xB7, kB), Page(5, 0xB8, kA), Page(5, 0xB9, kB)};
inline constexpr RegRow kSettle[] = {Pause(100)};
inline constexpr RegRow kStillSettle[] = {Pause(25)};

// The readout modes by resolution: page 0 rows (UCMOS08300KPA's with the
// board's bin mode first).
// clang-format off
inline constexpr RegRow kMode0[] = {Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07),
                                    Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2), Page(0, 0x37, 0x01),
                                    Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xE2, 0x00),
                                    Page(0, 0xEE, 0x01)};
// clang-format on
// clang-format off
inline constexpr RegRow kMode1[] = {
    Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2),
    Page(0, 0x37, 0x01), Page(0, 0x38, 0x70), Page(0, 0x39, 0x02), Page(0, 0x3A, 0xA8), Page(0, 0x3B, 0x0C),
    Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xDE, 0x6C), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x36),
    Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)};
// clang-format on
// clang-format off
inline constexpr RegRow kMode2[] = {
    Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2),
    Page(0, 0x37, 0x01), Page(0, 0x38, 0x80), Page(0, 0x39, 0x01), Page(0, 0x3A, 0x98), Page(0, 0x3B, 0x0D),
    Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xDE, 0xD8), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x6C),
    Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)};
// clang-format on
// clang-format off
inline constexpr RegRow kMode3[] = {
    Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0x02),
    Page(0, 0x37, 0x01), Page(0, 0x38, 0x48), Page(0, 0x39, 0x03), Page(0, 0x3A, 0xD0), Page(0, 0x3B, 0x0B),
    Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x00), Page(0, 0xDE, 0x00), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x00),
    Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)};
// clang-format on
inline constexpr RegRow kMode8300Full[] = {{0x2000, 0x0000},    Page(0, 0x37, 0x01), Page(0, 0xDD, 0x01),
                                           Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07),
                                           Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2), Page(0, 0xE2, 0x00)};
inline constexpr RegRow kMode8300Binned[] = {{0x2000, 0x0001},    Page(0, 0x37, 0x00), Page(0, 0xDD, 0x00),
                                             Page(0, 0x03, 0x33), Page(0, 0x04, 0x02), Page(0, 0x05, 0x27),
                                             Page(0, 0x06, 0x00), Page(0, 0x07, 0xB1), Page(0, 0xE2, 0x02)};
template <const auto& kRows>
inline constexpr SonyStepRow kModeSteps[] = {RunStep(Program(T::kBoard, E::kQuiet, kRows))};
inline constexpr SonySteps kModes6600[] = {kModeSteps<kMode0>, kModeSteps<kMode1>, kModeSteps<kMode2>,
                                           kModeSteps<kMode3>};
inline constexpr SonySteps kModes8300[] = {kModeSteps<kMode8300Full>, kModeSteps<kMode8300Binned>};

// Frame length by resolution; 0: 2 x the window's height + 142.
inline constexpr uint32_t kFrames6600[] = {0, 4000, 3560, 4462, 0};
inline constexpr uint32_t kFrames8300[] = {0, 2226, 0};
inline constexpr uint32_t kMinLines[] = {4};

// Line length by speed {other (0), 1, 2} and resolution, the last column for any other.
inline constexpr SpeedLines kLines6600[] = {AnyLink(3080, 2560, 3120, 2160), AnyLink(2000, 1680, 2000, 1380),
                                            AnyLink(1540, 1280, 1560, 1080)};
inline constexpr SpeedLines kLines8300[] = {AnyLink(3840, 2000, 2000, 2000), AnyLink(2560, 1400, 1400, 1400),
                                            AnyLink(1800, 1000, 1000, 1000)};

// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    Field(Page(0, 0x0C, 0), F::kShutter, 0, 0xFF), Field(Page(0, 0x0D, 0), F::kShutter, 8, 0xFF),
    kFrameLengthRows[0], kFrameLengthRows[1]};
// clang-format on
// The gain's two writes; only the second's result counts.
inline constexpr FieldRow kGainRows[] = {Field(Page(0, 0x0A, 0), F::kValue, 0, 0xFF),
                                         Field(Page(0, 0x0B, 0), F::kValue, 8, 0x07)};

// At full resolution the sensor reads from column x + the first column and
// row y, centring the rows it leaves out, and the board crops in units of 6;
// elsewhere only the board crops (UCMOS08300KPA's binned resolution in units
// of 4, none beyond it).
template <int16_t kFirstColumn>
inline constexpr FieldRow kWindowFull[] = {
    Field(Page(0, 0x38, 0), F::kLeft, 0, 0xFF, kFirstColumn),
    Field(Page(0, 0x39, 0), F::kLeft, 8, 0x1F, kFirstColumn),
    Field(Page(0, 0x3A, 0), F::kRight, 0, 0xFF, kFirstColumn + 24),
    Field(Page(0, 0x3B, 0), F::kRight, 8, 0x1F, kFirstColumn + 24),
    Field(Page(0, 0xE0, 0), F::kTop, 1, 0xFF),
    Field(Page(0, 0xE1, 0), F::kTop, 9, 0x0F),
    Field(Page(0, 0xDE, 0), F::kRowsLeftOut, 0, 0xFF, 0, 2),
    Field(Page(0, 0xDF, 0), F::kRowsLeftOut, 8, 0x07, 0, 2),
    Field({kCrop.width, 0}, F::kWidth, 0, 0xFFFF, 0, 6),
    Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({kCrop.left, 3}),
    Fixed({kCrop.top, 36}),
};
inline constexpr FieldRow kWindowSixes[] = {
    Field({kCrop.width, 0}, F::kWidth, 0, 0xFFFF, 0, 6),
    Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Field({kCrop.left, 0}, F::kLeft, 0, 0xFFFF, 12, 6),
    Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, 30),
};
inline constexpr FieldRow kWindowFours[] = {
    Field({kCrop.width, 0}, F::kWidth, 2, 0xFFFF),
    Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Field({kCrop.left, 0}, F::kLeft, 2, 0xFFFF, 8),
    Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, 18),
};
inline constexpr FieldWrite kWindows6600[] = {FieldWrite(E::kQuiet, kWindowFull<384>),
                                              FieldWrite(E::kEach, kWindowSixes)};
inline constexpr FieldWrite kWindows8300[] = {FieldWrite(E::kQuiet, kWindowFull<0>), FieldWrite(E::kEach, kWindowFours),
                                              FieldWrite()};

// The start-up: the readout and window of the resolution, program A, the
// clock rows, program B and the gate; the still switch writes the readout and
// window between the gate's closing and opening.
template <uint32_t kBinnedClockAt>
inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    DoStep(S::kMode),
    DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kStops, kProgramA), End::kStops),
    RunAtStep(kBinnedClockAt, Program(T::kBoard, E::kStops, kClockRows<0x80, 0x08>),
              Program(T::kBoard, E::kStops, kClockRows<0x3C, 0x11>), End::kStops),
    RunStep(Program(T::kBoard, E::kStops, kProgramB), End::kStops),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
inline constexpr SonyStepRow kStop[] = {DoStep(S::kGateClose), DoStep(S::kGateClose, End::kResult)};
// clang-format off
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose), DoStep(S::kGateClose), DoStep(S::kMode), DoStep(S::kWindow),
    RunStep(Program(T::kBoard, E::kEach, kStillSettle)), DoStep(S::kGateClose), DoStep(S::kGateOpen, End::kResult),
};
// clang-format on

struct Variant {
  uint16_t chipId;
  uint16_t fullWidth, initialHeight;
  SonyGainRule gain;
  ByIndex<uint32_t> frames;
  ByIndex<SpeedLines> lines;
  ByIndex<FieldWrite> windows;
  const SonySteps* modes;
  uint8_t modeCount;
  SonySteps start;
};

constexpr SonySensor Describe(const Variant& v, const RoiRule& roi) {
  SonySensor s;
  s.board.initialLine = 1900;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 36;
  s.exposure.minLines = kMinLines;
  s.exposure.frameLines = v.frames;
  s.exposure.frameHeightTimes = 2;
  s.exposure.frameMargin = 142;
  s.exposure.shutter = {12, 0, 12, 12};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows);
  s.gainRule = v.gain;
  s.gain = FieldWrite(E::kStops, kGainRows, 1);
  s.speed.bySpeed = v.lines;
  s.speed.other = v.lines[0];
  s.speed.columns = 4;
  s.roi = roi;
  s.windows = v.windows;
  s.fullWidth = v.fullWidth;
  s.fullHeight = 2160;
  s.initialHeight = v.initialHeight;
  s.readouts = v.modes;
  s.readoutCount = v.modeCount;
  s.start = v.start;
  s.stopSteps = kStop;
  s.still = kStill;
  return s;
}

// clang-format off
inline constexpr Variant k6600 = {0x326A, 3072, 2160, SonyGainRule::kFraction, kFrames6600, kLines6600,
                                  kWindows6600, kModes6600, 4, kStart<0>};
// clang-format on
// clang-format off
inline constexpr Variant k8300 = {0x274A, 3840, 3840, SonyGainRule::kNegativeReciprocal, kFrames8300, kLines8300,
                                  kWindows8300, kModes8300, 2, kStart<1u << 1>};
// clang-format on
// The open's poll: a read every 100 ms for up to 2 s.
inline constexpr IdPoll kPoll6600 = {0x326A, 0, 2000, 100, 0};
inline constexpr IdPoll kPoll8300 = {0x274A, 0, 2000, 100, 0};
inline constexpr RoiRule kRoi6600 = {24, 4, 1u << 0, 3072, 2160, 240, 32, true};
inline constexpr RoiRule kRoi8300 = {24, 4, 1u << 0, 3840, 2160, 240, 32, true};
inline constexpr SonySensor kSensor = Describe(k6600, kRoi6600);
inline constexpr SonySensor kSensor8300 = Describe(k8300, kRoi8300);
// The bridge boards whose open polls the chip; the version by the family's request.
inline constexpr CmosBoardDesc kBoard = boards::ChipPolledBridge(kPoll6600, false);
inline constexpr CmosBoardDesc kBoard8300 = boards::ChipPolledBridge(kPoll8300, false);

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS06600KPA", "ucmos06600kpa").Usb(0x117D)
    .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes3072x2160).Stills(4)
    .PixelSize(1.62f).Mosaic(kRGGB).Curve().Colour(kColour09).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kBoard, kSensor>).SimulatorOnly();
// clang-format on
// clang-format off
inline constexpr Model kEntry8300 = Model(u"UCMOS08300KPA", "ucmos08300kpa").Usb(0x117C, 0x1220)
    .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes3840x2160at4).Stills(2)
    .PixelSize(1.62f).Mosaic(kRGGB).Curve().Colour(kColour10).MaxGain(5000).Exposure(105, 15000000, 10000)
    .Factory(CmosWindowFactory<kBoard8300, kSensor8300>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}, {100, kEntry8300}};

constexpr uint8_t kFoursAtMode1[4] = {6, 4, 6, 6};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS06600KPA and UCMOS08300KPA: chip register 0xFFFF read as the FPGA's; crops in units of 6
    // (UCMOS08300KPA's binned mode in units of 4); 36 MHz; the sensor behind the board's bridge, its
    // shutter in page 0's 0x0C/0x0D, counted back from the frame's end.
    CmosBoardProfile(0x117D).Chip(simchip::kFpga, 0xFFFF, 0x326A).Sensor(3072, 2160, false, 8).Crop(0xA200, 0xA400, 6)
        .Timing(36000, 0x8000, 0x4000, 0x5000).Bridge(cmosreg::kBridgeBase).SensorShutter(0x000C, 2, {true, 0}),
    SimProfile(0x117C, 0x1220).Endpoint(2).Chip(simchip::kFpga, 0xFFFF, 0x274A).Sensor(3840, 2160, false, 8)
        .Crop(0xA200, 0xA400, 6).CropUnitsByMode(0x2000, kFoursAtMode1).Timing(36000, 0x8000, 0x4000, 0x5000)
        .Bridge(cmosreg::kBridgeBase).SensorShutter(0x000C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group01::ucmos06600kpa
