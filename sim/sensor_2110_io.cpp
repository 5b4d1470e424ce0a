// The cooled cameras of the chip 0x2110 sensor on the I/O-line board with
// frame memory (sensor_2110_io.h).
//
// Every exposure's bulk list writes the sensor's line, frame and exposure
// and, beside them, the board's frame period in ticks of the I/O unit's
// clock (48 bits: 0x0700 the top word, 0x0500, 0x0600): the sensor's frame
// of the line it was given, grown to hold a long exposure, which the
// board's exposure ticks and idle ticks after it add up to. The board
// starts a frame a period after the last. The sensor exposes for the pairs
// of lines its exposure register holds (20 bits above four of their own,
// high byte first, in 0x3E00-0x3E02) of the line twice its half line
// (0x320C/0x320D, high byte first) counts in its 324 MHz clocks; the list
// reaches those registers through the board's I2C master.
#include "sensor_2110_io.h"

#include "described_cameras.h"
#include "device.h"
#include "models/common/sensor_2110_rules.h"
#include "models/group09/atr3cmos02300kmb.h"
#include "models/group09/atr3cmos02300kpb.h"
#include "models/group12/atr3cmos02300kmc.h"
#include "models/group12/atr3cmos02300kpc.h"

namespace vsim {
namespace {

constexpr uint16_t kPeriodTop = 0x0700, kPeriodHigh = 0x0500, kPeriodLow = 0x0600;

constexpr ModelProducts kModels[] = {
    ProductsOf(vantrel::group09::atr3cmos02300kpb::kEntry),
    ProductsOf(vantrel::group09::atr3cmos02300kmb::kEntry),
    ProductsOf(vantrel::group12::atr3cmos02300kpc::kEntry),
    ProductsOf(vantrel::group12::atr3cmos02300kmc::kEntry),
};

double ExposureUs(const Device& d) {
  namespace s = vantrel::sensor2110;
  const uint64_t lines = 2 * uint64_t{SensorBytesHighFirst(d, s::kExposure, 3) >> 4};
  const uint64_t line = 2 * uint64_t{SensorBytesHighFirst(d, s::kHalfLine, 2)};
  return LinesUs(lines, line, s::kClockHz / 1000);
}

}  // namespace

SensorTimes Sensor2110IoTimes(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.unpaced || !c.ioClockKHz || !AmongModels(kModels, c.product)) return {};
  const uint64_t ticks =
      uint64_t{d.registers[kPeriodTop]} << 32 | uint64_t{d.registers[kPeriodHigh]} << 16 | d.registers[kPeriodLow];
  return {ticks * 1000u / c.ioClockKHz, ExposureUs(d)};
}

}  // namespace vsim
