// The cooled 6064 x 4040 sensor of chip 0x1291 (sensor_1291.h),
// ATR3CMOS24500KPA's.
//
// Every exposure writes the board the frame length in lines (0x0500 high,
// 0x0600 low), grown past a long exposure's lines, and the speed its line
// length in clocks (0x0700). The model counts both in the line clock of
// 72 MHz, or of half that while its low-noise switch (0x1FDF = 1, on from
// the start) halves the clock: the frame lasts its lines at the clock the
// switch keeps, exposed for the lines of that frame the shutter its
// profile names leaves.
#include "sensor_1291.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group04/atr3cmos24500kpa.h"

namespace vsim {
namespace {

namespace a24500 = vantrel::group04::atr3cmos24500kpa;

namespace reg = a24500::reg;

constexpr ModelProducts kModels[] = {ProductsOf(a24500::kEntry)};

// The line clock in MHz the low-noise switch keeps.
double LineMHz(const Device& d) {
  return d.registers[reg::kLowNoiseClock] == 1 ? a24500::kLowNoiseLineMHz : a24500::kLineMHz;
}

}  // namespace

SensorTimes Sensor1291Times(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  const uint64_t lines = uint64_t{d.registers[reg::kFrameHigh]} << 16 | d.registers[reg::kFrameLow];
  const uint64_t line = d.registers[reg::kLineLength];
  return {static_cast<uint64_t>(static_cast<double>(lines * line) / LineMHz(d)),
          ShutterUs(d, lines, line, LineMHz(d) * 1000)};
}

}  // namespace vsim
