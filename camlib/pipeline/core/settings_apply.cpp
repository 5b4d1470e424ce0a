// Rebuilding the derived tables from the settings, and the single setters.
#include <algorithm>

#include "base/trace.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/core/temp_tint.h"

namespace vantrel::pl {
namespace {

// PL_SetUSM refuses values above these limits instead of clamping them.
constexpr uint32_t kMaxUsmStrength = 500, kMaxUsmRadius = 10;

// A pipeline without a model counts as colour here and, in Isp below, as processed on the host.
template <typename T>
bool Mono(const Pipeline<T>* p) {
  return p->model && p->model->mono();
}

template <typename T>
bool Isp(const Pipeline<T>* p) {
  return p->model && p->model->isp();
}

// The fixed curve at depth d: the 16-bit form shifted down.
void FixedCurveAt(uint16_t* out, uint8_t depth) { ResampleCurve16(out, FixedCurve16(), depth); }

// The tone table handed to a camera that applies it in its own processor,
// built at that processor's depth with the curve composed in.
template <typename T>
void SendIspLut(Pipeline<T>* p) {
  // The model is used unchecked because PL_UpdateLut comes here only when Isp(p) holds, which
  // implies a model.
  const PlModel& m = *p->model;
  const PipelineSettings& s = p->settings;
  const uint8_t d = std::clamp<uint8_t>(m.ispBits, 8, 16);
  const bool useCurve = m.toneCurve || p->ispLutBit21;
  if (d == 8) {
    std::vector<uint8_t> curve(256), out(256);
    // Order of preference: the user's curve, the fixed one, the computed one. If c stays null, no
    // curve is composed in. `curve` is declared outside the branches because c may point into it
    // until CalcLut has run.
    const uint8_t* c = nullptr;
    if (useCurve && p->userCurve8)
      c = p->userCurve8;
    else if (useCurve && (s.flags & kFlagToneFixed))
      c = FixedCurve8();
    else if (useCurve && (s.flags & kFlagToneComputed))
      CalcToneCurve(0.5, 1, 1, curve.data()), c = curve.data();
    CalcLut<uint8_t>(out.data(), 8, m.contrastMode, s.Contrast, s.Brightness, s.Gamma, c);
    // `out` is a local buffer, so the pointer handed over is valid only for the duration of the
    // callback.
    p->callbacks.IspGammaProc(out.data());
    return;
  }
  // One entry per sample value, 4096 at 12 bits. The user's 16-bit curve is used directly at depth
  // 16 and resampled into `curve` below that.
  std::vector<uint16_t> curve(size_t{1} << d), out(size_t{1} << d);
  const uint16_t* c = nullptr;
  if (useCurve && p->userCurve16)
    c = d == 16 ? p->userCurve16 : (ResampleCurve16(curve.data(), p->userCurve16, d), curve.data());
  else if (useCurve && (s.flags & kFlagToneFixed))
    FixedCurveAt(curve.data(), d), c = curve.data();
  else if (useCurve && (s.flags & kFlagToneComputed))
    CalcToneCurve(0.5, 1, 1, d, curve.data()), c = curve.data();
  CalcLut<uint16_t>(out.data(), d, m.contrastMode, s.Contrast, s.Brightness, s.Gamma, c);
  p->callbacks.IspGammaProc(out.data());
}

}  // namespace

// There are two routes. On the host the tone table is built without a curve, which SelectCurveLut
// supplies as a table of its own, and toneVersion is bumped. A camera with its own processor gets
// one table with the curve already in it, unless hostLut asks for the host route.
template <typename T>
void PL_UpdateLut(Pipeline<T>* p) {
  if (!Isp(p) || p->hostLut) {
    const PipelineSettings& s = p->settings;
    CalcLut<T>(p->toneTable.data(), p->bitDepth, p->model ? p->model->contrastMode : 0, s.Contrast, s.Brightness,
               s.Gamma, nullptr);
    ++p->toneVersion;
    return;
  }
  SendIspLut(p);
}

// Combines the user's gains with the initial ones. Equal products leave the balance between
// channels unchanged, whatever their size, so the stage is switched off and the camera is told
// unity, 256 per channel. Otherwise the host tables are built even when the camera also receives
// the gains.
template <typename T>
void PL_UpdateWBGain(Pipeline<T>* p) {
  const int prod[3] = {p->wbGains[0] * p->initialWbGains[0], p->wbGains[1] * p->initialWbGains[1],
                       p->wbGains[2] * p->initialWbGains[2]};
  ++p->wbVersion;
  if (prod[0] == prod[1] && prod[1] == prod[2]) {
    p->wbActive = false;
    const int unity[3] = {256, 256, 256};
    if (Isp(p)) p->callbacks.IspWbProc(unity);
    return;
  }
  CalcWBGainLut<T>(prod, p->wbTable[0].data(), p->wbTable[1].data(), p->wbTable[2].data(), p->bitDepth);
  p->wbActive = true;
  if (!Isp(p)) return;
  // The camera's gains are relative to the smallest product: 20000, 16384 and 24576 become 312,
  // 256 and 384. The 64-bit product cannot overflow. If the smallest is not positive, or a result
  // does not fit in 16 bits, unity goes out for the three channels together.
  const int m = std::min({prod[0], prod[1], prod[2]});
  int out[3] = {256, 256, 256};
  if (m > 0) {
    for (int k = 0; k < 3; ++k) out[k] = static_cast<int>(int64_t{prod[k]} * 256 / m);
    if (std::max({out[0], out[1], out[2]}) > 0xFFFF) out[0] = out[1] = out[2] = 256;
  }
  p->callbacks.IspWbProc(out);
}

// Fills the pipeline's own curve buffers for the cases where SelectCurveLut returns them. A user
// or fixed curve at depth 16, and a user or fixed 8-bit curve, are returned from their own storage
// and need no copy here.
template <typename T>
void PL_UpdateCurve(Pipeline<T>* p) {
  const uint32_t flags = p->settings.flags;
  const uint8_t d = p->bitDepth;
  if (d > 8) {
    if (!p->userCurve16) {
      if ((flags & kFlagToneFixed) && d < 16)
        FixedCurveAt(p->curve16.data(), d);
      else if (flags & kFlagToneComputed)
        CalcToneCurve(0.5, 1, 1, d, p->curve16.data());
    } else if (d < 16) {
      ResampleCurve16(p->curve16.data(), p->userCurve16, d);
    }
  } else if (flags & kFlagToneComputed) {
    CalcToneCurve(0.5, 1, 1, p->curve8.data());
  }
  ++p->curveVersion;
}

// Returns a borrowed table, or null for no curve. `d` must be the depth PL_UpdateCurve last built
// for, since below 16 bits the result is the pipeline's own curve16. The tests keep the same order
// of preference as the builders: user, fixed, computed.
template <typename T>
const T* SelectCurveLut(const Pipeline<T>* p, uint8_t d) {
  const uint32_t flags = p->settings.flags;
  if constexpr (sizeof(T) == 1) {
    if (p->userCurve8) return p->userCurve8;
    if (flags & kFlagToneFixed) return FixedCurve8();
    if (flags & kFlagToneComputed) return p->curve8.data();
    return nullptr;
  } else {
    if (p->userCurve16) return d == 16 ? p->userCurve16 : p->curve16.data();
    if (flags & kFlagToneFixed) return d == 16 ? FixedCurve16() : p->curve16.data();
    if (flags & kFlagToneComputed) return p->curve16.data();
    return nullptr;
  }
}

template <typename T>
void CalcLevelRangeLut(Pipeline<T>* p) {
  const PipelineSettings& s = p->settings;
  CalcLevelTable<T>(p->greyLevel.data(), p->bitDepth, s.levelLow[3], s.levelHigh[3]);
  for (int ch = 0; ch < 3; ++ch) {
    // Settings hold the levels as R, G, B, while the tables follow the channel order of the
    // samples; with BGR data table 0 therefore takes index 2, blue.
    const int k = p->colorBgr ? 2 - ch : ch;
    CalcLevelTable<T>(p->levelTable[ch].data(), p->bitDepth, s.levelLow[k], s.levelHigh[k]);
  }
  ++p->levelVersion;
}

template <typename T>
void CalcHsbMatrix(Pipeline<T>* p) {
  // This is the non-template overload that computes the matrix, not a recursive call.
  CalcHsbMatrix(p->settings.Hue, p->settings.Saturation, p->colorMatrix, p->hsb);
  int32_t* tables[9];
  // The nine tables lie one after another at a fixed stride of kTableSize, whatever part of each
  // the current depth fills.
  for (int k = 0; k < 9; ++k) tables[k] = p->products.data() + k * Pipeline<T>::kTableSize;
  FillProductTables(p->hsb.combined, p->SampleMax() + 1, tables);
  p->products.Filled(p->SampleMax() + 1);
  ++p->colourVersion;
  if (Isp(p)) {
    double m[9];
    // The combined matrix is scaled by 16384, so 8192 reaches the camera as 0.5.
    for (int k = 0; k < 9; ++k) m[k] = p->hsb.combined[k] / 16384.0;
    p->callbacks.IspMatrixProc(m);
  }
}

// Brings the derived state in line with a newly loaded settings record. The gains have to be
// settled before PL_UpdateWBGain multiplies them. `unpack` says whether to take them from the
// record or keep those already in the pipeline; temperature and tint mode ignores it and computes
// them.
template <typename T>
void PL_ApplySettings(Pipeline<T>* p, bool unpack) {
  PipelineSettings& s = p->settings;
  const auto toRect = [p](const int32_t r[4]) { return RelativeToRect({r[0], r[1], r[2], r[3]}, p->width, p->height); };
  p->aeRect = toRect(s.aeRect);
  if (!Mono(p)) p->awbRect = toRect(s.awbRect);
  p->abbRect = toRect(s.abbRect);
  if (!Mono(p)) {
    if (p->store && p->store->TempTintMode()) {
      TempTint2Gain(int(s.WhiteBalanceTemp), int(s.WhiteBalanceTint), p->wbGains);
    } else {
      if (unpack) {
        // Red and green share one field: 0x00800090 gives red 144 and green 128.
        p->wbGains[0] = int(s.WhiteBalanceTemp & 0xFFFF);
        p->wbGains[1] = int(s.WhiteBalanceTemp >> 16);
        p->wbGains[2] = int(s.WhiteBalanceTint & 0xFFFF);
      }
      for (int& g : p->wbGains) g = std::clamp(g, 1, 255);
    }
  }
  CalcLevelRangeLut(p);
  if (!Mono(p)) PL_UpdateWBGain(p);
  CalcHsbMatrix(p);
  PL_UpdateLut(p);
  // Goes through the setter so that out-of-range values in the record are clamped and written back
  // before the tables are built.
  if (s.vignetEnable) PL_SetVignet(p, s.vignetAmount, s.vignetMidpoint);
  CalcPseudoColorLut(p);
}

// The pointers are stored, not the tables, so the caller must keep both alive until they are
// replaced. Null withdraws a user curve and lets the flags decide again. The rebuild depends on
// where the curve takes effect: inside the camera's tone table, or in a separate host table.
template <typename T>
HRESULT PL_SetCurveTable(Pipeline<T>* p, const uint8_t* curve8, const uint16_t* curve16) {
  p->userCurve8 = curve8;
  p->userCurve16 = curve16;
  if (Isp(p) && !p->hostLut)
    PL_UpdateLut(p);
  else if (p->model && p->model->toneCurve)
    PL_UpdateCurve(p);
  return S_OK;
}

// Zero leaves a limit as it is. Others are trimmed to the camera's range and dropped if they lie
// wholly beyond its far end: with a range of 100..10000, a maxTime of 50000 becomes 10000 and one
// of 50 is ignored. Gain limits also need a model that reports a gain range.
template <typename T>
void PL_SetAutoExpoRange(Pipeline<T>* p, uint32_t maxTime, uint32_t minTime, uint16_t maxGain, uint16_t minGain) {
  if (!p) return;
  const bool gains = p->model && p->model->gainRange();
  if (maxTime && std::min(maxTime, p->expoMax) >= p->expoMin) p->aeMaxTime = std::min(maxTime, p->expoMax);
  if (maxGain && gains && std::min(maxGain, p->model->gainMax) >= p->model->gainMin)
    p->aeMaxGain = std::min(maxGain, p->model->gainMax);
  if (minTime && std::max(minTime, p->expoMin) <= p->expoMax) p->aeMinTime = std::max(minTime, p->expoMin);
  if (minGain && gains && std::max(minGain, p->model->gainMin) <= p->model->gainMax)
    p->aeMinGain = std::max(minGain, p->model->gainMin);
  LOG_DEBUG("%s: %u, %u, %hu, %hu", "PL_SetAutoExpoRange", p->aeMinTime, p->aeMaxTime, p->aeMinGain, p->aeMaxGain);
}

// Fills a fresh object and swaps it in at the end, so anyone still holding the previous shared
// tables keeps a complete set.
template <typename T>
void PL_BuildVignet(Pipeline<T>* p) {
  const PipelineSettings& s = p->settings;
  auto tables = std::make_shared<VignetTables>();
  tables->distance.resize(size_t(p->width) * size_t(p->height));
  tables->gain.resize(size_t(VignetGainCount(p->width, p->height)) + 1);
  CalcVignetTable(s.vignetAmount, s.vignetMidpoint, p->width, p->height, tables->distance.data(), tables->gain.data());
  // The 16-bit copy is made only if every distance fits; otherwise distance16 stays empty.
  if (std::all_of(tables->distance.begin(), tables->distance.end(), [](int32_t d) { return d >= 0 && d <= 0xFFFF; }))
    tables->distance16.assign(tables->distance.begin(), tables->distance.end());
  p->vignet = std::move(tables);
  ++p->vignetVersion;
}

// The clamped values are kept even while the effect is off, but the per-pixel tables are built
// only when it is on.
template <typename T>
HRESULT PL_SetVignet(Pipeline<T>* p, double amount, double midpoint) {
  PipelineSettings& s = p->settings;
  s.vignetAmount = std::clamp(amount, -100.0, 100.0);
  s.vignetMidpoint = std::clamp(midpoint, 0.0, 0.25);
  if (s.vignetEnable) PL_BuildVignet(p);
  return S_OK;
}

template <typename T>
HRESULT PL_SetHSB(Pipeline<T>* p, int32_t hue, int32_t saturation, int32_t brightness) {
  PipelineSettings& s = p->settings;
  if (Mono(p) || (hue == s.Hue && saturation == s.Saturation && brightness == s.Brightness)) return S_OK;
  LOG_DEBUG("%s: %d, %d, %d", "PL_SetHSB", hue, saturation, brightness);
  const int32_t oldBrightness = s.Brightness;
  s.Hue = std::clamp(hue, -180, 180);
  s.Saturation = std::clamp(saturation, 0, 255);
  s.Brightness = std::clamp(brightness, -255, 255);
  CalcHsbMatrix(p);
  // Brightness goes into the tone table, hue and saturation into the matrix, so a change of hue
  // alone spares the tone rebuild.
  if (s.Brightness != oldBrightness) PL_UpdateLut(p);
  return S_OK;
}

template <typename T>
HRESULT PL_SetContrastGamma(Pipeline<T>* p, int32_t contrast, int32_t gamma) {
  LOG_DEBUG("%s: %d, %d", "PL_SetContrastGamma", contrast, gamma);
  // Clamped before comparing, so asking for 300 while 255 is stored, with the same gamma, returns
  // S_FALSE and rebuilds nothing.
  contrast = std::clamp(contrast, -255, 255);
  gamma = std::clamp(gamma, 20, 180);
  PipelineSettings& s = p->settings;
  if (contrast == s.Contrast && gamma == s.Gamma) return S_FALSE;
  s.Contrast = contrast;
  s.Gamma = gamma;
  PL_UpdateLut(p);
  return S_OK;
}

template <typename T>
HRESULT PL_SetExpoTime(Pipeline<T>* p, uint32_t time) {
  LOG_DEBUG("%s: %u", "PL_SetExpoTime", time);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow; if expoMax is below expoMin, the result is expoMin.
  time = std::clamp(time, p->expoMin, std::max(p->expoMin, p->expoMax));
  // The new time and the restart of the auto-exposure counters are made under one lock, so another
  // holder of aeMutex sees them together.
  std::lock_guard<std::mutex> lock(p->aeMutex);
  p->lastTime = p->settings.ExposureTime = time;
  p->aeCounter = p->aeState = 0;
  return S_OK;
}

// Strength is in bits 0..15, radius in 16..23 and threshold in 24..31: 0x050300C8 means strength
// 200, radius 3, threshold 5. Radius 0 selects 2. Both checks come before the first store, so a
// refused value changes nothing.
template <typename T>
HRESULT PL_SetUSM(Pipeline<T>* p, uint32_t packed) {
  const uint32_t strength = packed & 0xFFFF, threshold = packed >> 24;
  uint32_t radius = (packed >> 16) & 0xFF;
  LOG_DEBUG("%s: strength = %d, radius = %d, threshold = %d", "PL_SetUSM", int(strength), int(radius), int(threshold));
  if (strength > kMaxUsmStrength) return E_INVALIDARG;
  if (radius == 0) radius = 2;
  if (radius > kMaxUsmRadius) return E_INVALIDARG;
  p->usmStrength = uint16_t(strength);
  p->usmRadius = uint8_t(radius);
  p->usmThreshold = uint8_t(threshold);
  return S_OK;
}

template <typename T>
void PL_SetDefectEnable(Pipeline<T>* p, bool on) {
  LOG_DEBUG("%s: %d", "PL_SetDefectEnable", on ? 1 : 0);
  p->settings.flags = on ? (p->settings.flags | kFlagDefect) : (p->settings.flags & ~kFlagDefect);
}

// Reports in the unit of the current mode. Gains are given relative to 128, so the 1..255 that
// PL_ApplySettings allows becomes -127..127.
template <typename T>
void NotifyWhiteBalance(Pipeline<T>* p) {
  if (p->store && p->store->TempTintMode()) {
    p->callbacks.TempTintProc(int(p->settings.WhiteBalanceTemp), int(p->settings.WhiteBalanceTint));
    return;
  }
  const int gains[3] = {p->wbGains[0] - 128, p->wbGains[1] - 128, p->wbGains[2] - 128};
  p->callbacks.WbGainProc(gains);
}

// The template bodies live in this source file, so callers elsewhere link against these
// instantiations. A new function template with outside callers needs a line here, and the two uses
// below cover both sample types.
#define VANTREL_SETTINGS_APPLY(T)                                                             \
  template void PL_UpdateLut<T>(Pipeline<T>*);                                                \
  template void PL_UpdateWBGain<T>(Pipeline<T>*);                                             \
  template void PL_UpdateCurve<T>(Pipeline<T>*);                                              \
  template const T* SelectCurveLut<T>(const Pipeline<T>*, uint8_t);                           \
  template void CalcLevelRangeLut<T>(Pipeline<T>*);                                           \
  template void CalcHsbMatrix<T>(Pipeline<T>*);                                               \
  template void PL_ApplySettings<T>(Pipeline<T>*, bool);                                      \
  template HRESULT PL_SetCurveTable<T>(Pipeline<T>*, const uint8_t*, const uint16_t*);        \
  template void PL_SetAutoExpoRange<T>(Pipeline<T>*, uint32_t, uint32_t, uint16_t, uint16_t); \
  template void PL_BuildVignet<T>(Pipeline<T>*);                                              \
  template HRESULT PL_SetVignet<T>(Pipeline<T>*, double, double);                             \
  template HRESULT PL_SetHSB<T>(Pipeline<T>*, int32_t, int32_t, int32_t);                     \
  template HRESULT PL_SetContrastGamma<T>(Pipeline<T>*, int32_t, int32_t);                    \
  template HRESULT PL_SetExpoTime<T>(Pipeline<T>*, uint32_t);                                 \
  template HRESULT PL_SetUSM<T>(Pipeline<T>*, uint32_t);                                      \
  template void PL_SetDefectEnable<T>(Pipeline<T>*, bool);                                    \
  template void NotifyWhiteBalance<T>(Pipeline<T>*);
VANTREL_SETTINGS_APPLY(uint8_t)
VANTREL_SETTINGS_APPLY(uint16_t)
#undef VANTREL_SETTINGS_APPLY

}  // namespace vantrel::pl
