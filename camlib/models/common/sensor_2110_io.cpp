// The camera of the cooled 1920 x 1200 sensor of chip 0x2110 on the
// I/O-line board with frame memory, from its description
// (sensor2110io::Desc): the generic camera on the Sony I/O-line board with
// a sensor of its own, compiled once for the models that are their
// description alone. No named rule holds it: unlike the bridged sensors of
// the same board, the sensor's registers are written directly (records of
// target 0x0160 beside the board's in one list). The frame follows the
// precise rate in lines of the 324 MHz sensor clock; an exposure longer
// than the longest frame stretches the line instead. The board times
// exposure and frame in 27 MHz clocks and cuts the window out of the mode's
// whole frame. Trigger modes run the mode list again with the board armed,
// so the sensor takes the trigger switch and counts (which read the
// camera's bandwidth); an exposure sequencer. The sensor runs the board's
// capability word in the board's place (IoSensorSteps); the board's
// description names its cooler (the TEC with fan, window heater and
// thermometer).
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/sony_io_camera.h"
#include "models/sensor/io_sensor_rows.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/boards/io2110_map.h"
#include "models/common/sensor_2110_frame_rules.h"
#include "models/common/sensor_2110_io_desc.h"
#include "models/common/sensor_2110_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace s2 = sensor2110;
namespace r = io2110board;
using sensor2110io::kTarget;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor's registers.
namespace io2110sensor {
constexpr uint16_t kStreamSwitch = 0x0100;  // 0 standby, 1 streaming
constexpr uint16_t kTriggerWait = 0x3222;   // 2 waiting for triggers
constexpr uint16_t kGainA = 0x363E, kGainB = 0x3301;
constexpr uint16_t kCoarseGain = 0x3E08, kFineGain = 0x3E09;
constexpr uint16_t kGainBand[] = {0x3633, 0x3622, 0x362C, 0x3638, 0x3630};
}  // namespace io2110sensor
using namespace io2110sensor;

// The analogue settings of the gain's bands: below 9.5 x, below 19 x, above.
constexpr uint16_t kBandLow[] = {0x33, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandMiddle[] = {0x43, 0xF0, 0xF2, 0x0C, 0xD0};
constexpr uint16_t kBandHigh[] = {0x55, 0x00, 0x02, 0x1D, 0xA0};
constexpr uint16_t kBandMiddleFrom = 950, kBandHighFrom = 1900;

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

// The chip check and region rule of the description, the board's 27 MHz
// clock, the version the open read, the later I/O-line boards' cooler.
SonyIoBoardDesc Sensor2110IoBoard(const sensor2110io::Desc& s) {
  SonyIoBoardDesc d;
  d.io = s.io;
  d.clockMHz = 27.0;
  d.storedVersion = true;
  d.cooler = iolinecooler::kCooled2110Board;
  return d;
}

// Its registers are written directly beside the board's in one list, and a
// long exposure stretches the line past the longest frame: no named rule.
class Sensor2110IoSensor final : public IoLineSensor, public IoSensorSteps {
 public:
  Sensor2110IoSensor(const sensor2110io::Desc& desc, SonyIoLineBoard& board)
      : IoLineSensor(board), cam_(board.Cam()), d_(desc) {
    board.TakeSteps(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const s2::IoExposure x = ExposureOf(time, ShortestFrame(s), s);
    if (s.triggerMode) cam_.bWriteSonyI2C(kStreamSwitch, 0);
    BulkList list(kTarget);
    list.S(s2::kHalfLine, x.halfLine >> 8).S(s2::kHalfLine + 1, Byte(x.halfLine));
    list.S(s2::kFrameLength, x.frame >> 8).S(s2::kFrameLength + 1, Byte(x.frame));
    list.S(s2::kAfterFrame, 0).S(s2::kAfterFrame + 1, 4);
    list.S(s2::kFramePlus4, x.vts >> 8).S(s2::kFramePlus4 + 1, Byte(x.vts));
    list.S(s2::kExposure, x.exposure >> 12).S(s2::kExposure + 1, Byte(x.exposure >> 4));
    list.S(s2::kExposure + 2, (x.exposure & 0xF) << 4).S(kStreamSwitch, 1);
    list.B(r::kFrameTop, LowWord(x.period >> 32))
        .B(r::kFrameHigh, LowWord(x.period >> 16))
        .B(r::kFrameLow, LowWord(x.period));
    list.B(r::kFourLinesHigh, LowWord(static_cast<uint64_t>(x.fourLines) >> 16));
    list.B(r::kFourLinesLow, LowWord(static_cast<uint64_t>(x.fourLines)));
    list.B(r::kExposureHigh, LowWord(x.clocks >> 16)).B(r::kExposureLow, LowWord(x.clocks));
    list.B(r::kIdleTop, LowWord(static_cast<uint64_t>(x.idle >> 32)))
        .B(r::kIdleHigh, LowWord(static_cast<uint64_t>(x.idle >> 16)));
    list.B(r::kIdleLow, LowWord(static_cast<uint64_t>(x.idle)));
    *hr = SendBulk(cam_, list);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const s2::GainCodes g = s2::GainOf(gain);
    cam_.bWriteSonyI2C(kGainA, 2);
    cam_.bWriteSonyI2C(kGainB, 0x20);
    const uint16_t* band = gain < kBandMiddleFrom ? kBandLow : gain < kBandHighFrom ? kBandMiddle : kBandHigh;
    for (size_t i = 0; i < std::size(kGainBand); ++i) cam_.bWriteSonyI2C(kGainBand[i], band[i]);
    cam_.bWriteSonyI2C(kCoarseGain, g.coarse);
    *hr = cam_.bWriteSonyI2C(kFineGain, g.fine);
    return true;
  }

  // The board stopped while the width, the mode's list and the line change.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    cam_.bWriteReg(r::kRun, 0);
    host::SleepMs(1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    WriteModeTable(s);
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    Bandwidth(s.bandwidth, true, s);
    cam_.DdrFlush();
    cam_.bWriteReg(r::kRun, s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(1);
    return true;
  }

  bool SwitchTriggerMode(AnyBoard&, const SensorState& s) override {
    if (s.triggerMode == 0) {
      SwitchTrigger(0, s);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (s.triggerMode == 1) {
      Arm(s);
      b_.Io().SetTriggerSource(kSoftwareSource);
    } else if (s.triggerMode == 2) {
      SwitchTrigger(1, s);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    cam_.DdrFlush();
    cam_.bLegacyInit(3);
    host::SleepMs(10);
    return true;
  }

  // 0xFFFF back to video; 0 re-arms with the stream paused, which is let go
  // again whatever step failed, the first failure the result; any other
  // count is a burst, released by the software pulse when software
  // triggers count.
  bool WriteTrigger(AnyBoard&, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = RunTrigger(count, s);
    return true;
  }

  bool WriteConversionGain(AnyBoard&, int32_t mode, const SensorState& s, HRESULT* hr) override {
    cam_.DdrFlush();
    WriteModeTable(s);
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    b_.Camera().ExposureAgain();
    const uint8_t m = static_cast<uint8_t>(mode);
    const uint16_t code = d_.cgCode == sensor2110io::CgCode::kTwoWay ? (m ? 1 : 0) : m == 0 ? 0 : m == 1 ? 1 : 2;
    *hr = cam_.bWriteReg(r::kCgMode, code);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = s2::GetMaxFrameRate(line_, static_cast<uint8_t>(s.resolution));
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = s2::GetMinFrameRate(line_);
    return true;
  }
  bool Bandwidth(AnyBoard&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(percent, apply, s);
    return true;
  }

  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const s2::IoExposure x = ExposureOf(time, s.resolution == 0 ? kSeqFrameFull : kSeqFrameOther, s);
    const uint16_t table[] = {ioboard::kSequencerIndex,
                              LowWord(index),
                              r::kSeqHalfLine,
                              LowWord(std::min<uint32_t>(x.line, 0x1FFFF) / 2),
                              r::kSeqFrame,
                              LowWord(x.frame),
                              r::kSeqAfterFrame,
                              4,
                              r::kSeqVts,
                              LowWord(x.vts),
                              r::kSeqExposure,
                              LowWord(x.lines >> 1),
                              r::kSeqFrameTop,
                              LowWord(x.period >> 32),
                              r::kSeqFrameHigh,
                              LowWord(x.period >> 16),
                              r::kSeqFrameLow,
                              LowWord(x.period),
                              r::kSeqClocksTop,
                              LowWord(x.clocks >> 32),
                              r::kSeqClocksHigh,
                              LowWord(x.clocks >> 16),
                              r::kSeqClocksLow,
                              LowWord(x.clocks)};
    *hr = cam_.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));  // in words
    return true;
  }
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(ioboard::kSequencerIndex, LowWord(index));
    const s2::GainCodes g = s2::GainOf(gain);
    cam_.bWriteReg(r::kSeqCoarse, g.coarse);
    *hr = cam_.bWriteReg(r::kSeqFine, g.fine);
    return true;
  }

  // The rectangle (all zero: the whole frame).
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT w = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(w.right - w.left), static_cast<uint16_t>(w.bottom - w.top),
                    static_cast<uint16_t>(w.left), static_cast<uint16_t>(w.top), s);
    return true;
  }

  HRESULT Stop(AnyBoard&) override { return cam_.bWriteSonyI2C(kStreamSwitch, 0); }

  // The still's mode list and window with the board stopped, then running
  // on again.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override { return StillResolution::kHanded; }
  HRESULT StillSteps(AnyBoard&, const SensorState& s) override {
    cam_.bWriteReg(r::kRun, 0);
    host::SleepMs(1);
    WriteModeTable(s);
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    cam_.DdrFlush();
    cam_.bWriteReg(r::kRun, 0xFFFF);
    host::SleepMs(1);
    return S_OK;
  }

  // The sensor's own switch and counts run before the board's
  // (SwitchTriggerMode, WriteTrigger): the board never reaches its switch.
  void SwitchTrigger(uint8_t) override {}

  uint32_t Caps() override { return BoardCapsOf(cam_, {d_.caps, 0, 0, true}); }
  double TickMHz() override { return b_.Desc().tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  // No sharpening or denoise on this board: the camera's answers.
  HRESULT SetSharpen(int32_t value) override { return cam_.CSonyCmos::SetSharpen(value); }
  HRESULT SetDenoise(int32_t strength) override { return cam_.CSonyCmos::SetDenoise(strength); }

 private:
  // Depth, the whole window, the trigger mode's set-up, the stream on (and
  // the colour sensor's ISP).
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (s.triggerMode == 0) {
      SwitchTrigger(0, s);
    } else {
      Arm(s);
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      host::SleepMs(5);
      cam_.DdrFlush();
    }
    hr = cam_.bWriteReg(ioboard::kStream, 1);
    return d_.colour ? cam_.IspSetup(4, 2) : hr;
  }

  HRESULT RunTrigger(uint16_t count, const SensorState& s) {
    HRESULT hr;
    if (count == 0xFFFF) return SwitchTrigger(0, s);
    if (count == 0) {
      hr = cam_.Pause(true);
      if (hr >= 0) hr = Rearm(s);
      const HRESULT resumed = cam_.Pause(false);
      if (hr < 0) return hr;
      if (resumed < 0) return resumed;
      host::SleepMs(10);
      return S_OK;
    }
    if ((hr = b_.Io().SetIoReg03(count)) < 0) return hr;
    if (b_.Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    host::SleepMs(5);
    cam_.bWriteSonyI2C(kStreamSwitch, 1);
    return (hr = SendBulkRows(cam_, ioboard::kPulseRows)) < 0 ? hr : S_OK;
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }
  bool HighGain(const SensorState& s) const {
    return d_.hdrIsHighGain ? s2::HighGainReadout(s.conversionGain) : s.conversionGain == s2::kHighGain;
  }
  uint16_t ShortestFrame(const SensorState& s) const {
    if (s.resolution == 0) return kFrameFull[HighGain(s) ? 1 : 0];
    return s.resolution == 1 ? kFrameBinned[HighGain(s) ? 1 : 0] : kFrameBinned[0];
  }
  s2::IoExposure ExposureOf(uint32_t time, uint16_t vbase, const SensorState& s) const {
    return s2::IoExposureOf(time, line_, s.preciseRate, vbase, d_.form);
  }

  // The mode's list, then the sensor waiting for triggers in trigger mode.
  HRESULT WriteModeTable(const SensorState& s) {
    const BulkSpan& list = d_.modes[s.resolution == 0 ? 0 : 1][s.conversionGain == 0 ? 0 : 1];
    const HRESULT hr = SendBulk(cam_, list.records, list.count);
    if (hr < 0) return hr;
    return cam_.bWriteSonyI2C(kTriggerWait, s.triggerMode ? 2 : 0);
  }

  // The window of w x h from (x, y) cut by the board out of the mode's
  // frame, then the bandwidth again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const RowList<4> rows(RegRow{r::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{r::kCropHeight, h},
                          RegRow{r::kCropLeft, static_cast<uint16_t>(x / 4)}, RegRow{r::kCropTop, y});
    SendBulkRows(cam_, rows);
    cam_.bWriteReg(r::kResolution, static_cast<uint16_t>(static_cast<uint8_t>(s.resolution)));
    return Bandwidth(s.bandwidth, true, s);
  }

  // The frame memory for w x h (twice the bytes above 8 bits) and the
  // packets of a frame in 16-byte units, in one list.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    const uint32_t pixels = w * h;
    const RowList<5> memory = b_.FrameMemory((wide ? 2 * pixels : pixels) + kMemoryBytesExtra);
    const uint32_t units = (wide ? pixels / 8 : pixels / 16) + 4;
    BulkList list(kTarget);
    for (const RegRow& row : memory) list.B(row.reg, row.value);
    list.B(ioboard::kPacketTail, (units % 64) << 8)
        .B(ioboard::kPackets, LowWord(units / 64))
        .B(ioboard::kPacketsHigh, LowWord(units / 64 >> 16));
    SendBulk(cam_, list);
  }

  // The memory, the line at `percent` of the bandwidth, then the precise
  // rate again (which programs the line) when asked.
  HRESULT Bandwidth(uint32_t percent, bool apply, const SensorState& s) {
    SetDdrFrame(width_, height_, s);
    const bool highGain = s.conversionGain != 0;
    lineBase_ = !b_.Link()                            ? (s.highBitDepth ? 2 * kUsb2Line : kUsb2Line)
                : highGain                            ? kHighGainLine
                : s.resolution == 0 && s.highBitDepth ? kWideLine
                                                      : kLine;
    line_ = LineAtBandwidth(lineBase_, percent);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // Out of trigger mode (0): the mode's list, the bandwidth, the board run
  // on and the sensor restarted; into it: the board armed. A failure of the
  // mode's list or of the arming ends it.
  HRESULT SwitchTrigger(uint8_t on, const SensorState& s) {
    cam_.bWriteReg(r::kRun, 0);
    HRESULT hr = WriteModeTable(s);
    if (hr < 0) return hr;
    Bandwidth(s.bandwidth, true, s);
    if (on) {
      if ((hr = cam_.bWriteReg(r::kRun, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
      return cam_.bWriteReg(ioboard::kSensorTrigger, on);
    }
    cam_.bWriteReg(ioboard::kSensorTrigger, 0);
    cam_.DdrFlush();
    if ((hr = cam_.bWriteReg(r::kRun, 0xFFFF)) < 0) return hr;
    cam_.bWriteSonyI2C(kStreamSwitch, 0);
    host::SleepMs(30);
    return cam_.bWriteSonyI2C(kStreamSwitch, 1);
  }

  // The software trigger's arming: the mode's list and each later step only
  // after the one before succeeded.
  HRESULT Arm(const SensorState& s) {
    cam_.bWriteReg(r::kRun, 0);
    HRESULT hr = WriteModeTable(s);
    if (hr < 0 || (hr = Bandwidth(s.bandwidth, true, s)) < 0 || (hr = cam_.bWriteReg(r::kRun, 0)) < 0 ||
        (hr = cam_.DdrFlush()) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // The re-arm inside the pause; the first failure ends it.
  HRESULT Rearm(const SensorState& s) {
    host::SleepMs(10);
    HRESULT hr = SwitchTrigger(0, s);
    if (hr < 0) return hr;
    host::SleepMs(1);
    cam_.bWriteReg(r::kRun, 0);
    if ((hr = WriteModeTable(s)) < 0) return hr;
    Bandwidth(s.bandwidth, true, s);
    if ((hr = cam_.bWriteReg(r::kRun, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    host::SleepMs(1);
    return cam_.DdrFlush();
  }

  CSonyCmos& cam_;
  const sensor2110io::Desc& d_;
  uint32_t line_ = 2108;
  uint32_t width_ = 1920, height_ = 1200;
  uint32_t lineBase_ = 240;
};

}  // namespace

ICam* NewSensor2110IoCamera(const sensor2110io::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return NewSonyIoCamera(
      Sensor2110IoBoard(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Sensor2110IoSensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
