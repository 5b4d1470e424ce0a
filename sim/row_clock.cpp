// The cameras of the C2630 board whose sensor counts its exposure in rows
// of a clock factor (row_clock.h).
//
// The window writes the bridge's timing record: its line length in pixel
// clocks (0x2741, low byte first, 4 bits in the high one) and the frame's
// length in lines (0x2745, the same). The exposure writes its rows of that
// line (0x08 bits 16 to 19, 0x09 the rest), and a long one stretches the
// frame to them. The speed writes the PLL's multiplier (the high byte of
// 0x11, over its pre-divider 1 and its divider 7 in 0x12), and the pixel
// clock follows it; no register holds the reference it multiplies, so the
// clock per step of the multiplier is the one the model's description
// converts the exposure by at its fastest speed on the camera's link (off
// the fast link it doubles both past the full resolution, as the sensor's
// clock does with the multiplier).
#include "row_clock.h"

#include <algorithm>

#include "base/model_flags.h"
#include "device.h"
#include "models/c2630/chip2630_desc.h"
#include "models/c2630/row_clock_sensor.h"
#include "models/group06/e3cmos05040kpb.h"
#include "models/group19/ucmos05100kpdr2.h"

namespace vsim {
namespace {

namespace rc = vantrel::sensorrowclock;
namespace ch = vantrel::chip2630;
using vantrel::RowClockSensor;
using vantrel::modelrows::Model;

// The links whose rows take the description's fast factors.
constexpr uint64_t kFastLink =
    vantrel::modelflag::kUsb3 | vantrel::modelflag::kUsb32 | vantrel::modelflag::kUsb32OverUsb30;
// The PLL's pre-divider the speed writes under the multiplier.
constexpr uint16_t kPreDivider = 1;
// The bits the bridge holds of a length's high byte.
constexpr uint16_t kLengthHighBits = 0x0F;

// A camera's product on a link, with its description.
struct Camera {
  uint16_t product;
  bool fast;
  const RowClockSensor* desc;
};
constexpr Camera OnLink(const Model& entry, bool usb2, const RowClockSensor& desc) {
  return {entry.Row(usb2).pid[0], (entry.Row(usb2).model.flag & kFastLink) != 0, &desc};
}

namespace g6 = vantrel::group06;
namespace g19 = vantrel::group19;
constexpr Camera kCameras[] = {
    OnLink(g6::e3cmos05040kpb::kEntry, false, g6::e3cmos05040kpb::kSensor),
    OnLink(g6::e3cmos05040kpb::kEntry, true, g6::e3cmos05040kpb::kSensor),
    OnLink(g19::ucmos05100kpdr2::kEntry, false, g19::ucmos05100kpdr2::kSensor),
};

const Camera* CameraOf(const VsimConfig& c) {
  if (c.unpaced || !c.board2630 || !c.product) return nullptr;
  for (const Camera& cam : kCameras)
    if (cam.product == c.product) return &cam;
  return nullptr;
}

// The pixel clock in kHz of the PLL the sensor holds: it follows the
// multiplier, at the clocks a microsecond the description's fastest speed
// gives on the camera's link for its multiplier (the slower speeds' factors
// round it); 0 for a divider the model does not write.
uint64_t ClockKHz(const Device& d, const Camera& cam) {
  const RowClockSensor& s = *cam.desc;
  const uint16_t pll = d.registers[rc::kClockMultiplier];
  if ((pll & 0xFF) != kPreDivider || d.registers[rc::kClockDivider] != rc::kClockDividerValue || !s.speedCount)
    return 0;
  const int link = cam.fast ? 0 : 1;
  const uint8_t last = static_cast<uint8_t>(std::min<uint8_t>(s.speedCount, 8) - 1);
  return s.m[link][last] ? (uint64_t{pll} >> 8) * s.k[link][last] * 1000u / s.m[link][last] : 0;
}

uint64_t Length(const Device& d, uint16_t reg) {
  return (d.registers[reg] & 0xFFu) | (d.registers[(reg + 1) & 0xFFFF] & kLengthHighBits) << 8;
}

}  // namespace

SensorTimes RowClockTimes(const Device& d) {
  const Camera* cam = CameraOf(d.config);
  const uint64_t kHz = cam ? ClockKHz(d, *cam) : 0;
  const uint64_t rows = uint64_t{d.registers[rc::kRowsHigh] & 0x0Fu} << 16 | d.registers[rc::kRowsLow];
  return StretchedFrame(Length(d, ch::kFrameLength), rows, Length(d, ch::kLineLength), kHz);
}

}  // namespace vsim
