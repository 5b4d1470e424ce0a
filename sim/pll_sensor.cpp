// The CMOS sensors whose pixel clock comes from a PLL multiplier
// (pll_sensor.h).
//
// Every camera on them writes its 16-bit registers whole: the window's frame
// length in lines (0x300A), the line length in clocks (0x300C) by
// resolution, link and bin/skip mode, and the exposure in lines of that line
// (0x3012). An exposure of more lines than the frame holds stretches the
// frame to it; one past 16 bits of lines is halved with the line doubled,
// which keeps the product. The pixel clock follows the multiplier (0x0306)
// over the dividers the start-up program fixes, at the clock of each speed's
// multiplier the models count their exposure by.
#include "pll_sensor.h"

#include <algorithm>
#include <iterator>

#include "device.h"
#include "models/cmos/pll_sensor_camera.h"
#include "models/group19/u3cmos09850kma.h"
#include "models/group20/u3cmos08500kpa.h"
#include "models/group20/u3cmos09850kpa.h"
#include "models/group21/u3cmos08500kpb.h"
#include "models/group21/u3cmos09850kpb.h"

namespace vsim {
namespace {

namespace pll = vantrel::pllsensor;
using vantrel::modelrows::Model;

// Where the window's frame length goes.
constexpr uint16_t kFrameLength = 0x300A;

constexpr const Model* kModels[] = {
    &vantrel::group19::u3cmos09850kma::kEntry, &vantrel::group20::u3cmos08500kpa::kEntry,
    &vantrel::group20::u3cmos09850kpa::kEntry, &vantrel::group21::u3cmos08500kpb::kEntry,
    &vantrel::group21::u3cmos09850kpb::kEntry,
};

bool Known(uint16_t product) {
  for (const Model* m : kModels)
    if (product && (m->Row(false).pid[0] == product || m->Row(true).pid[0] == product)) return true;
  return false;
}

// The pixel clock in kHz of the multiplier `multiplier`; 0 for one no speed
// sets.
uint64_t ClockKHz(uint16_t multiplier) {
  const uint16_t* m = std::find(std::begin(pll::kMultipliers), std::end(pll::kMultipliers), multiplier);
  return m == std::end(pll::kMultipliers) ? 0 : uint64_t{pll::kClockMHz[m - pll::kMultipliers]} * 1000u;
}

}  // namespace

uint64_t PllSensorFrameUs(const Device& d) {
  if (d.config.unpaced || !Known(d.config.product)) return 0;
  const uint64_t clock = ClockKHz(d.registers[pll::kMultiplier]);
  const uint64_t lines = std::max(d.registers[kFrameLength], d.registers[pll::kLines]);
  return clock ? lines * d.registers[pll::kLineLength] * 1000u / clock : 0;
}

}  // namespace vsim
