// PlBase: the level range (in the pipeline for every model, and in the
// device for models with a hardware level range) and the black level's
// scaling to the current pixel format.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/cam.h"
#include "device/cam_types.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr double kTail = 0.006;  // share of the samples cut at each end

// Low point of one histogram: the first bin where adding the next one moves
// the running share away from the tail.
uint8_t LowPoint(const float h[256]) {
  float s = 0;
  for (int c = 0; c < 255; ++c) {
    s += h[c];
    if (std::fabs(double(s) + double(h[c + 1]) - kTail) > std::fabs(double(s) - kTail)) return uint8_t(c + 1);
  }
  return 0;
}

uint8_t HighPoint(const float h[256]) {
  float s = 0;
  for (int c = 255; c >= 1; --c) {
    s += h[c];
    if (std::fabs(double(s) + double(h[c - 1]) - kTail) > std::fabs(double(s) - kTail)) return uint8_t(c - 1);
  }
  return 255;
}

template <typename T>
void PutLevels(pl::Pipeline<T>* p, const uint16_t* low, const uint16_t* high, bool rebuild) {
  for (int k = 0; k < 4; ++k) {
    const uint8_t lo = uint8_t(low[k]), hi = uint8_t(high[k]);
    p->settings.levelLow[k] = lo < hi ? lo : 0;
    p->settings.levelHigh[k] = lo < hi ? hi : 255;
  }
  if (rebuild) pl::CalcLevelRangeLut(p);
}

constexpr uint16_t kNeutralLow[4] = {0, 0, 0, 0};
constexpr uint16_t kNeutralHigh[4] = {255, 255, 255, 255};

}  // namespace

bool PlBase::StoreLevels(const uint16_t* low, const uint16_t* high, bool rebuild) {
  return WithPipeline(*this, [&](auto* p) { PutLevels(p, low, high, rebuild); });
}

void PlBase::PlbLevelRangeAuto() {
  if (Flags() & modelflag::kMono16Range) return;
  float h[4][256];
  const bool found = WithPipeline(*this, [&](auto* p) {
    std::lock_guard<std::mutex> lock(p->histogramMutex);
    std::memcpy(h, p->histogram, sizeof h);
  });
  if (!found) return;
  uint8_t low = 255, high = 0;
  for (int k = 0; k < 4; ++k) {
    low = std::min(low, LowPoint(h[k]));
    high = std::max(high, HighPoint(h[k]));
  }
  LOG_DEBUG("%s: %hhu, %hhu", "CalcLevelRangeAuto", low, high);
  const uint16_t lows[4] = {low, low, low, low}, highs[4] = {high, high, high, high};
  StoreLevels(lows, highs, true);
}

HRESULT PlBase::SetLevelRangeV2(int16_t mode, const RECT* region, const uint16_t* low, const uint16_t* high) {
  if (!(Flags() & modelflag::kMono16Range)) {
    if (mode == 1) return PlbLevelRangeAuto(), S_OK;
    if (mode != 0) return E_INVALIDARG;
    if (!low || !high) return E_POINTER;
    return StoreLevels(low, high, true) ? S_OK : E_UNEXPECTED;
  }
  if (mode < -2 || mode > 2) return E_INVALIDARG;
  if ((mode == 0 || mode == -2) && (!low || !high)) return E_POINTER;
  if (region) {
    const int32_t w = device ? int32_t(device->BinnedWidth()) : 0, h = device ? int32_t(device->BinnedHeight()) : 0;
    if (region->left < 0 || region->top < 0 || region->right > w || region->bottom > h) return E_INVALIDARG;
    levelRangeRect[0] = region->left, levelRangeRect[1] = region->top;
    levelRangeRect[2] = region->right, levelRangeRect[3] = region->bottom;
  }
  const bool live = opened && device;
  if (mode == -1) return live ? device->bWriteLevelRange(0xFFFF, region, nullptr, nullptr) : S_FALSE;
  levelRangeMode = mode;
  if (mode == 1 || mode == 2) {
    LOG_DEBUG("%s: %hu", "SetLevelRangeV2", uint16_t(mode));
    if (live) {
      const HRESULT hr = device->bWriteLevelRange(uint16_t(mode), region, nullptr, nullptr);
      if (hr < 0) return hr;
    }
    if (mode == 1) levelRangeSaveCount = 0;
    if (mode == 2 && cfg) cfg->PutLevelRange(2, nullptr, nullptr);
    return S_OK;
  }
  StoreLevels(low, high, true);
  if (cfg) cfg->PutLevelRange(uint16_t(mode), low, high);
  LOG_DEBUG("%s: %hu, low = (%hu, %hu, %hu, %hu), high = (%hu, %hu, %hu, %hu)", "SetLevelRangeV2", uint16_t(mode),
            low[0], low[1], low[2], low[3], high[0], high[1], high[2], high[3]);
  if (!live) return S_FALSE;
  // Software only: the device keeps the neutral range.
  if (mode == -2) return device->bWriteLevelRange(0, region, kNeutralLow, kNeutralHigh);
  return device->bWriteLevelRange(0, region, low, high);
}

void PlBase::GetHwLevelRange(int16_t* mode, RECT* region, uint16_t* low, uint16_t* high) {
  const bool hw = (Flags() & modelflag::kMono16Range) != 0;
  if (mode) *mode = hw ? levelRangeMode : 0;
  if (region) *region = hw ? RECT{levelRangeRect[0], levelRangeRect[1], levelRangeRect[2], levelRangeRect[3]} : RECT{};
  uint8_t lo[4] = {}, hi[4] = {};
  WithPipeline(*this, [&](auto* p) {
    std::memcpy(lo, p->settings.levelLow, 4);
    std::memcpy(hi, p->settings.levelHigh, 4);
  });
  for (int k = 0; k < 4; ++k) {
    if (low) low[k] = lo[k];
    if (high) high[k] = hi[k];
  }
}

// The stored black level is in units of the deepest format the model offers;
// a shallower current format gets it shifted down by the difference.
uint16_t PlBase::ScaledBlackLevel() const {
  const uint32_t scale = BlackLevelScaleOf(Flags());
  uint32_t deepest = 8;
  while ((1u << (deepest - 8)) < scale) ++deepest;
  const uint32_t current = PixelFormatBits(pixelFormat);
  if (deepest > 8 && current < deepest) return uint16_t(blackLevel >> (deepest - current));
  return blackLevel;
}

HRESULT PlBase::GetBlackLevel(int32_t* out) {
  if (!(Flags() & modelflag::kBlackLevel)) return E_NOTIMPL;
  if (!out) return E_POINTER;
  *out = ScaledBlackLevel();
  return S_OK;
}

// A closed device takes the level at the next start.
HRESULT PlBase::ApplyBlackLevel() {
  const uint16_t b = ScaledBlackLevel();
  return opened && device ? device->SetBlackLevel(b) : S_FALSE;
}

}  // namespace vantrel
