// The sensor of the 27 MHz boards reached over the board's I2C master. A
// sensor of its own rather than a description of the bridged ones: every
// sensor and board write goes singly (the sensor by its 16-bit address,
// not as the bridge's bulk records), the stream is held by the legacy
// initialisation around trigger switches, and two board generations
// differ in the trigger period, the board's shutter copy, the frame
// memory's table and the mixed trigger. Some sensors add rows before the
// lists, keep their own black level or have the board's ISP set up before
// the stream (the description says).
#include "models/sensor/board27_i2c_sensor.h"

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

using namespace board27i2c;

constexpr uint8_t kSoftwareSource = 5;

// Every write singly over the I2C master and the stream held by the legacy
// steps around trigger switches, unlike the bridged 27 MHz sensors.
class Board27I2cSensor final : public Board27Sensor<Board27I2cDesc> {
 public:
  Board27I2cSensor(const Board27I2cDesc& d, SonyIoLineBoard& board) : Board27Sensor(d, board, d.full.linkLine[0]) {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {  // 13
    const Board27Timing t = TimingOf(time, s, true);
    const bool later = NewBoard();
    const uint64_t period = later ? (uint64_t{t.frame} + d_.triggerExtra) * line_ - t.clocks
                                  : uint64_t{line_} * (uint64_t{b_.Io().reg03} * t.frame + d_.oldTriggerLines);
    RowList<14> rows(I2cRow(d_.hold, 1), Wide(d_.shutter, t.shutter, 3, 0x01));
    rows.Add(RegRow{ioboard::kFrameLengthHigh, static_cast<uint16_t>(t.frame >> 16)});
    rows.Add(RegRow{ioboard::kFrameLengthLow, static_cast<uint16_t>(t.frame & 0xFFFF)});
    rows.Add(I2cRow(d_.hold, 0));
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(t.clocks >> 16)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(t.clocks & 0xFFFF)});
    if (later) {
      rows.Add(RegRow{kShutterLow, static_cast<uint16_t>(t.shutter & 0xFFFF)});
      rows.Add(RegRow{kShutterHigh, static_cast<uint16_t>(t.shutter >> 16)});
    } else {
      rows.Add(RegRow{kOldShutter, static_cast<uint16_t>(t.shutter & 0xFFFF)});
    }
    rows.Add(RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 32)});
    rows.Add(RegRow{kPeriodMiddle, static_cast<uint16_t>(period >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period)});
    *hr = WriteEach(rows.data(), rows.size());
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(I2cRow(d_.hold, 1), I2cRow(d_.gain, code & 0xFF), I2cRow(d_.gain + 1, code >> 8),
                          I2cRow(d_.hold, 0));
    *hr = WriteStops(rows.data(), rows.size());
    return true;
  }

  // The stream held 10 ms by the legacy initialisation around the switch;
  // old boards have neither the mixed flag nor the sequencer. Codes are
  // dropped.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {  // 22
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    const bool later = NewBoard();
    if (s.triggerMode == 0) {
      SetTrigger(b_, 0);
      if (later) {
        cam_.bWriteReg(kMixedTrigger, 0);
        if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
      }
    } else if (s.triggerMode == 1) {
      SetTrigger(b_, 1);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (s.triggerMode == 2) {
      SetTrigger(b_, 1);
      if (later) cam_.bWriteReg(kMixedTrigger, Mixed(s) ? 1 : 0);
    }
    cam_.DdrFlush();
    cam_.bLegacyInit(3);
    host::SleepMs(10);
    return true;
  }

  // 0xFFFF cancels and 0 restarts as the board does; any other count is a
  // burst, released by the software pulse when software triggers are taken.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {  // 23
    if (count == 0 || count == 0xFFFF) return false;
    HRESULT hr = BurstCount(count);
    if (hr >= 0 && (b_.Io().triggerSource == kSoftwareSource || (NewBoard() && Mixed(s))))
      hr = b_.Singles(ioboard::kPulseRows, 3);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {  // 54
    const bool high = s.highBitDepth, link = b_.Link();
    const Readout27& r = Readout(s);
    // On USB 2.0 the full readout's line doubles for wide samples, the
    // binned one where the sensor says so.
    const bool doubles = !Binned(s) || d_.binnedSlowLineDoubles;
    const uint32_t slow = doubles && high ? r.slowLine * 2u : r.slowLine;
    ApplyLine(link ? r.linkLine[high] : slow, percent, ioboard::kLineLength, s);
    cam_.bWriteReg(ioboard::kLinePace, d_.linePace[link][high]);
    if (apply) b_.Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {kSeqClocksHigh,        kSeqClocksLow,        kSeqShutter,
                                                 kSeqShutterTop,        kSeqFrameHigh,        kSeqFrameLow,
                                                 kSeqShutterClocksHigh, kSeqShutterClocksLow, false};
    *hr = b_.Singles(SequencerEntry(index, time, kRegs, s));
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 71
    *hr = b_.EntryGain(index, kSeqGain, OffsetGainCode(gain));
    return true;
  }

  // The sensor's own black level where the description names one; the
  // family's default otherwise.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {  // 37
    if (!d_.blackLevel) return false;
    *hr = WriteSensorBlackLevel(level);
    return true;
  }

  HRESULT Stop(Board&) override {
    cam_.bWriteSonyI2C(d_.stop, 1);
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return Board27GateSwitch(cam_, ioboard::kGate, on); }

 protected:
  // After a new sample width, the stored window again.
  void AfterWidth(Board& board, const SensorState& s) override {
    const RECT stored{cam_.roiDevice[0], cam_.roiDevice[1], cam_.roiDevice[2], cam_.roiDevice[3]};
    HRESULT hr = S_OK;
    WriteWindow(board, stored, s, {}, &hr);
  }

  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    for (const RowTable* list : {&d_.head, &d_.listA, &d_.listB, &d_.settings})
      if ((hr = WriteStops(list->rows, list->count)) < 0) return hr;
    // The stored black level in the hold; results not looked at.
    if (d_.blackLevel) WriteSensorBlackLevel(s.blackLevel);
    WriteModeTable(s);
    if ((hr = WriteStops(d_.run.rows, d_.run.count)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, board27::kGateOpen)) < 0) return hr;
    if (d_.ispBayer && (hr = cam_.IspSetup(d_.ispBayer, d_.ispDemosaic)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    ArmStoredTrigger(s);
    return S_OK;
  }

  // The sensor crops at full resolution; binned it reads its fixed area
  // and the board crops. Results are not looked at.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) override {
    static constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                          ioboard::kCropTop};
    const RowList<14> rows = WindowRows(w, h, x, y, s, I2cRow, kCrop);
    WriteEach(rows.data(), rows.size());
    SetDdrFrame(winW_, winH_, s);
  }

  // New boards: the frame memory's slot table; every board: the row's
  // packets.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) override {
    const bool high = s.highBitDepth;
    if (NewBoard()) b_.Singles(b_.FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    cam_.bWriteReg(ioboard::kPackets, p.tail);
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets & 0xFFFF));
  }

 private:
  // A sensor row: its 16-bit address and a byte.
  static constexpr RegRow I2cRow(uint32_t reg, uint32_t value) {
    return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFF)};
  }
  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }

  bool NewBoard() const { return cam_.fpgaVersion >= d_.newBoardFrom; }
  // The I/O part's frames per trigger: old boards time the trigger period
  // by them, so the exposure is sent again.
  HRESULT BurstCount(uint16_t frames) {
    const HRESULT hr = b_.Io().CIoUsb::SetIoReg03(frames);
    if (hr < 0) return hr;
    if (!NewBoard()) b_.Camera().ExposeAgain();
    return S_OK;
  }
  // The sensor's own black level: low byte, then high; the second's result.
  HRESULT WriteSensorBlackLevel(uint16_t level) {
    cam_.bWriteSonyI2C(d_.blackLevel, level & 0xFF);
    return cam_.bWriteSonyI2C(static_cast<uint16_t>(d_.blackLevel + 1), level >> 8);
  }
  // The sensor's registers lie in 0x3000 to 0x3FFF, where the board has
  // none; each row goes as its own write.
  HRESULT WriteRow(uint16_t reg, uint16_t value) {
    return IsSensorRegister(reg) ? cam_.bWriteSonyI2C(reg, value) : cam_.bWriteReg(reg, value);
  }
  static bool IsSensorRegister(uint16_t reg) { return reg >= 0x3000 && reg < 0x4000; }
  // Rows up to the first failure, which is the result.
  HRESULT WriteStops(const RegRow* rows, uint16_t count) { return Walk(rows, count, ProgramEnd::kStops); }
  // Every row, the last one's result.
  HRESULT WriteEach(const RegRow* rows, uint16_t count) {
    HRESULT last = S_OK;
    Walk(rows, count, ProgramEnd::kEach, &last);
    return last;
  }
  HRESULT Walk(const RegRow* rows, uint16_t count, ProgramEnd end, HRESULT* last = nullptr) {
    return RunProgramWith({ProgramTarget::kBoard, end, rows, count},
                          [this, last](ProgramTarget, uint16_t r, uint16_t v) {
                            const HRESULT hr = WriteRow(r, v);
                            if (last) *last = hr;
                            return hr;
                          });
  }

  void WriteModeTable(const SensorState& s) {
    const bool binned = Binned(s);
    cam_.bWriteReg(kBinning, binned ? 1 : 0);
    const RowTable& mode = binned ? d_.binnedMode : d_.fullMode[s.highBitDepth ? 1 : 0];
    WriteStops(mode.rows, mode.count);
    if (binned)
      SetWindow(d_.fullWidth / 2u, d_.fullHeight / 2u, 0, 0, s);
    else
      SetWindow(d_.fullWidth, d_.fullHeight, 0, 0, s);
  }
};

}  // namespace

SonyIoBoardDesc Board27I2cBoardOf(const Board27I2cDesc& desc) {
  SonyIoBoardDesc b = Board27BoardOf(desc.sensor, IoListForm::kPairs, IoHoldForm::kLegacy, desc.caps);
  b.reloadFrom = desc.earlyCaps.fpgaVersion;
  b.ownRealtimeUpTo = static_cast<uint16_t>(desc.newBoardFrom - 1);
  b.tickMHz = desc.tickMHz[0];
  b.laterFrom = desc.newBoardFrom;
  b.laterClockMHz = board27::kClockMHz;
  b.laterTickMHz = desc.tickMHz[1];
  return b;
}

std::unique_ptr<Sensor> NewBoard27I2cSensor(const Board27I2cDesc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Board27I2cSensor>(desc, board);
}

}  // namespace vantrel
