// The sensor of the cooled 6224 x 4168 sensor (chip 0x1291) from its
// description (Cooled6224DdrDesc), on the generic camera's I/O-line board
// with frame memory: compiled once for both variants. Lines and exposure
// lines count the sensor's 72 MHz clock, the board's exposure, delay and
// read-out registers 50 MHz. A sensor of its own: its line length follows
// the bandwidth and its frame length the precise rate; every window and
// low-noise switch applies the bandwidth again and that the exposure;
// triggered exposures of 5 s and more run in the sensor's long-exposure
// mode, in which the board counts a trigger count n as 2n - 1, and the
// monochrome board primes each trigger mode with a frame at a line of its
// own. The earlier board takes its line from the speed instead and its
// frame from the window alone. What the board does alike (the chip check,
// the frame memory's flush, real time, the sequencer's mode and the
// earlier board's entries, the stored version, the trailer's ticks) comes
// from its description.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board27_map.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/ddr6224_map.h"
#include "models/boards/io_ddr_map.h"
#include "models/boards/sony_boards.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_6224_ddr_desc.h"
#include "models/common/ddr_frame.h"
#include "models/common/sensor_6224.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_ddr_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace s6224 = sensor6224;
using s6224::Sen;

// The board's registers: the bulk-list boards' readout, line and crop, the
// Sony boards' readout mode leading the 3 x 3 programs, its own.
constexpr uint16_t kMode = bulkboard::kReadout, kLine = bulkboard::kLineLength, kRowStart = bulkboard::kCropTop;
constexpr uint16_t kBinned3Lead = sonyboard::kReadoutMode;
constexpr uint16_t kRun = board27::kGate;
using ddr6224::kLineMode, ddr6224::kFullSampleWidth;
using ddr6224::kLongGate, ddr6224::kLongSwitch;
using ddr6224::kTriggerFrameHigh, ddr6224::kTriggerFrameLow, ddr6224::kShortFlag;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqRange = wideio::kEntryGain, kSeqGain = wideio::kEntryGainLow;
// Sensor registers (page << 8 | byte).
using s6224::kDrive, s6224::kStandby, s6224::kSync;
using s6224::kShutter;  // 15 bits, low byte first
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11;
// The line length the board is primed at, and the exposures of priming
// and of leaving the long exposure.
constexpr uint16_t kPrimingLine = 750;
constexpr uint32_t kPrimingExposureUs = 100, kLeavingExposureUs = 50;
constexpr uint32_t kLongExposureUs = 5000000, kShortExposureUs = 500;
constexpr uint8_t kLevelSource = 4;
// From this FPGA version on the board takes the frame length beside the
// sensor's shutter.
constexpr uint16_t kFrameLengthVersion = 1030;
constexpr double kBoardClockMHz = 50.0;
// 30 ms in line clocks: the guard before the frame's end; the read-out's
// rows beyond the window; the 3 x 3 read-out's rows.
constexpr uint32_t kGuardClocks = 2160000, kReadoutMargin = 88, kBinned3Rows = 1442;
// The colour board's Bayer order and demosaic.
constexpr uint16_t kBayer = 4, kDemosaic = 2;
// The line lengths of full bandwidth: USB 2.0 by resolution {8 bits, more};
// USB 3 binned by resolution {8 bits, more}; USB 3 at full resolution and
// more bits {low noise, normal}, at 8 bits the window's share of 1200 with
// at least 450.
constexpr uint16_t kSlowLines[3][2] = {{14400, 28800}, {4712, 9424}, {2952, 5904}};
constexpr uint16_t kFastBinnedLines[2][2] = {{906, 1200}, {454, 790}};
constexpr uint16_t kFastFullHigh[2] = {5000, 2500};
constexpr uint32_t kFastFull8 = 1200, kFastFull8Least = 450;

// Windows: top and bottom to 4 rows, left and right to 16 columns, at
// least 96 x 32, in every resolution.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The chip in 0xFF00 every 100 ms, the version word from 0xFE00; no
// feature byte.
constexpr SonyIoSensor kIo = {{0xFF00, s6224::kChipId, 100, 30, false, 0xFE00, false}, {}, 0x0C, kRoi, false};
constexpr double kTickMHz = 180.0;

// The start-up list: the black level's high bytes first (the colour
// boards' fixed level of 512: 2; cleared on the earlier monochrome board).
template <uint8_t kBlackHigh>
inline constexpr RegRow kStartRows[] = {Sen(0x0042, 0x00),         Sen(0x0043, kBlackHigh), Sen(0x0044, 0x00),
                                        Sen(0x0045, kBlackHigh),   Sen(kSync, 0x01),        Sen(kStandby, 0x04),
                                        Sen(kDrive, kDriveNormal), Sen(0x0007, 0x01),       Sen(0x0051, 0x08),
                                        Sen(0x0113, 0x00),         {0x1F04, 0x00EE}};
constexpr uint16_t kFixedBlackRows = 4;
// Into and out of the long-exposure mode.
inline constexpr RegRow kEnterLong[] = {Sen(kDrive, kDriveLong), {kLongSwitch, 1}, {kLongGate, 1}};
inline constexpr RegRow kLeaveLong[] = {{kLongGate, 0}, Sen(kDrive, kDriveNormal), {kLongSwitch, 0}, Sen(kSync, 0x01)};
// The binned read-outs' sets: the 8-bit normal set with its read-out mode;
// the 3 x 3 read-out led by the board's mode.
inline constexpr RegRow kBinned2[] = {Sen(0x0001, 0x05), Sen(0x0002, 0x54), Unknown(123)};
inline constexpr RegRow kBinned3[] = {{kBinned3Lead, 2}, Sen(0x0001, 0x07), Sen(0x0002, 0x54), Unknown(123)};
// The earlier board's line lengths by speed, resolution (0 full, 1 binned
// 2, 2 binned 3), link (USB 2.0, fast) and sample width (8 bits, more); at
// full resolution over the fast link more bits with low noise take twice
// the line.
constexpr uint16_t kSpeedLines[3][3][2][2] = {
    {{{29500, 59000}, {2400, 5000}}, {{9600, 19200}, {1812, 4800}}, {{6250, 12500}, {908, 1580}}},
    {{{19000, 38000}, {1606, 3346}}, {{6400, 12800}, {1212, 1606}}, {{4150, 8300}, {608, 1058}}},
    {{{14400, 28800}, {1200, 2500}}, {{4712, 9424}, {906, 1200}}, {{2952, 5904}, {454, 790}}}};

// An exposure of `lines` (line-clock lines) in a frame of `frame` lines,
// the shutter counted in pairs of lines or single ones: the lines that do
// not fit 2 (1) short of the frame stretch it and take the least shutter.
// `span` is the shutter's lines, `shutter` the sensor's value.
struct Shutter {
  uint32_t lines, frame, span, shutter;
};
Shutter ShutterOf(uint32_t lines, uint32_t frame, bool pairs) {
  const uint32_t step = pairs ? 2 : 1;
  Shutter s{std::max(lines, step), frame, 1, 1};
  if (s.lines < frame - step) {
    s.span = frame - s.lines;
    s.shutter = pairs ? s.span / 2 : s.span;
  } else {
    s.frame = s.lines >= s6224::kLongestFrame ? s6224::kLongestFrame : s.lines + step;
  }
  return s;
}

// The board of the description: the frame-memory board's (the chip check
// of the 0x1291 boards), the earlier board's sequencer entries in pair
// lists at the family's registers, the capability word of the board with
// the host's tone curve, the trailer at 180 ticks a microsecond.
SonyIoBoardDesc Cooled6224DdrBoardOf(const Cooled6224DdrDesc& d) {
  SonyIoBoardDesc b = IoDdrBoardDesc(kIo);
  b.sequencerPairs = true;
  b.caps = {(d.bySpeed ? devcap::kReload : kIoBoardCaps) | devcap::kHostLut};
  b.tickMHz = kTickMHz;
  return b;
}

// A class, not a model: the sensor of every Cooled6224DdrDesc description.
class Cooled6224DdrSensor final : public IoDdrSensor {
 public:
  Cooled6224DdrSensor(const Cooled6224DdrDesc& desc, SonyIoLineBoard& board)
      : IoDdrSensor(board), d_(desc), cam_(board.Cam()) {}

  // Three modes by resolution.
  uint32_t Modes() const override { return 3; }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(time, s);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = b_.Send(s6224::GainRows(s6224::GainCode(gain), s.conversionGain != 0));
    return true;
  }

  // The earlier board: the window's frame memory, the speed's line (past 2
  // as 2) and the line mode of the sample width.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!d_.bySpeed) return IoDdrSensor::WriteSpeed(board, level, s, hr);
    WriteFrameMemory(s);
    const unsigned r = ModeIndex(s), high = s.highBitDepth ? 1 : 0;
    line_ = kSpeedLines[std::min<unsigned>(level, 2)][r][b_.Link() ? 1 : 0][high];
    if (r == 0 && high && b_.Link() && LowNoise()) line_ *= 2;
    cam_.bWriteReg(kLine, LowWord(line_));
    *hr = cam_.bWriteReg(kLineMode, s.highBitDepth ? 2000 : 400);
    return true;
  }

  // Trigger mode: the board stopped and flushed; video: flushed and run on;
  // then the trigger mode, the source (the earlier board's the software
  // one), the exposure and gain again and the stream. A triggered long
  // exposure is left first (the re-application enters it again).
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    CIoUsb& io = b_.Io();
    if (s.triggerMode && b_.Camera().ExposureTime() >= kLongExposureUs) b_.Camera().Expose(kLeavingExposureUs);
    HRESULT hr = SetBoardTrigger(s.triggerMode != 0);
    if (hr < 0 || (hr = io.SetTriggerSource(d_.bySpeed ? kSoftwareSource : io.triggerSource)) < 0) {
      *out = hr;
      return true;
    }
    b_.Camera().ResendExposure();
    *out = cam_.bWriteReg(ioboard::kStream, 1);
    return true;
  }

  // The new sample width: at full resolution its read-out set, the stored
  // window, the bandwidth again, the board's sample width (the earlier
  // board: the sample width before the window, then the speed again).
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (s.resolution == 0) WriteModeTable(s);
    const int32_t* stored = cam_.roiDevice;
    if (d_.bySpeed) {
      cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
      Window(RECT{stored[0], stored[1], stored[2], stored[3]}, s);
      b_.Camera().ReapplySpeed();
      return true;
    }
    const RECT r = WholeWindowIfZero(RECT{stored[0], stored[1], stored[2], stored[3]}, s.rowWidth, s.rowHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    Line(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    return true;
  }

  // The camera's new mode between pause on and off; nothing is looked at.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    cam_.Pause(true);
    host::SleepMs(10);
    if (s.triggerMode == 0) {
      // Leaving the long exposure clears the short-exposure flag too.
      if (longExposure_ && d_.primed) shortFlag_ = false;
      SwitchToVideo(kLeaveLong, kLeavingExposureUs);
    } else if (d_.bySpeed) {
      if (s.triggerMode == 1 || (s.triggerMode == 2 && d_.armsExternal)) SwitchToTrigger(true, s);
    } else if (s.triggerMode == 1 || s.triggerMode == 2) {
      SwitchToTrigger(s.triggerMode == 1, s);
    }
    cam_.DdrFlush();
    cam_.Pause(false);
    host::SleepMs(10);
    return true;
  }

  // 0xFFFF lets the board run on; 0 re-arms it between pause on and off (a
  // failing step ends the re-arm, the pause always let go, the first
  // failure returned); any other count is written and, when software
  // triggers count, released by the software pulse.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = Trigger(count, s);
    return true;
  }

  // The range of the gain in force (unity before a pipeline holds one) with
  // the conversion gain, in one write; the gain is not sent again.
  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    const uint16_t gain = b_.Camera().PipelineGainOr(100);
    const RegRow row = s6224::CgRow(std::max<uint16_t>(gain, 100), (mode & 0xFF) != 0);
    *hr = cam_.bWriteReg(row.reg, row.value);
    return true;
  }

  // Both black levels: the level as it comes at high bit depth, 256 times
  // it at 8 bits (the earlier board: 0x80 over its low byte).
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (d_.colour) return false;
    *hr = d_.bySpeed ? b_.Send(s6224::BlackLevelRows(level, s.highBitDepth)) : b_.Send(BlackLevelRows(level, s));
    return true;
  }

  // Only full resolution has low-noise sets: the set, the crop's row, the
  // bandwidth or speed again (its line length follows the setting).
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendFullSet(s);
    cam_.bWriteReg(kRowStart, d_.rowStart[LowNoise() ? 0 : 1]);
    ApplyLine(s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    if (d_.bySpeed) return false;
    *rate = s6224::MaxFrameRate(minFrame_, line_);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    if (d_.bySpeed) return false;
    *rate = s6224::MinFrameRate(lineBase_, 32767);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    if (d_.bySpeed) return false;
    *hr = Line(percent, apply, s);
    return true;
  }

  // Entry `index`: the exposure in board clocks, the shutter and frame
  // (the monochrome board's at the precise rate, the colour board's at the
  // shortest frame) and the shutter's time in line clocks.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& st, HRESULT* hr) override {
    if (d_.bySpeed) return false;
    const uint64_t clocks = static_cast<uint64_t>(time * kBoardClockMHz);
    const uint32_t lines = s6224::ExposureLinesOf(time, line_);
    const Shutter s =
        ShutterOf(lines, d_.primed ? RateFrame(st.preciseRate, st) : height_ + s6224::kFrameMargin, Pairs(st));
    const uint32_t held = d_.primed ? static_cast<uint32_t>(line_ * s.span * 50u) / 72u : line_ * s.shutter;
    const RowList<9> rows(
        RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{ioddr::kEntryClocks[0], LowWord(clocks >> 32)},
        RegRow{ioddr::kEntryClocks[1], LowWord(clocks >> 16)}, RegRow{ioddr::kEntryClocks[2], LowWord(clocks)},
        RegRow{ioddr::kEntryShutter, LowWord(s.shutter)}, RegRow{ioddr::kEntryFrameHigh, LowWord(s.frame >> 16)},
        RegRow{ioddr::kEntryFrameLow, LowWord(s.frame)}, RegRow{kSeqHeldHigh, LowWord(held >> 16)},
        RegRow{kSeqHeldLow, LowWord(held)});
    *hr = b_.Send(rows);
    return true;
  }

  // The entry's gain range (with the monochrome board's conversion gain)
  // and the gain code one above the live gain's.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (d_.bySpeed) return false;
    const uint16_t code = s6224::GainCode(gain);
    const uint16_t range = s6224::SequencerRangeOf(code) + (d_.primed && s.conversionGain != 0 ? 1 : 0);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqRange, range},
                          RegRow{kSeqGain, LowWord(code + 1u)});
    *hr = b_.Send(rows);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), then the bandwidth
  // again (the earlier board: the speed's result).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = Window(rect, s);
    return true;
  }

  // The board stopped and the sensor in standby (the earlier board reports
  // the standby's write).
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(kRun, board27::kGateClosed);
    const HRESULT hr = WriteSen(kStandby, 0x01);
    return d_.bySpeed ? hr : S_OK;
  }

  // The still's resolution (or, leaving it, the preview's again) programmed
  // with the board stopped and the sensor in standby; only the run's
  // result is looked at.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(kRun, board27::kGateClosed);
    WriteSen(kStandby, 0x01);
    WriteModeTable(s);
    b_.Camera().GainAgain();
    WriteSen(kStandby, 0x00);
    host::SleepMs(50);
    if (d_.primed) Line(s.bandwidth, true, s);
    return cam_.bWriteReg(kRun, board27::kGateOpen);
  }

 private:
  // The start-up: 100 ms, the first list (a failure ends it), the
  // monochrome board's black level (the earlier board's cleared in the
  // list), the sample width (a failure ends it), the read-out set and its
  // window, the colour board's demosaic, 10 ms.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(100);
    const bool ownLevel = !d_.colour && !d_.bySpeed;
    HRESULT hr = d_.colour    ? Records(kStartRows<2>, std::size(kStartRows<2>))
                 : d_.bySpeed ? Records(kStartRows<0>, std::size(kStartRows<0>))
                              : Records(kStartRows<2> + kFixedBlackRows, std::size(kStartRows<2>) - kFixedBlackRows);
    if (hr < 0) return hr;
    if (ownLevel) b_.Send(BlackLevelRows(s.blackLevel, s));
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    if (d_.colour && (hr = cam_.IspSetup(kBayer, kDemosaic)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  HRESULT Records(const RegRow* rows, size_t count) { return b_.Send(rows, static_cast<uint16_t>(count)); }

  HRESULT Expose(uint32_t time, const SensorState& st) {
    CIoUsb& io = b_.Io();
    const uint64_t clocks = static_cast<uint64_t>(time * kBoardClockMHz);
    const uint32_t lines = s6224::ExposureLinesOf(time, line_);
    const uint32_t precise = st.preciseRate;
    const uint32_t frame = d_.bySpeed ? height_ + s6224::kFrameMargin : RateFrame(precise, st);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line_);
    const Shutter s = ShutterOf(lines, frame, Pairs(st));
    if (d_.primed) shs_ = s.shutter;
    if (st.triggerMode) {
      HRESULT hr;
      if (longExposure_ && time < kLongExposureUs) {
        longExposure_ = false;
        if (d_.primed) shortFlag_ = false;
        if ((hr = Records(kLeaveLong, std::size(kLeaveLong))) < 0) return hr;
        WriteCount(io.reg03);
      } else if (!longExposure_ && time >= kLongExposureUs) {
        longExposure_ = true;
        if (d_.primed) shortFlag_ = true;
        if ((hr = Records(kEnterLong, std::size(kEnterLong))) < 0) return hr;
        WriteCount(io.reg03);
      }
    }
    if (d_.primed && time <= kShortExposureUs) shortFlag_ = true;
    const uint16_t version = cam_.fpgaVersion;
    const double lineBoard = kBoardClockMHz / s6224::kLineMHz * line_;
    const bool single = version >= kFrameLengthVersion && st.triggerMode && io.reg03 == 1 && !shortFlag_;
    RowList<4> shutter;
    if (version >= kFrameLengthVersion) {
      const uint32_t held = single ? s.lines + 8 : s.frame;
      shutter.Add(RegRow{kTriggerFrameHigh, LowWord(held >> 16)});
      shutter.Add(RegRow{kTriggerFrameLow, LowWord(held)});
    }
    const uint32_t x = single ? 1 : s.shutter;
    shutter.Add(Sen(kShutter, x & 0xFF));
    shutter.Add(Sen(kShutter + 1, (x >> 8) & 0x7F));
    b_.Send(shutter);
    const auto delay = static_cast<uint64_t>(single ? lineBoard : s.span * kBoardClockMHz / s6224::kLineMHz * line_);
    const uint32_t guard = s.frame - (line_ ? kGuardClocks / line_ : 0);
    const auto readout = static_cast<uint64_t>((height_ + kReadoutMargin) * (line_ * kBoardClockMHz / s6224::kLineMHz));
    const uint32_t rows = st.resolution == 2 ? kBinned3Rows : LowWord(height_ + s6224::kFrameMargin);
    RowList<16> list;
    const auto add = [&list](uint16_t r, uint64_t v) { list.Add(RegRow{r, LowWord(v)}); };
    add(bulkboard::kFrameLengthHigh, s.frame >> 16);
    add(bulkboard::kFrameLengthLow, s.frame);
    add(ddr6224::kGuardedFrameHigh, guard >> 16);
    add(ddr6224::kGuardedFrameLow, guard);
    add(wideio::kExposureTop, clocks >> 32);
    add(wideio::kExposureMid, clocks >> 16);
    add(wideio::kExposureLow, clocks);
    add(ioboard::kShutterHigh, delay >> 16);
    add(ioboard::kShutterLow, delay);
    add(wideio::kReadoutTop, readout >> 32);
    add(wideio::kReadoutMid, readout >> 16);
    add(wideio::kReadoutLow, readout);
    add(ddr6224::kExposureLinesHigh, (uint64_t{s.lines} + 1) >> 16);
    add(ddr6224::kExposureLinesLow, uint64_t{s.lines} + 1);
    add(ddr6224::kReadoutRows, rows);
    if (d_.primed) add(kShortFlag, shortFlag_ ? 1 : 0);
    return b_.Send(list);
  }

  HRESULT Trigger(uint16_t count, const SensorState& s) {
    CIoUsb& io = b_.Io();
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetBoardTrigger(false)) < 0 ? hr : S_OK;
    if (count == 0) {
      hr = cam_.Pause(true);
      if (hr >= 0) hr = Rearm();
      const HRESULT off = cam_.Pause(false);
      host::SleepMs(10);
      if (hr < 0) return hr;
      return off < 0 ? off : S_OK;
    }
    io.reg03 = count;
    if ((hr = WriteCount(count)) < 0) return hr;
    if (io.triggerSource == kSoftwareSource || Mixed(s)) {
      if ((hr = Records(ioboard::kPulseRows, std::size(ioboard::kPulseRows))) < 0) return hr;
    }
    return S_OK;
  }

  bool LowNoise() { return b_.Camera().LowNoise(); }
  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }

  // The shutter counts pairs of lines at full resolution without low noise
  // and in the 3 x 3 read-out, single lines in the 2 x 2 read-out and with
  // low noise.
  bool Pairs(const SensorState& s) {
    const uint32_t res = s.resolution;
    return !(res == 1 || (res == 0 && LowNoise()));
  }

  // The frame of the precise rate at the current line, at least the
  // shortest, raised to even in the 3 x 3 read-out.
  uint32_t RateFrame(uint32_t precise, const SensorState& s) {
    const uint32_t product = line_ * precise;
    uint32_t frame = product ? s6224::kFrameClock10 / product : minFrame_;
    if (frame < minFrame_) frame = minFrame_;
    if (s.resolution == 2 && (frame & 1u)) ++frame;
    return frame;
  }

  static RowList<4> BlackLevelRows(uint16_t level, const SensorState& s) {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level * 256u);
    return RowList<4>(Sen(s6224::kBlackLevelA, v & 0xFF), Sen(s6224::kBlackLevelA + 1, v >> 8),
                      Sen(s6224::kBlackLevelB, v & 0xFF), Sen(s6224::kBlackLevelB + 1, v >> 8));
  }

  // Into software (or external) trigger: the board's switch, the source;
  // on the monochrome board the priming frame and, for external triggers,
  // the shutter of the source, the mixed flag and the stored source again.
  void SwitchToTrigger(bool software, const SensorState& s) {
    CIoUsb& io = b_.Io();
    SetBoardTrigger(true);
    if (!d_.primed) {
      if (software)
        io.SetTriggerSource(kSoftwareSource);
      else
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0);
      return;
    }
    if (software)
      io.SetTriggerSource(kSoftwareSource);
    else
      io.WriteTriggerSource(kSoftwareSource);
    b_.Camera().Expose(kPrimingExposureUs);
    cam_.bWriteReg(kLine, kPrimingLine);
    b_.Send(PrimingRows());
    cam_.DdrFlush();
    host::SleepMs(PrimingWaitMs(s));
    cam_.bWriteReg(kLine, LowWord(line_));
    b_.Camera().ResendExposure();
    if (software) return;
    const uint32_t x = io.triggerSource == kLevelSource ? 1 : shs_;
    WriteSen(kShutter, x & 0xFF);
    WriteSen(kShutter + 1, (x >> 8) & 0x7F);
    cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0);
    io.SetTriggerSource(io.triggerSource);
  }

  uint32_t PrimingWaitMs(const SensorState& s) {
    if (s.resolution == 0 && s.highBitDepth) return LowNoise() || !b_.Link() ? 300 : 100;
    return b_.Link() ? 50 : 300;
  }

  // The re-arm's steps inside the pause: out of trigger mode (the
  // monochrome board's long exposure left), into it again (the exposure
  // re-applied), the flush; a failing switch or flush ends them.
  HRESULT Rearm() {
    const bool longExposure = d_.primed && b_.Camera().ExposureTime() >= kLongExposureUs;
    HRESULT hr;
    host::SleepMs(10);
    if ((hr = SetBoardTrigger(false)) < 0) return hr;
    if (longExposure) b_.Camera().Expose(kLeavingExposureUs);
    host::SleepMs(1);
    if ((hr = SetBoardTrigger(true)) < 0) return hr;
    if (longExposure) b_.Camera().ResendExposure();
    host::SleepMs(1);
    return cam_.DdrFlush();
  }

  // The full-resolution set of the sample width and noise in force, one
  // list; 1 when it went.
  HRESULT SendFullSet(const SensorState& s) {
    const bool low = LowNoise();
    HRESULT hr;
    if (s.highBitDepth)
      hr = low ? Table(s6224::kLowNoiseFullRows<true, true>) : Table(s6224::kLowNoiseFullRows<true, false>);
    else
      hr = low ? Table(s6224::kLowNoiseFullRows<false, true>) : Table(s6224::kLowNoiseFullRows<false, false>);
    return hr < 0 ? hr : S_FALSE;
  }
  template <size_t N>
  HRESULT Table(const RegRow (&rows)[N]) {
    return Records(rows, N);
  }

  // The read-out set of the current resolution, then its whole window.
  void WriteModeTable(const SensorState& s) {
    const auto res = static_cast<uint8_t>(s.resolution);
    cam_.bWriteReg(kMode, res);
    if (res == 1) {
      Table(kBinned2);
    } else if (res == 2) {
      Table(kBinned3);
    } else {
      cam_.bWriteReg(kFullSampleWidth, s.highBitDepth ? 3 : 1);
      SendFullSet(s);
    }
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The frame memory of the window, its slot count kept for real time.
  void WriteFrameMemory(const SensorState& s) {
    uint16_t slots = 0;
    ddrframe::WriteDdrFrame(cam_, static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s.highBitDepth,
                            s.realtime, &slots);
    b_.KeepSlots(slots);
  }

  // The line of the bandwidth or, on the earlier board, of the speed again,
  // and the exposure after it.
  HRESULT ApplyLine(const SensorState& s) {
    return d_.bySpeed ? b_.Camera().ReapplySpeed() : Line(s.bandwidth, true, s);
  }

  // The shortest frame, the window's frame memory, the line length of the
  // bandwidth and the line mode of the sample width; with `apply` the
  // precise rate again (which sends the exposure).
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) {
    minFrame_ = height_ + s6224::kFrameMargin;
    WriteFrameMemory(s);
    lineBase_ = LineBase(s);
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    cam_.bWriteReg(kLine, LowWord(line_));
    cam_.bWriteReg(kLineMode, s.highBitDepth ? 2000 : 400);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The rectangle (all zero: the whole frame) as the window, then the
  // bandwidth again (the earlier board: the window's result).
  HRESULT Window(const RECT& rect, const SensorState& s) {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const HRESULT hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                                 static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    return d_.bySpeed ? hr : Line(s.bandwidth, true, s);
  }

  // The window of w x h at x, y: the sensor's rows and the board's crop in
  // one list (its result not looked at); the earlier board's speed again,
  // whose result is returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const auto res = static_cast<uint8_t>(s.resolution);
    const bool binned = res == 1 || res == 2;
    const uint16_t top = binned ? d_.rowStart[2] : d_.rowStart[LowNoise() ? 0 : 1];
    const uint16_t left = binned ? static_cast<uint16_t>((x + (res == 1 ? 24u : 16u)) / 4) : 6;
    const s6224::BoardCrop crop = {
        {bulkboard::kCropWidth, bulkboard::kCropHeight, bulkboard::kCropLeft, kRowStart}, left, top};
    b_.Send(s6224::WindowRows(binned ? res : 0, w, h, x, y, crop));
    return d_.bySpeed ? ApplyLine(s) : S_OK;
  }

  // The line length of full bandwidth by link, resolution and sample width.
  uint32_t LineBase(const SensorState& s) {
    const unsigned r = ModeIndex(s), high = s.highBitDepth ? 1 : 0;
    if (!b_.Link()) return kSlowLines[r][high];
    if (r > 0) return kFastBinnedLines[r - 1][high];
    if (high) return kFastFullHigh[LowNoise() ? 0 : 1];
    const auto share = static_cast<uint32_t>(std::trunc(width_ / double(s6224::kWidth) * kFastFull8));
    return std::max(share, kFastFull8Least);
  }

  const Cooled6224DdrDesc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = s6224::kInitialLine, lineBase_ = s6224::kInitialLine;
  // The window, the whole sensor until the first start programs one.
  uint32_t width_ = s6224::kWidth, height_ = s6224::kHeight;
  uint32_t minFrame_ = s6224::kHeight + s6224::kFrameMargin;
  uint32_t shs_ = 1;  // the shutter value last programmed
  bool shortFlag_ = false;
};

}  // namespace

ICam* NewCooled6224DdrCamera(const Cooled6224DdrDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewSonyIoCamera(
      Cooled6224DdrBoardOf(desc),
      [&desc](SonyIoLineBoard& b) { return std::make_unique<Cooled6224DdrSensor>(desc, b); }, path, std::move(cfg),
      model);
}

}  // namespace vantrel
