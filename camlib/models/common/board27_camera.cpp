// The family camera of the 27 MHz I/O-line boards (models/boards/board27.h).
// It is a class of its own rather than a description of IoBoard74Camera:
// these boards keep the frame length in board registers and time the
// trigger frame by a remainder of clocks, the sensor's shutter and window
// registers lie on other pages with other latches, and the binned readout
// reads the sensor's whole area for the board to crop.
#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27.h"
#include "models/common/board27_family.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace board27;

class Board27Camera : public Board27Base<Board27Camera, Board27Desc> {
  using Base = Board27Base<Board27Camera, Board27Desc>;
  friend Base;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Board27Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board27Desc& board)
      : Base(board, board.firstLine, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, d_.caps); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Board27Timing t = TimingOf(time, true);
    const uint64_t rest = (uint64_t{t.frame} + d_.triggerExtra) * line_ - t.clocks;
    RowList<14> rows(Bracket(true));
    AddSensorBytes(rows, d_.shutter, t.shutter, 3, 0x01);
    rows.Add(Bracket(false));
    rows.Add(RegRow{kFrameHigh, static_cast<uint16_t>(t.frame >> 16)});
    rows.Add(RegRow{kFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)});
    rows.Add(RegRow{kClocksHigh, static_cast<uint16_t>(t.clocks >> 16)});
    rows.Add(RegRow{kClocksLow, static_cast<uint16_t>(t.clocks & 0xFFFF)});
    rows.Add(RegRow{kShutterLowWord, static_cast<uint16_t>(t.shutter & 0xFFFF)});
    rows.Add(RegRow{kShutterHighWord, static_cast<uint16_t>(t.shutter >> 16)});
    rows.Add(RegRow{kRestTop, static_cast<uint16_t>(rest >> 32)});
    rows.Add(RegRow{kRestHigh, static_cast<uint16_t>(rest >> 16)});
    rows.Add(RegRow{kRestLow, static_cast<uint16_t>(rest)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    RowList<4> rows(Sen(d_.gainHold, 1));
    AddSensorBytes(rows, d_.gain, code, 2, 0xFF);
    rows.Add(Sen(d_.gainHold, 0));
    return SendBulkRows(*this, rows);
  }

  // At full resolution the whole start-up runs again for the new width;
  // binned only the board's width switch. Then the memory flushed and the
  // bandwidth with the precise rate again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0)
      SensorInit(0);
    else
      bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    DdrFlush();
    SetBandwidth(Pl().bandwidth, true);
  }

  // The stream paused 10 ms around the switch; the memory flushed before
  // it goes on, 10 ms after.
  void SetTriggerMode() override {  // 22
    SwitchTriggerModePaused([] {}, [this] { DdrFlush(); });
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  // Sixteen times the level at 8 bits; 12 bits in two single writes.
  HRESULT SetBlackLevel(uint16_t level) override { return WriteBlackLevel(d_.black, level); }  // 37

  // The frame memory's real-time switch of the family; the slot count the
  // memory rows carry follows it.
  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(ioboard::kRealtime, on ? 1 : 0);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool high = HighBitDepth();
    const Readout27& r = Readout();
    ApplyLine(Link() ? r.linkLine[high] : r.slowLine * (high ? 2u : 1u), percent, kLineLength);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {kSeqClocksHigh,        kSeqClocksLow,        kSeqShutter,
                                                 kSeqShutterTop,        kSeqFrameHigh,        kSeqFrameLow,
                                                 kSeqShutterClocksHigh, kSeqShutterClocksLow, true};
    return SendBulkRows(*this, SequencerEntry(index, time, kRegs));
  }

  // The sequencer takes the live gain's code plus one.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return bWriteReg(kSeqGain, static_cast<uint16_t>(OffsetGainCode(gain) + 1));
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    const RegRow mode = Sen(d_.sensorMode, 6);
    bWriteReg(mode.reg, mode.value);
    if ((hr = SendBulkRows(*this, d_.listA, d_.listACount)) < 0) return hr;
    if ((hr = SendBulkRows(*this, d_.listB, d_.listBCount)) < 0) return hr;
    SendBulkRows(*this, d_.settings, d_.settingsCount);
    WriteModeTable();
    DdrFlush();
    SendBulkRows(*this, d_.run, d_.runCount);
    if ((hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    ArmStoredTrigger();
    ArmTriggerAtStart();
    return S_OK;
  }

  HRESULT Standby() override {
    const RegRow stop = Sen(d_.stop, 1);
    bWriteReg(stop.reg, stop.value);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  // The board into trigger mode (the gate shut, the memory flushed, the
  // gate's trigger form) or out of it (flushed, the gate open); the first
  // failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override { return Board27GateSwitch(*this, kGate, on); }
  void AfterTriggerSwitch(bool) override {}

  // The pulse as three single writes, ending at a failure that the
  // trigger does not report.
  HRESULT SoftwarePulse() override {
    for (const RegRow& r : ioboard::kPulseRows)
      if (bWriteReg(r.reg, r.value) < 0) break;
    return S_OK;
  }

 private:
  // `bytes` of the value from the sensor register `reg` on, low byte
  // first, the last one masked.
  template <size_t N>
  static void AddSensorBytes(RowList<N>& rows, uint16_t reg, uint32_t value, uint8_t bytes, uint8_t topMask) {
    for (uint8_t i = 0; i < bytes; ++i) {
      const uint8_t mask = i + 1 == bytes ? topMask : 0xFF;
      rows.Add(Sen(static_cast<uint16_t>(reg + i), static_cast<uint8_t>(value >> (8 * i) & mask)));
    }
  }

  void WriteModeTable() {
    const bool binned = Binned();
    SendBulkRows(*this, binned ? d_.binnedMode : d_.fullMode[HighBitDepth()], d_.modeCount);
    if (binned)
      SetWindow(d_.fullWidth / 2, d_.fullHeight / 2, 0, 0);
    else
      SetWindow(d_.fullWidth, d_.fullHeight, 0, 0);
  }

  // The sensor crops at full resolution; binned it reads its whole area
  // and the board crops.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    static constexpr uint16_t kCrop[4] = {kCropWidth, kCropHeight, kCropLeft, kCropTop};
    SendBulkRows(*this, WindowRows(w, h, x, y, Sen, kCrop));
    SetDdrFrame(winW_, winH_);
  }

  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    SendBulkRows(*this, FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1);
    return WritePackets(*this, p.tail, p.packets);
  }
};

}  // namespace

ICam* NewBoard27Camera(const Board27Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board27Camera>>(path, std::move(cfg), model, board);
}

}  // namespace vantrel
