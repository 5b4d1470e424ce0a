#include "models/sonycmos/tagged_frame.h"

#include <cstring>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "usb/pl_usb.h"

namespace vantrel {

int ReadTaggedFrame(CUsb& cam, uint32_t expoMax, bool tagOn, FrontBuffer* frame, uint32_t width, uint32_t height,
                    Event* abort) {
  if (!frame || !frame->buffer) return -1;
  frame->data = frame->buffer;
  frame->trailerBytes = tagOn ? 2 * kFrameTagBytes : kFrameTagBytes;
  frame->sumsBytes = 0;  // the frame's tags
  const uint32_t bytes = CalcFrameBytes(*frame, width, height);
  if (bytes < frame->trailerBytes || bytes > frame->size) return -1;
  const int r = cam.UsbGrabFrame(frame->buffer, abort, bytes, UsbFrameTimeoutMs(cam, expoMax), 0, nullptr);
  if (r != 1 || !tagOn) return r;
  if (std::memcmp(frame->buffer, frame->buffer + bytes - kFrameTagBytes, kFrameTagBytes) != 0) {
    LOG_ERROR("%s: marker mismatch", "ReadFrame");
    return 0;
  }
  frame->data = frame->buffer + kFrameTagBytes;
  return 1;
}

}  // namespace vantrel
