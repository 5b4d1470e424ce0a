// MTR3CMOS03150KMB and MTR3CMOS03150KPA: a 2048 x 1536 Sony sensor (chip
// 0x264B), monochrome or colour, read in full or binned 2 x 2 in the
// sensor, on an I/O-line board whose I/O part counts 50 ticks a
// microsecond. The sensor is reached only through the board's bridge
// registers, its lists sent as bulk records. The board crops the binned
// frame, times the trigger frames and takes burst counts, a software pulse,
// an exposure sequencer and two strobe delays that follow each exposure.
// The colour camera differs only in its catalogue rows. The sensor's
// 200-record start program is known only by its first and last rows: both
// run against the simulator only.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/long_frame_rule.h"
#include "models/common/packet_layout.h"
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
constexpr uint32_t kOffsetUs = 14;           // the exposure's fixed part
constexpr uint32_t kFrameExtra = 10;         // frame lines beyond a long exposure; the shortest shutter
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr TriggerFrameClock kRateClock = {kLineMHz, kFrameClock10, kLongestFrame};
constexpr uint32_t kLongestLines = 0xFFFF0;  // exposures from here on take the longest frame
constexpr uint16_t kFullWidth = 2048, kFullHeight = 1536;
constexpr uint16_t kIspOutput = 0x1F01, kIspSecondOutput = 0x1F02;  // set to 1 and 0 once streaming
constexpr uint16_t kTemperatureRegisters[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x111E, 0x111F};

// A sensor register (page << 8 | address) through the board's bridge.
constexpr RegRow Sen(uint16_t reg, uint8_t data) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), data);
}

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = {0xFF00, 0x264B, 100, 0, true, 0xFE00, false, true};
  s.bracket = 0x08;
  s.roi = {16, 1, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {0xEC43, 0xEC44, 0xEC46};
  return s;
}
constexpr SonyIoSensor kSensor = IoSensor();

// 200 records; the 193 between these are not known here.
constexpr RegRow kInitTable[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0210, 0x28), Sen(0x0211, 0x06),
                                 Sen(0x0214, 0x4E), Sen(0x0215, 0x03), Unknown(193),      Sen(0x129E, 0x64)};
constexpr RegRow kClockRows[] = {Sen(0x0289, 0x16), Sen(0x028A, 0x00), Sen(0x028B, 0x16), Sen(0x028C, 0x00)};
constexpr RegRow kSetupRows[] = {Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020E, 0x01), Sen(0x0219, 0x00),
                                 Sen(0x029E, 0x08), Sen(0x02A0, 0x04), Sen(0x0454, 0x00), Sen(0x0455, 0x00),
                                 Sen(0x0412, 0x09), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E)};
// Full readout, or the sensor's 2 x 2 mode with the board cropping it.
constexpr RegRow kModeRows[2][3] = {{{0x0400, 0}, Sen(0x0500, 0x03), Sen(0x020D, 0x00)},
                                    {{0x0400, 1}, Sen(0x0500, 0x00), Sen(0x020D, 0x11)}};
// Out of standby, then the board's line setting.
constexpr RegRow kRun[] = {Sen(0x0200, 0x00), Pause(25), Sen(0x020A, 0x00), {0x8000, 0x0008}};

// A class of its own: the sensor's registers are those the 2448 boards' camera writes
// (board_2448.h), but on the pair-list I/O board: exposure ticks in 0xEC06/0xEC10, the
// stream held by the legacy start-up's steps around a trigger switch, the frame and line
// registers written with each window and strobe delays that follow each exposure. No
// family camera runs this board with these registers.
class Mtr3cmos03150 : public SonyIoBoard<Mtr3cmos03150>, public strobe::KeptDelays<Mtr3cmos03150> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kIoMHz;
  static constexpr strobe::Clocks kStrobeClocks = {kLineMHz, kIoMHz};

  Mtr3cmos03150(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override { return CountingIoBoardCaps(*this); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    const uint32_t rate = Pl().preciseRate;
    const uint32_t lines = Lines(t);
    const uint32_t ticks = strobe::Ticks(t, kIoMHz);
    const uint32_t loop = rate ? 10000000u / rate * 50u : 0;
    const uint64_t clocks = uint64_t{line_} * rate;
    frame_ = std::max(clocks ? static_cast<uint32_t>(std::min<uint64_t>(kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0,
                      minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame_, rate,
              line_, loop);
    triggerLines_ = Resolution() == 1 ? 830 : height_ + 60;
    const FrameShutter fs = ApplyLongFrameRule(lines, frame_, {kFrameExtra, kLongestFrame, kLongestLines});
    shutter_ = fs.shutter;
    frame_ = fs.frameLength;
    // The trigger frame's period in I/O ticks.
    const uint32_t period = strobe::Ticks(line_ * kIoMHz * triggerLines_ / kLineMHz, 1.0);
    const RowList<17> rows(Bracket(true), Sen(0x028D, shutter_ & 0xFF), Sen(0x028E, (shutter_ >> 8) & 0xFF),
                           Sen(0x028F, (shutter_ >> 16) & 0x0F), Sen(0x0210, frame_ & 0xFF),
                           Sen(0x0211, (frame_ >> 8) & 0xFF), Sen(0x0212, (frame_ >> 16) & 0x0F), Bracket(false),
                           Word(0xEC06, ticks >> 16), Word(0xEC10, ticks),
                           Word(ioboard::kExposureOffset, kOffsetUs * 50),
                           Word(ioboard::kFramePeriodHighLater, period >> 16), Word(ioboard::kFramePeriodLow, period),
                           Word(ioboard::kLoopPeriodHigh, loop >> 16), Word(ioboard::kLoopPeriodLow, loop),
                           Word(ioboard::kShutterHigh, shutter_ >> 16), Word(ioboard::kShutterLow, shutter_));
    SendBulkRows(*this, rows);
    WriteStrobeDelay0();
    return WriteStrobeDelay1();
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Bracket(true), Sen(0x0404, code & 0xFF), Sen(0x0405, (code >> 8) & 0x01), Bracket(false));
    return SendBulkRows(*this, rows);
  }

  // The stream halted while the board changes its sample width.
  void SetHighBitDepth(bool) override {  // 20
    bLegacyInit(0);
    SwitchSampleWidth([this] { SetBandwidth(Pl().bandwidth, true); });
    bLegacyInit(3);
  }

  void SetTriggerMode() override { SwitchTriggerModeHeld(); }  // 22

  HRESULT Trigger(uint16_t count) override { return TriggerHeld(count, 1); }  // 23

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return ReadSensorTemp(temperature, kTemperatureRegisters);
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(triggerMode != 0, triggerLines_, minFrame_, line_, kRateClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(triggerMode != 0, line_, baseLine_, kRateClock);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool binned = Resolution() == 1;
    minFrame_ = binned ? 814 : height_ + 46;
    SetDdrFrame(width_, height_);
    baseLine_ = Link() ? (binned ? 792 : 846) : (binned ? 2242u : 8966u) * (HighBitDepth() ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(Bracket(true), Sen(0x0214, line_ & 0xFF), Sen(0x0215, (line_ >> 8) & 0xFF), Bracket(false));
    SendBulkRows(*this, rows);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<3> rows(Word(ioboard::kSequencerIndex, index), Word(0xEC42, 0),
                          Word(0xEC43, GainCode(gain, kGainSteps01dB) + 1u));
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame); at full resolution the
  // sensor counts rows from the bottom edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    const int32_t y = Resolution() == 1 ? r.top : std::max<int32_t>(kFullHeight - r.bottom, 0);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // Trigger mode and the frame the strobe delays follow: both depend on the
  // shutter and frame length, so every exposure writes them again.
  strobe::FrameLines StrobeFrame() const { return {triggerMode != 0, shutter_, frame_, line_}; }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    host::SleepMs(50);
    const RegRow standby = Sen(0x0200, 0x01);
    HRESULT hr = bWriteReg(standby.reg, standby.value);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    SendBulkRows(*this, kClockRows);
    host::SleepMs(10);
    if ((hr = SendBulkRows(*this, kInitTable)) < 0) return hr;
    SendBulkRows(*this, kSetupRows);
    SendBulkRows(*this, kModeRows[Resolution() == 1 ? 1 : 0]);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = WriteTable(kRun)) < 0 || (hr = IspSetup(4, 2)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kStream, 1)) < 0 || (hr = bWriteReg(kIspOutput, 1)) < 0 ||
        (hr = bWriteReg(kIspSecondOutput, 0)) < 0)
      return hr;
    if (triggerMode) {
      SetSensorTrigger(1);
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    DdrFlush();
    return S_OK;
  }

  HRESULT Standby() override { return StandbySensor(10); }  // ICam 195

 protected:
  // The sensor's trigger mode (0 free-running, 1 triggered), then the
  // board's once the sensor took it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<5> rows(Sen(0x020A, 0x01), Sen(0x0200, 0x01), Sen(0x020B, on), Sen(0x02AE, on), Sen(0x0200, 0x00));
    SendBulkRows(*this, rows);
    host::SleepMs(5);
    const RegRow release = Sen(0x020A, 0x00);
    const HRESULT hr = bWriteReg(release.reg, release.value);
    return hr < 0 ? hr : bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override {}
  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return SendBulkRows(*this, rows, count); }

 private:
  static constexpr RegRow Word(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

  // Exposure lines of `us` (the fixed part off), rounded, at least 1; a
  // count past 32 bits counts as none.
  uint32_t Lines(uint32_t us) const {
    const double n = std::trunc(double(us) * kLineMHz / line_ + 0.5);
    return std::max<uint32_t>(n > 4294967295.0 ? 0 : static_cast<uint32_t>(n), 1);
  }

  // The sensor crops at full resolution (its window 20 columns and 10 rows
  // larger); the board crops the binned frame.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    if (Resolution() == 1) {
      const RowList<4> rows(Word(bulkreg::kCropWidth, w / 4), Word(bulkreg::kCropHeight, h),
                            Word(bulkreg::kCropLeft, (x + 8u) / 4), Word(bulkreg::kCropTop, y + 9u));
      SendBulkRows(*this, rows);
    } else {
      const uint32_t cw = w + 20u, ch = h + 10u;
      const RowList<12> rows(Sen(0x0510, x & 0xFF), Sen(0x0511, (x >> 8) & 0x1F), Sen(0x0512, y & 0xFF),
                             Sen(0x0513, (y >> 8) & 0x0F), Sen(0x0514, cw & 0xFF), Sen(0x0515, (cw >> 8) & 0x1F),
                             Sen(0x0516, ch & 0xFF), Sen(0x0517, (ch >> 8) & 0x0F), Word(bulkreg::kCropWidth, w / 4),
                             Word(bulkreg::kCropHeight, h), Word(bulkreg::kCropLeft, 2), Word(bulkreg::kCropTop, 14));
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    const RowList<3> board(Word(ioboard::kFrameLengthHigh, 0), Word(ioboard::kFrameLengthLow, h),
                           Word(ioboard::kLineLength, x / 4u));
    SendBulkRows(*this, board);
    DdrFlush();
  }

  // The frame memory for w x h frames, then the packets of a row (whole
  // 1024-byte packets and the rest in 16-byte units) and of a frame.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    SendBulkRows(*this, FrameMemory(w * h * (high ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }

  uint32_t line_ = 846;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = 1580;
  uint32_t baseLine_ = 846;
  uint32_t shutter_ = kFrameExtra, frame_ = 0;
  uint32_t triggerLines_ = 1616;
};

}  // namespace

ICam* CreateMtr3cmos03150kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos03150>>(path, std::move(cfg), model);
}

ICam* CreateMtr3cmos03150kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos03150>>(path, std::move(cfg), model);
}

}  // namespace vantrel
