// BaseImpl: one-push white and black balance, black balance, the level range
// and the black level in the sensor's native width.
#include "base/hresult.h"
#include "base/implcfg.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_pipeline.h"
#include "pipeline/isp/balance.h"

namespace vantrel {
namespace {

// Black-balance ceilings of cameras deeper than 8 bits, by the deepest raw
// format the model offers; the first row that matches wins.
struct BlackCeiling {
  uint64_t flags;
  uint32_t max;
};
constexpr BlackCeiling kBlackCeilings[] = {
    {modelflag::kRaw10 | modelflag::kRaw10Pack, 1024},
    {modelflag::kRaw11, 2048},
    {modelflag::kRaw12 | modelflag::kGmcy12 | modelflag::kRaw12Pack, 4096},
    {modelflag::kRaw14, 16384},
};
// Ceilings are inclusive, as put_BlackBalance refuses only levels above them. No 16-bit level can
// exceed 65536, so the wide ceiling lets every value through.
constexpr uint32_t kEightBitCeiling = 256, kWideCeiling = 65536;

// The pipeline's completion calls, turned into the camera's notifications.
void TempTintDone(int32_t temp, int32_t tint, void* ctx) { static_cast<ImplCallback*>(ctx)->OnTempTint(temp, tint); }
void GainsDone(const int32_t gains[3], void* ctx) { static_cast<ImplCallback*>(ctx)->OnWhiteBalanceGain(gains); }
void BlackDone(const uint16_t levels[3], void* ctx) { static_cast<ImplCallback*>(ctx)->OnBlackBalance(levels); }

}  // namespace

// False without a model, so the callers then treat the camera as colour.
bool BaseImpl::MonoModel() const { return model && (model->flag & modelflag::kMono); }

// The current pixel format counts as well as the model's depth: a 12-bit model whose pipeline is
// set to an 8-bit format gets 256, and so does a camera without a pipeline object.
uint32_t BaseImpl::BlackBalanceCeiling() const {
  const ModelSlot* s = slot();
  const uint8_t depth = s ? s->bitdepth : 8;
  if (depth <= 8 || !pl || PixelFormatBits(pl->pixelFormat) <= 8) return kEightBitCeiling;
  for (const BlackCeiling& c : kBlackCeilings)
    if (model->flag & c.flags) return c.max;
  return kWideCeiling;
}

// One-push balance for configurations that work in temperature and tint; AwbInit takes the others,
// so a colour camera with a configuration supports exactly one of the two. Without a configuration
// this one refuses and AwbInit goes ahead.
HRESULT BaseImpl::AwbOnce(TempTintCallback fn, void* ctx) {
  if (MonoModel()) return E_NOTIMPL;
  if (!started || !pl) return E_UNEXPECTED;
  tempTintCallback.Set(fn, ctx);
  LOG_DEBUG("%s", "AwbOnce");
  if (!cfg || !cfg->tempTint) return E_NOTIMPL;
  // The cast to ImplCallback* must come before the conversion to void*, because TempTintDone casts
  // the context back to that very type. A plain `this` could carry a different address.
  pl->awbOnceDone.Set(TempTintDone, static_cast<ImplCallback*>(this));
  // Stays the result if the lambda below is not run.
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*pl, [&](auto* p) { hr = pl::PL_AwbOnce(p); });
  return hr;
}

HRESULT BaseImpl::AwbInit(WhiteBalanceCallback fn, void* ctx) {
  if (MonoModel()) return E_NOTIMPL;
  if (!started || !pl) return E_UNEXPECTED;
  wbGainCallback.Set(fn, ctx);
  LOG_DEBUG("%s", "AwbInit");
  if (cfg && cfg->tempTint) return E_NOTIMPL;
  pl->awbInitDone.Set(GainsDone, static_cast<ImplCallback*>(this));
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*pl, [&](auto* p) { hr = pl::PL_AwbInit(p); });
  return hr;
}

// Unlike the white balance calls, this accepts mono models and does not look at the configuration.
HRESULT BaseImpl::AbbOnce(BlackBalanceCallback fn, void* ctx) {
  if (!started || !pl) return E_UNEXPECTED;
  blackBalanceCallback.Set(fn, ctx);
  LOG_DEBUG("%s", "AbbOnce");
  pl->abbOnceDone.Set(BlackDone, static_cast<ImplCallback*>(this));
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*pl, [&](auto* p) { hr = pl::PL_AbbOnce(p); });
  return hr;
}

HRESULT BaseImpl::put_BlackBalance(const uint16_t level[3]) {
  if (!level) return E_POINTER;
  // A mono camera has one black level, so 10, 10, 10 passes and 10, 10, 12 is refused.
  if (MonoModel() && (level[0] != level[1] || level[1] != level[2])) return E_INVALIDARG;
  const uint32_t ceiling = BlackBalanceCeiling();
  for (int k = 0; k < 3; ++k)
    if (level[k] > ceiling) return E_INVALIDARG;
  // Tested after the levels: without a pipeline object the ceiling is 256, so a level of 300
  // returns E_INVALIDARG, not E_UNEXPECTED.
  if (!pl || !pl->HasPipeline()) return E_UNEXPECTED;
  LOG_DEBUG("%s: %d, %d, %d", "PL_SetBlackBalance", level[0], level[1], level[2]);
  pl->SetPipelineBlackBalance(level);
  return S_OK;
}

HRESULT BaseImpl::get_BlackBalance(uint16_t level[3]) {
  if (!level) return E_POINTER;
  return pl && pl->PipelineBlackBalance(level) ? S_OK : E_UNEXPECTED;
}

HRESULT BaseImpl::put_LevelRange(const uint16_t low[4], const uint16_t high[4]) {
  if (!low || !high) return E_POINTER;
  LOG_DEBUG("%s: low = %hu, %hu, %hu, %hu; high = %hu, %hu, %hu, %hu", "put_LevelRange", low[0], low[1], low[2], low[3],
            high[0], high[1], high[2], high[3]);
  if (!pl) return E_UNEXPECTED;
  // True also when no model is known; only the kMono16Range flag turns it off.
  const bool rebuild = !(model && (model->flag & modelflag::kMono16Range));
  return pl->StoreLevels(low, high, rebuild) ? S_OK : E_UNEXPECTED;
}

HRESULT BaseImpl::get_LevelRange(uint16_t low[4], uint16_t high[4]) {
  if (!low || !high) return E_POINTER;
  if (!pl || !pl->HasPipeline()) return E_UNEXPECTED;
  pl->GetHwLevelRange(nullptr, nullptr, low, high);
  return S_OK;
}

HRESULT BaseImpl::put_LevelRangeV2(uint16_t mode, const RECT* roi, const uint16_t low[4], const uint16_t high[4]) {
  if (!pl) return E_UNEXPECTED;
  if (roi) {
    // Without a device the alignment is 1, which every region meets. An alignment of 0 skips the
    // test, which would otherwise divide by zero.
    const uint32_t align = device ? device->GetLevelRangeAlign() : 1;
    // Taken in 64 bits, since right minus left can overflow 32. With an alignment of 4, left 8 and
    // right 20 give width 12 and pass; right 22 gives 14 and is refused. Top and bottom are not
    // tested.
    const int64_t width = int64_t{roi->right} - roi->left;
    if (align && (roi->left % int64_t{align} != 0 || width % int64_t{align} != 0)) return E_INVALIDARG;
  }
  // The mode travels as 16 bits; -1 and -2 arrive as 0xFFFF and 0xFFFE.
  return pl->SetLevelRangeV2(static_cast<int16_t>(mode), roi, low, high);
}

HRESULT BaseImpl::get_LevelRangeV2(uint16_t* mode, RECT* roi, uint16_t low[4], uint16_t high[4]) {
  if (!pl) return E_UNEXPECTED;
  // The pipeline's mode is signed and the host's is not: -1 reaches the host as 0xFFFF. The host
  // may pass a null mode.
  int16_t m = 0;
  pl->GetHwLevelRange(&m, roi, low, high);
  if (mode) *mode = static_cast<uint16_t>(m);
  return S_OK;
}

HRESULT BaseImpl::LevelRangeAuto() {
  if (!started || !pl) return E_UNEXPECTED;
  LOG_DEBUG("%s", "LevelRangeAuto");
  pl->PlbLevelRangeAuto();
  return S_OK;
}

// Option 0x80000015: the black level in the units of the deepest format the
// model offers, without scaling to the current format.
HRESULT BaseImpl::putNativeBlackLevel(int32_t value) {
  if (!model || !(model->flag & modelflag::kBlackLevel) || !pl) return E_NOTIMPL;
  if (value < 0 || value > 0xFFFF) return E_INVALIDARG;
  // An unchanged level returns S_FALSE without calling SetBlackLevel. The range test above has to
  // come first: cut to 16 bits, 65536 would compare as 0.
  if (static_cast<uint16_t>(value) == pl->blackLevel) return S_FALSE;
  return pl->SetBlackLevel(static_cast<uint16_t>(value));
}

HRESULT BaseImpl::getNativeBlackLevel(int32_t* value) {
  if (!model || !(model->flag & modelflag::kBlackLevel) || !pl) return E_NOTIMPL;
  if (!value) return E_POINTER;
  *value = pl->blackLevel;
  return S_OK;
}

// A null camera, or one that is not a BaseImpl, yields E_NOTIMPL. `value` is read only for a put
// and `out` is used only for a get.
HRESULT NativeBlackLevelOption(ICam* cam, bool put, int32_t value, int32_t* out) {
  auto* impl = dynamic_cast<BaseImpl*>(cam);
  if (!impl) return E_NOTIMPL;
  return put ? impl->putNativeBlackLevel(value) : impl->getNativeBlackLevel(out);
}

}  // namespace vantrel
