// Frames that come with nothing behind them: the 2048 x 1536 sensor's
// boards send the samples alone, no trailer to check, so a frame is read
// as one transfer of its bytes into the frame record.
#pragma once

#include <cstdint>

#include "base/frame_info.h"
#include "device/front_buffer.h"

namespace vantrel {
class CUsb;
class Event;

// A frame of `bytes` bytes into the frame record, nothing behind it: -1 for a
// record it does not fit, else the transfer's result.
int ReadFrameBytes(CUsb& usb, FrontBuffer* frame, uint64_t bytes, uint32_t timeoutMs, Event* abort);

// A frame read by `readOne`; a still reads another after a good one and
// keeps the second.
template <typename Frame, typename ReadOne>
int ReadStillSecond(const Frame* frame, ReadOne readOne) {
  const bool still = frame && (frame->info.flag & kInfoStreamStill);
  const int first = readOne();
  if (!still || first <= 0) return first;
  return readOne();
}

}  // namespace vantrel
