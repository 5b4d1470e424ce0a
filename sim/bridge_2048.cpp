// The C2630 board's camera of the 2048 x 1536 sensor of 8-bit addresses
// (bridge_2048.h), UCMOS03100KPE's second board.
//
// The window writes the bridge's timing record: its line length in pixel
// clocks (0x2741, low byte first, 4 bits in the high one) and the frame's
// length in lines (0x2745, the same), both of the speed's blanking. The
// exposure writes its rows of that line to the sensor (0x09), and a long
// one stretches the frame to them. The speed writes the pixel clock's
// control (0x0A): the sensor's own clock halved once or twice (its low
// bits 1 or 2), or whole (0).
#include "bridge_2048.h"

#include <algorithm>

#include "device.h"
#include "models/c2630/chip2630_desc.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/group19/ucmos03100kper2.h"

namespace vsim {
namespace {

namespace ch = vantrel::chip2630;
namespace s2048 = vantrel::sensor2048x8;

constexpr uint16_t kProduct = vantrel::group19::ucmos03100kper2::kEntry.Row(false).pid[0];
constexpr uint16_t kClockControl = 0x0A;
constexpr uint16_t kDividerBits = 0x7, kMostHalvings = 2;
// The bits the bridge holds of a length's high byte.
constexpr uint16_t kLengthHighBits = 0x0F;

uint64_t Length(const Device& d, uint16_t reg) {
  return (d.registers[reg] & 0xFFu) | (d.registers[(reg + 1) & 0xFFFF] & kLengthHighBits) << 8;
}

}  // namespace

SensorTimes Bridge2048Times(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.unpaced || !c.board2630 || c.product != kProduct) return {};
  const uint16_t halvings = d.registers[kClockControl] & kDividerBits;
  const uint64_t line = Length(d, ch::kLineLength);
  if (halvings > kMostHalvings || !line) return {};
  return StretchedFrame(Length(d, ch::kFrameLength), d.registers[s2048::kExposureLines], line << halvings,
                        uint64_t{s2048::kClocksPerUs} * 1000u);
}

}  // namespace vsim
