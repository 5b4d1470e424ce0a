#include "pipeline/isp/expo_time.h"

namespace vantrel::pl {
namespace {

// Whole periods of `num / den` microseconds nearest to t (half rounds up),
// at least one, and not above the camera's maximum.
uint32_t OnGrid(uint64_t t, uint64_t num, uint64_t den, uint32_t maxTime) {
  uint64_t n = (t * den) / num;
  if ((t * den) % num >= num / 2) ++n;
  if (n == 0) return uint32_t(num / den);
  if (n * num / den > maxTime) --n;
  // A camera whose longest exposure is shorter than one period cannot follow
  // the grid: its longest exposure is the nearest it can do (never time 0).
  if (n == 0) return maxTime;
  return uint32_t(n * num / den);
}

}  // namespace

uint32_t CalcExpoTime(uint8_t lightFrequency, uint32_t maxTime, const std::function<unsigned(unsigned)>& cameraTime,
                      uint32_t t) {
  const bool flicker = lightFrequency == 0 || lightFrequency == 1;
  uint32_t r = t;
  if (lightFrequency == 0) r = OnGrid(t, 25000, 3, maxTime);
  if (lightFrequency == 1) r = OnGrid(t, 10000, 1, maxTime);
  if (flicker && t == 1) return r;
  if (r == 0) r = 1;  // a camera is never asked for an exposure of 0
  return cameraTime ? cameraTime(r) : r;
}

uint32_t AeScalePermille(uint32_t value, uint32_t permille) {
  const uint64_t product = uint64_t(value) * permille;
  if (product > 4294967295499ull) return 0;
  return uint32_t((product + 500) / 1000);
}

}  // namespace vantrel::pl
