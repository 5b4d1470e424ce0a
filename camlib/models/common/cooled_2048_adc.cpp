// The monochrome 2048 x 2048 cameras (chip 0x1200), cooled or not, whose
// board trains the sensor's converters at every start and at every switch between its
// 11-bit formats (RAW8, RAW11, HDR11HL) and its 12-bit ones
// (cooled_2048_adc_desc.h). Lines are the format group's base and a speed's
// extra of 50 MHz clocks; the board crops the window, keeps frames in its
// memory, merges HDR, sharpens and denoises, runs an exposure sequencer and
// holds frames back for triggers (0x1F04: 0xFFFF free-running, 0 armed, or
// the burst count). Its converters' two modes, each re-trained with the
// words of its group, the global reset and low-noise words they choose and
// trigger holding at the board's 0x1F00 registers are its own; a model's
// description names the cooling, the capabilities and which flag asks for
// low noise. A converter training that fails at a format switch is traced,
// since the format's slot returns nothing.
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/sony_boards.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board_training.h"
#include "models/common/cooled_2048_adc_desc.h"
#include "models/common/hdr_hl_board.h"
#include "models/common/hdr_hl_camera.h"
#include "models/common/memory_hold_board.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace cooled2048adc;

constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
constexpr uint8_t kLowNoiseMode = 3;  // the conversion-gain word with high full well and no global reset
constexpr uint32_t kBlankLines = 12;
constexpr uint32_t kPrimingUs = 100;
// Capabilities beyond the I/O board's: sharpening from board version 265,
// global reset from 268.
constexpr uint16_t kSharpenVersion = 265, kGlobalResetVersion = 268;
constexpr devcap::CapsRule kCaps = {kIoBoardCaps | devcap::kDenoise | devcap::kHdrKb, devcap::kIspBlack, 56, false};
// The uncooled board's: every capability always.
constexpr devcap::CapsRule kUncooledCaps = {kIoBoardCaps | devcap::kDenoise | devcap::kHdrKb | devcap::kGlobalReset |
                                            devcap::kHwUsm};
// The uncooled board's thermometer and its EEPROM record.
constexpr uint16_t kSensorTemperature = 0x1110;
constexpr uint32_t kTemperatureRecordAt = 92, kTemperatureValuesAt = 96;

namespace reg {
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth;  // 1: more than 8 bits a sample
constexpr uint16_t kCgMode = 0x0C00;
constexpr uint16_t kReadout = 0x0D00, kReadoutSpare = 0x0E00;
constexpr uint16_t kLowNoise = 0x0F00;
constexpr uint16_t kWord0 = 0x1000, kWord2 = 0x1002, kWord7 = 0x1007, kWord8 = 0x1008;
constexpr uint16_t kWord9 = 0x1009, kWord10 = 0x100A, kWord11 = 0x100B, kWord13 = 0x100D;
constexpr uint16_t kApply = hdrhl::kApply, kRelease = hdrhl::kRelease;
constexpr uint16_t kLinesHigh = 0x1F05, kLinesLow = 0x1F06;
constexpr uint16_t kLineExtra = 0x1F0B;
constexpr uint16_t kHdrK = bulkboard::kHdrFactor, kHdrB = bulkboard::kHdrOffset;
constexpr uint16_t kDenoiseMode = boardfilters::kControl;  // 8 at the start
constexpr uint16_t kExposureLow = wideio::kExposureLow;
constexpr uint16_t kGlobalReset = 0xEC69;
constexpr uint16_t kSeqRestHigh = 0xEC47, kSeqRestLow = 0xEC48, kSeqLinesHigh = wideio::kEntryShutterHigh,
                   kSeqLinesLow = wideio::kEntryShutterLow;
constexpr uint16_t kSeqClocksHigh = 0xEC44, kSeqClocksLow = 0xEC46;
constexpr uint16_t kStream = ioboard::kStream;
}  // namespace reg

// The gain words an HDR format keeps (11-bit group, 12-bit group).
inline constexpr RegRow kHdrGain11[] = {
    {reg::kWord11, 0xA810}, {reg::kWord10, 0x0915}, {reg::kWord9, 0x099F}, {reg::kWord7, 0x89F1}};
inline constexpr RegRow kHdrGain12[] = {
    {reg::kWord11, 0xB010}, {reg::kWord10, 0x0004}, {reg::kWord9, 0xC19E}, {reg::kWord7, 0x89F1}};
// High full well without global reset in the 12-bit group.
inline constexpr RegRow kHighFullWell[] = {{reg::kCgMode, kLowNoiseMode}, {reg::kLowNoise, 1},   {reg::kWord13, 0xE47F},
                                           {reg::kWord8, 0x47E5},         {reg::kWord2, 0x89E6}, {reg::kWord0, 0x7103}};
constexpr uint16_t kPlainWord13 = 0xE67F, kPlainWord8 = 0x67E5;
// Global reset's words 0x1002 and 0x1000 (off, on).
constexpr uint16_t kResetWord2[2] = {0x29E6, 0xD9E6}, kResetWord0[2] = {0x7503, 0x7103};
// One frame, one software pulse.
inline constexpr RegRow kPrimingPulse[] = {{ioboard::kTriggerCount, 1},
                                           {ioboard::kSoftwarePulse, 0},
                                           {ioboard::kSoftwarePulse, 1},
                                           {ioboard::kSoftwarePulse, 0}};

class Cooled2048Adc : public HdrHlCamera<Cooled2048Adc> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(trainedboard::kChipId, kTickMHz);
  static constexpr double kIoClockScale = kClockMHz;

  Cooled2048Adc(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled2048AdcDesc& d)
      : HdrHlCamera(model, cfg, path), d_(d) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, trainedboard::kOpen); }  // PlBase 1

  void IspEnable() override { memoryhold::EnableIsp(*this); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    if (!d_.cooled) return BoardCapsOf(*this, kUncooledCaps);
    uint32_t caps = BoardCapsOf(*this, kCaps);
    if (fpgaVersion >= kGlobalResetVersion) caps |= devcap::kGlobalReset;
    if (fpgaVersion >= kSharpenVersion) caps |= devcap::kHwUsm;
    return caps;
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    base_ = LineBase(Eleven());
    const uint32_t lines = LinesOf(time), idle = IdleOf(lines);
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, idle >> 16), Pair(ioboard::kFramePeriodLow, idle),
                           Pair(ioboard::kShutterHigh, idle >> 16), Pair(ioboard::kShutterLow, idle));
    return SendBulkRows(*this, rows);
  }

  // An HDR format keeps its fixed words unless high full well without
  // global reset runs in the 12-bit group; high full well keeps the fine
  // step at 34.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool eleven = Eleven();
    if (Hdr(Pl().pixelFormat) && !(HighFullWell() && eleven == false)) {
      if (eleven) return SendBulkRows(*this, kHdrGain11);
      return SendBulkRows(*this, kHdrGain12);
    }
    hdrhl::GainSteps s = hdrhl::GainStepsOf(gain);
    if (LowNoise()) s.fine = 34;
    const uint32_t a = s.coarse;
    const RowList<4> rows(Pair(reg::kWord11, a * 8 + (eleven ? 0xA800 : 0xB000)),
                          Pair(reg::kWord10, ((a >> 3) & 7) + (eleven ? 0x0910 : 0)),
                          Pair(reg::kWord9, a * 8192 + (eleven ? 0x099F : 0x019E)),
                          Pair(reg::kWord7, s.fine * 1024u + 0x01F1));
    return SendBulkRows(*this, rows);
  }

  // The frame memory for the window, then the line extra for the speed,
  // the link, the format group, the resolution and the sample width.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool fast = Cam::model && (Cam::model->flag & kFastLink) != 0;
    extra_ = LineExtra(fast, Eleven(), Pl().resolution == 0, Pl().IsHighBitDepth(), speed);
    return bWriteReg(reg::kLineExtra, extra_);
  }

  // In a trigger mode the board released and armed again with the
  // software source for the priming shot, then its stored source and the
  // mixed flag; every start ends with the flush.
  HRESULT StartStep() override {  // 19
    if (triggerMode) {
      HRESULT hr;
      if ((hr = ArmTrigger(false)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = hdrhl::Arm(*this)) < 0) return hr;
      Io().WriteTriggerSource(kSoftwareSource);
      Prime();
      host::SleepMs(50);
      Pl().CallExpoProcBoth();
      Io().SetTriggerSource(Io().triggerSource);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    return DdrFlush();
  }

  // The stream paused; the converters trained again when the format
  // crosses between the groups (a failed training traced); the merge or
  // the conversion gain; the sample width with the frame memory held.
  void SetPixelFormat(uint8_t previous) override {  // 21
    const uint8_t format = Pl().pixelFormat;
    Pause(true);
    HRESULT hr = S_OK;
    if (ElevenBit(format) && (previous == pl::kRaw12 || previous == pl::kHdr12HL))
      hr = SetAdcMode(11);
    else if (!ElevenBit(format) && ElevenBit(previous))
      hr = SetAdcMode(12);
    if (hr < 0) LOG_ERROR("%s: 0x%08x", "SetPixelFormat", static_cast<uint32_t>(hr));
    if (Hdr(format)) {
      SetHdrKb(Pl().hdrK, Pl().hdrB);
      bWriteReg(reg::kCgMode, kHdrMerge);
    } else {
      bWriteReg(reg::kCgMode, Pl().GetCG());
    }
    Pl().CallExpoProcGain();
    bWriteReg(ioboard::kFlushStrobe, 1);
    // RAW8 narrows the samples again: the width the format before left
    // would have the board send 16-bit samples in 8-bit frames.
    bWriteReg(reg::kSampleWidth, format == pl::kRaw8 ? 0 : 1);
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(30);
    bWriteReg(ioboard::kFlushStrobe, 0);
    Pause(false);
  }

  // The stream paused around the switch; trigger modes take a priming shot
  // through the software source. The results are not looked at.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      ArmTrigger(false);
      bWriteReg(ioboard::kMixedTrigger, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1) {
      ArmTrigger(true);
      Io().SetTriggerSource(kSoftwareSource);
      Prime();
      Pl().CallExpoProcBoth();
      SetBurstCounter(Io().reg03);
    } else {
      ArmTrigger(true);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      Io().WriteTriggerSource(kSoftwareSource);
      Prime();
      Pl().CallExpoProcBoth();
      SetBurstCounter(Io().reg03);
      Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    Pause(false);
  }

  // 0xFFFF leaves trigger mode on the board, 0 re-arms it, any other count
  // is a burst, released at once when software triggers are taken.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return ArmTrigger(false);
    if (count == 0) {
      // A failure ends the re-arm, not the stream: it goes on either way.
      Pause(true);
      if ((hr = ArmTrigger(false)) >= 0) {
        host::SleepMs(10);
        if ((hr = hdrhl::Arm(*this)) >= 0) hr = DdrFlush();
      }
      Pause(false);
      host::SleepMs(10);
      return hr < 0 ? hr : S_OK;
    }
    return TriggerBurst(count);
  }

  // HDR keeps the merge; high full well without global reset takes its own
  // mode word.
  HRESULT SetCG(int32_t mode) override {  // 36
    if (Hdr(Pl().pixelFormat)) return bWriteReg(reg::kCgMode, kHdrMerge);
    if (HighFullWell()) mode = kLowNoiseMode;
    const HRESULT hr = bWriteReg(reg::kCgMode, static_cast<uint8_t>(mode));
    return hr < 0 ? hr : Pl().CallExpoProcBoth();
  }

  // The uncooled board's sensor thermometer through the EEPROM's record; a
  // failed read is returned.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (d_.cooled) return HdrHlCamera::GetTemperature(tenths);
    return ReadCalibratedTemperature(*this, kSensorTemperature, calibration_, tenths);
  }

  HRESULT SetLowNoise(int32_t) override { return ApplyConversionGain(); }  // 39

  // Not available in the 11-bit group.
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    if (Eleven()) return bWriteReg(reg::kGlobalReset, 0);
    const int i = on ? 1 : 0;
    const RowList<3> rows(Pair(reg::kGlobalReset, i), Pair(reg::kWord2, kResetWord2[i]),
                          Pair(reg::kWord0, kResetWord0[i]));
    HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0) return hr;
    ApplyConversionGain();
    return ExposeAgain();
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
    if (hr < 0) return hr;
    if (!on) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // An entry's lines, clocks and the idle rest of its frame at the line
  // the exposure last took.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time), idle = IdleOf(lines);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, idle >> 16),
                          Pair(reg::kSeqRestLow, idle), Pair(reg::kSeqLinesHigh, lines >> 16),
                          Pair(reg::kSeqLinesLow, lines), Pair(reg::kSeqClocksHigh, clocks >> 16),
                          Pair(reg::kSeqClocksLow, clocks));
    return SendBulkRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return hdrhl::SetSequencerGain(*this, index, gain);
  }

  // K x 1.28; B x 3.33 in the 11-bit group, as it is otherwise.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    const auto bk = Eleven() ? static_cast<uint32_t>(b * 3.33) : b;
    const RowList<2> rows(Pair(reg::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(reg::kHdrB, bk));
    return SendPairRows(*this, rows);
  }

  HRESULT SetHdrGain(uint32_t gains) override {  // 100
    return SendBulkRows(*this, hdrhl::HdrGainRows(gains, Eleven()));
  }

  // ICam 194: the calibration bytes (and the uncooled board's temperature
  // record), the sample width, the converters trained, the resolution, the
  // converters' mode, the conversion gain and the HDR factors; the stream
  // starts last. A failing sample width or training (the mode's too: a
  // stream on an untrained link is no start) fails the start.
  HRESULT SensorInit(uint32_t) override {
    hdrhl::CopyCalibration(*this);
    if (!d_.cooled) ReadTemperatureCalibration(*this, kTemperatureRecordAt, kTemperatureValuesAt, &calibration_);
    HRESULT hr = bWriteReg(reg::kSampleWidth, Pl().IsHighBitDepth() ? 1 : 0);
    if (hr < 0 || (hr = InitAdcTrainingState()) < 0) return hr;
    SetResolution();
    bWriteReg(reg::kDenoiseMode, boardfilters::kOffValue);
    const uint8_t format = Pl().pixelFormat;
    if ((hr = SetAdcMode(format == pl::kRaw11 || format == pl::kHdr11HL ? 11 : 12)) < 0) return hr;
    bWriteReg(reg::kCgMode, format == pl::kHdr11HL || format == pl::kHdr12HL ? kHdrMerge : Pl().GetCG());
    SetHdrKb(Pl().hdrK, Pl().hdrB);
    return bWriteReg(reg::kStream, 1);
  }
  HRESULT Standby() override { return S_OK; }  // ICam 195: nothing to stop

  // The window, then the speed forced, 100 ms, the timing applied,
  // exposure and gain, the flush.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    SendWindow(w, h, x, y);
    Pl().SetSpeed(Pl().speed, true);
    host::SleepMs(100);
    bWriteReg(reg::kApply, 1);
    Pl().CallExpoProcBoth();
    return DdrFlush();
  }

 private:
  bool Eleven() { return ElevenBit(Pl().pixelFormat); }
  // The low-noise flag without global reset.
  bool HighFullWell() { return LowNoise() && !Pl().globalReset; }
  bool LowNoise() { return d_.lowNoiseSetting ? Pl().GetLowNoise() : Pl().highFullwell != 0; }
  // The lines of `time` at the line of extra and base, rounded; 0 past 32
  // bits, at least 1.
  uint32_t LinesOf(uint32_t time) const {
    const double v = time * kClockMHz / (extra_ + base_) + 0.5;
    const uint32_t lines = v > 4294967295.0 ? 0u : static_cast<uint32_t>(v);
    return lines ? lines : 1u;
  }
  // The frame's lines past the exposure in clocks, at least one line.
  uint32_t IdleOf(uint32_t lines) const {
    const uint32_t line = extra_ + base_;
    return lines < winH_ + kBlankLines ? line * (winH_ + kBlankLines - lines) : line;
  }

  // The set-up words of the format's group, the training, then the timing
  // applied.
  HRESULT InitAdcTrainingState() {
    RowList<12> words;
    const bool hdr = Hdr(Pl().pixelFormat);
    for (const RegRow& r : Eleven() ? kAdc11 : kAdc12)
      words.Add(r.reg == reg::kWord8 && Eleven() && hdr ? RegRow{r.reg, kAdc11HdrWord8} : r);
    HRESULT hr = SendBulkRows(*this, words);
    if (hr < 0 || (hr = trainedboard::TrainLink(*this, kTraining, 1)) < 0) return hr;
    return (hr = bWriteReg(reg::kApply, 1)) < 0 ? hr : S_OK;
  }

  // The converters' bits: 11 with the mode words and global reset off
  // before the training; 12 trained first, then global reset's and the
  // mode words; the resolution, the speed and the exposure again.
  HRESULT SetAdcMode(int bits) {
    HRESULT hr;
    if (bits == 11) {
      const RowList<3> rows(Pair(reg::kCgMode, Pl().GetCG()), Pair(reg::kLowNoise, 0), Pair(reg::kGlobalReset, 0));
      if ((hr = SendBulkRows(*this, rows)) < 0 || (hr = InitAdcTrainingState()) < 0) return hr;
    } else {
      if ((hr = InitAdcTrainingState()) < 0) return hr;
      if (Eleven())
        bWriteReg(reg::kGlobalReset, 0);
      else
        SetGlobalReset(Pl().globalReset);
    }
    SetResolution();
    Pl().SetSpeed(Pl().speed, true);
    return ExposeAgain();
  }

  // The mode words: the 11-bit group's two; the 12-bit group's with high
  // full well or global reset, then the gain again.
  HRESULT ApplyConversionGain() {
    const uint16_t cg = Pl().GetCG();
    if (Eleven()) return SendBulkRows(*this, RowList<2>(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0)));
    HRESULT hr;
    if (HighFullWell()) {
      hr = SendBulkRows(*this, kHighFullWell);
    } else {
      const int i = Pl().globalReset ? 1 : 0;
      const RowList<6> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0), Pair(reg::kWord13, kPlainWord13),
                            Pair(reg::kWord8, kPlainWord8), Pair(reg::kWord2, kResetWord2[i]),
                            Pair(reg::kWord0, kResetWord0[i]));
      hr = SendBulkRows(*this, rows);
    }
    return hr < 0 ? hr : Pl().CallExpoProcGain();
  }

  HRESULT SetResolution() {
    SetWindow(BinnedWidth(), BinnedHeight(), 0, 0);
    bWriteReg(reg::kReadout, Pl().resolution);
    return bWriteReg(reg::kReadoutSpare, 0);
  }

  // Armed, or released with exposure and gain again; each failure ends it.
  HRESULT ArmTrigger(bool on) {
    if (on) return hdrhl::Arm(*this);
    const HRESULT hr = hdrhl::Release(*this);
    return hr < 0 ? hr : Pl().CallExpoProcBoth();
  }

  // One frame released and applied, a short exposure, one software pulse.
  HRESULT Prime() {
    bWriteReg(reg::kRelease, 1);
    bWriteReg(reg::kApply, 1);
    SetExpoTime(kPrimingUs);
    return SendBulkRows(*this, kPrimingPulse);
  }

  const Cooled2048AdcDesc& d_;
  TemperatureCalibration calibration_;
  uint32_t extra_ = 16;  // the speed's part of the line
  uint32_t base_ = 560;  // the format group's part of the line
};

}  // namespace

ICam* NewCooled2048AdcCamera(const Cooled2048AdcDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled2048Adc>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
