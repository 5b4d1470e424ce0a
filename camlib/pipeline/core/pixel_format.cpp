/*
 * Answers queries about a pixel format from one constant table indexed directly by the format
 * code; a code past its end gives null, which the binning query turns into 0.
 */
#include "pipeline/core/pixel_format.h"

namespace vantrel::pl {
namespace {

// Row order must follow the PixelFormat codes. A row left out at the end still compiles, as a
// zeroed entry with a null name and kind kRaw.
constexpr PixelFormatInfo kFormats[kPixelFormatCount] = {
    {"RAW8", 8, 8, 1, FormatKind::kRaw},        {"RAW10", 10, 10, 2, FormatKind::kRaw},
    {"RAW12", 12, 12, 2, FormatKind::kRaw},     {"RAW14", 14, 14, 2, FormatKind::kRaw},
    {"RAW16", 16, 16, 2, FormatKind::kRaw},     {"YUV411", 8, 12, 2, FormatKind::kYuv},
    {"VUYY", 8, 16, 2, FormatKind::kYuv},       {"YUV444", 8, 24, 3, FormatKind::kYuv},
    {"RGB888", 8, 24, 3, FormatKind::kColour},  {"GMCY8", 8, 8, 1, FormatKind::kOther},
    {"GMCY12", 12, 12, 2, FormatKind::kOther},  {"UYVY", 8, 12, 2, FormatKind::kYuv},
    {"RAW12PACK", 12, 12, 2, FormatKind::kRaw}, {"RAW11", 11, 11, 2, FormatKind::kRaw},
    {"HDR8HL", 16, 16, 2, FormatKind::kRaw},    {"HDR10HL", 16, 16, 2, FormatKind::kRaw},
    {"HDR11HL", 16, 16, 2, FormatKind::kRaw},   {"HDR12HL", 16, 16, 2, FormatKind::kRaw},
    {"HDR14HL", 16, 16, 2, FormatKind::kRaw},   {"RAW10PACK", 10, 10, 2, FormatKind::kRaw},
};

}  // namespace

const PixelFormatInfo* FormatInfo(uint8_t code) { return code < kPixelFormatCount ? &kFormats[code] : nullptr; }

uint8_t BinningBits(uint8_t code) {
  const PixelFormatInfo* info = FormatInfo(code);
  // The kind decides, not the depth: RAW12PACK gives 12, while GMCY12, also 12 bits, gives 0.
  return info && info->kind == FormatKind::kRaw ? info->pipelineBits : 0;
}

}  // namespace vantrel::pl
