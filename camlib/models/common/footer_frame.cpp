#include "models/common/footer_frame.h"

#include <algorithm>

#include "base/frame_info.h"
#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/pl_usb.h"

namespace vantrel {
namespace {

// The binned readouts and the full one at high bit depth send fixed
// blocks, leading rows included; the full 8-bit readout 20 rows more than
// its window.
constexpr uint32_t kBin2Bytes = 2304 * 1770, kBin3Bytes = 1536 * 1180, kFullWideBytes = 4640 * 3526;
constexpr uint32_t kLeadingRows = 20;
constexpr uint16_t kGate = ioboard::kGate;
constexpr uint16_t kTrailer68 = 68;

}  // namespace

uint32_t FooterBlockBytes(uint8_t resolution, bool highBitDepth, uint8_t formatBits, uint32_t width, uint32_t height) {
  const uint32_t bytes = resolution == 1   ? kBin2Bytes
                         : resolution == 2 ? kBin3Bytes
                         : highBitDepth    ? kFullWideBytes
                                           : width * (height + kLeadingRows);
  return formatBits > 8 ? bytes * 2 : bytes;
}

uint32_t FooterShiftRows(const FooterForm& form, uint8_t resolution, bool highBitDepth, uint32_t footer) {
  if (resolution > 2) return 0;
  const uint32_t base = form.base[resolution == 0 ? (highBitDepth ? 1 : 0) : resolution + 1];
  return footer <= form.bound && footer <= base ? base - footer : 0;
}

int ReadFooterFrame(CSonyCmos& cam, const FooterForm& form, const FooterRead& read, FrontBuffer* frame, uint32_t width,
                    uint32_t height, Event* abort) {
  if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
  // Only the full 8-bit readout sends the region's window; its rows are
  // then the region's width.
  uint32_t w = width, h = height;
  if (frame->auxRoiActive && read.resolution == 0 && !read.highBitDepth) {
    w = static_cast<uint32_t>(frame->auxRect.right - frame->auxRect.left);
    h = static_cast<uint32_t>(frame->auxRect.bottom - frame->auxRect.top);
  }
  const uint32_t bytes = FooterBlockBytes(read.resolution, read.highBitDepth, SampleBits(frame->pixelFormat), w, h);
  const int result = GrabFrameInto(cam, read.expoMax, frame, bytes, read.tail, abort);
  if (result != 1) return result;
  if (read.tail == kTrailer68) ParseTrailer(frame->data + bytes + read.tail, read.tail, read.tickMHz, frame->info);
  if (!(read.armedNow ? read.armedNow->load(std::memory_order_acquire) : read.armed)) return result;
  uint16_t footer = 0;
  if (form.inRegister)
    cam.bReadReg(read.resolution == 0 && read.highBitDepth ? sensor1200::kFooterWide : sensor1200::kFooter, &footer);
  else
    footer = frame->data[bytes];
  LOG_DEBUG("%s: footer = %u", "DataProcess_PSV", static_cast<uint32_t>(footer));
  // The buffer stays; the image start moves within the block read.
  frame->data +=
      size_t{FooterShiftRows(form, read.resolution, read.highBitDepth, footer)} * w * (read.highBitDepth ? 2 : 1);
  cam.bWriteReg(kGate, 0);
  cam.bWriteSensor16Table(sensor1200::kReArm, sensor1200::kReArmAfterFrameEntries);
  return result;
}

}  // namespace vantrel
