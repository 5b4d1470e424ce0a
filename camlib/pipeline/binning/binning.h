// Software binning of raw and RGB888 frames: every output sample is made from
// k x k input samples by a clamped sum, a plain (wrapping) sum or an average.
// The output lies at the start of the same buffer (pitch = output width); the
// buffer behind it keeps its old content.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel::pl {

// The binning setting: factor in bits 0..3 (1 = off, 2..8), mode in bits 4..7.
enum BinMode : uint8_t {
  kBinSum = 0x00,      // clamped to the format's maximum
  kBinAdd = 0x40,      // wraps at the sample width
  kBinAverage = 0x80,  // rounded down; every other mode value averages too
};

// floor(n / k), lowered by one when odd, so Bayer cells stay whole.
inline uint32_t BinnedSize(uint32_t n, uint32_t k) {
  const uint32_t q = k ? n / k : 0;
  return q & ~uint32_t{1};
}

// Raw kernels over 8-bit or 16-bit samples. `bits` is read only by the
// clamped sum; `bayer` selects the colour-preserving layout.
template <typename T, unsigned K>
void BinRawSum(T* samples, uint32_t width, uint32_t height, uint8_t bits, uint8_t bayer);
template <typename T, unsigned K>
void BinRawAdd(T* samples, uint32_t width, uint32_t height, uint8_t bits, uint8_t bayer);
template <typename T, unsigned K>
void BinRawAverage(T* samples, uint32_t width, uint32_t height, uint8_t bits, uint8_t bayer);

// RGB888 kernels: each of the three bytes of a pixel is binned on its own.
template <unsigned K>
void BinRgbSum(uint8_t* pixels, uint32_t width, uint32_t height);
template <unsigned K>
void BinRgbAdd(uint8_t* pixels, uint32_t width, uint32_t height);
template <unsigned K>
void BinRgbAverage(uint8_t* pixels, uint32_t width, uint32_t height);

// Picks the kernel by factor (2..8; others do nothing) and mode.
void BinRaw8(uint8_t* samples, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode, uint8_t bits,
             bool bayer);
void BinRaw16(uint16_t* samples, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode, uint8_t bits,
              bool bayer);
void BinRgb888(uint8_t* pixels, uint32_t width, uint32_t height, uint32_t factor, uint8_t mode);

// Whether the binning step bins frames of `pixelFormat` (raw formats and
// RGB888); the others (YUV, GMCY) keep their size whatever the factor.
bool BinsFormat(uint8_t pixelFormat);

// The binning step of frame preparation. Raw formats are binned as 8-bit
// samples at 8 bits or fewer and as 16-bit samples otherwise; RGB888 by the
// pixel kernels; other formats are left alone. A RAW10PACK or RAW12PACK frame
// whose samples are still packed (`packed` true) is expanded first: binning
// its shorter buffer as 16-bit samples would read past it and mix bytes. The
// buffer then must hold 2 x width x height bytes, as the expansion needs.
// Returns false when nothing was binned; width and height become the output
// size when it was.
bool SoftwareBin(void* buffer, uint32_t& width, uint32_t& height, uint32_t factor, uint8_t mode, uint8_t pixelFormat,
                 bool bayer, bool packed);

}  // namespace vantrel::pl
