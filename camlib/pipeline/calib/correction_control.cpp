#include <algorithm>
#include <new>
#include <vector>

#include "base/trace.h"
#include "pipeline/calib/correction.h"
#include "pipeline/calib/correction_slot.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

template <typename T>
HRESULT SetStatus(Pipeline<T>* p, CorrectionKind kind, uint32_t code) {
  const CorrectionSlot s = SlotOf(p, kind);
  LOG_DEBUG("%s: 0x%08x", s.name, code);
  std::lock_guard<std::mutex> guard(s.lock);
  if (code == 0) {
    s.on = false;
    return S_OK;
  }
  if (code == 1) {
    if (!s.present) return E_UNEXPECTED;
    s.on = true;
    return S_OK;
  }
  if (code == kCorrectionDelete) {
    if (!s.present) return S_FALSE;
    // A delete also ends a running calibration: its next frame would
    // otherwise compute a table against a target of 0 and bring the
    // deleted correction back.
    s.on = s.present = s.calibrating = false;
    s.cal.target = s.cal.count = 0;
    s.Notify();
    return S_OK;
  }
  if ((code & 0xFFFFFF00u) == 0xFF000000u && (code & 0xFF) != 0) {
    s.cal.target = uint8_t(code & 0xFF);
    return S_OK;
  }
  return E_INVALIDARG;
}

// Frames of colour and YUV formats reach the corrections as three channels
// per pixel, all others as one sample.
template <typename T>
size_t SamplesPerFrame(const Pipeline<T>* p) {
  const PixelFormatInfo* f = FormatInfo(p->pixelFormat);
  const bool three = f && (f->kind == FormatKind::kYuv || f->kind == FormatKind::kColour);
  return size_t(p->width) * size_t(p->height) * (three ? 3 : 1);
}

// `grown` becomes a copy of `into` of n entries when `into` is shorter.
template <typename S>
void Reserve(const std::vector<S>& into, std::vector<S>& grown, size_t n) {
  if (into.size() >= n) return;
  grown.resize(n);
  std::copy(into.begin(), into.end(), grown.begin());
}

// Takes now, on the host's thread, all a calibration of this pipeline's
// frames needs: its sums and its table planes. The frame path then finds
// them in place and allocates nothing; a pipeline the memory is short for
// fails here, where the host hears of it, and keeps what it had.
template <typename T>
bool ReserveCalibration(Pipeline<T>* p, CorrectionKind kind, Calibration& cal) {
  const size_t n = SamplesPerFrame(p);
  const bool rgb = n != size_t(p->width) * size_t(p->height);
  CorrectionStore<T>& store = p->corrections->store;
  std::vector<uint32_t> sums, gains;
  std::vector<T> dark;
  std::vector<int32_t> offsets;
  try {
    Reserve(cal.sums, sums, n);
    if (kind == CorrectionKind::kFfc) Reserve(rgb ? store.ffc.rgb.data : store.ffc.one.data, gains, n);
    if (kind == CorrectionKind::kDfc) Reserve(rgb ? store.dfc.rgb.data : store.dfc.one.data, dark, n);
    if (kind == CorrectionKind::kFpnc) Reserve(rgb ? store.fpnc.rgb.data : store.fpnc.one.data, offsets, n);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Nothing below allocates: each grown vector replaces a smaller one.
  if (!sums.empty()) cal.sums.swap(sums);
  if (!gains.empty()) (rgb ? store.ffc.rgb.data : store.ffc.one.data).swap(gains);
  if (!dark.empty()) (rgb ? store.dfc.rgb.data : store.dfc.one.data).swap(dark);
  if (!offsets.empty()) (rgb ? store.fpnc.rgb.data : store.fpnc.one.data).swap(offsets);
  return true;
}

template <typename T>
HRESULT Once(Pipeline<T>* p, CorrectionKind kind) {
  const CorrectionSlot s = SlotOf(p, kind);
  std::lock_guard<std::mutex> guard(s.lock);
  if (!ReserveCalibration(p, kind, s.cal)) {
    constexpr const char* kOnce[] = {"PL_OnceFfc", "PL_OnceDfc", "PL_OnceFpnc"};
    LOG_ERROR("%s: E_OUTOFMEMORY", kOnce[static_cast<int>(kind)]);
    return E_OUTOFMEMORY;
  }
  if (s.cal.target == 0) s.cal.target = 1;
  s.cal.count = 0;
  // The sums restart with the first frame, which also fixes their size.
  s.cal.size = {};
  s.calibrating = true;
  return S_OK;
}

template <typename T>
uint32_t GetStatus(Pipeline<T>* p, CorrectionKind kind) {
  const CorrectionSlot s = SlotOf(p, kind);
  std::lock_guard<std::mutex> guard(s.lock);
  uint32_t word = !s.present ? 0 : (s.on ? 1 : 2);
  if (s.calibrating) word |= uint32_t(s.cal.count) << 8 | uint32_t(s.cal.target) << 16;
  return word;
}

}  // namespace

// clang-format off
template <typename T> HRESULT PL_SetFfcStatus(Pipeline<T>* p, uint32_t code) { return SetStatus(p, CorrectionKind::kFfc, code); }
template <typename T> HRESULT PL_SetDfcStatus(Pipeline<T>* p, uint32_t code) { return SetStatus(p, CorrectionKind::kDfc, code); }
template <typename T> HRESULT PL_SetFpncStatus(Pipeline<T>* p, uint32_t code) { return SetStatus(p, CorrectionKind::kFpnc, code); }
template <typename T> HRESULT PL_OnceFfc(Pipeline<T>* p) { return Once(p, CorrectionKind::kFfc); }
template <typename T> HRESULT PL_OnceDfc(Pipeline<T>* p) { return Once(p, CorrectionKind::kDfc); }
template <typename T> HRESULT PL_OnceFpnc(Pipeline<T>* p) { return Once(p, CorrectionKind::kFpnc); }
template <typename T> uint32_t PL_GetFfcStatus(Pipeline<T>* p) { return GetStatus(p, CorrectionKind::kFfc); }
template <typename T> uint32_t PL_GetDfcStatus(Pipeline<T>* p) { return GetStatus(p, CorrectionKind::kDfc); }
template <typename T> uint32_t PL_GetFpncStatus(Pipeline<T>* p) { return GetStatus(p, CorrectionKind::kFpnc); }
// clang-format on

#define VANTREL_CONTROL(T)                                      \
  template HRESULT PL_SetFfcStatus<T>(Pipeline<T>*, uint32_t);  \
  template HRESULT PL_SetDfcStatus<T>(Pipeline<T>*, uint32_t);  \
  template HRESULT PL_SetFpncStatus<T>(Pipeline<T>*, uint32_t); \
  template HRESULT PL_OnceFfc<T>(Pipeline<T>*);                 \
  template HRESULT PL_OnceDfc<T>(Pipeline<T>*);                 \
  template HRESULT PL_OnceFpnc<T>(Pipeline<T>*);                \
  template uint32_t PL_GetFfcStatus<T>(Pipeline<T>*);           \
  template uint32_t PL_GetDfcStatus<T>(Pipeline<T>*);           \
  template uint32_t PL_GetFpncStatus<T>(Pipeline<T>*);
VANTREL_CONTROL(uint8_t)
VANTREL_CONTROL(uint16_t)
#undef VANTREL_CONTROL

}  // namespace vantrel::pl
