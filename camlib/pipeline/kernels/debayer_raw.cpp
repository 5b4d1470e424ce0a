/*
 * Turns a caller's raw buffer into padded colour rows, either by bilinear demosaic or by copying
 * each grey sample into three channels. The two entry points check sizes, pointers and depths and
 * return without writing when a combination is not served; the helpers rely on that. Bayer input
 * deeper than 8 bits headed for byte output goes through a 16-bit buffer, while the other paths
 * write straight to the destination.
 */
#include "pipeline/kernels/debayer_raw.h"

#include <vector>

#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/sample_ops.h"

namespace vantrel::pl {
namespace {

// The blue-green-red site table (see PL_SetByteOrder).
constexpr uint8_t kBgrSites[16] = {1, 0, 2, 1, 2, 1, 1, 0, 0, 1, 1, 2, 1, 2, 0, 1};

uint8_t PatternOf(uint32_t fourcc) {
  switch (fourcc) {
    // The first letter sits in the lowest byte: 0x52 is R, then G, G, B.
    case 0x42474752:
      return 1;  // "RGGB"
    case 0x52474742:
      return 2;  // "BGGR"
    case 0x47425247:
      return 3;  // "GRBG"
    default:
      return 0;  // "GBRG"
  }
}

void Wide(uint8_t pattern, int width, int height, const uint16_t* src, void* dst, uint8_t bits, uint8_t bitsOut) {
  const uint8_t channels = (bitsOut == 24 || bitsOut == 48) ? 3 : 4;
  if (bitsOut == 48 || bitsOut == 64) {
    // With 64-bit output the fourth sample of each pixel keeps what dst held, since the demosaic
    // writes only three.
    DemosaicBilinear<uint16_t>(
        {pattern, kBgrSites, width, height, src, static_cast<uint16_t*>(dst), bits, channels, true});
    return;
  }
  // The fourth channel of the 32-bit output is converted from this buffer,
  // which is cleared so that no unwritten memory reaches the host.
  std::vector<uint16_t> temp(PaddedPitch16(size_t(width) * channels) * size_t(height), 0);
  // Interpolates at full depth; the reduction to bytes comes afterwards.
  DemosaicBilinear<uint16_t>({pattern, kBgrSites, width, height, src, temp.data(), bits, channels, true});
  Convert16To8(temp.data(), static_cast<uint8_t*>(dst), width, height, channels, bits,
               LibrarySimd() != SimdLevel::kScalar);
}

// Each grey sample into channels 0..2, the fourth (when there is one) 0.
template <typename In, typename Out>
void Spread(int width, int height, const In* src, Out* dst, uint8_t channels, unsigned shift) {
  // Counted in samples of Out: 5 pixels of 3 bytes take 15, padded to 16. The source has no
  // padding, so src simply runs on across rows.
  const size_t pitch = PaddedPitch<Out>(size_t(width) * channels);
  for (int y = 0; y < height; ++y) {
    Out* p = dst + size_t(y) * pitch;
    for (int x = 0; x < width; ++x, p += channels) {
      p[0] = p[1] = p[2] = static_cast<Out>(*src++ >> shift);
      if (channels == 4) p[3] = 0;
    }
  }
}

}  // namespace

void DeBayerMono(int width, int height, const void* src, void* dst, uint8_t bitsIn, uint8_t bitsOut) {
  if (width < 1 || height < 1 || !src || !dst) return;
  const uint8_t channels = (bitsOut == 24 || bitsOut == 48) ? 3 : 4;
  if (bitsIn <= 8) {
    if (bitsOut == 24 || bitsOut == 32)
      Spread(width, height, static_cast<const uint8_t*>(src), static_cast<uint8_t*>(dst), channels, 0);
    return;
  }
  // From here bitsIn is 9..15, so the byte shift is 1..7: at 12 bits, 4095 >> 4 gives 255.
  if (bitsIn > 15) return;
  const auto* wide = static_cast<const uint16_t*>(src);
  if (bitsOut == 24 || bitsOut == 32)
    Spread(width, height, wide, static_cast<uint8_t*>(dst), channels, bitsIn - 8u);
  else if (bitsOut == 48 || bitsOut == 64)
    Spread(width, height, wide, static_cast<uint16_t*>(dst), channels, 0);
}

void DeBayerV2Raw(uint32_t fourcc, int width, int height, const void* src, void* dst, uint8_t bitsIn, uint8_t bitsOut) {
  if (width < 1 || height < 1 || !src || !dst) return;
  const uint8_t pattern = PatternOf(fourcc);
  if (bitsIn == 8) {
    if (bitsOut != 24 && bitsOut != 32) return;
    DemosaicBilinear<uint8_t>({pattern, kBgrSites, width, height, static_cast<const uint8_t*>(src),
                               static_cast<uint8_t*>(dst), 8, uint8_t(bitsOut == 32 ? 4 : 3), true});
    return;
  }
  if (bitsIn < 9 || bitsIn > 16) return;
  // Wide treats any depth but 48 and 64 as byte output, so others must stop here.
  if (bitsOut != 24 && bitsOut != 32 && bitsOut != 48 && bitsOut != 64) return;
  Wide(pattern, width, height, static_cast<const uint16_t*>(src), dst, bitsIn, bitsOut);
}

}  // namespace vantrel::pl
