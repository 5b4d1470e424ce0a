// The cooled I/O-line boards whose frame memory is sized from the window
// and told the frame's packets by single writes, and whose board runs on
// (0x0100 = 0xFFFF) out of trigger mode: what the cameras of chip 0x1605
// and the 50 MHz boards of chip 0x432A do alike, once.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/common/packet_layout.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

template <class CModel>
class FrameMemoryIoBoard : public SonyIoBoard<CModel> {
 protected:
  FrameMemoryIoBoard(const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard<CModel>(sensor, model, cfg, path) {}

  static constexpr uint16_t kRun = 0x0100;  // 0 stopped, 1 armed for triggers, 0xFFFF running on

  // The frame memory for w x h (twice the bytes above 8 bits, and a page
  // more), then the frame's packets by `rule` as single writes.
  void WriteFrameMemory(uint32_t w, uint32_t h, PacketRule rule) {
    constexpr uint32_t kMemoryBytesExtra = 4096;
    const uint32_t depth = this->HighBitDepth() ? 2 : 1;
    SendBulkRows(*this, this->FrameMemory(w * h * depth + kMemoryBytesExtra));
    const PacketLayout p = LayoutOf(rule, w, h, depth);
    this->bWriteReg(ioboard::kPacketTail, p.tail);
    this->bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    this->bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // Out of trigger mode: the memory flushed, the board run on and its
  // trigger off; the first failure ends it.
  HRESULT RunOn() {
    HRESULT hr;
    if ((hr = this->DdrFlush()) < 0 || (hr = this->bWriteReg(kRun, 0xFFFF)) < 0) return hr;
    return this->bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // Frames in 10 s of the frame clock `clock10` of `clocks` a frame (0 for
  // a frame of no clocks).
  static uint32_t FramesPer10s(uint32_t clock10, uint32_t clocks) { return clocks ? clock10 / clocks : 0; }
};

}  // namespace vantrel
