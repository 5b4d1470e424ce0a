// The sensor of the cooled 3200 x 2200 sensor (chip 0x428A) on the 74.25 MHz
// I/O-line board whose exposure list carries the sensor's register set for
// triggered exposures over 5 s, on the generic camera, compiled once,
// running a model's description (cooled_428a_long.h). It is a sensor of its
// own on the 74 MHz boards' sensor because its board times the exposure and readout in 48
// bits, takes the exposure-start delay in the exposure's own list, switches
// the sensor's trigger with the board's own pause, bounds the frame rate by
// the trigger mode only from FPGA version 1035 on and carries a TEC, a fan
// and a window heater. The window, frame memory, gain and readout modes are
// the family's. The later cooled board's series runs the same camera with
// the sensor alone holding the frame (`series`): the exposure list, the
// capability word, the start step's source, a burst's pulse, the cooling
// and the sequencer differ, nothing else.
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board74_sensor.h"
#include "models/common/cooled_428a_long.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace cooled428along {
namespace {

constexpr double kClockMHz = board7425::kClockMHz;
constexpr uint64_t kFrameClock10 = board7425::kFrameClock10;
constexpr double kIoMHz = board74::kIoClockMHz;
constexpr uint32_t kOffsetUs = board74::kOffsetUs;
constexpr uint32_t kLongLineUs = 100000000;  // past it lines count at kLongLine clocks
constexpr uint32_t kLongLine = 20000;
constexpr uint32_t kLongSetUs = 5000000;  // triggered exposures past it take the long set
constexpr uint32_t kLongestFrame = board74::kLongestFrame;
constexpr uint32_t kLongestFrom = 0xFFFFEF;  // lines from which the frame is the longest
constexpr uint32_t kSeriesMargin = 16;       // the series' shutter margin in both modes
constexpr uint32_t kStartExposureUs = 100;
constexpr uint16_t kCancelVersion = 1035;  // the FPGA version of the trigger-mode limits and 48-bit sequencer

namespace reg {
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kOffset = ioboard::kExposureOffset;
constexpr uint16_t kReadoutTop = wideio::kReadoutTop, kReadoutHigh = wideio::kReadoutMid,
                   kReadoutLow = wideio::kReadoutLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow,
                   kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kDelayHigh = 0xEC1C, kDelayLow = 0xEC1D, kDelay2High = 0xEC20, kDelay2Low = 0xEC21;
constexpr uint16_t kSeqTimeTop = 0xEC44, kSeqTimeHigh = 0xEC45, kSeqTimeLow = 0xEC46;
constexpr uint16_t kSeqGainHigh = wideio::kEntryGain, kSeqGainLow = wideio::kEntryGainLow;
}  // namespace reg

// The sensor's twelve timing registers of page 7 (six 12-bit values, low
// byte first): all 0xFFF, or the set of a triggered exposure past 5 s.
constexpr uint8_t kLongRegs[6] = {0x9C, 0x9E, 0xA8, 0xAA, 0xB0, 0xB2};
constexpr uint16_t kLongValues[6] = {0x1CC, 0x08C, 0x1CC, 0x000, 0x1CC, 0x17C};
constexpr uint16_t kShortValue = 0xFFF;

// The set-up list: 10 ms, the board's 152 settings (rows of it not known
// counted as one), 5 ms.
constexpr size_t kSetUpRows = 160;
constexpr uint8_t kSoftwareSource = 5;
constexpr RegRow kLevels[] = {Sen(0x02DC, 0x00), Sen(0x0702, 0x09), Sen(0x063C, 0xF0), Sen(0x0404, 0x00),
                              Sen(0x0644, 0x01), Sen(0x0645, 0x01), Sen(0x0600, 0x00), Sen(0x0426, 0x93),
                              Sen(0x07C0, 0x10), Sen(0x07C1, 0x00), Sen(0x0710, 0x01)};
constexpr RegRow kAwake = Sen(0x0200, 0x00);  // the sensor out of standby
constexpr RegRow kRun[] = {Sen(0x0720, 0x1F), Sen(0x0740, 0x00), Sen(0x0798, 0x3F), kAwake, Pause(25)};
// The sensor let run after a switch.
constexpr RegRow kRelease = Sen(0x020C, 0x00);
constexpr uint8_t kTriggerCode = 0x39;  // sensor 04:30 in video mode, + 2 in trigger mode

// The sensor. The board runs its family's trigger switch
// with the stream paused and its re-arm that ends at the first failure.
class Cooled428aLong final : public Board74Sensor {
 public:
  Cooled428aLong(const IoBoard74Desc& board, bool series, SonyIoLineBoard& b)
      : Board74Sensor(board, b, nullptr), series_(series) {}

  // The exposure in board clocks and lines, the frame the precise rate asks
  // for (stretched behind a longer exposure), the readout, the loop period
  // and the exposure-start delay in one list; a triggered exposure past 5 s
  // also sets the sensor's long-exposure timing.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint32_t u = time - kOffsetUs;
    const auto clocks = static_cast<uint64_t>(u * kIoMHz);
    const uint32_t rate = s.preciseRate;
    const uint64_t loop = rate ? static_cast<uint64_t>((10000000u / rate) * kIoMHz) : 0;
    const uint32_t line = time > kLongLineUs ? kLongLine : line_;
    const double n = std::trunc(u * kClockMHz / line + 0.5);
    uint32_t lines = n > 4294967295.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t divisor = rate * line;
    uint32_t vmax = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", vmax, rate, line);
    const bool binned = Binned(s);
    const uint32_t margin = series_ ? kSeriesMargin : binned ? d_.binnedShutterMargin : board74::kFrameExtra;
    const uint32_t readoutRows = binned && !series_ ? d_.periodBinned : height_ + d_.periodMargin;
    uint32_t shs = margin;
    lines = std::max<uint32_t>(lines, 1);
    if (lines < vmax - margin)
      shs = vmax - lines;
    else
      vmax = lines >= kLongestFrom ? kLongestFrame : lines + margin;
    shutter_ = shs;
    frame_ = vmax;
    const auto readout = static_cast<uint64_t>(line * kIoMHz * readoutRows / kClockMHz);
    uint32_t delay = 0;
    if (!s.triggerMode) {
      const auto e = static_cast<uint32_t>((shs + 4) * double(line_) / kClockMHz);
      delay = e ? e * static_cast<uint32_t>(kIoMHz) : 1;
    }
    const bool longSet = s.triggerMode && time > kLongSetUs;
    RowList<35> rows;
    for (int i = 0; i < 6 && !series_; ++i) {
      const uint16_t v = longSet ? kLongValues[i] : kShortValue;
      rows.Add(Page(7, kLongRegs[i], v & 0xFF));
      rows.Add(Page(7, static_cast<uint8_t>(kLongRegs[i] + 1), v >> 8));
    }
    using board74::SensorByte;
    namespace sensor = board74::sensor;
    rows.Add(b_.Bracket(true));
    for (uint8_t b = 0; b < 3; ++b) rows.Add(SensorByte(sensor::kShutter, shs, b));
    for (uint8_t b = 0; b < 3; ++b) rows.Add(SensorByte(sensor::kFrameLength, vmax, b));
    rows.Add(b_.Bracket(false));
    AddWide(rows, reg::kExposureTop, reg::kExposureHigh, reg::kExposureLow, clocks);
    rows.Add(RegRow{reg::kOffset, static_cast<uint16_t>(kIoMHz * kOffsetUs)});
    AddWide(rows, reg::kReadoutTop, reg::kReadoutHigh, reg::kReadoutLow, readout);
    AddPair(rows, reg::kLoopHigh, reg::kLoopLow, static_cast<uint32_t>(loop));
    if (!series_) {
      AddPair(rows, reg::kShutterHigh, reg::kShutterLow, shs);
      AddPair(rows, reg::kDelayHigh, reg::kDelayLow, delay);
      AddPair(rows, reg::kDelay2High, reg::kDelay2Low, 0);
    }
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // The primed start; the series' leaves the software source stored.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = series_ ? SeriesStart(s) : PrimedStart(s, true, true);
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { ApplyBandwidth(s.bandwidth, true, s); });
    return true;
  }

  // From FPGA version 1035 the board counts without end (0xFFFF) where it
  // otherwise takes the sensor out of trigger mode; a burst and that count
  // are released at once by the software pulse where software triggers are
  // accepted (the series' burst was taken once counted, whatever its pulse
  // gives). The board re-arms.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    if (count == 0 || (count == 0xFFFF && !Cancels())) return false;
    *out = [&] {
      HRESULT hr = count == 0xFFFF ? cam_.bWriteReg(ioboard::kTriggerCount, 0xFFFF) : b_.Io().SetIoReg03(count);
      if (hr < 0) return hr;
      const bool mixed = s.triggerMode == 2 && s.triggerParam != 0;
      if (b_.Io().triggerSource == kSoftwareSource || mixed) {
        if ((hr = SendBulkRows(cam_, ioboard::kPulseRows)) < 0 && (count == 0xFFFF || !series_)) return hr;
      }
      return HRESULT{S_OK};
    }();
    return true;
  }

  // From FPGA version 1035 the board's frame period bounds the triggered
  // rate; otherwise the shortest frame does.
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMaxRate(TriggerLimits(s), height_ + kTriggerRows, minFrame_, line_, kFrameClock);
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = TriggerFrameMinRate(TriggerLimits(s), line_, baseLine_, kFrameClock);
    return true;
  }

  // The series' board has no sequencer: the family's refusal.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    if (series_) return false;
    const auto clocks = static_cast<uint64_t>(static_cast<uint32_t>(time - kOffsetUs) * kIoMHz);
    RowList<4> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)});
    if (Cancels())
      AddWide(rows, reg::kSeqTimeTop, reg::kSeqTimeHigh, reg::kSeqTimeLow, clocks);
    else
      AddPair(rows, reg::kSeqTimeTop, reg::kSeqTimeLow, static_cast<uint32_t>(clocks));
    *hr = SendPairRows(cam_, rows.data(), rows.size());
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (series_) return false;
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)}, RegRow{reg::kSeqGainHigh, 0},
                          RegRow{reg::kSeqGainLow, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    *hr = SendPairRows(cam_, rows.data(), rows.size());
    return true;
  }

  // The sensor in standby while the still's readout mode (the resolution
  // handed), its whole window, the line and the exposure are set, then out
  // of it; the flush's result.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override { return StillResolution::kHanded; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    b_.StandbySensor(10);
    SetModeRegs(s);
    ApplyBandwidth(s.bandwidth, false, s);
    b_.Camera().ResendExposure();
    cam_.bWriteReg(ioboard::kBinning, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(kAwake.reg, kAwake.value);
    host::SleepMs(10);
    return cam_.DdrFlush();
  }

  // The sensor's switch with the board's own 10 ms in the list, then its
  // release and the board's side, each failure returned.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<8> rows(Page(2, 0x00, 1), Page(2, 0x0C, 1), b_.Bracket(true), Page(6, 0x00, on),
                          Page(4, 0x30, static_cast<uint8_t>(kTriggerCode + 2 * on)), b_.Bracket(false),
                          Page(2, 0x00, 0), vantrel::Pause(10));
    HRESULT hr = SendBulkRows(cam_, rows);
    if (hr < 0 || (hr = cam_.bWriteReg(kRelease.reg, kRelease.value)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

 protected:
  // Each failing list or marked write ends the start-up; the readout mode's
  // own result is not looked at.
  HRESULT StartUp(const SensorState& s) override {
    RowList<kSetUpRows> setUp(vantrel::Pause(10));
    for (uint16_t i = 0; i < d_.mainCount; ++i) setUp.Add(d_.main[i]);
    setUp.Add(vantrel::Pause(5));
    HRESULT hr = SendBulkRows(cam_, setUp);
    if (hr < 0 || (hr = SendBulkRows(cam_, board74::kClockSetup)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 ||
        (hr = SendBulkRows(cam_, kLevels)) < 0)
      return hr;
    SetModeRegs(s);
    if (d_.startEndList) {
      const RegRow wake[] = {kRun[0], kRun[1], kRun[2], kRun[3]};
      if ((hr = SendBulkRows(cam_, wake)) < 0) return hr;
      const RowList<4> end(kRun[4], kRelease, RegRow{ioboard::kBinning, static_cast<uint16_t>(s.resolution)},
                           RegRow{ioboard::kStream, 1});
      return SendBulkRows(cam_, end);
    }
    if ((hr = SendBulkRows(cam_, kRun)) < 0) return hr;
    cam_.bWriteReg(kRelease.reg, kRelease.value);
    cam_.bWriteReg(ioboard::kBinning, static_cast<uint16_t>(s.resolution));
    if (Colour() && (hr = cam_.IspSetup(4, 2)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // Exposures past 100 s take their lines at the long line.
  uint32_t BandwidthBase(uint32_t fullSpeed) override {
    return b_.Camera().ExposureTime() > kLongLineUs ? kLongLine : fullSpeed;
  }

 private:
  static constexpr uint32_t kTriggerRows = 100;  // the triggered frame's rows beyond the window
  static constexpr TriggerFrameClock kFrameClock = {kClockMHz, kFrameClock10, kLongestFrame};

  bool Cancels() const { return cam_.fpgaVersion >= kCancelVersion; }
  bool TriggerLimits(const SensorState& s) const { return Cancels() && s.triggerMode != 0; }
  bool Colour() const { return cam_.model && (cam_.model->flag & modelflag::kIsp); }

  // The series' start step: in a trigger mode the sensor armed, one
  // software-triggered exposure of 100 us from the software source (written,
  // not stored), exposure and gain again, the software source stored, 5 ms;
  // then the stream on and the flush.
  HRESULT SeriesStart(const SensorState& s) {
    HRESULT hr;
    if (s.triggerMode) {
      if ((hr = SetTrigger(b_, 1)) < 0) return hr;
      b_.Io().WriteTriggerSource(kSoftwareSource);
      b_.Camera().Expose(kStartExposureUs);
      if ((hr = SendList(ioboard::kPulseRows)) < 0) return hr;
      b_.Camera().ResendExposure();
      b_.Io().SetTriggerSource(kSoftwareSource);
      host::SleepMs(5);
    }
    if ((hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    return cam_.DdrFlush();
  }

  template <size_t N>
  static void AddPair(RowList<N>& rows, uint16_t high, uint16_t low, uint32_t v) {
    rows.Add(RegRow{high, static_cast<uint16_t>(v >> 16)});
    rows.Add(RegRow{low, static_cast<uint16_t>(v & 0xFFFF)});
  }
  template <size_t N>
  static void AddWide(RowList<N>& rows, uint16_t top, uint16_t high, uint16_t low, uint64_t v) {
    rows.Add(RegRow{top, static_cast<uint16_t>((v >> 32) & 0xFFFF)});
    AddPair(rows, high, low, static_cast<uint32_t>(v));
  }

  const bool series_;
};

// The board: the capability word of the long boards (the series' without
// the I/O-line boards' set), the trigger counter from FPGA version 1035;
// the family's trigger switch with the stream paused, exposure and gain
// again whatever the sequencer's write gave; a re-arm ending at its first
// failure, its flush's failure counted, 10 ms after the stream goes on
// whatever failed; the series without a sequencer; the cooler (the TEC,
// its target 20 ms on, the fan, the window heater, the thermometer) in the
// older boards' form, the series' in the later one reading its TEC's drive.
SonyIoBoardDesc BoardOf(const IoBoard74Desc& board, bool series) {
  SonyIoBoardDesc b = Board74IoBoardOf(board);
  b.caps = {series ? 0 : kIoBoardCaps, devcap::kLoopTrigger, kCancelVersion, true};
  b.rearmEndsAtFailure = true;
  b.rearmSettlesAlways = true;
  b.restartFlushCounts = true;
  b.sequencer = !series;
  b.cooler = series ? iolinecooler::kCooled428aSeriesBoard : iolinecooler::kCooled428aLongBoard;
  b.sensorTemperature = nullptr;
  return b;
}

ICam* NewCamera(const IoBoard74Desc& board, bool series, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                const CamModel* model) {
  const UsbCameraParts parts =
      BoardThenSensor([&board, series](CUsb& usb) { return NewSonyIoBoard(usb, BoardOf(board, series)); },
                      [&board, series](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> {
                        return std::make_unique<Cooled428aLong>(board, series, b);
                      });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace
}  // namespace cooled428along

ICam* NewCooled428aLongCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return cooled428along::NewCamera(board, false, path, std::move(cfg), model);
}

ICam* NewCooled428aSeriesCamera(const IoBoard74Desc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  return cooled428along::NewCamera(board, true, path, std::move(cfg), model);
}

}  // namespace vantrel
