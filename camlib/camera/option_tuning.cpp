// Option codes of the output family that tune the pipeline while it runs:
// automatic-exposure policy, thresholds and damping, static and dynamic
// defect correction, and pseudo colour. The pipeline thread reads these
// settings at its next frame.
#include "base/trace.h"
#include "camera/option_rules.h"
#include "device/cam.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"
#include "pipeline/core/pipeline.h"
#include "pipeline/isp/auto_exposure.h"

namespace vantrel {
namespace option {
namespace {

using Settings = pl::PipelineSettings;

constexpr uint32_t kColourSet = 0x80000000u;  // marks a pseudo colour as set
constexpr uint8_t kPseudoMaps = 26, kPseudoCustom = 255;

// A settings field with an accepted range; S_FALSE when unchanged.
template <typename T>
HRESULT PutRanged(BaseImpl& cam, T Settings::*field, int32_t low, int32_t high, int32_t value) {
  if (value < low || value > high) return E_INVALIDARG;
  return OnPipeline(cam, [&](auto* p) { return Store(p->settings.*field, value); });
}
template <typename T>
HRESULT GetField(BaseImpl& cam, T Settings::*field, int32_t* value) {
  return FromPipeline(cam, value, [&](auto* p) { return p->settings.*field; });
}

bool GainRange(const BaseImpl& cam) {
  const ModelSlot* s = SlotOf(cam);
  return s && s->gainMin < s->gainMax;
}

// 16: automatic-exposure policy; without a gain range only time is adjusted.
HRESULT PutAePolicy(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp policy = %d", "putOption", value);
  if (!GainRange(cam)) return value == 0 ? S_FALSE : E_INVALIDARG;
  if (value < 0 || value > 3) return E_INVALIDARG;
  LOG_DEBUG("%s: %hhd", "SetAePolicy", static_cast<int8_t>(value));
  return OnPipeline(cam, [&](auto* p) {
    if (p->settings.AePolicy == value) return S_FALSE;
    LOG_DEBUG("%s: %hhu", "PL_SetAePolicy", static_cast<uint8_t>(value));
    p->settings.AePolicy = static_cast<uint8_t>(value);
    return S_OK;
  });
}
HRESULT GetAePolicy(BaseImpl& cam, int32_t* value) { return GetField(cam, &Settings::AePolicy, value); }

// 41: the threshold sets both the starting and the re-trigger threshold.
HRESULT PutAeThreshold(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp threshold = %d", "putOption", value);
  if (value < 2 || value > 15) return E_INVALIDARG;
  LOG_DEBUG("%s: %d", "SetAeThreshold", value);
  return OnPipeline(cam, [&](auto* p) {
    const auto v = static_cast<uint32_t>(value);
    if (p->settings.AeThreshold == v && p->settings.AeThldTrigger == v) return S_FALSE;
    LOG_DEBUG("%s: %d", "PL_SetAeThreshold", value);
    p->settings.AeThreshold = p->settings.AeThldTrigger = p->aeThreshold = v;
    return S_OK;
  });
}
HRESULT GetAeThreshold(BaseImpl& cam, int32_t* value) { return GetField(cam, &Settings::AeThreshold, value); }

// 125: the threshold the loop switches to once converged.
HRESULT PutAeThldTrigger(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp thld trigger = %d", "putOption", value);
  LOG_DEBUG("%s: %d", "SetAeThldTrigger", value);
  return PutRanged(cam, &Settings::AeThldTrigger, 2, 64, value);
}
HRESULT GetAeThldTrigger(BaseImpl& cam, int32_t* value) { return GetField(cam, &Settings::AeThldTrigger, value); }

// 96 and 97: damping of exposure-time and gain steps.
constexpr int32_t kMaxDamp = 1000;
HRESULT PutTimeDamp(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp expotime damp = %d", "putOption", value);
  LOG_DEBUG("%s: %hhu", "SetExpoTimeDamp", static_cast<uint8_t>(value));
  return PutRanged(cam, &Settings::ExpoTimeDamp, 0, kMaxDamp, value);
}
HRESULT GetTimeDamp(BaseImpl& cam, int32_t* value) { return GetField(cam, &Settings::ExpoTimeDamp, value); }
HRESULT PutGainDamp(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp gain damp = %d", "putOption", value);
  LOG_DEBUG("%s: %hhu", "SetExpoGainDamp", static_cast<uint8_t>(value));
  return PutRanged(cam, &Settings::ExpoGainDamp, 0, kMaxDamp, value);
}
HRESULT GetGainDamp(BaseImpl& cam, int32_t* value) { return GetField(cam, &Settings::ExpoGainDamp, value); }

// 104: what automatic exposure does on over-exposure.
HRESULT PutOverPolicy(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: autoexp overexp policy = %u", "putOption", static_cast<uint32_t>(value));
  LOG_DEBUG("%s: %u", "SetOverPolicy", static_cast<uint32_t>(value));
  return OnPipeline(
      cam, [&](auto* p) { return pl::PL_SetOverPolicy(p, static_cast<uint32_t>(value)) == 1 ? S_FALSE : S_OK; });
}
HRESULT GetOverPolicy(BaseImpl& cam, int32_t* value) {
  return FromPipeline(cam, value, [](auto* p) { return p->aeOverPolicy; });
}

// 64, 0x1006, 0x1005: static defect correction in the pipeline and, where
// the device has it, in the device.
bool HwDefect(const BaseImpl& cam) { return (Caps(cam) & devcap::kHwDefect) && cam.device && cam.device->IsOpened(); }
HRESULT SoftwareDefect(BaseImpl& cam, int32_t value) {
  return OnPipeline(cam, [&](auto* p) {
    pl::PL_SetDefectEnable(p, value != 0);
    return S_OK;
  });
}
HRESULT PutDefect(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: %d", "SetDefectEanble", value);
  // The pipeline's correction is the one the host sees; the device's own
  // result does not change the answer.
  if (HwDefect(cam)) cam.device->SetHwDefect(value != 0);
  return SoftwareDefect(cam, value);
}
HRESULT GetDefect(BaseImpl& cam, int32_t* value) {
  if (!value) return E_POINTER;
  *value = 1;
  OnPipeline(cam, [&](auto* p) {
    *value = (p->settings.flags & pl::kFlagDefect) ? 1 : 0;
    return S_OK;
  });
  return S_OK;
}
HRESULT PutDefectSw(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: %d", "SetDefectSW", value);
  return SoftwareDefect(cam, value);
}
HRESULT PutDefectHw(BaseImpl& cam, int32_t value) {
  if (!(Caps(cam) & devcap::kHwDefect)) return E_NOTIMPL;
  LOG_DEBUG("%s: %d", "SetDefectHW", value);
  return HwDefect(cam) ? cam.device->SetHwDefect(value != 0) : E_UNEXPECTED;
}

// 86: the two dynamic-defect thresholds, high and low 16 bits, each 0..100.
HRESULT PutDynamicDefect(BaseImpl& cam, int32_t value) {
  const auto hot = static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16);
  const auto cold = static_cast<uint16_t>(value & 0xFFFF);
  LOG_DEBUG("%s: dynamic defect = %hu, %hu", "putOption", hot, cold);
  if (hot > 100 || cold > 100) return E_INVALIDARG;
  LOG_DEBUG("%s: %hu, %hu", "SetDynamicDefect", hot, cold);
  return OnPipeline(cam, [&](auto* p) {
    if (p->settings.DefectT1 == hot && p->settings.DefectT2 == cold) return S_FALSE;
    LOG_DEBUG("%s: %hu, %hu", "PL_SetDynamicDefect", hot, cold);
    p->settings.DefectT1 = static_cast<uint8_t>(hot);
    p->settings.DefectT2 = static_cast<uint8_t>(cold);
    return S_OK;
  });
}
HRESULT GetDynamicDefect(BaseImpl& cam, int32_t* value) {
  return FromPipeline(cam, value, [](auto* p) { return p->settings.DefectT1 << 16 | p->settings.DefectT2; });
}

// 99, 100, 101: pseudo colour, not for single-channel output.
bool SingleChannel(const BaseImpl& cam) { return cam.pl && (cam.pl->rgbMode == 3 || cam.pl->rgbMode == 4); }

template <typename T>
HRESULT PutPseudo(BaseImpl& cam, T Settings::*field, T stored) {
  if (SingleChannel(cam)) return E_NOTIMPL;
  return OnPipeline(cam, [&](auto* p) {
    const HRESULT hr = Store(p->settings.*field, stored);
    if (hr == S_OK) pl::CalcPseudoColorLut(p);
    return hr;
  });
}
HRESULT PutPseudoColour(BaseImpl& cam, uint32_t Settings::*field, const char* tag, int32_t value) {
  LOG_DEBUG("%s: 0x%08x", tag, static_cast<uint32_t>(value));
  if (static_cast<uint32_t>(value) >> 24) return E_INVALIDARG;
  return PutPseudo(cam, field, static_cast<uint32_t>(value) | kColourSet);
}
HRESULT GetPseudoColour(BaseImpl& cam, uint32_t Settings::*field, int32_t* value) {
  if (!value) return E_POINTER;
  return OnPipeline(cam, [&](auto* p) {
    const uint32_t v = p->settings.*field;
    if (!(v & kColourSet)) return E_NOTIMPL;
    *value = static_cast<int32_t>(v & ~kColourSet);
    return S_OK;
  });
}
HRESULT PutPseudoStart(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: pseudo color start = %u", "putOption", static_cast<uint32_t>(value));
  return PutPseudoColour(cam, &Settings::PseudoStart, "SetPseudoStart", value);
}
HRESULT GetPseudoStart(BaseImpl& cam, int32_t* value) { return GetPseudoColour(cam, &Settings::PseudoStart, value); }
HRESULT PutPseudoEnd(BaseImpl& cam, int32_t value) {
  LOG_DEBUG("%s: pseudo color end = %u", "putOption", static_cast<uint32_t>(value));
  return PutPseudoColour(cam, &Settings::PseudoEnd, "SetPseudoEnd", value);
}
HRESULT GetPseudoEnd(BaseImpl& cam, int32_t* value) { return GetPseudoColour(cam, &Settings::PseudoEnd, value); }

HRESULT PutPseudoEnable(BaseImpl& cam, int32_t value) {
  const auto map = static_cast<uint8_t>(value & 0xFF);
  LOG_DEBUG("%s: pseudo color enable = %hhu", "putOption", map);
  if (map > kPseudoMaps && map != kPseudoCustom) return E_INVALIDARG;
  LOG_DEBUG("%s: %hhu", "SetPseudoEnable", map);
  return PutPseudo(cam, &Settings::PseudoEnable, map);
}
HRESULT GetPseudoEnable(BaseImpl& cam, int32_t* value) {
  return FromPipeline(cam, value, [](auto* p) { return static_cast<int8_t>(p->settings.PseudoEnable); });
}

constexpr Row kRows[] = {
    {NX_OPTION_AUTOEXP_POLICY, PutAePolicy, GetAePolicy},
    {NX_OPTION_AUTOEXP_THRESHOLD, PutAeThreshold, GetAeThreshold},
    {NX_OPTION_DEFECT_PIXEL, PutDefect, GetDefect},
    {NX_OPTION_DYNAMIC_DEFECT, PutDynamicDefect, GetDynamicDefect},
    {NX_OPTION_AUTOEXP_EXPOTIME_DAMP, PutTimeDamp, GetTimeDamp},
    {NX_OPTION_AUTOEXP_GAIN_DAMP, PutGainDamp, GetGainDamp},
    {NX_OPTION_PSEUDO_COLOR_START, PutPseudoStart, GetPseudoStart},
    {NX_OPTION_PSEUDO_COLOR_END, PutPseudoEnd, GetPseudoEnd},
    {NX_OPTION_PSEUDO_COLOR_ENABLE, PutPseudoEnable, GetPseudoEnable},
    {NX_OPTION_OVEREXP_POLICY, PutOverPolicy, GetOverPolicy},
    {NX_OPTION_AUTOEXP_THRESHOLD_TRIGGER, PutAeThldTrigger, GetAeThldTrigger},
    {NX_OPTION_DEFECT_HW, PutDefectHw, NoValue},
    {NX_OPTION_DEFECT_SW, PutDefectSw, NoValue},
};

}  // namespace

Family TuningOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
