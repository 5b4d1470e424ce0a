#include "models/board/frame_count_board.h"

#include "pipeline/binning/packed.h"

namespace vantrel {

void Unpack12MsbFrame(FrontBuffer* frame, uint32_t width, uint32_t height) {
  if (SampleBits(frame->pixelFormat) <= 8) return;
  // The board sends the region as the camera normalised it (which may be
  // larger than the host's), and all of it is unpacked.
  const RECT& r = frame->auxRect;
  if (frame->auxRoiActive) {
    width = static_cast<uint32_t>(r.right - r.left);
    height = static_cast<uint32_t>(r.bottom - r.top);
  }
  pl::Unpack12Msb(frame->data, width, height);
}

}  // namespace vantrel
