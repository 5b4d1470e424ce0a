// The camera's sensor data formats and what the pipeline needs of each.
#pragma once

#include <cstdint>

namespace vantrel::pl {

enum PixelFormat : uint8_t {
  kRaw8 = 0, kRaw10, kRaw12, kRaw14, kRaw16, kYuv411, kVuyy, kYuv444, kRgb888, kGmcy8, kGmcy12, kUyvy,
  kRaw12Pack, kRaw11, kHdr8HL, kHdr10HL, kHdr11HL, kHdr12HL, kHdr14HL, kRaw10Pack,
  kPixelFormatCount
};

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
