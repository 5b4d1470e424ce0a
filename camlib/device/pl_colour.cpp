// PlBase: colour settings that the pipeline side hands to the pipeline —
// initial white-balance gains, the colour matrix, white balance by
// temperature and tint — and the pipeline flags of vignetting, rotation and
// conversion gain.
#include <algorithm>
#include <cmath>

#include "base/implcfg.h"
#include "base/trace.h"
#include "device/pl_pipeline.h"
#include "pipeline/core/temp_tint.h"

namespace vantrel {

namespace {

constexpr double kMatrixEpsilon = 1.0 / (1 << 23);
constexpr double kRowTolerance = 0.01;
constexpr int32_t kTempMin = 2000, kTempMax = 15000;
constexpr int32_t kTintMin = 200, kTintMax = 2500;
constexpr uint32_t kRotateFlags = pl::kFlagRotate90 | pl::kFlagRotate180 | pl::kFlagRotate270;
constexpr uint32_t kCgFlags = pl::kFlagCgBit0 | pl::kFlagCgBit1;

uint32_t RotateFlagOf(int32_t degrees) {
  switch (degrees) {
    case 90:
      return pl::kFlagRotate90;
    case 180:
      return pl::kFlagRotate180;
    case 270:
      return pl::kFlagRotate270;
    default:
      return 0;
  }
}

// The identity test the pipeline's matrix switch follows.
bool IsIdentityMatrix(const double m[9]) {
  for (int k = 0; k < 9; ++k)
    if (std::fabs(m[k] - (k % 4 == 0 ? 1.0 : 0.0)) > kMatrixEpsilon) return false;
  return true;
}

}  // namespace

void PlBase::ApplyInitWBGain() {
  if (initWbGain[0] <= 0) return;
  WithPipeline(*this, [&](auto* p) {
    for (int k = 0; k < 3; ++k) p->initialWbGains[k] = initWbEnabled ? initWbGain[k] : 256;
    pl::PL_UpdateWBGain(p);
  });
}

// A row that sums to zero keeps its values: dividing by the sum would fill
// the row with infinities.
void PlBase::NormaliseMatrixRows(double m[9]) {
  for (int r = 0; r < 3; ++r) {
    const double sum = m[3 * r] + m[3 * r + 1] + m[3 * r + 2];
    if (std::fabs(sum - 1.0) <= kRowTolerance || sum == 0.0) continue;
    for (int c = 0; c < 3; ++c) m[3 * r + c] /= sum;
  }
}

void PlBase::ApplyColorMatrix() {
  if (!(colorMatrix[0] > kMatrixEpsilon)) return;
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (colorMatrixEnabled) {
    std::copy(colorMatrix, colorMatrix + 9, m);
    NormaliseMatrixRows(m);
  }
  WithPipeline(*this, [&](auto* p) {
    std::copy(m, m + 9, p->colorMatrix);
    p->colorMatrixActive = !IsIdentityMatrix(m);
    pl::CalcHsbMatrix(p);
  });
}

HRESULT PlBase::SetTempTint(int32_t temp, int32_t tint) {
  LOG_DEBUG("%s: %d, %d", "SetTempTint", temp, tint);
  if (cfg && !cfg->tempTint) return E_NOTIMPL;
  if (temp < kTempMin || temp > kTempMax || tint < kTintMin || tint > kTintMax) return E_INVALIDARG;
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %d, %d", "PL_SetWhiteBalanceTempTint", temp, tint);
  if (Flags() & modelflag::kMono) return E_NOTIMPL;
  HRESULT hr = S_OK;
  WithPipeline(*this, [&](auto* p) {
    pl::PipelineSettings& s = p->settings;
    if (s.WhiteBalanceTemp == static_cast<uint32_t>(temp) && s.WhiteBalanceTint == static_cast<uint32_t>(tint)) {
      hr = S_FALSE;
      return;
    }
    s.WhiteBalanceTemp = static_cast<uint32_t>(temp);
    s.WhiteBalanceTint = static_cast<uint32_t>(tint);
    pl::TempTint2Gain(temp, tint, p->wbGains);
    pl::PL_UpdateWBGain(p);
  });
  if (hr == S_OK && Store()) {
    cfg->PutInt("WhiteBalanceTemp", temp);
    cfg->PutInt("WhiteBalanceTint", tint);
  }
  return hr;
}

HRESULT PlBase::SetVignetEnable(bool on) {
  const bool found = WithPipeline(*this, [&](auto* p) {
    pl::PipelineSettings& s = p->settings;
    // The tables are complete before the frame stages see the switch.
    if (on) pl::PL_BuildVignet(p);
    s.vignetEnable = on ? 1 : 0;
  });
  return found ? S_OK : E_UNEXPECTED;
}

HRESULT PlBase::PL_SetRotate(int32_t degrees) {
  if (!HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %d", "PL_SetRotate", degrees);
  HRESULT hr = S_OK;
  WithPipeline(*this, [&](auto* p) {
    const uint32_t before = p->settings.flags;
    p->settings.flags = (before & ~kRotateFlags) | RotateFlagOf(degrees);
    if (p->settings.flags == before) hr = S_FALSE;
  });
  return hr;
}

bool PlBase::IsRotate90() {
  bool turned = false;
  WithPipeline(*this, [&](auto* p) { turned = (p->settings.flags & (pl::kFlagRotate90 | pl::kFlagRotate270)) != 0; });
  return turned;
}

uint8_t PlBase::GetCG() {
  uint8_t value = 0;
  const bool found = WithPipeline(*this, [&](auto* p) {
    if (!p->model || !(p->model->flags & modelflag::kCg)) return;
    const uint32_t f = p->settings.flags;
    value = static_cast<uint8_t>(((f & pl::kFlagCgBit1) ? 2 : 0) | ((f & pl::kFlagCgBit0) ? 1 : 0));
  });
  if (found) return value;
  const ModelSlot* row = RowOf(model);
  return row ? row->defcg : 0;
}

HRESULT PlBase::PL_SetCG(uint8_t value) {
  if (!(Flags() & modelflag::kCg)) return E_NOTIMPL;
  WithPipeline(*this, [&](auto* p) {
    LOG_DEBUG("%s: %hhu", "PL_SetCG", value);
    uint32_t f = p->settings.flags & ~kCgFlags;
    if (value & 1) f |= pl::kFlagCgBit0;
    if (value & 2) f |= pl::kFlagCgBit1;
    p->settings.flags = f;
  });
  return PlbCG(value);
}

HRESULT PlBase::PlbCG(uint8_t value) {
  LOG_DEBUG("%s: %hhu", "PlbCG", value);
  if (!(Flags() & modelflag::kCg)) return E_NOTIMPL;
  if (!opened || !device) return S_FALSE;
  return device->SetCG(value);
}

}  // namespace vantrel
