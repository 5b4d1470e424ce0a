// The family camera of the cooled 1600 x 1100 sensor on the board with an
// I/O block (cooled_1600_io.h): the sensor's lists as bulk records through
// the bridge, the exposure in the sensor's shutter and frame length with
// the board's timing beside them in one list, the line of the bandwidth
// share, the frame memory of the window, the I/O block's trigger, start
// step and sequencer, and the cooler switched through its power register.
#include "models/common/cooled_1600_io.h"

#include <cmath>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board_io_trigger.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace cool = poweredcooling::reg;

constexpr uint16_t kChipId = 0x432A;
constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};
// The trailer's ticks a microsecond.
constexpr double kTickMHz = 100.0;
// The sensor's line clock and the I/O block's ticks a microsecond.
constexpr double kLineMHz = 74.0371, kIoTicks = 50.0;
// 10 seconds of line clocks: frames of one clock at the precise rate's unit.
constexpr uint32_t kFrameClock10 = 740371000;
constexpr uint32_t kFullWidth = 1600, kFullHeight = 1100;
// The frame's lines beyond the window, the shutter's least lines, the
// longest frame.
constexpr uint32_t kFrameExtra = 76, kShutterMin = 12, kLongestFrame = 0xFFFFFF;
// The line length at full bandwidth: the fast link's, USB 2.0's at 8 and at
// more bits.
constexpr uint32_t kFastLine = 640, kSlowLine = 3320, kSlowLineWide = 6640;

// Sensor registers (through the bridge).
namespace sensor {
constexpr uint16_t kHold = 0x0234, kStandby = 0x0200, kOutputHold = 0x020C;
constexpr uint16_t kShutter = 0x0440, kFrame = 0x02D4, kLine = 0x02D8, kGain = 0x0714;
constexpr uint16_t kReadoutMode = 0x0600, kReadoutTiming = 0x0430;
constexpr uint16_t kWindowMode = 0x0304, kWindow = 0x0320;  // right margin, top, width + 8, height + 8
constexpr uint16_t kHighGain = 0x0710;
}  // namespace sensor

// Board registers.
constexpr uint16_t kCropWidth = bulkreg::kCropWidth, kCropHeight = bulkreg::kCropHeight;
constexpr uint16_t kCropLeft = bulkreg::kCropLeft, kCropTop = bulkreg::kCropTop;
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 0x22;
constexpr uint16_t kTriggerGate = ioboard::kSensorTrigger, kBurst = ioboard::kTriggerCount,
                   kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kTimingStart = 0xEC32, kStream = bulkreg::kStream;
// The exposure's ticks, the fixed ticks, the read-out, the loop period,
// the shutter and its delay (high words first), the end of the set.
constexpr uint16_t kExpoHigh = ioboard::kExposureHigh, kExpoLow = ioboard::kExposureLow,
                   kFixed = ioboard::kExposureOffset, kReadHigh = ioboard::kFramePeriodHigh,
                   kReadLow = ioboard::kFramePeriodLow;
constexpr uint16_t kLoopHigh = ioboard::kLoopPeriodHigh, kLoopLow = ioboard::kLoopPeriodLow,
                   kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow;
constexpr uint16_t kDelayHigh = 0xEC1C, kDelayLow = 0xEC1D, kTimingEnd = 0xEC20;
constexpr uint16_t kEntryIndex = ioboard::kSequencerIndex, kEntryExpoHigh = 0xEC44, kEntryExpoLow = 0xEC46;
constexpr uint16_t kEntryGainHigh = wideio::kEntryGain, kEntryGain = wideio::kEntryGainLow;
constexpr uint8_t kSoftwareSource = 5;
// The start step's dummy exposure and the frames one pulse gives.
constexpr uint32_t kStartStepMicros = 50;
constexpr uint16_t kStartStepFrames = 2;

// The cooler's block: fan, drive and the description's limit 20 ms apart
// before it is powered; a failing write is reported and leaves it off. Its
// power-down goes on past a failing write.
constexpr poweredcooling::TecBlock Block(uint16_t limit) {
  return {cool::kPower, cool::kFan, cool::kTecDrive, cool::kTecLimit, limit, cool::kTecOff, true, cool::kFanOff,
          true,         true};
}

// The colour model's offset list: two words of all ones.
constexpr uint16_t kOffsets[2] = {0xFFFF, 0xFFFF};

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, kFastLine, kFullHeight, 1};

// The I/O block's ticks of an exposure past the sensor's 5 us, kept within
// 32 bits.
uint32_t ExposureTicks(uint32_t micros) {
  const double ticks = (micros - 5.0) * kIoTicks;
  return ticks <= 0 ? 0 : ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
}

class Cooled1600IoCamera : public SonyBulkBoard<Cooled1600IoCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, kTickMHz);
  static constexpr double kIoClockScale = kIoTicks;

  Cooled1600IoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled1600IoDesc& desc)
      : SonyBulkBoard(kBulk, model, cfg, path),
        d_(desc),
        tec_(Block(desc.tecLimit)),
        target_(BoardCooling::Writes::kSettled) {
    StoreWindow(kFullWidth, kFullHeight, 0, 0);
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return boardio::Caps(
        *this, devcap::kSequencer | devcap::kUart | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t ticks = ExposureTicks(micros);
    const double n = std::trunc((micros - 5.0) * kLineMHz / line_ + 0.5);
    uint32_t lines = n >= 4294967296.0 || n < 0 ? 0 : static_cast<uint32_t>(n);
    if (lines == 0) lines = 1;
    const uint32_t rate = Pl().preciseRate.load();
    const uint32_t readTicks = static_cast<uint32_t>((winH_ + 100.0) * line_ * kIoTicks / kLineMHz);
    // Before any precise rate the frame is the shortest and the loop open.
    const uint32_t loopTicks = rate ? static_cast<uint32_t>((10000000 / rate) * kIoTicks) : 0;
    uint32_t frame = rate ? kFrameClock10 / (rate * line_) : 0;
    if (frame < minFrame_) frame = minFrame_;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", frame, rate, line_, readTicks, loopTicks);
    uint32_t shutter = kShutterMin;
    if (lines + kShutterMin < frame)
      shutter = frame - lines;
    else
      frame = lines + kShutterMin > kLongestFrame ? kLongestFrame : lines + kShutterMin;
    uint32_t delay = 0;
    if (!triggerMode) {
      const double g = std::trunc((shutter + 4.0) * line_ / kLineMHz);
      delay = g > 0 ? static_cast<uint32_t>(g * kIoTicks) : 1;
    }
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1);
    for (uint16_t i = 0; i < 3; ++i) list.Bridge(sensor::kShutter + i, (shutter >> (8 * i)) & 0xFF);
    for (uint16_t i = 0; i < 3; ++i) list.Bridge(sensor::kFrame + i, (frame >> (8 * i)) & 0xFF);
    list.Bridge(sensor::kHold, 0).B(kExpoHigh, ticks >> 16).B(kExpoLow, ticks & 0xFFFF);
    list.B(kFixed, static_cast<uint32_t>(kIoTicks * 5.0));
    list.B(kReadHigh, readTicks >> 16).B(kReadLow, readTicks & 0xFFFF);
    list.B(kLoopHigh, loopTicks >> 16).B(kLoopLow, loopTicks & 0xFFFF);
    list.B(kShutterHigh, shutter >> 16).B(kShutterLow, shutter & 0xFFFF);
    list.B(kDelayHigh, delay >> 16).B(kDelayLow, delay & 0xFFFF).B(kTimingEnd, 0);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1)
        .Bridge(sensor::kGain, code & 0xFF)
        .Bridge(sensor::kGain + 1, (code >> 8) & 1)
        .Bridge(sensor::kHold, 0);
    return SendBulk(*this, list);
  }

  // In a trigger mode: the trigger readout, the software source (not
  // stored) and two frames of a short exposure on one pulse, then the
  // stored count, exposure and source again. The flush in every mode.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr = SwitchReadout(1);
      if (hr < 0) return hr;
      Io().WriteTriggerSource(kSoftwareSource);
      SetExpoTime(kStartStepMicros);
      BulkList pulse(kBoardTarget);
      pulse.B(kBurst, kStartStepFrames).B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
      if ((hr = SendBulk(*this, pulse)) < 0) return hr;
      host::SleepMs(20);
      bWriteReg(kBurst, Io().reg03);
      Pl().CallExpoProcBoth();
      if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    }
    return DdrFlush();
  }

  // The depth flag with the frame memory's strobe raised around a FIFO
  // reset; the line and the frame memory follow.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  // Video resumes the stream before the settings go out again.
  void SetTriggerMode() override {  // 22
    boardio::SwitchSensorTriggerMode(
        *this, Io(), Pl(), [this](uint8_t on) { SwitchReadout(on); }, true);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) {
      if (!(GetCaps() & devcap::kLoopTrigger)) return SwitchReadout(0);
      if ((hr = bWriteReg(kBurst, 0xFFFF)) < 0) return hr;
      return SoftwarePulse();
    }
    if (count == 0) {
      // Stopped and re-armed; the first failure is the result.
      HRESULT first = Pause(true);
      host::SleepMs(10);
      const auto keep = [&first](HRESULT r) {
        if (first >= 0 && r < 0) first = r;
      };
      keep(SwitchReadout(0));
      keep(Io().SetIoReg03(1));
      host::SleepMs(1);
      keep(SwitchReadout(1));
      host::SleepMs(1);
      keep(DdrFlush());
      keep(Pause(false));
      host::SleepMs(10);
      return first < 0 ? first : S_OK;
    }
    if ((hr = Io().SetIoReg03(count)) < 0) return hr;
    return SoftwarePulse();
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, tec_); }   // 33
  HRESULT SetTECTarget(int32_t target) override { return target_.SetTecTarget(*this, target); }  // 34

  HRESULT SetFan(int32_t level) override {  // 35
    if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDown(*this, tec_);
    host::SleepMs(20);
    return bWriteReg(cool::kFan, 0);
  }

  HRESULT SetCG(int32_t mode) override { return WriteBridged(sensor::kHighGain, mode ? 1 : 0); }  // 36

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return ReadWokenTemperature(*this, cool::kTemperature, powerSwitch != 0, tenths, true);
  }

  HRESULT SetRealtime(bool on) override { return bWriteReg(bulkreg::kSlots, on ? 0 : slots_); }  // 50

  // In a trigger mode with the loop trigger, the read-out's limits;
  // otherwise the shortest frame's and the longest's at full bandwidth.
  uint32_t GetMaxFrameRate() override {  // 51
    if (triggerMode && (GetCaps() & devcap::kLoopTrigger))
      return static_cast<uint32_t>(10000000.0 / ((winH_ + 100.0) * line_ / kLineMHz + 1));
    return kFrameClock10 / (minFrame_ * line_);
  }
  uint32_t GetMinFrameRate() override {  // 52
    if (triggerMode && (GetCaps() & devcap::kLoopTrigger))
      return static_cast<uint32_t>(10000000.0 / (line_ * 885.1643297752073 + 15000000.0));
    return static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * 16777214)) + 1;
  }

  // The shortest frame of the window, its frame memory, the line of the
  // share; with `apply` the precise rate again.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    minFrame_ = winH_ + kFrameExtra;
    SetDdrFrameRowPackets(winW_, winH_);
    baseLine_ = FastLink() ? kFastLine : HighBitDepth() ? kSlowLineWide : kSlowLine;
    line_ = LineAtBandwidth(baseLine_, static_cast<uint8_t>(percent));
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kHold, 1)
        .Bridge(sensor::kLine, line_ & 0xFF)
        .Bridge(sensor::kLine + 1, (line_ >> 8) & 0xFF)
        .Bridge(sensor::kHold, 0);
    SendBulk(*this, list);
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  WordList GetWordList() override {  // 64
    if (!d_.colour) return CSonyCmos::GetWordList();
    if (fpgaVersion < d_.offsetsVersion) return {kOffsets, 0};
    return {kOffsets, 2};
  }

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    return boardio::SetSequencerMode(*this, Pl(), static_cast<uint8_t>(mode));
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const uint32_t ticks = ExposureTicks(micros);
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryExpoHigh, ticks >> 16).B(kEntryExpoLow, ticks & 0xFFFF);
    return SendBulk(*this, list);
  }

  // One more than the direct gain's code.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryGainHigh, 0).B(kEntryGain, GainCode(gain, kGainSteps01dB) + 1u);
    return SendBulk(*this, list);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override { return poweredcooling::ReadTecVoltage(*this, voltage); }  // 83

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: all zero is the whole frame; the sensor counts the window's
  // columns from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top));
    SetBandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // The sensor's window (w, h, `c` from the right edge, `d` from the top)
  // and the board's crop in one list, then the frame memory and its flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t c, uint16_t d) override {
    StoreWindow(w, h, 0, d);
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kWindowMode, 3).Bridge(sensor::kWindow, c & 0xFF).Bridge(sensor::kWindow + 1, (c >> 8) & 0x1F);
    list.Bridge(sensor::kWindow + 2, d & 0xFF).Bridge(sensor::kWindow + 3, (d >> 8) & 0x0F);
    list.Bridge(sensor::kWindow + 4, (w + 8) & 0xFF).Bridge(sensor::kWindow + 5, ((w + 8) >> 8) & 0x1F);
    list.Bridge(sensor::kWindow + 6, (h + 8) & 0xFF).Bridge(sensor::kWindow + 7, ((h + 8) >> 8) & 0x0F);
    list.B(kCropWidth, w / 4).B(kCropHeight, h).B(kCropLeft, kCropLeftValue).B(kCropTop, kCropTopValue);
    SendBulk(*this, list);
    SetDdrFrameRowPackets(w, h);
    return DdrFlush();
  }

  // ICam 194: the sensor maker's set-up, the clocks, the depth flag with the
  // levels, the readout (its result not looked at), the whole window; then
  // the sensor out of standby and the board's timing and stream.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = Send(d_.setUp);
    if (hr < 0 || (hr = Send(d_.clocks)) < 0) return hr;
    std::vector<BulkRecord> levels = {Board(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0)};
    levels.insert(levels.end(), d_.levels.records, d_.levels.records + d_.levels.count);
    if ((hr = SendBulk(*this, levels.data(), levels.size())) < 0) return hr;
    Send(d_.readout);
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    if (!d_.colour) {
      const BulkRecord end[] = {BridgeRecord(sensor::kStandby, 0), BulkPause(25), BridgeRecord(sensor::kOutputHold, 0),
                                Board(kTimingStart, 1), Board(kStream, 1)};
      return SendBulk(*this, end, 5);
    }
    if ((hr = WriteBridged(sensor::kStandby, 0)) < 0) return hr;
    host::SleepMs(25);
    if ((hr = WriteBridged(sensor::kOutputHold, 0)) < 0 || (hr = IspSetup(4, 1)) < 0) return hr;
    if ((hr = bWriteReg(kTimingStart, 1)) < 0) return hr;
    return bWriteReg(kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = WriteBridged(sensor::kStandby, 1);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: with the offset list, the processor off for a raw still and
  // on after it, then the flush.
  HRESULT StillSwitch(uint32_t, int32_t, int32_t still) override {
    if (GetWordList().count == 0) return S_OK;
    IspEn(still == 0);
    return DdrFlush();
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Cooled1600IoCamera>&>(*this); }

  HRESULT Send(const BulkSpan& s) { return SendBulk(*this, s.records, s.count); }

  // The sensor's readout switch (0 video, 1 trigger) in standby and the
  // board's gate; out of standby 10 ms after.
  HRESULT SwitchReadout(uint8_t m) {
    BulkList list(kBoardTarget);
    list.Bridge(sensor::kStandby, 1)
        .Bridge(sensor::kOutputHold, 1)
        .Bridge(sensor::kHold, 1)
        .Bridge(sensor::kReadoutMode, m);
    list.Bridge(sensor::kReadoutTiming, 0x31 + 2 * m)
        .Bridge(sensor::kHold, 0)
        .Bridge(sensor::kStandby, 0)
        .B(kTriggerGate, m);
    const HRESULT hr = SendBulk(*this, list);
    if (hr < 0) return hr;
    host::SleepMs(10);
    return WriteBridged(sensor::kOutputHold, 0);
  }

  // A software pulse when the software source is chosen or software
  // triggers are mixed in; its result.
  HRESULT SoftwarePulse() {
    if (Io().triggerSource != kSoftwareSource && !(triggerMode == 2 && triggerParam)) return S_OK;
    BulkList list(kBoardTarget);
    list.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    return SendBulk(*this, list);
  }

  const Cooled1600IoDesc& d_;
  poweredcooling::TecBlock tec_;
  BoardCooling target_;  // the cooler's target through a single-precision degree
  uint32_t minFrame_ = 1172;
  uint32_t baseLine_ = kFastLine;
};

}  // namespace

ICam* NewCooled1600IoCamera(const Cooled1600IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled1600IoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
