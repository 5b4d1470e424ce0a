// UCMOS01200KPB's camera: the 1280 x 960 sensor's camera, opened with the
// legacy steps; its gain is written coarse and fine one by one, and an
// exposure too long for the 12-bit count stops at the most it holds (a
// longer count would lose its top bits and become a short exposure).
#include "models/group18/ucmos01200kpb.h"

#include <algorithm>
#include <cstdint>

#include "models/cmos/sensor_1280_12bit_camera.h"
#include "models/core/plain_open.h"
#include "usb/impl_usb.h"

namespace vantrel::group18::ucmos01200kpb {
namespace {

using namespace sensor1280x12;

// The sensor's start-up table: 121 rows, of which the reset, the stream
// off and the stream on (last) are known here; the rest are not sent. Among
// the rows not placed here: the gain 0x3E08/0x3E09 (0x7F, 0x1F early, then
// 0x03, 0x10), the line 0x320C/0x320D (0x07, 0x08) and 0x3E01 (0x3E), all
// written again by the start's own steps.
constexpr RegRow kTable[] = {{kReset, 0x01}, {0x0100, 0x00}, Unknown(118), {0x0100, 0x01}};
static_assert(ProgramRows(kTable) == 121);

Shutter ShutterFor(uint32_t us, uint32_t line) {
  if (line == 0) return {kFewestLines, kShortestFrame, line};
  const uint64_t q = (uint64_t{us} * kClocksPerUs + line / 2) / line;
  if (q > 0xFFFFFFFFu) return {kFewestLines, kShortestFrame, line};
  const auto lines = static_cast<uint32_t>(std::min<uint64_t>(q, kMostLines));
  if (lines < kFewestLines) return {kFewestLines, kShortestFrame, line};
  return {lines, std::max(kShortestFrame, lines + kFrameBeyondExposure), line};
}

HRESULT Gain(CCmos& cam, uint16_t gain) {
  cam.bWriteSensor(kGainHigh, static_cast<uint16_t>(gain / 1600));
  return cam.bWriteSensor(kGainLow, static_cast<uint16_t>(gain * 4u / 25u & 0xFF));
}

constexpr Description kSensor = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kTable), LegacyStepsOpen, Gain,
                                 ShutterFor, 1800};

}  // namespace

ICam* NewUcmos01200kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1280x12Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group18::ucmos01200kpb
