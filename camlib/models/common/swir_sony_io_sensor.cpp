// The short-wave-infrared Sony sensors of 2048 x 1536, 2560 x 2048,
// 1280 x 1024 and 640 x 512 pixels on the I/O-line boards that carry them
// (swir_sony_sensor.h, swir_sony_5240.h, swir_sony_cooled.h and
// group13/swir_sony_640.h describe what each does otherwise): exposure,
// frame and line length on the sensor's bridged registers with the board's
// I/O timing beside them, up to eight regions of the sensor in one frame,
// the sensor's own trigger switch (the TEC and fan are the board's cooler,
// swirsony::CoolerOf, and the board reads the sensor's thermometer,
// swirsony::ThermometerOf).
// A sensor of its own: it sets its trigger mode, window and regions in a
// setting sequence around the board's trigger enable, its regions are
// counted from the sensor's far rows, and its frame length and shutter
// follow a frame clock that the later board may run faster for 8-bit
// samples; no rule of the I/O-line boards' descriptions holds these. It
// stands above the shared cameras for the bodies it shares with the other
// cameras of these sensors (the cooled boards' denoise, temperature and
// region rule, the board denoise, the marked frames). The board runs the
// trigger counts from its description (swirsony::TriggerCountsOf), the
// primed boards' re-arm through this sensor's trigger switch.
#include "models/common/swir_sony_io_sensor.h"

#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/roi_list.h"
#include "host/clock.h"
#include "models/common/board_denoise.h"
#include "models/common/swir_2560_sensor.h"
#include "models/common/swir_board.h"
#include "models/common/swir_cooled_services.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_io_board.h"
#include "pipeline/core/pixel_format.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace swirsony;
namespace sen = swirsony::sensor;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kMaxRegions = 8;
constexpr uint32_t kLongestFrame = 0xFFFFFF;  // 24 bits of frame length
constexpr uint32_t kMinWidth = 128, kMinHeight = 8;
constexpr double kLongestExposureUs = 60000000.0;
constexpr uint16_t kMostDepthRows = 8;   // rows of a bit-depth set
constexpr uint16_t kMostStartRows = 20;  // rows of a start table

uint32_t Truncated(double v) { return v >= 4294967295.0 ? 0xFFFFFFFFu : v > 0 ? static_cast<uint32_t>(v) : 0; }

// Its trigger mode and regions set inside the sensor's setting sequence
// beside the board's trigger enable, regions counted from the far rows, a
// line from the bandwidth and a frame clock the later board runs faster for
// 8-bit samples: no I/O-line board description or named rule holds these.
class SwirSonySensor final : public Sensor, public IoSensorSteps {
 public:
  SwirSonySensor(const swirsony::Board& d, SonyIoLineBoard& board)
      : d_(d),
        board_(board),
        line_(d.sensor->startLine),
        baseLine_(d.sensor->startBaseLine ? d.sensor->startBaseLine : d.sensor->startLine),
        winW_(d.sensor->startWidth),
        winH_(d.sensor->startHeight),
        minFrame_(d.sensor->startMinFrame),
        readoutFrame_(d.sensor->startTriggerFrame) {
    board.TakeSteps(*this);
  }

  // The rows are the sensor's own writes (below).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(vantrel::Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(vantrel::Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(vantrel::Board&) override { return Standby(); }

  // The speed is the transport's; the line follows the bandwidth instead.
  bool WriteSpeed(vantrel::Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = cam().CSonyCmos::SetSpeed(level);
    return true;
  }

  // Exposure lines of the sensor clock, the frame stretched behind a long
  // exposure, the shutter counted from the frame's end; the board's I/O
  // timing (exposure, readout and frame period) beside them.
  bool WriteExposure(vantrel::Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = SetExpoTime(time);
    return true;
  }

  // The gain in 0.1 dB, nine bits, held.
  bool WriteGain(vantrel::Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(Hold(true), Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 1), Hold(false));
    *hr = board_.Send(rows);
    return true;
  }

  // In trigger mode the sensor and the board armed, two frames flushed out
  // at a short exposure, exposure and gain sent again where the board does;
  // in every mode the frame memory flushed.
  bool StartStream(vantrel::Board&, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = StartStep();
    return true;
  }

  // The sample width with the frame memory held, then the line length for
  // it; the later board switches its faster clock for 8 bits too.
  bool SwitchDepth(vantrel::Board&, const SensorState& s) override {
    st_ = s;
    const bool high = s.askedHighBitDepth;
    if (!d_.records)
      SwitchReadout(WideSet(high), Pair(kSampleWidth, high ? 1 : 0));
    else if (d_.depthSets)
      SwitchRecordDepth(high);
    else
      SwitchRecordWidth(high);
    return true;
  }

  // The later board's models of more than two formats switch here.
  bool SwitchOutput(vantrel::Board&, uint8_t, const SensorState& s) override {
    st_ = s;
    if (!d_.records || d_.depthSets) return false;
    SwitchRecordWidth(HighBitDepth());
    return true;
  }

  bool Regions(vantrel::Board&, const RECT* rects, uint32_t count, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    RECT bounding{};
    const uint8_t* a = d_.roiAlign;
    *hr = ValidateRoiN(&bounding, rects, count, a[0], a[1], a[2], a[3]);
    return true;
  }

  // Edges on the board's column unit, at least 128 x 8, grown away from the
  // nearer edge of the resolution.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    st_ = s;
    if (!rect) return true;
    swircooled::NormalizeRect(*rect, d_.records ? 16 : 8, static_cast<int32_t>(s.rowWidth),
                              static_cast<int32_t>(s.rowHeight), static_cast<int32_t>(kMinWidth),
                              static_cast<int32_t>(kMinHeight));
    return true;
  }

  bool WriteConversionGain(vantrel::Board&, int32_t mode, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    const RegRow row = Sen(sen::kConversionGain, (mode & 0xFF) ? 1 : 0);
    *hr = cam().bWriteReg(row.reg, row.value);
    return true;
  }

  bool WriteBlackLevel(vantrel::Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = WriteBlackLevel(level);
    return true;
  }

  // The board's low-noise switch with the sensor's readout set for it (at
  // 8-bit samples; the wide samples' set stays); nothing before the
  // firmware that has it.
  bool WriteLowNoise(vantrel::Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    if (!d_.lowNoiseSwitch) return false;
    *hr = S_OK;
    if (cam().fpgaVersion < d_.lowNoiseFromVersion) return true;
    const bool low = side().LowNoise();
    const RegRow row = Pair(d_.lowNoiseSwitch, low ? 1 : 0);
    *hr = HighBitDepth() ? cam().bWriteReg(row.reg, row.value) : SwitchReadout(low, row);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    st_ = s;
    *rate = MaxRate();
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    st_ = s;
    *rate = TriggerFrameMinRate(cam().triggerMode != 0, line_, baseLine_, RateClock());
    return true;
  }

  bool Bandwidth(vantrel::Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = Bandwidth(percent, apply);
    return true;
  }

  bool WriteOverClock(vantrel::Board&, uint32_t flag, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    if (d_.clockSwitch) {
      cam().bWriteReg(d_.clockSwitch, (flag & 0xFF) ? 1 : 0);
      *hr = Bandwidth(st_.bandwidth, true);
      return true;
    }
    if (!Overclocks()) return false;
    if (!HighBitDepth()) cam().bWriteReg(kFastClock, (flag & 0xFF) ? 1 : 0);
    *hr = Bandwidth(st_.bandwidth, true);
    return true;
  }
  bool OverClockMax(vantrel::Board&, uint32_t* max) override {
    if (d_.clockSwitch) {
      *max = cam().fpgaVersion >= d_.clockFromVersion ? 1 : 0;
      return true;
    }
    if (!Overclocks()) return false;
    *max = 1;
    return true;
  }

  bool WriteShutter(vantrel::Board&, int32_t value, HRESULT* hr) override {
    if (!d_.shutter) return false;
    *hr = cam().bWriteReg(d_.shutter, static_cast<uint8_t>(value));
    return true;
  }

  // The exposure and gain again for the anti-shutter's fit flag.
  bool WriteAntiShutter(vantrel::Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    if (!d_.fitRegister) return false;
    side().ResendExposure();
    *hr = S_OK;
    return true;
  }

  // The entry's exposure from 8 us on, unsigned as the board counts, and
  // its fit flag beside it where the board has one.
  bool SequencerExpoTime(vantrel::Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    const uint32_t ticks = Truncated(double(time - 8) * kIoMHz);
    const SequencerRegs& r = d_.io.sequencer;
    if (!d_.sequencerFit) {
      const RowList<3> rows(Pair(ioboard::kSequencerIndex, index), Pair(r.timeHigh, ticks >> 16),
                            Pair(r.timeLow, ticks & 0xFFFF));
      *hr = board_.Send(rows);
      return true;
    }
    const double lines = std::trunc((time - 8) * LineMHz() / line_ + 0.5);
    const uint32_t v = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
    const uint32_t divisor = line_ * PreciseRate();
    const uint32_t frame = divisor ? FrameClock() / divisor : 0;
    const RowList<4> rows(Pair(ioboard::kSequencerIndex, index), Pair(r.timeHigh, ticks >> 16), Pair(r.timeLow, ticks),
                          Pair(d_.sequencerFit, v < frame - d_.sensor->shutterLines ? 1 : 0));
    *hr = board_.Send(rows);
    return true;
  }

  // The regions in the sensor's region registers, the board's window their
  // enclosing rectangle. No regions: the whole resolution again.
  bool WriteRegions(vantrel::Board&, const RECT* rects, uint32_t count, const RECT* bounding, const SensorState& s,
                    HRESULT* hr) override {
    st_ = s;
    RECT b = WholeWindowIfZero(RECT{}, s.rowWidth, s.rowHeight);
    if (count && rects && bounding) {
      b = *bounding;
      SendPairRows(cam(), RegionRows(rects, count < kMaxRegions ? count : kMaxRegions, b));
    } else {
      SetWindow(b.right, b.bottom, 0, 0);
      Bandwidth(st_.bandwidth, true);
    }
    winW_ = static_cast<uint32_t>(b.right - b.left);
    winH_ = static_cast<uint32_t>(b.bottom - b.top);
    SetDdrFrame(winW_, winH_);
    cam().DdrFlush();
    Bandwidth(st_.bandwidth, true);
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole resolution), then the line length
  // for it.
  bool WriteWindow(vantrel::Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    st_ = s;
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    Bandwidth(st_.bandwidth, true);
    *hr = S_OK;
    return true;
  }

  bool Start(vantrel::Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = SensorInit();
    return true;
  }
  bool StopWith(vantrel::Board&, const SensorState& s, HRESULT* hr) override {
    st_ = s;
    *hr = Standby();
    return true;
  }
  HRESULT SetTrigger(vantrel::Board&, uint8_t on) override { return ArmTrigger(on); }

  // The board's sequences.
  void SwitchTrigger(uint8_t) override { SwitchStoredTrigger(); }

  uint32_t Caps() override {
    const uint32_t cooled = (d_.cooled ? devcap::kHwUsm : 0) | (d_.cooled || d_.boardDenoise ? devcap::kDenoise : 0);
    const uint32_t shutter = NewerShutterBoard() ? devcap::kMechanicalShutter : 0;
    return BoardCapsOf(
        cam(),
        {kIoBoardCaps | devcap::kLoopTrigger | devcap::kSeqFollowsRate | cooled | d_.moreCaps | shutter, 0, 0, true});
  }

  // The trailer's stamps count the board's clock, or the sensor's where the
  // board says so.
  double TickMHz() override {
    const bool boardTicks = d_.boardTicksFromVersion && cam().fpgaVersion >= d_.boardTicksFromVersion;
    return d_.ticksAtSensorClock && !boardTicks ? LineMHz() : d_.tickMHz;
  }
  void FrameRead(FrontBuffer* frame, uint32_t width, uint32_t height, int result) override {
    if (result == 1 && NewerShutterBoard()) FlagMarkedFrame(frame, width, height, 0);
  }

  HRESULT SetSharpen(int32_t level) override {
    if (!d_.cooled) return cam().CSonyCmos::SetSharpen(level);
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(level) / 3);
    cam().bWriteReg(cooled::kSharpen, v);
    return cam().bWriteReg(cooled::kSharpenSecond, v);
  }

  // The board's denoise tables and the enable word, one pair list (the
  // later board's in one record list from 0x8100 on).
  HRESULT SetDenoise(int32_t strength) override {
    if (d_.boardDenoise) return SendBoardDenoise(cam(), static_cast<uint8_t>(strength), 0x8100, 0x8000);
    if (!d_.cooled) return cam().CSonyCmos::SetDenoise(strength);
    return swircooled::SendDenoise(cam(), strength);
  }

  // The I/O switch: the cooled board keeps it in its own register, the
  // later one where the I/O part has it.
  bool WriteIoSwitch(vantrel::Board&, uint32_t, bool flag, HRESULT* hr) override {
    if (!d_.cooled) return false;
    *hr = cam().bWriteReg(cooled::kIoSwitch, flag ? 1 : 0);
    return true;
  }

 private:
  CSonyCmos& cam() { return board_.Cam(); }
  CameraSide& side() { return board_.Camera(); }
  uint32_t Resolution() {
    uint32_t w = 0, h = 0;
    return side().CurrentResolution(&w, &h);
  }
  bool HighBitDepth() { return side().HighBitDepth(); }
  bool Mixed() { return cam().triggerMode == 2 && cam().triggerParam != 0; }

  HRESULT SetExpoTime(uint32_t time) {
    const uint32_t d = time - 8;  // as the board counts, unsigned
    const double m = LineMHz();
    const double lines = std::trunc(d * m / line_ + 0.5);
    uint32_t v = lines >= 4294967296.0 ? 0 : static_cast<uint32_t>(lines);
    if (v == 0 && d_.zeroLinesAsOne) v = 1;
    const uint32_t rate = PreciseRate();
    const uint32_t divisor = line_ * rate;
    uint32_t frame = divisor ? FrameClock() / divisor : 0;
    if (frame < minFrame_) frame = minFrame_;
    if (EvenFrame()) frame += frame & 1;
    readoutFrame_ = FrameOfWindow();
    const uint32_t margin = d_.sensor->shutterLines;
    uint32_t shutter = margin;
    const bool fits = v == 0 || v < frame - margin;
    if (v != 0 && fits) {
      shutter = frame - v;
    } else if (v != 0) {
      frame = v >= kLongestFrame - margin ? kLongestFrame : v + margin;
    }
    if (EvenShutter()) shutter += shutter & 1;
    const uint32_t o = Truncated(kIoMHz * d);
    const uint32_t r = Truncated(kIoMHz * (rate ? 10000000u / rate : 0));
    const uint32_t k = Truncated(line_ * kIoMHz * readoutFrame_ / m);
    RowList<16> list(Hold(true));
    list.Add(SenWide(sen::kShutter, shutter));
    list.Add(SenWide(sen::kFrameLength, frame));
    list.Add(Hold(false));
    if (d_.fitRegister) list.Add(Pair(d_.fitRegister, fits && st_.antiShutter ? 1 : 0));
    list.Add(Pair(ioboard::kExposureHigh, o >> 16));
    list.Add(Pair(ioboard::kExposureLow, o));
    list.Add(Pair(ioboard::kExposureOffset, static_cast<uint32_t>(kIoMHz * 8)));
    list.Add(Pair(d_.readoutHigh, k >> 16));
    list.Add(Pair(ioboard::kFramePeriodLow, k));
    list.Add(Pair(ioboard::kLoopPeriodHigh, r >> 16));
    list.Add(Pair(ioboard::kLoopPeriodLow, r));
    return board_.Send(list);
  }

  HRESULT StartStep() {
    const uint32_t mode = cam().triggerMode;
    switchedMode_ = mode;  // the sensor armed (or, in video mode, started) as the mode asks
    CIoUsb& io = board_.Io();
    if (mode && d_.primedTrigger) {
      HRESULT hr = ArmTrigger(1);
      if (hr < 0) return hr;
      io.WriteTriggerSource(kSoftwareSource);
      if ((hr = Prime()) < 0) return hr;
      side().ResendExposure();
      if ((hr = io.SetTriggerSource(io.triggerSource)) < 0) return hr;
    } else if (mode) {
      HRESULT hr = ArmTrigger(1);
      if (hr < 0) return hr;
      io.WriteTriggerSource(kSoftwareSource);
      const ExposeAgain e = d_.startExposes;
      const bool afterBurst = e != ExposeAgain::kAfterSource;
      const bool afterSource = e == ExposeAgain::kAfterSource || (e == ExposeAgain::kOfBoard && d_.records);
      if ((hr = FlushBurst(false, afterBurst, d_.burstExposureUs)) < 0 ||
          (hr = io.SetTriggerSource(io.triggerSource)) < 0)
        return hr;
      host::SleepMs(10);
      if (afterSource) side().ResendExposure();
    }
    return cam().DdrFlush();
  }

  // The sensor programmed from standby: the prelude, the set-up, the
  // readout of the resolution, the window, the start table and the black
  // level; then the sensor's identity where the firmware reports it.
  // Where the board says so, a failing single write, readout or black level
  // does not end the start-up.
  HRESULT SensorInit() {
    HRESULT hr;
    CSonyCmos& c = cam();
    const auto fails = [this](HRESULT h) { return h < 0 && !d_.lenientStartUp; };
    const RegRow standby = Sen(sen::kStandby, 1);
    if (d_.startUpAsRecords) {
      RowList<4> first(vantrel::Pause(d_.startUpMs), Pair(kSampleWidth, HighBitDepth() ? 1 : 0), standby);
      if (d_.clockSwitch) first.Add(Pair(d_.clockSwitch, st_.overclock ? 1 : 0));
      if ((hr = SendBulkRows(c, first)) < 0) return hr;
    } else {
      if (d_.records || d_.pauseFirst) host::SleepMs(d_.records ? d_.startUpMs : 10);
      if (fails(hr = c.bWriteReg(kSampleWidth, HighBitDepth() ? 1 : 0)) ||
          fails(hr = c.bWriteReg(standby.reg, standby.value)))
        return hr;
    }
    if (Overclocks() && fails(hr = c.bWriteReg(kFastClock, FastClock() ? 1 : 0))) return hr;
    if (d_.clockSwitch && !d_.startUpAsRecords && fails(hr = c.bWriteReg(d_.clockSwitch, st_.overclock ? 1 : 0)))
      return hr;
    if (d_.lowNoiseSwitch && fails(hr = c.bWriteReg(d_.lowNoiseSwitch, side().LowNoise() ? 1 : 0))) return hr;
    if (d_.records) {
      RowList<std::size(kPrelude) + 1> prelude;
      for (uint16_t i = 0; i < std::size(kPrelude); ++i) prelude.Add(d_.prelude[i]);
      prelude.Add(vantrel::Pause(kPreludeMs));
      if ((hr = SendBulkRows(c, prelude)) < 0 || (hr = SendBulkRows(c, d_.setUp, d_.setUpRows)) < 0) return hr;
    } else {
      if ((hr = SendPairRows(c, d_.prelude, static_cast<uint16_t>(std::size(kPrelude)))) < 0) return hr;
      if (!d_.pauseFirst) host::SleepMs(kPreludeMs);
      if ((hr = SendPairRows(c, d_.setUp, d_.setUpRows)) < 0) return hr;
    }
    const Readout& mode = kReadouts[Resolution() == 1 ? 1 : 0];
    const RowList<3> readout(mode.mask, mode.bin, Pair(d_.binnedReadout, mode.binned));
    if (d_.records) {
      if (fails(hr = SendBulkRows(c, readout))) return hr;
    } else {
      for (const RegRow& r : readout) c.bWriteReg(r.reg, r.value);  // results not looked at
    }
    SetWindow(st_.rowWidth, st_.rowHeight, 0, 0);
    const RegRow* depthSet = d_.depthSets ? DepthSet(WideSet(HighBitDepth())) : nullptr;
    const uint16_t depthRows = d_.startDepthRows ? d_.startDepthRows : d_.depthRows;
    if (d_.records) {
      if (depthSet && (hr = SendBulkRows(c, depthSet, depthRows)) < 0) return hr;
      RowList<kMostStartRows + 2> start;
      for (uint16_t i = 0; i < d_.startRows; ++i) {
        if (i + 1 == d_.startRows) start.Add(d_.beforeStream);
        start.Add(d_.start[i]);
      }
      start.Add(d_.startTail);
      if ((hr = SendBulkRows(c, start)) < 0) return hr;
    } else if ((depthSet && (hr = board_.Singles(depthSet, depthRows)) < 0) ||
               (hr = board_.Singles(d_.start, d_.startRows)) < 0) {
      return hr;
    }
    if (d_.blackLevelAtStart && fails(hr = WriteBlackLevel(st_.blackLevel))) return hr;
    if (d_.flushBelowCheck && c.fpgaVersion < d_.checkFromVersion) return c.DdrFlush();
    return CheckSensor();
  }

  // The sensor to standby; the cooled board's block powered down after it.
  HRESULT Standby() {
    const RegRow standby = Sen(sen::kStandby, 1);
    const HRESULT hr = cam().bWriteReg(standby.reg, standby.value);
    if (d_.stopMs) host::SleepMs(d_.stopMs);
    if (d_.stopAsFanOff) {
      host::SleepMs(20);
      board_.PowerDownCooling();
      return S_OK;
    }
    if (!d_.cooled) return hr;
    board_.PowerDownCooling();
    return S_OK;
  }

  RegRow Hold(bool on) const { return Sen(sen::kHold, on ? d_.holdOn : d_.holdOff); }
  const RegRow* DepthSet(bool high) const { return d_.depthSets + (high ? d_.depthRows : 0); }
  // The wide samples' readout set and line: for wide samples, or for low
  // noise on the firmware that reads it out so.
  bool WideSet(bool high) {
    return high || (d_.lowNoiseSwitch && cam().fpgaVersion >= d_.lowNoiseFromVersion && side().LowNoise());
  }

  // The precise frame rate, or the fastest where the board times a rate
  // not yet set so.
  uint32_t PreciseRate() {
    const uint32_t rate = st_.preciseRate;
    return rate || !d_.zeroRateAsFastest ? rate : MaxRate();
  }
  uint32_t MaxRate() {
    return TriggerFrameMaxRate(cam().triggerMode != 0, readoutFrame_, minFrame_, line_, RateClock());
  }

  bool Overclocks() const { return d_.records && d_.overclock; }
  bool FastClock() {
    if (d_.clockSwitch) return st_.overclock != 0;
    return Overclocks() && st_.overclock != 0 && !HighBitDepth();
  }
  double LineMHz() { return FastClock() ? d_.fastLineMHz : kLineMHz; }
  uint32_t FrameClock() { return FastClock() ? d_.fastFrameClock10 : kFrameClock10; }
  TriggerFrameClock RateClock() { return {LineMHz(), FrameClock(), kLongestFrame, kLongestExposureUs}; }
  uint32_t FrameOfWindow() { return Resolution() == 1 ? d_.sensor->binnedFrame : winH_ + d_.sensor->frameMargin; }
  bool EvenFrame() const { return d_.evens == Evens::kOfBoard ? d_.records : d_.evens == Evens::kFrame; }
  bool EvenShutter() const { return d_.evens == Evens::kOfBoard && d_.records; }
  bool Packed12() const { return st_.pixelFormat == NX_PIXELFORMAT_RAW12PACK; }
  bool NewerShutterBoard() { return d_.shutterFromVersion && cam().fpgaVersion >= d_.shutterFromVersion; }

  HRESULT WriteBlackLevel(uint16_t level) {
    const auto v = static_cast<uint16_t>(HighBitDepth()        ? level
                                         : d_.blackLevelOffset ? level + d_.blackLevelOffset
                                                               : level * 16);
    const RegRow low = Sen(sen::kBlackLevel, v & 0xFF), high = Sen(sen::kBlackLevel + 1, v >> 8);
    cam().bWriteReg(low.reg, low.value);
    return cam().bWriteReg(high.reg, high.value);
  }

  // The sensor's identity in two registers' 10 bits, from the firmware
  // version that reports it on.
  HRESULT CheckSensor() {
    const uint16_t version = cam().fpgaVersion;
    if (version < d_.checkFromVersion) return S_OK;
    if (d_.checkUntilVersion && version >= d_.checkUntilVersion) return S_OK;
    if (d_.checkSkipVersion && version == d_.checkSkipVersion) return S_OK;
    uint16_t a = 0, b = 0;
    cam().bReadReg(d_.checkLow, &a);
    cam().bReadReg(d_.checkHigh, &b);
    if (d_.modelNumberCheck) return ((b & 0x7F) << 3) + ((a >> 5) & 7) == d_.checkValue ? S_OK : kChipTimeout;
    return ((b << 8 | (a & 0xFF)) & d_.checkMask) == d_.checkValue ? S_OK : kChipTimeout;
  }

  // The line length at `percent` of the bandwidth for the window, the
  // sample width and the link; the frame rate applied again on request.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = FrameOfWindow();
    SetDdrFrame(winW_, winH_);
    const bool binned = Resolution() == 1, high = HighBitDepth();
    if (board_.Link())
      baseLine_ = binned && d_.fastBinnedLine ? d_.fastBinnedLine
                  : d_.records && Packed12()  ? 598
                  : WideSet(high)             ? d_.wideLine
                                              : d_.narrowLine;
    else
      baseLine_ = (binned ? d_.slowBinnedLine : d_.slowLine) * (high ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent & 0xFF);
    const RowList<4> rows(Hold(true), Sen(sen::kLineLength, line_ & 0xFF), Sen(sen::kLineLength + 1, line_ >> 8),
                          Hold(false));
    const HRESULT hr = board_.Send(rows);
    if (hr < 0) return hr;
    if (apply) side().ApplyPreciseRate();
    return S_OK;
  }

  // The window: at the binned resolution the board's crop alone, else the
  // sensor's region 0 too; then the frame memory for it.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const bool binned = Resolution() == 1;
    const uint16_t left = static_cast<uint16_t>((x >> 2) + d_.cropLeftOffset[binned ? 1 : 0]);
    RowList<14> rows;
    if (!binned) {
      const uint32_t rh = h + kLastRegionTail;
      const uint16_t rw = d_.sensor->regionWidth;
      rows.Add(Hold(true));
      rows.Add(Sen(sen::kRegion, 0));
      rows.Add(Sen(sen::kRegion + 1, 0));
      rows.Add(Sen(sen::kRegion + 2, y & 0xFF));
      rows.Add(Sen(sen::kRegion + 3, (y >> 8) & 0xF));
      rows.Add(Sen(sen::kRegion + 4, rw & 0xFF));
      rows.Add(Sen(sen::kRegion + 5, rw >> 8));
      rows.Add(Sen(sen::kRegion + 6, rh & 0xFF));
      rows.Add(Sen(sen::kRegion + 7, (rh >> 8) & 0xF));
      rows.Add(Hold(false));
    }
    rows.Add(Pair(d_.cropWidth, w >> 2));
    rows.Add(Pair(d_.cropHeight, h));
    rows.Add(Pair(d_.cropLeft, left));
    rows.Add(Pair(d_.cropTop, binned ? y + d_.cropTopRows[1] : d_.cropTopRows[0]));
    board_.Send(rows);
    SetDdrFrame(w, h);
    cam().DdrFlush();
  }

  // The regions' list: the setting sequence and the enable mask, each
  // region's left (from 96 pixels before the sensor), bottom (from the
  // sensor's far row), width and height (the last 8 rows taller), then the
  // board's window of their enclosing rectangle.
  RowList<5 + 8 * kMaxRegions + 7> RegionRows(const RECT* rects, uint32_t n, const RECT& b) {
    const auto mask = static_cast<uint16_t>((1u << (2 * n)) - 1);
    RowList<5 + 8 * kMaxRegions + 7> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Hold(true),
                                          Sen(sen::kRegionMask, mask & 0xFF), Sen(sen::kRegionMask + 1, mask >> 8));
    for (uint32_t i = 0; i < n; ++i) {
      const RECT& r = rects[i];
      const auto at = static_cast<uint16_t>(sen::kRegion + sen::kRegionStride * i);
      const bool last = i + 1 == n;
      const uint16_t z = last ? kLastRegionTail : 0;
      const SensorSize& s = *d_.sensor;
      const auto left = static_cast<uint16_t>(r.left + s.regionLeftBias);
      const auto bottom = static_cast<uint16_t>(s.regionFarRow - r.bottom);
      const auto width = static_cast<uint16_t>(r.right - r.left + (last ? s.lastRegionColumns : 0));
      const auto height = static_cast<uint16_t>(r.bottom - r.top + z);
      rows.Add(Sen(at, left & 0xFF));
      rows.Add(Sen(at + 1, (left >> 8) & 0x1F));
      rows.Add(Sen(at + 2, bottom & 0xFF));
      rows.Add(Sen(at + 3, (bottom >> 8) & 0xF));
      rows.Add(Sen(at + 4, width & 0xFF));
      rows.Add(Sen(at + 5, (width >> 8) & 0x1F));
      rows.Add(Sen(at + 6, height & 0xFF));
      rows.Add(Sen(at + 7, (height >> 8) & 0xF));
    }
    rows.Add(Hold(false));
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Pair(d_.cropWidth, static_cast<uint32_t>(b.right - b.left) / 4));
    rows.Add(Pair(d_.cropHeight, static_cast<uint32_t>(b.bottom - b.top)));
    rows.Add(Pair(d_.cropLeft, d_.regionsCropLeft));
    rows.Add(Pair(d_.cropTop, d_.regionsCropTop ? d_.regionsCropTop : d_.cropTopRows[0]));
    rows.Add(Sen(sen::kSetting, 0));
    return rows;
  }

  // The frame memory for w x h frames and the frame's size in the board's
  // transfer units.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    CSonyCmos& c = cam();
    const uint32_t p = w * h;
    if (!d_.records) {
      const bool high = HighBitDepth();
      SendPairRows(c, board_.FrameMemory((high ? 2 * p : p) + 4104));
      const uint32_t q = high ? p + 32 : p + 64;
      const unsigned shift = high ? 2 : 3;
      c.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((q >> shift) & 0x3F));
      c.bWriteReg(ioboard::kPackets, static_cast<uint16_t>((q >> (shift + 6)) & 0xFFFF));
      c.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((q >> (shift + 22)) & 0xFFFF));
      return;
    }
    if (!d_.memoryByFormat) {
      // By bit depth: no format word, the frame in two transfer words.
      SendBulkRows(c, board_.FrameMemory((HighBitDepth() ? 2 * p : p) + 4096));
      const uint32_t e = (HighBitDepth() ? p >> 3 : p >> 4) + 4;
      c.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((e & 0x3F) << 8));
      c.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(e >> 6));
      return;
    }
    const uint8_t format = st_.pixelFormat;
    const bool packed = Packed12();
    const uint32_t bytes = (packed ? (3 * p >> 1) : format == NX_PIXELFORMAT_RAW8 ? p : 2 * p) + 4096;
    RowList<6> memory(Pair(kMemoryFormat, packed ? kMemoryPacked : kMemoryPlain));
    for (const RegRow& r : board_.FrameMemory(bytes)) memory.Add(r);
    SendBulkRows(c, memory);
    if (packed) {
      const uint32_t q = 12 * p;
      const uint32_t r = (((q >> 7) + 4) & 0x3F) + (q % 128 ? 1 : 0);
      c.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>(r * 256));
      c.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(((q + 512) >> 13) & 0xFFFF));
      c.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>((q + 512) >> 29));
      return;
    }
    const uint32_t e = (format == NX_PIXELFORMAT_RAW8 ? p >> 4 : p >> 3) + 4;
    c.bWriteReg(ioboard::kPacketTail, static_cast<uint16_t>((e * 256) & 0x3F00));
    c.bWriteReg(ioboard::kPackets, static_cast<uint16_t>((e >> 6) & 0xFFFF));
    c.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(e >> 22));
  }

  // The sensor into (1) or out of (0) trigger mode inside a setting
  // sequence, the board's trigger enable beside it.
  HRESULT ArmTrigger(uint8_t on) {
    const uint8_t b = on & 0xFF;
    const RegRow done = Sen(sen::kSetting, 0);
    RowList<8> rows(Sen(sen::kSetting, 1), Sen(sen::kStandby, 1), Sen(sen::kTrigger, b),
                    Sen(sen::kTriggerTiming, static_cast<uint8_t>(d_.triggerTimingBase + 2 * b)), Sen(sen::kStandby, 0),
                    Pair(ioboard::kSensorTrigger, b));
    if (d_.records) {
      rows.Add(vantrel::Pause(5));
      rows.Add(done);
      return SendBulkRows(cam(), rows);
    }
    const HRESULT hr = SendPairRows(cam(), rows);
    if (hr < 0) return hr;
    host::SleepMs(d_.armSettleMs);
    return cam().bWriteReg(done.reg, done.value);
  }

  // Two frames triggered at a short exposure (`us`) to flush the sensor, the
  // burst count back, then the real exposure and gain again when asked.
  HRESULT FlushBurst(bool softwareWait, bool exposeAgain, uint32_t us) {
    side().Expose(us);
    RowList<6> rows(Pair(ioboard::kTriggerCount, 2), Pair(ioboard::kSoftwarePulse, 0), Pair(ioboard::kSoftwarePulse, 1),
                    Pair(ioboard::kSoftwarePulse, 0));
    if (d_.records && softwareWait) rows.Add(vantrel::Pause(30));
    rows.Add(Pair(ioboard::kTriggerCount, board_.Io().reg03));
    const HRESULT hr = board_.Send(rows);
    if (exposeAgain) side().ResendExposure();
    return hr;
  }

  // The burst's exposure when a trigger mode is entered.
  uint32_t SwitchBurstUs() const { return d_.switchBurstUs ? d_.switchBurstUs : d_.burstExposureUs; }

  // The sensor's readout set (`wide`), where the board has sets, in standby
  // with the board's pair `row` beside it and the frame memory held; then
  // the line for it. Every step runs, so the memory is always let go; the
  // first failure is the result.
  HRESULT SwitchReadout(bool wide, RegRow row) {
    RowList<4 + kMostDepthRows> rows(Pair(ioboard::kFlushStrobe, 1));
    if (d_.depthSets) {
      rows.Add(Sen(sen::kStandby, 1));
      for (uint16_t i = 0; i < d_.depthRows; ++i) rows.Add(DepthSet(wide)[i]);
    }
    rows.Add(row);
    if (d_.depthSets) rows.Add(Sen(sen::kStandby, 0));
    FirstFailure first(SendPairRows(cam(), rows));
    Bandwidth(st_.bandwidth, true);
    host::SleepMs(1);
    first.Keep(cam().bWriteReg(ioboard::kFlushStrobe, 0));
    return first.Result();
  }

  // The later board's sample width (wide: `high`) with the frame memory
  // held, its faster clock where it has one (for narrow samples), then the
  // line length for it.
  void SwitchRecordWidth(bool high) {
    const RowList<2> rows(Pair(ioboard::kFlushStrobe, 1), Pair(kSampleWidth, high ? 1 : 0));
    SendBulkRows(cam(), rows);
    if (Overclocks()) cam().bWriteReg(kFastClock, !high && st_.overclock != 0 ? 1 : 0);
    Bandwidth(st_.bandwidth, true);
    host::SleepMs(1);
    cam().bWriteReg(ioboard::kFlushStrobe, 0);
  }

  // The records board's sample width with the frame memory held and the
  // sensor's bit-depth set in standby, in one list; then the line for it.
  void SwitchRecordDepth(bool high) {
    RowList<5 + kMostDepthRows> rows(Pair(ioboard::kFlushStrobe, 1), Sen(sen::kStandby, 1));
    for (uint16_t i = 0; i < d_.depthRows; ++i) rows.Add(DepthSet(high)[i]);
    rows.Add(Pair(kSampleWidth, high ? 1 : 0));
    rows.Add(Sen(sen::kStandby, 0));
    rows.Add(Pair(ioboard::kFlushStrobe, 0));
    SendBulkRows(cam(), rows);
    Bandwidth(st_.bandwidth, true);
    host::SleepMs(1);
  }

  // The stream held (the cooled board's legacy steps, the later board's
  // pause request) around the stored mode's switch; results are dropped.
  HRESULT HoldStream(bool hold) { return d_.records ? cam().CUsb::Pause(hold) : cam().bLegacyInit(hold ? 0 : 3); }

  // The stored trigger mode. A mode the board does not know leaves the
  // stream as it was and is refused.
  HRESULT SwitchStoredTrigger() {
    CSonyCmos& c = cam();
    CIoUsb& io = board_.Io();
    HoldStream(true);
    host::SleepMs(10);
    if (c.triggerMode == 0) {
      switchedMode_ = 0;
      c.DdrFlush();
      HoldStream(false);
      c.bWriteReg(ioboard::kMixedTrigger, 0);
      c.bWriteReg(ioboard::kSequencer, 0);
      side().ResendExposure();
      ArmTrigger(0);
      return S_OK;
    }
    if (d_.primedTrigger) return SwitchPrimed();
    switch (c.triggerMode) {
      case 1:
        ArmTrigger(1);
        io.SetTriggerSource(kSoftwareSource);
        FlushBurst(d_.records && !d_.settlesAfterFlush, true, SwitchBurstUs());
        c.DdrFlush();
        if (!d_.records || d_.settlesAfterFlush) host::SleepMs(10);
        break;
      case 2:
        ArmTrigger(1);
        c.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        io.WriteTriggerSource(kSoftwareSource);
        FlushBurst(false, true, SwitchBurstUs());
        io.SetTriggerSource(io.triggerSource);
        c.DdrFlush();
        host::SleepMs(10);
        break;
      default:
        HoldStream(false);
        LOG_ERROR("%s: trigger mode %u, invalidarg", "SetTriggerMode", c.triggerMode);
        return E_INVALIDARG;
    }
    HoldStream(false);
    return S_OK;
  }

  // Two frames (three binned) of 50 ticks at the line's base and the
  // shortest frame, released by one pulse, the burst count back; the line
  // again after `primeMs`. One record list.
  HRESULT Prime() {
    const uint32_t r = Truncated(baseLine_ * kIoMHz * readoutFrame_ / LineMHz());
    RowList<21> rows(Hold(true), Sen(sen::kLineLength, baseLine_ & 0xFF), Sen(sen::kLineLength + 1, baseLine_ >> 8));
    rows.Add(SenWide(sen::kFrameLength, minFrame_));
    rows.Add(Pair(ioboard::kExposureHigh, 0));
    rows.Add(Pair(ioboard::kExposureLow, static_cast<uint32_t>(kIoMHz)));
    rows.Add(Pair(d_.readoutHigh, r >> 16));
    rows.Add(Pair(ioboard::kFramePeriodLow, r));
    rows.Add(Hold(false));
    rows.Add(Pair(ioboard::kTriggerCount, Resolution() == 1 ? 3 : 2));
    for (const RegRow& p :
         {Pair(ioboard::kSoftwarePulse, 0), Pair(ioboard::kSoftwarePulse, 1), Pair(ioboard::kSoftwarePulse, 0)})
      rows.Add(p);
    rows.Add(Pair(ioboard::kTriggerCount, board_.Io().reg03));
    rows.Add(vantrel::Pause(d_.primeMs));
    rows.Add(Hold(true));
    rows.Add(Sen(sen::kLineLength, line_ & 0xFF));
    rows.Add(Sen(sen::kLineLength + 1, line_ >> 8));
    rows.Add(Hold(false));
    return SendBulkRows(cam(), rows);
  }

  // A trigger mode on a primed board, the stream held: the sensor's
  // trigger switched on only when leaving video mode.
  HRESULT SwitchPrimed() {
    CSonyCmos& c = cam();
    CIoUsb& io = board_.Io();
    const bool fromVideo = switchedMode_ == 0;
    switch (c.triggerMode) {
      case 1:
        if (fromVideo) ArmTrigger(1);
        io.SetTriggerSource(kSoftwareSource);
        Prime();
        side().ResendExposure();
        break;
      case 2:
        if (fromVideo) ArmTrigger(1);
        c.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        io.WriteTriggerSource(kSoftwareSource);
        Prime();
        side().ResendExposure();
        io.SetTriggerSource(io.triggerSource);
        break;
      default:
        HoldStream(false);
        LOG_ERROR("%s: trigger mode %u, invalidarg", "SetTriggerMode", c.triggerMode);
        return E_INVALIDARG;
    }
    switchedMode_ = c.triggerMode;
    c.DdrFlush();
    HoldStream(false);
    return S_OK;
  }

  const swirsony::Board& d_;
  SonyIoLineBoard& board_;
  SensorState st_;             // the camera's state as the last operation saw it
  uint32_t switchedMode_ = 0;  // the trigger mode the last switch went to (0: video)
  uint32_t line_, baseLine_;
  uint32_t winW_, winH_;
  uint32_t minFrame_, readoutFrame_;
};

}  // namespace

std::unique_ptr<Sensor> NewSwirSonySensor(const swirsony::Board& desc, SonyIoLineBoard& board) {
  return std::make_unique<SwirSonySensor>(desc, board);
}

}  // namespace vantrel
