#include "pipeline/core/mono_output.h"

#include <algorithm>

#include "pipeline/kernels/simd.h"

namespace vantrel::pl {

template <typename T>
void CopyMonoToOutput(const Pipeline<T>* p, bool still, int width, int height, const T* grey, T* out) {
  const FrameHooks& h = p->hooks;
  if (h.stage) h.stage('D', still ? 1 : 0, kFourccYyyy, width, height, grey, p->pixelFormat, h.stageCtx);
  if (h.demosaic) {
    h.demosaic(kFourccYyyy, width, height, grey, out, p->bitDepth, h.demosaicCtx);
    return;
  }
  if (width <= 0 || height <= 0) return;
  const uint8_t spp = p->channels;
  const size_t pitch = PaddedPitch<T>(size_t(width) * spp);
  for (int i = 0; i < height; ++i) {
    const T* src = grey + size_t(i) * width;
    T* dst = out + size_t(p->upsideDown ? i : height - 1 - i) * pitch;
    if (spp == 1) {
      std::copy_n(src, width, dst);
      continue;
    }
    for (int c = 0; c < width; ++c, dst += spp) {
      dst[0] = dst[1] = dst[2] = src[c];
      if (spp == 4) dst[3] = 0;
    }
  }
}
template void CopyMonoToOutput<uint8_t>(const Pipeline<uint8_t>*, bool, int, int, const uint8_t*, uint8_t*);
template void CopyMonoToOutput<uint16_t>(const Pipeline<uint16_t>*, bool, int, int, const uint16_t*, uint16_t*);

}  // namespace vantrel::pl
