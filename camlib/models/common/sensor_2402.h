// The 1.2-megapixel sensor of 16-bit registers that answers 0x2402 in its
// register 0x3000, written directly on a CMOS board that runs its stream by
// request 0x22 (value 1 runs it, 0 stops it; the index asks for samples of
// more than 8 bits). The sensor is a sensor of its own on the generic camera
// rather than a description: its PLL and line length follow the sample
// depth, the window width and the exposure (long exposures switch to a slow
// clock and stretched lines), the gain splits into analogue stages read back
// and merged into two sensor registers, and every change of speed only
// marks the window to be sent again. The rules below and the sensor's
// shared part (sensor_2402_camera.h: black level, sample depth, trigger)
// serve other models too.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/core/sim_boards.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace sensor2402 {

constexpr uint16_t kChipId = 0x2402;
// Longer than this the exposure runs on the slow clock.
constexpr uint32_t kLongExposureUs = 100000000;
constexpr uint16_t kStretchedLine = 0xFFFE;

// The sensor's registers.
namespace reg {
constexpr uint16_t kChipRegister = 0x3000;
constexpr uint16_t kRowStart = 0x3002, kColumnStart = 0x3004, kRowEnd = 0x3006, kColumnEnd = 0x3008;
constexpr uint16_t kFrameLines = 0x300A, kLine = 0x300C, kShutter = 0x3012, kControl = 0x301A;
constexpr uint16_t kBlackLevel = 0x301E, kPixelDivider = 0x302A, kSystemDivider = 0x302C, kPreDivider = 0x302E;
constexpr uint16_t kMultiplier = 0x3030, kReadout = 0x3032;
constexpr uint16_t kDigitalGain = 0x305E, kCoarseGain = 0x30B0, kFineGain = 0x3EE4;
// The control register: reset, output stopped, output running.
constexpr uint16_t kReset = 0x0001, kStopped = 0x10D8, kRunning = 0x10DE;
}  // namespace reg
// The stream request: the run flag in its value, the wide samples in its
// index.
constexpr uint8_t kStreamRequest = 0x22;

// The analogue stage of a gain in percent, 0..7: bit 0 a factor of 1.25,
// bits 1-2 a power of two.
uint8_t GainStage(uint16_t percent);
// The digital gain left after the stage, in 1/32 steps.
uint16_t DigitalGainCode(uint16_t percent, uint8_t stage);

// The PLL: multiplier M, dividers P2 and P1 (pre-divider 2).
struct Pll {
  uint16_t m, p2, p1;
};
Pll PllFor(bool longExposure, bool wide);
// The line length by speed at resolution 0 (with the window `width`) or at
// the binned resolution.
uint16_t LineLength(uint16_t speed, uint8_t res, uint32_t width, bool wide);
// The longest exposure in us that 65535 lines of `line` clocks reach under
// `pll` (0 when it does not fit 32 bits).
uint32_t LongestExposure(const Pll& pll, uint32_t line);
// Exposure lines on the slow clock (16/3 MHz) with lines of `line` clocks,
// at most 0xFFFF.
uint16_t SlowClockLines(uint32_t timeUs, uint32_t line);

}  // namespace sensor2402

// The camera of this sensor on its board (one per product of the catalogue).
ICam* NewSensor2402Camera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// A camera of the 0x2402 sensor (common/sensor_2402.h), from its entry
// (both of its products where it has two).
template <const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Sensor2402BoardProfile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return CmosBoardProfile(kRow.pid[0], kRow.pid[1])
      .Chip(simchip::kSensor, 0x3000, vantrel::sensor2402::kChipId)
      .SensorReadHighFirst()
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .WideSamplesByRequest(0x22)
      .MsbSamples()
      .SensorSpan(0x3004, 0x3008, 0x3002, 0x3006, 0x3032);
}

}  // namespace vantrel
