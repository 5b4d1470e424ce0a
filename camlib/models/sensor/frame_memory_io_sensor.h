// The sensors of the cooled I/O-line boards whose frame memory is sized
// from the window and told the frame's packets by single writes, whose
// line length and frame length count one clock (lines from the bandwidth
// share, the frame from the precise rate, at least the window's shortest)
// and whose board runs on (0x0100 = 0xFFFF) out of trigger mode: what the
// sensors of chip 0x1605 and the 50 MHz boards of chip 0x432A do alike,
// once.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "models/board/sony_io_board.h"
#include "models/core/packet_layout.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// The line, window and frame state before the first window and bandwidth.
struct FrameLineState {
  uint32_t line, width, height, vmaxMin, lineBase;
};

// A base of sensors of their own: a line from the bandwidth share and a
// frame from the precise rate, both in one clock, with the memory sized
// from the window; the sensors on it keep their own windows and programs.
class FrameMemoryIoSensor : public IoLineSensor {
 public:
  // Rates in 0.1 frames a second: of the shortest frame, and of the
  // longest at the base line, plus one.
  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = ShortestFrameRate();
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = LongestFrameRate(longest_);
    return true;
  }
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Line(percent, apply, s);
    return true;
  }

 protected:
  // `longest`: the longest frame's lines the least rate counts.
  FrameMemoryIoSensor(SonyIoLineBoard& board, double clockMHz, uint32_t longest, const FrameLineState& initial)
      : IoLineSensor(board),
        cam_(board.Cam()),
        line_(initial.line),
        width_(initial.width),
        height_(initial.height),
        vmaxMin_(initial.vmaxMin),
        lineBase_(initial.lineBase),
        clock10_(static_cast<uint32_t>(clockMHz * 10000000.0)),
        longest_(longest) {}

  // The shortest frame, the memory and the line at `percent` of the
  // bandwidth, then the precise rate again where `apply`.
  virtual HRESULT Line(uint32_t percent, bool apply, const SensorState& s) = 0;

  static constexpr uint16_t kRun = 0x0100;  // 0 stopped, 1 armed for triggers, 0xFFFF running on

  // The frame memory for w x h (twice the bytes above 8 bits, and a page
  // more), then the frame's packets by `rule` as single writes (their count's
  // high word only on boards that have it); the last write's result.
  HRESULT WriteFrameMemory(uint32_t w, uint32_t h, bool high, PacketRule rule, bool packetsHighWord = true) {
    constexpr uint32_t kMemoryBytesExtra = 4096;
    const uint32_t depth = high ? 2 : 1;
    b_.Send(b_.FrameMemory(w * h * depth + kMemoryBytesExtra));
    const PacketLayout p = LayoutOf(rule, w, h, depth);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    const HRESULT hr = cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    if (!packetsHighWord) return hr;
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // Out of trigger mode: the memory flushed, the board run on and its
  // trigger off; the first failure ends it.
  HRESULT RunOn() {
    HRESULT hr;
    if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(kRun, 0xFFFF)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The window's shortest frame (`shortest` lines), its memory by `rule`
  // (the packets' high word as WriteFrameMemory takes it), the line at
  // `percent` of `lineBase` on the board, then the precise rate again when
  // asked.
  HRESULT ApplyBandwidth(uint32_t shortest, uint32_t lineBase, bool high, PacketRule rule, uint32_t percent, bool apply,
                         bool packetsHighWord = true) {
    constexpr uint16_t kLine = 0x0700;
    vmaxMin_ = shortest;
    WriteFrameMemory(width_, height_, high, rule, packetsHighWord);
    lineBase_ = lineBase;
    line_ = LineAtBandwidth(lineBase_, percent);
    cam_.bWriteReg(kLine, static_cast<uint16_t>(line_ & 0xFFFF));
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // Rates in 0.1 frames a second: of the shortest frame, and of the
  // longest (`longest` lines at the base line, a 32-bit product that
  // wraps), plus one.
  uint32_t ShortestFrameRate() const { return FramesPer10s(vmaxMin_ * line_); }
  uint32_t LongestFrameRate(uint32_t longest) const { return FramesPer10s(lineBase_ * longest) + 1; }
  // The frame `preciseRate` asks for, at least the shortest; before any
  // rate is set (which would divide by zero) the shortest.
  uint32_t PreciseFrame(uint32_t preciseRate) const { return std::max(FramesPer10s(line_ * preciseRate), vmaxMin_); }

  CSonyCmos& cam_;
  uint32_t line_, width_, height_, vmaxMin_, lineBase_;

 private:
  // Frames in 10 s of the clock of `clocks` a frame (0 for a frame of no
  // clocks).
  uint32_t FramesPer10s(uint32_t clocks) const { return clocks ? clock10_ / clocks : 0; }

  uint32_t clock10_;
  uint32_t longest_;
};

}  // namespace vantrel
