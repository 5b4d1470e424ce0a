#include "models/sonycmos/sony_io_board.h"

#include <cmath>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// Catalogue bits 6, 58 and 59: a registration on a link faster than USB 2.0.
constexpr uint64_t kLinkBits = 0x0C00000000000040ull;
constexpr uint8_t kSoftwareSource = 5;

}  // namespace

SonyIoBoardBase::SonyIoBoardBase(const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), sensor_(sensor) {}

// The model class and its I/O part are siblings in the camera object.
CIoUsb& SonyIoBoardBase::Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(*this)); }

HRESULT SonyIoBoardBase::OpenBoard() {
  const HRESULT hr = OpenWithChipCheck(*this, sensor_.open);
  if (hr >= 0 && sensor_.open.olderBoards) TakeOlderBoard();
  return hr;
}

void SonyIoBoardBase::TakeOlderBoard() {
  if (fpgaVersion >= kExtendedIoVersion) return;
  Io().bidirectional = 0;
  Io().clockScale = kOlderIoClockMHz;
}

uint8_t SonyIoBoardBase::Resolution() { return Pl().resolution; }

uint32_t SonyIoBoardBase::RowWidth() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->width : 0;
}

uint32_t SonyIoBoardBase::RowHeight() {
  const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
  return row ? row->height : 0;
}

bool SonyIoBoardBase::HighBitDepth() { return Pl().IsHighBitDepth(); }

bool SonyIoBoardBase::Link() const { return Cam::model && (Cam::model->flag & kLinkBits) != 0; }

uint32_t SonyIoBoardBase::ExposureTicks(uint32_t timeUs) {
  const uint32_t t = timeUs > kIoExposureOffsetUs ? timeUs - kIoExposureOffsetUs : 0;
  const double ticks = std::trunc(double(t) * Io().clockScale);
  return ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
}

HRESULT SonyIoBoardBase::WriteTable(const RegRow* rows, uint16_t count) {
  return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, count},
                        [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
}

HRESULT SonyIoBoardBase::SetRealtime(bool on) {  // 50
  realtime_ = on;
  return bWriteReg(memoryRegs_->slots, on ? 0 : slots_);
}

RowList<5> SonyIoBoardBase::FrameMemory(uint32_t bytes, uint32_t memoryBytes) {
  slots_ = FrameSlotsOf(bytes, memoryBytes);
  const uint32_t total = uint32_t{slots_} * bytes;
  const FrameMemoryRegs& r = *memoryRegs_;
  return RowList<5>(RegRow{r.slots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                    RegRow{r.slotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                    RegRow{r.slotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                    RegRow{r.memoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                    RegRow{r.memoryBytesHigh, static_cast<uint16_t>(total >> 16)});
}

HRESULT SonyIoBoardBase::StandbySensor(uint32_t pauseMs) {
  const RegRow row = Page(iosensor::kStandbyPage, iosensor::kStandby, 1);
  const HRESULT hr = bWriteReg(row.reg, row.value);
  if (pauseMs) host::SleepMs(pauseMs);
  return hr;
}

// The gain in 0.1 dB, nine bits on page 4.
HRESULT SonyIoBoardBase::SetExpoGain(uint16_t gain) {  // 14
  const uint16_t code = GainCode(gain, kGainSteps01dB);
  using iosensor::kGainPage, iosensor::kGain;
  const RowList<4> rows(Bracket(true), Page(kGainPage, kGain, code & 0xFF),
                        Page(kGainPage, kGain + 1, (code >> 8) & 0x01), Bracket(false));
  return SendRows(rows.data(), rows.size());
}

// The stored trigger mode: out of trigger mode the sequencer stops and the
// exposure and gain are sent again; software trigger takes the software
// source; external trigger accepts software triggers too when mixed.
void SonyIoBoardBase::SetTriggerMode() {  // 22
  const bool fromVideo = lastMode_ == 0 || !sensor_.switchFromVideoOnly;
  lastMode_ = triggerMode;
  HoldStream(true);
  host::SleepMs(10);
  if (triggerMode == 0) {
    SetSensorTrigger(0);
    bWriteReg(ioboard::kMixedTrigger, 0);
    bWriteReg(ioboard::kSequencer, 0);
    Pl().CallExpoProcBoth();
  } else if (triggerMode == 1) {
    if (fromVideo) SetSensorTrigger(1);
    Io().SetTriggerSource(kSoftwareSource);
  } else if (triggerMode == 2) {
    if (fromVideo) SetSensorTrigger(1);
    bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
  }
  AfterTriggerSwitch(false);
  HoldStream(false);
  host::SleepMs(10);
}

void SonyIoBoardBase::SwitchSensorTriggerHeld() {
  HoldStream(true);
  host::SleepMs(10);
  if (triggerMode == 0) {
    SetSensorTrigger(0);
  } else if (triggerMode == 1) {
    SetSensorTrigger(1);
    Io().SetTriggerSource(kSoftwareSource);
  } else if (triggerMode == 2) {
    SetSensorTrigger(1);
  }
  HoldStream(false);
  host::SleepMs(10);
}

HRESULT SonyIoBoardBase::TriggerSensorHeld(uint16_t count) {
  HRESULT hr;
  if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
  if (count == 0) {
    if ((hr = HoldStream(true)) < 0) return hr;
    host::SleepMs(10);
    FirstFailure first(SetSensorTrigger(0));
    if (first.Result() >= 0) {
      host::SleepMs(1);
      first.Keep(SetSensorTrigger(1));
    }
    first.Keep(HoldStream(false));
    host::SleepMs(10);
    return first.Result() < 0 ? first.Result() : S_OK;
  }
  if ((hr = bWriteReg(ioboard::kTriggerCount, count)) < 0) return hr;
  if (Io().triggerSource == kSoftwareSource) return (hr = SendPairRows(*this, ioboard::kPulseRows)) < 0 ? hr : S_OK;
  return S_OK;
}

HRESULT SonyIoBoardBase::SoftwarePulse() {
  const RowList<3> pulse(RegRow{ioboard::kSoftwarePulse, 0}, RegRow{ioboard::kSoftwarePulse, 1},
                         RegRow{ioboard::kSoftwarePulse, 0});
  return SendPairRows(*this, pulse);
}

// 0xFFFF leaves trigger mode on the device (the stored mode stays), 0
// re-arms it, any other count is a burst the board lets out, released at
// once by a software pulse when software triggers are accepted.
HRESULT SonyIoBoardBase::Trigger(uint16_t count) {  // 23
  HRESULT hr = S_OK;
  if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
  if (count == 0) {
    FirstFailure first(HoldStream(true));
    host::SleepMs(10);
    first.Keep(SetSensorTrigger(0));
    host::SleepMs(1);
    first.Keep(SetSensorTrigger(1));
    first.Keep(FlushAfterTriggerSwitch(true));
    first.Keep(HoldStream(false));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
  return S_OK;
}

HRESULT SonyIoBoardBase::TriggerPaused(uint16_t count) {
  HRESULT hr;
  if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
  if (count == 0) {
    FirstFailure first(HoldForRestart(true));
    host::SleepMs(10);
    first.Keep(SetSensorTrigger(0));
    host::SleepMs(1);
    first.Keep(SetSensorTrigger(1));
    host::SleepMs(1);
    first.Keep(DdrFlush());
    first.Keep(HoldForRestart(false));
    host::SleepMs(10);
    return first.Result();
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
  return S_OK;
}

void SonyIoBoardBase::SwitchTriggerModeHeld(bool switchSensor) {
  HoldStream(true);
  host::SleepMs(10);
  if (triggerMode == 0) {
    DdrFlush();
    HoldStream(false);
    bWriteReg(ioboard::kMixedTrigger, 0);
    bWriteReg(ioboard::kSequencer, 0);
    Pl().CallExpoProcBoth();
    SetSensorTrigger(0);
    return;
  }
  if (triggerMode == 1) {
    if (switchSensor) SetSensorTrigger(1);
    Io().SetTriggerSource(kSoftwareSource);
  } else if (triggerMode == 2) {
    if (switchSensor) SetSensorTrigger(1);
    bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
  }
  Pl().CallExpoProcBoth();
  DdrFlush();
  host::SleepMs(10);
  HoldStream(false);
}

HRESULT SonyIoBoardBase::RearmHeld(uint32_t rearmMs, uint32_t settleMs) {
  FirstFailure first(HoldStream(true));
  host::SleepMs(10);
  first.Keep(SetSensorTrigger(0));
  first.Keep(Io().SetIoReg03(1));
  host::SleepMs(rearmMs);
  first.Keep(SetSensorTrigger(1));
  if (settleMs) host::SleepMs(settleMs);
  first.Keep(DdrFlush());
  first.Keep(HoldStream(false));
  host::SleepMs(10);
  return first.Result();
}

HRESULT SonyIoBoardBase::TriggerHeld(uint16_t count, uint32_t rearmMs) {
  HRESULT hr;
  if (count == 0) return RearmHeld(rearmMs);
  hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count);
  if (hr < 0 || (Io().triggerSource != kSoftwareSource && !Mixed())) return hr < 0 ? hr : S_OK;
  hr = SoftwarePulse();
  return hr < 0 ? hr : S_OK;
}

HRESULT SonyIoBoardBase::PrimedStartStep(bool pulseAsList, bool streamReported) {
  HRESULT hr;
  if (triggerMode) {
    if ((hr = SetSensorTrigger(1)) < 0) return hr;
    Io().WriteTriggerSource(kSoftwareSource);
    SetExpoTime(100);
    if (pulseAsList) {
      if ((hr = SendPairRows(*this, ioboard::kPulseRows)) < 0) return hr;
    } else {
      for (const RegRow& r : ioboard::kPulseRows)
        if ((hr = bWriteReg(r.reg, r.value)) < 0) return hr;
    }
    Pl().CallExpoProcBoth();
    Io().SetTriggerSource(Io().triggerSource);
    host::SleepMs(5);
  }
  hr = bWriteReg(ioboard::kStream, 1);
  if (streamReported && hr < 0) return hr;
  return DdrFlush();
}

void SonyIoBoardBase::SwitchTriggerModeHalted() {
  bLegacyInit(0);
  host::SleepMs(10);
  if (triggerMode == 0) {
    SetSensorTrigger(0);
    bWriteReg(ioboard::kMixedTrigger, 0);
    SetSequencerMode(0);
  } else if (triggerMode == 1) {
    SetSensorTrigger(1);
    Io().SetTriggerSource(kSoftwareSource);
  } else if (triggerMode == 2) {
    SetSensorTrigger(1);
    bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
  }
  DdrFlush();
  bLegacyInit(3);
  host::SleepMs(10);
}

HRESULT SonyIoBoardBase::TriggerHalted(uint16_t count) {
  HRESULT hr;
  if (count == 0xFFFF) return (hr = SetSensorTrigger(0)) < 0 ? hr : S_OK;
  if (count == 0) {
    FirstFailure first(bLegacyInit(0));
    if (first.Result() >= 0) {
      host::SleepMs(10);
      first.Keep(SetSensorTrigger(0));
      if (first.Result() >= 0) {
        host::SleepMs(1);
        first.Keep(SetSensorTrigger(1));
      }
      if (first.Result() >= 0) {
        host::SleepMs(1);
        first.Keep(DdrFlush());
      }
    }
    first.Keep(bLegacyInit(3));
    if (first.Result() < 0) return first.Result();
    host::SleepMs(10);
    return S_OK;
  }
  if ((hr = Io().SetIoReg03(count)) < 0) return hr;
  if (Io().triggerSource == kSoftwareSource || Mixed()) return (hr = WriteTable(ioboard::kPulseRows)) < 0 ? hr : S_OK;
  return S_OK;
}

void SonyIoBoardBase::ArmStoredTrigger() {
  if (!triggerMode) return;
  SetSensorTrigger(1);
  Io().SetTriggerSource(Io().triggerSource);
  host::SleepMs(5);
  DdrFlush();
}

HRESULT SonyIoBoardBase::NormalizeRoi(RECT* rect) {  // 25
  NormalizeRoiRule(rect, sensor_.roi, Resolution(), RowWidth(), RowHeight());
  return S_OK;
}

HRESULT SonyIoBoardBase::SetSequencerMode(int32_t on) {  // 68
  const HRESULT hr = bWriteReg(ioboard::kSequencer, on ? 1 : 0);
  if (hr < 0) return hr;
  if (!on) Pl().CallExpoProcBoth();
  return S_OK;
}

HRESULT SonyIoBoardBase::SendRows(const RegRow* rows, uint16_t count) { return SendPairRows(*this, rows, count); }

HRESULT SonyIoBoardBase::SendSequencerRows(const RegRow* rows, uint16_t count) { return SendRows(rows, count); }

HRESULT SonyIoBoardBase::SetSequencerExpoTime(uint32_t index, uint32_t time) {  // 70
  const uint32_t ticks = SequencerTicks(time);
  const SequencerRegs& r = sensor_.sequencer;
  const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                        RegRow{r.timeHigh, static_cast<uint16_t>(ticks >> 16)},
                        RegRow{r.timeLow, static_cast<uint16_t>(ticks & 0xFFFF)});
  return SendSequencerRows(rows.data(), rows.size());
}

// The sequencer takes the gain code one above the live gain's.
HRESULT SonyIoBoardBase::SetSequencerGain(uint32_t index, uint16_t gain) {  // 71
  const RowList<2> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                        RegRow{sensor_.sequencer.gain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
  return SendSequencerRows(rows.data(), rows.size());
}

uint32_t CountingIoBoardCaps(CUsb& cam) { return BoardCapsOf(cam, {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, true}); }

uint32_t TriggerFrameMaxRate(bool triggered, uint32_t triggerLines, uint32_t minFrame, uint32_t line,
                             const TriggerFrameClock& c) {
  if (triggered) return static_cast<uint32_t>(std::trunc(10000000.0 / (triggerLines * line / c.lineMHz + 1)));
  const uint64_t clocks = uint64_t{minFrame} * line;
  return clocks ? static_cast<uint32_t>(c.frameClock10 / clocks) : 0;
}

uint32_t TriggerFrameMinRate(bool triggered, uint32_t line, uint32_t baseLine, const TriggerFrameClock& c) {
  if (triggered)
    return static_cast<uint32_t>(std::trunc(10000000.0 / (line * (65535 / c.lineMHz) + c.longestExposureUs)));
  return static_cast<uint32_t>(c.frameClock10 / (uint64_t{baseLine ? baseLine : 1} * (c.longestFrame - 1)) + 1);
}

}  // namespace vantrel
