// The camera of the I/O-line board of chip 0x464A (board_464a_desc.h),
// compiled once for the sensors described on it. The board's shared
// behaviour (frame memory, real time, regions, trigger switches, the
// re-arm that always lets the stream go, bursts and their pulse, the
// sequencer switch) is SonyIoBoardBase's, the sensor's and what both
// boards of the sensor do alike Sensor464aCamera's (sensor_464a_camera.h);
// the board times lines and frames from its own line and frame length and
// keeps frames in its memory.
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a.h"
#include "models/common/sensor_464a_camera.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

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

// A class, not a model: the family camera that runs every Board464aDesc.
class Board464aCamera : public Sensor464aCamera<Board464aCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  Board464aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board464aDesc& d)
      : Sensor464aCamera(d, kRegs, model, cfg, path) {}

  // The I/O part counts the board's 50 MHz.
  HRESULT OpenUSB() override {
    Io().clockScale = kClockMHz;
    return Sensor464aCamera::OpenUSB();
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const ExposureTiming e = Timing(time);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, Pl().preciseRate.load(),
              line_);
    sensor464a::WriteShutter(*this, e.shutter);
    // The board's shutter time and the time from the exposure's end to the
    // frame's, both on its clock.
    const uint64_t shutterTime = (uint64_t{e.shutter} + board464a::kShutterTimeLines) * line_;
    const uint64_t rest = (uint64_t{height_} + e.frame - e.shutter) * line_ - (e.ticks & 0xFFFFFFFFu);
    const RowList<9> board(Word(board464a::kFrameHigh, e.frame >> 16), Word(board464a::kFrameLow, e.frame),
                           Word(board464a::kTicksHigh, e.ticks >> 16), Word(board464a::kTicksLow, e.ticks),
                           Word(board464a::kShutterTimeHigh, shutterTime >> 16),
                           Word(board464a::kShutterTimeLow, shutterTime), Word(board464a::kRestTime[0], rest >> 32),
                           Word(board464a::kRestTime[1], rest >> 16), Word(board464a::kRestTime[2], rest));
    const HRESULT hr = SendPairRows(*this, board);
    return hr < 0 ? hr : S_OK;
  }

  // Start-up leaves the board running and, in a trigger mode, armed.
  HRESULT StartStep() override { return S_FALSE; }  // 19

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const ExposureTiming e = Timing(time);
    const uint64_t shutterTime = uint64_t{line_} * e.shutter;
    const RowList<9> rows(Word(ioboard::kSequencerIndex, index), Word(seq::kTicksHigh, e.ticks >> 16),
                          Word(seq::kTicksLow, e.ticks), Word(seq::kShutter, e.shutter),
                          Word(seq::kShutterTop, (e.shutter >> 16) & 0x0F), Word(seq::kFrameHigh, e.frame >> 16),
                          Word(seq::kFrameLow, e.frame), Word(seq::kTimeHigh, shutterTime >> 16),
                          Word(seq::kTimeLow, shutterTime));
    return WriteTable(rows);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<2> rows(Word(ioboard::kSequencerIndex, index), Word(seq::kGain, GainCode(gain, kGainSteps03dB)));
    return WriteTable(rows);
  }

 protected:
  // The re-arm waits 1 ms after the sensor's return before the flush, whose
  // failure is the re-arm's.
  HRESULT FlushAfterTriggerSwitch(bool) override {
    host::SleepMs(1);
    return DdrFlush();
  }

  // The frame memory for the window's frames (its result not looked at),
  // then the row packets: the row's layout in 0x5A00, the frame's packets in
  // 0x5C00, whose result is returned.
  HRESULT LayFrames() override {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    SendPairRows(*this, FrameMemory(width_ * height_ * bytesPerPixel + kFrameMemoryExtra));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width_, height_, bytesPerPixel);
    bWriteReg(ioboard::kPacketTail, p.tail);
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }
};

}  // namespace

ICam* NewBoard464aCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board464aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
