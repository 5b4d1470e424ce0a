// ATR3CMOS04190KMA: the cooled monochrome 2048 x 2048 camera (chip 0x1200, opened as
// MTR3CMOS04160KPA is) on a board that crops the window, keeps frames in its
// memory and times lines of 518 clocks of 25 MHz plus an extension chosen by
// the speed level. Every start trains the board's link to the sensor (up to
// ten rounds; a link that never trains fails the start). Gain is one of
// eight analogue stages, HDR has one fixed setting, the board sharpens and
// denoises, runs an exposure sequencer and holds frames back for triggers
// (0x1F04: 0xFFFF free-running, 0 armed, or the burst count). The TEC, fan
// and heater block is switched through the power register.
// A class of its own: its link training, line extensions and trigger
// holding at the board's 0x1F00 registers are no rule a board description
// holds. The later cooled cameras of this board (common/cooled_2048_trained.cpp)
// share its trigger counts (SonyIoBoardBase::TriggerRestarted).
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/packet_layout.h"
#include "models/group04/atr3cmos04190kma.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos04190kma;
namespace pc = poweredcooling;

constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = mtr3cmos04160kpa::kOpen;
  s.roi = kRoi;
  return s;
}
constexpr SonyIoSensor kSensor = IoSensor();

class Atr3cmos04190kma : public SonyIoBoard<Atr3cmos04190kma> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = kTickMHz;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Atr3cmos04190kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyIoBoard(kSensor, model, cfg, path) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kHdrKb | devcap::kDenoise});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time);
    const uint32_t m = 2 * Line() * (lines < winH_ + 12 ? winH_ + 72 - lines : 61);
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, m >> 16), Pair(ioboard::kFramePeriodLow, m),
                           Pair(ioboard::kShutterHigh, m >> 16), Pair(ioboard::kShutterLow, m));
    return SendPairRows(*this, rows);
  }

  // HDR has one fixed setting whatever the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (Pl().GetCG() == kHdrMode) return SendPairRows(*this, kHdrGain);
    const uint16_t stage = GainStage(gain);
    const RowList<2> rows(Pair(reg::kGainMode, GainModeWord(stage)), Pair(reg::kGainStage, GainStageWord(stage)));
    return SendPairRows(*this, rows);
  }

  // The frame memory for the window, then the line for the speed level.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    ext_ = LineExtension(Link(), Resolution(), HighBitDepth(), level);
    return bWriteReg(reg::kLineLength, static_cast<uint16_t>(Line()));
  }

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (!triggerMode) {
      SetExpoTime(100);
      if ((hr = DdrFlush()) < 0) return hr;
      Pl().CallExpoProcBoth();
      return S_OK;
    }
    if ((hr = Arm()) < 0 || (hr = Io().WriteTriggerSource(5)) < 0 || (hr = SetExpoTime(100)) < 0 ||
        (hr = SendPairRows(*this, kPulse)) < 0 || (hr = Io().SetTriggerSource(Io().triggerSource)) < 0 ||
        (hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0)
      return hr;
    host::SleepMs(50);
    return (hr = DdrFlush()) < 0 ? hr : S_OK;
  }

  // The frame memory is held while the sample width changes and resized
  // through the speed level.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(kFlushStrobe, 1);
    bWriteReg(ioboard::kHighBitDepth, high ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(1);
    bWriteReg(kFlushStrobe, 0);
  }

  // The stream held; into a trigger mode one frame is triggered at once
  // when the board asks for none (0xEA00 reads 0); the burst count in force
  // is kept.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    uint16_t pending = 0, burst = 0;
    bReadReg(reg::kTriggerPending, &pending);
    bReadReg(reg::kBurstInForce, &burst);
    if (triggerMode == 0) {
      SetSensorTrigger(0);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else {
      if (Arm() >= 0) {
        if (triggerMode == 1) Io().SetTriggerSource(5);
        if (triggerMode != 1) bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        if (!pending) {
          SetExpoTime(50);
          if (triggerMode != 1) Io().WriteTriggerSource(5);
          SendPairRows(*this, kOneFrame);
        }
        if (triggerMode != 1) Io().SetTriggerSource(Io().triggerSource);
      }
    }
    DdrFlush();
    host::SleepMs(50);
    bWriteReg(ioboard::kTriggerCount, burst);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  // 0xFFFF leaves trigger mode on the board, 0 re-arms it, any other count
  // is a burst, released at once when software triggers are accepted.
  HRESULT Trigger(uint16_t count) override {  // 23
    return TriggerRestarted(
        count, [this] { return Arm(); }, [this](uint16_t n) { return SetBurstCounter(n); });
  }

  HRESULT SetHeat(uint16_t level) override { return pc::SetHeat(*this, level); }  // 32
  HRESULT SetTEC(int32_t on) override { return pc::SetTec(*this, on != 0); }      // 33
  HRESULT SetTECTarget(int32_t target) override {                                 // 34
    return BoardCooling().SetTecTarget(*this, target);
  }

  // Level 0 powers the block down; the others run the fan at a speed.
  HRESULT SetFan(int32_t level) override {  // 35
    if (level == 0) {
      pc::PowerDown(*this);
      return S_OK;
    }
    host::SleepMs(20);
    HRESULT hr = bWriteReg(pc::reg::kFan, 0);
    if (hr < 0) return hr;
    return bWriteReg(pc::reg::kFanSpeed, FanSpeed(level));
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteReg(reg::kCgMode, static_cast<uint16_t>(mode));
    Pl().CallExpoProcGain();
    return Pl().CallExpoProcBoth();
  }

  // Tenths of a degree; the register is latched by two writes while the
  // block is unpowered.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (!tenths) return E_POINTER;
    if (powerSwitch == 0) {
      for (int i = 0; i < 2; ++i) {
        if (bWriteReg(pc::reg::kTemperature, 0) < 0) return E_FAIL;
        host::SleepMs(1);
      }
    }
    uint16_t raw = 0;
    if (bReadReg(pc::reg::kTemperature, &raw) < 0) return E_FAIL;
    *tenths = static_cast<int16_t>(raw);
    return S_OK;
  }

  HRESULT SetSharpen(int32_t value) override { return SendPairRows(*this, boardfilters::SharpenRows(value)); }  // 55

  // The board's denoise tables and control word as one pair list.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    int16_t p[64] = {}, q[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), p, q);
    return SendPairRows(*this, boardfilters::DenoiseRows(p, q, control));
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(reg::kTriggerReset, 0);
    return triggerMode ? bWriteReg(reg::kTriggerReset, 1) : hr;
  }

  // The sequencer's entry: its lines, clocks and the rest of its frame.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const uint32_t lines = LinesOf(time);
    const auto clocks = static_cast<uint32_t>(time * kClockMHz);
    const uint32_t g = (ext_ + kSequencerLine) * (lines < winH_ + 12 ? winH_ + 12 - lines : 1);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, g >> 16),
                          Pair(reg::kSeqRestLow, g), Pair(reg::kSeqLinesHigh, lines >> 16),
                          Pair(reg::kSeqLinesLow, lines), Pair(reg::kSeqClocksHigh, clocks >> 16),
                          Pair(reg::kSeqClocksLow, clocks));
    return SendPairRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    return hr < 0 ? hr : bWriteReg(reg::kSeqStage, static_cast<uint16_t>(GainStage(gain) + 1));
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(pc::reg::kTecVoltage);
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    return S_OK;
  }

  // The I/O part's frames per trigger: in trigger mode the board releases
  // that many at once too.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (!frames) return E_INVALIDARG;
    HRESULT hr = bWriteReg(ioboard::kTriggerCount, frames);
    if (hr < 0) return hr;
    Io().reg03 = frames;
    if (triggerMode && (hr = bWriteReg(reg::kRelease, frames)) < 0) return hr;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return Pl().ExpoProcTime(true);
  }

  // The sample width, the link trained, the resolution's window and
  // readout, the conversion gain and HDR factors; the stream starts last.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0 || (hr = bWriteReg(reg::kSensorSetUp, reg::kSensorSetUpValue)) < 0) return hr;
    bWriteReg(reg::kTrain, 1);
    if ((hr = TrainLink()) < 0) return hr;
    bWriteReg(reg::kApply, 1);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
    const RowList<4> mode(Pair(reg::kReadout, Resolution()), Pair(reg::kReadoutSpare, 0), Pair(reg::kDenoiseControl, 8),
                          Pair(reg::kCgMode, Pl().GetCG()));
    WriteTable(mode);
    CUsb::SetHdrKb(Pl().hdrK, Pl().hdrB);
    bVenReq91();
    DdrFlush();
    return bWriteReg(ioboard::kStream, 1);
  }

  // The TEC and fan block powered down.
  HRESULT Standby() override { return pc::PowerDown(*this); }  // ICam 195

 protected:
  // On: the board armed and the frame memory flushed before the I/O unit
  // takes triggers; off: the I/O unit first, then the board free-running.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) return (hr = Arm(on)) < 0 ? hr : S_OK;
    if ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = SendPairRows(*this, kFreeRunning)) < 0)
      return hr;
    Pl().CallExpoProcBoth();
    return S_OK;
  }
  void AfterTriggerSwitch(bool) override {}

 private:
  uint32_t Line() const { return kLine + ext_; }

  // The board armed (no frame released), the frame memory flushed, then
  // the I/O unit in trigger mode `mode`; the first failure ends it.
  HRESULT Arm(uint8_t mode = 1) {
    HRESULT hr = bWriteReg(reg::kRelease, 0);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, mode);
  }

  // The exposure's lines, its first 237 clocks not counted; at least 1.
  uint32_t LinesOf(uint32_t time) const {
    const double v = (time - kExposureOffsetClocks / kClockMHz) * kClockMHz / Line() + 0.5;
    const uint32_t lines = v >= 4294967296.0 || v < 0 ? 0 : static_cast<uint32_t>(v);
    return lines ? lines : 1;
  }

  // Up to ten rounds after the training was started: the board reports 3
  // once trained, 1 while it still trains (asked once more); from the
  // second failed round on the link is reset and trained again.
  HRESULT TrainLink() {
    uint16_t status = 0;
    for (uint16_t round = 1;; ++round) {
      host::SleepMs(30);
      status = 0;
      bReadReg(reg::kTrainStatus, &status);
      if (status == kTraining) {
        host::SleepMs(2);
        bReadReg(reg::kTrainStatus, &status);
        if (status == kTrained) return S_OK;
      } else if (status == kTrained) {
        host::SleepMs(2);
        return S_OK;
      }
      if (round == kTrainings) break;
      if (round >= 2) {
        bWriteReg(reg::kTrainRetry, 1);
        host::SleepMs(10);
        bWriteReg(reg::kTrain, 1);
      }
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", status);
    return kChipTimeout;
  }

  // A window of w x h from (x, y); binned, the board reads twice the rows.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = Resolution() == 1 ? 2 : 1;
    const RowList<6> rows(Pair(reg::kCropTop, k * y), Pair(reg::kCropHeight, k * h), Pair(reg::kCropLeft, x),
                          Pair(reg::kCropWidth, w), Pair(reg::kSensorTop, k * y + 3),
                          Pair(reg::kSensorRows, k * h + 13));
    SendPairRows(*this, rows);
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(100);
    bWriteReg(reg::kApply, 1);
    Pl().CallExpoProcBoth();
    return DdrFlush();
  }

  // The frame memory for w x h frames with the board's 4104 bytes of
  // trailer, then the frame in 512-byte packets and a rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    const uint32_t bytes = w * h * bytesPerPixel + kFrameTrailerBytes;
    SendPairRows(*this, FrameMemory(bytes));
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  uint32_t ext_ = 0;  // clocks added to the sensor's line
  uint32_t winW_ = kWidth, winH_ = kWidth;
};

}  // namespace

ICam* NewAtr3cmos04190kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos04190kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
