// The CMOS sensors whose pixel clock comes from a PLL multiplier
// (pll_sensor.h).
//
// Every camera on them writes its 16-bit registers whole: the window's frame
// length in lines (0x300A), the line length in clocks (0x300C), and the
// exposure in lines of that line (0x3012). An exposure of more lines than
// the frame holds stretches the frame to it; one past 16 bits of lines is
// halved with the line doubled (or held), which keeps the frame at least the
// exposure. The pixel clock is the board's reference times the multiplier
// (0x0306) over the pre-divider (0x0304) and the two pixel dividers (0x0300,
// 0x0302) the start-up program writes. No register holds the reference: it
// is the board's, found from the clock each family's description counts its
// exposure by at the multiplier it programs. On the boards whose line
// follows the window, a binned read (its bit in the read mode, 0x3040)
// reads each line twice, as their exposure counts it.
#include "pll_sensor.h"

#include <algorithm>

#include "device.h"
#include "models/cmos/pll_sensor_camera.h"
#include "models/cmos/sensor_3584_camera.h"
#include "models/group19/u3cmos09850kma.h"
#include "models/group19/ucmos09850kpd.h"
#include "models/group20/u3cmos08500kpa.h"
#include "models/group20/u3cmos09850kpa.h"
#include "models/group21/sensor_3584_48mhz.h"
#include "models/group21/u3cmos08500kpb.h"
#include "models/group21/u3cmos09850kpb.h"
#include "models/group21/ucmos08000kpe.h"
#include "models/group21/ucmos09100kpc.h"
#include "models/group21/ucmos09850kpg.h"

namespace vsim {
namespace {

namespace pll = vantrel::pllsensor;
namespace s3584 = vantrel::sensor3584;
using vantrel::RegRow;
using vantrel::RowTable;
using vantrel::modelrows::Model;

// The PLL's registers: the pixel dividers, the pre-divider, the multiplier.
constexpr uint16_t kPixelDivider = 0x0300, kSystemDivider = 0x0302, kPreDivider = 0x0304;
static_assert(pll::kMultiplier == 0x0306, "the PLL multiplier both families write");
static_assert(s3584::kFrameLength == 0x300A && s3584::kLineLength == pll::kLineLength && s3584::kLines == pll::kLines,
              "the frame, line and exposure registers both families write");

// The value `rows` write to `reg` (0: none).
constexpr uint32_t ValueIn(const RowTable& rows, uint16_t reg) {
  uint32_t v = 0;
  for (uint16_t i = 0; i < rows.count; ++i)
    if (rows.rows[i].reg == reg) v = rows.rows[i].value;
  return v;
}

// The reference in kHz that runs the pixel clock at `clocksPerUs` at the
// multiplier `multiplier` under the dividers the `rows` program writes.
constexpr uint64_t ReferenceKHz(const RowTable& rows, uint32_t clocksPerUs, uint32_t multiplier) {
  return uint64_t{clocksPerUs} * 1000u * ValueIn(rows, kPixelDivider) * ValueIn(rows, kSystemDivider) *
         ValueIn(rows, kPreDivider) / multiplier;
}

// The PLL-speed cameras: speed 3's clock at its multiplier under the start.
constexpr uint64_t kPllSpeedReferenceKHz =
    ReferenceKHz(vantrel::Rows(pll::kStart), pll::kClockMHz[3], pll::kMultipliers[3]);

// The 3584 family's cameras: the clock of group 21's description under its
// clock program (UCMOS09850KPD's 72 clocks a microsecond at multiplier 48
// run from the same reference).
constexpr uint16_t kNoLines[6][3] = {}, kNoStillLines[3] = {};
constexpr s3584::Description kSensor48 =
    vantrel::group21::Sensor48(0, kNoLines, kNoStillLines, s3584::kStillWindows, s3584::kWindows);
constexpr uint64_t kWindowLineReferenceKHz =
    ReferenceKHz(kSensor48.clock, kSensor48.clocksPerUs, ValueIn(kSensor48.clock, pll::kMultiplier));

struct Family {
  const Model* models[5];
  uint64_t referenceKHz;
  bool binnedLineTwice;  // a binned read takes two lines of the line length
};
const Family kFamilies[] = {
    {{&vantrel::group19::u3cmos09850kma::kEntry, &vantrel::group20::u3cmos08500kpa::kEntry,
      &vantrel::group20::u3cmos09850kpa::kEntry, &vantrel::group21::u3cmos08500kpb::kEntry,
      &vantrel::group21::u3cmos09850kpb::kEntry},
     kPllSpeedReferenceKHz,
     false},
    {{&vantrel::group19::ucmos09850kpd::kEntry, &vantrel::group21::ucmos08000kpe::kEntry,
      &vantrel::group21::ucmos09100kpc::kEntry, &vantrel::group21::ucmos09850kpg::kEntry},
     kWindowLineReferenceKHz,
     true},
};

const Family* FamilyOf(uint16_t product) {
  for (const Family& f : kFamilies)
    for (const Model* m : f.models)
      if (m && product && (m->Row(false).pid[0] == product || m->Row(true).pid[0] == product)) return &f;
  return nullptr;
}

}  // namespace

uint64_t PllSensorFrameUs(const Device& d) {
  const Family* f = d.config.unpaced ? nullptr : FamilyOf(d.config.product);
  if (!f) return 0;
  const auto reg = [&d](uint16_t r) { return uint64_t{d.registers[r]}; };
  const uint64_t dividers = reg(kPixelDivider) * reg(kSystemDivider) * reg(kPreDivider);
  const uint64_t clockKHz = dividers ? f->referenceKHz * reg(pll::kMultiplier) / dividers : 0;
  const uint64_t lines = std::max(reg(s3584::kFrameLength), reg(s3584::kLines));
  const uint64_t twice = f->binnedLineTwice && (reg(s3584::kReadMode) & s3584::kBinnedReadBit) ? 2 : 1;
  return clockKHz ? lines * reg(s3584::kLineLength) * twice * 1000u / clockKHz : 0;
}

}  // namespace vsim
