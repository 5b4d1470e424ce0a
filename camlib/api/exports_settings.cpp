// Setting exports that change something: each traces its arguments and
// hands them to the camera's setter slot.
#include "api/exports.h"

using namespace vantrel;

extern "C" {

NERILUX_API HRESULT Nerilux_put_Size(HNerilux h, uint32_t width, uint32_t height) {
  API_TRACE("%p, %u, %u", h, width, height);
  return Slot(h, &ICam::put_Size, width, height);
}

NERILUX_API HRESULT Nerilux_put_eSize(HNerilux h, uint32_t res) {
  API_TRACE("%p, %u", h, res);
  return Slot(h, &ICam::put_eSize, res);
}

NERILUX_API HRESULT Nerilux_put_ExpoCallback(HNerilux h, NxExpoCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  return Slot(h, &ICam::put_ExpoCallback, fn, ctx);
}

NERILUX_API HRESULT Nerilux_put_AutoExpoEnable(HNerilux h, int32_t mode) {
  API_TRACE("%p, %d", h, mode);
  if (h && static_cast<uint32_t>(mode) > 2) return E_INVALIDARG;
  return Slot(h, &ICam::put_AutoExpoEnable, mode);
}

NERILUX_API HRESULT Nerilux_put_AutoExpoTarget(HNerilux h, uint16_t target) {
  API_TRACE("%p, %hu", h, target);
  return Slot(h, &ICam::put_AutoExpoTarget, target);
}

NERILUX_API HRESULT Nerilux_put_Hue(HNerilux h, int32_t hue) {
  API_TRACE("%p, %d", h, hue);
  return Slot(h, &ICam::put_Hue, hue);
}

NERILUX_API HRESULT Nerilux_put_Saturation(HNerilux h, int32_t saturation) {
  API_TRACE("%p, %d", h, saturation);
  return Slot(h, &ICam::put_Saturation, saturation);
}

NERILUX_API HRESULT Nerilux_put_Brightness(HNerilux h, int32_t brightness) {
  API_TRACE("%p, %d", h, brightness);
  return Slot(h, &ICam::put_Brightness, brightness);
}

NERILUX_API HRESULT Nerilux_put_ExpoTime(HNerilux h, uint32_t time) {
  API_TRACE("%p, %u", h, time);
  return Slot(h, &ICam::put_ExpoTime, time);
}

NERILUX_API HRESULT Nerilux_put_ExpoAGain(HNerilux h, uint16_t gain) {
  API_TRACE("%p, %hu", h, gain);
  return Slot(h, &ICam::put_ExpoAGain, gain);
}

NERILUX_API HRESULT Nerilux_put_LevelRange(HNerilux h, const uint16_t low[4], const uint16_t high[4]) {
  API_TRACE("%p, %p, %p", h, static_cast<const void*>(low), static_cast<const void*>(high));
  return Slot(h, &ICam::put_LevelRange, low, high);
}

NERILUX_API HRESULT Nerilux_put_LevelRangeV2(HNerilux h, uint16_t mode, const NxRect* roi, const uint16_t low[4],
                                             const uint16_t high[4]) {
  API_TRACE("%p, %hu, %p, %p, %p", h, mode, static_cast<const void*>(roi), static_cast<const void*>(low),
            static_cast<const void*>(high));
  return Slot(h, &ICam::put_LevelRangeV2, mode, roi, low, high);
}

NERILUX_API HRESULT Nerilux_put_Contrast(HNerilux h, int32_t contrast) {
  API_TRACE("%p, %d", h, contrast);
  return Slot(h, &ICam::put_Contrast, contrast);
}

NERILUX_API HRESULT Nerilux_put_Gamma(HNerilux h, int32_t gamma) {
  API_TRACE("%p, %d", h, gamma);
  return Slot(h, &ICam::put_Gamma, gamma);
}

NERILUX_API HRESULT Nerilux_put_Chrome(HNerilux h, int32_t mono) {
  API_TRACE("%p, %d", h, mono);
  return Slot(h, &ICam::put_Chrome, mono);
}

NERILUX_API HRESULT Nerilux_put_VFlip(HNerilux h, int32_t flip) {
  API_TRACE("%p, %d", h, flip);
  return Slot(h, &ICam::put_VFlip, flip);
}

NERILUX_API HRESULT Nerilux_put_HFlip(HNerilux h, int32_t flip) {
  API_TRACE("%p, %d", h, flip);
  return Slot(h, &ICam::put_HFlip, flip);
}

NERILUX_API HRESULT Nerilux_put_Speed(HNerilux h, uint16_t level) {
  API_TRACE("%p, %hu", h, level);
  return Slot(h, &ICam::put_Speed, level);
}

NERILUX_API HRESULT Nerilux_put_HZ(HNerilux h, int32_t frequency) {
  API_TRACE("%p, %d", h, frequency);
  return Slot(h, &ICam::put_HZ, frequency);
}

NERILUX_API HRESULT Nerilux_put_Mode(HNerilux h, int32_t skip) {
  API_TRACE("%p, %d", h, skip);
  return Slot(h, &ICam::put_Mode, skip);
}

NERILUX_API HRESULT Nerilux_put_ChromeCallback(HNerilux h, NxChromeCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  return Slot(h, &ICam::put_ChromeCallback, fn, ctx);
}

NERILUX_API HRESULT Nerilux_put_TempTint(HNerilux h, int32_t temp, int32_t tint) {
  API_TRACE("%p, %d, %d", h, temp, tint);
  return Slot(h, &ICam::put_TempTint, temp, tint);
}

NERILUX_API HRESULT Nerilux_put_VignetEnable(HNerilux h, int32_t enable) {
  API_TRACE("%p, %d", h, enable);
  return Slot(h, &ICam::put_VignetEnable, enable);
}

NERILUX_API HRESULT Nerilux_put_VignetAmountInt(HNerilux h, int32_t amount) {
  API_TRACE("%p, %d", h, amount);
  return Slot(h, &ICam::put_VignetAmountInt, amount);
}

NERILUX_API HRESULT Nerilux_put_VignetMidPointInt(HNerilux h, int32_t midpoint) {
  API_TRACE("%p, %d", h, midpoint);
  return Slot(h, &ICam::put_VignetMidPointInt, midpoint);
}

NERILUX_API HRESULT Nerilux_put_AWBAuxRect(HNerilux h, const NxRect* rect) {
  API_TRACE("%p, %p", h, static_cast<const void*>(rect));
  return Slot(h, &ICam::put_AWBAuxRect, rect);
}

NERILUX_API HRESULT Nerilux_put_AEAuxRect(HNerilux h, const NxRect* rect) {
  API_TRACE("%p, %p", h, static_cast<const void*>(rect));
  return Slot(h, &ICam::put_AEAuxRect, rect);
}

NERILUX_API HRESULT Nerilux_put_ABBAuxRect(HNerilux h, const NxRect* rect) {
  API_TRACE("%p, %p", h, static_cast<const void*>(rect));
  return Slot(h, &ICam::put_ABBAuxRect, rect);
}

NERILUX_API HRESULT Nerilux_put_MaxAutoExpoTimeAGain(HNerilux h, uint32_t time, uint16_t gain) {
  API_TRACE("%p, %u, %hu", h, time, gain);
  return Slot(h, &ICam::put_MaxAutoExpoTimeAGain, time, gain);
}

NERILUX_API HRESULT Nerilux_put_MinAutoExpoTimeAGain(HNerilux h, uint32_t time, uint16_t gain) {
  API_TRACE("%p, %u, %hu", h, time, gain);
  return Slot(h, &ICam::put_MinAutoExpoTimeAGain, time, gain);
}

NERILUX_API HRESULT Nerilux_put_AutoExpoRange(HNerilux h, uint32_t maxTime, uint32_t minTime, uint16_t maxGain,
                                              uint16_t minGain) {
  API_TRACE("%p, %u %u, %hu, %u", h, maxTime, minTime, maxGain, minGain);
  return Slot(h, &ICam::put_AutoExpoRange, maxTime, minTime, maxGain, minGain);
}

NERILUX_API HRESULT Nerilux_put_WhiteBalanceGain(HNerilux h, const int32_t gain[3]) {
  API_TRACE("%p, %p", h, static_cast<const void*>(gain));
  return Slot(h, &ICam::put_WhiteBalanceGain, gain);
}

NERILUX_API HRESULT Nerilux_put_BlackBalance(HNerilux h, const uint16_t level[3]) {
  API_TRACE("%p, %p", h, static_cast<const void*>(level));
  return Slot(h, &ICam::put_BlackBalance, level);
}

NERILUX_API HRESULT Nerilux_put_RealTime(HNerilux h, int32_t mode) {
  API_TRACE("%p, %d", h, mode);
  return Slot(h, &ICam::put_RealTime, mode);
}

NERILUX_API HRESULT Nerilux_put_Negative(HNerilux h, int32_t negative) {
  API_TRACE("%p, %d", h, negative);
  return Slot(h, &ICam::put_Negative, negative);
}

NERILUX_API HRESULT Nerilux_put_Linear(HNerilux h, const uint8_t* v8, const uint16_t* v16) {
  API_TRACE("%p, %p, %p", h, static_cast<const void*>(v8), static_cast<const void*>(v16));
  return Slot(h, &ICam::put_Linear, v8, v16);
}

NERILUX_API HRESULT Nerilux_put_Curve(HNerilux h, const uint8_t* v8, const uint16_t* v16) {
  API_TRACE("%p, %p, %p", h, static_cast<const void*>(v8), static_cast<const void*>(v16));
  return Slot(h, &ICam::put_Curve, v8, v16);
}

NERILUX_API HRESULT Nerilux_put_ColorMatrix(HNerilux h, const double matrix[9]) {
  API_TRACE("%p, %p", h, static_cast<const void*>(matrix));
  return Slot(h, &ICam::put_ColorMatrix, matrix);
}

NERILUX_API HRESULT Nerilux_put_InitWBGain(HNerilux h, const uint16_t gain[3]) {
  API_TRACE("%p, %p", h, static_cast<const void*>(gain));
  return Slot(h, &ICam::put_InitWBGain, gain);
}

// The signed value travels as its 16 bits, and the trace shows them so.
NERILUX_API HRESULT Nerilux_put_Temperature(HNerilux h, int16_t temperature) {
  API_TRACE("%p, %hu", h, static_cast<uint16_t>(temperature));
  return Slot(h, &ICam::put_Temperature, temperature);
}

NERILUX_API HRESULT Nerilux_put_XY(HNerilux h, int32_t x, int32_t y) {
  API_TRACE("%p, %d, %d", h, x, y);
  return Slot(h, &ICam::put_XY, x, y, 0);
}

NERILUX_API HRESULT Nerilux_put_Roi(HNerilux h, uint32_t xOffset, uint32_t yOffset, uint32_t xWidth, uint32_t yHeight) {
  API_TRACE("%p, %u, %u, %u, %u", h, xOffset, yOffset, xWidth, yHeight);
  return Slot(h, &ICam::put_Roi, xOffset, yOffset, xWidth, yHeight);
}

NERILUX_API HRESULT Nerilux_put_RoiN(HNerilux h, const uint32_t* xOffset, const uint32_t* yOffset,
                                     const uint32_t* xWidth, const uint32_t* yHeight, uint32_t num) {
  API_TRACE("%p, %p, %p, %p, %p, %u", h, static_cast<const void*>(xOffset), static_cast<const void*>(yOffset),
            static_cast<const void*>(xWidth), static_cast<const void*>(yHeight), num);
  return Slot(h, &ICam::put_RoiN, xOffset, yOffset, xWidth, yHeight, num);
}

NERILUX_API HRESULT Nerilux_put_RoiMode(HNerilux h, int32_t mode, uint32_t a, uint32_t b) {
  API_TRACE("%p, %d, %u, %u", h, mode, a, b);
  return Slot(h, &ICam::put_RoiMode, mode, a, b);
}

NERILUX_API HRESULT Nerilux_put_Binning(HNerilux h, const char* value, const char* method) {
  API_TRACE("%p, %p, %p", h, static_cast<const void*>(value), static_cast<const void*>(method));
  return Slot(h, &ICam::put_Binning, value, method);
}

NERILUX_API HRESULT Nerilux_put_SelfTrigger(HNerilux h, const NxSelfTrigger* record) {
  API_TRACE("%p", h);
  if (h && !record) return E_INVALIDARG;
  return Slot(h, &ICam::put_SelfTrigger, record);
}

// Installing a host hook always succeeds for the host, whatever the slot
// answers.
NERILUX_API HRESULT Nerilux_put_Demosaic(HNerilux h, NxDemosaicCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  if (!h) return E_INVALIDARG;
  Slot(h, &ICam::put_Demosaic, fn, ctx);
  return S_OK;
}

NERILUX_API HRESULT Nerilux_put_Process(HNerilux h, NxProcessCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  if (!h) return E_INVALIDARG;
  Slot(h, &ICam::put_Process, fn, ctx);
  return S_OK;
}

// A blinking LED (state 2) blinks no faster than every 500 ms.
NERILUX_API HRESULT Nerilux_put_LEDState(HNerilux h, uint16_t led, uint16_t state, uint16_t period) {
  API_TRACE("%p, %hu, %hu, %hu", h, led, state, period);
  if (state == 2 && period < 500) period = 500;
  return Slot(h, &ICam::put_LEDState, led, state, period);
}

NERILUX_API HRESULT Nerilux_put_AFMode(HNerilux h, uint32_t mode, int32_t fixedWindow, uint32_t nearLimit,
                                       uint32_t farLimit) {
  API_TRACE("%p, %u, %d, %u, %u", h, mode, fixedWindow, nearLimit, farLimit);
  return Slot(h, &ICam::put_AFMode, mode, fixedWindow, nearLimit, farLimit);
}

NERILUX_API HRESULT Nerilux_put_AFRoi(HNerilux h, uint32_t xOffset, uint32_t yOffset, uint32_t xWidth,
                                      uint32_t yHeight) {
  API_TRACE("%p, %u, %u, %u, %u", h, xOffset, yOffset, xWidth, yHeight);
  return Slot(h, &ICam::put_AFRoi, xOffset, yOffset, xWidth, yHeight);
}

NERILUX_API HRESULT Nerilux_put_AFAperture(HNerilux h, int32_t aperture) {
  API_TRACE("%p, %d", h, aperture);
  return Slot(h, &ICam::put_AFAperture, aperture);
}

NERILUX_API HRESULT Nerilux_put_AFFMPos(HNerilux h, int32_t position) {
  API_TRACE("%p, %d", h, position);
  return Slot(h, &ICam::put_AFFMPos, position);
}

// Only odd actions change something; the queries stay out of the trace.
NERILUX_API HRESULT Nerilux_AAF(HNerilux h, int32_t action, int32_t value, void* data) {
  if (action & 1) API_TRACE("%p, %d, %d", h, action, value);
  return Slot(h, &ICam::AAF, action, value, data);
}

NERILUX_API HRESULT Nerilux_set_Name(HNerilux h, const char* name) {
  API_TRACE("%p, %s", h, TraceStr(name));
  return Slot(h, &ICam::set_Name, "name", static_cast<const void*>(name), 0);
}

NERILUX_API HRESULT Nerilux_export_Cfg(HNerilux h, const char* text) {
  API_TRACE("%p, %s", h, TraceStr(text));
  return Slot(h, &ICam::export_Cfg, text);
}

}  // extern "C"
