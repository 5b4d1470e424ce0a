// The built-in tone-mapping curve with a toe and a shoulder, in its 8-bit
// form and its 16-bit form.
#include <cmath>

#include "pipeline/core/convert.h"
#include "pipeline/core/tone_tables.h"

namespace vantrel::pl {
namespace {

constexpr uint8_t kFixed8[256] = {
    0,   0,   1,   1,   3,   4,   6,   8,   10,  12,  14,  16,  19,  21,  23,  25,  27,  29,  31,  33,  35,  38,
    40,  42,  44,  46,  48,  50,  52,  54,  56,  58,  60,  62,  63,  65,  67,  69,  71,  73,  75,  76,  78,  80,
    82,  84,  85,  87,  89,  91,  92,  94,  96,  97,  99,  101, 102, 104, 106, 107, 109, 110, 112, 114, 115, 117,
    118, 120, 121, 123, 124, 126, 127, 129, 130, 131, 133, 134, 136, 137, 138, 140, 141, 143, 144, 145, 147, 148,
    149, 150, 152, 153, 154, 156, 157, 158, 159, 161, 162, 163, 164, 165, 166, 168, 169, 170, 171, 172, 173, 174,
    176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197,
    198, 199, 200, 200, 201, 202, 203, 204, 205, 206, 206, 207, 208, 209, 210, 211, 211, 212, 213, 214, 214, 215,
    216, 217, 217, 218, 219, 220, 220, 221, 222, 222, 223, 224, 224, 225, 226, 226, 227, 227, 228, 229, 229, 230,
    230, 231, 232, 232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 237, 238, 238, 239, 239, 240, 240, 241, 241,
    241, 242, 242, 243, 243, 243, 244, 244, 245, 245, 245, 246, 246, 246, 247, 247, 247, 248, 248, 248, 249, 249,
    249, 249, 250, 250, 250, 250, 251, 251, 251, 251, 252, 252, 252, 252, 252, 253, 253, 253, 253, 253, 253, 254,
    254, 254, 254, 254, 254, 254, 254, 255, 255, 255, 255, 255, 255, 255,
};

// Monotone piecewise-cubic Hermite interpolation (Fritsch-Carlson) through
// the knots (257k, 257 t8[k]), flat at both ends, rounded to the nearest.
void BuildFixed16(uint16_t* out) {
  constexpr double h = 257;
  double delta[255], tangent[256];
  for (int k = 0; k < 255; ++k) delta[k] = (257.0 * kFixed8[k + 1] - 257.0 * kFixed8[k]) / h;
  tangent[0] = tangent[255] = 0;
  for (int k = 1; k < 255; ++k) tangent[k] = delta[k - 1] * delta[k] <= 0 ? 0 : 2 / (1 / delta[k - 1] + 1 / delta[k]);
  for (int x = 0; x < 65536; ++x) {
    const int k = x / 257 < 255 ? x / 257 : 254;
    const double t = (x - 257.0 * k) / h;
    const double t2 = t * t, t3 = t2 * t;
    const double v = (2 * t3 - 3 * t2 + 1) * (257.0 * kFixed8[k]) + (t3 - 2 * t2 + t) * h * tangent[k] +
                     (-2 * t3 + 3 * t2) * (257.0 * kFixed8[k + 1]) + (t3 - t2) * h * tangent[k + 1];
    out[x] = static_cast<uint16_t>(ClampTrunc(std::floor(v + 0.5), 65535));
  }
}

}  // namespace

const uint8_t* FixedCurve8() { return kFixed8; }

const uint16_t* FixedCurve16() {
  // Plain storage, filled once on first use: nothing to destroy at unload.
  static uint16_t table[65536];
  static const bool built = (BuildFixed16(table), true);
  (void)built;
  return table;
}

}  // namespace vantrel::pl
