/*
 * Works out the row length, gain code, exposure time and aligned window for models that share
 * these rules, keeping no state between calls.
 */
#include "models/cmos/sensor_2048_8bit.h"

#include <algorithm>
#include <mutex>

#include "device/pl_pipeline.h"

#include "models/cmos/cmos.h"

namespace vantrel::sensor2048x8 {

uint32_t RowLength(uint32_t res, uint16_t blanking, uint16_t width, uint32_t speed) {
  const uint32_t base = uint32_t{blanking} + width;
  const uint32_t k = std::min(res, 2u);
  // At resolution 1 with blanking 349 and width 1024, 1373 + 695 gives 2068, above the floor of
  // 1305; speed 0 then makes it 8272.
  uint32_t row = std::max(base + kRowPart[k], uint32_t{kShortestRow[k]});
  if (speed == 0) {
    row *= 4;
  } else if (speed == 1 || speed == 2) {
    row *= 2;
  }
  return row;
}

uint16_t GainValue(uint16_t percent) {
  const uint32_t x = percent * 15u / 100u;
  const uint32_t code = x >= 1 && x <= 63 ? x : x >= 64 && x <= 127 ? 64 + x / 2 : 15;
  return static_cast<uint16_t>(0x0100 + code);
}

bool Pipeline8ExpoTime(PlBase& pl, uint32_t* micros) {
  // Tested first because the mutex belongs to the pipeline; on false *micros is left untouched.
  if (!pl.pipeline8) return false;
  std::lock_guard<std::mutex> lock(pl.pipeline8->aeMutex);
  *micros = pl.pipeline8->settings.ExposureTime;
  return true;
}

void NormalizeRoi(RECT* rect, uint32_t res) {
  if (!rect) return;
  const int32_t step = res == 1 ? 2 : res == 2 ? 6 : 1;
  if (rect->top % 2 != 0) rect->top -= 1;
  if (rect->bottom % 2 != 0) rect->bottom += 1;
  if (const int32_t r = rect->left % step) rect->left -= r;
  // At step 6 a right edge of 100 becomes 100 - 4 + 6 = 102; one already on the step stays.
  if (const int32_t r = rect->right % step) rect->right = rect->right - r + step;
}

HRESULT Standby(CCmos& cam) { return cam.bWriteSensor(kReset, 1); }

}  // namespace vantrel::sensor2048x8
