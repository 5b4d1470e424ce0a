// The sensor of the I/O-line board of chip 0x464A (board_464a_desc.h), on
// the generic camera's I/O-line board, compiled once for the sensors
// described on it. What the board does alike (frame memory, real time,
// regions, trigger switches, the re-arm that always lets the stream go,
// bursts and their pulse, the sequencer switch) comes from its
// description, what both boards of the sensor do alike from
// Sensor464aIoSensor (sensor_464a_camera.h); the board times lines and
// frames from its own line and frame length and keeps frames in its
// memory.
#include <memory>

#include "base/trace.h"
#include "models/board/sony_io_board.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a.h"
#include "models/common/sensor_464a_camera.h"
#include "models/common/sony_io_camera.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

namespace {

namespace seq = board464a::seq;
using board464a::kClockMHz;
constexpr uint32_t kFrameMemoryExtra = 4096;  // bytes a frame's slot holds beyond its pixels

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

using ExposureTiming = sensor464a::Exposure;
// The start-up's clear, the run switch (the gate of its stream), the line
// length and the window.
constexpr Board464aRegs kRegs = {
    {board464a::kStartClear, board464a::kRun},
    board464a::kLine,
    {board464a::kWindowWidth, board464a::kWindowHeight, board464a::kWindowFixed[0], board464a::kWindowFixed[1]}};

// The board of the description: pair lists, the chip check, the model's
// capability word (the sequencer following the rate), the version the open
// read, the I/O part at the board's 50 MHz, the re-arm's flush counted, the
// family's thermometer.
SonyIoBoardDesc Board464aBoardOf(const Board464aDesc& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.caps = {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = kClockMHz;
  b.restartFlushCounts = true;
  b.familyThermometer = true;
  return b;
}

// A class, not a model: the sensor of every Board464aDesc on this board.
class Board464aSensor final : public Sensor464aIoSensor {
 public:
  Board464aSensor(const Board464aDesc& d, SonyIoLineBoard& board) : Sensor464aIoSensor(d, kRegs, board) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const ExposureTiming e = Timing(time, s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, s.preciseRate, line_);
    sensor464a::WriteShutter(cam_, e.shutter);
    // The board's shutter time and the time from the exposure's end to the
    // frame's, both on its clock.
    const uint64_t shutterTime = (uint64_t{e.shutter} + board464a::kShutterTimeLines) * line_;
    const uint64_t rest = (uint64_t{height_} + e.frame - e.shutter) * line_ - (e.ticks & 0xFFFFFFFFu);
    const RowList<9> board(Word(board464a::kFrameHigh, e.frame >> 16), Word(board464a::kFrameLow, e.frame),
                           Word(board464a::kTicksHigh, e.ticks >> 16), Word(board464a::kTicksLow, e.ticks),
                           Word(board464a::kShutterTimeHigh, shutterTime >> 16),
                           Word(board464a::kShutterTimeLow, shutterTime), Word(board464a::kRestTime[0], rest >> 32),
                           Word(board464a::kRestTime[1], rest >> 16), Word(board464a::kRestTime[2], rest));
    const HRESULT hr = b_.Send(board);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // Start-up leaves the board running and, in a trigger mode, armed.
  bool StartStream(Board&, const SensorState&, HRESULT* out) override {
    *out = S_FALSE;
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const ExposureTiming e = Timing(time, s);
    const uint64_t shutterTime = uint64_t{line_} * e.shutter;
    const RowList<9> rows(Word(ioboard::kSequencerIndex, index), Word(seq::kTicksHigh, e.ticks >> 16),
                          Word(seq::kTicksLow, e.ticks), Word(seq::kShutter, e.shutter),
                          Word(seq::kShutterTop, (e.shutter >> 16) & 0x0F), Word(seq::kFrameHigh, e.frame >> 16),
                          Word(seq::kFrameLow, e.frame), Word(seq::kTimeHigh, shutterTime >> 16),
                          Word(seq::kTimeLow, shutterTime));
    *hr = b_.Singles(rows);
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr =
        b_.Singles(RowList<2>(Word(ioboard::kSequencerIndex, index), Word(seq::kGain, GainCode(gain, kGainSteps03dB))));
    return true;
  }

 private:
  // The frame memory for the window's frames (its result not looked at),
  // then the row packets: the row's layout in 0x5A00, the frame's packets in
  // 0x5C00, whose result is returned.
  HRESULT LayFrames(const SensorState& s) override {
    const uint32_t bytesPerPixel = s.highBitDepth ? 2 : 1;
    b_.Send(b_.FrameMemory(width_ * height_ * bytesPerPixel + kFrameMemoryExtra));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width_, height_, bytesPerPixel);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    return cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }
};

}  // namespace

ICam* NewBoard464aCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewSonyIoCamera(
      Board464aBoardOf(desc), [&desc](SonyIoLineBoard& b) { return std::make_unique<Board464aSensor>(desc, b); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
