// White and black balance: the one-push requests, the measurements over the
// AWB and ABB rectangles that the frame dispatchers run, the cadence of
// continuous white balance and the adoption of a new white balance.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// Channel averages at or below 2^-23 count as zero.
constexpr double kBalanceTiny = 1.1920928955078125e-7;

// Sums and counts of one measurement, in the order R, G, B.
struct BalanceSums {
  double sum[3];
  uint32_t count[3];
};

// Requests served by the next frame. AwbOnce serves temperature/tint mode,
// AwbInit RGB-gain mode; both refuse a mono camera with E_NOTIMPL.
template <typename T>
HRESULT PL_AwbOnce(Pipeline<T>* p);
template <typename T>
HRESULT PL_AwbInit(Pipeline<T>* p);
template <typename T>
HRESULT PL_AbbOnce(Pipeline<T>* p);

// Whether white balance runs on this frame (consumes the once request);
// `nowMs` is the monotonic clock in milliseconds.
template <typename T>
bool IsAwbDue(Pipeline<T>* p, uint32_t nowMs);

// Results of a measurement. A channel without samples keeps its black level;
// degenerate white averages give neutral gains.
template <typename T>
void FinishBlackBalance(Pipeline<T>* p, const BalanceSums& s);
template <typename T>
void FinishWhiteBalance(Pipeline<T>* p, const BalanceSums& s);
template <typename T>
void StoreWhiteBalance(Pipeline<T>* p, const int gains[3]);

// Measurements. `roi` {left, top, right, bottom} or null; `bin` the
// software binning factor; `pattern` the frame's Bayer pattern.
template <typename T>
void BBInitRaw(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern);
template <typename T>
void WBInitRaw(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern);
template <typename T>
void BBInitMono(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin);
void BBInitBmp(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* stats);
void WBInitBmp(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* stats);

// The balance steps of the frame dispatchers, before black level and white
// balance are applied: the black-balance request, then white balance when
// due, each followed by its result callback.
template <typename T>
void RawBalanceSteps(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin, uint8_t pattern);
template <typename T>
void MonoBalanceSteps(Pipeline<T>* p, const T* frame, const int32_t* roi, uint8_t bin);
// `stats` is the camera's frame that carries its sums (RGB frames only: the
// image the RGB steps measure is the frame converted to colour).
void RgbBalanceSteps(Pipeline<uint8_t>* p, const uint8_t* image, const int32_t* roi, uint8_t bin, const uint8_t* stats);

// Grey-world balance of a caller's bottom-up BGR image (24-bit pixels up to
// 8 bits, else 48-bit): 0 when balanced, 1 when left unchanged.
int32_t AwbOnceImage(uint8_t* data, int32_t width, int32_t height, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, int32_t bits);

}  // namespace vantrel::pl
