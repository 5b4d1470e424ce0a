// The camera of the cooled 1920 x 1200 sensor of chip 0x2110 on the
// I/O-line board with frame memory, from its description
// (sensor2110io::Desc): compiled once for the models that are their
// description alone. Unlike the bridged sensors of the same board, the
// sensor's registers are written directly (records of target 0x0160 beside
// the board's in one list). The frame follows the precise rate in lines of
// the 324 MHz sensor clock; an exposure longer than the longest frame
// stretches the line instead. The board times exposure and frame in 27 MHz
// clocks and cuts the window out of the mode's whole frame. Trigger modes
// run the mode list again with the board armed; an exposure sequencer, a
// TEC with fan and a window heater.
#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_2110_frame_rules.h"
#include "models/common/sensor_2110_io_desc.h"
#include "models/common/sensor_2110_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace s2 = sensor2110;
using sensor2110io::kTarget;

// The sensor's registers.
constexpr uint16_t kStreamSwitch = 0x0100;  // 0 standby, 1 streaming
constexpr uint16_t kTriggerWait = 0x3222;   // 2 waiting for triggers
constexpr uint16_t kGainA = 0x363E, kGainB = 0x3301;
constexpr uint16_t kCoarseGain = 0x3E08, kFineGain = 0x3E09;
constexpr uint16_t kGainBand[] = {0x3633, 0x3622, 0x362C, 0x3638, 0x3630};
// The analogue settings of the gain's bands: below 9.5 x, below 19 x, above.
constexpr uint16_t kBandLow[] = {0x33, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandMiddle[] = {0x43, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandHigh[] = {0x55, 0x00, 0x02, 0x1D, 0xA0};
constexpr uint16_t kBandMiddleFrom = 950, kBandHighFrom = 1900;

// The board's registers.
constexpr uint16_t kRun = 0x0100;  // 0 stopped, 0xFFFF running on
constexpr uint16_t kResolution = 0x0400;
constexpr uint16_t kFrameTop = 0x0700, kFrameHigh = 0x0500, kFrameLow = 0x0600;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kCropTop = 0x0B00;
constexpr uint16_t kCgMode = 0x0C00;
constexpr uint16_t kFourLinesHigh = 0xEC30, kFourLinesLow = 0xEC31;
constexpr uint16_t kExposureHigh = 0xEC06, kExposureLow = 0xEC10;
constexpr uint16_t kIdleTop = 0xEC24, kIdleHigh = 0xEC0C, kIdleLow = 0xEC25;
constexpr uint16_t kSeqHalfLine = 0xEC62, kSeqFrame = 0xEC63, kSeqAfterFrame = 0xEC64, kSeqVts = 0xEC67;
constexpr uint16_t kSeqExposure = 0xEC66, kSeqFrameTop = 0xEC65, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqClocksTop = 0xEC44, kSeqClocksHigh = 0xEC45, kSeqClocksLow = 0xEC46;
constexpr uint16_t kSeqCoarse = 0xEC42, kSeqFine = 0xEC43;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kTecVoltageOld = 0x7200;  // before firmware revision 256

constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kMemoryBytesExtra = 4096;
// Line lengths at full bandwidth: the USB 2.0 row's (twice above 8 bits),
// the high gain's, 8-bit low gain's and the full frame's above 8 bits.
constexpr uint32_t kUsb2Line = 21080, kHighGainLine = 3162, kLine = 2108, kWideLine = 3011;
// The shortest frames of the exposure, in lines: full and binned, low and
// high gain; and the sequencer's, which does not follow the gain.
constexpr uint16_t kFrameFull[2] = {1256, 2556}, kFrameBinned[2] = {636, 1276};
constexpr uint16_t kSeqFrameFull = 1255, kSeqFrameOther = 636;

uint16_t Byte(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }

// A class, not a model: the family camera that runs every sensor2110io::Desc
// description.
class Sensor2110IoCamera : public SonyIoBoard<Sensor2110IoCamera> {
  using Base = SonyIoBoard<Sensor2110IoCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = 27.0;

  Sensor2110IoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const sensor2110io::Desc& desc)
      : Base(desc.io, model, cfg, path), d_(desc) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {d_.caps, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const s2::IoExposure x = ExposureOf(time, ShortestFrame());
    if (this->triggerMode) this->bWriteSonyI2C(kStreamSwitch, 0);
    BulkList list(kTarget);
    list.S(s2::kHalfLine, x.halfLine >> 8).S(s2::kHalfLine + 1, Byte(x.halfLine));
    list.S(s2::kFrameLength, x.frame >> 8).S(s2::kFrameLength + 1, Byte(x.frame));
    list.S(s2::kAfterFrame, 0).S(s2::kAfterFrame + 1, 4);
    list.S(s2::kFramePlus4, x.vts >> 8).S(s2::kFramePlus4 + 1, Byte(x.vts));
    list.S(s2::kExposure, x.exposure >> 12).S(s2::kExposure + 1, Byte(x.exposure >> 4));
    list.S(s2::kExposure + 2, (x.exposure & 0xF) << 4).S(kStreamSwitch, 1);
    list.B(kFrameTop, LowWord(x.period >> 32)).B(kFrameHigh, LowWord(x.period >> 16)).B(kFrameLow, LowWord(x.period));
    list.B(kFourLinesHigh, LowWord(static_cast<uint64_t>(x.fourLines) >> 16));
    list.B(kFourLinesLow, LowWord(static_cast<uint64_t>(x.fourLines)));
    list.B(kExposureHigh, LowWord(x.clocks >> 16)).B(kExposureLow, LowWord(x.clocks));
    list.B(kIdleTop, LowWord(static_cast<uint64_t>(x.idle >> 32)))
        .B(kIdleHigh, LowWord(static_cast<uint64_t>(x.idle >> 16)));
    list.B(kIdleLow, LowWord(static_cast<uint64_t>(x.idle)));
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const s2::GainCodes g = s2::GainOf(gain);
    this->bWriteSonyI2C(kGainA, 2);
    this->bWriteSonyI2C(kGainB, 0x20);
    const uint16_t* band = gain < kBandMiddleFrom ? kBandLow : gain < kBandHighFrom ? kBandMiddle : kBandHigh;
    for (size_t i = 0; i < std::size(kGainBand); ++i) this->bWriteSonyI2C(kGainBand[i], band[i]);
    this->bWriteSonyI2C(kCoarseGain, g.coarse);
    return this->bWriteSonyI2C(kFineGain, g.fine);
  }

  void SetHighBitDepth(bool on) override {  // 20
    this->bWriteReg(kRun, 0);
    host::SleepMs(1);
    this->bWriteReg(ioboard::kHighBitDepth, on ? 1 : 0);
    WriteModeTable();
    this->bWriteSonyI2C(kStreamSwitch, 0);
    Bandwidth(this->Pl().bandwidth, true);
    DdrFlush();
    this->bWriteReg(kRun, this->triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
  }

  void SetTriggerMode() override {  // 22
    if (this->triggerMode == 0) {
      SwitchTrigger(0);
      this->bWriteReg(ioboard::kMixedTrigger, 0);
      if (this->bWriteReg(ioboard::kSequencer, 0) >= 0) this->Pl().CallExpoProcBoth();
    } else if (this->triggerMode == 1) {
      Arm();
      this->Io().SetTriggerSource(kSoftwareSource);
    } else if (this->triggerMode == 2) {
      SwitchTrigger(1);
      this->bWriteReg(ioboard::kMixedTrigger, this->Mixed() ? 1 : 0);
    }
    DdrFlush();
    this->bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF back to video; 0 re-arms with the stream paused, which is let go
  // again whatever step failed, the first failure the result; any other
  // count is a burst, released by the software pulse when software
  // triggers count.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return SwitchTrigger(0);
    if (count == 0) {
      hr = this->Pause(true);
      if (hr >= 0) hr = Rearm();
      const HRESULT resumed = this->Pause(false);
      if (hr < 0) return hr;
      if (resumed < 0) return resumed;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = this->Io().SetIoReg03(count)) < 0) return hr;
    if (this->Io().triggerSource != kSoftwareSource && !this->Mixed()) return S_OK;
    this->bWriteSonyI2C(kStreamSwitch, 0);
    host::SleepMs(5);
    this->bWriteSonyI2C(kStreamSwitch, 1);
    return (hr = SendBulkRows(*this, ioboard::kPulseRows)) < 0 ? hr : S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, d_.io.roi, this->Resolution(), this->RowWidth(), this->RowHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    const HRESULT hr = cooling_.SetHeat(*this, level);
    return level ? hr : S_OK;
  }
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                  // 34
    host::SleepMs(20);
    return cooling_.SetTecTarget(*this, target);
  }
  // Off also switches the cooler off.
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }  // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    DdrFlush();
    WriteModeTable();
    this->bWriteSonyI2C(kStreamSwitch, 0);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    this->bWriteSonyI2C(kStreamSwitch, 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    this->Pl().ExpoProcTime(true);
    const uint8_t m = static_cast<uint8_t>(mode);
    const uint16_t code = d_.cgCode == sensor2110io::CgCode::kTwoWay ? (m ? 1 : 0) : m == 0 ? 0 : m == 1 ? 1 : 2;
    return this->bWriteReg(kCgMode, code);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    return cooling_.Temperature(*this, temperature);
  }

  uint32_t GetMaxFrameRate() override { return s2::GetMaxFrameRate(line_, this->Resolution()); }  // 51
  uint32_t GetMinFrameRate() override { return s2::GetMinFrameRate(line_); }                      // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const s2::IoExposure x = ExposureOf(time, this->Resolution() == 0 ? kSeqFrameFull : kSeqFrameOther);
    const uint16_t table[] = {ioboard::kSequencerIndex,
                              LowWord(index),
                              kSeqHalfLine,
                              LowWord(std::min<uint32_t>(x.line, 0x1FFFF) / 2),
                              kSeqFrame,
                              LowWord(x.frame),
                              kSeqAfterFrame,
                              4,
                              kSeqVts,
                              LowWord(x.vts),
                              kSeqExposure,
                              LowWord(x.lines >> 1),
                              kSeqFrameTop,
                              LowWord(x.period >> 32),
                              kSeqFrameHigh,
                              LowWord(x.period >> 16),
                              kSeqFrameLow,
                              LowWord(x.period),
                              kSeqClocksTop,
                              LowWord(x.clocks >> 32),
                              kSeqClocksHigh,
                              LowWord(x.clocks >> 16),
                              kSeqClocksLow,
                              LowWord(x.clocks)};
    return this->bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));  // in words
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    this->bWriteReg(ioboard::kSequencerIndex, LowWord(index));
    const s2::GainCodes g = s2::GainOf(gain);
    this->bWriteReg(kSeqCoarse, g.coarse);
    return this->bWriteReg(kSeqFine, g.fine);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage,
                                          this->revision < 256 ? kTecVoltageOld : poweredcooling::reg::kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // The sensor start-up after the pipeline's first step: depth, the whole
  // window, the trigger mode's set-up, the stream on (and the colour
  // sensor's ISP).
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    if (this->triggerMode == 0) {
      SwitchTrigger(0);
    } else {
      Arm();
      this->Io().SetTriggerSource(this->Io().triggerSource);
      host::SleepMs(5);
      DdrFlush();
    }
    hr = this->bWriteReg(ioboard::kStream, 1);
    return d_.colour ? this->IspSetup(4, 2) : hr;
  }

  HRESULT Standby() override { return this->bWriteSonyI2C(kStreamSwitch, 0); }

  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    this->Pl().resolution = static_cast<uint8_t>(res);
    this->bWriteReg(kRun, 0);
    host::SleepMs(1);
    WriteModeTable();
    this->bWriteSonyI2C(kStreamSwitch, 0);
    SetWindow(static_cast<uint16_t>(this->RowWidth()), static_cast<uint16_t>(this->RowHeight()), 0, 0);
    DdrFlush();
    this->bWriteReg(kRun, 0xFFFF);
    host::SleepMs(1);
    return S_OK;
  }

 protected:
  HRESULT SetSensorTrigger(uint8_t on) override { return SwitchTrigger(on); }
  void AfterTriggerSwitch(bool) override {}

 private:
  bool HighGain() {
    const uint8_t cg = this->Pl().GetCG();
    return d_.hdrIsHighGain ? s2::HighGainReadout(cg) : cg == s2::kHighGain;
  }
  uint16_t ShortestFrame() {
    const uint8_t res = this->Resolution();
    if (res == 0) return kFrameFull[HighGain() ? 1 : 0];
    return res == 1 ? kFrameBinned[HighGain() ? 1 : 0] : kFrameBinned[0];
  }
  s2::IoExposure ExposureOf(uint32_t time, uint16_t vbase) {
    return s2::IoExposureOf(time, line_, this->Pl().preciseRate, vbase, d_.form);
  }

  // The mode's list, then the sensor waiting for triggers in trigger mode.
  HRESULT WriteModeTable() {
    const BulkSpan& list = d_.modes[this->Resolution() == 0 ? 0 : 1][this->Pl().GetCG() == 0 ? 0 : 1];
    const HRESULT hr = SendBulk(*this, list.records, list.count);
    if (hr < 0) return hr;
    return this->bWriteSonyI2C(kTriggerWait, this->triggerMode ? 2 : 0);
  }

  // The window of w x h from (x, y) cut by the board out of the mode's
  // frame, then the bandwidth again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const RowList<4> rows(RegRow{kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{kCropHeight, h},
                          RegRow{kCropLeft, static_cast<uint16_t>(x / 4)}, RegRow{kCropTop, y});
    SendBulkRows(*this, rows);
    this->bWriteReg(kResolution, this->Resolution());
    return Bandwidth(this->Pl().bandwidth, true);
  }

  // The frame memory for w x h (twice the bytes above 8 bits) and the
  // packets of a frame in 16-byte units, in one list.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool wide = this->HighBitDepth();
    const uint32_t pixels = w * h;
    const RowList<5> memory = this->FrameMemory((wide ? 2 * pixels : pixels) + kMemoryBytesExtra);
    const uint32_t units = (wide ? pixels / 8 : pixels / 16) + 4;
    BulkList list(kTarget);
    for (const RegRow& r : memory) list.B(r.reg, r.value);
    list.B(kPacketTail, (units % 64) << 8).B(kPackets, LowWord(units / 64)).B(kPacketsHigh, LowWord(units / 64 >> 16));
    SendBulk(*this, list);
  }

  // The memory, the line at `percent` of the bandwidth, then the precise
  // rate again (which programs the line) when asked.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    SetDdrFrame(width_, height_);
    const bool highGain = this->Pl().GetCG() != 0;
    lineBase_ = !this->Link()                                     ? (this->HighBitDepth() ? 2 * kUsb2Line : kUsb2Line)
                : highGain                                        ? kHighGainLine
                : this->Resolution() == 0 && this->HighBitDepth() ? kWideLine
                                                                  : kLine;
    line_ = LineAtBandwidth(lineBase_, percent);
    if (apply) this->Pl().SetPrecise(this->Pl().preciseRate);
    return S_OK;
  }

  // Out of trigger mode (0): the mode's list, the bandwidth, the board run
  // on and the sensor restarted; into it: the board armed. A failure of the
  // mode's list or of the arming ends it.
  HRESULT SwitchTrigger(uint8_t on) {
    this->bWriteReg(kRun, 0);
    HRESULT hr = WriteModeTable();
    if (hr < 0) return hr;
    Bandwidth(this->Pl().bandwidth, true);
    if (on) {
      if ((hr = this->bWriteReg(kRun, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
      return this->bWriteReg(ioboard::kSensorTrigger, on);
    }
    this->bWriteReg(ioboard::kSensorTrigger, 0);
    DdrFlush();
    if ((hr = this->bWriteReg(kRun, 0xFFFF)) < 0) return hr;
    this->bWriteSonyI2C(kStreamSwitch, 0);
    host::SleepMs(30);
    return this->bWriteSonyI2C(kStreamSwitch, 1);
  }

  // The software trigger's arming: the mode's list and each later step only
  // after the one before succeeded.
  HRESULT Arm() {
    this->bWriteReg(kRun, 0);
    HRESULT hr = WriteModeTable();
    if (hr < 0 || (hr = Bandwidth(this->Pl().bandwidth, true)) < 0 || (hr = this->bWriteReg(kRun, 0)) < 0 ||
        (hr = DdrFlush()) < 0)
      return hr;
    return this->bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // The re-arm inside the pause; the first failure ends it.
  HRESULT Rearm() {
    host::SleepMs(10);
    HRESULT hr = SwitchTrigger(0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    this->bWriteReg(kRun, 0);
    if ((hr = WriteModeTable()) < 0) return hr;
    Bandwidth(this->Pl().bandwidth, true);
    if ((hr = this->bWriteReg(kRun, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = this->bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    host::SleepMs(1);
    return DdrFlush();
  }

  const sensor2110io::Desc& d_;
  BoardCooling cooling_{BoardCooling::Writes::kIoLine};
  uint32_t line_ = 2108;
  uint32_t width_ = 1920, height_ = 1200;
  uint32_t lineBase_ = 240;
};

}  // namespace

ICam* NewSensor2110IoCamera(const sensor2110io::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2110IoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
