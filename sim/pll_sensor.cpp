// The CMOS sensors whose pixel clock comes from a PLL multiplier
// (pll_sensor.h).
//
// Every camera on them writes its 16-bit registers whole: the window's frame
// length in lines (0x300A), the line length in clocks (0x300C), and the
// exposure in lines of that line (0x3012). An exposure of more lines than
// the frame holds stretches the frame to it; one past 16 bits of lines is
// halved with the line doubled (or held), which keeps the frame at least the
// exposure. The pixel clock follows the multiplier (0x0306); the
// pre-divider (0x0304) and the two pixel dividers (0x0300, 0x0302) the
// start-up program writes tell which of the board's clock programs ran, and
// no register holds what that program's clock is at its multiplier: it is
// the clock the family's description counts the exposure by. On the boards
// whose line follows the window, a binned read (its bit in the read mode,
// 0x3040) reads each line twice, as their exposure counts it. The cameras
// whose speed is the multiplier alone and whose window is the resolution's
// whole frame run 0.75 MHz a step of it under the dividers their starts
// write, as their family's description counts the exposure.
#include "pll_sensor.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/cmos/pll_sensor_camera.h"
#include "models/cmos/pll_speed_camera.h"
#include "models/cmos/sensor_3584_camera.h"
#include "models/cmos/sensor_4096_twin_camera.h"
#include "models/cmos/sensor_4096_two_board_camera.h"
#include "models/group19/u3cmos09850kma.h"
#include "models/group19/ucmos09850kpd.h"
#include "models/group20/sensor_3584_96mhz.h"
#include "models/group20/u3cmos08500kpa.h"
#include "models/group20/u3cmos09850kpa.h"
#include "models/group20/u3cmos13500kpa.h"
#include "models/group20/ucmos00920kpa.h"
#include "models/group20/ucmos08000kpa.h"
#include "models/group20/ucmos09100kpa.h"
#include "models/group20/ucmos09850kpe.h"
#include "models/group20/ucmos09850kpf.h"
#include "models/group20/ucmos13500kpa.h"
#include "models/group20/ucmos13500kpb.h"
#include "models/group21/sensor_3584_48mhz.h"
#include "models/group21/u3cmos08500kpb.h"
#include "models/group21/u3cmos09850kpb.h"
#include "models/group21/u3cmos13500kpb.h"
#include "models/group21/u3cmos13500kpc.h"
#include "models/group21/ucmos08000kpd.h"
#include "models/group21/ucmos08000kpe.h"
#include "models/group21/ucmos09100kpb.h"
#include "models/group21/ucmos09100kpc.h"
#include "models/group21/ucmos09850kpg.h"
#include "models/group21/ucmos09850kph.h"
#include "models/group21/ucmos13500kpc.h"

namespace vsim {
namespace {

namespace pll = vantrel::pllsensor;
namespace s3584 = vantrel::sensor3584;
namespace two4096 = vantrel::twoboard4096;
namespace twin = vantrel::sensor4096twin;
namespace pllspeed = vantrel::pllspeed;
using vantrel::RowTable;

// The PLL's registers: the pixel dividers, the pre-divider, the multiplier.
constexpr uint16_t kPixelDivider = 0x0300, kSystemDivider = 0x0302, kPreDivider = 0x0304;
static_assert(pll::kMultiplier == 0x0306 && two4096::kMultiplier == pll::kMultiplier,
              "the PLL multiplier the families write");
static_assert(s3584::kFrameLength == 0x300A && s3584::kLineLength == pll::kLineLength && s3584::kLines == pll::kLines,
              "the frame, line and exposure registers the families write");
static_assert(pllspeed::kMultiplier == pll::kMultiplier && pllspeed::kFrameLength == s3584::kFrameLength &&
                  pllspeed::kLineLength == s3584::kLineLength && pllspeed::kLines == s3584::kLines,
              "the multiplier-speed cameras' PLL, frame, line and exposure registers");

// The value `rows` write to `reg` (0: none).
constexpr uint32_t ValueIn(const RowTable& rows, uint16_t reg) {
  uint32_t v = 0;
  for (uint16_t i = 0; i < rows.count; ++i)
    if (rows.rows[i].reg == reg) v = rows.rows[i].value;
  return v;
}

// A clock program of a board: the dividers it writes, and the clock in kHz
// the description counts at its multiplier under them (the clock follows
// the multiplier the model writes).
struct Clock {
  uint32_t pixel, system, pre, multiplier;
  double clockKHz;
};
constexpr Clock ClockOf(const RowTable& rows, double clocksPerUs, uint32_t multiplier) {
  return {ValueIn(rows, kPixelDivider), ValueIn(rows, kSystemDivider), ValueIn(rows, kPreDivider), multiplier,
          clocksPerUs * 1000};
}
constexpr Clock ClockOf(const RowTable& rows, double clocksPerUs) {
  return ClockOf(rows, clocksPerUs, ValueIn(rows, pll::kMultiplier));
}

// The 3584 family's cameras: the clock of group 21's description under its
// clock program (UCMOS09850KPD's 72 clocks a microsecond at multiplier 48
// and UCMOS08000KPE's 60 at 40 at 4:1 run from the same reference, as
// UCMOS09850KPH's 48 at its speeds' 32 do). Only the clock is kept: a
// description names its gain rule, a function of the library.
constexpr uint16_t kNoLines[6][3] = {}, kNoStillLines[3] = {};
constexpr Clock ClockOf(const s3584::Description& s) { return ClockOf(s.clock, s.clocksPerUs); }
constexpr Clock kClock48 =
    ClockOf(vantrel::group21::Sensor48(0, kNoLines, kNoStillLines, s3584::kStillWindows, s3584::kWindows));
// Group 20's cameras of the family counted at 96 clocks a microsecond,
// under their own clock program.
constexpr Clock kClock96 = ClockOf(
    vantrel::group20::Sensor96(0, kNoLines, kNoStillLines, nullptr, s3584::kStillWindows, s3584::kWindows, false));

// The multiplier-speed cameras' dividers (pixel, system, pre) their starts
// write, and their clock of 0.75 MHz a step of the multiplier.
constexpr uint32_t kSpeedPixel = 4, kSpeedSystem = 1, kSpeedPre = 4;
constexpr double kSpeedKHzPerStep = 750;

struct Family {
  ModelProducts models[5];
  // Its boards' clock programs, told apart by their dividers.
  Clock clocks[3];
  bool binnedLineTwice;  // a binned read takes two lines of the line length
};
constexpr Family kFamilies[] = {
    // The PLL-speed cameras: speed 3's clock at its multiplier under the
    // start.
    {{ProductsOf(vantrel::group19::u3cmos09850kma::kEntry), ProductsOf(vantrel::group20::u3cmos08500kpa::kEntry),
      ProductsOf(vantrel::group20::u3cmos09850kpa::kEntry), ProductsOf(vantrel::group21::u3cmos08500kpb::kEntry),
      ProductsOf(vantrel::group21::u3cmos09850kpb::kEntry)},
     {ClockOf(vantrel::Rows(pll::kStart), pll::kClockMHz[3], pll::kMultipliers[3])},
     false},
    {{ProductsOf(vantrel::group19::ucmos09850kpd::kEntry), ProductsOf(vantrel::group21::ucmos08000kpe::kEntry),
      ProductsOf(vantrel::group21::ucmos09100kpc::kEntry), ProductsOf(vantrel::group21::ucmos09850kpg::kEntry),
      ProductsOf(vantrel::group21::ucmos09850kph::kEntry)},
     {kClock48},
     true},
    {{ProductsOf(vantrel::group20::ucmos09850kpe::kEntry), ProductsOf(vantrel::group20::ucmos08000kpa::kEntry),
      ProductsOf(vantrel::group20::ucmos09100kpa::kEntry), ProductsOf(vantrel::group20::ucmos09850kpf::kEntry)},
     {kClock96},
     true},
    // The 4096 x 3288 sensor's two boards: the plain board's clock program
    // at speed 3's multiplier (the models of other plain clocks divide the
    // same reference), and the variant's dividers at its multiplier (which
    // UCMOS00920KPA runs at its own).
    {{ProductsOf(vantrel::group20::ucmos13500kpa::kEntry), ProductsOf(vantrel::group20::ucmos13500kpb::kEntry),
      ProductsOf(vantrel::group21::ucmos13500kpc::kEntry), ProductsOf(vantrel::group20::ucmos00920kpa::kEntry)},
     {ClockOf(vantrel::Rows(two4096::kPlainClock), two4096::kPlainClocks[3], two4096::kPlainSpeeds[3].multiplier),
      ClockOf(vantrel::Rows(two4096::kVariantDividers), two4096::kVariantClock, two4096::kVariantMultiplier)},
     false},
    // The 4096 x 3286 sensor's twin hardwares: the first's clock on either
    // link and the other's, each at the clock its exposure counts
    // (U3CMOS13500KPC runs the other's dividers at multipliers of its own).
    {{ProductsOf(vantrel::group20::u3cmos13500kpa::kEntry), ProductsOf(vantrel::group21::u3cmos13500kpb::kEntry),
      ProductsOf(vantrel::group21::u3cmos13500kpc::kEntry)},
     {ClockOf(vantrel::Rows(twin::kFastClockRows), twin::kClock),
      ClockOf(vantrel::Rows(twin::kSlowClockRows), twin::kClock),
      ClockOf(vantrel::Rows(twin::kOtherClockRows), twin::kOtherClock)},
     false},
    {{ProductsOf(vantrel::group21::ucmos08000kpd::kEntry), ProductsOf(vantrel::group21::ucmos09100kpb::kEntry)},
     {{kSpeedPixel, kSpeedSystem, kSpeedPre, 1, kSpeedKHzPerStep}},
     false},
};

const Family* FamilyOf(uint16_t product) {
  for (const Family& f : kFamilies)
    if (AmongModels(f.models, product)) return &f;
  return nullptr;
}

// The pixel clock in kHz of the PLL the model wrote; 0 before its dividers,
// or for dividers none of the family's programs write.
uint64_t ClockKHz(const Device& d, const Family& f) {
  const uint32_t pixel = d.registers[kPixelDivider], system = d.registers[kSystemDivider],
                 pre = d.registers[kPreDivider];
  for (const Clock& c : f.clocks)
    if (c.multiplier && c.pixel == pixel && c.system == system && c.pre == pre)
      return static_cast<uint64_t>(c.clockKHz * d.registers[pll::kMultiplier] / c.multiplier);
  return 0;
}

}  // namespace

SensorTimes PllSensorTimes(const Device& d) {
  const Family* f = d.config.unpaced ? nullptr : FamilyOf(d.config.product);
  if (!f) return {};
  const auto reg = [&d](uint16_t r) { return uint64_t{d.registers[r]}; };
  const uint64_t twice = f->binnedLineTwice && (reg(s3584::kReadMode) & s3584::kBinnedReadBit) ? 2 : 1;
  return StretchedFrame(reg(s3584::kFrameLength), reg(s3584::kLines), reg(s3584::kLineLength) * twice, ClockKHz(d, *f));
}

}  // namespace vsim
