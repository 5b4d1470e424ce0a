// Option codes of the pipeline side's processing switches and sensor modes:
// conversion gain, the three correction controls, sharpening, denoise,
// automatic-exposure percent, anti-shutter, global reset, HDR K/B and
// threshold, overclock, CDS, bit range, lane and voltage bias. Each handler
// checks the model's or device's support first, then the value, and leaves
// the rest to the PlBase setter.
#include "base/trace.h"
#include "camera/base_impl.h"
#include "camera/option_rules.h"
#include "camera/options.h"
#include "device/cam.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "device/pl_pipeline.h"

namespace vantrel {
namespace option {
namespace {

constexpr int32_t kDefault = -1;  // 0xFFFFFFFF: the model's default value
constexpr uint32_t kMaxPercent = 100;
constexpr uint32_t kMaxHdrK = 25500;
constexpr uint32_t kMaxHdrThreshold = 4094;
constexpr uint32_t kMaxBitRange = 8;
constexpr uint32_t kMaxCds = 100;

// --- Guards: S_OK when the camera has the feature, else E_NOTIMPL. ---

HRESULT NeedPl(const BaseImpl& cam) { return cam.pl ? S_OK : E_NOTIMPL; }

HRESULT NeedCap(const BaseImpl& cam, uint32_t cap) { return cam.pl && (Caps(cam) & cap) ? S_OK : E_NOTIMPL; }

HRESULT NeedCg(const BaseImpl& cam) { return cam.pl && (Flags(cam) & modelflag::kCg) ? S_OK : E_NOTIMPL; }

HRESULT NeedHdr(const BaseImpl& cam) {
  if (!cam.pl || !(Caps(cam) & devcap::kHdrKb)) return E_NOTIMPL;
  return (Flags(cam) & modelflag::kCgHdr) || cam.pl->HasHdrFormat() ? S_OK : E_NOTIMPL;
}

uint32_t OverclockMax(const BaseImpl& cam) { return cam.device ? cam.device->GetOverClockMax() : 0; }

HRESULT NeedOverclock(const BaseImpl& cam) { return cam.pl && OverclockMax(cam) ? S_OK : E_NOTIMPL; }

uint16_t VoltageBiasMax(const BaseImpl& cam) {
  const ModelSlot* row = SlotOf(cam);
  return row ? row->voltagebias : 0;
}

HRESULT NeedVoltageBias(const BaseImpl& cam) { return cam.pl && VoltageBiasMax(cam) ? S_OK : E_NOTIMPL; }

// A get whose guard passes answers one value of the pipeline side.
template <HRESULT (*Guard)(const BaseImpl&), int32_t (*Value)(BaseImpl&)>
HRESULT GetGuarded(BaseImpl& cam, int32_t* out) {
  const HRESULT hr = Guard(cam);
  return hr < 0 ? hr : Out(out, Value(cam));
}

// --- Conversion gain (25). ---

HRESULT PutCg(BaseImpl& cam, int32_t value) {
  if (NeedCg(cam) < 0) return E_NOTIMPL;
  const int32_t max = (Flags(cam) & (modelflag::kCgHdr | modelflag::kCg3)) ? 2 : 1;
  if (value < 0 || value > max) return E_INVALIDARG;
  LOG_DEBUG("%s: cg = %d", "putOption", value);
  if (value == cam.pl->GetCG()) return S_FALSE;
  return cam.pl->PL_SetCG(static_cast<uint8_t>(value));
}

int32_t CgOf(BaseImpl& cam) { return cam.pl->GetCG(); }

// --- Correction controls (27 flat field, 29 dark field, 103 fixed pattern noise). ---

template <HRESULT (PlBase::*Set)(int32_t)>
HRESULT PutCorrection(BaseImpl& cam, int32_t value) {
  return cam.pl ? (cam.pl->*Set)(value) : E_NOTIMPL;
}

template <uint32_t (PlBase::*Status)()>
HRESULT GetCorrection(BaseImpl& cam, int32_t* out) {
  if (!cam.pl) return E_NOTIMPL;
  return Out(out, static_cast<int32_t>((cam.pl->*Status)()));
}

// --- Sharpening (30). ---

HRESULT PutSharpening(BaseImpl& cam, int32_t value) {
  if (!cam.pl) return E_NOTIMPL;
  LOG_DEBUG("%s: sharpening = 0x%08x", "putOption", static_cast<uint32_t>(value));
  return cam.pl->SetUSM(static_cast<uint32_t>(value), false);
}

int32_t SharpeningOf(BaseImpl& cam) {
  const PlBase& p = *cam.pl;
  return static_cast<int32_t>(uint32_t{p.usmThreshold} << 24 | uint32_t{p.usmRadius} << 16 | p.usmStrength);
}

// --- Denoise (53). ---

HRESULT NeedDenoise(const BaseImpl& cam) { return NeedCap(cam, devcap::kDenoise); }

HRESULT PutDenoise(BaseImpl& cam, int32_t value) {
  if (NeedDenoise(cam) < 0) return E_NOTIMPL;
  if (static_cast<uint32_t>(value) > kMaxPercent) return E_INVALIDARG;
  LOG_DEBUG("%s: denoise = %d", "putOption", value);
  if (value == cam.pl->denoise) return S_FALSE;
  return cam.pl->SetDenoise(static_cast<uint32_t>(value));
}

int32_t DenoiseOf(BaseImpl& cam) { return cam.pl->denoise; }

// --- Automatic-exposure percent (74) and anti-shutter (75): pipeline values. ---

HRESULT NeedPipeline(const BaseImpl& cam) {
  if (!cam.pl) return E_NOTIMPL;
  return cam.pl->HasPipeline() ? S_OK : E_UNEXPECTED;
}

HRESULT PutAePercent(BaseImpl& cam, int32_t value) {
  if (!cam.pl) return E_NOTIMPL;
  if (static_cast<uint32_t>(value) > kMaxPercent) return E_INVALIDARG;
  LOG_DEBUG("%s: autoexposure percent = %hhu", "putOption", static_cast<uint8_t>(value));
  if (!cam.pl->HasPipeline()) return E_UNEXPECTED;
  return cam.pl->SetAePercent(static_cast<uint32_t>(value));
}

int32_t AePercentOf(BaseImpl& cam) { return cam.pl->CurrentSettings().AePercent; }

HRESULT NeedAntiShutter(const BaseImpl& cam) { return NeedCap(cam, devcap::kAntiShutter); }

HRESULT PutAntiShutter(BaseImpl& cam, int32_t value) {
  if (NeedAntiShutter(cam) < 0) return E_NOTIMPL;
  LOG_DEBUG("%s: anti shutter = %d", "putOption", value);
  return cam.pl->SetAntiShutter(static_cast<uint8_t>(value));
}

int32_t AntiShutterOf(BaseImpl& cam) { return cam.pl->CurrentSettings().AntiShutterEffect; }

// --- Global reset (58). ---

// The put is guarded like the get: a device without global reset would
// otherwise keep a switch it never applies and answer S_FALSE to the next put.
HRESULT NeedGlobalReset(const BaseImpl& cam) { return NeedCap(cam, devcap::kGlobalReset); }

HRESULT PutGlobalReset(BaseImpl& cam, int32_t value) {
  if (NeedGlobalReset(cam) < 0) return E_NOTIMPL;
  LOG_DEBUG("%s: global reset = %d", "putOption", value);
  return cam.pl->SetGlobalReset(value != 0);
}

int32_t GlobalResetOf(BaseImpl& cam) { return cam.pl->globalReset; }

// --- HDR K/B (87) and threshold (88). ---

HRESULT PutHdrKb(BaseImpl& cam, int32_t value) {
  if (NeedHdr(cam) < 0) return E_NOTIMPL;
  PlBase& p = *cam.pl;
  const uint32_t word = static_cast<uint32_t>(value);
  LOG_DEBUG("%s: hdr kb = %hu, %hu", "putOption", static_cast<uint16_t>(word >> 16), static_cast<uint16_t>(word));
  LOG_DEBUG("%s: %d", "SetHdrKb", value);
  if (value == kDefault) return p.PlbSetHdrKb(p.hdrKDefault, p.hdrBDefault);
  const uint32_t k = word >> 16;
  if (k < 1 || k > kMaxHdrK) return E_INVALIDARG;
  return p.PlbSetHdrKb(static_cast<uint16_t>(k), static_cast<uint16_t>(word));
}

int32_t HdrKbOf(BaseImpl& cam) { return static_cast<int32_t>(uint32_t{cam.pl->hdrK} << 16 | cam.pl->hdrB); }

HRESULT PutHdrThreshold(BaseImpl& cam, int32_t value) {
  if (NeedHdr(cam) < 0) return E_NOTIMPL;
  PlBase& p = *cam.pl;
  LOG_DEBUG("%s: hdr threshold = %u", "putOption", static_cast<uint32_t>(value));
  LOG_DEBUG("%s: %d", "SetHdrThreshold", value);
  if (value == kDefault) return p.PlbSetHdrThreshold(p.hdrThresholdDefault);
  if (static_cast<uint32_t>(value) > kMaxHdrThreshold) return E_INVALIDARG;
  return p.PlbSetHdrThreshold(static_cast<uint16_t>(value));
}

int32_t HdrThresholdOf(BaseImpl& cam) { return cam.pl->hdrThreshold; }

// --- Overclock (93), CDS (110) and bit range (122): one byte each, checked
// against a maximum, unchanged values left alone. ---

struct RangedByte {
  const char* trace;   // "%s: <name> = ..." with the value
  const char* sfalse;  // "%s: <name>, sfalse, %d"
  uint8_t PlBase::*field;
  HRESULT (PlBase::*set)(uint32_t);
};

constexpr RangedByte kOverclock = {"%s: overclock = %u", "%s: overclock, sfalse, %d", &PlBase::overclock,
                                   &PlBase::SetOverclock};
constexpr RangedByte kCds = {"%s: cds = %d", "%s: cds, sfalse, %d", &PlBase::cds, &PlBase::SetCDS};
constexpr RangedByte kBitRange = {"%s: bitrange = %u", "%s: bitrange, sfalse, %d", &PlBase::bitRange,
                                  &PlBase::SetBitRange};

// Negative values count as above any maximum.
HRESULT PutRanged(BaseImpl& cam, const RangedByte& r, int32_t value, uint32_t max) {
  if (static_cast<uint32_t>(value) > max) return E_INVALIDARG;
  LOG_DEBUG(r.trace, "putOption", value);
  if (value == cam.pl->*r.field) {
    LOG_DEBUG(r.sfalse, "putOption", value);
    return S_FALSE;
  }
  return (cam.pl->*r.set)(static_cast<uint32_t>(value));
}

HRESULT PutOverclock(BaseImpl& cam, int32_t value) {
  if (NeedOverclock(cam) < 0) return E_NOTIMPL;
  return PutRanged(cam, kOverclock, value, OverclockMax(cam));
}

int32_t OverclockOf(BaseImpl& cam) { return cam.pl->overclock; }

HRESULT NeedCds(const BaseImpl& cam) { return NeedCap(cam, devcap::kCds); }

HRESULT PutCds(BaseImpl& cam, int32_t value) {
  if (NeedCds(cam) < 0) return E_NOTIMPL;
  const ModelSlot* row = SlotOf(cam);
  if (value == kDefault) value = row ? row->defCDS : 0;
  return PutRanged(cam, kCds, value, kMaxCds);
}

int32_t CdsOf(BaseImpl& cam) { return cam.pl->cds; }

HRESULT NeedBitRange(const BaseImpl& cam) { return NeedCap(cam, devcap::kBitRange); }

HRESULT PutBitRange(BaseImpl& cam, int32_t value) {
  if (NeedBitRange(cam) < 0) return E_NOTIMPL;
  return PutRanged(cam, kBitRange, value, kMaxBitRange);
}

int32_t BitRangeOf(BaseImpl& cam) { return cam.pl->bitRange; }

// --- Lane (126): the get's incoming value selects what it answers. ---

HRESULT PutLane(BaseImpl& cam, int32_t value) {
  if (!cam.pl) return E_NOTIMPL;
  LOG_DEBUG("%s: lane = %d", "putOption", value);
  int32_t count = static_cast<int32_t>(0xFF000000u);
  if (cam.pl->GetLaneValue(&count) < 0) return E_NOTIMPL;
  if (value == cam.pl->lane) return S_FALSE;
  return cam.pl->SetLane(value);
}

HRESULT GetLane(BaseImpl& cam, int32_t* value) { return cam.pl ? cam.pl->GetLaneValue(value) : E_NOTIMPL; }

// --- Voltage bias (127): [0, the model's maximum]. ---

HRESULT PutVoltageBias(BaseImpl& cam, int32_t value) {
  if (NeedVoltageBias(cam) < 0) return E_NOTIMPL;
  if (value < 0 || value > VoltageBiasMax(cam)) return E_INVALIDARG;
  if (value == cam.pl->voltageBias) return S_FALSE;
  return cam.pl->SetVoltageBias(static_cast<uint32_t>(value));
}

int32_t VoltageBiasOf(BaseImpl& cam) { return cam.pl->voltageBias; }

constexpr Row kRows[] = {
    {NX_OPTION_CG, &PutCg, &GetGuarded<&NeedCg, &CgOf>},
    {NX_OPTION_FFC, &PutCorrection<&PlBase::SetFfcStatus>, &GetCorrection<&PlBase::GetFfcStatus>},
    {NX_OPTION_DFC, &PutCorrection<&PlBase::SetDfcStatus>, &GetCorrection<&PlBase::GetDfcStatus>},
    {NX_OPTION_FPNC, &PutCorrection<&PlBase::SetFpncStatus>, &GetCorrection<&PlBase::GetFpncStatus>},
    {NX_OPTION_SHARPENING, &PutSharpening, &GetGuarded<&NeedPl, &SharpeningOf>},
    {NX_OPTION_DENOISE, &PutDenoise, &GetGuarded<&NeedDenoise, &DenoiseOf>},
    {NX_OPTION_AUTOEXP_PERCENT, &PutAePercent, &GetGuarded<&NeedPipeline, &AePercentOf>},
    {NX_OPTION_ANTI_SHUTTER, &PutAntiShutter, &GetGuarded<&NeedAntiShutter, &AntiShutterOf>},
    {NX_OPTION_GLOBAL_RESET, &PutGlobalReset, &GetGuarded<&NeedGlobalReset, &GlobalResetOf>},
    {NX_OPTION_HDR_KB, &PutHdrKb, &GetGuarded<&NeedHdr, &HdrKbOf>},
    {NX_OPTION_HDR_THRESHOLD, &PutHdrThreshold, &GetGuarded<&NeedHdr, &HdrThresholdOf>},
    {NX_OPTION_OVERCLOCK, &PutOverclock, &GetGuarded<&NeedOverclock, &OverclockOf>},
    {NX_OPTION_CDS, &PutCds, &GetGuarded<&NeedCds, &CdsOf>},
    {NX_OPTION_BITRANGE, &PutBitRange, &GetGuarded<&NeedBitRange, &BitRangeOf>},
    {NX_OPTION_LANE, &PutLane, &GetLane},
    {NX_OPTION_VOLTAGE_BIAS, &PutVoltageBias, &GetGuarded<&NeedVoltageBias, &VoltageBiasOf>},
};

}  // namespace

Family ProcessingOptions() { return FamilyOf(kRows); }

}  // namespace option
}  // namespace vantrel
