// The camera of the cooled 6224 x 4168 sensor (chip 0x1291) on the I/O-line
// board with frame memory, from its description (Cooled6224DdrDesc):
// compiled once for both variants. Lines and exposure lines count the
// sensor's 72 MHz clock, the board's exposure, delay and read-out registers
// 50 MHz. The line length follows the bandwidth and the frame length the
// precise rate; every window and low-noise switch applies the bandwidth
// again and that the exposure. Triggered exposures of 5 s and more run in
// the sensor's long-exposure mode, in which the board counts a trigger count
// n as 2n - 1. The earlier board takes its line from the speed instead and
// its frame from the window alone.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/bulk_list_board.h"
#include "models/boards/ddr6224_map.h"
#include "models/boards/sony_boards.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_6224_ddr_desc.h"
#include "models/common/ddr_frame.h"
#include "models/common/io_ddr_board.h"
#include "models/common/sensor_6224.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace s6224 = sensor6224;
using s6224::Sen;

// The board's registers: the bulk-list boards' readout, line and crop, the
// Sony boards' readout mode leading the 3 x 3 programs, its own.
constexpr uint16_t kMode = bulkboard::kReadout, kLine = bulkboard::kLineLength, kRowStart = bulkboard::kCropTop;
constexpr uint16_t kBinned3Lead = sonyboard::kReadoutMode;
using ddr6224::kLineMode, ddr6224::kFullSampleWidth;
using ddr6224::kLongGate, ddr6224::kLongSwitch;
using ddr6224::kTriggerFrameHigh, ddr6224::kTriggerFrameLow, ddr6224::kShortFlag;
constexpr uint16_t kSeqClocks[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kSeqShutter = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqRange = wideio::kEntryGain, kSeqGain = wideio::kEntryGainLow;
// Sensor registers (page << 8 | byte).
constexpr uint16_t kStandby = s6224::kStandby, kDrive = 0x0003, kSync = 0x01EE;
constexpr uint16_t kShutter = 0x0018;  // 15 bits, low byte first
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

// A class, not a model: the family camera that runs every
// Cooled6224DdrDesc description.
class Cooled6224DdrCamera : public IoDdrBoard<Cooled6224DdrCamera> {
  using Base = IoDdrBoard<Cooled6224DdrCamera>;

 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = 180.0;
    return c;
  }();
  static constexpr double kIoClockScale = kBoardClockMHz;

  Cooled6224DdrCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled6224DdrDesc& desc)
      : Base(kIo, model, cfg, path), d_(desc) {}

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {(d_.bySpeed ? devcap::kReload : kIoBoardCaps) | devcap::kHostLut});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t clocks = static_cast<uint64_t>(time * kBoardClockMHz);
    const uint32_t lines = s6224::ExposureLinesOf(time, line_);
    const uint32_t precise = Pl().preciseRate.load();
    const uint32_t frame = d_.bySpeed ? height_ + s6224::kFrameMargin : RateFrame(precise);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line_);
    const Shutter s = ShutterOf(lines, frame, Pairs());
    if (d_.primed) shs_ = s.shutter;
    if (triggerMode) {
      HRESULT hr;
      if (longExposure_ && time < kLongExposureUs) {
        longExposure_ = false;
        if (d_.primed) shortFlag_ = false;
        if ((hr = SendBulkRows(*this, kLeaveLong)) < 0) return hr;
        WriteCount(Io().reg03);
      } else if (!longExposure_ && time >= kLongExposureUs) {
        longExposure_ = true;
        if (d_.primed) shortFlag_ = true;
        if ((hr = SendBulkRows(*this, kEnterLong)) < 0) return hr;
        WriteCount(Io().reg03);
      }
    }
    if (d_.primed && time <= kShortExposureUs) shortFlag_ = true;
    const double lineBoard = kBoardClockMHz / s6224::kLineMHz * line_;
    const bool single = fpgaVersion >= kFrameLengthVersion && triggerMode && Io().reg03 == 1 && !shortFlag_;
    RowList<4> shutter;
    if (fpgaVersion >= kFrameLengthVersion) {
      const uint32_t held = single ? s.lines + 8 : s.frame;
      shutter.Add(RegRow{kTriggerFrameHigh, LowWord(held >> 16)});
      shutter.Add(RegRow{kTriggerFrameLow, LowWord(held)});
    }
    const uint32_t x = single ? 1 : s.shutter;
    shutter.Add(Sen(kShutter, x & 0xFF));
    shutter.Add(Sen(kShutter + 1, (x >> 8) & 0x7F));
    SendBulkRows(*this, shutter);
    const auto delay = static_cast<uint64_t>(single ? lineBoard : s.span * kBoardClockMHz / s6224::kLineMHz * line_);
    const uint32_t guard = s.frame - (line_ ? kGuardClocks / line_ : 0);
    const auto readout = static_cast<uint64_t>((height_ + kReadoutMargin) * (line_ * kBoardClockMHz / s6224::kLineMHz));
    const uint32_t rows = Resolution() == 2 ? kBinned3Rows : LowWord(height_ + s6224::kFrameMargin);
    RowList<16> list;
    const auto add = [&list](uint16_t r, uint64_t v) { list.Add(RegRow{r, LowWord(v)}); };
    add(0x0500, s.frame >> 16);
    add(0x0600, s.frame);
    add(0x1F06, guard >> 16);
    add(0x1F07, guard);
    add(0xEC05, clocks >> 32);
    add(0xEC06, clocks >> 16);
    add(0xEC10, clocks);
    add(0xEC30, delay >> 16);
    add(0xEC31, delay);
    add(0xEC24, readout >> 32);
    add(0xEC0C, readout >> 16);
    add(0xEC25, readout);
    add(0xEC62, (uint64_t{s.lines} + 1) >> 16);
    add(0xEC63, uint64_t{s.lines} + 1);
    add(0xEC66, rows);
    if (d_.primed) add(kShortFlag, shortFlag_ ? 1 : 0);
    return SendBulkRows(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, s6224::GainRows(s6224::GainCode(gain), Pl().GetCG() != 0));
  }

  using PlBase::SetSpeed;
  // The earlier board: the window's frame memory, the speed's line (past 2
  // as 2) and the line mode of the sample width.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (!d_.bySpeed) return CSonyCmos::SetSpeed(level);
    WriteFrameMemory();
    const unsigned r = std::min<unsigned>(Resolution(), 2), high = HighBitDepth() ? 1 : 0;
    line_ = kSpeedLines[std::min<unsigned>(level, 2)][r][Link() ? 1 : 0][high];
    if (r == 0 && high && Link() && Pl().GetLowNoise()) line_ *= 2;
    bWriteReg(kLine, LowWord(line_));
    return bWriteReg(kLineMode, HighBitDepth() ? 2000 : 400);
  }

  // Trigger mode: the board stopped and flushed; video: flushed and run on;
  // then the trigger mode, the source (the earlier board's the software
  // one), the exposure and gain again and the stream. A triggered long exposure is left first (the re-application
  // enters it again).
  HRESULT StartStep() override {  // 19
    if (triggerMode && Pl().CurExpoTime() >= kLongExposureUs) SetExpoTime(kLeavingExposureUs);
    HRESULT hr = triggerMode ? SetBoardTrigger(true) : SetBoardTrigger(false);
    if (hr < 0 || (hr = Io().SetTriggerSource(d_.bySpeed ? kSoftwareSource : Io().triggerSource)) < 0) return hr;
    Pl().CallExpoProcBoth();
    return bWriteReg(ioboard::kStream, 1);
  }

  // The new sample width: at full resolution its read-out set, the stored
  // window, the bandwidth again, the board's sample width (the earlier
  // board: the sample width before the window, then the speed again).
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    if (d_.bySpeed) {
      bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
      const RECT stored{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
      WriteRoi(&stored);
      Pl().SetSpeed(Pl().speed, true);
      return;
    }
    const RECT r =
        WholeWindowIfZero(RECT{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
  }

  // The camera's new mode between pause on and off; nothing is looked at.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      // Leaving the long exposure clears the short-exposure flag too.
      if (longExposure_ && d_.primed) shortFlag_ = false;
      SwitchToVideo(kLeaveLong, kLeavingExposureUs);
    } else if (d_.bySpeed) {
      if (triggerMode == 1 || (triggerMode == 2 && d_.armsExternal)) SwitchToTrigger(true);
    } else if (triggerMode == 1 || triggerMode == 2) {
      SwitchToTrigger(triggerMode == 1);
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  // 0xFFFF lets the board run on; 0 re-arms it between pause on and off (a
  // failing step ends the re-arm, the pause always let go, the first
  // failure returned); any other count is written and, when software
  // triggers count, released by the software pulse.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) return (hr = SetBoardTrigger(false)) < 0 ? hr : S_OK;
    if (count == 0) {
      hr = Pause(true);
      if (hr >= 0) hr = Rearm();
      const HRESULT off = Pause(false);
      host::SleepMs(10);
      if (hr < 0) return hr;
      return off < 0 ? off : S_OK;
    }
    Io().reg03 = count;
    if ((hr = WriteCount(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      if ((hr = SendBulkRows(*this, ioboard::kPulseRows)) < 0) return hr;
    }
    return S_OK;
  }

  // The range of the gain in force (unity before a pipeline holds one) with
  // the conversion gain, in one write; the gain is not sent again.
  HRESULT SetCG(int32_t mode) override {  // 36
    return s6224::WriteConversionGain(*this, Pl(), (mode & 0xFF) != 0);
  }

  // Both black levels: the level as it comes at high bit depth, 256 times
  // it at 8 bits (the earlier board: 0x80 over its low byte).
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (d_.colour) return CSonyCmos::SetBlackLevel(level);
    if (d_.bySpeed) return SendBulkRows(*this, s6224::BlackLevelRows(level, HighBitDepth()));
    return SendBulkRows(*this, BlackLevelRows(level));
  }

  // Only full resolution has low-noise sets: the set, the crop's row, the
  // bandwidth or speed again (its line length follows the setting).
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullSet();
    bWriteReg(kRowStart, d_.rowStart[Pl().GetLowNoise() ? 0 : 1]);
    ApplyLine();
    return S_OK;
  }

  uint32_t GetMaxFrameRate() override {  // 51
    return d_.bySpeed ? Base::GetMaxFrameRate() : s6224::MaxFrameRate(minFrame_, line_);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return d_.bySpeed ? Base::GetMinFrameRate() : s6224::MinFrameRate(lineBase_, 32767);
  }

  // The shortest frame, the window's frame memory, the line length of the
  // bandwidth and the line mode of the sample width; with `apply` the
  // precise rate again (which sends the exposure).
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    if (d_.bySpeed) return Base::SetBandwidth(percent, apply);
    minFrame_ = height_ + s6224::kFrameMargin;
    WriteFrameMemory();
    lineBase_ = LineBase();
    line_ = LineAtBandwidth(lineBase_, percent & 0xFF);
    bWriteReg(kLine, LowWord(line_));
    bWriteReg(kLineMode, HighBitDepth() ? 2000 : 400);
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  // Entry `index`: the exposure in board clocks, the shutter and frame
  // (the monochrome board's at the precise rate, the colour board's at the
  // shortest frame) and the shutter's time in line clocks.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (d_.bySpeed) return Base::SetSequencerExpoTime(index, time);
    const uint64_t clocks = static_cast<uint64_t>(time * kBoardClockMHz);
    const uint32_t lines = s6224::ExposureLinesOf(time, line_);
    const Shutter s =
        ShutterOf(lines, d_.primed ? RateFrame(Pl().preciseRate.load()) : height_ + s6224::kFrameMargin, Pairs());
    const uint32_t held = d_.primed ? static_cast<uint32_t>(line_ * s.span * 50u) / 72u : line_ * s.shutter;
    const RowList<9> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqClocks[0], LowWord(clocks >> 32)}, RegRow{kSeqClocks[1], LowWord(clocks >> 16)},
                          RegRow{kSeqClocks[2], LowWord(clocks)}, RegRow{kSeqShutter, LowWord(s.shutter)},
                          RegRow{kSeqFrameHigh, LowWord(s.frame >> 16)}, RegRow{kSeqFrameLow, LowWord(s.frame)},
                          RegRow{kSeqHeldHigh, LowWord(held >> 16)}, RegRow{kSeqHeldLow, LowWord(held)});
    return SendBulkRows(*this, rows);
  }

  // The entry's gain range (with the monochrome board's conversion gain)
  // and the gain code one above the live gain's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (d_.bySpeed) return Base::SetSequencerGain(index, gain);
    const uint16_t code = s6224::GainCode(gain);
    const uint16_t range = s6224::SequencerRangeOf(code) + (d_.primed && Pl().GetCG() != 0 ? 1 : 0);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqRange, range},
                          RegRow{kSeqGain, LowWord(code + 1u)});
    return SendBulkRows(*this, rows);
  }

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const HRESULT hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                                 static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return d_.bySpeed ? hr : SetBandwidth(Pl().bandwidth, true);
  }

  // The start-up: 100 ms, the first list (a failure ends it), the
  // monochrome board's black level (the earlier board's cleared in the
  // list), the sample width (a failure ends it), the read-out set and its
  // window, the colour board's demosaic, 10 ms.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    const bool ownLevel = !d_.colour && !d_.bySpeed;
    HRESULT hr = d_.colour ? SendBulkRows(*this, kStartRows<2>)
                 : d_.bySpeed
                     ? SendBulkRows(*this, kStartRows<0>)
                     : SendBulkRows(*this, kStartRows<2> + kFixedBlackRows, std::size(kStartRows<2>) - kFixedBlackRows);
    if (hr < 0) return hr;
    if (ownLevel) SendBulkRows(*this, BlackLevelRows(Pl().blackLevel));
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    if (d_.colour && (hr = IspSetup(kBayer, kDemosaic)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  // The board stopped and the sensor in standby (the earlier board reports
  // the standby's write).
  HRESULT Standby() override {
    bWriteReg(kRun, 0);
    const HRESULT hr = WriteSen(kStandby, 0x01);
    return d_.bySpeed ? hr : S_OK;
  }

  // The still's resolution (or, leaving it, the preview's again) programmed
  // with the board stopped and the sensor in standby; only the run's
  // result is looked at.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kRun, 0);
    WriteSen(kStandby, 0x01);
    WriteModeTable();
    Pl().CallExpoProcGain();
    WriteSen(kStandby, 0x00);
    host::SleepMs(50);
    if (d_.primed) SetBandwidth(Pl().bandwidth, true);
    return bWriteReg(kRun, 0xFFFF);
  }

 private:
  // The shutter counts pairs of lines at full resolution without low noise
  // and in the 3 x 3 read-out, single lines in the 2 x 2 read-out and with
  // low noise.
  bool Pairs() {
    const uint8_t res = Resolution();
    return !(res == 1 || (res == 0 && Pl().GetLowNoise()));
  }

  // The frame of the precise rate at the current line, at least the
  // shortest, raised to even in the 3 x 3 read-out.
  uint32_t RateFrame(uint32_t precise) {
    const uint32_t product = line_ * precise;
    uint32_t frame = product ? s6224::kFrameClock10 / product : minFrame_;
    if (frame < minFrame_) frame = minFrame_;
    if (Resolution() == 2 && (frame & 1u)) ++frame;
    return frame;
  }

  RowList<4> BlackLevelRows(uint16_t level) {
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level * 256u);
    return RowList<4>(Sen(s6224::kBlackLevelA, v & 0xFF), Sen(s6224::kBlackLevelA + 1, v >> 8),
                      Sen(s6224::kBlackLevelB, v & 0xFF), Sen(s6224::kBlackLevelB + 1, v >> 8));
  }

  // Into software (or external) trigger: the board's switch, the source;
  // on the monochrome board the priming frame and, for external triggers,
  // the shutter of the source, the mixed flag and the stored source again.
  void SwitchToTrigger(bool software) {
    SetBoardTrigger(true);
    if (!d_.primed) {
      if (software)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      return;
    }
    if (software)
      Io().SetTriggerSource(kSoftwareSource);
    else
      Io().WriteTriggerSource(kSoftwareSource);
    SetExpoTime(kPrimingExposureUs);
    bWriteReg(kLine, kPrimingLine);
    SendBulkRows(*this, PrimingRows());
    DdrFlush();
    host::SleepMs(PrimingWaitMs());
    bWriteReg(kLine, LowWord(line_));
    Pl().CallExpoProcBoth();
    if (software) return;
    const uint32_t x = Io().triggerSource == kLevelSource ? 1 : shs_;
    WriteSen(kShutter, x & 0xFF);
    WriteSen(kShutter + 1, (x >> 8) & 0x7F);
    bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    Io().SetTriggerSource(Io().triggerSource);
  }

  uint32_t PrimingWaitMs() {
    if (Resolution() == 0 && HighBitDepth()) return Pl().GetLowNoise() || !Link() ? 300 : 100;
    return Link() ? 50 : 300;
  }

  // The re-arm's steps inside the pause: out of trigger mode (the
  // monochrome board's long exposure left), into it again (the exposure
  // re-applied), the flush; a failing switch or flush ends them.
  HRESULT Rearm() {
    const bool longExposure = d_.primed && Pl().CurExpoTime() >= kLongExposureUs;
    HRESULT hr;
    host::SleepMs(10);
    if ((hr = SetBoardTrigger(false)) < 0) return hr;
    if (longExposure) SetExpoTime(kLeavingExposureUs);
    host::SleepMs(1);
    if ((hr = SetBoardTrigger(true)) < 0) return hr;
    if (longExposure) Pl().CallExpoProcBoth();
    host::SleepMs(1);
    return DdrFlush();
  }

  // The full-resolution set of the sample width and noise in force, one
  // list; 1 when it went.
  HRESULT SendFullSet() {
    const bool low = Pl().GetLowNoise();
    HRESULT hr;
    if (HighBitDepth())
      hr = low ? SendBulkRows(*this, s6224::kLowNoiseFullRows<true, true>)
               : SendBulkRows(*this, s6224::kLowNoiseFullRows<true, false>);
    else
      hr = low ? SendBulkRows(*this, s6224::kLowNoiseFullRows<false, true>)
               : SendBulkRows(*this, s6224::kLowNoiseFullRows<false, false>);
    return hr < 0 ? hr : S_FALSE;
  }

  // The read-out set of the current resolution, then its whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    bWriteReg(kMode, res);
    if (res == 1) {
      SendBulkRows(*this, kBinned2);
    } else if (res == 2) {
      SendBulkRows(*this, kBinned3);
    } else {
      bWriteReg(kFullSampleWidth, HighBitDepth() ? 3 : 1);
      SendFullSet();
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The frame memory of the window.
  void WriteFrameMemory() {
    ddrframe::WriteDdrFrame(*this, static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), HighBitDepth(),
                            Pl().realtime != 0, &slots_);
  }

  // The line of the bandwidth or, on the earlier board, of the speed again,
  // and the exposure after it.
  HRESULT ApplyLine() { return d_.bySpeed ? Pl().SetSpeed(Pl().speed, true) : SetBandwidth(Pl().bandwidth, true); }

  // The window of w x h at x, y: the sensor's rows and the board's crop in
  // one list (its result not looked at); the earlier board's speed again,
  // whose result is returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint8_t res = Resolution();
    const bool binned = res == 1 || res == 2;
    const uint16_t top = binned ? d_.rowStart[2] : d_.rowStart[Pl().GetLowNoise() ? 0 : 1];
    const uint16_t left = binned ? static_cast<uint16_t>((x + (res == 1 ? 24u : 16u)) / 4) : 6;
    const s6224::BoardCrop crop = {
        {bulkboard::kCropWidth, bulkboard::kCropHeight, bulkboard::kCropLeft, kRowStart}, left, top};
    SendBulkRows(*this, s6224::WindowRows(binned ? res : 0, w, h, x, y, crop));
    return d_.bySpeed ? ApplyLine() : S_OK;
  }

  // The line length of full bandwidth by link, resolution and sample width.
  uint32_t LineBase() {
    const unsigned r = std::min<unsigned>(Resolution(), 2), high = HighBitDepth() ? 1 : 0;
    if (!Link()) return kSlowLines[r][high];
    if (r > 0) return kFastBinnedLines[r - 1][high];
    if (high) return kFastFullHigh[Pl().GetLowNoise() ? 0 : 1];
    const auto share = static_cast<uint32_t>(std::trunc(width_ / double(s6224::kWidth) * kFastFull8));
    return std::max(share, kFastFull8Least);
  }

  const Cooled6224DdrDesc& d_;
  uint32_t line_ = s6224::kInitialLine, lineBase_ = s6224::kInitialLine;
  // The window, the whole sensor until the first start programs one.
  uint32_t width_ = s6224::kWidth, height_ = s6224::kHeight;
  uint32_t minFrame_ = s6224::kHeight + s6224::kFrameMargin;
  uint32_t shs_ = 1;  // the shutter value last programmed
  bool shortFlag_ = false;
  StillReturn still_;
};

}  // namespace

ICam* NewCooled6224DdrCamera(const Cooled6224DdrDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled6224DdrCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
