// The sensors of the CMOS boards that keep their real-time switch inverted
// in 0xB600 and carry the frame in packets laid out by the window: the
// boards' registers, and what every sensor on them does alike. Each sensor
// writes its window and its board's crop itself, and lays the packets out
// with the speed; the board's frame memory is flushed through the board's
// write request, for the camera's flush too.
#pragma once

#include <cstdint>

#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::boardb600 {

// Board registers.
constexpr uint16_t kNotRealtime = 0xB600, kPacketTail = 0x5A00, kPackets = 0x5C00, kPacketsHigh = 0x5E00;
constexpr uint16_t kCropWidth = 0xA200, kCropHeight = 0xA400, kCropLeft = 0xA600, kCropDelay = 0xA800;
constexpr uint16_t kReadoutMode = 0x2000, kVersion = 0xFEFF, kChip = 0xFFFF;
// The vendor request each start sends (value 1) before the frame memory's
// flush.
constexpr uint8_t kSampleRequest = 0x22;

// A base of sensors of their own: each writes its window and the board's
// crop itself and lays the packets out with the speed, which no rule of the
// CMOS board's sensor does.
class WindowSensor : public CmosBoardWrites {
 public:
  // The rectangle (all zero: the resolution's whole frame) as the window.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WindowOrWholeFrame(&rect, cmos_.model, static_cast<uint8_t>(s.resolution));
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    return true;
  }

  // The whole start is the sensor's, the speed inside its window.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = Init(s);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

 protected:
  // `width` x `height`: the window before the first one is written.
  WindowSensor(CmosLogicBoard& board, uint16_t width, uint16_t height)
      : CmosBoardWrites(board), cmos_(static_cast<CCmos&>(board.Usb())), width_(width), height_(height) {
    CCmos& cmos = cmos_;
    board.FrameMemoryFlush([&cmos] { return cmos.FlushFrameMemory(); });
  }

  // The sensor's start, and its window of w x h at (x, y) with the board's
  // crop, the speed again and the flush (the flush's result).
  virtual HRESULT Init(const SensorState& s) = 0;
  virtual HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) = 0;

  // The real-time switch and the packets of the last window, every write
  // reported.
  void WritePacketLayout(bool realtime) {
    const uint32_t n = uint32_t{width_} / 8 * height_;
    const RegRow layout[] = {{kNotRealtime, static_cast<uint16_t>(realtime ? 0 : 1)},
                             {kPacketTail, static_cast<uint16_t>(n & 0x1F)},
                             {kPackets, static_cast<uint16_t>((n >> 5) & 0xFFFF)},
                             {kPacketsHigh, static_cast<uint16_t>(n >> 21)}};
    board_.Run(Program(ProgramTarget::kBoard, ProgramEnd::kEach, layout));
  }

  // The board's crop of w x h from the frame's corner, `delay` its start.
  void WriteCrop(uint16_t w, uint16_t h, uint16_t delay) {
    const RegRow crop[] = {
        {kCropWidth, static_cast<uint16_t>(w / 4)}, {kCropHeight, h}, {kCropLeft, 0}, {kCropDelay, delay}};
    board_.Run(Program(ProgramTarget::kBoard, ProgramEnd::kEach, crop));
  }

  CCmos& cmos_;
  uint16_t width_, height_;  // the last window
};

}  // namespace vantrel::boardb600
