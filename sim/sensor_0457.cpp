// The sensor of identifier 0x0457 on the C2630 board (sensor_0457.h).
//
// Every camera on it writes its 16-bit registers whole: the window's frame
// length in lines (0x300A), the line length in clocks (0x300C) by speed and
// window, and the exposure in lines of that line (0x3012). An exposure of
// more lines than the frame holds stretches the frame to it; one past 16
// bits of lines is halved with the line doubled, which keeps the product.
// The pixel clock is the one the model's description converts the exposure
// by, on either link: the slower link lengthens the line, not the clock.
//
// UCMOS05100KPD's fourth board carries the same sensor on the CMOS board:
// its model writes the same three registers alike and starts the sensor
// with the same clock program, so the sensor runs the same clock once that
// program is in its registers.
#include "sensor_0457.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/c2630/global_gain_sensor.h"
#include "models/c2630/sensor_0457_desc.h"
#include "models/group19/ucmos05100kpdr4.h"

namespace vsim {
namespace {

namespace gg = vantrel::sensorglobalgain;
namespace s0457 = vantrel::sensor0457;

// The identifier as the sensor answers its read, low byte first.
constexpr uint16_t kIdAnswered = static_cast<uint16_t>((s0457::kChipWait.id & 0xFF) << 8 | s0457::kChipWait.id >> 8);
// The pixel clock in clocks a millisecond.
constexpr uint64_t kClocksPerMs = static_cast<uint64_t>(s0457::kClockMHz * 1000 + 0.5);

bool Known(const VsimConfig& c) {
  return c.board2630 && c.chipRead == VSIM_CHIP_SENSOR && c.chipRegister == s0457::kChipWait.reg &&
         c.chipId == kIdAnswered;
}

constexpr ModelProducts kCmosBoardModels[] = {ProductsOf(vantrel::group19::ucmos05100kpdr4::kEntry)};

// Whether the sensor's clock program is in its registers.
bool Clocked(const Device& d) {
  for (const vantrel::RegRow& r : s0457::kClock)
    if (d.registers[r.reg] != r.value) return false;
  return true;
}

}  // namespace

SensorTimes Sensor0457Times(const Device& d) {
  if (d.config.unpaced) return {};
  if (!Known(d.config) && !(AmongModels(kCmosBoardModels, d.config.product) && Clocked(d))) return {};
  return StretchedFrame(d.registers[gg::kFrameLength], d.registers[gg::kLines], d.registers[gg::kLineLength],
                        kClocksPerMs);
}

}  // namespace vsim
