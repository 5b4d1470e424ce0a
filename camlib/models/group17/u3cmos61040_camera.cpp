// U3CMOS61040KMA and U3CMOS61040KPA: the 9568 x 6380 sensor of chip 0x1291
// on the board with I/O lines (u3cmos61040kma.h), one readout mode a
// resolution. A class of its own on the family's I/O-line board: its
// exposure sent with the board's clocks of the exposure, of the lines
// before it and of a trigger's frames, its shutter in pairs of lines, its
// window whose columns count from the right edge, its stream gate 0x0A00
// that the trigger switch and every re-arm close and open, and its readout
// tables reprogrammed with the gate closed for a still of another mode. The
// colour camera writes its tables and window one row at a time, has its own
// mode-1 column and mode-2 line, and sets up the board's ISP at start.
// U3CMOS25940KPA carries the 6224 x 4168 sensor on the same board: the
// colour camera's class with that sensor's programme, window, shutter,
// gain and line bases.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_6224.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos61040kma.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos61040kma;
namespace sensor = sensor9568::sensor;
using sensor9568::kFrameClock10;
using sensor9568::kInitialLine;
using sensor9568::kLineMHz;
using sensor9568::kSlowestFrame;
using sensor9568::PairShutterOf;

constexpr uint8_t kSoftwareSource = 5;
// The colour camera's third mode has a shorter line.
// The second mode's column offset: 4 on the monochrome board, none on the colour one.
constexpr uint16_t kHalfColumnOffset[2] = {4, 0};  // [colour]
constexpr uint16_t kIspBayer = 1, kIspDemosaic = 1;

constexpr SonyIoSensor kSensor = group17::IoBoardOf(kOpen, {16, 4, kAllResolutions, 0, 0, 32, 32, false});

template <bool kColour>
class U3cmos61040 : public SonyIoBoard<U3cmos61040<kColour>> {
  using Base = SonyIoBoard<U3cmos61040<kColour>>;

 public:
  static constexpr double kIoClockScale = kLineMHz;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  U3cmos61040(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kSensor, model, cfg, path) {}

  // Trigger reload and the host's look-up table; defect correction and the
  // board's black level by catalogue and board version.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kReload | devcap::kHostLut, 0, 0, true});
  }

  // The shutter in pairs of lines, the frame, and the board's clocks of the
  // exposure's lines, of the lines before them and of a trigger's frames
  // and one shortest frame, one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double n = std::floor(double(time) * kLineMHz / line_ + 0.5);
    const uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t precise = this->Pl().preciseRate.load();
    const uint64_t clocks = uint64_t{precise} * line_;
    uint32_t vmax = std::max(clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0u, minFrame_);
    vmax += vmax & 1u;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, precise, line_);
    const sensor9568::Exposure s = PairShutterOf(lines, vmax);
    const uint32_t exposure = (s.frame - 2 * s.shutter) * line_, before = 2 * s.shutter * line_;
    const uint64_t frames = (uint64_t{s.frame} * this->Io().reg03 + minFrame_) * line_;
    const RowList<11> rows(Sen(sensor::kShutter, s.shutter & 0xFF), Sen(sensor::kShutter + 1, (s.shutter >> 8) & 0x7F),
                           Word(ioboard::kFrameLengthHigh, s.frame >> 16), Word(ioboard::kFrameLengthLow, s.frame),
                           Word(board::kExposureHigh, exposure >> 16), Word(board::kExposureLow, exposure),
                           Word(board::kDelayHigh, before >> 16), Word(board::kDelayLow, before),
                           Word(board::kTriggerFrameTop, frames >> 32), Word(board::kTriggerFrameHigh, frames >> 16),
                           Word(board::kTriggerFrameLow, frames));
    return SendPairRows(*this, rows);
  }

  // The same code in both of the sensor's gain pairs, one list.
  HRESULT SetExpoGain(uint16_t gain) override { return SendPairRows(*this, sensor9568::GainRows(gain)); }  // 14

  // In a trigger mode the gate armed and the stored source, in video mode
  // the gate open; then the stream. The first failure ends it.
  HRESULT StartStep() override {  // 19
    return gatedio::StartStream(*this, this->Io(), [this](uint8_t on) { return SetSensorTrigger(on); });
  }

  // Mode 0 has a table by sample width; the register, the packets, the
  // line. Results not looked at.
  void SetHighBitDepth(bool) override {  // 20
    if (Mode() == 0) InitSensor();
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    WritePacketLayout(roiWidth_, roiHeight_);
    Bandwidth(this->Pl().bandwidth, true, false);
  }

  // The stored mode with the stream stopped around it: video opens the gate
  // (each step once the one before took), software trigger arms it and
  // takes the software source, external trigger arms it. Codes dropped.
  void SetTriggerMode() override {  // 22
    this->bLegacyInit(0);
    host::SleepMs(10);
    if (this->triggerMode == 0) {
      SetSensorTrigger(0);
    } else if (this->triggerMode == 1) {
      SetSensorTrigger(1);
      this->Io().SetTriggerSource(kSoftwareSource);
    } else if (this->triggerMode == 2) {
      SetSensorTrigger(1);
    }
    this->DdrFlush();
    this->bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF opens the gate (the first failure ends it); 0 re-arms with the
  // stream stopped, going on past a failing step so the stream always
  // starts again, the first failure the result; any other count is a
  // burst, released at once by the software pulse from the software source.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) return SetSensorTrigger(0);
    if (count == 0) {
      FirstFailure first(this->bLegacyInit(0));
      host::SleepMs(10);
      first.Keep(SetSensorTrigger(0));
      host::SleepMs(1);
      first.Keep(SetSensorTrigger(1));
      host::SleepMs(1);
      first.Keep(this->DdrFlush());
      first.Keep(this->bLegacyInit(3));
      host::SleepMs(10);
      return first.Result();
    }
    HRESULT hr = Burst(count);
    if (hr < 0 || this->Io().triggerSource != kSoftwareSource) return hr < 0 ? hr : S_OK;
    for (const RegRow& r : ioboard::kPulseRows)
      if ((hr = this->bWriteReg(r.reg, r.value)) < 0) return hr;
    return S_OK;
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    return clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * kSlowestFrame) + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool) override { return Bandwidth(percent, true, false); }  // 54

  HRESULT ResetTrigger() override {  // 57
    HRESULT hr = this->bWriteReg(board::kTriggerReset, 0);
    if (!this->triggerMode || hr < 0) return hr;
    return this->bWriteReg(board::kTriggerReset, 1);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return ReadBoardFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the mode's whole frame), its columns
  // counted from the right edge, then the line. Results not looked at.
  HRESULT WriteRoi(const RECT* rect) override {
    const uint32_t w = this->RowWidth();
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, w, this->RowHeight());
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              w - static_cast<uint32_t>(r.right), static_cast<uint32_t>(r.top));
    Bandwidth(this->Pl().bandwidth, true, false);
    return S_OK;
  }

  // The frames per trigger (the I/O part's slot 4): none is no count; the
  // count goes into the trigger frame's clocks, so the exposure is sent again.
  HRESULT SetBurstCounter(uint16_t count) {
    if (count == 0) return E_INVALIDARG;
    return Burst(count);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    static const UsbModelConsts consts = FrameReadConsts(kFrames, 0, kUsb);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The sensor's power, 100 ms and its start rows one write each, the
  // sample width, the mode's table, 10 ms, then the board's ISP off
  // (monochrome) or set up (colour). The first failure ends it.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if ((hr = this->WriteTable(StartTable())) < 0 ||
        (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0 || (hr = InitSensor()) < 0)
      return hr;
    host::SleepMs(10);
    return kColour ? this->IspSetup(kIspBayer, kIspDemosaic) : this->bWriteReg(board::kIsp, 0);
  }

  // The gate closed, the sensor in standby; results not looked at.
  HRESULT Standby() override {
    this->bWriteReg(ioboard::kGate, kGateHeld);
    const RegRow standby = Sen(sensor::kStandby, 1);
    this->bWriteReg(standby.reg, standby.value);
    return S_OK;
  }

  // A still of another mode: the new mode's table with the gate closed and
  // the memory flushed, the line (at the shortest frame's rate on the way
  // into the still), the gate opened again whatever failed before it; the
  // first failure is the result.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    this->Pl().resolution = static_cast<uint8_t>(res);
    FirstFailure first(this->bWriteReg(ioboard::kGate, kGateHeld));
    first.Keep(this->DdrFlush());
    first.Keep(InitSensor());
    Bandwidth(this->Pl().bandwidth, true, entering != 0);
    first.Keep(this->bWriteReg(ioboard::kGate, kGateRunning));
    return first.Result();
  }

 protected:
  // Into trigger mode the gate closes before the flush; out of it the flush
  // comes first and the gate opens; then the board's trigger. The first
  // failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = this->bWriteReg(ioboard::kGate, kGateHeld)) < 0 || (hr = this->DdrFlush()) < 0) return hr;
    } else if ((hr = this->DdrFlush()) < 0 || (hr = this->bWriteReg(ioboard::kGate, kGateRunning)) < 0) {
      return hr;
    }
    return this->bWriteReg(ioboard::kSensorTrigger, on);
  }

  void AfterTriggerSwitch(bool) override { this->DdrFlush(); }

 protected:
  static RegRow Word(uint16_t r, uint64_t v) { return {r, static_cast<uint16_t>(v & 0xFFFF)}; }

  uint8_t Mode() { return std::min<uint8_t>(this->Resolution(), 3); }

  // The frames per trigger on the board, stored, the exposure sent again.
  HRESULT Burst(uint16_t count) {
    const HRESULT hr = this->bWriteReg(ioboard::kTriggerCount, count);
    if (hr < 0) return hr;
    this->Io().reg03 = count;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return this->Pl().ExpoProcTime(true);
  }

  // The shortest frame and the packets of the window, the line at `percent`
  // of the mode's full-bandwidth line and the board's pace; then the rate
  // again: the shortest frame's with `atShortestFrame` (the stored rate
  // kept), else the stored one.
  HRESULT Bandwidth(uint32_t percent, bool apply, bool atShortestFrame) {
    const uint8_t mode = Mode();
    const bool fast = this->Link(), high = this->HighBitDepth();
    minFrame_ = roiHeight_ + FrameMargin();
    WritePacketLayout(roiWidth_, roiHeight_);
    baseLine_ = FullBandwidthLine(mode, fast, high);
    line_ = vantrel::LineAtBandwidth(baseLine_, percent);
    this->bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    this->bWriteReg(ioboard::kLinePace, Pace(fast, high));
    if (!apply) return S_OK;
    if (atShortestFrame) {
      const uint32_t stored = this->Pl().preciseRate.load();
      this->Pl().SetPrecise(GetMaxFrameRate());
      this->Pl().preciseRate = stored;
    } else {
      this->Pl().SetPrecise(this->Pl().preciseRate);
    }
    return S_OK;
  }

  // A row's packets (1024 bytes, the rest in 16-byte units) and the frame's.
  HRESULT WritePacketLayout(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, this->HighBitDepth() ? 2 : 1);
    return WritePackets(*this, p.tail, p.packets);
  }

  // The sensor's rows the frame exceeds the window's height by.
  virtual uint32_t FrameMargin() const { return sensor9568::kFrameMargin; }
  // The line at full bandwidth of a mode, link and sample width, and the
  // board's pace.
  virtual uint32_t FullBandwidthLine(uint8_t mode, bool fast, bool high) const {
    return kColour && mode == 2 ? kColourThirdLine * (high ? 2 : 1) * (fast ? 1 : 12)
                                : sensor9568::FullSpeedLine(mode, !fast, high, false);
  }
  virtual uint16_t Pace(bool fast, bool high) const { return sensor9568::kPacing[fast ? 0 : 1][high ? 1 : 0]; }
  // The start-up's first rows: the sensor's power, 100 ms, its wake-up rows.
  virtual RowList<12> StartTable() const {
    RowList<12> start;
    for (const RegRow& r : kPowerUp) start.Add(r);
    for (const RegRow& r : sensor9568::kStartRows) start.Add(r);
    return start;
  }

  // The packets, the window stored, then the sensor's first row and rows and
  // the board's crop: one list (monochrome) or one write each (colour).
  virtual HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xFromRight, uint32_t y) {
    WritePacketLayout(w, h);
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = Mode();
    const WindowForm f = mode == 0   ? kFullForm
                         : mode == 1 ? WindowForm{kHalfColumnOffset[kColour ? 1 : 0], kHalfConstant}
                         : mode == 2 ? kThirdForm
                                     : kNinthForm;
    const auto v = static_cast<uint16_t>(sensor9568::StartRow(mode, y));
    const auto rows = static_cast<uint16_t>(h + sensor9568::kRowPad);
    const RowList<8> list(Sen(sensor::kFirstRow, v & 0xFF), Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F),
                          Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                          Word(ioboard::kCropWidth, w / 4), Word(ioboard::kCropHeight, h),
                          Word(ioboard::kCropLeft, static_cast<uint16_t>(xFromRight + f.columnOffset) / 4),
                          Word(ioboard::kCropTop, f.constant));
    return kColour ? this->WriteTable(list) : SendPairRows(*this, list);
  }

  HRESULT SendTable(const RowTable& t) {
    return kColour ? this->WriteTable(t.rows, t.count) : SendPairRows(*this, t.rows, t.count);
  }

  // The mode's table (mode 0's head by sample width and its tail), then its
  // whole window. The first failure ends it.
  virtual HRESULT InitSensor() {
    const uint8_t mode = Mode();
    HRESULT hr;
    if (mode == 0) {
      if ((hr = SendTable(kHeads[this->HighBitDepth() ? 1 : 0])) < 0 || (hr = SendTable(Rows(kFullTail))) < 0)
        return hr;
    } else if ((hr = SendTable(kReducedTables[mode - 1])) < 0) {
      return hr;
    }
    return SetWindow(this->RowWidth(), this->RowHeight(), 0, 0);
  }

  uint32_t line_ = kInitialLine, baseLine_ = kInitialLine;
  uint32_t minFrame_ = sensor9568::kHeight + sensor9568::kFrameMargin;
  uint32_t roiWidth_ = sensor9568::kWidth, roiHeight_ = sensor9568::kHeight;
};

// U3CMOS25940KPA: the 6224 x 4168 colour sensor (models/common/sensor_6224.h)
// on the same I/O-line board and stream gate, three readout modes: what
// differs from the 9568 x 6380 camera is the sensor's programme, window,
// shutter (single lines in mode 1), gain with its conversion-gain range,
// start rows and line bases.
class U3cmos25940 : public U3cmos61040<true> {
 public:
  using U3cmos61040<true>::U3cmos61040;

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t lines = sensor6224::ExposureLinesOf(time, line_);
    const uint32_t precise = this->Pl().preciseRate.load();
    const uint32_t vmax = sensor6224::FrameLines(line_, precise, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, precise, line_);
    const bool pairs = Mode() != 1;
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, vmax, line_, pairs);
    const uint32_t before = (pairs ? 2 : 1) * s.shs * line_;
    const uint64_t frames = (uint64_t{s.vmax} * this->Io().reg03 + minFrame_) * line_;
    constexpr uint16_t kShs = 0x0018;
    const RowList<11> rows(Sen(kShs, s.shs & 0xFF), Sen(kShs + 1, (s.shs >> 8) & 0x7F),
                           Word(ioboard::kFrameLengthHigh, s.vmax >> 16), Word(ioboard::kFrameLengthLow, s.vmax),
                           Word(board::kExposureHigh, s.exposureClocks >> 16),
                           Word(board::kExposureLow, s.exposureClocks), Word(board::kDelayHigh, before >> 16),
                           Word(board::kDelayLow, before), Word(board::kTriggerFrameTop, frames >> 32),
                           Word(board::kTriggerFrameHigh, frames >> 16), Word(board::kTriggerFrameLow, frames));
    return SendPairRows(*this, rows);
  }

  // The code in both halves, its range with the pipeline's conversion gain
  // and its readout setting, one list.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, sensor6224::GainRows(sensor6224::GainCode(gain), this->Pl().GetCG() != 0));
  }

  // The range of the pipeline's gain with the switch.
  HRESULT SetCG(int32_t hcg) override { return sensor6224::WriteConversionGain(*this, this->Pl(), hcg != 0); }  // 36

  // Mode 2 aligns top and bottom to 2 rows instead of 4.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    RoiRule rule = sensor6224::kRoi;
    if (Mode() == 2) rule.alignY = 2;
    NormalizeRoiRule(rect, rule, this->Resolution(), this->RowWidth(), this->RowHeight());
    return S_OK;
  }

  uint32_t GetMinFrameRate() override { return sensor6224::MinFrameRate(baseLine_); }  // 52

 protected:
  uint32_t FrameMargin() const override { return sensor6224::kFrameMargin; }
  uint32_t FullBandwidthLine(uint8_t mode, bool fast, bool high) const override {
    return sensor6224::kLineBase[std::min<uint8_t>(mode, 2)][fast ? 1 : 0][high ? 1 : 0];
  }
  uint16_t Pace(bool fast, bool high) const override { return sensor6224::kFrameUnit[fast ? 1 : 0][high ? 1 : 0]; }
  // The sensor's power (2 on this board), 100 ms, its wake-up rows.
  RowList<12> StartTable() const override {
    RowList<12> start(RegRow{board::kSensorPower, 2}, vantrel::Pause(100));
    for (const RegRow& r : sensor6224::kStartRows) start.Add(r);
    return start;
  }

  // The packets, the window stored, the sensor's first row and rows, the
  // board's crop; one write each.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xFromRight, uint32_t y) override {
    WritePacketLayout(w, h);
    roiWidth_ = w;
    roiHeight_ = h;
    const uint8_t mode = std::min<uint8_t>(Mode(), 2);
    constexpr uint16_t kColumnOffset[3] = {20, 8, 4};
    RowList<8> list;
    for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(mode, y), h)) list.Add(r);
    list.Add(Word(ioboard::kCropWidth, w / 4));
    list.Add(Word(ioboard::kCropHeight, h));
    list.Add(Word(ioboard::kCropLeft, static_cast<uint16_t>(xFromRight + kColumnOffset[mode]) / 4));
    list.Add(Word(ioboard::kCropTop, mode == 0 ? 0x2B : 0x17));
    return this->WriteTable(list);
  }

  // Mode 0: the readout register 0, the head by sample width (a failure
  // ends it) and the tail whatever the head did; modes 1 and 2 their table
  // up to the first failure; then the whole window. Nothing is reported.
  HRESULT InitSensor() override {
    const uint8_t mode = std::min<uint8_t>(Mode(), 2);
    if (mode == 0) {
      const bool high = this->HighBitDepth();
      this->bWriteReg(Sen(sensor6224::kFullReadoutMode, 0).reg, Sen(sensor6224::kFullReadoutMode, 0).value);
      if (this->bWriteReg(board::kReadout, high ? 0 : 1) >= 0)
        high ? this->WriteTable(sensor6224::kFullHighRows) : this->WriteTable(sensor6224::kFull8Rows);
      this->WriteTable(sensor6224::kFullCommonRows);
    } else if (this->bWriteReg(board::kReadout, mode + 1) >= 0) {
      mode == 1 ? this->WriteTable(sensor6224::kBinned2Rows) : this->WriteTable(sensor6224::kBinned3Rows);
    }
    SetWindow(this->RowWidth(), this->RowHeight(), 0, 0);
    return S_OK;
  }
};
}  // namespace

ICam* CreateU3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos61040<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos61040kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos61040<true>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos25940kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos25940>>(path, std::move(cfg), model);
}

}  // namespace vantrel
