// MTR3CMOS02070KPA: a colour 1920 x 1080 Sony sensor (chip 0x385B, 10 bits)
// on an I/O-line board whose line clock and I/O clock are one 50 MHz clock,
// so line lengths and I/O times share a unit. The board keeps the line
// length (0x0700) and the frame length (0x0500/0x0600), the sensor the
// shutter; the trigger gate stops and frees the frame counter in 0x0100.
// Its sensor's rows run from the bottom edge.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "models/common/board_io_trigger.h"
#include "models/common/io_board_74.h"
#include "models/core/packet_layout.h"
#include "models/group02/factories.h"
#include "models/group02/mtr3cmos02070kpa.h"

namespace vantrel {
namespace {

constexpr double kClockMHz = 50.0;
constexpr uint32_t kFrameClock10 = 500000000;  // one-clock-line frames in 0.1 Hz
constexpr uint32_t kShutterFloor = 8;
constexpr boardio::Clocks kClocks = {kClockMHz, kFrameClock10, kClockMHz, kShutterFloor, kShutterFloor};
constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;

namespace m = group02::mtr3cmos02070kpa;
namespace sr = m::sensor;
namespace br = m::board;
using m::Sen;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s = board74::Sensor(0x385B);
  s.open.boardVersionAfter = true;
  return s;
}();

// The sensor's gain in 0.1 dB from 1.15 times unity; below that none.
uint16_t GainCode(uint16_t percent) {
  const double code = std::log10(percent * 0.0115) * 200;
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

// A sensor register pair of a value up to 11 bits: low byte, bits 8-10.
void AddWide(RowList<12>& rows, uint16_t reg, uint32_t v) {
  rows.Add(Sen(reg, v & 0xFF));
  rows.Add(Sen(static_cast<uint16_t>(reg + 1), (v >> 8) & 0x07));
}

// A class of its own: one 50 MHz clock for lines and I/O times, a sequencer of its own
// layout and bottom-up rows are no rule the board description holds.
class Mtr3cmos02070kpa : public SonyIoBoard<Mtr3cmos02070kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Mtr3cmos02070kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const boardio::Timing t = TimingOf(micros, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.frame, Pl().preciseRate.load(),
              line_);
    const uint64_t minFrameClocks = uint64_t{minFrame_} * line_;
    const RowList<13> rows(Sen(sr::kHold, 1), Sen(sr::kShutter, t.shutter & 0xFF),
                           Sen(sr::kShutter + 1, (t.shutter >> 8) & 0xFF),
                           Sen(sr::kShutter + 2, (t.shutter >> 16) & 0x01), Sen(sr::kHold, 0),
                           RegRow{br::kFrameHigh, static_cast<uint16_t>(t.frame >> 16)},
                           RegRow{br::kFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)},
                           RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(t.exposureTicks >> 16)},
                           RegRow{ioboard::kExposureLow, static_cast<uint16_t>(t.exposureTicks & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodHighLater, static_cast<uint16_t>(minFrameClocks >> 16)},
                           RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(minFrameClocks & 0xFFFF)},
                           RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(t.shutterClocks >> 16)},
                           RegRow{ioboard::kShutterLow, static_cast<uint16_t>(t.shutterClocks & 0xFFFF)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    const RowList<4> rows(Sen(sr::kHold, 1), Sen(sr::kGain, code & 0xFF), Sen(sr::kGain + 1, (code >> 8) & 0x03),
                          Sen(sr::kHold, 0));
    return SendBulkRows(*this, rows);
  }

  HRESULT StartStep() override { return boardio::StartStep(*this, Io(), boardio::kFrameCounter); }  // 19

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Bandwidth(Pl().bandwidth, true);
  }

  // The sensor's trigger gate changes only when coming from video mode, so
  // a switch between software and external trigger keeps the board's gate.
  void SetTriggerMode() override {  // 22
    const uint8_t previous = lastMode_;
    lastMode_ = triggerMode;
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      DdrFlush();
      Pause(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      Pl().CallExpoProcBoth();
      SetSensorTrigger(0);
      return;
    }
    if (triggerMode == 1 || triggerMode == 2) {
      if (previous == 0) SetSensorTrigger(1);
      if (triggerMode == 1)
        Io().SetTriggerSource(5);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      Pl().CallExpoProcBoth();
      DdrFlush();
      host::SleepMs(10);
    }
    Pause(false);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (HighBitDepth()) {
      bWriteReg(Sen(sr::kBlackLevel, level & 0xFF));
      return bWriteReg(Sen(sr::kBlackLevel + 1, (level >> 8) & 0x07));
    }
    bWriteReg(Sen(sr::kBlackLevel, (level * 4u) & 0xFF));
    return bWriteReg(Sen(sr::kBlackLevel + 1, (level >> 6) & 0x01));
  }

  uint32_t GetMaxFrameRate() override { return boardio::MaxFrameRate(minFrame_, line_, kClocks); }  // 51
  uint32_t GetMinFrameRate() override {                                                             // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_ ? baseLine_ : 1} * 131070) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSequencerMode(int32_t mode) override { return boardio::SetSequencerMode(*this, Pl(), mode); }  // 68

  // No shortest frame bounds an entry; its exposure goes in 48 bits.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const boardio::Timing t = TimingOf(time, 0);
    const uint64_t ticks = static_cast<uint64_t>(std::trunc(time * kClockMHz));
    const RowList<9> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{br::kSequencerTicksTop, static_cast<uint16_t>(ticks >> 32)},
                          RegRow{br::kSequencerTicksHigh, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{br::kSequencerTicksLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                          RegRow{br::kSequencerShutter, static_cast<uint16_t>(t.shutter)},
                          RegRow{br::kSequencerFrameHigh, static_cast<uint16_t>(t.frame >> 16)},
                          RegRow{br::kSequencerFrameLow, static_cast<uint16_t>(t.frame & 0xFFFF)},
                          RegRow{br::kSequencerShutterClocksHigh, static_cast<uint16_t>(t.shutterClocks >> 16)},
                          RegRow{br::kSequencerShutterClocksLow, static_cast<uint16_t>(t.shutterClocks & 0xFFFF)});
    return SendBulkRows(*this, rows);
  }

  // The board takes an entry's gain one code above the sensor's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<2> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{br::kSequencerGain, static_cast<uint16_t>(GainCode(gain) + 1)});
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), its top counted from
  // the sensor's bottom edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(kFullHeight - r.bottom));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The sensor's clocks are the step whose failure ends the start-up; the
  // set-up and readout rows after it are sent regardless.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    bWriteReg(Sen(sr::kStandby, 0x01));
    host::SleepMs(10);
    const HRESULT hr = SendBulkRows(*this, m::kClockRows);
    if (hr < 0) return hr;
    SendBulkRows(*this, m::kSetupRows);
    SendBulkRows(*this, m::kReadoutRows);
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    bWriteReg(Sen(sr::kOperate, 0x00));
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    return IspSetup(4, 2);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(Sen(sr::kStandby, 0x01));
    host::SleepMs(10);
    return hr;
  }

 protected:
  // The trigger gate on the board: the sensor has no trigger switch here.
  HRESULT SetSensorTrigger(uint8_t on) override { return boardio::SetBoardTrigger(*this, on); }
  void AfterTriggerSwitch(bool) override {}

 private:
  HRESULT bWriteReg(uint16_t reg, uint16_t value) { return CUsb::bWriteReg(reg, value); }
  HRESULT bWriteReg(const RegRow& row) { return CUsb::bWriteReg(row.reg, row.value); }

  boardio::Timing TimingOf(uint32_t micros, uint32_t minFrame) {
    return boardio::TimingOf(micros, line_, minFrame, Pl().preciseRate, kClocks);
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = height_ + 40;
    SetDdrFrame(width_, height_);
    const bool high = HighBitDepth();
    baseLine_ = Link() ? (high ? 494 : 360) : (high ? 5800 : 3700);
    line_ = LineAtBandwidth(baseLine_, std::clamp<uint32_t>(percent, 1, 100));
    bWriteReg(br::kLineLength, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    RowList<12> rows;
    AddWide(rows, sr::kTop, y + 8u);
    AddWide(rows, sr::kRows, h + 8u);
    AddWide(rows, sr::kLeft, x);
    AddWide(rows, sr::kColumns, w + 32u);
    rows.Add(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{bulkreg::kCropHeight, h});
    rows.Add(RegRow{bulkreg::kCropLeft, 2});
    rows.Add(RegRow{bulkreg::kCropTop, 16});
    SendBulkRows(*this, rows);
    SetDdrFrame(w, h);
    DdrFlush();
  }

  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    SendBulkRows(*this, FrameMemory(w * h * (high ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }

  uint32_t line_ = 360;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = 1120;
  uint32_t baseLine_ = 360;
};

}  // namespace

ICam* CreateMtr3cmos02070kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos02070kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
