// BaseImpl: the small ICam slots that read the model record or the
// resolution state.
#include <type_traits>
#include <utility>

#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"

namespace vantrel {

namespace {

constexpr int16_t kTempMin = -1000;
constexpr int16_t kTempMax = 1000;
constexpr uint32_t kTempCacheMs = 1000;

bool ValidTemperature(int16_t t) { return t >= kTempMin && t <= kTempMax; }

uint32_t EvenBinned(uint32_t size, uint32_t factor) { return (size / factor) & ~1u; }

void Put(int32_t* out, uint32_t value) {
  if (out) *out = static_cast<int32_t>(value);
}

}  // namespace

int32_t BaseImpl::findResolution(uint32_t width, uint32_t height) const {
  if (!model || (width == 0 && height == 0)) return -1;
  for (uint32_t i = 0; i < model->preview && i < kMaxResolutions; ++i) {
    const Resolution& r = model->res[i];
    if ((width == 0 || r.width == width) && (height == 0 || r.height == height)) return static_cast<int32_t>(i);
  }
  return -1;
}

uint32_t BaseImpl::CurrentResolution() const { return device && device->resIndex ? device->resIndex->load() : 0; }

HRESULT BaseImpl::put_Size(uint32_t width, uint32_t height) {
  const int32_t index = findResolution(width, height);
  if (index < 0) {
    LOG_ERROR("%s: bad, %d x %d", "put_Size", static_cast<int>(width), static_cast<int>(height));
    return E_INVALIDARG;
  }
  return put_eSize(static_cast<uint32_t>(index));
}

HRESULT BaseImpl::get_Size(int32_t* width, int32_t* height) {
  return get_Resolution(CurrentResolution(), width, height);
}

HRESULT BaseImpl::get_eSize(uint32_t* res) {
  if (!res) return E_POINTER;
  *res = CurrentResolution();
  return S_OK;
}

HRESULT BaseImpl::get_Resolution(uint32_t index, int32_t* width, int32_t* height) {
  if (!model || index >= model->preview || index >= kMaxResolutions) return E_INVALIDARG;
  Put(width, model->res[index].width);
  Put(height, model->res[index].height);
  return S_OK;
}

HRESULT BaseImpl::get_ResolutionRatio(uint32_t index, int32_t* num, int32_t* den) {
  if (!model || index >= model->preview) return E_INVALIDARG;
  const ResolutionRow* row = Row(index);
  if (!row) return E_UNEXPECTED;
  Put(num, row->pitchNum);
  Put(den, row->pitchDen);
  return S_OK;
}

// The pitch of resolution `index` scaled by the software binning.
HRESULT BaseImpl::get_PixelSize(uint32_t index, float* x, float* y) {
  if (!model || index >= model->preview) return E_INVALIDARG;
  if (!x && !y) return E_POINTER;
  const ResolutionRow* row = Row(index);
  if (!row || row->pitchDen == 0) return E_UNEXPECTED;
  const float num = static_cast<float>(row->pitchNum), den = static_cast<float>(row->pitchDen);
  const float binX = device ? device->binX : 1, binY = device ? device->binY : 1;
  if (x) *x = model->xpixsz * num / den * binX;
  if (y) *y = model->ypixsz * num / den * binY;
  return S_OK;
}

HRESULT BaseImpl::put_ExpoCallback(ExpoCallback fn, void* ctx) {
  expoCallback.Set(fn, ctx);
  return S_OK;
}

HRESULT BaseImpl::put_ChromeCallback(ChromeCallback fn, void* ctx) {
  chromeCallback.Set(fn, ctx);
  return S_OK;
}

HRESULT BaseImpl::put_RawCallback(RawCallback fn, void* ctx) {
  rawCallback.Set(fn, ctx);
  return S_OK;
}

// The host's frame callbacks, of the very types the pipeline calls them by.
static_assert(std::is_same_v<HistogramCallbackV2, PlBase::HistogramV2Fn>, "one full-depth histogram type");
static_assert(std::is_same_v<DemosaicCallback, pl::DemosaicCallback>, "one demosaic callback type");
static_assert(std::is_same_v<ProcessCallback, pl::StageHook>, "one stage hook type");

HRESULT BaseImpl::GetHistogramV2(HistogramCallbackV2 fn, void* ctx) {
  if (!pl) return E_UNEXPECTED;
  pl->BindHistogramV2(fn, ctx);
  return S_OK;
}

HRESULT BaseImpl::put_Demosaic(DemosaicCallback fn, void* ctx) {
  if (!pl) return E_UNEXPECTED;
  pl->BindDemosaic(fn, ctx);
  return S_OK;
}

HRESULT BaseImpl::put_Process(ProcessCallback fn, void* ctx) {
  if (!pl) return E_UNEXPECTED;
  pl->BindProcess(fn, ctx);
  return S_OK;
}

HRESULT BaseImpl::get_MaxSpeed() { return model ? static_cast<HRESULT>(model->maxspeed) : 0; }
HRESULT BaseImpl::get_ResolutionNumber() { return model ? static_cast<HRESULT>(model->preview) : 0; }
HRESULT BaseImpl::get_MaxBitDepth() { return slot() ? slot()->bitdepth : 0; }
HRESULT BaseImpl::get_Field() { return slot() ? slot()->field : 0; }
const CamModel* BaseImpl::query_Model() { return model; }

HRESULT BaseImpl::get_ExpoAGainRange(uint16_t* min, uint16_t* max, uint16_t* def) {
  const ModelSlot* s = slot();
  if (!s) return E_UNEXPECTED;
  if (min) *min = s->gainMin;
  if (max) *max = s->gainMax;
  if (def) *def = s->gainDef;
  return S_OK;
}

HRESULT BaseImpl::get_MonoMode() { return model && (model->flag & modelflag::kMono) ? S_OK : S_FALSE; }

HRESULT BaseImpl::get_ModelFlag(uint64_t* flag) {
  if (!flag) return E_POINTER;
  *flag = model ? model->flag : 0;
  return S_OK;
}

HRESULT BaseImpl::get_FanMaxSpeed() {
  if (!model || !(model->flag & modelflag::kFan)) return E_NOTIMPL;
  return static_cast<HRESULT>(model->maxfanspeed);
}

HRESULT BaseImpl::put_HighBitDepth(int32_t high) {
  if (IsAccessory()) return E_NOTIMPL;
  return putOption(NX_OPTION_BITDEPTH, high ? 1 : 0);
}

HRESULT BaseImpl::put_PixelFormat(int32_t format) {
  if (IsAccessory()) return E_NOTIMPL;
  return putOption(NX_OPTION_PIXEL_FORMAT, format);
}

HRESULT BaseImpl::put_Option(uint32_t option, int32_t value) {
  if (!IsAccessory()) return putOption(option, value);
  return PutAccessoryOption(option, value);
}

HRESULT BaseImpl::put_Temperature(int16_t temperature) { return put_TECTarget(temperature); }

HRESULT BaseImpl::get_Fan(int16_t* speed) {
  if (!model || !(model->flag & modelflag::kFan)) return E_NOTIMPL;
  if (!speed) return E_POINTER;
  *speed = pl ? static_cast<int16_t>(pl->fan) : 0;
  return S_OK;
}

HRESULT BaseImpl::get_TEC(int32_t* on) {
  if (!model || !(model->flag & modelflag::kTecOnOff)) return E_NOTIMPL;
  if (!on) return E_POINTER;
  if (!(model->flag & modelflag::kTec)) {
    *on = 0;
    return S_OK;
  }
  *on = pl ? static_cast<int32_t>(pl->tec) : 1;
  return S_OK;
}

HRESULT BaseImpl::get_TECTarget(int32_t* target) {
  if (!model || !(model->flag & modelflag::kTecOnOff)) return E_NOTIMPL;
  if (!target) return E_POINTER;
  if (!pl) return E_UNEXPECTED;
  *target = pl->tecTarget;
  return S_OK;
}

HRESULT BaseImpl::get_Temperature(int16_t* temperature) {
  if (!model || !(model->flag & modelflag::kTemperature)) return E_NOTIMPL;
  if (!temperature) return E_POINTER;
  if (deviceError) return E_UNEXPECTED;
  const HRESULT open = EnsureOpen();
  if (open < 0) return open;
  int16_t value = 0;
  const HRESULT hr = ReadTemperature(&value);
  const uint32_t now = host::MonotonicMs();
  if (hr < 0 || !ValidTemperature(value)) {
    if (ValidTemperature(cachedTemperature) && now - cachedTemperatureTime <= kTempCacheMs) {
      *temperature = cachedTemperature;
      return S_OK;
    }
    return hr < 0 ? hr : E_FAIL;
  }
  cachedTemperature = value;
  cachedTemperatureTime = now;
  *temperature = value;
  return hr;
}

HRESULT BaseImpl::get_FinalSize(int32_t* width, int32_t* height) {
  if (!width || !height) return E_POINTER;
  if (!device) return E_UNEXPECTED;
  const uint32_t frameW = device->BinnedWidth(), frameH = device->BinnedHeight();
  const uint32_t* r = device->roi;
  uint32_t w = frameW, h = frameH;
  if (r[0] || r[1] || r[2] || r[3]) {
    w = r[2] - r[0];
    h = r[3] - r[1];
    if (w >= frameW && h >= frameH) {
      w = frameW;
      h = frameH;
    }
  }
  const uint32_t factor = DeviceBinByte() & 0x0F;
  if (factor > 1) {
    w = EvenBinned(w, factor);
    h = EvenBinned(h, factor);
  }
  if (PipelineSwapsAxes()) std::swap(w, h);
  *width = static_cast<int32_t>(w);
  *height = static_cast<int32_t>(h);
  return S_OK;
}

}  // namespace vantrel
