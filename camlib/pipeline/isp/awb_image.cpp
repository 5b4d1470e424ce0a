// Grey-world white balance of a caller's own image: the rectangle's channel
// averages give the gains, applied to the whole image through one table per
// channel.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "pipeline/core/convert.h"
#include "pipeline/isp/balance.h"

namespace vantrel::pl {
namespace {

// Goes through memcpy because a 16-bit sample in a caller's byte buffer need not be aligned.
template <typename S>
S LoadSample(const uint8_t* at) {
  S v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

template <typename S>
void StoreSample(uint8_t* at, S v) {
  std::memcpy(at, &v, sizeof v);
}

// Blue, green, red sums over the rectangle and its pixel count.
template <typename S>
uint64_t SumRect(const uint8_t* data, size_t pitch, int32_t height, const int32_t rc[4], double sums[3]) {
  uint64_t count = 0;
  for (int32_t y = rc[1]; y < rc[3]; ++y) {
    // The rectangle counts rows from the top, but the buffer starts with the bottom row.
    const uint8_t* row = data + size_t(height - 1 - y) * pitch;
    for (int32_t x = rc[0]; x < rc[2]; ++x, ++count)
      for (int c = 0; c < 3; ++c) sums[c] += LoadSample<S>(row + (size_t(x) * 3 + c) * sizeof(S));
  }
  return count;
}

template <typename S>
void MapImage(uint8_t* data, size_t pitch, int32_t width, int32_t height, const double scale[3], uint32_t max) {
  // The scaling is computed once for each possible value, 0 to max, so a pixel costs three
  // lookups.
  std::vector<S> tables[3];
  for (int c = 0; c < 3; ++c) {
    tables[c].resize(size_t(max) + 1);
    for (uint32_t i = 0; i <= max; ++i) tables[c][i] = S(ClampTrunc(i * scale[c], max));
  }
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* row = data + size_t(y) * pitch;
    for (int32_t x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) {
        uint8_t* at = row + (size_t(x) * 3 + c) * sizeof(S);
        // A sample above max would index past the table, so it uses the last entry.
        StoreSample<S>(at, tables[c][std::min<uint32_t>(LoadSample<S>(at), max)]);
      }
  }
}

template <typename S>
int32_t Balance(uint8_t* data, int32_t width, int32_t height, const int32_t rc[4], uint32_t max) {
  // Rows are padded to four bytes: five 8-bit pixels take 15 bytes and a pitch of 16.
  const size_t pitch = ((size_t(width) * 3 * sizeof(S) * 8 + 31) / 32) * 4;
  double sums[3] = {};
  const uint64_t count = SumRect<S>(data, pitch, height, rc, sums);
  if (count == 0) return 1;
  const double avgB = sums[0] / double(count), avgG = sums[1] / double(count), avgR = sums[2] / double(count);
  // Nearly black red or blue would make the divisions below blow up.
  if (avgR <= kBalanceTiny || avgB <= kBalanceTiny) return 1;
  // Gains are in 1/256 with green fixed at 256. Averages of blue 150, green 120 and red 80 give gB
  // = 204 and gR = 384.
  const int32_t gR = TruncInt(avgG * 256 / avgR), gB = TruncInt(avgG * 256 / avgB);
  if (gR <= 0 || gB <= 0 || (gR == 256 && gB == 256)) return 1;
  // Dividing by the smallest gain leaves no factor below 1, so a fully white pixel stays white.
  // The example becomes 1.0 for blue, 1.25 for green and 1.88 for red.
  const double w = std::min({gR, 256, gB});
  const double scale[3] = {gB / w, 256 / w, gR / w};  // blue, green, red
  MapImage<S>(data, pitch, width, height, scale, max);
  return 0;
}

}  // namespace

int32_t AwbOnceImage(uint8_t* data, int32_t width, int32_t height, int32_t left, int32_t top, int32_t right,
                     int32_t bottom, int32_t bits) {
  // Depths beyond 16 bits have no sample type here; nothing is changed.
  if (!data || width <= 0 || height <= 0 || bits > 16) return 1;
  const int32_t rc[4] = {std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
  if (rc[0] >= rc[2] || rc[1] >= rc[3]) return 1;
  if (bits <= 8) return Balance<uint8_t>(data, width, height, rc, 255);
  // The largest sample follows from the depth: 10 bits give 0xFFFF >> 6 = 1023.
  return Balance<uint16_t>(data, width, height, rc, 0xFFFFu >> (16 - bits));
}

}  // namespace vantrel::pl
