// Unsharp mask: a Gaussian-blurred copy is subtracted from the image and
// the difference, scaled by the strength, is added back where it exceeds
// the threshold. Works on processed images (rows padded to 4 bytes) of 1,
// 3 or 4 samples per pixel; a fourth sample is carried along untouched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::pl {

template <typename T>
struct Pipeline;

// Work images of the stage, grown to the largest frame seen and kept.
template <typename T>
struct UsmBuffers {
  std::vector<T> input, blur, intermediate;
};

// A processed image: `channels` samples per pixel, rows PaddedPitch apart.
template <typename T>
struct UsmImage {
  T* data;
  int width, height;
  uint8_t channels;
};

// n normalised Gaussian weights; n in 1..kMaxGaussTaps.
constexpr int kMaxGaussTaps = 21;
void GetGaussianKernel(double* weights, int n);

// Separable blur with n taps; taps outside the image are dropped and the
// remaining weights renormalised. Samples 0..2 of colour pixels are blurred
// apart; a fourth sample of `dst` is never written.
template <typename T>
void GaussBlur(const T* src, const UsmImage<T>& dst, T* intermediate, int n);

// The plain combine of `in` and `blur` into `out`, sample by sample.
template <typename T>
void UsmCombine(const T* in, const T* blur, const UsmImage<T>& out, int amount, int threshold, uint32_t max);

// The stage, in place on the pipeline's work image.
template <typename T>
void ApplyUsm(Pipeline<T>* pipeline, T* image, int width, int height);
// The sharpening amount of the pipeline's setting; 0 or less leaves every
// image unchanged.
template <typename T>
int UsmAmount(const Pipeline<T>* pipeline);

}  // namespace vantrel::pl
