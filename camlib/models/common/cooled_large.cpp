// The sensor of the cooled large-format Sony sensors on the board of chip
// 0x1291 that take a register program per readout mode, from its
// description (cooledlarge::Desc), on the generic camera's I/O-line board.
// A sensor of its own rather than a setting of the other 0x1291 cameras:
// its line length follows the speed (not the bandwidth), its frame memory
// is twice theirs, its exposure writes the board's frame time past a fixed
// 21,600,000 clocks, its trigger serves a single exposure longer than 5 s
// through the sensor's long-exposure readout, every change of mode, depth
// or low noise sends the whole program again. What the I/O-line boards do
// alike (the trigger switch and re-arm with the stream paused, real time,
// the sequencer's mode, the tone curve's blocks, the cooler) comes from the
// board's description.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/boards/cooled_large_map.h"
#include "models/common/cooled_large_desc.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {

// The sensor's registers behind the bridge.
namespace largesensor {
constexpr uint16_t kStandby = 0x0000;  // 1 standby, 0 operating
constexpr uint16_t kReadout = 0x0002;  // 0x10 normal, 0x11 the long-exposure trigger
constexpr uint16_t kFirstRow = 0x0006, kRows = 0x0008, kShutter = 0x0016, kGain = 0x002E, kGainB = 0x0030;
constexpr uint16_t kBlack = 0x0040;
constexpr uint16_t kTriggerReadout = 0x019E;  // 0x01 normal, 0x05 the long-exposure trigger
}  // namespace largesensor

namespace {

namespace brd = cooledlargeboard;
using namespace largesensor;  // NOLINT: the sensor's own names
using cooledlarge::Desc;

constexpr double kClockMHz = 72.0;
constexpr uint32_t kMemoryBytes = 1024000000;
constexpr uint32_t kFrameTimeBase = 21600000;  // clocks the board's frame time counts past
constexpr uint32_t kPeriodLines = 1036;
constexpr uint32_t kFullFrameExtra = 120, kBinnedFrameExtra = 60;
constexpr uint32_t kLeastLines = 3;
constexpr uint32_t kLongExposureAboveUs = 5000000;
constexpr uint16_t kRoiColumns = 32, kRoiWidth = 128, kRoiHeight = 32;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kPacingValue = 3000;

// The sensor's start-up records; the long-exposure trigger's arm and fire;
// the end of a still switch.
inline constexpr RegRow kStartRows[] = {{brd::kGate, 0},   Sen(0x0000, 0x01), Sen(0x019E, 0x01),
                                        Sen(0x0000, 0x04), Sen(0x0002, 0x10), Sen(0x004F, 0x08),
                                        Sen(0x0113, 0x00), Sen(0x0005, 0x01), {brd::kStartWord, 0x009E}};
inline constexpr RegRow kLongArmRows[] = {
    Sen(kReadout, 0x10), Pause(10), Sen(kReadout, 0x11), {brd::kLongArm, 1}, Pause(1)};
inline constexpr RegRow kLongFireRows[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1},
                                           {ioboard::kSoftwarePulse, 0}, Pause(5),
                                           Sen(kTriggerReadout, 0x05),   {brd::kLongArm, 1}};
inline constexpr RegRow kStillEndRows[] = {Sen(kStandby, 0x00), Pause(50), {brd::kGate, 0xFFFF}};

uint16_t Word(uint64_t v, int shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }

// The shutter and frame of an exposure of `lines` in a frame of `frame`
// lines: the shutter from the frame's start (halved where the readout
// counts pairs); an exposure that does not fit 3 lines short of the frame
// stretches it to lines + 3 (at most 0xFFFFFFFC) behind the shortest
// shutter.
struct Timing {
  uint32_t shutter, frame;
};
Timing TimingOf(uint32_t lines, uint32_t frame, bool halved) {
  if (lines >= frame - kLeastLines) return {kLeastLines, lines >= 0xFFFFFFFCu ? 0xFFFFFFFCu : lines + kLeastLines};
  const uint32_t s = frame - lines;
  return {halved ? s >> 1 : s, frame};
}

// The board of the description: the chip check of the 0x1291 boards, bulk
// records, the trigger switch and re-arm with the stream paused (exposure
// and gain again once the sequencer took its write, the re-arm's flush
// counted), the capability word of the model, the version the open read,
// the I/O part and trailer at the board's 72 and 144 MHz, the monochrome
// cameras' tone curve in the board's blocks, the cooler with its fan at
// speeds.
SonyIoBoardDesc CooledLargeBoardOf(const Desc& d) {
  SonyIoBoardDesc b;
  b.io.open = {0xFF00, 0x1291, 100, 0, true, 0xFE00, false, true};
  b.lists = IoListForm::kRecords;
  b.hold = IoHoldForm::kPause;
  b.resendAfterSequencer = true;
  b.restartFlushCounts = true;
  b.caps = {d.caps, 0, 0, true};
  b.storedVersion = true;
  b.clockMHz = kClockMHz;
  b.tickMHz = 144.0;
  b.curveBlocks = !d.colour;
  b.cooler = iolinecooler::kLargeBoard;
  return b;
}

// A class, not a model: the sensor of every cooledlarge::Desc description.
class CooledLargeSensor final : public IoLineSensor {
 public:
  CooledLargeSensor(const Desc& desc, SonyIoLineBoard& board) : IoLineSensor(board), d_(desc), cam_(board.Cam()) {}

  // Four modes: full, and binned 2, 3 and 9.
  uint32_t Modes() const override { return 4; }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const auto clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const uint32_t res = s.resolution;
    const uint32_t extra = res == 0 ? kFullFrameExtra : res == 1 ? d_.binned2FrameExtra : kBinnedFrameExtra;
    const Timing t = TimingOf(Lines(time), winH_ + extra, Halved(s));
    const uint64_t e = uint64_t{line_} * t.frame - kFrameTimeBase;
    const uint64_t held = uint64_t{line_} * t.shutter, period = uint64_t{line_} * kPeriodLines;
    const RowList<15> rows(Sen(kShutter, t.shutter & 0xFF), Sen(kShutter + 1, (t.shutter >> 8) & 0x7F),
                           RegRow{brd::kFrameHigh, Word(t.frame, 16)}, RegRow{brd::kFrameLow, Word(t.frame, 0)},
                           RegRow{brd::kFrameTime[0], Word(e, 32)}, RegRow{brd::kFrameTime[1], Word(e, 16)},
                           RegRow{brd::kFrameTime[2], Word(e, 0)}, RegRow{brd::kExposure[0], Word(clocks, 32)},
                           RegRow{brd::kExposure[1], Word(clocks, 16)}, RegRow{brd::kExposure[2], Word(clocks, 0)},
                           RegRow{brd::kHeldHigh, Word(held, 16)}, RegRow{brd::kHeldLow, Word(held, 0)},
                           RegRow{brd::kPeriod[0], Word(period, 32)}, RegRow{brd::kPeriod[1], Word(period, 16)},
                           RegRow{brd::kPeriod[2], Word(period, 0)});
    *hr = b_.Send(rows);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t code = GainCodeOf(gain, 4095);
    *hr = b_.Send(RowList<4>(Sen(kGain, code & 0xFF), Sen(kGain + 1, (code >> 8) & 0x0F), Sen(kGainB, code & 0xFF),
                             Sen(kGainB + 1, (code >> 8) & 0x0F)));
    return true;
  }

  // The frame memory for the window, then the speed's line length and the
  // board's pacing, whose result is the speed's.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winW_, winH_, s);
    line_ = LineOf(level, s);
    cam_.bWriteReg(brd::kLine, static_cast<uint16_t>(line_));
    *hr = cam_.bWriteReg(brd::kPacing, kPacingValue);
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    HRESULT hr;
    if (s.triggerMode) {
      CIoUsb& io = b_.Io();
      if ((hr = cam_.bWriteReg(brd::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
          (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0 || (hr = io.SetTriggerSource(io.triggerSource)) < 0) {
        *out = hr;
        return true;
      }
    } else if ((hr = Cancel()) < 0) {
      *out = hr;
      return true;
    }
    *out = cam_.bWriteReg(brd::kStart, 1);
    return true;
  }

  // Full resolution and binned 2 read another program at the new width.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (s.resolution <= 1) WriteModeTable(s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b_.Camera().ReapplySpeed();
    return true;
  }

  // A single exposure longer than 5 s through the long-exposure readout;
  // any other burst in the normal readout, released at once by the software
  // pulse when software triggers are accepted. A cancel and a re-arm are
  // the board's.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    if (count == 0xFFFF || count == 0) return false;
    *out = Burst(count, s);
    return true;
  }

  // Left and right outward to 32 columns; a window narrower than 128
  // columns or lower than 32 rows grows toward the larger side.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RECT r = *rect;
    const auto w = static_cast<int32_t>(s.rowWidth), h = static_cast<int32_t>(s.rowHeight);
    r.left -= r.left % kRoiColumns;
    if (r.right % kRoiColumns) r.right += kRoiColumns - r.right % kRoiColumns;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = h;
    } else {
      if ((!r.left && !r.right) || r.right - r.left < kRoiWidth) {
        if (r.left < w - r.right)
          r.right = r.left + kRoiWidth;
        else
          r.left = r.right - kRoiWidth;
      }
      if (r.bottom - r.top < kRoiHeight) {
        if (r.top < h - r.bottom)
          r.bottom = r.top + kRoiHeight;
        else
          r.top = r.bottom - kRoiHeight;
      }
    }
    *rect = r;
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth;
    const uint8_t even = high ? level & 0xFF : 0x80, odd = high ? level >> 8 : level & 0xFF;
    *hr = b_.Send(RowList<4>(Sen(kBlack, even), Sen(kBlack + 1, odd), Sen(kBlack + 2, even), Sen(kBlack + 3, odd)));
    return true;
  }

  // Only full resolution has a low-noise readout.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    WriteModeTable(s);
    cam_.bWriteReg(brd::kLowNoise, LowNoise() ? 1 : 0);
    return true;
  }

  // The colour twin's filters are the camera's.
  bool WriteSharpen(Board&, int32_t value, HRESULT* hr) override {
    if (d_.colour) return false;
    const auto v = static_cast<uint16_t>(static_cast<uint32_t>(value) / 3);
    *hr = b_.Send(RowList<2>(RegRow{brd::kSharpen, v}, RegRow{brd::kSharpenB, v}));
    return true;
  }

  // Eleven weights in a row, eleven more spread out, five of the kernel,
  // then the strength.
  bool WriteDenoise(Board&, int32_t strength, HRESULT* hr) override {
    if (d_.colour) return false;
    int16_t w[64] = {}, v[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), w, v);
    RowList<29> rows;
    for (uint16_t j = 0; j <= 10; ++j) rows.Add(RegRow{static_cast<uint16_t>(brd::kDenoise + 0x100 * j), U16(w[j])});
    static constexpr uint8_t kSpread[] = {13, 16, 19, 22, 25, 28, 31, 36, 41, 46, 51};
    static constexpr uint8_t kKernel[] = {0, 1, 6, 10, 11, 12};
    uint16_t reg = 0x8C00;
    for (uint8_t j : kSpread) rows.Add(RegRow{reg, U16(w[j])}), reg += 0x100;
    for (uint8_t j : kKernel) rows.Add(RegRow{reg, U16(v[j])}), reg += 0x100;
    rows.Add(RegRow{brd::kDenoiseControl, static_cast<uint16_t>(strength & 0xFF)});
    *hr = b_.Send(rows);
    return true;
  }

  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(brd::kTriggerReset, 0);
    *out = s.triggerMode && hr >= 0 ? cam_.bWriteReg(brd::kTriggerReset, 1) : hr;
    return true;
  }

  // An entry's frame keeps 60 lines beyond the window in every binned mode.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const auto clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const Timing t = TimingOf(Lines(time), winH_ + (s.resolution ? kBinnedFrameExtra : kFullFrameExtra), Halved(s));
    const uint64_t held = uint64_t{line_} * t.shutter;
    *hr = b_.Send(
        RowList<9>(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                   RegRow{brd::kSeqExposure[0], Word(clocks, 32)}, RegRow{brd::kSeqExposure[1], Word(clocks, 16)},
                   RegRow{brd::kSeqExposure[2], Word(clocks, 0)}, RegRow{brd::kSeqShutter, Word(t.shutter, 0)},
                   RegRow{brd::kSeqFrameHigh, Word(t.frame, 16)}, RegRow{brd::kSeqFrameLow, Word(t.frame, 0)},
                   RegRow{brd::kSeqHeldHigh, Word(held, 16)}, RegRow{brd::kSeqHeldLow, Word(held, 0)}));
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCodeOf(gain, 4096);
    *hr = b_.Send(RowList<3>(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                             RegRow{brd::kSeqGainA, code}, RegRow{brd::kSeqGainB, code}));
    return true;
  }

  // 156: the rectangle (all zero: the whole frame).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                    static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s);
    return true;
  }

  // ICam 195: no frames, the sensor in standby, the cooling powered down.
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(brd::kGate, 0);
    WriteSensor(kStandby, 0x01);
    host::SleepMs(20);
    const HRESULT hr = b_.PowerDownCooling();
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the new mode's program with the gate closed and the sensor in
  // standby, the gain again, then the sensor run and the gate opened.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(brd::kGate, 0);
    cam_.DdrFlush();
    WriteSensor(kStandby, 0x01);
    WriteModeTable(s);
    b_.Camera().GainAgain();
    return b_.Singles(kStillEndRows, static_cast<uint16_t>(std::size(kStillEndRows)));
  }

  // Out of trigger mode: the sensor's normal readout, the memory off and
  // flushed, frames run on, triggers off. Into it: no frames, flushed,
  // triggers on. The first failure ends it.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    if (!on) return Cancel();
    HRESULT hr;
    if ((hr = cam_.bWriteReg(brd::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

 private:
  // The start-up: the timing unit, the sensor's start rows, the depth
  // flag, the mode program and window, the board's gamma (the colour
  // twin's processing) and its set-up word.
  HRESULT StartUp(const SensorState& s) override {
    cam_.bWriteReg(brd::kTimingUnit, d_.timingUnit);
    host::SleepMs(30);
    b_.Send(kStartRows, static_cast<uint16_t>(std::size(kStartRows)));
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable(s);
    if (d_.colour) {
      if ((hr = cam_.IspSetup(4, 2)) < 0) return hr;
    } else {
      LOG_DEBUG("%s = %s", "IspEnGamma", "true");
      if ((hr = cam_.bWriteReg(brd::kGamma, 1)) < 0) return hr;
    }
    return cam_.bWriteReg(brd::kBoardSetUp, 14);
  }

  // The burst of `count` frames: a single one longer than 5 s armed and
  // fired in the long-exposure readout, any other in the normal readout.
  HRESULT Burst(uint16_t count, const SensorState& s) {
    HRESULT hr;
    CIoUsb& io = b_.Io();
    if (count == 1 && b_.Camera().ExposureTime() > kLongExposureAboveUs) {
      if ((hr = b_.Singles(kLongArmRows, static_cast<uint16_t>(std::size(kLongArmRows)))) < 0 ||
          (hr = cam_.DdrFlush()) < 0)
        return hr;
      host::SleepMs(10);
      if ((hr = io.SetIoReg03(1)) < 0) return hr;
      return b_.Singles(kLongFireRows, static_cast<uint16_t>(std::size(kLongFireRows)));
    }
    if ((hr = io.SetIoReg03(count)) < 0 || (hr = cam_.bWriteReg(brd::kLongArm, 0)) < 0 ||
        (hr = WriteSensor(kReadout, 0x10)) < 0 || (hr = WriteSensor(kTriggerReadout, 0x01)) < 0)
      return hr;
    if (io.triggerSource == kSoftwareSource || (s.triggerMode == 2 && s.triggerParam != 0))
      return b_.Send(ioboard::kPulseRows, static_cast<uint16_t>(std::size(ioboard::kPulseRows)));
    return S_OK;
  }

  static uint16_t U16(int16_t v) { return static_cast<uint16_t>(v); }

  bool LowNoise() { return b_.Camera().LowNoise(); }
  // Binned 3 and 9, and full resolution without low noise, count the
  // shutter in pairs of lines.
  bool Halved(const SensorState& s) { return s.resolution >= 2 || (s.resolution == 0 && !LowNoise()); }
  // Lines of `time` us at the line length, rounded; none without a line
  // or past 32 bits; at least 3.
  uint32_t Lines(uint32_t time) const {
    uint64_t n = 0;
    if (line_) n = (uint64_t{time} * static_cast<uint32_t>(kClockMHz) + line_ / 2) / line_;
    if (n > 0xFFFFFFFFu) n = 0;
    return std::max<uint32_t>(static_cast<uint32_t>(n), kLeastLines);
  }
  // 4095 (4096 for a sequencer entry) - 409500 / g.
  static uint16_t GainCodeOf(uint16_t gain, uint32_t top) {
    return static_cast<uint16_t>(top - 409500u / (gain ? gain : 1u));
  }
  uint32_t LineOf(uint16_t level, const SensorState& s) {
    const cooledlarge::LineTable& t = b_.Link() ? d_.fastLink : d_.usb2;
    const unsigned speed = std::min<uint16_t>(level, 2);
    const bool high = s.highBitDepth;
    const uint32_t res = s.resolution;
    if (res == 0 && high && LowNoise()) return t.fullHighLowNoise[speed];
    const unsigned column = (res == 0 ? 0 : res == 1 ? 2 : 4) + (high ? 1 : 0);
    return t.lines[speed][column];
  }
  HRESULT WriteSensor(uint16_t reg, uint8_t value) {
    const RegRow row = Sen(reg, value);
    return cam_.bWriteReg(row.reg, row.value);
  }
  // Video: the sensor's normal readout, the memory off and flushed, frames
  // run on, triggers off once all of that was taken.
  HRESULT Cancel() {
    HRESULT hr;
    if ((hr = WriteSensor(kReadout, 0x10)) < 0 || (hr = WriteSensor(kTriggerReadout, 0x01)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(brd::kGate, 0xFFFF)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The program of the readout, depth and low noise, the board's mode code
  // first, then the whole window.
  void WriteModeTable(const SensorState& s) {
    const uint32_t res = s.resolution;
    const bool high = s.highBitDepth, quiet = LowNoise();
    using P = cooledlarge::Program;
    P p;
    uint16_t mode;
    if (res == 0) {
      p = high ? (quiet ? P::kFullHighLowNoise : P::kFullHigh) : (quiet ? P::kFull8LowNoise : P::kFull8);
      mode = high ? 0 : 1;
    } else if (res == 1) {
      p = high ? P::kBinned2High : P::kBinned2At8;
      mode = high ? 0 : 2;
    } else {
      p = res == 2 ? P::kBinned3 : P::kBinned9;
      mode = res == 2 ? 3 : 4;
    }
    cam_.bWriteReg(brd::kMode, mode);
    b_.Send(d_.programs[p].rows, d_.programs[p].count);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
  }

  // The frame memory, the sensor's rows, the board's crop and mode
  // constant, then the speed again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    SetDdrFrame(w, h, s);
    winW_ = w;
    winH_ = h;
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    static constexpr uint32_t kRowScale[4] = {1, 2, 3, 9}, kRowStart[4] = {85, 81, 85, 87};
    const uint32_t v = kRowScale[res] * y + kRowStart[res], z = h + d_.window.rowsExtra[res];
    const bool high = s.highBitDepth;
    const cooledlarge::Window& win = d_.window;
    const uint16_t constant =
        res ? win.binnedConstant[res - 1][high ? 1 : 0] : win.fullConstant[LowNoise() ? 1 : 0][high ? 1 : 0];
    RowList<8> rows(Sen(kFirstRow, v & 0xFF), Sen(kFirstRow + 1, (v >> 8) & 0x3F), Sen(kRows, z & 0xFF),
                    Sen(kRows + 1, (z >> 8) & 0x3F), RegRow{brd::kCropWidth, static_cast<uint16_t>(w / 4)},
                    RegRow{brd::kCropHeight, static_cast<uint16_t>(h)},
                    RegRow{brd::kCropLeft, static_cast<uint16_t>((x + win.columnsBefore[res]) / 4)});
    if (res) rows.Add(RegRow{brd::kModeConstant, constant});
    b_.Send(rows);
    if (!res) cam_.bWriteReg(brd::kModeConstant, constant);
    return b_.Camera().ReapplySpeed();
  }

  // The memory's slots of the window (none in real time), their size and
  // the whole memory's in one list; the packet layout in a second.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t n = w * h, bytes = n * (high ? 2 : 1) + 4096;
    b_.Send(b_.FrameMemory(bytes, kMemoryBytes));
    const uint32_t unit = high ? 512 : 1024, pad = high ? 32 : 64, rest = high ? 16 : 32;
    const uint32_t q = (n + pad) / unit, r = ((n + pad) % unit) / rest;
    b_.Send(RowList<3>(RegRow{ioboard::kPacketTail, static_cast<uint16_t>(r)}, RegRow{ioboard::kPackets, Word(q, 0)},
                       RegRow{ioboard::kPacketsHigh, Word(q, 16)}));
  }

  const Desc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = 1820, winW_ = 11648, winH_ = 8742;
};

}  // namespace

ICam* NewCooledLargeCamera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewSonyIoCamera(
      CooledLargeBoardOf(desc), [&desc](SonyIoLineBoard& b) { return std::make_unique<CooledLargeSensor>(desc, b); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
