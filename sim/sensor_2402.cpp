// The cameras of the 0x2402 sensor whose model writes its PLL
// (sensor_2402.h).
//
// Every such camera writes the sensor's 16-bit registers whole: the
// window's frame length in lines (0x300A), the line length in pixel clocks
// (0x300C), and the exposure in lines of that line (0x3012); an exposure of
// more lines than the frame holds stretches the frame to them. The speed,
// the sample depth and the long exposure's clock each write the PLL: the
// multiplier (0x3030) over the pre-divider (0x302E), the system divider
// (0x302C) and the pixel divider (0x302A), of the board's 24 MHz reference,
// which no register holds (the fixed clock of 42 MHz its cameras describe
// is that reference under the dividers 2, 2 and 6). The USB 2.0 board's
// cameras (UCMOS01200KPE, KPF) write the same PLL at the start and, on the
// one whose speeds each run the clock rows, with every speed.
//
// GPCMOS03100KPA's 2048 x 1536 sensor has the same registers of frame,
// line, exposure and PLL, on a board whose reference is 12 MHz: its model
// counts 20 clocks a microsecond under the PLL its start writes (100 over
// 6, 1 and 10).
#include "sensor_2402.h"

#include <algorithm>

#include "described_cameras.h"
#include "device.h"
#include "models/common/sensor_2402_revisions.h"
#include "models/group14/ucmos01230kma.h"
#include "models/group20/gpcmos01200kma.h"
#include "models/group20/gpcmos01200kmb.h"
#include "models/group20/gpcmos01200kmc.h"
#include "models/group20/gpcmos01200kmd.h"
#include "models/group20/gpcmos01200kme.h"
#include "models/group20/gpcmos01200kpb.h"
#include "models/group20/gpcmos01200kpc.h"
#include "models/group20/gpcmos01200kpd.h"
#include "models/group20/gpcmos01200kpe.h"
#include "models/group20/gpcmos03100kpa.h"
#include "models/group20/ucmos01200kpe.h"
#include "models/group21/gpcmos01200kpg.h"
#include "models/group21/ucmos01200kpf.h"

namespace vsim {
namespace {

constexpr uint16_t kFrameLines = 0x300A, kLine = 0x300C, kLines = 0x3012;
constexpr uint16_t kPixelDivider = 0x302A, kSystemDivider = 0x302C, kPreDivider = 0x302E, kMultiplier = 0x3030;
constexpr uint64_t kReferenceKHz = 24000, k2048ReferenceKHz = 12000;
constexpr const vantrel::group20::sensor2402rev::FixedClockLines& kFixed =
    vantrel::group20::sensor2402rev::kFortyTwoMHz;
static_assert(kReferenceKHz * kFixed.multiplier / (2 * 2 * kFixed.pixel[0]) == kFixed.mhz[0] * 1000u &&
                  kReferenceKHz * kFixed.multiplier / (2 * 2 * kFixed.pixel[1]) == kFixed.mhz[1] * 1000u,
              "the fixed clock is the reference's under its dividers");

namespace g14 = vantrel::group14;
namespace g20 = vantrel::group20;
namespace g21 = vantrel::group21;
constexpr ModelProducts kModels[] = {
    ProductsOf(g14::ucmos01230kma::kEntry),  ProductsOf(g20::gpcmos01200kma::kEntry),
    ProductsOf(g20::gpcmos01200kmb::kEntry), ProductsOf(g20::gpcmos01200kmc::kEntry),
    ProductsOf(g20::gpcmos01200kmd::kEntry), ProductsOf(g20::gpcmos01200kme::kEntry),
    ProductsOf(g20::gpcmos01200kpb::kEntry), ProductsOf(g20::gpcmos01200kpc::kEntry),
    ProductsOf(g20::gpcmos01200kpd::kEntry), ProductsOf(g20::gpcmos01200kpe::kEntry),
    ProductsOf(g21::gpcmos01200kpg::kEntry), ProductsOf(g20::ucmos01200kpe::kEntry),
    ProductsOf(g21::ucmos01200kpf::kEntry),
};
constexpr ModelProducts k2048Models[] = {ProductsOf(g20::gpcmos03100kpa::kEntry)};

// The board's reference in kHz; 0 for other cameras.
uint64_t ReferenceKHz(uint16_t product) {
  if (AmongModels(kModels, product)) return kReferenceKHz;
  return AmongModels(k2048Models, product) ? k2048ReferenceKHz : 0;
}

}  // namespace

SensorTimes Sensor2402Times(const Device& d) {
  const uint64_t referenceKHz = d.config.unpaced ? 0 : ReferenceKHz(d.config.product);
  if (!referenceKHz) return {};
  const auto reg = [&d](uint16_t r) { return uint64_t{d.registers[r]}; };
  const uint64_t dividers = reg(kPreDivider) * reg(kSystemDivider) * reg(kPixelDivider);
  if (!dividers) return {};
  // Lines of the line's clocks at the reference's clock under the PLL: the
  // line's clocks x dividers at the reference x multiplier.
  return StretchedFrame(reg(kFrameLines), reg(kLines), reg(kLine) * dividers, referenceKHz * reg(kMultiplier));
}

}  // namespace vsim
