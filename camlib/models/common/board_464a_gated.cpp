// The sensor of the later gated I/O-line board of the 0x464A sensor
// (board_464a_desc.h), on the generic camera's I/O-line board, compiled
// once for the descriptions on it. What both boards of the sensor do alike
// is Sensor464aIoSensor's (sensor_464a_camera.h); this board gates its
// stream at 0x0A00, lays frames out in row packets without a frame memory,
// writes its pace beside the line length, and halts the stream with the
// legacy initialisation's steps around a trigger switch or re-arm. It has
// no sequencer: those slots keep the camera base's answers.
#include <cstdint>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/boards/gated464a_map.h"
#include "models/boards/row_packets_map.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a.h"
#include "models/common/sensor_464a_camera.h"
#include "models/common/sony_io_camera.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/io_usb.h"

namespace vantrel {

namespace {

// The start-up's clear, the gate, the line length and the crop.
constexpr Board464aRegs kRegs = {{0x2000, ioboard::kGate},
                                 ioboard::kLineLength,
                                 {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft, ioboard::kCropTop}};
// The row's layout and the frame's packet count.
constexpr uint16_t kRowLayout = rowpackets::kRowPackets, kPacketCount = rowpackets::kFramePackets;
using gated464a::kFramePeriodMiddle;
// The board's pace beside the line length: {8 bits, deeper} on a fast
// link, on USB 2.0.
constexpr uint16_t kPace[2][2] = {{100, 1500}, {13000, 31000}};
constexpr double kTickMHz = 103.846;  // the trailer's tick counter
constexpr uint8_t kSoftwareSource = 5;

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

// The board of the description: pair lists, the chip check, the model's
// capability word, the version the open read, the I/O part at the board's
// 50 MHz and the trailer's ticks at its own, the re-arm's steps ending at
// their first failure (the flush's counted), the pulse as single writes,
// the plain real-time switch, no sequencer, the family's thermometer.
SonyIoBoardDesc Board464aGatedBoardOf(const Board464aDesc& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.caps = {devcap::kReload, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = board464a::kClockMHz;
  b.tickMHz = kTickMHz;
  b.rearmEndsAtFailure = true;
  b.restartFlushCounts = true;
  b.pulse = IoPulseForm::kWrites;
  b.ownRealtimeUpTo = 0xFFFF;
  b.sequencer = false;
  b.familyThermometer = true;
  return b;
}

// A class, not a model: the sensor of every description on this board.
class Board464aGatedSensor final : public Sensor464aIoSensor {
 public:
  Board464aGatedSensor(const Board464aDesc& d, SonyIoLineBoard& board) : Sensor464aIoSensor(d, kRegs, board) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  // The shutter in the sensor's hold (its result not looked at), then one
  // pair list of the frame length, the exposure clocks, the shutter time
  // and the shortest frame's time, whose failure is the result.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const sensor464a::Exposure e = Timing(time, s);
    if (LogOn(0x8200))
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.paced, s.preciseRate, line_);
    sensor464a::WriteShutter(cam_, e.shutter);
    const uint32_t shutterTime = line_ * e.shutter;
    const uint64_t minFrameTime = uint64_t{minFrame_} * line_;
    const RowList<9> board(Word(ioboard::kFrameLengthHigh, e.frame >> 16), Word(ioboard::kFrameLengthLow, e.frame),
                           Word(ioboard::kExposureHigh, e.ticks >> 16), Word(ioboard::kExposureLow, e.ticks),
                           Word(ioboard::kShutterHigh, shutterTime >> 16), Word(ioboard::kShutterLow, shutterTime),
                           Word(ioboard::kFramePeriodHigh, minFrameTime >> 32),
                           Word(kFramePeriodMiddle, minFrameTime >> 16), Word(ioboard::kFramePeriodLow, minFrameTime));
    const HRESULT hr = b_.Send(board);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // The stored mode with the stream halted by the legacy initialisation's
  // steps 0 and 3 (10 ms after each): video takes the sensor out of
  // trigger mode and clears the mixed flag (the board has no sequencer to
  // stop); software trigger takes the sensor in and the software source;
  // external trigger takes it in and the mixed flag; then the frame memory
  // is flushed. Codes are dropped.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    if (s.triggerMode == 0) {
      SetTrigger(b_, 0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
    } else if (s.triggerMode == 1) {
      SetTrigger(b_, 1);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (s.triggerMode == 2) {
      SetTrigger(b_, 1);
      cam_.bWriteReg(ioboard::kMixedTrigger, s.triggerParam != 0 ? 1 : 0);
    }
    cam_.DdrFlush();
    cam_.bLegacyInit(3);
    host::SleepMs(10);
    return true;
  }

 private:
  // The window's row packets: the row's layout, then the frame's packet
  // count, whose result is returned.
  HRESULT LayFrames(const SensorState& s) override {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width_, height_, s.highBitDepth ? 2 : 1);
    cam_.bWriteReg(kRowLayout, p.tail);
    return cam_.bWriteReg(kPacketCount, static_cast<uint16_t>(p.packets));
  }
  void WriteLinePace(int link, int wide) override { cam_.bWriteReg(ioboard::kLinePace, kPace[link][wide]); }
};

}  // namespace

ICam* NewBoard464aGatedCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewSonyIoCamera(
      Board464aGatedBoardOf(desc),
      [&desc](SonyIoLineBoard& b) { return std::make_unique<Board464aGatedSensor>(desc, b); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
