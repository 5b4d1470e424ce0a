// The camera's sensor data formats and what the pipeline needs of each.
#pragma once

#include <cstdint>

#include "nerilux.h"

namespace vantrel::pl {

// The codes are the host's (NX_PIXELFORMAT_*).
enum PixelFormat : uint8_t {
  kRaw8 = NX_PIXELFORMAT_RAW8,
  kRaw10 = NX_PIXELFORMAT_RAW10,
  kRaw12 = NX_PIXELFORMAT_RAW12,
  kRaw14 = NX_PIXELFORMAT_RAW14,
  kRaw16 = NX_PIXELFORMAT_RAW16,
  kYuv411 = NX_PIXELFORMAT_YUV411,
  kVuyy = NX_PIXELFORMAT_VUYY,
  kYuv444 = NX_PIXELFORMAT_YUV444,
  kRgb888 = NX_PIXELFORMAT_RGB888,
  kGmcy8 = NX_PIXELFORMAT_GMCY8,
  kGmcy12 = NX_PIXELFORMAT_GMCY12,
  kUyvy = NX_PIXELFORMAT_UYVY,
  kRaw12Pack = NX_PIXELFORMAT_RAW12PACK,
  kRaw11 = NX_PIXELFORMAT_RAW11,
  kHdr8HL = NX_PIXELFORMAT_HDR8HL,
  kHdr10HL = NX_PIXELFORMAT_HDR10HL,
  kHdr11HL = NX_PIXELFORMAT_HDR11HL,
  kHdr12HL = NX_PIXELFORMAT_HDR12HL,
  kHdr14HL = NX_PIXELFORMAT_HDR14HL,
  kRaw10Pack = NX_PIXELFORMAT_RAW10PACK,
  kPixelFormatCount
};
static_assert(kPixelFormatCount == NX_PIXELFORMAT_RAW10PACK + 1, "pixel formats are numbered from 0 without gaps");

enum class FormatKind : uint8_t { kRaw, kYuv, kColour, kOther };

struct PixelFormatInfo {
  const char* name;
  uint8_t pipelineBits;  // sample depth after unpacking
  uint8_t depth16;       // bit depth the 16-bit pipeline takes
  uint8_t bytes;         // bytes per pixel in the frame the pipeline receives
  FormatKind kind;
};

// Null for a code outside the table.
const PixelFormatInfo* FormatInfo(uint8_t code);

// Bits per sample of the formats that software binning accepts, else 0.
uint8_t BinningBits(uint8_t code);

}  // namespace vantrel::pl
