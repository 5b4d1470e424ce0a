// The camera of the later gated I/O-line board of the 0x464A sensor
// (board_464a_desc.h), compiled once for the descriptions on it. What
// both boards of the sensor do alike is Sensor464aCamera's
// (sensor_464a_camera.h); this board gates its stream at 0x0A00, lays
// frames out in row packets without a frame memory, writes its pace beside
// the line length, and halts the stream with the legacy initialisation's
// steps around a trigger switch or re-arm. It has no sequencer: those
// slots keep the camera base's answers.
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "models/boards/gated464a_map.h"
#include "models/boards/row_packets_map.h"
#include "models/common/board_464a_desc.h"
#include "models/common/sensor_464a.h"
#include "models/common/sensor_464a_camera.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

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

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

// A class, not a model: the family camera that runs every description on
// this board.
class Board464aGatedCamera : public Sensor464aCamera<Board464aGatedCamera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = kTickMHz;
    return c;
  }();
  static constexpr double kIoClockScale = board464a::kClockMHz;

  Board464aGatedCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board464aDesc& d)
      : Sensor464aCamera(d, kRegs, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  // The shutter in the sensor's hold (its result not looked at), then one
  // pair list of the frame length, the exposure clocks, the shutter time
  // and the shortest frame's time, whose failure is the result.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const sensor464a::Exposure e = Timing(time);
    if (LogOn(0x8200))
      LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.paced, Pl().preciseRate.load(),
                line_);
    sensor464a::WriteShutter(*this, e.shutter);
    const uint32_t shutterTime = line_ * e.shutter;
    const uint64_t minFrameTime = uint64_t{minFrame_} * line_;
    const RowList<9> board(Word(ioboard::kFrameLengthHigh, e.frame >> 16), Word(ioboard::kFrameLengthLow, e.frame),
                           Word(ioboard::kExposureHigh, e.ticks >> 16), Word(ioboard::kExposureLow, e.ticks),
                           Word(ioboard::kShutterHigh, shutterTime >> 16), Word(ioboard::kShutterLow, shutterTime),
                           Word(ioboard::kFramePeriodHigh, minFrameTime >> 32),
                           Word(kFramePeriodMiddle, minFrameTime >> 16), Word(ioboard::kFramePeriodLow, minFrameTime));
    const HRESULT hr = SendPairRows(*this, board);
    return hr < 0 ? hr : S_OK;
  }

  void SetTriggerMode() override { SwitchTriggerModeHalted(); }              // 22
  HRESULT Trigger(uint16_t count) override { return TriggerHalted(count); }  // 23

  // Without a frame memory of its own the board takes the plain switch.
  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kRealtime, on ? 1 : 0); }  // 50

  // No sequencer: the camera base's answers.
  HRESULT SetSequencerMode(int32_t on) override { return Cam::SetSequencerMode(on); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {               // 70
    return Cam::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return Cam::SetSequencerGain(index, gain);
  }

 protected:
  // The window's row packets: the row's layout, then the frame's packet
  // count, whose result is returned.
  HRESULT LayFrames() override {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, width_, height_, HighBitDepth() ? 2 : 1);
    bWriteReg(kRowLayout, p.tail);
    return bWriteReg(kPacketCount, static_cast<uint16_t>(p.packets));
  }
  void WriteLinePace(int link, int wide) override { bWriteReg(ioboard::kLinePace, kPace[link][wide]); }
};

}  // namespace

ICam* NewBoard464aGatedCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board464aGatedCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
