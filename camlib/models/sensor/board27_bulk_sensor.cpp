// The sensor behind the bridge of the 27 MHz boards that take bulk
// records. A sensor of its own rather than a description of the 74 MHz
// boards' sensors: these boards keep the frame length in board registers
// and time the trigger frame by a remainder of clocks, the sensor's shutter
// and window registers lie on other pages with other latches, and the
// binned readout reads the sensor's whole area for the board to crop.
#include "models/sensor/board27_bulk_sensor.h"

#include <cstdint>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/board27_board.h"
#include "models/core/packet_layout.h"
#include "models/sensor/board27_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace board27;

constexpr uint8_t kSoftwareSource = 5;

// Frame length in board registers, a trigger frame timed by a remainder of
// clocks and a binned readout of the whole area: not the 74 MHz sensor's.
class Board27BulkSensor final : public Board27Sensor<Board27Desc> {
 public:
  Board27BulkSensor(const Board27Desc& d, SonyIoLineBoard& board) : Board27Sensor(d, board, d.firstLine) {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {  // 13
    const Board27Timing t = TimingOf(time, s, true);
    const uint64_t rest = (uint64_t{t.frame} + d_.triggerExtra) * line_ - t.clocks;
    RowList<14> rows(b_.Bracket(true));
    AddSensorBytes(rows, d_.shutter, t.shutter, 3, 0x01);
    rows.Add(b_.Bracket(false));
    rows.Add(RegRow{kFrameHigh, static_cast<uint16_t>(t.frame >> 16)});
    rows.Add(RegRow{kFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)});
    rows.Add(RegRow{kClocksHigh, static_cast<uint16_t>(t.clocks >> 16)});
    rows.Add(RegRow{kClocksLow, static_cast<uint16_t>(t.clocks & 0xFFFF)});
    rows.Add(RegRow{kShutterLowWord, static_cast<uint16_t>(t.shutter & 0xFFFF)});
    rows.Add(RegRow{kShutterHighWord, static_cast<uint16_t>(t.shutter >> 16)});
    rows.Add(RegRow{kRestTop, static_cast<uint16_t>(rest >> 32)});
    rows.Add(RegRow{kRestHigh, static_cast<uint16_t>(rest >> 16)});
    rows.Add(RegRow{kRestLow, static_cast<uint16_t>(rest)});
    *hr = b_.Send(rows);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    RowList<4> rows(Sen(d_.gainHold, 1));
    AddSensorBytes(rows, d_.gain, code, 2, 0xFF);
    rows.Add(Sen(d_.gainHold, 0));
    *hr = b_.Send(rows);
    return true;
  }

  // 0xFFFF and 0 as the board takes them; any other count is a burst,
  // released when software triggers are accepted by the pulse as three
  // single writes, ending at a failure that the trigger does not report.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {  // 23
    if (count == 0 || count == 0xFFFF) return false;
    CIoUsb& io = b_.Io();
    if ((*out = io.SetIoReg03(count)) < 0) return true;
    if (io.triggerSource == kSoftwareSource || (s.triggerMode == 2 && s.triggerParam != 0))
      for (const RegRow& r : ioboard::kPulseRows)
        if (cam_.bWriteReg(r.reg, r.value) < 0) break;
    *out = S_OK;
    return true;
  }

  // Sixteen times the level at 8 bits; 12 bits in two single writes.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 37
    *hr = WriteBridgedBlackLevel(d_.black, level, s);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {  // 54
    const bool high = s.highBitDepth;
    const Readout27& r = Readout(s);
    ApplyLine(b_.Link() ? r.linkLine[high] : r.slowLine * (high ? 2u : 1u), percent, kLineLength, s);
    if (apply) b_.Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {kSeqClocksHigh,        kSeqClocksLow,        kSeqShutter,
                                                 kSeqShutterTop,        kSeqFrameHigh,        kSeqFrameLow,
                                                 kSeqShutterClocksHigh, kSeqShutterClocksLow, true};
    *hr = b_.Send(SequencerEntry(index, time, kRegs, s));
    return true;
  }

  // The sequencer takes the live gain's code plus one.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 71
    *hr = b_.EntryGain(index, kSeqGain, static_cast<uint16_t>(OffsetGainCode(gain) + 1));
    return true;
  }

  HRESULT Stop(Board&) override {
    const RegRow stop = Sen(d_.stop, 1);
    cam_.bWriteReg(stop.reg, stop.value);
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return Board27GateSwitch(cam_, kGate, on); }

 protected:
  // After a new sample width, the frame memory flushed.
  void AfterWidth(Board&, const SensorState&) override { cam_.DdrFlush(); }

  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    const RegRow mode = Sen(d_.sensorMode, 6);
    cam_.bWriteReg(mode.reg, mode.value);
    if ((hr = b_.Send(d_.listA, d_.listACount)) < 0) return hr;
    if ((hr = b_.Send(d_.listB, d_.listBCount)) < 0) return hr;
    b_.Send(d_.settings, d_.settingsCount);
    WriteModeTable(s);
    cam_.DdrFlush();
    b_.Send(d_.run, d_.runCount);
    if ((hr = cam_.IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    // In a trigger mode the board is armed, and armed once more as its
    // start-up ends.
    ArmStoredTrigger(s);
    ArmStoredTrigger(s);
    return S_OK;
  }

  // The sensor crops at full resolution; binned it reads its whole area
  // and the board crops.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) override {
    static constexpr uint16_t kCrop[4] = {kCropWidth, kCropHeight, kCropLeft, kCropTop};
    b_.Send(WindowRows(w, h, x, y, s, Sen, kCrop));
    SetDdrFrame(winW_, winH_, s);
  }

  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) override {
    const bool high = s.highBitDepth;
    b_.Send(b_.FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1);
    return WritePackets(cam_, p.tail, p.packets);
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

  void WriteModeTable(const SensorState& s) {
    const bool binned = Binned(s);
    b_.Send(binned ? d_.binnedMode : d_.fullMode[s.highBitDepth], d_.modeCount);
    if (binned)
      SetWindow(d_.fullWidth / 2, d_.fullHeight / 2, 0, 0, s);
    else
      SetWindow(d_.fullWidth, d_.fullHeight, 0, 0, s);
  }
};

}  // namespace

SonyIoBoardDesc Board27BulkBoardOf(const Board27Desc& desc) {
  SonyIoBoardDesc b = Board27BoardOf(desc.sensor, IoListForm::kRecords, IoHoldForm::kPause, desc.caps);
  b.ownRealtimeUpTo = 0xFFFF;
  return b;
}

std::unique_ptr<Sensor> NewBoard27BulkSensor(const Board27Desc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Board27BulkSensor>(desc, board);
}

}  // namespace vantrel
