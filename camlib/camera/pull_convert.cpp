// Pulled frames into the host's buffer. A processed frame changes depth by
// picking channels: never by computing a luminance, so an 8-bit pull of a
// colour stream is its first channel and a colour pull of a grey stream
// repeats the grey sample.
#include "camera/pull_convert.h"

#include <cstring>

#include "base/trace.h"

namespace vantrel {

namespace {

struct FormatShape {
  uint8_t bits;         // bits per pixel
  uint8_t channels;     // samples per pixel
  uint8_t sampleBytes;  // 1 or 2
};

// By output format: RGB24, RGB48, RGB32, grey 8, grey 16, RGB64.
constexpr FormatShape kShapes[] = {{24, 3, 1}, {48, 3, 2}, {32, 4, 1}, {8, 1, 1}, {16, 1, 2}, {64, 4, 2}};
constexpr uint32_t kFormatCount = sizeof kShapes / sizeof kShapes[0];

// The output format whose depth is `bits`, or kFormatCount.
uint32_t FormatOfBits(int32_t bits) {
  for (uint32_t f = 0; f < kFormatCount; ++f)
    if (kShapes[f].bits == bits) return f;
  return kFormatCount;
}

// The row the host's buffer gets: the pitch it gave, or the padded or packed
// row; 0 when the pitch is too small for `row` bytes.
uint64_t DestinationPitch(int32_t rowPitch, uint64_t row, uint64_t padded) {
  if (rowPitch == kPitchPadded) return padded;
  if (rowPitch == kPitchPacked) return row;
  return rowPitch >= 0 && static_cast<uint64_t>(rowPitch) >= row ? static_cast<uint64_t>(rowPitch) : 0;
}

HRESULT PitchTooSmall(int32_t rowPitch) {
  LOG_DEBUG("%s: E_OUTOFMEMORY, rowpitch = %d", "pullbuffer", rowPitch);
  return E_OUTOFMEMORY;
}

// Rows of `row` bytes from a source of pitch `srcPitch` to one of `dstPitch`;
// one copy when both are packed alike.
void CopyRows(const uint8_t* src, uint64_t srcPitch, uint8_t* dst, uint64_t dstPitch, uint64_t row, uint32_t height) {
  if (srcPitch == row && dstPitch == row) {
    std::memcpy(dst, src, row * height);
    return;
  }
  for (uint32_t y = 0; y < height; ++y) std::memcpy(dst + y * dstPitch, src + y * srcPitch, row);
}

// One row between two formats of the same sample size. A grey source fills
// the three colour channels; a wider source gives its first channels; RGB to
// four channels copies three, and clears the fourth only for 8-bit samples.
// Samples are copied as bytes: the host's rows need not be aligned.
void ConvertRow(const uint8_t* s, uint8_t* d, uint32_t width, const FormatShape& from, const FormatShape& to) {
  const size_t b = from.sampleBytes;
  const size_t srcPixel = from.channels * b, dstPixel = to.channels * b;
  const size_t picked = (to.channels < from.channels ? to.channels : 3) * b;
  const bool clearFourth = to.channels > from.channels && b == 1;
  for (uint32_t x = 0; x < width; ++x, s += srcPixel, d += dstPixel) {
    if (from.channels == 1) {
      for (size_t c = 0; c < 3; ++c) std::memcpy(d + c * b, s, b);
      continue;
    }
    std::memcpy(d, s, picked);
    if (clearFourth) d[3] = 0;
  }
}

}  // namespace

uint32_t OutputBits(uint32_t format) { return format < kFormatCount ? kShapes[format].bits : kShapes[kRgb24].bits; }

HRESULT CheckBits(int32_t* bits, uint32_t format) {
  if (*bits == 0) {
    if (format >= kFormatCount) {
      LOG_DEBUG("%s: invalidarg, e = %u", "CheckBits", format);
      return E_INVALIDARG;
    }
    *bits = kShapes[format].bits;
    return S_OK;
  }
  const uint32_t wanted = FormatOfBits(*bits);
  if (wanted == kFormatCount) {
    LOG_DEBUG("%s: invalidarg, bits = %d", "CheckBits", *bits);
    return E_INVALIDARG;
  }
  if (format >= kFormatCount || kShapes[format].sampleBytes != kShapes[wanted].sampleBytes) {
    LOG_DEBUG("%s: invalidarg, e = %u, bits = %d", "CheckBits", format, *bits);
    return E_INVALIDARG;
  }
  return S_OK;
}

HRESULT ConvertFrame(const uint8_t* src, uint32_t format, uint32_t width, uint32_t height, uint8_t* dst, int32_t bits,
                     int32_t rowPitch) {
  const uint32_t target = FormatOfBits(bits);
  if (format >= kFormatCount || target == kFormatCount) return E_INVALIDARG;
  const FormatShape& from = kShapes[format];
  const FormatShape& to = kShapes[target];
  if (from.sampleBytes != to.sampleBytes) return E_INVALIDARG;
  const uint64_t row = uint64_t{width} * to.bits / 8;
  const uint64_t pitch = DestinationPitch(rowPitch, row, PaddedRow(width, to.bits));
  if (pitch == 0 && row != 0) return PitchTooSmall(rowPitch);
  const uint64_t srcPitch = PaddedRow(width, from.bits);
  if (format == target) {
    CopyRows(src, srcPitch, dst, pitch, row, height);
    return S_OK;
  }
  for (uint32_t y = 0; y < height; ++y) ConvertRow(src + y * srcPitch, dst + y * pitch, width, from, to);
  return S_OK;
}

HRESULT CopyRawFrame(const uint8_t* src, uint32_t sampleBytes, uint32_t width, uint32_t height, uint8_t* dst,
                     int32_t rowPitch) {
  const uint64_t row = uint64_t{width} * sampleBytes;
  const uint64_t pitch = DestinationPitch(rowPitch, row, row);
  if (pitch == 0 && row != 0) return PitchTooSmall(rowPitch);
  CopyRows(src, row, dst, pitch, row, height);
  return S_OK;
}

}  // namespace vantrel
