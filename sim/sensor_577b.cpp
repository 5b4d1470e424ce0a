// The colour sensor of chip 0x577B (sensor_577b.h), MTR3CMOS12310KPA's.
//
// Every exposure writes the sensor's frame length in lines (0x0340, high
// byte first), grown to hold a long exposure's lines, and the halvings that
// bring a frame past 65000 lines within the register (0x3100): each
// doubles the lines the sensor counts, the frame's as the exposure's, whose
// integration lines it writes beside them (0x0202, high byte first). The
// speed and the window write the line length in clocks (0x0342, high byte
// first). The clock they count is the sensor's 480 MHz, which no register
// holds.
#include "sensor_577b.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group08/mtr3cmos12310kpa.h"
#include "models/sensor/sensor_577b_desc.h"

namespace vsim {
namespace {

namespace s577 = vantrel::sensor577b;

constexpr uint64_t kClocksPerUs = 480;
constexpr uint16_t kMostHalvings = 16;

constexpr ModelProducts kModels[] = {
    ProductsOf(vantrel::group08::mtr3cmos12310kpa::kEntry),
};

uint64_t HighFirst(const Device& d, uint16_t reg) {
  return uint64_t{d.registers[reg] & 0xFFu} << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu);
}

}  // namespace

SensorTimes Sensor577bTimes(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  const uint16_t halvings = d.registers[s577::kShiftA] & 0xFF;
  if (halvings > kMostHalvings) return {};
  const uint64_t line = HighFirst(d, s577::kLineLength);
  return {(HighFirst(d, s577::kFrameLength) << halvings) * line / kClocksPerUs,
          LinesUs(HighFirst(d, s577::kLines) << halvings, line, kClocksPerUs * 1000.0)};
}

}  // namespace vsim
