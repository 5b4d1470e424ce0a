// The family camera of the 27 MHz I/O-line boards that reach their sensor by
// I2C (models/boards/board27_i2c.h). It is a class of its own rather than a
// description of Board27Camera: every sensor and board write goes singly
// (the sensor by its 16-bit address, not as the bridge's bulk records), the
// stream is held by the legacy initialisation around trigger switches, and
// two board generations differ in the trigger period, the board's shutter
// copy, the frame memory's table and the real-time switch. Some sensors add
// rows before the lists, keep their own black level or have the board's ISP
// set up before the stream (the description says). What the two cameras
// share is Board27Base (models/common/board27_family.h).
#include <algorithm>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_i2c.h"
#include "models/common/board27_family.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace board27i2c;

class Board27I2cCamera : public Board27Base<Board27I2cCamera, Board27I2cDesc> {
  using Base = Board27Base<Board27I2cCamera, Board27I2cDesc>;
  friend Base;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = board27::kClockMHz;

  Board27I2cCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board27I2cDesc& board)
      : Base(board, board.full.linkLine[0], model, cfg, path) {}

  // The boards' capability rule, with the bits earlier versions offer.
  uint32_t GetCaps() override { return BoardCapsOf(*this, d_.caps) | BoardCapsOf(*this, d_.earlyCaps); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Board27Timing t = TimingOf(time, true);
    const bool later = NewBoard();
    const uint64_t period = later ? (uint64_t{t.frame} + d_.triggerExtra) * line_ - t.clocks
                                  : uint64_t{line_} * (uint64_t{Io().reg03} * t.frame + d_.oldTriggerLines);
    RowList<14> rows(Sensor(d_.hold, 1), Wide(d_.shutter, t.shutter, 3, 0x01));
    rows.Add(RegRow{ioboard::kFrameLengthHigh, static_cast<uint16_t>(t.frame >> 16)});
    rows.Add(RegRow{ioboard::kFrameLengthLow, static_cast<uint16_t>(t.frame & 0xFFFF)});
    rows.Add(Sensor(d_.hold, 0));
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
    return WriteEach(rows.data(), rows.size());
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(Sensor(d_.hold, 1), Sensor(d_.gain, code & 0xFF), Sensor(d_.gain + 1, code >> 8),
                          Sensor(d_.hold, 0));
    return WriteStops(rows.data(), rows.size());
  }

  // At full resolution the whole start-up runs again for the new width;
  // binned only the board's width switch. Then the stored window and the
  // bandwidth with the precise rate again.
  void SetHighBitDepth(bool) override {  // 20
    if (!Binned())
      SensorInit(0);
    else
      bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    const RECT stored{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    WriteRoi(&stored);
    SetBandwidth(Pl().bandwidth, true);
  }

  // The stream held 10 ms by the legacy initialisation around the switch;
  // old boards have neither the mixed flag nor the sequencer. Codes are
  // dropped.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    const bool later = NewBoard();
    if (triggerMode == 0) {
      SetSensorTrigger(0);
      if (later) {
        bWriteReg(kMixedTrigger, 0);
        if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
      }
    } else if (triggerMode == 1) {
      SetSensorTrigger(1);
      Io().SetTriggerSource(kSoftwareSource);
    } else if (triggerMode == 2) {
      SetSensorTrigger(1);
      if (later) bWriteReg(kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF cancels, 0 restarts with the stream held (let go whatever
  // failed), any other count is a burst, released by the software pulse
  // when software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 || count == 0xFFFF) return TriggerPaused(count);
    HRESULT hr = SetBurstCounter(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || (NewBoard() && Mixed())) hr = WriteTable(ioboard::kPulseRows);
    return hr < 0 ? hr : S_OK;
  }

  // The I/O part's frames per trigger: old boards time the trigger period
  // by them, so the exposure is sent again.
  HRESULT SetBurstCounter(uint16_t frames) {
    const HRESULT hr = Io().CIoUsb::SetIoReg03(frames);
    if (hr < 0) return hr;
    if (!NewBoard()) Pl().CallExpoProcTime();
    return S_OK;
  }

  // New boards: the frame memory's slots (none in real time); old ones
  // their own switch.
  HRESULT SetRealtime(bool on) override {  // 50
    if (NewBoard()) return Base::SetRealtime(on);
    realtime_ = on;
    return bWriteReg(ioboard::kRealtime, on ? 1 : 0);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool high = HighBitDepth(), link = Link();
    const Readout27& r = Readout();
    // On USB 2.0 the full readout's line doubles for wide samples, the
    // binned one where the sensor says so.
    const bool doubles = !Binned() || d_.binnedSlowLineDoubles;
    const uint32_t slow = doubles && high ? r.slowLine * 2u : r.slowLine;
    ApplyLine(link ? r.linkLine[high] : slow, percent, ioboard::kLineLength);
    bWriteReg(ioboard::kLinePace, d_.linePace[link][high]);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {kSeqClocksHigh,        kSeqClocksLow,        kSeqShutter,
                                                 kSeqShutterTop,        kSeqFrameHigh,        kSeqFrameLow,
                                                 kSeqShutterClocksHigh, kSeqShutterClocksLow, false};
    return WriteTable(SequencerEntry(index, time, kRegs));
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return bWriteReg(kSeqGain, OffsetGainCode(gain));
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return d_.blackLevel ? WriteSensorBlackLevel(level) : CSonyCmos::SetBlackLevel(level);
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    for (const RowTable* list : {&d_.head, &d_.listA, &d_.listB, &d_.settings})
      if ((hr = WriteStops(list->rows, list->count)) < 0) return hr;
    // The stored black level in the hold; results not looked at.
    if (d_.blackLevel) WriteSensorBlackLevel(Pl().blackLevel);
    WriteModeTable();
    if ((hr = WriteStops(d_.run.rows, d_.run.count)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kGate, kGateOpen)) < 0) return hr;
    if (d_.ispBayer && (hr = IspSetup(d_.ispBayer, d_.ispDemosaic)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    ArmTriggerAtStart();
    return S_OK;
  }

  HRESULT Standby() override {
    bWriteSonyI2C(d_.stop, 1);
    host::SleepMs(10);
    return S_OK;
  }

  // The trailer's ticks count the board generation's clock.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    consts.tickMHz = d_.tickMHz[NewBoard() ? 1 : 0];
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return GateTriggerSwitch(*this, ioboard::kGate, on); }
  void AfterTriggerSwitch(bool) override {}
  HRESULT HoldForRestart(bool hold) override { return bLegacyInit(hold ? 0 : 3); }

 private:
  static constexpr uint8_t kSoftwareSource = 5;
  static constexpr uint16_t kGateOpen = board27::kGateOpen;
  // A sensor row: its 16-bit address and a byte.
  static constexpr RegRow Sensor(uint32_t reg, uint32_t value) {
    return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFF)};
  }

  bool NewBoard() const { return fpgaVersion >= d_.newBoardFrom; }
  // The sensor's own black level: low byte, then high; the second's result.
  HRESULT WriteSensorBlackLevel(uint16_t level) {
    bWriteSonyI2C(d_.blackLevel, level & 0xFF);
    return bWriteSonyI2C(static_cast<uint16_t>(d_.blackLevel + 1), level >> 8);
  }
  // The sensor's registers lie in 0x3000 to 0x3FFF, where the board has
  // none; each row goes as its own write.
  HRESULT WriteRow(uint16_t reg, uint16_t value) {
    return IsSensorRegister(reg) ? bWriteSonyI2C(reg, value) : bWriteReg(reg, value);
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

  void WriteModeTable() {
    const bool binned = Binned();
    bWriteReg(kBinning, binned ? 1 : 0);
    const RowTable& mode = binned ? d_.binnedMode : d_.fullMode[HighBitDepth() ? 1 : 0];
    WriteStops(mode.rows, mode.count);
    if (binned)
      SetWindow(d_.fullWidth / 2u, d_.fullHeight / 2u, 0, 0);
    else
      SetWindow(d_.fullWidth, d_.fullHeight, 0, 0);
  }

  // The sensor crops at full resolution; binned it reads its fixed area
  // and the board crops. Results are not looked at.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    static constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                          ioboard::kCropTop};
    const RowList<14> rows = WindowRows(w, h, x, y, Sensor, kCrop);
    WriteEach(rows.data(), rows.size());
    SetDdrFrame(winW_, winH_);
  }

  // New boards: the frame memory's slot table; every board: the row's
  // packets.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    if (NewBoard()) WriteTable(FrameMemory(w * h * (high ? 2u : 1u) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPackets, p.tail);
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets & 0xFFFF));
  }
};

}  // namespace

ICam* NewBoard27I2cCamera(const Board27I2cDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board27I2cCamera>>(path, std::move(cfg), model, board);
}

}  // namespace vantrel
