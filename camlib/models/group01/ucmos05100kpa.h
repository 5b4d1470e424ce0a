// UCMOS05100KPA: a 2592 x 1944 sensor (16-bit addresses, 8-bit data;
// standby 0x3000, hold 0x3001, shutter 0x3058 to 0x305A, gain 0x30E8/0x30E9)
// on a 24 MHz clock, with a 2 x 2 binned resolution and a still switch. The
// open polls the board's chip register 0xFFFF; the FPGA version is read from
// the board on every call. Its set-up and mode programs are known only in
// part, so it runs against the simulator only.
#pragma once

#include <array>

#include "device/sim_profile.h"
#include "models/cmos/cmos_window_sensor.h"
#include "models/core/sim_boards.h"
#include "models/group01/tables.h"
#include "models/sensor/ucmos05100kpa_map.h"

namespace vantrel::group01::ucmos05100kpa {

using T = ProgramTarget;
using E = ProgramEnd;
using F = SonyField;
using S = SonyStep;
using End = StepEnd;

using ucmos05100kpasensor::kHold;
// The board's crop registers.
inline constexpr BoardCrop kCrop = boards::kCmosBridge.crop;

// clang-format off
inline constexpr RegRow kClock[] = {{0x300C, 0x3B}, {0x300D, 0x2A}, {0x314C, 0xC6}, {0x314D, 0x00}, {0x315A, 0x02},
                             {0x3168, 0xA0}, {0x316A, 0x7E}, {0x319E, 0x01}, Pause(10)};
// clang-format on
// 67 pairs between 0x304C and 0x3796, 58 of them not known here.
// clang-format off
inline constexpr RegRow kAnalog[] = {{0x304C, 0x14}, {0x3288, 0x21}, {0x328A, 0x02}, {0x3414, 0x05}, {0x3416, 0x18},
                              Unknown(58),    {0x3790, 0xF5}, {0x3792, 0x43}, {0x3794, 0x7A}, {0x3796, 0xA1}};
// clang-format on
// clang-format off
inline constexpr RegRow kTiming[] = {{0x37B0, 0x37}, {0x3A01, 0x03}, {0x319D, 0x01}, {0x304E, 0x00}, {0x304F, 0x00},
                              {0x3302, 0x00}, {0x3303, 0x00}, {0x31A0, 0x20}, {0x31A1, 0x0F}};
// clang-format on

// The mode programs: their first rows, the rows 0x3A18 to 0x3A29 both
// share and their last rows known; the values of 0x3072 to 0x3087 and 0x30A4
// to 0x30B7 not (27 of the full program's 55 pairs, 33 of the binned
// program's 63).
inline constexpr RegRow kModeShared[] = {
    {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00}, {0x3A1C, 0x47}, {0x3A1D, 0x00},
    {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
    {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00}, {0x3A28, 0x3F}, {0x3A29, 0x00},
};
// clang-format off
inline constexpr RegRow kFullHead[] = {{0x3018, 0x04}, {0x3050, 0x01}, {0x3199, 0x00},
                                {0x3300, 0x00}, {0x341C, 0x47}, {0x341D, 0x00}};
// clang-format on
inline constexpr RegRow kFullTail[] = {Unknown(27), {0x3112, 0x08}, {0x3113, 0x00}, {0x3116, 0x08}, {0x3117, 0x00}};
// clang-format off
inline constexpr RegRow kBinnedHead[] = {{0x3018, 0x01}, {0x3050, 0x00}, {0x3199, 0x10},
                                  {0x3300, 0x01}, {0x341C, 0xFF}, {0x341D, 0x01}};
// clang-format on
// clang-format off
inline constexpr RegRow kBinnedTail[] = {{0x3056, 0xD8}, {0x3057, 0x03}, Unknown(33), {0x3112, 0x10},
                                  {0x3113, 0x00},  {0x3116, 0x10}, {0x3117, 0x00}};
// clang-format on

template <size_t A, size_t B, size_t C>
inline constexpr std::array<RegRow, A + B + C> Joined(const RegRow (&a)[A], const RegRow (&b)[B],
                                                      const RegRow (&c)[C]) {
  std::array<RegRow, A + B + C> out{};
  size_t i = 0;
  for (const RegRow& r : a) out[i++] = r;
  for (const RegRow& r : b) out[i++] = r;
  for (const RegRow& r : c) out[i++] = r;
  return out;
}
inline constexpr auto kModeFull = Joined(kFullHead, kModeShared, kFullTail);
inline constexpr auto kModeBinned = Joined(kBinnedHead, kModeShared, kBinnedTail);

inline constexpr RegProgram kFull = {T::kSensor, E::kQuiet, kModeFull.data(), kModeFull.size()};
inline constexpr RegProgram kBinned = {T::kSensor, E::kQuiet, kModeBinned.data(), kModeBinned.size()};
// The board's bin mode follows the resolution.
inline constexpr RegRow kBinOff[] = {{0x2000, 0}, Pause(10)};
inline constexpr RegRow kBinOn[] = {{0x2000, 1}, Pause(10)};
inline constexpr RegRow kSettle[] = {Pause(50)};
inline constexpr RegRow kRun[] = {{0x3000, 0}, Pause(100)};
inline constexpr RegRow kStandby[] = {{0x3000, 1}};
inline constexpr RegRow kStillSettle[] = {Pause(25)};

// Line length by speed {other, 1, 2} at resolution 0 and at the others.
inline constexpr SpeedLines kLines[] = {AnyLink(1680, 400), AnyLink(1200, 300), AnyLink(840, 200)};
// Frame length at resolution 1; elsewhere 2 x the window's height + 612.
inline constexpr uint32_t kFrameLines[] = {0, 4500, 0};

// The shutter inside the hold (its failure ends the write), then the frame
// length, whose high word may fail.
// clang-format off
inline constexpr FieldRow kExposureRows[] = {
    OnSensor(Fixed({kHold, 1})),
    OnSensor(Field({0x3058, 0}, F::kShutter, 0, 0xFF)), OnSensor(Field({0x3059, 0}, F::kShutter, 8, 0xFF)),
    OnSensor(Field({0x305A, 0}, F::kShutter, 16, 0x0F)),
    OnSensor(Fixed({kHold, 0})),
    kFrameLengthRows[0], kFrameLengthRows[1],
};
// clang-format on
// clang-format off
inline constexpr FieldRow kGainRows[] = {
    OnSensor(Fixed({kHold, 1})), OnSensor(Field({0x30E8, 0}, F::kValue, 0, 0xFF)),
    OnSensor(Field({0x30E9, 0}, F::kValue, 8, 0x07)), OnSensor(Fixed({kHold, 0}))};
// clang-format on

// At full resolution the sensor reads the window from column x + 48, 24
// columns wider and 20 rows higher, from row 2y + 176 (its rows counted
// twice), to at most row 4172; near the top it drops its black rows. The
// board takes w / 8 units and h rows from a fixed start. At the binned
// resolution only the board crops.
// clang-format off
inline constexpr FieldRow kWindowFull[] = {
    OnSensor(Field({0x302C, 0}, F::kLeft, 0, 0xFF, 48)), OnSensor(Field({0x302D, 0}, F::kLeft, 8, 0xFF, 48)),
    OnSensor(Field({0x302E, 0}, F::kWidth, 0, 0xFF, 24)), OnSensor(Field({0x302F, 0}, F::kWidth, 8, 0xFF, 24)),
    OnSensor(Field({0x3056, 0}, F::kHeight, 0, 0xFF, 20)), OnSensor(Field({0x3057, 0}, F::kHeight, 8, 0xFF, 20)),
    OnSensor(Field({0x3074, 0}, F::kTop, 0, 0xFF, 176, 1, 2)),
    OnSensor(Field({0x3075, 0}, F::kTop, 8, 0xFF, 176, 1, 2)),
    OnSensor(Field({0x3076, 0}, F::kHeight, 0, 0xFF, 40, 1, 2)),
    OnSensor(Field({0x3077, 0}, F::kHeight, 8, 0xFF, 40, 1, 2)),
    OnSensor(AtLeast({0x30C6, 18}, F::kTop, 50)), OnSensor(Fixed({0x30C7, 0})),
    OnSensor(AtLeast({0x30CE, 100}, F::kTop, 50)), OnSensor(Fixed({0x30CF, 0})),
    OnSensor(Field({0x30D8, 0}, F::kBottom, 0, 0xFF, 424, 1, 2, 4172)),
    OnSensor(Field({0x30D9, 0}, F::kBottom, 8, 0xFF, 424, 1, 2, 4172)),
};
// clang-format on
// clang-format off
inline constexpr FieldRow kCropFull[] = {
    Field({kCrop.width, 0}, F::kWidth, 3, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Fixed({kCrop.left, 2}), Fixed({kCrop.top, 12})};
// clang-format on
inline constexpr FieldRow kCropBinned[] = {
    Field({kCrop.width, 0}, F::kWidth, 3, 0xFFFF), Field({kCrop.height, 0}, F::kHeight, 0, 0xFFFF),
    Field({kCrop.left, 0}, F::kLeft, 3, 0xFFFF, 8), Field({kCrop.top, 0}, F::kTop, 0, 0xFFFF, 8)};
inline constexpr FieldWrite kWindows[] = {FieldWrite(E::kQuiet, kWindowFull), FieldWrite()};
inline constexpr FieldWrite kCrops[] = {FieldWrite(E::kEach, kCropFull), FieldWrite(E::kEach, kCropBinned),
                                        FieldWrite()};

inline constexpr SonyStepRow kStart[] = {
    RunStep(Program(T::kBoard, E::kEach, kSettle)),
    RunAtStep(1u << 1, Program(T::kBoard, E::kEach, kBinOn), Program(T::kBoard, E::kEach, kBinOff)),
    RunStep(Program(T::kSensor, E::kStops, kClock), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kAnalog), End::kStops),
    RunStep(Program(T::kSensor, E::kStops, kTiming), End::kStops),
    RunAtStep(1u << 1, kBinned, kFull),
    DoStep(S::kWindow),
    RunStep(Program(T::kSensor, E::kEach, kRun)),
    DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
inline constexpr SonyStepRow kStop[] = {DoStep(S::kGateClose), DoStep(S::kGateClose),
                                        RunStep(Program(T::kSensor, E::kStops, kStandby), End::kResult)};
// A still at the full resolution runs at speed 0 with the exposure in the
// other resolution's lines; the way back restores the user's speed.
// clang-format off
inline constexpr SonyStepRow kStill[] = {
    DoStep(S::kGateClose), DoStep(S::kGateClose), RunAtStep(1u << 1, kBinned, kFull), DoStep(S::kWindow),
    DoStep(S::kStillLine), RunStep(Program(T::kBoard, E::kEach, kStillSettle)), DoStep(S::kGateClose),
    DoStep(S::kGateOpen, End::kResult),
};
// clang-format on

inline constexpr IdPoll kChipPoll = {0x335A, 0, 2000, 100, 0};  // a read every 100 ms for up to 2 s
// The bridge board whose open polls the chip, its version read at each query.
inline constexpr CmosBoardDesc kBoard = boards::ChipPolledBridge(kChipPoll, true);

inline constexpr SonySensor kSensor = [] {
  SonySensor s;
  s.board.initialLine = 840;
  s.exposure.rule = SonyLineRule::kHalfUp;
  s.exposure.clockMHz = 24;
  s.exposure.frameLines = kFrameLines;
  s.exposure.frameHeightTimes = 2;
  s.exposure.frameMargin = 612;
  s.exposure.shutter = {17, 0, 17, 17};
  s.exposure.write = FieldWrite(E::kStops, kExposureRows, 0, 1u << 5);
  s.gainRule = SonyGainRule::kSteps03dB;
  s.gain = FieldWrite(E::kStops, kGainRows);
  s.speed.bySpeed = kLines;
  s.speed.other = kLines[0];
  s.speed.columns = 2;
  s.roi = {24, 4, 1u << 0, 2592, 1944, 312, 372, true};
  s.windows = kWindows;
  s.crops = kCrops;
  s.fullWidth = 2592;
  s.fullHeight = 1944;
  s.start = kStart;
  s.stopSteps = kStop;
  s.still = kStill;
  s.stillExposureFactor = 4;
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS05100KPA", "ucmos05100kpa").Usb(0x1208)
    .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes2592a).Stills(2)
    .PixelSize(2.0f).Mosaic(kRGGB).Curve().Colour(kColour06).MaxGain(5000).Exposure(100, 15000000, 10000)
    .Factory(CmosWindowFactory<kBoard, kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{60, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS05100KPA: chip register 0xFFFF read as the FPGA's, crop in units of 8, 24 MHz.
    CmosBoardProfile(0x1208).Chip(simchip::kFpga, 0xFFFF, 0x335A).Sensor(2592, 1944, false, 8).Crop(0xA200, 0xA400, 8)
        .Timing(24000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group01::ucmos05100kpa
