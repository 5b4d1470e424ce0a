/*
 * Refuses a frame that overruns its buffer, else reads it in one transfer.
 */
#include "models/sonycmos/bare_frame.h"

#include <algorithm>

#include "device/front_buffer.h"
#include "usb/cusb.h"

namespace vantrel {

int ReadFrameBytes(CUsb& usb, FrontBuffer* frame, uint64_t bytes, uint32_t timeoutMs, Event* abort) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  frame->trailerBytes = 0;
  // Room counts from data: size 100 with data 16 in leaves 84, and data past the end leaves 0.
  const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
  if (bytes == 0 || bytes > room) return -1;
  return usb.UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeoutMs, 0, nullptr);
}

}  // namespace vantrel
