#include "models/group03/board_2448.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/strobe_delays.h"
#include "models/core/sensor_rules.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {kBoardTarget, 32, 32, false, false, false, 498, 2048, 1};

constexpr double kLineMHz = board2448::kLineClockMHz;
constexpr uint64_t kFrameClock10 = 742500000;  // the same in 0.1 Hz
constexpr double kIoMHz = 50.0;                // I/O ticks a microsecond
constexpr uint32_t kOffsetUs = 14;             // the board's fixed part of an exposure
constexpr uint32_t kSequencerOffsetUs = 5;     // the sequencer's
constexpr uint32_t kMinShutter = 15;
constexpr uint32_t kLongestFrame = 0xFFFFFF;
constexpr uint32_t kFrameMargin = 76, kPeriodMargin = 100;
constexpr uint8_t kSoftwareSource = 5;

namespace reg = board2448::reg;
namespace sen = board2448::sensor;
constexpr uint16_t kHold = sen::kHold;
constexpr uint16_t kStandby = reg::kSensorMode;
constexpr uint16_t kGate = ioboard::kSensorTrigger, kBurst = reg::kBurst, kPulse = ioboard::kSoftwarePulse;
constexpr uint16_t kMixed = ioboard::kMixedTrigger, kSequencer = ioboard::kSequencer;
constexpr uint16_t kDepth = ioboard::kHighBitDepth, kPacked = reg::kOutputForm, kStream = ioboard::kStream;

using board2448::kClockSetup, board2448::kProgram;
using board2448::kSetupLevel0454, board2448::kSetupLevels, board2448::kSetupMode0E, board2448::kSetupModes;
using board2448::kSetupTail;

uint32_t Ticks(double us) { return strobe::Ticks(us, kIoMHz); }
uint16_t GainCode(uint16_t percent) { return vantrel::GainCode(percent, kGainSteps01dB); }

}  // namespace

Board2448::Board2448(const Board2448Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : SonyBulkBoardBase(kSensor, model, cfg, path), desc_(desc) {}

bool Board2448::Format(uint8_t code) { return Pl().pixelFormat == code; }

uint32_t Board2448::GetCaps() {  // 3
  return BoardCapsOf(*this, {kIoBoardCaps | devcap::kLoopTrigger, 0, 0, true});
}

// The frame of the precise rate, the exposure in lines within it (the
// frame stretched past a long one), and the board's timing in I/O ticks.
HRESULT Board2448::SetExpoTime(uint32_t micros) {  // 13
  const uint32_t t = micros > kOffsetUs ? micros - kOffsetUs : 0;
  const uint32_t rate = Pl().preciseRate;
  const double lines = line_ ? std::trunc(t * kLineMHz / line_ + 0.5) : 0;
  uint32_t l = lines > 4294967295.0 ? 0 : static_cast<uint32_t>(lines);
  if (l == 0) l = 1;
  const uint32_t e = Ticks(t);
  const uint32_t q = rate ? (10000000u / rate) * 50u : 0;
  shs_ = kMinShutter;
  const uint64_t clocks = uint64_t{line_} * rate * (Double() ? 2u : 1u);
  uint32_t v = clocks ? static_cast<uint32_t>(std::min<uint64_t>(kFrameClock10 / clocks, 0xFFFFFFFFu)) : 0;
  v = std::max(v, minFrame_);
  vmax_ = v;
  LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", v, rate, line_, q);
  periodLines_ = minFrame_ + kPeriodMargin;
  if (l < v - kMinShutter) {
    shs_ = v - l;
  } else {
    vmax_ = l >= kLongestFrame - kMinShutter ? kLongestFrame : l + kMinShutter;
  }
  const uint32_t d = Ticks(double(line_) * periodLines_ / kLineMHz);
  BulkList list = List();
  list.Bridge(kHold, 1);
  list.Bridge(sen::kShutter, shs_).Bridge(sen::kShutter + 1, shs_ >> 8).Bridge(sen::kShutter + 2, shs_ >> 16);
  list.Bridge(sen::kFrameLength, vmax_).Bridge(sen::kFrameLength + 1, vmax_ >> 8);
  list.Bridge(sen::kFrameLength + 2, vmax_ >> 16);
  list.Bridge(sen::kShutterB, shs_).Bridge(sen::kShutterB + 1, shs_ >> 8).Bridge(sen::kShutterB + 2, shs_ >> 16);
  list.Bridge(kHold, 0);
  list.B(reg::kExposureHigh, e >> 16).B(reg::kExposureLow, e & 0xFFFF).B(ioboard::kExposureOffset, kOffsetUs * 50);
  list.B(reg::kPeriodHigh, d >> 16).B(reg::kPeriodLow, d & 0xFFFF);
  list.B(reg::kLoopHigh, q >> 16).B(reg::kLoopLow, q & 0xFFFF);
  list.B(reg::kShutterHigh, shs_ >> 16).B(reg::kShutterLow, shs_ & 0xFFFF);
  SendBulk(*this, list);
  WriteStrobeDelay0();
  return WriteStrobeDelay1();
}

HRESULT Board2448::SetExpoGain(uint16_t gain) {  // 14
  const uint16_t code = GainCode(gain);
  BulkList list = List();
  list.Bridge(kHold, 1).Bridge(sen::kGain, code & 0xFF).Bridge(sen::kGain + 1, (code >> 8) & 0x01).Bridge(kHold, 0);
  return SendBulk(*this, list);
}

HRESULT Board2448::SoftwarePulse() {
  const BulkRecord pulse[] = {Board(kPulse, 0), Board(kPulse, 1), Board(kPulse, 0)};
  return SendBulk(*this, pulse, std::size(pulse));
}

// In trigger mode one frame is fired by software at 100 us before the
// host's exposure and source return. A board whose sensor switch leaves the
// gate alone has it opened here too: a camera started in trigger mode never
// passed the trigger-mode switch, and would run free.
HRESULT Board2448::StartStep() {  // 19
  if (triggerMode) {
    HRESULT hr;
    if ((hr = SetSensorTrigger(1)) < 0) return hr;
    if (!SwitchWritesGate() && (hr = bWriteReg(kGate, 1)) < 0) return hr;
    Io().WriteTriggerSource(kSoftwareSource);
    SetExpoTime(100);
    if ((hr = SoftwarePulse()) < 0) return hr;
    Pl().CallExpoProcBoth();
    if ((hr = Io().SetTriggerSource(Io().triggerSource)) < 0) return hr;
    host::SleepMs(5);
  }
  bWriteReg(kStream, 1);
  return CUsb::DdrFlush();
}

void Board2448::SetPixelFormat(uint8_t) {  // 21
  bWriteReg(kFlushHold, 1);
  host::SleepMs(20);
  bFifoReset();
  host::SleepMs(1);
  bWriteReg(kDepth, HighBitDepth() ? 1 : 0);
  bWriteReg(kPacked, Format(pl::kRaw12Pack) ? 1 : 0);
  SetBandwidth(Pl().bandwidth, true);
  bWriteReg(kFlushHold, 0);
}

HRESULT Board2448::SetSensorTrigger(uint8_t mode) {
  BulkList list = List();
  list.Bridge(sen::kTriggerHold, 1).Bridge(sen::kStandby, 1).Bridge(sen::kTriggerMode, mode);
  list.Bridge(sen::kTriggerReadout, mode).Bridge(sen::kStandby, 0).Bridge(sen::kTriggerHold, 0);
  SendBulk(*this, list);
  host::SleepMs(10);
  return SwitchWritesGate() ? bWriteReg(kGate, mode) : S_OK;
}

void Board2448::SetTriggerMode() {  // 22
  Pause(true);
  host::SleepMs(10);
  if (triggerMode == 0) {
    CUsb::DdrFlush();
    Pause(false);
    bWriteReg(kMixed, 0);
    bWriteReg(kSequencer, 0);
    Pl().CallExpoProcBoth();
    SetSensorTrigger(0);
    if (!SwitchWritesGate()) bWriteReg(kGate, 0);
    return;
  }
  SetSensorTrigger(1);
  if (triggerMode == 1)
    Io().SetTriggerSource(kSoftwareSource);
  else
    bWriteReg(kMixed, triggerMode == 2 && triggerParam ? 1 : 0);
  Pl().CallExpoProcBoth();
  CUsb::DdrFlush();
  host::SleepMs(10);
  if (!SwitchWritesGate()) bWriteReg(kGate, 1);
  Pause(false);
}

// 0xFFFF cancels the burst, 0 re-arms the sensor's trigger, any other count
// is a burst that a software pulse releases at once with the software
// source or mixed triggers.
HRESULT Board2448::Trigger(uint16_t count) {  // 23
  HRESULT hr;
  if (count == 0) {
    if ((hr = Pause(true)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = SetSensorTrigger(0)) < 0 || (hr = Io().SetIoReg03(1)) < 0) return hr;
    host::SleepMs(1);
    if ((hr = SetSensorTrigger(1)) < 0 || (hr = CUsb::DdrFlush()) < 0 || (hr = Pause(false)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }
  hr = count == 0xFFFF ? bWriteReg(kBurst, 0xFFFF) : Io().SetIoReg03(count);
  if (hr < 0) return hr;
  const bool mixed = triggerMode == 2 && triggerParam != 0;
  if (Io().triggerSource != kSoftwareSource && !mixed) return S_OK;
  return (hr = SoftwarePulse()) < 0 ? hr : S_OK;
}

HRESULT Board2448::GetTemperature(int16_t* temperature) {  // 38
  static constexpr uint16_t kRegisters[6] = {kStandby, 0x1D01, kStandby, 0x1D00, 0x111E, 0x111F};
  return ReadSensorTemp(temperature, kRegisters);
}

HRESULT Board2448::SetRealtime(bool on) { return bWriteReg(reg::kRealtime, on ? 1 : 0); }  // 50

uint32_t Board2448::GetMaxFrameRate() {  // 51
  const uint64_t clocks = uint64_t{minFrame_} * line_ * (Double() ? 2u : 1u);
  return clocks ? static_cast<uint32_t>(kFrameClock10 / clocks) : 0;
}

uint32_t Board2448::GetMinFrameRate() {  // 52
  if (triggerMode)
    return static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / kStrobeClocks.lineMHz) + 15000000.0)));
  // Taken wide: the longest frame at any of these bases is below 0.1 fps.
  return static_cast<uint32_t>(kFrameClock10 / (uint64_t{std::max(baseLine_, 1u)} * (kLongestFrame - 1)) + 1);
}

uint32_t Board2448::LineBase() {
  uint32_t base;
  if (Binned())
    base = Format(pl::kRaw8) || Format(pl::kRaw12Pack) ? 396 : 496;
  else
    base = Format(pl::kRaw8) ? 498 : Format(pl::kRaw12Pack) ? 760 : 996;
  if (!FastLink()) base *= Format(pl::kRaw8) ? 10 : 20;
  return base;
}

HRESULT Board2448::SetBandwidth(uint32_t percent, bool apply) {  // 54
  minFrame_ = (Stacked() ? winH_ / 2 : winH_) + kFrameMargin;
  baseLine_ = LineBase();
  line_ = LineAtBandwidth(baseLine_, percent);
  BulkList list = List();
  list.Bridge(kHold, 1)
      .Bridge(sen::kLineLength, line_ & 0xFF)
      .Bridge(sen::kLineLength + 1, (line_ >> 8) & 0xFF)
      .Bridge(kHold, 0);
  SendBulk(*this, list);
  if (apply) Pl().SetPrecise(Pl().preciseRate);
  return S_OK;
}

HRESULT Board2448::SetSequencerMode(int32_t mode) { return boardio::SetSequencerMode(*this, Pl(), mode); }  // 68

HRESULT Board2448::SetSequencerExpoTime(uint32_t index, uint32_t time) {  // 70
  const uint32_t ticks = Ticks(time > kSequencerOffsetUs ? time - kSequencerOffsetUs : 0);
  BulkList list = List();
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTimeHigh, ticks >> 16);
  list.B(reg::kSequencerTimeLow, ticks & 0xFFFF);
  return SendBulk(*this, list);
}

HRESULT Board2448::SetSequencerGain(uint32_t index, uint16_t gain) {  // 71
  BulkList list = List();
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerGain, GainCode(gain) + 1u);
  return SendBulk(*this, list);
}

HRESULT Board2448::GetFpgaVersion(uint16_t* version) { return GetStoredFpgaVersion(*this, version); }  // 146

// All zero stands for the whole frame. The full readout counts its rows
// from the bottom; boards before the newer generation take the height from
// that mirrored top.
HRESULT Board2448::WriteRoi(const RECT* rect) {  // 156
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
  const bool mirrored = !Binned() && !Stacked();
  const int32_t y = mirrored ? static_cast<int32_t>(FullHeight()) - r.bottom : r.top;
  int32_t h = r.bottom - r.top;
  // Never a height past the frame's end from a region in its upper half.
  if (mirrored && desc_.generations && !newBoard_ && r.bottom - y > 0) h = r.bottom - y;
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(h), static_cast<uint16_t>(r.left),
            static_cast<uint16_t>(y));
  return SetBandwidth(Pl().bandwidth, true);
}

HRESULT Board2448::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StoreWindow(w, h, x, y);
  BulkList list = List();
  if (Binned()) {
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + desc_.binnedLeftBias) / 4);
    list.B(reg::kCropTop, y + desc_.binnedTop);
  } else {
    const uint32_t rows = Stacked() ? h / 2u : h;
    const uint32_t cw = w + 16u, ch = rows + 8u;
    list.Bridge(sen::kWindowLeft, x & 0xFF).Bridge(sen::kWindowLeft + 1, (x >> 8) & 0x1F);
    list.Bridge(sen::kWindowTop, y & 0xFF).Bridge(sen::kWindowTop + 1, (y >> 8) & 0x0F);
    list.Bridge(sen::kWindowWidth, cw & 0xFF).Bridge(sen::kWindowWidth + 1, (cw >> 8) & 0x1F);
    list.Bridge(sen::kWindowHeight, ch & 0xFF).Bridge(sen::kWindowHeight + 1, (ch >> 8) & 0x0F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, rows).B(reg::kCropLeft, 2).B(reg::kCropTop, desc_.fullTop);
  }
  SendBulk(*this, list);
  return CUsb::DdrFlush();
}

void Board2448::SendModeRows(uint16_t board0400, uint8_t sensor0500, uint8_t sensor020D) {
  BulkList list = List();
  list.B(reg::kReadoutMode, board0400).Bridge(sen::kReadout, sensor0500).Bridge(sen::kBinning, sensor020D);
  SendBulk(*this, list);
  SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
}

void Board2448::WriteModeTable() {
  if (Binned())
    SendModeRows(1, 0x00, 0x11);
  else
    SendModeRows(0, 0x03, 0x00);
}

HRESULT Board2448::LoadProgram() {
  bWriteReg(kStandby, 0x0001);
  HRESULT hr = SendBulk(*this, kProgram, std::size(kProgram));
  if (hr < 0 || (hr = SendBulk(*this, kClockSetup, std::size(kClockSetup))) < 0) return hr;
  return S_OK;
}

HRESULT Board2448::SendSetup(bool deep, uint8_t mode0E) {
  BulkList list = List();
  list.B(kDepth, deep ? 1 : 0);
  const auto rows = [&list](const auto& table) {
    for (const auto& r : table) list.Bridge(r[0], r[1]);
  };
  rows(kSetupModes);
  list.Bridge(kSetupMode0E, mode0E);
  rows(kSetupLevels);
  list.Bridge(kSetupLevel0454, desc_.setup0454);
  rows(kSetupTail);
  list.B(reg::kTimingOn, 1);
  return SendBulk(*this, list);
}

HRESULT Board2448::InitSensor() {
  HRESULT hr;
  if ((hr = LoadProgram()) < 0 || (hr = SendSetup(!Format(pl::kRaw8), newBoard_ ? 1 : 0)) < 0) return hr;
  WriteModeTable();
  bWriteReg(kStandby, 0x2100);
  bWriteReg(reg::kSensorGainMode, 0x0001);
  bWriteReg(kPacked, Format(pl::kRaw12Pack) ? 1 : 0);
  bWriteReg(kStandby, 0x0000);
  host::SleepMs(25);
  bWriteReg(kStandby, 0x0A00);
  return IspSetup(4, newBoard_ ? 4 : 2);
}

HRESULT Board2448::StandbySensor() {
  const HRESULT hr = bWriteReg(kStandby, 0x0001);
  host::SleepMs(10);
  return hr;
}

namespace {

// The fourth board's camera.
class Board2448Camera : public Board2448Model<Board2448Camera, Board2448> {
 public:
  Board2448Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board2448Desc& desc)
      : Board2448Model(desc, model, cfg, path) {}
};

}  // namespace

ICam* NewBoard2448Camera(const Board2448Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board2448Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
