// MTR3CMOS03150KPB: a colour 2048 x 1536 Sony sensor (chip 0x900A) clocked
// at 74.25 MHz, read in full or in the sensor's 2 x 2 mode, on the fourth
// I/O-line board revision: the board halts the stream by its pause request,
// times trigger frames, takes burst counts and a software pulse, runs an
// exposure sequencer and counts its I/O times in 50 MHz ticks. In trigger
// mode the exposure's fixed part grows with the line time. The sensor's
// horizontal axis runs from the right at full resolution. Its first two
// start-up programs are known only by their length and first rows: the
// camera runs against the simulator only.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/strobe_delays.h"
#include "models/group03/factories.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr double kLineMHz = 74.25;
constexpr uint64_t kFrameClock10 = 742500000;  // the line clock in 0.1 Hz
constexpr double kIoMHz = 50.0;
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr TriggerFrameClock kRateClock = {kLineMHz, kFrameClock10, kLongestFrame};
constexpr uint16_t kFullWidth = 2048;

// A sensor register by its 16-bit address, through the board's bridge.
constexpr RegRow Sen(uint16_t reg, uint8_t value) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), value);
}
constexpr RegRow Word(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = {0xFF00, 0x900A, 100, 0, false, 0xFE00, false};
  s.bracket = 0xF8;
  s.roi = {16, 8, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {0xEC43, 0xEC44, 0xEC46};
  return s;
}
constexpr SonyIoSensor kSensor = IoSensor();

// 45 records, of which the first four are known, ending with a pause.
constexpr RegRow kProgram1[] = {Sen(0x0214, 0x2B), Sen(0x0215, 0xD3), Sen(0x0216, 0xB0), Sen(0x0217, 0x02),
                                Unknown(40), Pause(10)};
// 314 records of pages 0x04 to 0x35, of which the first three are known.
constexpr RegRow kProgram2[] = {Sen(0x0400, 0x11), Sen(0x04B6, 0x3A), Sen(0x0512, 0x39), Unknown(311)};
constexpr RegRow kProgram3[] = {Sen(0x0206, 0x00), Sen(0x02DC, 0x00), Sen(0x0400, 0x11), Sen(0x0404, 0x02),
                                Sen(0x043D, 0x00), Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x0B04, 0x02),
                                Sen(0x2572, 0x1F), Sen(0x2613, 0x8F)};
// The readout mode's registers: full resolution, the sensor's 2 x 2 mode.
struct ModeRow {
  uint16_t reg;
  uint8_t full, binned;
};
constexpr ModeRow kModeRows[] = {
    {0x023C, 0x00, 0x08}, {0x02D0, 0x10, 0x08}, {0x02D1, 0x00, 0x04}, {0x02D2, 0xB0, 0x08}, {0x02D3, 0x04, 0x04},
    {0x02E2, 0x0D, 0x11}, {0x02E3, 0x1D, 0x27}, {0x02E5, 0x01, 0x02}, {0x043C, 0x0F, 0x0B}, {0x043E, 0x1C, 0x14},
    {0x0721, 0x1A, 0x0E}, {0x0746, 0x06, 0x03}, {0x08A8, 0x0D, 0x11}, {0x08A9, 0x16, 0x1D}, {0x08E2, 0x09, 0x0C},
    {0x08E3, 0x12, 0x17},
};
// Out of standby; the stream starts with it.
constexpr RegRow kRun[] = {Sen(0x0200, 0x00), Pause(25), Sen(0x0210, 0x00), {0xEC32, 1}, {ioboard::kStream, 1}};

// The sensor's timing by readout mode: its trigger-mode start in lines of
// 74.25 clocks a microsecond, the shortest shutter less 39, the trigger
// frame's lines when binned.
struct ModeTiming {
  double startLines;
  uint32_t shutterBase;
};
constexpr ModeTiming kTiming[2] = {{13, 9}, {17, 12}};
constexpr uint32_t kBinnedTriggerLines = 978;

// A class of its own: an exposure offset that grows with the line time in trigger mode and
// the board's pause request are no rule the board description holds.
class Mtr3cmos03150kpb : public SonyIoBoard<Mtr3cmos03150kpb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;

  Mtr3cmos03150kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return CountingIoBoardCaps(*this); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool binned = Binned();
    const ModeTiming& m = kTiming[binned];
    triggerLines_ = binned ? kBinnedTriggerLines : width_ + 170;
    const uint32_t offset = triggerMode ? TriggerOffset(time) : std::min<uint32_t>(2, time ? time - 1 : 0);
    const uint32_t t = time - offset;
    const uint32_t rate = Pl().preciseRate;
    const double n = std::trunc(t * kLineMHz / line_ + 0.5);
    const uint32_t lines = std::max<uint32_t>(n > 4294967295.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint32_t ticks = strobe::Ticks(t, kIoMHz);
    const uint32_t loop = rate ? 10000000u / rate * 50u : 0;
    const uint64_t clocks = uint64_t{line_} * rate;
    frame_ = std::max(clocks ? static_cast<uint32_t>(std::min<uint64_t>(kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0,
                      minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_, rate,
              line_, loop);
    const uint32_t least = m.shutterBase + 39;
    shutter_ = least;
    if (lines < frame_ - least)
      shutter_ = frame_ - lines;
    else
      frame_ = lines >= kLongestFrame - least ? kLongestFrame : lines + least;
    const uint32_t period = strobe::Ticks(line_ * kIoMHz * triggerLines_ / kLineMHz, 1.0);
    const RowList<17> rows(Bracket(true), Sen(0x0440, shutter_ & 0xFF), Sen(0x0441, (shutter_ >> 8) & 0xFF),
                           Sen(0x0442, (shutter_ >> 16) & 0xFF), Sen(0x02D4, frame_ & 0xFF),
                           Sen(0x02D5, (frame_ >> 8) & 0xFF), Sen(0x02D6, (frame_ >> 16) & 0xFF), Bracket(false),
                           Word(ioboard::kExposureHigh, ticks >> 16), Word(ioboard::kExposureLow, ticks),
                           Word(ioboard::kExposureOffset, offset * 50),
                           Word(ioboard::kFramePeriodHighLater, period >> 16), Word(ioboard::kFramePeriodLow, period),
                           Word(ioboard::kLoopPeriodHigh, loop >> 16), Word(ioboard::kLoopPeriodLow, loop),
                           Word(ioboard::kShutterHigh, shutter_ >> 16), Word(ioboard::kShutterLow, shutter_));
    SendBulkRows(*this, rows);
    const HRESULT hr = strobe::WritePair(*this, 0xEC1C, strobe::Ticks(delay0Us_, kIoMHz));
    return hr < 0 ? hr : strobe::WritePair(*this, 0xEC20, strobe::Ticks(delay1Us_, kIoMHz));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Bracket(true), Sen(0x0714, code & 0xFF), Sen(0x0715, (code >> 8) & 0x01), Bracket(false));
    return SendBulkRows(*this, rows);
  }

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { SetBandwidth(Pl().bandwidth, true); });
  }

  void SetTriggerMode() override { SwitchTriggerModeHeld(); }  // 22

  // The re-arm waits 50 ms between the sensor's trigger off and on.
  HRESULT Trigger(uint16_t count) override { return TriggerHeld(count, 50); }  // 23

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return SendBulkRows(*this, BlackLevelRows(level));
  }

  // The sensor latches its temperature into the board's 0x1454.
  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    const RegRow latch = Sen(0x0796, 0x01);
    const HRESULT hr = bWriteReg(latch.reg, latch.value);
    if (hr < 0) return hr;
    uint16_t raw = 0;
    bReadReg(0x1454, &raw);
    const double tenths = std::trunc(raw / 0.12439 - 500);
    *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
    return S_OK;
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(triggerMode != 0, triggerLines_, minFrame_, line_, kRateClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(triggerMode != 0, line_, baseLine_, kRateClock);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Binned();
    minFrame_ = binned ? 944 : height_ + 176;
    SetDdrFrame(width_, height_);
    baseLine_ = Link() ? (binned ? 620 : 812) : (binned ? 1928u : 4244u) * (HighBitDepth() ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(Bracket(true), Sen(0x02D8, line_ & 0xFF), Sen(0x02D9, (line_ >> 8) & 0xFF), Bracket(false));
    const HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  // The trigger frame of every entry follows the window's width; the
  // trigger-mode fixed part is taken off whatever the mode.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    triggerLines_ = width_ + 170;
    const uint32_t ticks = strobe::Ticks(time - TriggerOffset(time), kIoMHz);
    const RowList<3> rows(Word(ioboard::kSequencerIndex, index), Word(0xEC44, ticks >> 16), Word(0xEC46, ticks));
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor's columns count from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    const int32_t x = Binned() ? r.left : std::max<int32_t>(kFullWidth - r.right, 0);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The strobe's two delays as the host sets them: kept, so that every
  // exposure, which writes both pairs, sends them again.
  HRESULT SetStrobeDelay0(uint32_t us) {
    delay0Us_ = us;
    return strobe::WritePair(*this, 0xEC1C, strobe::Ticks(us, kIoMHz));
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    delay1Us_ = us;
    return strobe::WritePair(*this, 0xEC20, strobe::Ticks(us, kIoMHz));
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const RegRow standby = Sen(0x0200, 0x01);
    HRESULT hr = bWriteReg(standby.reg, standby.value);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendBulkRows(*this, kProgram1)) < 0 || (hr = SendBulkRows(*this, kProgram2)) < 0 ||
        (hr = SendBulkRows(*this, kProgram3)) < 0)
      return hr;
    SendBulkRows(*this, BlackLevelRows(Pl().blackLevel));
    WriteModeTable();
    if ((hr = SendBulkRows(*this, kRun)) < 0) return hr;
    if (triggerMode) {
      host::SleepMs(20);
      SetSensorTrigger(1);
      if ((hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0 ||
          (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
    }
    DdrFlush();
    return IspSetup(4, 1);
  }

  HRESULT Standby() override { return StandbySensor(10); }  // ICam 195

 protected:
  // The sensor waits for triggers (1) or runs free (0), in standby while it
  // switches, and the board with it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<9> rows(Sen(0x0200, 0x01), Sen(0x0210, 0x01), Bracket(true), Sen(0x0600, on ? 0x0A : 0x00),
                          Bracket(false), Sen(0x0200, 0x00), Word(ioboard::kSensorTrigger, on), vantrel::Pause(10),
                          Sen(0x0210, 0x00));
    return SendBulkRows(*this, rows);
  }
  void AfterTriggerSwitch(bool) override {}
  HRESULT HoldStream(bool hold) override { return Pause(hold); }
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendBulkRows(*this, rows, count); }

 private:
  bool Binned() { return Resolution() == 1; }

  // The fixed part of an exposure in trigger mode: the sensor's start, which
  // grows with the line time, at most a microsecond short of the exposure.
  uint32_t TriggerOffset(uint32_t time) {
    const double e = std::trunc(line_ * (kTiming[Binned()].startLines / kLineMHz) + 1.55);
    const uint32_t most = time ? time - 1 : 0;
    return e >= most ? most : static_cast<uint32_t>(e);
  }

  static RowList<2> BlackLevelRows(uint16_t level) {
    return RowList<2>(Sen(0x07B4, level & 0xFF), Sen(0x07B5, (level >> 8) & 0xFF));
  }

  // The readout mode's registers and the board's mode, then its whole window.
  void WriteModeTable() {
    const bool binned = Binned();
    RowList<17> rows;
    for (const ModeRow& m : kModeRows) rows.Add(Sen(m.reg, binned ? m.binned : m.full));
    rows.Add(Word(ioboard::kBinning, binned ? 1 : 0));
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // At full resolution the sensor crops (its window 32 columns and 16 rows
  // larger); in the 2 x 2 mode the board does.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    if (Binned()) {
      const RowList<5> rows(Sen(0x0304, 0x00), Word(bulkreg::kCropWidth, w / 4), Word(bulkreg::kCropHeight, h),
                            Word(bulkreg::kCropLeft, x / 4 + 1u), Word(bulkreg::kCropTop, y + 23u));
      SendBulkRows(*this, rows);
    } else {
      const uint32_t cw = w + 32u, ch = h + 16u;
      const RowList<15> rows(Bracket(true), Sen(0x0304, 0x03), Sen(0x0320, x & 0xFF), Sen(0x0321, (x >> 8) & 0x1F),
                             Sen(0x0322, y & 0xFF), Sen(0x0323, (y >> 8) & 0x0F), Sen(0x0324, cw & 0xFF),
                             Sen(0x0325, (cw >> 8) & 0x1F), Sen(0x0326, ch & 0xFF), Sen(0x0327, (ch >> 8) & 0x0F),
                             Bracket(false), Word(bulkreg::kCropWidth, w / 4), Word(bulkreg::kCropHeight, h),
                             Word(bulkreg::kCropLeft, 2), Word(bulkreg::kCropTop, 48));
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    SetBandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  // The frame memory for w x h frames, then the frame as 1024-byte packets
  // and a rest in 16-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    SendBulkRows(*this, FrameMemory(w * h * (high ? 2 : 1) + 4096));
    const uint32_t units = w * h / (high ? 8 : 16) + 4;
    bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((units % 64) << 8));
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(units / 64));
  }

  uint32_t line_ = 812;
  uint32_t width_ = kFullWidth, height_ = 1536;
  uint32_t minFrame_ = 1712;
  uint32_t baseLine_ = 812;
  uint32_t triggerLines_ = 1712;
  uint32_t delay0Us_ = 0, delay1Us_ = 0;
  uint32_t shutter_ = 51, frame_ = 0;
};

}  // namespace

ICam* CreateMtr3cmos03150kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos03150kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
