// ATR3CMOS60520KMA: the generic camera on the Sony I/O-line board with a
// sensor of its own. No named rule holds it: a bridged 8-bit sensor whose
// six readout modes mix the sensor's binning with the board's halving,
// whose shutter counts single lines or pairs by mode and low noise, whose
// exposure, shutter and frame times go to board and I/O block in one pair
// list with the frame time less 300 ms, whose gain splits into a 12-bit
// code and the sensor's digital gain, and whose board frame memory follows
// each window's padded rows. The sensor runs the board's sequences in its
// place (IoSensorSteps); the denoise filter is the shared body, its still
// switch, trigger state and stream start those of this group's sensors on
// the board (cooled_1291_sensor.h); the cooler, heater and thermometer are
// the board's (its description names them).
#include "models/group16/atr3cmos60520kma.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/boards/cooled1291_map.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/group16/cooled_1291_sensor.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos60520kma {
namespace {

inline constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 10, 0, true, ioboard::kFpgaVersion, false, true};
inline constexpr SonyIoSensor kIo = {kOpen, {}, 0x0C, {}};

// The pair list the exposure and gain are assembled in: up to 128 pairs.
using PairList = RowList<128>;

// The trigger counts: 0xFFFF the count free running, then the pulse when
// software triggers count (its result returned); 0 the sensor's re-arm; a
// single exposure above 5 s the sensor held, one frame of memory, flushed,
// one frame counted, the pulse whatever the source, 20 ms, the sensor's
// long-exposure release; any other count the burst with the sensor's
// normal hold and release, released at once when software triggers count.
// The first failure ends each.
namespace step = triggerstep;
constexpr RegRow kVideoRows[] = {{ioboard::kTriggerCount, 0xFFFF}};
constexpr RegRow kBurstRows[] = {
    {ioboard::kSlots, 0}, Sen(sensor::kHold, sensor::kNormalHold), Sen(sensor::kRelease, sensor::kNormalRelease)};
constexpr RegRow kLongHold[] = {Sen(sensor::kHold, sensor::kNormalHold),
                                vantrel::Pause(10),
                                Sen(sensor::kHold, sensor::kLongHold),
                                {ioboard::kSlots, 1},
                                vantrel::Pause(1)};
constexpr RegRow kLongRelease[] = {ioboard::kPulseRows[0],
                                   ioboard::kPulseRows[1],
                                   ioboard::kPulseRows[2],
                                   vantrel::Pause(20),
                                   Sen(sensor::kRelease, sensor::kLongRelease),
                                   {ioboard::kSlots, 1}};
constexpr TriggerStep kVideo[] = {step::Writes(kVideoRows), step::Done(),
                                  step::ForSoftware(step::PairList(ioboard::kPulseRows))};
constexpr TriggerStep kRearm[] = {step::Rearm()};
constexpr TriggerStep kBurst[] = {step::IoFrames(), step::Writes(kBurstRows),
                                  step::ForSoftware(step::Writes(ioboard::kPulseRows)), step::Done()};
constexpr TriggerStep kLong[] = {step::Writes(kLongHold), step::Flush(), step::Wait(10), step::IoOne(),
                                 step::Writes(kLongRelease)};
constexpr SingleFrameTrigger kTrigger = {ioboard::kGate, {}, StepsOf(kBurst), kNoSingleFramePath, {}, kLongExposureUs,
                                         StepsOf(kLong), {}, StepsOf(kVideo), StepsOf(kRearm)};

// The open of the description, its clocks, the version the open read, the
// 196-byte trailer with its sequenced values; the sequencer's switch its
// low byte as given; the board's cooler without a fan of its own, its TEC
// switched at once; the trigger counts above.
SonyIoBoardDesc Atr3cmos60520kmaBoard() {
  SonyIoBoardDesc b;
  b.io = kIo;
  b.storedVersion = true;
  b.sequencerModeAsGiven = true;
  b.sequencerOffByLowByte = true;
  b.clockMHz = kClockMHz;
  b.tickMHz = kTickMHz;
  b.trailerBytes = kTrailerBytes;
  b.trailerForm = &kSequencedTrailer196;
  b.cooler = cooled1291::Cooler(IoCoolerFan::kNone, IoCoolerTec::kAtOnce);
  b.singleFrame = &kTrigger;
  return b;
}

// A still switch's end: the sensor running, 50 ms, the stream let go.
inline constexpr RegRow kStillRun[] = {
    Sen(sensor::kState, sensor::kRunning), vantrel::Pause(50), {ioboard::kGate, 0xFFFF}};
// The board's trigger state, mixed flag and sharpening; the sensor's
// standby around a still switch.
inline constexpr Cooled1291Rows kShared =
    Cooled1291RowsOf(reg::kTriggerReset, reg::kMixedTrigger, reg::kSharpen, reg::kSharpenB,
                     Sen(sensor::kState, sensor::kStandby), kStillRun);

// Six readout modes mixing sensor binning and board halving, a shutter of
// lines or pairs, a 12-bit gain with digital gain: no named rule.
class Atr3cmos60520kmaSensor final : public Cooled1291Sensor {
 public:
  explicit Atr3cmos60520kmaSensor(SonyIoLineBoard& b) : Cooled1291Sensor(b, kShared) {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    PairList list;
    AppendExpoPairs(time, list, s);
    *hr = SendPairRows(cam_, list);
    return true;
  }
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* out) override {
    PairList list;
    const HRESULT hr = AppendGainPairs(gain, list);
    *out = hr < 0 ? hr : SendPairRows(cam_, list);
    return true;
  }
  bool WriteExposureGain(Board&, uint32_t time, uint16_t gain, const SensorState& s, HRESULT* out) override {
    PairList list;
    const HRESULT hr = AppendGainPairs(gain, list);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    AppendExpoPairs(time, list, s);
    *out = SendPairRows(cam_, list);
    return true;
  }

  // The frame memory and packets for the window, then the line of the row,
  // mode, speed and sample width. A line the board's 16-bit register cannot
  // hold is held at its largest value, for the board and the exposure alike
  // (the exposure counting longer lines than the board makes would be
  // wrong by that much).
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winWidth_, winHeight_, s);
    line_ = std::min(LineOf(level, s), kLongestLine);
    cam_.bWriteReg(reg::kLineTime, LowWord(line_));
    *hr = cam_.bWriteReg(reg::kLinePeriod, reg::kLinePeriodValue);
    return true;
  }

  // Left to the step of the mode (16 columns whole, 8 halved, 4 binned),
  // the right edge raised to it; widened to 128 x 32 toward the larger
  // side; all zero is the whole mode.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (!rect) return false;
    const int32_t step = kModes[Mode(s)].step, w = static_cast<int32_t>(s.rowWidth);
    const int32_t h = static_cast<int32_t>(s.rowHeight);
    RECT& r = *rect;
    r.left -= r.left % step;
    if (r.right % step) r.right += step - r.right % step;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = h;
      return true;
    }
    WidenRoiToLeast(r, w, h);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = WriteRow(Sen(sensor::kConversionGain, mode ? sensor::kHighCg : sensor::kLowCg));
    return true;
  }

  // The board's level, then both sensor copies: wide samples take it whole
  // (low byte, high byte), 8-bit ones its low byte above 0x80.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    cam_.bWriteReg(reg::kBlackLevel, level);
    const bool high = s.highBitDepth;
    const uint8_t low = static_cast<uint8_t>(high ? level & 0xFF : 0x80);
    const uint8_t top = static_cast<uint8_t>(high ? level >> 8 : level & 0xFF);
    const RowList<4> rows(Sen(sensor::kBlackLevel, low), Sen(sensor::kBlackLevel + 1, top),
                          Sen(sensor::kBlackLevel + 2, low), Sen(sensor::kBlackLevel + 3, top));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The whole frame's program for the new state alone, then the speed.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (Mode(s) != 0) return true;
    SendFullProgram(s);
    b_.Camera().ApplySpeed();
    return true;
  }

  bool WriteHwPercent(Board&, int32_t percent, HRESULT* hr) override {
    *hr = cam_.bWriteReg(reg::kHwPercent, percent & 0xFF);
    return true;
  }

  bool WriteDelay(Board&, uint8_t which, uint32_t us, HRESULT* hr) override {
    static constexpr uint16_t kDelays[] = {reg::kExposurePostDelay, reg::kExposurePreDelay, reg::kLinePostDelay,
                                           reg::kLinePreDelay};
    *hr = Delay(kDelays[which], us);
    return true;
  }

  // The switch, the exposure again, then the last count again (E_INVALIDARG
  // while none was set).
  bool GlobalReset(Board&, int32_t on, HRESULT* hr) override {
    cam_.bWriteReg(reg::kGlobalReset, on ? 1 : 0);
    LOG_DEBUG("%s", "CallExpoProcTime");
    b_.Camera().ExposureAgain();
    *hr = b_.Io().SetIoReg03(b_.Io().reg03);
    return true;
  }

  // Entry `index`: its microseconds, clocks (low 32 bits), shutter, frame,
  // lines and the shutter's clocks.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const Timing t = TimingOf(time, s);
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
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // Entry `index`: its gain and the code 4096 - 409500 / g, without the
  // digital gain's split. No gain of 0 % (no code for it).
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    uint16_t code = 0;
    if (!SequencerCode(gain, &code)) {
      *hr = E_INVALIDARG;
      return true;
    }
    const RegRow rows[] = {
        Pair(ioboard::kSequencerIndex, index), {reg::kSeqGain, gain}, {reg::kSeqCode, code}, {reg::kSeqCodeB, code}};
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // A climate pair: the temperature (tenths of a degree, signed) at the
  // chamber's or the surroundings' word, the humidity after it.
  bool ReadClimate(Board&, bool chamber, int16_t* humidity, int16_t* temperature, HRESULT* out) override {
    if (!humidity || !temperature) {
      *out = E_POINTER;
      return true;
    }
    const uint16_t at = chamber ? reg::kChamber : reg::kSurroundings;
    uint16_t t = 0, h = 0;
    HRESULT hr = cam_.bReadReg(at, &t);
    if (hr < 0 || (hr = cam_.bReadReg(static_cast<uint16_t>(at + 1), &h)) < 0) {
      *out = hr;
      return true;
    }
    *temperature = static_cast<int16_t>(t);
    *humidity = static_cast<int16_t>(h);
    *out = S_OK;
    return true;
  }

  // Written twice; a powered TEC is unpowered around it.
  bool WriteTecVoltage(Board&, uint32_t voltage, HRESULT* hr) override {
    const uint16_t v = LowWord(voltage);
    const bool powered = cam_.powerSwitch != 0;
    if (powered) {
      cam_.powerSwitch = 0;
      cam_.bWriteReg(reg::kPower, 0);
      host::SleepMs(200);
    }
    cam_.bWriteReg(reg::kTecLimit, v);
    cam_.bWriteReg(reg::kTecLimit, v);
    host::SleepMs(200);
    if (powered) {
      cam_.powerSwitch = 1;
      cam_.bWriteReg(reg::kPower, 1);
    }
    *hr = S_OK;
    return true;
  }

  bool ReadTecTarget(Board&, int32_t* target, HRESULT* out) override {
    if (!target) {
      *out = E_POINTER;
      return true;
    }
    uint16_t value = 0;
    const HRESULT hr = cam_.bReadReg(reg::kTecTargetRead, &value);
    if (hr >= 0) *target = value;
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  bool ReadDigitalGain(Board&, int32_t* gain, HRESULT* hr) override {
    if (!gain) {
      *hr = E_POINTER;
      return true;
    }
    *gain = static_cast<int32_t>(digitalGain_);
    *hr = S_OK;
    return true;
  }
  bool WriteDigitalGain(Board&, int32_t gain, HRESULT* hr) override {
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
        *hr = E_INVALIDARG;
        return true;
    }
    *hr = WriteRow(Sen(sensor::kDigitalGain, value));
    digitalGain_ = static_cast<uint32_t>(gain);
    return true;
  }

  // No defect table from the camera: the board's own correction on.
  bool DefectData(Board&, const uint8_t* data, uint32_t) override {
    if (!data) cam_.bWriteReg(reg::kDefectSwitch, 1);
    return true;
  }

  // The rectangle (all zero: the whole mode) as its size and its margins
  // to the right and bottom edges.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const uint32_t w = s.rowWidth, h = s.rowHeight;
    *hr = SetWindow(LowWord(r.right - r.left), LowWord(r.bottom - r.top), LowWord(w - r.right), LowWord(h - r.bottom),
                    s, speed);
    return true;
  }

  // The stream held, the sensor in standby.
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(ioboard::kGate, 0);
    return WriteRow(Sen(sensor::kState, sensor::kStandby));
  }

  // The board's bits (the sequencer, its lines, reload and mixed triggers,
  // the host's tone table, sharpening, denoise, exposure and gain together,
  // the delays, the global reset, the exposure's active mode), 0x20000 from
  // the capability byte 56 on.
  uint32_t Caps() override {
    constexpr uint32_t kBits = kIoBoardCaps | devcap::kHostLut | devcap::kHwUsm | devcap::kDenoise | devcap::kExpoBoth |
                               devcap::kDelays | devcap::kGlobalReset | devcap::kExpoActiveMode;
    return BoardCapsOf(cam_, {kBits, 0, 0, true});
  }
  // The frame with its trailer's further per-frame values.
  void FrameRead(FrontBuffer* frame, uint32_t width, uint32_t height, int result) override {
    if (result != 1) return;
    frame->sumsBytes = std::min(frame->sumsBytes, kSequencedTrailerFreeBytes);
    ParseSequencedTrailerValues(frame->data + CalcFrameBytes(*frame, width, height) - kTrailerBytes, frame->info);
  }

  HRESULT SetDenoise(int32_t level) override { return SendSonyDenoise(cam_, sonyfilters::kDenoise, level & 0xFF); }
  // The frame memory's depth, 0 in real time; the older boards have only
  // their real-time switch.
  bool SetRealtime(bool on, HRESULT* hr) override {
    *hr = cam_.fpgaVersion < kMemoryVersion ? cam_.bWriteReg(reg::kOlderRealtime, 1)
                                            : cam_.bWriteReg(reg::kDepth, on ? 0 : ddrFrames_);
    return true;
  }

 private:
  // The start-up table (its failure ends the start), the defect switch
  // unless the board reads 9 at 0x8219, the sample width (its failure too),
  // the mode's program, then 0xBE00.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = Singles(kStartRows);
    if (hr < 0) return hr;
    uint16_t model = 0;
    if (cam_.bReadReg(reg::kSensorModel, &model) < 0) model = 0;
    if (model != 9) cam_.bWriteReg(reg::kDefectSwitch, 1);
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    return cam_.bWriteReg(reg::kOutputWord, reg::kOutputValue);
  }

  // An exposure's clocks and lines at `line_` and its frame and shutter in
  // the window's frame (the rule of the mode and low noise).
  struct Timing {
    uint64_t clocks, lines, frame, shutter;
  };
  Timing TimingOf(uint32_t time, const SensorState& s) {
    Timing t{};
    t.clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const uint64_t lines = line_ ? (uint64_t{time} * 72 + line_ / 2) / line_ : 0;
    t.lines = lines > 0xFFFFFFFFu ? 0 : lines;
    const uint8_t mode = Mode(s);
    const ModeDesc& m = kModes[mode];
    const uint64_t frame = (m.halved ? 2ull : 1ull) * winHeight_ + kFrameMargin;
    // The sensor counts the shutter in pairs of lines in its binning by 3
    // and in the whole frame without low noise: at least 2 lines, which
    // must fit 2 lines short of the frame (single lines: 1 and 1).
    const bool pairs = m.binning == 3 || (mode == 0 && !b_.Camera().LowNoise());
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

  void AppendExpoPairs(uint32_t time, PairList& list, const SensorState& s) {
    const Timing t = TimingOf(time, s);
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
  uint32_t LineOf(uint16_t level, const SensorState& s) {
    const uint8_t mode = Mode(s), row = s.resolution > 5 ? 3 : mode;
    const unsigned speed = level > 1 ? 2 : level;
    const bool high = s.highBitDepth, low = b_.Camera().LowNoise(), fast = b_.Link();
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
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t unit = high ? 8 : 16, block = high ? 512 : 1024;
    const uint32_t pad = w % unit ? (unit - w % unit) / 4 : 0, pixels = (w + 4 * pad) * h;
    const uint32_t n = pixels + (high ? 96 : 192), q = n / block, rest = (n % block) / (high ? 8 : 16);
    const RegRow layout[] = {Pair(reg::kRowPadding, pad), Pair(ioboard::kPacketTail, rest), Pair(ioboard::kPackets, q),
                             Pair(ioboard::kPacketsHigh, q >> 16)};
    HRESULT hr = SendPairRows(cam_, layout);
    if (cam_.fpgaVersion < kMemoryVersion) return hr;
    const uint32_t bytes = pixels * (high ? 2 : 1) + kFrameOverhead;
    ddrFrames_ = static_cast<uint16_t>(kMemoryBytes / bytes - 1);
    const uint32_t all = uint32_t{ddrFrames_} * bytes;
    const RegRow memory[] = {Pair(reg::kDepth, s.realtime ? 0 : ddrFrames_), Pair(reg::kFrameBytesLow, bytes & 0xFFF8),
                             Pair(reg::kFrameBytesHigh, bytes >> 16), Pair(reg::kMemoryBytesLow, all),
                             Pair(reg::kMemoryBytesHigh, all >> 16)};
    return SendPairRows(cam_, memory);
  }

  // The window of w x h with margins c (right) and d (bottom) in the
  // mode, one list; then the speed again (which sends the exposure again),
  // whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t c, uint16_t d, const SensorState& s, const SpeedAgain& speed) {
    winWidth_ = w;
    winHeight_ = h;
    const uint8_t mode = Mode(s);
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
    SendPairRows(cam_, rows);
    return speed();
  }

  // The mode's readout program and the board's halving, then its whole
  // window; results are not looked at.
  void WriteModeTable(const SensorState& s) override {
    const uint8_t mode = Mode(s);
    cam_.bWriteReg(reg::kReadout, mode);
    if (mode <= 1) {
      if (mode == 0)
        SendFullProgram(s);
      else
        SendTable(kFullPrograms[s.highBitDepth ? 1 : 0][1]);
    } else {
      SendTable(kModes[mode].binning == 3 ? kBinned3 : kBinned2);
    }
    const uint16_t halve = mode == 1 ? 3 : kModes[mode].halved ? 2 : 0;
    if (halve) {
      cam_.bWriteReg(reg::kHalveColumns, halve);
      cam_.bWriteReg(reg::kHalveRows, halve);
    }
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s,
              [this] { return b_.Camera().ReapplySpeed(); });
  }
  void SendFullProgram(const SensorState& s) {
    SendTable(kFullPrograms[s.highBitDepth ? 1 : 0][b_.Camera().LowNoise() ? 1 : 0]);
  }
  void SendTable(const RowTable& table) { SendPairRows(cam_, table.rows, table.count); }

  // The board's stream and the I/O block's trigger: into a trigger mode the
  // stream held, the memory flushed, 0xEC00 = 1; to video the sensor's
  // normal rows, no frame memory, flushed, the stream let go, 0xEC00 = 0.
  // Each step only after the one before went.
  HRESULT SensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = cam_.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
      return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
    }
    if ((hr = WriteRow(Sen(sensor::kHold, sensor::kNormalHold))) < 0 ||
        (hr = WriteRow(Sen(sensor::kRelease, sensor::kNormalRelease))) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The re-arm of a trigger count of 0: the stream halted, the board out of
  // and back into trigger mode, the restart strobe, flushed, the stream let
  // go. A failing step ends the steps, but the stream is let go all the
  // same (halted, the camera would deliver nothing more); the first failure
  // is returned.
  HRESULT Rearm() override {
    HRESULT hr = cam_.bLegacyInit(0);
    if (hr >= 0) {
      host::SleepMs(10);
      hr = RestartSteps();
    }
    const HRESULT go = cam_.bLegacyInit(3);
    host::SleepMs(10);
    return hr < 0 ? hr : go < 0 ? go : S_OK;
  }
  HRESULT RestartSteps() {
    HRESULT hr;
    if ((hr = WriteRow(Sen(sensor::kHold, sensor::kNormalHold))) < 0 ||
        (hr = WriteRow(Sen(sensor::kRelease, sensor::kNormalRelease))) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kGate, 0xFFFF)) < 0 || (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
      return hr;
    host::SleepMs(1);
    if ((hr = cam_.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    host::SleepMs(1);
    if ((hr = cam_.bWriteReg(reg::kTriggerRestart, 1)) < 0 || (hr = cam_.bWriteReg(reg::kTriggerRestart, 0)) < 0)
      return hr;
    return cam_.DdrFlush();
  }

  // d us in clocks, high word then low in one list; none past 32 bits.
  HRESULT Delay(uint16_t high, uint32_t us) {
    const double clocks = double(us) * kClockMHz;
    if (clocks > 4294967295.0) return E_INVALIDARG;
    const auto c = static_cast<uint32_t>(clocks);
    const RegRow rows[] = {Pair(high, c >> 16), Pair(static_cast<uint16_t>(high + 1), c)};
    return SendPairRows(cam_, rows);
  }

  // The whole-frame modes' program for the new width.
  bool DepthPicksReadout(const SensorState& s) override { return Mode(s) <= 1; }

  // The readout mode: the resolution, an index beyond the table the whole
  // frame's.
  static uint8_t Mode(const SensorState& s) { return s.resolution > 5 ? 0 : static_cast<uint8_t>(s.resolution); }

  uint32_t line_ = kFirstLine;
  uint16_t winWidth_ = kWidth, winHeight_ = kHeight;
  uint16_t ddrFrames_ = 0;
  uint32_t digitalGain_ = 1;
};

}  // namespace

ICam* NewAtr3cmos60520kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      Atr3cmos60520kmaBoard(),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Atr3cmos60520kmaSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos60520kma
