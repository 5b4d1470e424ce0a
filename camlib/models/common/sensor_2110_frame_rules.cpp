#include "models/common/sensor_2110_frame_rules.h"

#include <algorithm>

namespace vantrel::sensor2110 {

namespace {
constexpr double kSensorHz = 324e6;        // the sensor's line units a second
constexpr double kBoardHz = 27e6;          // the board's clocks a second
constexpr double kRateNumerator = 3.24e9;  // the sensor's units in tenths of a second
constexpr uint32_t kLongestFrame = 0xFFFB;

uint32_t Form(double v, ExpoRounding form) {
  if (form == ExpoRounding::kTruncate) return static_cast<uint32_t>(v);
  return v + 0.5 > 4294967295.0 ? 0 : static_cast<uint32_t>(v + 0.5);
}
}  // namespace

int32_t ExpoLines(uint32_t micros, uint32_t line, uint16_t vbase, ExpoRounding form) {
  const auto spare = static_cast<uint16_t>(kLongestFrame - vbase);
  const double x = spare * 1e6;
  const uint32_t perLine = Form(x / kSensorHz, form);  // the exposure one unit of line adds
  const uint32_t held = Form(line * x / kSensorHz, form);
  // A frame with almost no spare lines cannot stretch the line: keep it.
  if (perLine == 0) return 0;
  if (static_cast<int32_t>(micros - held) > 0) return static_cast<int32_t>((micros - held) / perLine + 1);
  return static_cast<int32_t>(0xFFFFFFFFu - (held - micros) / perLine);
}

IoExposure IoExposureOf(uint32_t micros, uint32_t lineLength, uint32_t precise, uint16_t vbase, ExpoRounding form) {
  IoExposure e{};
  const double x = micros * kBoardHz / 1e6;
  e.clocks = static_cast<uint64_t>(x);
  // The frame of the precise rate, less 30 us and the 4 lines past it.
  const double p =
      kRateNumerator / std::max<uint32_t>(precise, 1) / lineLength - 30 / (lineLength * 1e7 / kRateNumerator) - 4;
  const auto framed = static_cast<uint32_t>(std::clamp(p, 0.0, 65535.0));
  int32_t line = static_cast<int32_t>(lineLength) + ExpoLines(micros, lineLength, vbase, form);
  if (line < static_cast<int32_t>(lineLength)) line = static_cast<int32_t>(lineLength);
  e.line = static_cast<uint32_t>(line) + (line & 1);
  e.lines = static_cast<uint16_t>(static_cast<uint64_t>(micros / (e.line * 1e6 / kSensorHz)));
  e.frame = std::min<uint32_t>(std::max<uint32_t>(e.lines, std::max<uint32_t>(vbase, framed)), kLongestFrame);
  e.vts = e.frame + 4;
  e.period = uint64_t{e.line} * e.vts * 27000000u / 324000000u;
  e.idle = static_cast<int64_t>(static_cast<double>(e.period) - x);
  e.halfLine = std::min<uint32_t>(e.line, 0x1FFFF) / 2;
  e.fourLines = static_cast<int64_t>(e.line * 4 * kBoardHz / kSensorHz);
  e.exposure = static_cast<uint16_t>(e.lines >> 1);
  return e;
}

uint32_t GetMaxFrameRate(uint32_t lineLength, uint8_t res) {
  // Lines shorter than 1620 units never occur (the line is at least 2108);
  // their quotient of 0 would divide by zero.
  const uint64_t d = std::max<uint64_t>((uint64_t{lineLength} + 1620) * 1000000u / 3240000000u, 1);
  const auto n = static_cast<uint16_t>((res == 0 ? 1259 : 640) + 30 / d);
  return static_cast<uint32_t>(kRateNumerator / (double(lineLength) * n));
}

uint32_t GetMinFrameRate(uint32_t lineLength) {
  return static_cast<uint32_t>(kRateNumerator / (double(lineLength) * 65535));
}

}  // namespace vantrel::sensor2110
