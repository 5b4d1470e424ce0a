// ATR3CMOS60520KMA's camera. A class of its own: no family camera drives a
// bridged 8-bit sensor whose six readout modes mix the sensor's binning
// with the board's halving, whose shutter counts single lines or pairs by
// mode and low noise, whose exposure, shutter and frame times go to board
// and I/O block in one pair list with the frame time less 300 ms, whose
// gain splits into a 12-bit code and the sensor's digital gain, and whose
// board frame memory follows each window's padded rows. The cooling's
// target, heater and temperature (cooled_1291_board.h), the voltage read
// and the denoise filter are the shared bodies.
#include "models/group16/atr3cmos60520kma.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/gated_io_stream.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos60520kma {
namespace {

constexpr uint8_t kSoftwareSource = 5;

inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 10, 0, true, ioboard::kFpgaVersion, false, true};
inline constexpr SonyIoSensor kIo = {kOpen, {}, 0x0C, {}};

// The pair list the exposure and gain are assembled in: up to 128 pairs.
using PairList = RowList<128>;

class Camera : public SonyIoBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.trailerBytes = kTrailerBytes;
    c.tickMHz = kTickMHz;
    c.trailerForm = &kSequencedTrailer196;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyIoBoard<Camera>(kIo, model, cfg, path) {}

  // The board's bits (the sequencer, its lines, reload and mixed triggers,
  // the host's tone table, sharpening, denoise, exposure and gain together,
  // the delays, the global reset, the exposure's active mode), 0x20000 from
  // the capability byte 56 on.
  uint32_t GetCaps() override {  // 3
    constexpr uint32_t kBits = kIoBoardCaps | devcap::kHostLut | devcap::kHwUsm | devcap::kDenoise | devcap::kExpoBoth |
                               devcap::kDelays | devcap::kGlobalReset | devcap::kExpoActiveMode;
    return BoardCapsOf(*this, {kBits, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    PairList list;
    AppendExpoPairs(time, list);
    return SendPairRows(*this, list);
  }
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    PairList list;
    const HRESULT hr = AppendGainPairs(gain, list);
    return hr < 0 ? hr : SendPairRows(*this, list);
  }
  HRESULT SetExpoBoth(uint32_t time, uint16_t gain) override {  // 15
    PairList list;
    const HRESULT hr = AppendGainPairs(gain, list);
    if (hr < 0) return hr;
    AppendExpoPairs(time, list);
    return SendPairRows(*this, list);
  }

  // The frame memory and packets for the window, then the line of the row,
  // mode, speed and sample width. A line the board's 16-bit register cannot
  // hold is held at its largest value, for the board and the exposure alike
  // (the exposure counting longer lines than the board makes would be
  // wrong by that much).
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winWidth_, winHeight_);
    line_ = std::min(LineOf(level), kLongestLine);
    bWriteReg(reg::kLineTime, LowWord(line_));
    return bWriteReg(reg::kLinePeriod, reg::kLinePeriodValue);
  }

  HRESULT StartStep() override {  // 19
    return gatedio::StartStream(*this, Io(), [this](uint8_t on) { return SwitchBoard(on); });
  }

  // The whole-frame modes' program for the new width, the width, the speed.
  void SetHighBitDepth(bool) override {  // 20
    if (Mode() <= 1) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  void SetTriggerMode() override {  // 22
    gatedio::SwitchTriggerModeHalted(
        *this, Io(), Pl(), [this](uint8_t on) { return SwitchBoard(on); }, reg::kMixedTrigger);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    const uint32_t exposure = Pl().CurExpoTime();
    if (count == 0xFFFF) {
      const HRESULT hr = bWriteReg(ioboard::kTriggerCount, 0xFFFF);
      if (hr < 0 || !SoftwareTriggers()) return hr < 0 ? hr : S_OK;
      return SendPairRows(*this, ioboard::kPulseRows);
    }
    if (count == 0) return Restart();
    if (count == 1 && exposure > kLongExposureUs) return LongSingle();
    HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0 || (hr = bWriteReg(ioboard::kSlots, 0)) < 0) return hr;
    if ((hr = WriteRow(Sen(sensor::kHold, sensor::kNormalHold))) < 0 ||
        (hr = WriteRow(Sen(sensor::kRelease, sensor::kNormalRelease))) < 0)
      return hr;
    if (SoftwareTriggers() && (hr = WriteTable(ioboard::kPulseRows)) < 0) return hr;
    return S_OK;
  }

  // Left to the step of the mode (16 columns whole, 8 halved, 4 binned),
  // the right edge raised to it; widened to 128 x 32 toward the larger
  // side; all zero is the whole mode.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    const int32_t step = kModes[Mode()].step, w = static_cast<int32_t>(RowWidth());
    const int32_t h = static_cast<int32_t>(RowHeight());
    RECT& r = *rect;
    r.left -= r.left % step;
    if (r.right % step) r.right += step - r.right % step;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = h;
      return S_OK;
    }
    WidenRoiToLeast(r, w, h);
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooled1291::SetHeat(*this, level); }  // 32

  // Unpowered first; on: the fan and the drive set up, then powered, the
  // power switch kept at 1; off: the TEC off. A failing set-up write is
  // returned with the TEC left unpowered (reported on, it would run
  // without its drive); the switch-off's writes are not looked at.
  HRESULT SetTEC(int32_t on) override {  // 33
    powerSwitch = 0;
    bWriteReg(reg::kPower, 0);
    if (!on) {
      bWriteReg(reg::kTecOff, 0);
      return S_OK;
    }
    HRESULT hr = bWriteReg(reg::kFan, 0);
    if (hr < 0 || (hr = bWriteReg(reg::kTecDrive, 0)) < 0) return hr;
    if ((hr = bWriteReg(reg::kPower, 1)) < 0) return hr;
    powerSwitch = 1;
    return S_OK;
  }

  HRESULT SetTECTarget(int32_t target) override { return cooled1291::SetTecTarget(*this, target); }  // 34

  HRESULT SetCG(int32_t mode) override {  // 36
    return WriteRow(Sen(sensor::kConversionGain, mode ? sensor::kHighCg : sensor::kLowCg));
  }

  // The board's level, then both sensor copies: wide samples take it whole
  // (low byte, high byte), 8-bit ones its low byte above 0x80.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    bWriteReg(reg::kBlackLevel, level);
    const bool high = HighBitDepth();
    const uint8_t low = static_cast<uint8_t>(high ? level & 0xFF : 0x80);
    const uint8_t top = static_cast<uint8_t>(high ? level >> 8 : level & 0xFF);
    const RowList<4> rows(Sen(sensor::kBlackLevel, low), Sen(sensor::kBlackLevel + 1, top),
                          Sen(sensor::kBlackLevel + 2, low), Sen(sensor::kBlackLevel + 3, top));
    return SendPairRows(*this, rows);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooled1291::Temperature(*this, tenths); }  // 38

  // The whole frame's program for the new state alone, then the speed.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Mode() != 0) return S_OK;
    SendFullProgram();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // The frame memory's depth, 0 in real time; the older boards have only
  // their real-time switch.
  HRESULT SetRealtime(bool on) override {  // 50
    if (fpgaVersion < kMemoryVersion) return bWriteReg(reg::kOlderRealtime, 1);
    return bWriteReg(reg::kDepth, on ? 0 : ddrFrames_);
  }

  HRESULT SetSharpen(int32_t value) override {  // 55
    const uint16_t third = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    const RegRow rows[] = {{reg::kSharpen, third}, {reg::kSharpenB, third}};
    return SendPairRows(*this, rows);
  }

  HRESULT SetDenoise(int32_t level) override {  // 56
    return SendSonyDenoise(*this, sonyfilters::kDenoise, level & 0xFF);
  }

  HRESULT ResetTrigger() override {  // 57
    if (!triggerMode) return bWriteReg(reg::kTriggerReset, 0);
    bWriteReg(reg::kTriggerReset, 0);
    return bWriteReg(reg::kTriggerReset, 1);
  }

  HRESULT SetHwPercent(int32_t percent) override { return bWriteReg(reg::kHwPercent, percent & 0xFF); }  // 58

  HRESULT SetExposurePostDelay(uint32_t us) override { return Delay(reg::kExposurePostDelay, us); }  // 60
  HRESULT SetExposurePreDelay(uint32_t us) override { return Delay(reg::kExposurePreDelay, us); }    // 61
  HRESULT SetLinePostDelay(uint32_t us) override { return Delay(reg::kLinePostDelay, us); }          // 62
  HRESULT SetLinePreDelay(uint32_t us) override { return Delay(reg::kLinePreDelay, us); }            // 63

  // The switch, the exposure again, then the last count again (E_INVALIDARG
  // while none was set).
  HRESULT SetGlobalReset(int32_t on) override {  // 66
    bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
    return Io().SetIoReg03(Io().reg03);
  }

  // Off sends exposure and gain again.
  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const uint8_t value = static_cast<uint8_t>(on);
    const HRESULT hr = bWriteReg(ioboard::kSequencer, value);
    if (hr < 0) return hr;
    if (!value) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // Entry `index`: its microseconds, clocks (low 32 bits), shutter, frame,
  // lines and the shutter's clocks.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Timing t = TimingOf(time);
    const uint32_t clocks = static_cast<uint32_t>(t.clocks);
    const uint32_t shutterClocks = static_cast<uint32_t>(line_ * t.shutter);
    const RegRow rows[] = {Pair(ioboard::kSequencerIndex, index),
                           Pair(reg::kSeqMicrosHigh, time >> 16),
                           Pair(reg::kSeqMicrosLow, time),
                           Pair(reg::kSeqClocksHigh, clocks >> 16),
                           Pair(reg::kSeqClocksLow, clocks),
                           Pair(reg::kSeqShutter, t.shutter),
                           Pair(reg::kSeqFrameHigh, t.frame >> 16),
                           Pair(reg::kSeqFrameLow, t.frame),
                           Pair(reg::kSeqLinesHigh, t.lines >> 16),
                           Pair(reg::kSeqLinesLow, t.lines),
                           Pair(reg::kSeqShutterClocksHigh, shutterClocks >> 16),
                           Pair(reg::kSeqShutterClocksLow, shutterClocks)};
    return SendPairRows(*this, rows);
  }

  // Entry `index`: its gain and the code 4096 - 409500 / g, without the
  // digital gain's split. No gain of 0 % (no code for it).
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (gain == 0) return E_INVALIDARG;
    const uint16_t code = static_cast<uint16_t>(4096u - 409500u / gain);
    const RegRow rows[] = {
        Pair(ioboard::kSequencerIndex, index), {reg::kSeqGain, gain}, {reg::kSeqCode, code}, {reg::kSeqCodeB, code}};
    return SendPairRows(*this, rows);
  }

  HRESULT GetChamberHT(int16_t* humidity, int16_t* temperature) override {  // 81
    return Climate(reg::kChamber, humidity, temperature);
  }
  HRESULT GetEnvHT(int16_t* humidity, int16_t* temperature) override {  // 82
    return Climate(reg::kSurroundings, humidity, temperature);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, reg::kTecVoltage);
  }

  // Written twice; a powered TEC is unpowered around it.
  HRESULT SetTecVoltage(uint32_t voltage) override {  // 84
    const uint16_t v = LowWord(voltage);
    const bool powered = powerSwitch != 0;
    if (powered) {
      powerSwitch = 0;
      bWriteReg(reg::kPower, 0);
      host::SleepMs(200);
    }
    bWriteReg(reg::kTecLimit, v);
    bWriteReg(reg::kTecLimit, v);
    host::SleepMs(200);
    if (powered) {
      powerSwitch = 1;
      bWriteReg(reg::kPower, 1);
    }
    return S_OK;
  }

  HRESULT GetDigitalGain(int32_t* gain) override {  // 96
    if (!gain) return E_POINTER;
    *gain = static_cast<int32_t>(digitalGain_);
    return S_OK;
  }
  HRESULT SetDigitalGain(int32_t gain) override {  // 97
    uint8_t value;
    switch (gain) {
      case 1:
        value = 0x00;
        break;
      case 2:
        value = 0x10;
        break;
      case 4:
        value = 0x20;
        break;
      case 8:
        value = 0x30;
        break;
      default:
        return E_INVALIDARG;
    }
    const HRESULT hr = WriteRow(Sen(sensor::kDigitalGain, value));
    digitalGain_ = static_cast<uint32_t>(gain);
    return hr;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT GetTECTarget(int32_t* target) override {  // 147
    if (!target) return E_POINTER;
    uint16_t value = 0;
    const HRESULT hr = bReadReg(reg::kTecTargetRead, &value);
    if (hr < 0) return hr;
    *target = value;
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole mode) as its size and its
  // margins to the right and bottom edges.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const auto w = static_cast<uint32_t>(RowWidth()), h = static_cast<uint32_t>(RowHeight());
    return SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(w - r.right), LowWord(h - r.bottom));
  }

  // The start-up table (its failure ends the start), the defect switch
  // unless the board reads 9 at 0x8219, the sample width (its failure too),
  // the mode's program, then 0xBE00.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = WriteTable(kStartRows);
    if (hr < 0) return hr;
    uint16_t model = 0;
    if (bReadReg(reg::kSensorModel, &model) < 0) model = 0;
    if (model != 9) bWriteReg(reg::kDefectSwitch, 1);
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    return bWriteReg(reg::kOutputWord, reg::kOutputValue);
  }

  // ICam 195: the stream held, the sensor in standby.
  HRESULT Standby() override {
    bWriteReg(ioboard::kGate, 0);
    return WriteRow(Sen(sensor::kState, sensor::kStandby));
  }

  // ICam 196: the new mode programmed with the stream held, the memory
  // flushed and the sensor in standby; the gain again; running, 50 ms, the
  // stream let go.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(ioboard::kGate, 0);
    DdrFlush();
    WriteRow(Sen(sensor::kState, sensor::kStandby));
    WriteModeTable();
    Pl().CallExpoProcGain();
    const RegRow rows[] = {Sen(sensor::kState, sensor::kRunning), vantrel::Pause(50), {ioboard::kGate, 0xFFFF}};
    WriteTable(rows);
    return S_OK;
  }

  // The frame with its trailer's further per-frame values.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    const int result = UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
    if (result != 1) return result;
    ParseSequencedTrailerValues(frame->data + CalcFrameBytes(*frame, width, height) - kTrailerBytes, frame->info);
    return result;
  }

  // No defect table from the camera: the board's own correction on.
  void OnDefectData(const uint8_t* data, uint32_t) override {
    if (!data) bWriteReg(reg::kDefectSwitch, 1);
  }

 protected:
  // The board's stream and the I/O block's trigger: into a trigger mode the
  // stream held, the memory flushed, 0xEC00 = 1; to video the sensor's
  // normal rows, no frame memory, flushed, the stream let go, 0xEC00 = 0.
  // Each step only after the one before went.
  HRESULT SetSensorTrigger(uint8_t on) override { return SwitchBoard(on); }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  // An exposure's clocks and lines at `line_` and its frame and shutter in
  // the window's frame (the rule of the mode and low noise).
  struct Timing {
    uint64_t clocks, lines, frame, shutter;
  };
  Timing TimingOf(uint32_t time) {
    Timing t{};
    t.clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const uint64_t lines = line_ ? (uint64_t{time} * 72 + line_ / 2) / line_ : 0;
    t.lines = lines > 0xFFFFFFFFu ? 0 : lines;
    const uint8_t mode = Mode();
    const ModeDesc& m = kModes[mode];
    const uint64_t frame = (m.halved ? 2ull : 1ull) * winHeight_ + kFrameMargin;
    // The sensor counts the shutter in pairs of lines in its binning by 3
    // and in the whole frame without low noise: at least 2 lines, which
    // must fit 2 lines short of the frame (single lines: 1 and 1).
    const bool pairs = m.binning == 3 || (mode == 0 && !Pl().GetLowNoise());
    const uint64_t least = pairs ? 2 : 1;
    t.lines = std::max(t.lines, least);
    t.frame = frame;
    if (t.lines + least < frame) {
      t.shutter = pairs ? (frame - t.lines) / 2 : frame - t.lines;
    } else {
      t.frame = t.lines + (pairs ? 6 : 3);
      t.shutter = 3;
    }
    return t;
  }

  void AppendExpoPairs(uint32_t time, PairList& list) {
    const Timing t = TimingOf(time);
    const int64_t frameTime = static_cast<int64_t>(t.frame * line_) - kFrameTimeOffset;
    const auto ft = static_cast<uint64_t>(frameTime);
    const uint32_t shutterClocks = static_cast<uint32_t>(line_ * t.shutter);
    const uint64_t ten = uint64_t{line_} * 10;
    const RegRow rows[] = {Pair(ioboard::kFrameLengthHigh, t.frame >> 16),
                           Pair(ioboard::kFrameLengthLow, t.frame),
                           Pair(reg::kExposureHigh, time >> 16),
                           Pair(reg::kExposureLow, time),
                           Sen(sensor::kShutter, t.shutter & 0xFF),
                           Sen(sensor::kShutter + 1, (t.shutter >> 8) & 0x7F),
                           Pair(reg::kClocks[0], t.clocks >> 32),
                           Pair(reg::kClocks[1], t.clocks >> 16),
                           Pair(reg::kClocks[2], t.clocks),
                           Pair(reg::kShutterClocksHigh, shutterClocks >> 16),
                           Pair(reg::kShutterClocksLow, shutterClocks),
                           Pair(reg::kTenLines[0], ten >> 32),
                           Pair(reg::kTenLines[1], ten >> 16),
                           Pair(reg::kTenLines[2], ten),
                           Pair(reg::kLinesHigh, t.lines >> 16),
                           Pair(reg::kLinesLow, t.lines),
                           Pair(reg::kShutterHigh, t.shutter >> 16),
                           Pair(reg::kShutterLow, t.shutter),
                           Pair(reg::kFrameTime[0], ft >> 32),
                           Pair(reg::kFrameTime[1], ft >> 16),
                           Pair(reg::kFrameTime[2], ft)};
    for (const RegRow& r : rows) list.Add(r);
  }

  // The digital gain of the gain's range at once, then the code of what it
  // leaves and the gain itself. No gain of 0 % (no code for it).
  HRESULT AppendGainPairs(uint16_t gain, PairList& list) {
    if (gain == 0) return E_INVALIDARG;
    uint16_t d = gain;
    uint8_t value = 0x00;
    digitalGain_ = 1;
    if (gain >= kQuadrupleFrom) {
      digitalGain_ = 4;
      d = gain / 4;
      value = 0x20;
    } else if (gain >= kDoubleFrom) {
      digitalGain_ = 2;
      d = gain / 2;
      value = 0x10;
    }
    WriteRow(Sen(sensor::kDigitalGain, value));
    const uint16_t code = static_cast<uint16_t>(4095u - 409500u / d);
    const RegRow rows[] = {Sen(sensor::kGain, code & 0xFF),
                           Sen(sensor::kGain + 1, (code >> 8) & 0x0F),
                           Sen(sensor::kGainB, code & 0xFF),
                           Sen(sensor::kGainB + 1, (code >> 8) & 0x0F),
                           {reg::kGain, gain}};
    for (const RegRow& r : rows) list.Add(r);
    return S_OK;
  }

  // The base line of the row, mode, speed and width; the whole-frame modes
  // take the window's share of it and 48 clocks, at least their floor.
  uint32_t LineOf(uint16_t level) {
    const uint8_t mode = Mode(), row = Resolution() > 5 ? 3 : mode;
    const unsigned speed = level > 1 ? 2 : level;
    const bool high = HighBitDepth(), low = Pl().GetLowNoise(), fast = Link();
    const LineRow& r = kLines[fast ? 1 : 0][row];
    const uint32_t base = fast && row == 0 && high && low ? r.lowNoise[speed] : r.base[speed][high ? 1 : 0];
    if (mode > 1) return base;
    const double full = mode == 0 ? kWidth : kWidth / 2;
    const auto share = static_cast<uint32_t>(winWidth_ / full * base) + kLineExtra;
    return std::max(share, kLineFloor[mode == 0 ? (low ? 1 : 0) : 1][high ? 1 : 0]);
  }

  // The packet layout of a w x h window with its rows padded (to 16 pixels
  // at 8 bits, to 8 wide), then from FPGA version 521 on the frame memory:
  // as many frames of the padded rows and the overhead as the memory holds
  // less one.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t unit = high ? 8 : 16, block = high ? 512 : 1024;
    const uint32_t pad = w % unit ? (unit - w % unit) / 4 : 0, pixels = (w + 4 * pad) * h;
    const uint32_t n = pixels + (high ? 96 : 192), q = n / block, rest = (n % block) / (high ? 8 : 16);
    const RegRow layout[] = {Pair(reg::kRowPadding, pad), Pair(ioboard::kPacketTail, rest), Pair(ioboard::kPackets, q),
                             Pair(ioboard::kPacketsHigh, q >> 16)};
    HRESULT hr = SendPairRows(*this, layout);
    if (fpgaVersion < kMemoryVersion) return hr;
    const uint32_t bytes = pixels * (high ? 2 : 1) + kFrameOverhead;
    ddrFrames_ = static_cast<uint16_t>(kMemoryBytes / bytes - 1);
    const uint32_t all = uint32_t{ddrFrames_} * bytes;
    const RegRow memory[] = {Pair(reg::kDepth, Pl().realtime ? 0 : ddrFrames_),
                             Pair(reg::kFrameBytesLow, bytes & 0xFFF8), Pair(reg::kFrameBytesHigh, bytes >> 16),
                             Pair(reg::kMemoryBytesLow, all), Pair(reg::kMemoryBytesHigh, all >> 16)};
    return SendPairRows(*this, memory);
  }

  // The window of w x h with margins c (right) and d (bottom) in the
  // mode, one list; then the speed again (which sends the exposure again),
  // whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t c, uint16_t d) {
    winWidth_ = w;
    winHeight_ = h;
    const uint8_t mode = Mode();
    const ModeDesc& m = kModes[mode];
    const bool full = mode <= 1;
    RowList<14> rows(Sen(sensor::kFullReadout, full ? 1 : 0), Sen(sensor::kColumnsOn, full ? 4 : 0));
    if (full) {
      const uint16_t x = static_cast<uint16_t>(c / (mode == 0 ? 16 : 8));
      const uint16_t cols = static_cast<uint16_t>((mode == 0 ? w : 2 * w) + 40);
      rows.Add(Sen(sensor::kFirstColumn, x & 0xFF));
      rows.Add(Sen(sensor::kFirstColumn + 1, (x >> 8) & 0x03));
      rows.Add(Sen(sensor::kColumns, cols & 0xFF));
      rows.Add(Sen(sensor::kColumns + 1, (cols >> 8) & 0x7F));
    }
    const uint16_t first = static_cast<uint16_t>(m.rowFactor * d + m.rowOffset);
    const uint16_t lines = static_cast<uint16_t>((m.halved ? 2 * h : h) + 10);
    rows.Add(Sen(sensor::kFirstRow, first & 0xFF));
    rows.Add(Sen(sensor::kFirstRow + 1, (first >> 8) & 0x3F));
    rows.Add(Sen(sensor::kRows, lines & 0xFF));
    rows.Add(Sen(sensor::kRows + 1, (lines >> 8) & 0x3F));
    rows.Add(Pair(ioboard::kCropWidth, w / 4));
    rows.Add(Pair(ioboard::kCropHeight, h));
    rows.Add(Pair(ioboard::kCropLeft, full ? m.fixedColumn : (c + m.columnOffset) / 4));
    rows.Add(Pair(ioboard::kCropTop, m.rowStart));
    SendPairRows(*this, rows);
    return Pl().SetSpeed(Pl().speed, true);
  }

  // The mode's readout program and the board's halving, then its whole
  // window; results are not looked at.
  void WriteModeTable() {
    const uint8_t mode = Mode();
    bWriteReg(reg::kReadout, mode);
    if (mode <= 1) {
      if (mode == 0)
        SendFullProgram();
      else
        SendTable(kFullPrograms[HighBitDepth() ? 1 : 0][1]);
    } else {
      SendTable(kModes[mode].binning == 3 ? kBinned3 : kBinned2);
    }
    const uint16_t halve = mode == 1 ? 3 : kModes[mode].halved ? 2 : 0;
    if (halve) {
      bWriteReg(reg::kHalveColumns, halve);
      bWriteReg(reg::kHalveRows, halve);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }
  void SendFullProgram() { SendTable(kFullPrograms[HighBitDepth() ? 1 : 0][Pl().GetLowNoise() ? 1 : 0]); }
  void SendTable(const RowTable& table) { SendPairRows(*this, table.rows, table.count); }

  // The board's side of a trigger mode (SetSensorTrigger).
  HRESULT SwitchBoard(uint16_t on) {
    HRESULT hr;
    if (on) {
      if ((hr = bWriteReg(ioboard::kGate, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
      return bWriteReg(ioboard::kSensorTrigger, 1);
    }
    if ((hr = WriteRow(Sen(sensor::kHold, sensor::kNormalHold))) < 0 ||
        (hr = WriteRow(Sen(sensor::kRelease, sensor::kNormalRelease))) < 0 ||
        (hr = bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // Trigger(0): the stream halted, the board out of and back into trigger
  // mode, the restart strobe, flushed, the stream let go. A failing step
  // ends the steps, but the stream is let go all the same (halted, the
  // camera would deliver nothing more); the first failure is returned.
  HRESULT Restart() {
    HRESULT hr = bLegacyInit(0);
    if (hr >= 0) {
      host::SleepMs(10);
      hr = RestartSteps();
    }
    const HRESULT go = bLegacyInit(3);
    host::SleepMs(10);
    return hr < 0 ? hr : go < 0 ? go : S_OK;
  }
  HRESULT RestartSteps() {
    HRESULT hr;
    if ((hr = WriteRow(Sen(sensor::kHold, sensor::kNormalHold))) < 0 ||
        (hr = WriteRow(Sen(sensor::kRelease, sensor::kNormalRelease))) < 0 ||
        (hr = bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kGate, 0xFFFF)) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
      return hr;
    host::SleepMs(1);
    if ((hr = bWriteReg(ioboard::kGate, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    host::SleepMs(1);
    if ((hr = bWriteReg(reg::kTriggerRestart, 1)) < 0 || (hr = bWriteReg(reg::kTriggerRestart, 0)) < 0) return hr;
    return DdrFlush();
  }

  // A single exposure above 5 s: the sensor held, one frame of memory,
  // flushed, one frame counted, the pulse whatever the source, 20 ms, the
  // sensor's long-exposure release.
  HRESULT LongSingle() {
    const RegRow hold[] = {Sen(sensor::kHold, sensor::kNormalHold),
                           vantrel::Pause(10),
                           Sen(sensor::kHold, sensor::kLongHold),
                           {ioboard::kSlots, 1},
                           vantrel::Pause(1)};
    HRESULT hr = WriteTable(hold);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    if ((hr = Io().SetIoReg03(1)) < 0) return hr;
    const RegRow release[] = {ioboard::kPulseRows[0],
                              ioboard::kPulseRows[1],
                              ioboard::kPulseRows[2],
                              vantrel::Pause(20),
                              Sen(sensor::kRelease, sensor::kLongRelease),
                              {ioboard::kSlots, 1}};
    return WriteTable(release);
  }

  bool SoftwareTriggers() { return Io().triggerSource == kSoftwareSource || Mixed(); }

  // d us in clocks, high word then low in one list; none past 32 bits.
  HRESULT Delay(uint16_t high, uint32_t us) {
    const double clocks = double(us) * kClockMHz;
    if (clocks > 4294967295.0) return E_INVALIDARG;
    const auto c = static_cast<uint32_t>(clocks);
    const RegRow rows[] = {Pair(high, c >> 16), Pair(static_cast<uint16_t>(high + 1), c)};
    return SendPairRows(*this, rows);
  }

  // A climate pair: the temperature (tenths of a degree, signed) at `reg`,
  // the humidity after it.
  HRESULT Climate(uint16_t reg, int16_t* humidity, int16_t* temperature) {
    if (!humidity || !temperature) return E_POINTER;
    uint16_t t = 0, h = 0;
    HRESULT hr = bReadReg(reg, &t);
    if (hr < 0 || (hr = bReadReg(static_cast<uint16_t>(reg + 1), &h)) < 0) return hr;
    *temperature = static_cast<int16_t>(t);
    *humidity = static_cast<int16_t>(h);
    return S_OK;
  }

  HRESULT WriteRow(const RegRow& row) { return bWriteReg(row.reg, row.value); }

  // The readout mode: the resolution, an index beyond the table the whole
  // frame's.
  uint8_t Mode() { return ModeOf(Resolution()); }
  static uint8_t ModeOf(uint8_t res) { return res > 5 ? 0 : res; }

  uint32_t line_ = kFirstLine;
  uint16_t winWidth_ = kWidth, winHeight_ = kHeight;
  uint16_t ddrFrames_ = 0;
  uint32_t digitalGain_ = 1;
  StillReturn still_;
};

}  // namespace

ICam* NewAtr3cmos60520kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos60520kma
