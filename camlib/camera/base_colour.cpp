// BaseImpl: colour and tone settings. They write the pipeline's settings
// and rebuild its tables at once; the pipeline thread picks them up with its
// next frame. Colour-only settings answer E_NOTIMPL on monochrome models.
#include <algorithm>
#include <cmath>

#include "base/dllcfg.h"
#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/pl_pipeline.h"

namespace vantrel {

namespace {

constexpr int32_t kGainLimit = 127;
constexpr int32_t kGainOffset = 128;
constexpr char const* kWbGainKeys[3] = {"WBGainR", "WBGainG", "WBGainB"};

// One of hue, saturation and brightness: its trace tag, range and field.
struct HsbField {
  const char* tag;
  int32_t min, max;
  int32_t pl::PipelineSettings::*field;
};
constexpr HsbField kHue = {"SetHue", -180, 180, &pl::PipelineSettings::Hue};
constexpr HsbField kSaturation = {"SetSaturation", 0, 255, &pl::PipelineSettings::Saturation};
constexpr HsbField kBrightness = {"SetBrightness", -255, 255, &pl::PipelineSettings::Brightness};

bool IsMono(const CamModel* model) { return model && (model->flag & modelflag::kMono); }

// Calls f with the camera's pipeline; E_UNEXPECTED when there is none.
template <class F>
HRESULT OnPipeline(PlBase* pl, F&& f) {
  HRESULT hr = E_UNEXPECTED;
  if (pl) WithPipeline(*pl, [&](auto* p) { hr = f(p); });
  return hr;
}

// Copies one int of the settings out, for the plain getters.
template <class Get>
HRESULT ReadSetting(PlBase* pl, int32_t* out, Get&& get) {
  if (!out) return E_POINTER;
  return OnPipeline(pl, [&](auto* p) {
    *out = get(p->settings);
    return S_OK;
  });
}

HRESULT PutHsb(PlBase* pl, const CamModel* model, const HsbField& f, int32_t value) {
  if (IsMono(model)) return E_NOTIMPL;
  LOG_DEBUG("%s: %d", f.tag, value);
  if (value < f.min || value > f.max) return E_INVALIDARG;
  return OnPipeline(pl, [&](auto* p) {
    pl::PipelineSettings hsb = p->settings;
    hsb.*f.field = value;
    return pl::PL_SetHSB(p, hsb.Hue, hsb.Saturation, hsb.Brightness);
  });
}

HRESULT GetHsb(PlBase* pl, const CamModel* model, const HsbField& f, int32_t* out) {
  if (IsMono(model)) return E_NOTIMPL;
  return ReadSetting(pl, out, [&](const pl::PipelineSettings& s) { return s.*f.field; });
}

// The open parameters chose white balance by temperature and tint.
bool TempTintMode(const Implcfg* cfg) { return !cfg || cfg->tempTint; }

bool Finite(const double m[9]) {
  for (int k = 0; k < 9; ++k)
    if (!std::isfinite(m[k])) return false;
  return true;
}

}  // namespace

HRESULT BaseImpl::put_WhiteBalanceGain(const int32_t gain[3]) {
  if (IsMono(model)) return E_NOTIMPL;
  if (!gain) return E_POINTER;
  if (TempTintMode(cfg)) return E_NOTIMPL;
  LOG_DEBUG("%s: %d, %d, %d", "PL_SetWhiteBalanceGain", gain[0], gain[1], gain[2]);
  int32_t clamped[3];
  for (int k = 0; k < 3; ++k) clamped[k] = std::clamp(gain[k], -kGainLimit, kGainLimit);
  const HRESULT hr = OnPipeline(pl, [&](auto* p) {
    for (int k = 0; k < 3; ++k) p->wbGains[k] = clamped[k] + kGainOffset;
    pl::PL_UpdateWBGain(p);
    return S_OK;
  });
  if (hr == S_OK && cfg && cfg->active())
    for (int k = 0; k < 3; ++k) cfg->PutInt(kWbGainKeys[k], clamped[k]);
  return hr;
}

HRESULT BaseImpl::get_WhiteBalanceGain(int32_t gain[3]) {
  if (IsMono(model)) return E_NOTIMPL;
  if (!gain) return E_POINTER;
  if (TempTintMode(cfg)) return E_NOTIMPL;
  return OnPipeline(pl, [&](auto* p) {
    for (int k = 0; k < 3; ++k) gain[k] = p->wbGains[k] - kGainOffset;
    return S_OK;
  });
}

HRESULT BaseImpl::put_TempTint(int32_t temp, int32_t tint) {
  if (IsMono(model)) return E_NOTIMPL;
  return pl ? pl->SetTempTint(temp, tint) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_TempTint(int32_t* temp, int32_t* tint) {
  if (IsMono(model)) return E_NOTIMPL;
  if (!temp && !tint) return E_POINTER;
  if (!TempTintMode(cfg)) return E_NOTIMPL;
  return OnPipeline(pl, [&](auto* p) {
    if (temp) *temp = static_cast<int32_t>(p->settings.WhiteBalanceTemp);
    if (tint) *tint = static_cast<int32_t>(p->settings.WhiteBalanceTint);
    return S_OK;
  });
}

HRESULT BaseImpl::put_Hue(int32_t hue) { return PutHsb(pl, model, kHue, hue); }
HRESULT BaseImpl::put_Saturation(int32_t saturation) { return PutHsb(pl, model, kSaturation, saturation); }
HRESULT BaseImpl::put_Brightness(int32_t brightness) { return PutHsb(pl, model, kBrightness, brightness); }
HRESULT BaseImpl::get_Hue(int32_t* hue) { return GetHsb(pl, model, kHue, hue); }
HRESULT BaseImpl::get_Saturation(int32_t* saturation) { return GetHsb(pl, model, kSaturation, saturation); }
HRESULT BaseImpl::get_Brightness(int32_t* brightness) { return GetHsb(pl, model, kBrightness, brightness); }

HRESULT BaseImpl::put_Contrast(int32_t contrast) {
  LOG_DEBUG("%s: %d", "SetContrast", contrast);
  if (contrast < -255 || contrast > 255) return E_INVALIDARG;
  return OnPipeline(pl, [&](auto* p) { return pl::PL_SetContrastGamma(p, contrast, p->settings.Gamma); });
}

HRESULT BaseImpl::put_Gamma(int32_t gamma) {
  LOG_DEBUG("%s: %d", "SetGamma", gamma);
  if (gamma < 20 || gamma > 180) return E_INVALIDARG;
  return OnPipeline(pl, [&](auto* p) { return pl::PL_SetContrastGamma(p, p->settings.Contrast, gamma); });
}

HRESULT BaseImpl::get_Contrast(int32_t* contrast) {
  return ReadSetting(pl, contrast, [](const pl::PipelineSettings& s) { return s.Contrast; });
}

HRESULT BaseImpl::get_Gamma(int32_t* gamma) {
  return ReadSetting(pl, gamma, [](const pl::PipelineSettings& s) { return s.Gamma; });
}

HRESULT BaseImpl::put_Chrome(int32_t mono) {
  if (IsMono(model)) return E_NOTIMPL;
  const uint8_t grey = mono ? 1 : 0;
  LOG_DEBUG("%s: %d", "SetMonochrome", int{grey});
  const HRESULT hr = OnPipeline(pl, [&](auto* p) {
    LOG_DEBUG("%s: %d", "PL_SetMono", int{grey});
    p->settings.MonochromeEnable = grey;
    return S_OK;
  });
  if (hr == S_OK) NotifyChrome();
  return hr;
}

HRESULT BaseImpl::get_Chrome(int32_t* mono) {
  if (!mono) return E_POINTER;
  if (IsMono(model)) {
    *mono = 1;
    return S_FALSE;
  }
  return ReadSetting(pl, mono, [](const pl::PipelineSettings& s) { return s.MonochromeEnable ? 1 : 0; });
}

HRESULT BaseImpl::put_Negative(int32_t negative) {
  const bool on = negative != 0;
  LOG_DEBUG("%s: %d", "SetNegative", int{on});
  return OnPipeline(pl, [&](auto* p) {
    LOG_DEBUG("%s: %d", "PL_SetNegative", int{on});
    const uint32_t before = p->settings.flags;
    p->settings.flags = on ? before | pl::kFlagNegative : before & ~pl::kFlagNegative;
    return S_OK;
  });
}

HRESULT BaseImpl::get_Negative(int32_t* negative) {
  return ReadSetting(pl, negative, [](const pl::PipelineSettings& s) { return (s.flags & pl::kFlagNegative) ? 1 : 0; });
}

// A camera deeper than 8 bits runs either pipeline, so it needs both tables.
HRESULT BaseImpl::put_Linear(const uint8_t* v8, const uint16_t* v16) {
  if (!pl) return E_UNEXPECTED;
  if (get_MaxBitDepth() > 8 && (!v8 != !v16)) return E_POINTER;
  const SettingsLock settings(*pl);
  pl->linearTable8 = v8;
  pl->linearTable16 = v16;
  if (pl->pipeline8 && v8) {
    pl->pipeline8->rawTable8 = v8;
    ++pl->pipeline8->rawVersion;
  } else if (pl->pipeline16 && v16) {
    pl->pipeline16->rawTable16 = v16;
    ++pl->pipeline16->rawVersion;
  }
  return S_OK;
}

HRESULT BaseImpl::put_Curve(const uint8_t* v8, const uint16_t* v16) {
  const ModelSlot* row = slot();
  if (!pl || !row || !row->curve) return E_NOTIMPL;
  if (get_MaxBitDepth() > 8 && (!v8 != !v16)) return E_POINTER;
  {
    // A pipeline made later takes the kept tables (PlbNew).
    const SettingsLock settings(*pl);
    pl->curveTable8 = v8;
    pl->curveTable16 = v16;
  }
  WithPipeline(*pl, [&](auto* p) { pl::PL_SetCurveTable(p, v8, v16); });
  return S_OK;
}

HRESULT BaseImpl::put_ColorMatrix(const double matrix[9]) {
  if (IsMono(model)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  // Non-finite elements have no fixed-point form in the colour tables.
  if (matrix && !Finite(matrix)) return E_INVALIDARG;
  static constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const ModelSlot* row = slot();
  const double* source = matrix ? matrix : (Cfg().ThisMatrix && row) ? row->colorMatrix : kIdentity;
  std::copy(source, source + 9, pl->colorMatrix);
  pl->ApplyColorMatrix();
  return S_OK;
}

HRESULT BaseImpl::put_InitWBGain(const uint16_t gain[3]) {
  if (IsMono(model)) return E_NOTIMPL;
  if (!gain) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  for (int k = 0; k < 3; ++k) pl->initWbGain[k] = gain[k];
  pl->ApplyInitWBGain();
  return S_OK;
}

}  // namespace vantrel
