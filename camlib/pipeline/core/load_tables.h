// Constant tables of the YCbCr-to-RGB conversion (BT.601 studio range) and
// of the luma weights, for the packed YUV conversions and the focus measure.
// They are computed when the library is built, so they exist before any
// camera is opened and never change.
#pragma once

#include <cstdint>

#include "pipeline/core/convert.h"

namespace vantrel::pl {

// R = Y + crToR[Cr], G = Y - crToG[Cr] - cbToG[Cb], B = Y + cbToB[Cb], with
// Y = y[Y]; the sums are clamped to 0..255 by their users.
struct YuvTables {
  int32_t y[256], crToR[256], crToG[256], cbToG[256], cbToB[256];
};
// weight[k][i] = i x 0.299, 0.587, 0.114 for k = R, G, B; weight8 truncated.
struct LumaTables {
  double weight[3][256];
  uint8_t weight8[3][256];
};

// Single precision, truncated toward zero.
constexpr YuvTables BuildYuvTables() {
  YuvTables t{};
  for (int i = 0; i < 256; ++i) {
    t.y[i] = TruncInt(1.164f * static_cast<float>(i - 16));
    t.crToR[i] = TruncInt(1.596f * static_cast<float>(i - 128));
    t.crToG[i] = TruncInt(0.813f * static_cast<float>(i - 128));
    t.cbToG[i] = TruncInt(0.391f * static_cast<float>(i - 128));
    t.cbToB[i] = TruncInt(2.018f * static_cast<float>(i - 128));
  }
  return t;
}

constexpr LumaTables BuildLumaTables() {
  constexpr double kWeights[3] = {0.299, 0.587, 0.114};
  LumaTables t{};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < 256; ++i) {
      t.weight[k][i] = i * kWeights[k];
      t.weight8[k][i] = static_cast<uint8_t>(ClampTrunc(t.weight[k][i], 255));
    }
  return t;
}

inline constexpr YuvTables kYuvTables = BuildYuvTables();
inline constexpr LumaTables kLumaTables = BuildLumaTables();

}  // namespace vantrel::pl
