// The monochrome 2048 x 2048 cameras (chip 0x1200), cooled or not, whose
// board trains the sensor's converters at every start and at every switch between its
// 11-bit formats (RAW8, RAW11, HDR11HL) and its 12-bit ones
// (cooled_2048_adc_desc.h). Lines are the format group's base and a speed's
// extra of 50 MHz clocks; the board crops the window, keeps frames in its
// memory, merges HDR, sharpens and denoises, runs an exposure sequencer and
// holds frames back for triggers at its release gate (0x1F04: 0xFFFF
// free-running, 0 armed, or the burst count), whose counts the board runs,
// a re-arm's first failure ending it. Its converters' two modes, each
// re-trained with the words of its group and the global reset and low-noise
// words they choose are its own; a model's
// description names the cooling, the capabilities and which flag asks for
// low noise. A converter training that fails at a format switch is traced,
// since the format's slot returns nothing. The generic camera on the Sony
// I/O-line board with a sensor of its own: its format groups with their
// training are no rule a sensor description holds, so the sensor runs the
// board's open, trigger switch, capability word, filters, real time and
// sequencer switch in the board's place; the uncooled board's sensor
// thermometer the board reads as its description names it.
#include <cstdint>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/sony_boards.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board_training.h"
#include "models/common/cooled_2048_adc_desc.h"
#include "models/common/hdr_hl_board.h"
#include "models/common/hdr_hl_camera.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sony_io_camera.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace cooled2048adc;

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
// The uncooled board's sensor thermometer and its EEPROM record.
constexpr CalibratedThermometer kUncooledThermometer = {0x1110, 92, 96};

namespace reg {
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth;  // 1: more than 8 bits a sample
constexpr uint16_t kCgMode = 0x0C00;
constexpr uint16_t kReadout = 0x0D00, kReadoutSpare = 0x0E00;
constexpr uint16_t kLowNoise = 0x0F00;
constexpr uint16_t kWord0 = 0x1000, kWord2 = 0x1002, kWord7 = 0x1007, kWord8 = 0x1008;
constexpr uint16_t kWord9 = 0x1009, kWord10 = 0x100A, kWord11 = 0x100B, kWord13 = 0x100D;
constexpr uint16_t kApply = hdrhl::kApply, kRelease = hdrhl::kRelease;
constexpr uint16_t kLinesHigh = 0x1F05, kLinesLow = 0x1F06;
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

// Its converters' two format groups, each trained again with its own words
// when the format crosses between them, set the gain words, line base, HDR
// factors and global reset, and high full well takes mode words of its own:
// no sensor description or named rule holds these.
class Cooled2048AdcSensor final : public HdrHlSensor {
 public:
  Cooled2048AdcSensor(SonyIoLineBoard& board, const Cooled2048AdcDesc& d) : HdrHlSensor(board), d_(d) {}

  // The chip check, the I/O unit timed at the sensor's clock.
  bool Open(UsbModelConsts&, HRESULT* hr) override {
    b_.Io().clockScale = kClockMHz;
    *hr = OpenWithChipCheck(cam_, trainedboard::kOpen);
    return true;
  }
  bool EnableIsp() override {
    memoryhold::EnableIsp(cam_);
    return true;
  }
  double TickMHz() override { return kTickMHz; }

  uint32_t Caps() override {
    if (!d_.cooled) return BoardCapsOf(cam_, kUncooledCaps);
    uint32_t caps = BoardCapsOf(cam_, kCaps);
    if (cam_.fpgaVersion >= kGlobalResetVersion) caps |= devcap::kGlobalReset;
    if (cam_.fpgaVersion >= kSharpenVersion) caps |= devcap::kHwUsm;
    return caps;
  }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Exposure(time, s.pixelFormat);
    return true;
  }

  // An HDR format keeps its fixed words unless high full well without
  // global reset runs in the 12-bit group; high full well keeps the fine
  // step at 34.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool eleven = ElevenBit(s.pixelFormat);
    if (Hdr(s.pixelFormat) && !(HighFullWell() && eleven == false)) {
      *hr = eleven ? SendBulkRows(cam_, kHdrGain11) : SendBulkRows(cam_, kHdrGain12);
      return true;
    }
    hdrhl::GainSteps g = hdrhl::GainStepsOf(gain);
    if (LowNoise()) g.fine = 34;
    const uint32_t a = g.coarse;
    const RowList<4> rows(Pair(reg::kWord11, a * 8 + (eleven ? 0xA800 : 0xB000)),
                          Pair(reg::kWord10, ((a >> 3) & 7) + (eleven ? 0x0910 : 0)),
                          Pair(reg::kWord9, a * 8192 + (eleven ? 0x099F : 0x019E)),
                          Pair(reg::kWord7, g.fine * 1024u + 0x01F1));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  // The stream paused; the converters trained again when the format
  // crosses between the groups (a failed training traced); the merge or
  // the conversion gain; the sample width with the frame memory held.
  bool SwitchOutput(Board&, uint8_t previous, const SensorState& s) override {
    const uint8_t format = s.pixelFormat;
    cam_.Pause(true);
    HRESULT hr = S_OK;
    if (ElevenBit(format) && (previous == pl::kRaw12 || previous == pl::kHdr12HL))
      hr = SetAdcMode(11, s);
    else if (!ElevenBit(format) && ElevenBit(previous))
      hr = SetAdcMode(12, s);
    if (hr < 0) LOG_ERROR("%s: 0x%08x", "SetPixelFormat", static_cast<uint32_t>(hr));
    if (Hdr(format)) {
      HdrKb(s.hdrK, s.hdrB, format);
      cam_.bWriteReg(reg::kCgMode, kHdrMerge);
    } else {
      cam_.bWriteReg(reg::kCgMode, s.conversionGain);
    }
    b_.Camera().GainAgain();
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    // RAW8 narrows the samples again: the width the format before left
    // would have the board send 16-bit samples in 8-bit frames.
    cam_.bWriteReg(reg::kSampleWidth, format == pl::kRaw8 ? 0 : 1);
    b_.Camera().ApplySpeed();
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(30);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    cam_.Pause(false);
    return true;
  }

  // The stream paused around the switch; trigger modes take a priming shot
  // through the software source. The results are not looked at.
  void SwitchTrigger(uint8_t mode) override {
    CIoUsb& io = b_.Io();
    cam_.Pause(true);
    host::SleepMs(10);
    if (mode == 0) {
      ArmTrigger(false);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (mode == 1) {
      ArmTrigger(true);
      io.SetTriggerSource(kSoftwareSource);
      Prime();
      b_.Camera().ResendExposure();
      b_.ReleaseGateBurst(io.reg03);
    } else {
      ArmTrigger(true);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      io.WriteTriggerSource(kSoftwareSource);
      Prime();
      b_.Camera().ResendExposure();
      b_.ReleaseGateBurst(io.reg03);
      io.SetTriggerSource(io.triggerSource);
    }
    cam_.DdrFlush();
    cam_.Pause(false);
  }

  // HDR keeps the merge; high full well without global reset takes its own
  // mode word.
  bool WriteConversionGain(Board&, int32_t mode, const SensorState& s, HRESULT* out) override {
    if (Hdr(s.pixelFormat)) {
      *out = cam_.bWriteReg(reg::kCgMode, kHdrMerge);
      return true;
    }
    if (HighFullWell()) mode = kLowNoiseMode;
    const HRESULT hr = cam_.bWriteReg(reg::kCgMode, static_cast<uint8_t>(mode));
    *out = hr < 0 ? hr : b_.Camera().ResendExposure();
    return true;
  }

  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyConversionGain(s.pixelFormat, s.conversionGain);
    return true;
  }

  bool GlobalReset(Board&, int32_t on, HRESULT* hr) override {
    *hr = SetGlobalReset(on, b_.Camera().CurrentPixelFormat(), b_.Camera().ConversionGain());
    return true;
  }

  bool SetSequencerMode(int32_t on, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(ioboard::kSequencer, static_cast<uint16_t>(on));
    if (hr >= 0 && !on) b_.Camera().ResendExposure();
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  // An entry's lines, clocks and the idle rest of its frame at the line
  // the exposure last took.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time), idle = IdleOf(lines);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, idle >> 16),
                          Pair(reg::kSeqRestLow, idle), Pair(reg::kSeqLinesHigh, lines >> 16),
                          Pair(reg::kSeqLinesLow, lines), Pair(reg::kSeqClocksHigh, clocks >> 16),
                          Pair(reg::kSeqClocksLow, clocks));
    *hr = SendBulkRows(cam_, rows);
    return true;
  }

  bool WriteHdrKb(Board&, uint32_t k, uint32_t b, HRESULT* hr) override {
    *hr = HdrKb(k, b, b_.Camera().CurrentPixelFormat());
    return true;
  }
  bool WriteHdrGain(Board&, uint32_t gains, HRESULT* hr) override {
    *hr = SendBulkRows(cam_, hdrhl::HdrGainRows(gains, ElevenBit(b_.Camera().CurrentPixelFormat())));
    return true;
  }

  // The calibration bytes (and the uncooled board's temperature record),
  // the sample width, the converters trained, the resolution, the
  // converters' mode, the conversion gain and the HDR factors; the stream
  // starts last. A failing sample width or training (the mode's too: a
  // stream on an untrained link is no start) fails the start.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = SensorInit(s);
    return true;
  }

 private:
  // The low-noise flag without global reset.
  bool HighFullWell() { return LowNoise() && !b_.Camera().GlobalResetOn(); }
  bool LowNoise() { return d_.lowNoiseSetting ? b_.Camera().LowNoise() : b_.Camera().HighFullwellOn(); }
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

  HRESULT Exposure(uint32_t time, uint8_t format) {
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    base_ = LineBase(ElevenBit(format));
    const uint32_t lines = LinesOf(time), idle = IdleOf(lines);
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, idle >> 16), Pair(ioboard::kFramePeriodLow, idle),
                           Pair(ioboard::kShutterHigh, idle >> 16), Pair(ioboard::kShutterLow, idle));
    return SendBulkRows(cam_, rows);
  }

  // The line extra for the speed, the link, the format group, the
  // resolution and the sample width.
  uint16_t LineExtraOf(uint16_t speed, const SensorState& s) override {
    return LineExtra(FastLink(), ElevenBit(s.pixelFormat), s.resolution == 0, s.highBitDepth, speed);
  }

  // In a trigger mode the board released and armed again with the
  // software source for the priming shot, then its stored source and the
  // mixed flag; every start ends with the flush.
  HRESULT StartStep(const SensorState& s) override {
    if (s.triggerMode) {
      CIoUsb& io = b_.Io();
      HRESULT hr;
      if ((hr = ArmTrigger(false)) < 0) return hr;
      host::SleepMs(1);
      if ((hr = ArmTrigger(true)) < 0) return hr;
      io.WriteTriggerSource(kSoftwareSource);
      Prime();
      host::SleepMs(50);
      b_.Camera().ResendExposure();
      io.SetTriggerSource(io.triggerSource);
      cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    return cam_.DdrFlush();
  }

  HRESULT SensorInit(const SensorState& s) {
    hdrhl::CopyCalibration(cam_);
    b_.ReadThermometerRecord();
    HRESULT hr = cam_.bWriteReg(reg::kSampleWidth, s.highBitDepth ? 1 : 0);
    if (hr < 0 || (hr = InitAdcTrainingState(s.pixelFormat)) < 0) return hr;
    SetResolution(s);
    cam_.bWriteReg(reg::kDenoiseMode, boardfilters::kOffValue);
    const uint8_t format = s.pixelFormat;
    if ((hr = SetAdcMode(format == pl::kRaw11 || format == pl::kHdr11HL ? 11 : 12, s)) < 0) return hr;
    cam_.bWriteReg(reg::kCgMode, format == pl::kHdr11HL || format == pl::kHdr12HL ? kHdrMerge : s.conversionGain);
    HdrKb(s.hdrK, s.hdrB, format);
    return cam_.bWriteReg(reg::kStream, 1);
  }

  // The window, then the speed forced, 100 ms, the timing applied,
  // exposure and gain, the flush.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) override {
    SendWindow(w, h, x, y, s.resolution);
    b_.Camera().ApplySpeed();
    host::SleepMs(100);
    cam_.bWriteReg(reg::kApply, 1);
    b_.Camera().ResendExposure();
    return cam_.DdrFlush();
  }

  // K x 1.28; B x 3.33 in the 11-bit group, as it is otherwise.
  HRESULT HdrKb(uint32_t k, uint32_t b, uint8_t format) {
    const auto bk = ElevenBit(format) ? static_cast<uint32_t>(b * 3.33) : b;
    const RowList<2> rows(Pair(reg::kHdrK, static_cast<uint32_t>(k * 1.28)), Pair(reg::kHdrB, bk));
    return SendPairRows(cam_, rows);
  }

  // Not available in the 11-bit group.
  HRESULT SetGlobalReset(int32_t on, uint8_t format, uint8_t cg) {
    if (ElevenBit(format)) return cam_.bWriteReg(reg::kGlobalReset, 0);
    const int i = on ? 1 : 0;
    const RowList<3> rows(Pair(reg::kGlobalReset, i), Pair(reg::kWord2, kResetWord2[i]),
                          Pair(reg::kWord0, kResetWord0[i]));
    HRESULT hr = SendBulkRows(cam_, rows);
    if (hr < 0) return hr;
    ApplyConversionGain(format, cg);
    return b_.Camera().ExposureAgain();
  }

  // The set-up words of the format's group, the training, then the timing
  // applied.
  HRESULT InitAdcTrainingState(uint8_t format) {
    RowList<12> words;
    const bool eleven = ElevenBit(format), hdr = Hdr(format);
    for (const RegRow& r : eleven ? kAdc11 : kAdc12)
      words.Add(r.reg == reg::kWord8 && eleven && hdr ? RegRow{r.reg, kAdc11HdrWord8} : r);
    HRESULT hr = SendBulkRows(cam_, words);
    if (hr < 0 || (hr = trainedboard::TrainLink(cam_, kTraining, 1)) < 0) return hr;
    return (hr = cam_.bWriteReg(reg::kApply, 1)) < 0 ? hr : S_OK;
  }

  // The converters' bits: 11 with the mode words and global reset off
  // before the training; 12 trained first, then global reset's and the
  // mode words; the resolution, the speed and the exposure again.
  HRESULT SetAdcMode(int bits, const SensorState& s) {
    HRESULT hr;
    if (bits == 11) {
      const RowList<3> rows(Pair(reg::kCgMode, s.conversionGain), Pair(reg::kLowNoise, 0), Pair(reg::kGlobalReset, 0));
      if ((hr = SendBulkRows(cam_, rows)) < 0 || (hr = InitAdcTrainingState(s.pixelFormat)) < 0) return hr;
    } else {
      if ((hr = InitAdcTrainingState(s.pixelFormat)) < 0) return hr;
      if (ElevenBit(s.pixelFormat))
        cam_.bWriteReg(reg::kGlobalReset, 0);
      else
        SetGlobalReset(b_.Camera().GlobalResetOn(), s.pixelFormat, s.conversionGain);
    }
    SetResolution(s);
    b_.Camera().ApplySpeed();
    return b_.Camera().ExposureAgain();
  }

  // The mode words: the 11-bit group's two; the 12-bit group's with high
  // full well or global reset, then the gain again.
  HRESULT ApplyConversionGain(uint8_t format, uint8_t cg) {
    if (ElevenBit(format)) return SendBulkRows(cam_, RowList<2>(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0)));
    HRESULT hr;
    if (HighFullWell()) {
      hr = SendBulkRows(cam_, kHighFullWell);
    } else {
      const int i = b_.Camera().GlobalResetOn() ? 1 : 0;
      const RowList<6> rows(Pair(reg::kCgMode, cg), Pair(reg::kLowNoise, 0), Pair(reg::kWord13, kPlainWord13),
                            Pair(reg::kWord8, kPlainWord8), Pair(reg::kWord2, kResetWord2[i]),
                            Pair(reg::kWord0, kResetWord0[i]));
      hr = SendBulkRows(cam_, rows);
    }
    return hr < 0 ? hr : b_.Camera().GainAgain();
  }

  HRESULT SetResolution(const SensorState& s) {
    SetWindow(cam_.BinnedWidth(), cam_.BinnedHeight(), 0, 0, s);
    cam_.bWriteReg(reg::kReadout, static_cast<uint16_t>(s.resolution));
    return cam_.bWriteReg(reg::kReadoutSpare, 0);
  }

  // One frame released and applied, a short exposure, one software pulse.
  HRESULT Prime() {
    cam_.bWriteReg(reg::kRelease, 1);
    cam_.bWriteReg(reg::kApply, 1);
    Exposure(kPrimingUs, b_.Camera().CurrentPixelFormat());
    return SendBulkRows(cam_, kPrimingPulse);
  }

  const Cooled2048AdcDesc& d_;
  uint32_t base_ = 560;  // the format group's part of the line
};

// The HDR boards' release gate, its re-arm ended by the first failure; the
// uncooled board's thermometer the sensor's through the EEPROM's record,
// the cooled board's its cooler's.
SonyIoBoardDesc Cooled2048AdcBoard(const Cooled2048AdcDesc& desc) {
  SonyIoBoardDesc b = HdrHlBoardDesc(IoGateFailures::kEndsRearm, IoGateAgain::kResendCounted);
  if (!desc.cooled) b.calibratedTemperature = &kUncooledThermometer;
  return b;
}

}  // namespace

ICam* NewCooled2048AdcCamera(const Cooled2048AdcDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewSonyIoCamera(
      Cooled2048AdcBoard(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Cooled2048AdcSensor>(b, desc)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
