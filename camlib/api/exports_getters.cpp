// Setting exports that only read: no trace, the caller's arguments go to
// the camera's getter slot unchanged.
#include "api/exports.h"

using namespace vantrel;

extern "C" {

NERILUX_API HRESULT Nerilux_get_Size(HNerilux h, int32_t* w, int32_t* ht) { return Slot(h, &ICam::get_Size, w, ht); }
NERILUX_API HRESULT Nerilux_get_FinalSize(HNerilux h, int32_t* w, int32_t* ht) {
  return Slot(h, &ICam::get_FinalSize, w, ht);
}
NERILUX_API HRESULT Nerilux_get_eSize(HNerilux h, uint32_t* res) { return Slot(h, &ICam::get_eSize, res); }
NERILUX_API HRESULT Nerilux_GetHistogram(HNerilux h, NxHistogramCallback fn, void* ctx) {
  return Slot(h, &ICam::GetHistogram, fn, ctx);
}
NERILUX_API HRESULT Nerilux_GetHistogramV2(HNerilux h, NxHistogramCallbackV2 fn, void* ctx) {
  return Slot(h, &ICam::GetHistogramV2, fn, ctx);
}
NERILUX_API HRESULT Nerilux_get_AutoExpoEnable(HNerilux h, int32_t* mode) {
  return Slot(h, &ICam::get_AutoExpoEnable, mode);
}
NERILUX_API HRESULT Nerilux_get_AutoExpoTarget(HNerilux h, uint16_t* target) {
  return Slot(h, &ICam::get_AutoExpoTarget, target);
}
NERILUX_API HRESULT Nerilux_get_Hue(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Hue, v); }
NERILUX_API HRESULT Nerilux_get_Saturation(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Saturation, v); }
NERILUX_API HRESULT Nerilux_get_Brightness(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Brightness, v); }
NERILUX_API HRESULT Nerilux_get_ExpoTime(HNerilux h, uint32_t* t) { return Slot(h, &ICam::get_ExpoTime, t); }
NERILUX_API HRESULT Nerilux_get_RealExpoTime(HNerilux h, uint32_t* t) { return Slot(h, &ICam::get_RealExpoTime, t); }
NERILUX_API HRESULT Nerilux_get_ExpoAGain(HNerilux h, uint16_t* g) { return Slot(h, &ICam::get_ExpoAGain, g); }
NERILUX_API HRESULT Nerilux_get_LevelRange(HNerilux h, uint16_t low[4], uint16_t high[4]) {
  return Slot(h, &ICam::get_LevelRange, low, high);
}
NERILUX_API HRESULT Nerilux_get_LevelRangeV2(HNerilux h, uint16_t* mode, NxRect* roi, uint16_t low[4],
                                             uint16_t high[4]) {
  return Slot(h, &ICam::get_LevelRangeV2, mode, roi, low, high);
}
NERILUX_API HRESULT Nerilux_get_Contrast(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Contrast, v); }
NERILUX_API HRESULT Nerilux_get_Gamma(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Gamma, v); }
NERILUX_API HRESULT Nerilux_get_Chrome(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Chrome, v); }
NERILUX_API HRESULT Nerilux_get_VFlip(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_VFlip, v); }
NERILUX_API HRESULT Nerilux_get_HFlip(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_HFlip, v); }
NERILUX_API HRESULT Nerilux_get_Speed(HNerilux h, uint16_t* v) { return Slot(h, &ICam::get_Speed, v); }
NERILUX_API HRESULT Nerilux_get_MaxSpeed(HNerilux h) { return Slot(h, &ICam::get_MaxSpeed); }
NERILUX_API HRESULT Nerilux_get_FanMaxSpeed(HNerilux h) { return Slot(h, &ICam::get_FanMaxSpeed); }
NERILUX_API HRESULT Nerilux_get_MaxBitDepth(HNerilux h) { return Slot(h, &ICam::get_MaxBitDepth); }
NERILUX_API HRESULT Nerilux_get_HZ(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_HZ, v); }
NERILUX_API HRESULT Nerilux_get_Mode(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Mode, v); }
NERILUX_API HRESULT Nerilux_get_ExpTimeRange(HNerilux h, uint32_t* mn, uint32_t* mx, uint32_t* def) {
  return Slot(h, &ICam::get_ExpTimeRange, mn, mx, def);
}
NERILUX_API HRESULT Nerilux_get_ExpoAGainRange(HNerilux h, uint16_t* mn, uint16_t* mx, uint16_t* def) {
  return Slot(h, &ICam::get_ExpoAGainRange, mn, mx, def);
}
NERILUX_API HRESULT Nerilux_get_ResolutionNumber(HNerilux h) { return Slot(h, &ICam::get_ResolutionNumber); }
NERILUX_API HRESULT Nerilux_get_Resolution(HNerilux h, uint32_t i, int32_t* w, int32_t* ht) {
  return Slot(h, &ICam::get_Resolution, i, w, ht);
}
NERILUX_API HRESULT Nerilux_get_ResolutionRatio(HNerilux h, uint32_t i, int32_t* num, int32_t* den) {
  return Slot(h, &ICam::get_ResolutionRatio, i, num, den);
}
NERILUX_API HRESULT Nerilux_get_Field(HNerilux h) { return Slot(h, &ICam::get_Field); }
NERILUX_API HRESULT Nerilux_get_TempTint(HNerilux h, int32_t* temp, int32_t* tint) {
  return Slot(h, &ICam::get_TempTint, temp, tint);
}
NERILUX_API HRESULT Nerilux_get_AWBAuxRect(HNerilux h, NxRect* r) { return Slot(h, &ICam::get_AWBAuxRect, r); }
NERILUX_API HRESULT Nerilux_get_AEAuxRect(HNerilux h, NxRect* r) { return Slot(h, &ICam::get_AEAuxRect, r); }
NERILUX_API HRESULT Nerilux_get_ABBAuxRect(HNerilux h, NxRect* r) { return Slot(h, &ICam::get_ABBAuxRect, r); }
NERILUX_API HRESULT Nerilux_get_MonoMode(HNerilux h) { return Slot(h, &ICam::get_MonoMode); }
NERILUX_API HRESULT Nerilux_get_AutoExpoRange(HNerilux h, uint32_t* maxT, uint32_t* minT, uint16_t* maxG,
                                              uint16_t* minG) {
  return Slot(h, &ICam::get_AutoExpoRange, maxT, minT, maxG, minG);
}
NERILUX_API HRESULT Nerilux_get_MaxAutoExpoTimeAGain(HNerilux h, uint32_t* t, uint16_t* g) {
  return Slot(h, &ICam::get_MaxAutoExpoTimeAGain, t, g);
}
NERILUX_API HRESULT Nerilux_get_MinAutoExpoTimeAGain(HNerilux h, uint32_t* t, uint16_t* g) {
  return Slot(h, &ICam::get_MinAutoExpoTimeAGain, t, g);
}
NERILUX_API HRESULT Nerilux_get_WhiteBalanceGain(HNerilux h, int32_t gain[3]) {
  return Slot(h, &ICam::get_WhiteBalanceGain, gain);
}
NERILUX_API HRESULT Nerilux_get_BlackBalance(HNerilux h, uint16_t level[3]) {
  return Slot(h, &ICam::get_BlackBalance, level);
}
NERILUX_API HRESULT Nerilux_get_PixelSize(HNerilux h, uint32_t i, float* x, float* y) {
  return Slot(h, &ICam::get_PixelSize, i, x, y);
}
NERILUX_API HRESULT Nerilux_get_FrameRate(HNerilux h, uint32_t* frames, uint32_t* time, uint32_t* total) {
  return Slot(h, &ICam::get_FrameRate, frames, time, total);
}
NERILUX_API HRESULT Nerilux_get_RealTime(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_RealTime, v); }
NERILUX_API HRESULT Nerilux_get_Negative(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_Negative, v); }
NERILUX_API HRESULT Nerilux_get_FocusMotor(HNerilux h, NxFocusMotor* r) { return Slot(h, &ICam::get_FocusMotor, r); }
NERILUX_API HRESULT Nerilux_get_PixelFormatSupport(HNerilux h, int8_t i, int32_t* f) {
  return Slot(h, &ICam::get_PixelFormatSupport, i, f);
}
NERILUX_API HRESULT Nerilux_get_VignetEnable(HNerilux h, int32_t* v) { return Slot(h, &ICam::get_VignetEnable, v); }
NERILUX_API HRESULT Nerilux_get_VignetAmountInt(HNerilux h, int32_t* v) {
  return Slot(h, &ICam::get_VignetAmountInt, v);
}
NERILUX_API HRESULT Nerilux_get_VignetMidPointInt(HNerilux h, int32_t* v) {
  return Slot(h, &ICam::get_VignetMidPointInt, v);
}
NERILUX_API HRESULT Nerilux_get_BinningNumber(HNerilux h) { return Slot(h, &ICam::get_BinningNumber); }
NERILUX_API HRESULT Nerilux_get_BinningValue(HNerilux h, uint32_t i, const char** v) {
  return Slot(h, &ICam::get_BinningValue, i, v);
}
NERILUX_API HRESULT Nerilux_get_BinningMethod(HNerilux h, uint32_t i, const char** m) {
  return Slot(h, &ICam::get_BinningMethod, i, m);
}
NERILUX_API HRESULT Nerilux_get_Binning(HNerilux h, const char** v, const char** m) {
  return Slot(h, &ICam::get_Binning, v, m);
}
NERILUX_API HRESULT Nerilux_get_Temperature(HNerilux h, int16_t* t) { return Slot(h, &ICam::get_Temperature, t); }
NERILUX_API HRESULT Nerilux_get_Roi(HNerilux h, uint32_t* x, uint32_t* y, uint32_t* w, uint32_t* ht) {
  return Slot(h, &ICam::get_Roi, x, y, w, ht);
}
NERILUX_API HRESULT Nerilux_get_RoiMode(HNerilux h, int32_t* mode, uint32_t* a, uint32_t* b) {
  return Slot(h, &ICam::get_RoiMode, mode, a, b);
}
NERILUX_API HRESULT Nerilux_get_LensInfo(HNerilux h, NxLensInfo* info) { return Slot(h, &ICam::get_LensInfo, info); }
NERILUX_API HRESULT Nerilux_get_AFState(HNerilux h, int32_t* mode, int32_t* s1, int32_t* s2) {
  return Slot(h, &ICam::get_AFState, mode, s1, s2);
}
NERILUX_API HRESULT Nerilux_get_AFRoi(HNerilux h, int32_t* x, int32_t* y, int32_t* w, int32_t* ht) {
  return Slot(h, &ICam::get_AFRoi, x, y, w, ht);
}
NERILUX_API HRESULT Nerilux_query_Name(HNerilux h, char* name) {
  return Slot(h, &ICam::query_Name, "name", static_cast<void*>(name), 0);
}

NERILUX_API HRESULT Nerilux_get_RawFormat(HNerilux h, uint32_t* fourCC, uint32_t* bits) {
  if (h && !fourCC && !bits) return E_INVALIDARG;
  return Slot(h, &ICam::get_RawFormat, fourCC, bits);
}

NERILUX_API HRESULT Nerilux_get_SelfTrigger(HNerilux h, NxSelfTrigger* record) {
  if (h && !record) return E_INVALIDARG;
  return Slot(h, &ICam::get_SelfTrigger, record);
}

// Without a camera there is no model: null, not an error.
NERILUX_API const NxModel* Nerilux_query_Model(HNerilux h) {
  ICam* cam = CamOf(h);
  return cam ? reinterpret_cast<const NxModel*>(cam->query_Model()) : nullptr;
}

}  // extern "C"
