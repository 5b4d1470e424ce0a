/*
 * Stateless arithmetic that turns exposures in microseconds, gains in percent and line lengths
 * into the counts and codes a sensor takes. The functions do not call one another, and a zero line
 * length is caught before it can divide.
 */
#include "models/c2630/bridge_sensor_rules.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr uint16_t kUnityCode = 12;
constexpr uint32_t kFineFrom = 8, kFineTo = 63, kCoarseTo = 126, kCoarseBase = 64;
constexpr uint32_t kMostLines = 0xFFFF;
constexpr double kMostCount = 4294967295.0;
constexpr uint16_t kGainAtTwo = 0x2010, kGainBase = 0x2000;

}  // namespace

uint32_t RowClockRows(uint32_t micros, uint32_t k, uint16_t line) {
  if (line == 0) return 0;
  // Half a line is added before the division, so the count rounds to the nearest row; the 64-bit
  // product keeps a long exposure from wrapping.
  const uint64_t rows = (uint64_t{micros} * k + line / 2) / line;
  return rows > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(rows);
}

uint16_t RowGainCode(uint32_t percent) {
  const uint32_t v = 12 * percent / 100;
  if (v >= kFineFrom && v <= kFineTo) return static_cast<uint16_t>(v);
  // From 64 on two steps of v share a code: 600 % gives v = 72 and 72 / 2 + 64 = 100.
  if (v >= kCoarseBase && v <= kCoarseTo) return static_cast<uint16_t>(v / 2 + kCoarseBase);
  return kUnityCode;
}

LineCountExposure LineCountExposureOf(uint32_t micros, uint16_t line, double clockMHz) {
  const double n = line ? std::trunc(micros * clockMHz / line) : kMostCount;
  LineCountExposure x{n >= kMostCount ? 0xFFFFFFFFu : static_cast<uint32_t>(n), line, false};
  if (x.lines <= kMostLines) return x;
  uint32_t doubled = line;
  // Halving the count while doubling the line keeps the time about the same: 100000 lines of 1000
  // become 50000 of 2000.
  while (x.lines > kMostLines) {
    x.lines >>= 1;
    doubled *= 2;
  }
  x.line = static_cast<uint16_t>(doubled);
  x.lineChanged = x.line != line;
  return x;
}

uint16_t GlobalGainCode(uint16_t percent) {
  const float x = percent * 0.01f;
  // 300 % gives 96 * 128 + 16 = 0x3010; 150 % takes the last formula to 0x2008.
  if (percent > 200) return static_cast<uint16_t>(static_cast<int32_t>(x * 32.0f) * 128 + 16);
  if (percent == 200) return kGainAtTwo;
  return static_cast<uint16_t>(kGainBase + static_cast<int32_t>((x - 1.0f) * 16.666666f));
}

uint16_t ScaledLineLength(uint16_t factor, uint16_t base) {
  return static_cast<uint16_t>(uint32_t{factor} * base / 10);
}

}  // namespace vantrel
