// PlBase: the flat-field, dark-field and fixed-pattern-noise corrections
// (one-shot calibrations and status switches), the automatic-exposure
// percent, anti-shutter and the tone-curve choice.
#include "base/trace.h"
#include "device/pl_pipeline.h"
#include "pipeline/calib/correction.h"

namespace vantrel {
namespace {

template <typename T>
struct CorrectionOps {
  HRESULT (*once)(pl::Pipeline<T>*);
  HRESULT (*status)(pl::Pipeline<T>*, uint32_t);
  uint32_t (*get)(pl::Pipeline<T>*);
};

// The three corrections share one body of code; each row names its
// operations in both sample widths and its trace tags.
struct Correction {
  const char* onceTag;
  const char* statusTag;
  CorrectionOps<uint8_t> ops8;
  CorrectionOps<uint16_t> ops16;
};

// clang-format off
constexpr Correction kFfc = {"OnceFfc",
                             "SetFfcStatus",
                             {&pl::PL_OnceFfc<uint8_t>, &pl::PL_SetFfcStatus<uint8_t>, &pl::PL_GetFfcStatus<uint8_t>},
                             {&pl::PL_OnceFfc<uint16_t>, &pl::PL_SetFfcStatus<uint16_t>,
                              &pl::PL_GetFfcStatus<uint16_t>}};
// clang-format on
// clang-format off
constexpr Correction kDfc = {"OnceDfc",
                             "SetDfcStatus",
                             {&pl::PL_OnceDfc<uint8_t>, &pl::PL_SetDfcStatus<uint8_t>, &pl::PL_GetDfcStatus<uint8_t>},
                             {&pl::PL_OnceDfc<uint16_t>, &pl::PL_SetDfcStatus<uint16_t>,
                              &pl::PL_GetDfcStatus<uint16_t>}};
// clang-format on
constexpr Correction kFpnc = {
    "OnceFpnc",
    "SetFpncStatus",
    {&pl::PL_OnceFpnc<uint8_t>, &pl::PL_SetFpncStatus<uint8_t>, &pl::PL_GetFpncStatus<uint8_t>},
    {&pl::PL_OnceFpnc<uint16_t>, &pl::PL_SetFpncStatus<uint16_t>, &pl::PL_GetFpncStatus<uint16_t>}};

const CorrectionOps<uint8_t>& OpsFor(const Correction& c, pl::Pipeline<uint8_t>*) { return c.ops8; }
const CorrectionOps<uint16_t>& OpsFor(const Correction& c, pl::Pipeline<uint16_t>*) { return c.ops16; }

HRESULT Once(PlBase& base, const Correction& c) {
  LOG_DEBUG("%s", c.onceTag);
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(base, [&](auto* p) { hr = OpsFor(c, p).once(p); });
  return hr;
}

HRESULT Status(PlBase& base, const Correction& c, int32_t code) {
  LOG_DEBUG("%s: %d", c.statusTag, code);
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(base, [&](auto* p) { hr = OpsFor(c, p).status(p, static_cast<uint32_t>(code)); });
  return hr;
}

uint32_t StatusWord(PlBase& base, const Correction& c) {
  uint32_t word = 0;
  WithPipeline(base, [&](auto* p) { word = OpsFor(c, p).get(p); });
  return word;
}

constexpr uint32_t kCurveFlags = pl::kFlagToneFixed | pl::kFlagToneComputed;

bool HasCurveSwitch(const CamModel* model) {
  const ModelSlot* row = RowOf(model);
  return row && row->curve != 0;
}

}  // namespace

HRESULT PlBase::OnceFfc() { return Once(*this, kFfc); }
HRESULT PlBase::OnceDfc() { return Once(*this, kDfc); }
HRESULT PlBase::OnceFpnc() { return Once(*this, kFpnc); }
HRESULT PlBase::SetFfcStatus(int32_t code) { return Status(*this, kFfc, code); }
HRESULT PlBase::SetDfcStatus(int32_t code) { return Status(*this, kDfc, code); }
HRESULT PlBase::SetFpncStatus(int32_t code) { return Status(*this, kFpnc, code); }
uint32_t PlBase::GetFfcStatus() { return StatusWord(*this, kFfc); }
uint32_t PlBase::GetDfcStatus() { return StatusWord(*this, kDfc); }
uint32_t PlBase::GetFpncStatus() { return StatusWord(*this, kFpnc); }

// A percent above 100 leaves the pipeline's value as it is; a device that
// meters itself (cap 0x80) still gets what the host asked for.
HRESULT PlBase::SetAePercent(uint32_t percent) {
  const uint8_t value = static_cast<uint8_t>(percent);
  LOG_DEBUG("%s: %hhu", "SetAePercent", value);
  if (value <= 100) WithPipeline(*this, [&](auto* p) { p->settings.AePercent = value; });
  if (!(Caps() & devcap::kExpoBoth)) return S_OK;
  if (!opened || !device) return S_FALSE;
  return device->SetHwPercent(value);
}

HRESULT PlBase::SetAntiShutter(uint32_t value) {
  const uint8_t on = static_cast<uint8_t>(value);
  LOG_DEBUG("%s: %hhu", "SetAntiShutter", on);
  if (on <= 1) WithPipeline(*this, [&](auto* p) { p->settings.AntiShutterEffect = on; });
  return PlbSetAntiShutter(value);
}

HRESULT PlBase::PlbSetAntiShutter(uint32_t value) {
  const uint8_t on = static_cast<uint8_t>(value);
  LOG_DEBUG("%s: %hhu", "PlbSetAntiShutter", on);
  if (!opened || !device) return S_FALSE;
  return device->SetAntiShutter(on);
}

int32_t PlBase::GetCurve() {
  if (!HasCurveSwitch(model)) return 0;
  uint32_t flags = 0;
  WithPipeline(*this, [&](auto* p) { flags = p->settings.flags; });
  if (flags & pl::kFlagToneFixed) return 1;
  return (flags & pl::kFlagToneComputed) ? 2 : 0;
}

// A model whose on-board processor applies the tone table (the host does not)
// gets the table rebuilt for it; otherwise the host's curve table is.
HRESULT PlBase::PL_SetCurve(int32_t curve) {
  LOG_DEBUG("%s: %d", "PL_SetCurve", curve);
  const uint32_t bits = curve == 1 ? pl::kFlagToneFixed : (curve == 2 ? pl::kFlagToneComputed : 0);
  HRESULT hr = E_UNEXPECTED;
  const bool isp = (Flags() & modelflag::kIsp) != 0;
  const bool curveSwitch = HasCurveSwitch(model);
  WithPipeline(*this, [&](auto* p) {
    if ((p->settings.flags & kCurveFlags) == bits) {
      hr = S_FALSE;
      return;
    }
    p->settings.flags = (p->settings.flags & ~kCurveFlags) | bits;
    if (isp && !p->hostLut)
      pl::PL_UpdateLut(p);
    else if (curveSwitch)
      pl::PL_UpdateCurve(p);
    hr = S_OK;
  });
  return hr;
}

}  // namespace vantrel
