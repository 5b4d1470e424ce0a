// UCMOS01200KPD's camera: the 1280 x 960 sensor's camera with the plain
// open; its gain is one 16-bit value in two registers, and an exposure too
// long for 12 bits of lines is counted in lines twice (or four times ...)
// as long for as long as it lasts, the line written only when it changes.
#include "models/group19/ucmos01200kpd.h"

#include <algorithm>
#include <cstdint>

#include "models/cmos/sensor_1280_12bit_camera.h"
#include "models/core/plain_open.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::ucmos01200kpd {
namespace {

using namespace sensor1280x12;

constexpr uint32_t kLongestShortFrame = 994;

// The start-up table: 121 rows, of which the first six and the last five
// are known here; the rest are not sent.
constexpr RegRow kTable[] = {{kReset, 0x01}, {0x0100, 0x00}, {0x3621, 0x28}, {0x3622, 0x02},
                             {0x3633, 0xB5}, {0x3634, 0xA4}, Unknown(110),   {0x3622, 0x06},
                             {0x3630, 0x28}, {0x3313, 0x05}, {0x3639, 0x09}, {0x0100, 0x01}};
static_assert(ProgramRows(kTable) == 121);

Shutter ShutterFor(uint32_t us, uint32_t clocks) {
  const auto line = static_cast<uint16_t>(clocks);
  if (line == 0) return {kFewestLines, kShortestFrame, line};
  uint64_t lines = (uint64_t{us} * kClocksPerUs + line / 2) / line;
  // The count itself, not its low 16 bits, is held to the fewest lines.
  if (lines > 0xFFFFFFFFu || lines < kFewestLines) return {kFewestLines, kShortestFrame, line};
  // The line doubles only while it fits its 16 bits; a count still too
  // long then stops at the most the registers hold.
  uint32_t l = line;
  while (lines > kMostLines && l * 2 <= 0xFFFF) {
    lines >>= 1;
    l <<= 1;
  }
  const auto n = static_cast<uint32_t>(std::min<uint64_t>(lines, kMostLines));
  return {n, n > kLongestShortFrame ? n + kFrameBeyondExposure : kShortestFrame, l};
}

HRESULT Gain(CCmos& cam, uint16_t gain) {
  const uint32_t v = gain * 16u / 100u;
  const RegRow rows[] = {{kGainHigh, static_cast<uint16_t>(v >> 8)}, {kGainLow, static_cast<uint16_t>(v & 0xFF)}};
  return RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
}

constexpr Description kSensor = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kTable), PlainOpen, Gain,
                                 ShutterFor, 0};

}  // namespace

ICam* NewUcmos01200kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1280x12Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos01200kpd
