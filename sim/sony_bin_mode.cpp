// The first-generation Sony board's cameras whose line follows the bin
// mode (sony_bin_mode.h).
//
// The model counts an exposure's lines at its resolution's clock, as many
// times over as it counts that resolution's lines, and writes the frame
// length grown to them with the line length where the profile reads them:
// the board's (0x4000 high, 0x5000 low; 0x8000), the line halved at a
// resolution whose line the board takes in half lengths, or the sensor's
// own over I2C, its line in clocks of which the exposure clock counts a
// fraction. The board's bin mode (0x2000) is the resolution it reads: a
// frame lasts its lines of the whole line at that resolution's clock, so
// it follows a long exposure as the model reckoned it.
#include "sony_bin_mode.h"

#include "described_cameras.h"
#include "device.h"
#include "models/group01/e3cmos02300kpa.h"
#include "models/group01/e3cmos06300kma.h"
#include "models/group06/e3cmos03100kpa.h"
#include "models/group07/mtr3ispm03150kpb.h"
#include "models/group18/mtr3cmos02300kpb.h"
#include "models/group20/gpcmos02300kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vsim {
namespace {

namespace sr = vantrel::sonyreg;

constexpr DescribedCamera<vantrel::SonySensor> kCameras[] = {
    DescribedBy(vantrel::group01::e3cmos06300kma::kEntry, vantrel::group01::e3cmos06300kma::kSensorKma),
    DescribedBy(vantrel::group01::e3cmos06300kma::kEntryKpa, vantrel::group01::e3cmos06300kma::kSensorKpa),
    DescribedBy(vantrel::group01::e3cmos02300kpa::kEntry, vantrel::group01::e3cmos02300kpa::kSensor),
    DescribedBy(vantrel::group20::gpcmos02300kpa::kEntry, vantrel::group20::gpcmos02300kpa::kSensor),
    DescribedBy(vantrel::group18::mtr3cmos02300kpb::kEntry, vantrel::group18::mtr3cmos02300kpb::kSensor),
    DescribedBy(vantrel::group07::mtr3ispm03150kpb::kEntry, vantrel::group07::mtr3ispm03150kpb::kSensor),
    DescribedBy(vantrel::group06::e3cmos03100kpa::kEntry, vantrel::group06::e3cmos03100kpa::kSensor),
};

}  // namespace

SensorTimes SonyBinModeTimes(const Device& d) {
  const vantrel::SonySensor* s = d.config.unpaced ? nullptr : DescriptionOf(kCameras, d.config.product);
  if (!s) return {};
  const vantrel::SonyExposure& e = s->exposure;
  // A bin mode beyond the resolutions the description times is none the
  // model wrote.
  const uint16_t res = d.registers[sr::kBinMode];
  if (res >= e.frameLines.count) return {};
  const double clock = (e.clocks.count ? e.clocks[res] : e.clockMHz) * (e.linesTimes.count ? e.linesTimes[res] : 1);
  const uint64_t halves = res < 32 && (s->speed.halvedAt >> res & 1) ? 1 : 0;
  const double line = static_cast<double>(LineClocks(d) << halves) / e.lineDivisor;
  if (clock <= 0) return {};
  // The shutter the profile names counts the same lines, back from the end
  // of the frame the model wrote (grown past a long exposure by its rule).
  const uint64_t lines = FrameLines(d);
  return {static_cast<uint64_t>(static_cast<double>(lines) * line / clock),
          line > 0 ? ShutterUs(d, lines, 1, clock * 1000.0 / line) : 0.0};
}

}  // namespace vsim
