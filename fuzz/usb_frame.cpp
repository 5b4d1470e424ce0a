// The end of a USB frame as the frame reads decode it: every trailer form
// (the basic, focus, GPS, short, sequenced and long ones) read from the
// received bytes' end, the GPS block's times and position, the sequenced
// trailer's further values; the long readout's footer, whose value moves
// the image start within the block read; and the byte counts of a tagged
// frame, whose two tags must both lie inside what was read. The first byte
// picks the read's parameters, the rest is what the camera sent.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/frame_info.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "models/common/footer_frame.h"
#include "models/sonycmos/tagged_frame.h"

using namespace vantrel;

namespace {

// The leading rows of the long readout's 8-bit block: no footer moves the
// image start further than those.
constexpr uint32_t kLeadingRows = 20;

void Trailers(const std::vector<uint8_t>& frame, double clockMHz) {
  const uint8_t* end = frame.data() + frame.size();
  for (uint32_t bytes : {0u, 4u, 12u, 20u, 60u, 68u, 84u, 132u, 196u, 2140u}) {
    if (frame.size() < bytes) continue;
    FrameInfo info{};
    ParseTrailer(end, bytes, clockMHz, info);
    UtcDateTime utc{};
    if (info.flag & kInfoGps) {
      UtcToDateTime(info.utcstart, utc);
      UtcToDateTime(info.utcend, utc);
    }
  }
  for (const TrailerForm& form :
       {kShortFocusTrailer, kShortTrailer12, kShortTrailer20, kSequencedTrailer196, kLongTrailer2140}) {
    if (frame.size() < form.bytes) continue;
    FrameInfo info{};
    ParseTrailerForm(end, form, clockMHz, info);
    if (form.bytes >= 196) ParseSequencedTrailerValues(end - form.bytes, info);
  }
  if (frame.size() >= kGpsBlockBytes) {
    FrameInfo info{};
    ParseGpsInfo(end - kGpsBlockBytes, info);
  }
}

void Footer(const std::vector<uint8_t>& frame, uint8_t pick) {
  if (frame.empty()) return;
  const uint32_t footer = frame.back();
  for (const FooterForm& form : {kFooterInFrame, kFooterInRegister})
    for (uint8_t resolution = 0; resolution < 4; ++resolution)
      for (bool high : {false, true}) {
        const uint32_t rows = FooterShiftRows(form, resolution, high, footer);
        // The image start may only move within the block's leading rows.
        if (rows > kLeadingRows) __builtin_trap();
        (void)FooterBlockBytes(resolution, high, pick & 1 ? 16 : 8, 4640, 3506);
      }
}

void Tagged(const std::vector<uint8_t>& frame, uint8_t pick) {
  if (frame.size() < 8) return;
  FrontBuffer b{};
  b.pixelFormat = frame[0];
  b.auxRoiActive = pick & 2;
  b.auxRect = {frame[1], frame[2], frame[3] * 16, frame[4] * 16};
  const uint32_t width = frame[5] * 8u, height = frame[6] * 8u;
  for (bool tagOn : {false, true}) {
    b.trailerBytes = tagOn ? 2 * kFrameTagBytes : kFrameTagBytes;
    const uint32_t bytes = CalcFrameBytes(b, width, height);
    // Both tags (the first four bytes and the last four) lie in the read.
    if (bytes < b.trailerBytes) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t pick = data[0];
  // Exactly the bytes received, so any read before or past them shows.
  const std::vector<uint8_t> frame(data + 1, data + size);
  const double clocks[] = {1.0, 74.25, 0.0, -1.0};
  Trailers(frame, clocks[pick >> 6]);
  Footer(frame, pick);
  Tagged(frame, pick);
  return 0;
}
