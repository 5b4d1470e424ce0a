// SCMOS00390KMA: a monochrome 720 x 544 sensor (chip 0x287A) on a 74.25 MHz
// line clock behind a board that counts its frames out of frame memory.
// Sensor register 0x3008 brackets every exposure, gain and black-level
// group; the shutter lies in 0x308D to 0x308F (20 bits), the gain in 0x3204
// and 0x3205, the black level in 0x3254 and 0x3255; the sensor keeps its own
// thermometer, read through board registers 0x821E and 0x821F.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/cmos/frame_count_sensor.h"
#include "models/group02/model_names.h"
#include "models/sensor/scmos00390kma_map.h"

namespace vantrel::group02::scmos00390kma {

using T = ProgramTarget;
using E = ProgramEnd;

using scmos00390kmasensor::kStandby;
inline constexpr uint16_t kLineBySpeed[] = {2800, 2100, 1400};
inline constexpr SensorThermometer kThermometer = {0x301D, 0x821E, 0x821F};

inline constexpr RegRow kStandbyRows[] = {Bridge(kStandby, 1), Pause(10)};
inline constexpr RegRow kProgramA[] = {
    Bridge(0x3089, 0xB0), Bridge(0x308A, 0x0F), Bridge(0x308B, 0x80), Bridge(0x308C, 0x0C), Pause(10),
    Bridge(0x300D, 0x28), Bridge(0x3010, 0x4A), Bridge(0x3011, 0x02), Bridge(0x3014, 0xF2), Bridge(0x3015, 0x00),
    Bridge(0x30AF, 0x0D), Bridge(0x321A, 0x00), Bridge(0x3007, 0x01), Bridge(0x3A00, 0x80), Bridge(0x4014, 0x1C),
    Bridge(0x3226, 0x02), Bridge(0x3832, 0xF5), Bridge(0x3833, 0x00), Bridge(0x3D48, 0xA3), Bridge(0x3D49, 0x00),
    Bridge(0x3D4A, 0x85), Bridge(0x3D4B, 0x00), Bridge(0x3758, 0xA3), Bridge(0x3759, 0x00), Bridge(0x375A, 0x85),
    Bridge(0x375B, 0x00), Bridge(0x3079, 0x08), Bridge(0x38A2, 0xF6), Bridge(0x38A3, 0x00), Bridge(0x40C1, 0xF6),
    Bridge(0x40C7, 0x0F), Bridge(0x31C8, 0xF3), Bridge(0x40C8, 0x00), Bridge(0x31D0, 0xF4)};
static_assert(std::size(kProgramA) == 34, "program A has 34 entries");
// The third entry is the board's own register 0x0200.
// clang-format off
inline constexpr RegRow kProgramB[] = {
    Bridge(0x3005, 0x21), Bridge(0x300A, 0x01), RegRow{0x0200, 0x0001}, Bridge(0x300C, 0x01), Bridge(0x3016, 0x01),
    Bridge(0x400E, 0x48), Bridge(0x4041, 0x28), Bridge(0x3165, 0x60), Bridge(0x3169, 0xB0), Bridge(0x316A, 0x01),
    Bridge(0x40A2, 0x0A), Bridge(0x301B, 0x00), Bridge(0x301C, 0x30), Bridge(0x3254, 0x00), Bridge(0x3255, 0x00),
    Bridge(0x3022, 0xF0), Bridge(0x3212, 0x08), Bridge(0x3036, 0xF0), Bridge(0x3300, 0x03)};
// clang-format on
static_assert(std::size(kProgramB) == 19, "program B has 19 entries");

inline constexpr FrameCountSensor kSensor = [] {
  FrameCountSensor s{};
  s.board = {Lines(kLineBySpeed, 3400), 1400, 0x287A, {16, 16, kAllResolutions, 720, 544, 360, 32, false}};
  s.clockMHz = 74.25;
  s.rounding = LineRounding::kNearest;
  s.frameMargin = 46;
  s.shutter = {15, 0, 15, 15};
  s.hold = 0x3008;
  s.shutterRegister = 0x308D;
  s.shutterBytes = 3;
  s.shutterTopMask = 0x0F;
  // Four single writes: only the last one's result counts.
  s.gain = {GainWrite::kHeldEachRelease, 0x3204, kGainSteps01dB, 0x01};
  s.blackLevelRegister = 0x3254;
  s.blackLevelTopMask = 0x0F;
  s.thermometer = &kThermometer;
  s.halfMsGuide = true;
  // The sensor reads a window 16 columns and 20 rows larger than the
  // picture; the board takes w / 4 units of 4 pixels and h rows.
  s.window = {{0, 0}, false, {0x3312, 0, 0x1F}, {0x3316, 20, 0x0F}, {0x3310, 0, 0x1F}, {0x3314, 16, 0x0F}, 0x10};
  s.standbyRegister = kStandby;
  s.before = Program(T::kBoard, E::kEach, kStandbyRows);
  s.programA = Program(T::kBoard, E::kStops, kProgramA);
  s.between = BetweenPrograms::kStandby;
  s.programB = Program(T::kBoard, E::kStops, kProgramB);
  s.startExposureUs = 10000;
  // The output stopped and its memory flushed before the sensor sleeps.
  s.stopOutputAtStandby = true;
  s.standby = Program(T::kBoard, E::kEach, kStandbyRows);
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {{720, 544, 100, 1, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"SCMOS00390KMA", "SCMOS00390KMA").Usb(0x1541)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kSt4 | f::kTemperature | f::kRaw12 |
           f::kTriggerSoftware | f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny)
    .Speed(2, 2).Resolutions(kResolutions).PixelSize(6.9f).Mosaic(kMono).BlackLevel(1).MaxGain(5000)
    .Exposure(100, 1000000000, 1000)
    .Factory(FrameCountFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // SCMOS02000KPA/KMA, SCMOS02300KMA and SCMOS00390KMA: the frame-counting boards.
    FrameCountBoardProfile<kSensor, kEntry>(),
};
// clang-format on

}  // namespace vantrel::group02::scmos00390kma
