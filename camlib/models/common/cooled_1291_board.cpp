/*
 * Turns a window's size and bit depth into the board's frame memory and packet registers, and
 * switches real time through the same depth register. The frame count SetDdrFrame hands out is
 * what SetRealtime needs to bring buffering back.
 */
#include "models/common/cooled_1291_board.h"

#include "models/boards/io_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel::cooled1291 {

HRESULT SetDdrFrame(CSonyCmos& cam, uint16_t w, uint16_t h, bool high, bool realtime, uint16_t* depth) {
  const DdrLayout d = DdrLayoutOf(w, h, high);
  if (cam.fpgaVersion >= kFrameMemoryVersion) {
    // The count is handed out even in real time, when the register below gets 0, so real time can
    // later be switched off without a new layout.
    if (depth) *depth = d.slots;
    const uint32_t all = uint32_t{d.slots} * d.slotBytes;
    const RowList<5> memory(RegRow{reg::kDepth, static_cast<uint16_t>(realtime ? 0 : d.slots)},
                            RegRow{reg::kFrameBytesLow, static_cast<uint16_t>(d.slotBytes & 0xFFF8)},
                            RegRow{reg::kFrameBytesHigh, static_cast<uint16_t>(d.slotBytes >> 16)},
                            RegRow{reg::kMemoryBytesLow, static_cast<uint16_t>(all & 0xFFFF)},
                            RegRow{reg::kMemoryBytesHigh, static_cast<uint16_t>(all >> 16)});
    SendPairRows(cam, memory);
  }
  return SetPacketLayout(cam, w, h, high);
}

HRESULT SetPacketLayout(CSonyCmos& cam, uint16_t w, uint16_t h, bool high) {
  const DdrLayout d = DdrLayoutOf(w, h, high);
  // For 4,194,310 words the rest is 6 and the count 65,536, sent as low word 0 and high word 1.
  cam.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>(d.words % 64));
  cam.bWriteReg(ioboard::kPackets, static_cast<uint16_t>((d.words / 64) & 0xFFFF));
  return cam.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((d.words / 64) >> 16));
}

HRESULT SetRealtime(CUsb& cam, bool on, uint16_t depth) {
  // Here `on` and `depth` have no effect.
  if (cam.fpgaVersion < kFrameMemoryVersion) return cam.bWriteReg(reg::kOlderRealtime, 1);
  return cam.bWriteReg(reg::kDepth, on ? 0 : depth);
}

}  // namespace vantrel::cooled1291
