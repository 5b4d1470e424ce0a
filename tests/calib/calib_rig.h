// A pipeline with counted correction notifications, and frames to
// calibrate on.
#pragma once

#include <vector>

#include "pipeline/calib/correction.h"
#include "pipeline/pipeline_fixture.h"

namespace vantrel::pl::test {

struct CalibRig : Fixture {
  int ffcEvents = 0, dfcEvents = 0, fpncEvents = 0;
  CalibRig(int w, int h, uint8_t pixelFormat = 0) {
    params.width = w;
    params.height = h;
    params.pixelFormat = pixelFormat;
    params.FfcProc = [this] { ++ffcEvents; };
    params.DfcProc = [this] { ++dfcEvents; };
    params.FpncProc = [this] { ++fpncEvents; };
  }
};

// A frame whose samples come from f(x, y).
template <typename T, typename F>
std::vector<T> MakeFrame(int w, int h, F f) {
  std::vector<T> v(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) v[size_t(y) * w + x] = T(f(x, y));
  return v;
}

}  // namespace vantrel::pl::test
