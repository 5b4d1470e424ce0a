// The cameras of the sensors whose line length register holds half the
// exposure's line (half_line_sensor.h).
//
// Every camera on them writes the sensor's 16-bit registers whole: the
// window's frame length in lines (0x300A), half the line length in clocks
// (0x300C) and the exposure in lines of the whole line (0x3012). An
// exposure of more lines than the frame holds stretches the frame to them;
// one past 16 bits of lines is halved with the line doubled, which keeps
// the product. The speed writes the clock multiplier (0x3030), and the
// clocks a microsecond that go with it are the ones the family's
// description counts the exposure by at that speed.
#include "half_line_sensor.h"

#include <algorithm>
#include <iterator>

#include "described_cameras.h"
#include "device.h"
#include "models/cmos/half_line_camera.h"
#include "models/group20/u3cmos03150kpe.h"
#include "models/group21/u3cmos02070kpb.h"
#include "models/group21/u3cmos03150kpg.h"

namespace vsim {
namespace {

namespace hl = vantrel::halfline;
constexpr uint16_t kFrameLength = 0x300A;
static_assert(std::size(hl::kClocks) == std::size(hl::kMultipliers), "a clock for each speed's multiplier");

constexpr ModelProducts kModels[] = {
    ProductsOf(vantrel::group20::u3cmos03150kpe::kEntry),
    ProductsOf(vantrel::group21::u3cmos03150kpg::kEntry),
    ProductsOf(vantrel::group21::u3cmos02070kpb::kEntry),
};

// The clocks a microsecond of the speed whose multiplier the sensor holds.
uint64_t ClocksPerUs(uint16_t multiplier) {
  for (size_t i = 0; i < std::size(hl::kMultipliers); ++i)
    if (hl::kMultipliers[i] == multiplier) return hl::kClocks[i];
  return 0;
}

}  // namespace

SensorTimes HalfLineSensorTimes(const Device& d) {
  if (d.config.unpaced || !AmongModels(kModels, d.config.product)) return {};
  // A line takes twice the line length's clocks.
  return StretchedFrame(d.registers[kFrameLength], d.registers[hl::kLines], 2u * d.registers[hl::kLineLength],
                        ClocksPerUs(d.registers[hl::kMultiplier]) * 1000u);
}

}  // namespace vsim
