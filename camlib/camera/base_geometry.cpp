// BaseImpl: the preview resolution, the picture's orientation and sampling
// (flips, bin/skip mode), the mains frequency, vignetting and the common
// metering rectangle with its blinking display. Pipeline settings are
// written in place; the pipeline thread reads them with its next frame.
#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace {

constexpr uint8_t kFlipHorizontal = 0x1;
constexpr uint8_t kFlipVertical = 0x2;
constexpr int32_t kLightFrequencyMax = 2;

// Calls f with the camera's pipeline; E_UNEXPECTED when there is none.
template <class F>
HRESULT InPipeline(PlBase* pl, F&& f) {
  HRESULT hr = E_UNEXPECTED;
  if (pl) WithPipeline(*pl, [&](auto* p) { hr = f(p); });
  return hr;
}

// One value of the pipeline copied out; null E_POINTER, no pipeline E_UNEXPECTED.
template <class T, class Get>
HRESULT ReadPipeline(PlBase* pl, T* out, Get&& get) {
  if (!out) return E_POINTER;
  return InPipeline(pl, [&](auto* p) {
    *out = get(*p);
    return S_OK;
  });
}

HRESULT PutFlip(PlBase* pl, uint8_t bit, int32_t on) {
  return InPipeline(pl, [&](auto* p) {
    uint8_t& mirror = p->settings.MirrorDirection;
    const uint8_t next = on ? uint8_t(mirror | bit) : uint8_t(mirror & ~bit);
    if (next == mirror) return S_FALSE;
    mirror = next;
    return S_OK;
  });
}

HRESULT GetFlip(PlBase* pl, uint8_t bit, int32_t* out) {
  return ReadPipeline(pl, out, [&](const auto& p) { return (p.settings.MirrorDirection & bit) ? 1 : 0; });
}

// The vignetting amount and midpoint go to the pipeline together; it clamps
// them and rebuilds its tables.
HRESULT PutVignet(PlBase* pl, const double* amount, const double* midpoint) {
  return InPipeline(pl, [&](auto* p) {
    return pl::PL_SetVignet(p, amount ? *amount : p->settings.vignetAmount,
                            midpoint ? *midpoint : p->settings.vignetMidpoint);
  });
}

// The integer vignetting forms: the amount in degrees, of which the
// pipeline keeps 0.6 of the angle in radians, and the midpoint in steps of
// 0.0025. Reading back truncates towards zero.
constexpr double kPi = 3.14159265358979323846;
constexpr double kAmountScale = 0.6 * kPi;  // 1.8849555921538759
constexpr double kMidpointStep = 0.0025;

// One integer read back from the pipeline; a null out is skipped, no
// pipeline E_UNEXPECTED.
template <class Get>
HRESULT ReadVignetInt(PlBase* pl, int32_t* out, Get&& get) {
  return InPipeline(pl, [&](auto* p) {
    const int32_t value = get(p->settings);
    if (out) *out = value;
    return S_OK;
  });
}

}  // namespace

// A new resolution rebuilds the pipeline, so it waits until every stream
// thread is gone; the region of the old resolution no longer fits.
HRESULT BaseImpl::put_eSize(uint32_t res) {
  if (!model || res >= model->preview) {
    LOG_ERROR("%s: bad, %u", "put_eSize", res);
    return E_INVALIDARG;
  }
  if (started.load() || AnyStreamThread()) {
    LOG_ERROR("%s: unexpected", "put_eSize");
    return E_UNEXPECTED;
  }
  if (!device || !pl) return E_UNEXPECTED;
  if (res == CurrentResolution()) return S_OK;
  device->ClearRegion();
  LOG_DEBUG("%s: res = %hhu", "SetRes", static_cast<uint8_t>(res));
  pl->resolution = static_cast<uint8_t>(res);
  if (cfg && cfg->active() && (model->flag & modelflag::kPreciseFrameRate)) pl->preciseRate = 0;
  pl->PlbInit(pl->pixelFormat, false);
  RestoreRoi();
  return S_OK;
}

HRESULT BaseImpl::get_VFlip(int32_t* flip) { return GetFlip(pl, kFlipVertical, flip); }
HRESULT BaseImpl::put_VFlip(int32_t flip) { return PutFlip(pl, kFlipVertical, flip); }
HRESULT BaseImpl::get_HFlip(int32_t* flip) { return GetFlip(pl, kFlipHorizontal, flip); }
HRESULT BaseImpl::put_HFlip(int32_t flip) { return PutFlip(pl, kFlipHorizontal, flip); }

HRESULT BaseImpl::put_Mode(int32_t skip) {
  if (!model || !(model->flag & modelflag::kBinSkip)) return E_NOTIMPL;
  if (!pl) return E_UNEXPECTED;
  const HRESULT hr = pl->SetBinSkipMode(skip);
  if (hr >= 0 && cfg && cfg->active()) cfg->PutInt("Skip", skip);
  return hr;
}

HRESULT BaseImpl::get_Mode(int32_t* skip) {
  if (!model || !(model->flag & modelflag::kBinSkip)) return E_NOTIMPL;
  if (!skip) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  *skip = static_cast<int32_t>(pl->skip);
  return S_OK;
}

// The pipeline side keeps the frequency in a byte: anything outside 0..2 is
// refused here, before it could wrap into range.
HRESULT BaseImpl::put_HZ(int32_t frequency) {
  if (frequency < 0 || frequency > kLightFrequencyMax) return E_INVALIDARG;
  return pl ? pl->SetLightFrequency(frequency) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_HZ(int32_t* frequency) {
  if (!frequency) return E_POINTER;
  *frequency = 0;
  if (pl) WithPipeline(*pl, [&](auto* p) { *frequency = p->settings.HZ50; });
  return S_OK;
}

HRESULT BaseImpl::put_VignetEnable(int32_t enable) { return pl ? pl->SetVignetEnable(enable != 0) : E_UNEXPECTED; }

HRESULT BaseImpl::get_VignetEnable(int32_t* enable) {
  return ReadPipeline(pl, enable, [](const auto& p) { return p.settings.vignetEnable ? 1 : 0; });
}

HRESULT BaseImpl::put_VignetAmountReal(double amount) { return PutVignet(pl, &amount, nullptr); }
HRESULT BaseImpl::put_VignetMidPointReal(double midpoint) { return PutVignet(pl, nullptr, &midpoint); }

HRESULT BaseImpl::get_VignetAmountReal(double* amount) {
  return ReadPipeline(pl, amount, [](const auto& p) { return p.settings.vignetAmount; });
}

HRESULT BaseImpl::get_VignetMidPointReal(double* midpoint) {
  return ReadPipeline(pl, midpoint, [](const auto& p) { return p.settings.vignetMidpoint; });
}

HRESULT BaseImpl::put_VignetAmountInt(int32_t amount) {
  const double real = amount * kPi / 180 * 0.6;
  return PutVignet(pl, &real, nullptr);
}

HRESULT BaseImpl::get_VignetAmountInt(int32_t* amount) {
  return ReadVignetInt(pl, amount, [](const pl::PipelineSettings& s) {
    return static_cast<int32_t>(s.vignetAmount * 180 / kAmountScale);
  });
}

HRESULT BaseImpl::put_VignetMidPointInt(int32_t midpoint) {
  const double real = midpoint * kMidpointStep;
  return PutVignet(pl, nullptr, &real);
}

HRESULT BaseImpl::get_VignetMidPointInt(int32_t* midpoint) {
  return ReadVignetInt(pl, midpoint,
                       [](const pl::PipelineSettings& s) { return static_cast<int32_t>(s.vignetMidpoint * 100 * 4); });
}

HRESULT BaseImpl::put_CommonAuxRect(const RECT* rect) {
  if (!rect) return E_POINTER;
  return pl ? pl->SetAuxRect(*rect) : E_UNEXPECTED;
}

HRESULT BaseImpl::get_CommonAuxRect(RECT* rect) {
  return ReadPipeline(pl, rect, [](const auto& p) {
    return RECT{p.awbRect.left, p.awbRect.top, p.awbRect.right, p.awbRect.bottom};
  });
}

HRESULT BaseImpl::put_AuxRectBlink(int32_t show) {
  return InPipeline(pl, [&](auto* p) {
    p->aeMarker = show != 0;
    return S_OK;
  });
}

HRESULT BaseImpl::get_AuxRectBlink(int32_t* show) {
  return ReadPipeline(pl, show, [](const auto& p) { return p.aeMarker ? 1 : 0; });
}

}  // namespace vantrel
