// MJPG frames as a video-class camera sends them, through the second
// library's decoder: a corrupt or foreign stream must fail the decode
// without reading or writing outside the buffers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "palvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > (1u << 20)) return 0;
  // The first byte picks the frame size the decoder expects.
  const int width = 8 + (data[0] & 0x3F), height = 8 + (data[0] >> 6) * 8;
  void* decoder = MJPGDecoderOpen(0x47504A4D, width, height);
  if (!decoder) return 0;
  std::vector<uint8_t> image(size_t(((width * 24 + 31) / 32) * 4) * size_t(height));
  MJPGDecoderDecode(decoder, data + 1, int(size - 1), image.data());
  MJPGDecoderClose(decoder);
  return 0;
}
