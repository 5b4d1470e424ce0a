/*
 * Drives one family of Sony sensors through an I/O-line board, turning exposure times, windows and
 * bandwidth settings into register rows for the sensor and the board. SetWindow records the window
 * size, ApplyBandwidth derives the shortest frame and the line length from it, and ExposureRows
 * and the rate limits compute from those two. A changed window therefore has to reach
 * ApplyBandwidth before a new exposure or frame rate is right. Per-model differences come from the
 * description, while the FPGA version and the board's bidirectional flag choose between register
 * layouts at run time.
 */
#include "models/sensor/bridged_io_sensor.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

using namespace bridgedio;

// Only the I/O part, the pulse form, the two "counts" flags and the realtime limit come from the
// description; the other settings are the same for each sensor built here.
SonyIoBoardDesc BridgedIoBoardOf(const BridgedIoSensorDesc& d) {
  constexpr uint16_t kIoCapsVersion = 0x500;
  SonyIoBoardDesc b;
  b.io = d.io;
  b.pulse = d.pulseTable ? IoPulseForm::kWrites : IoPulseForm::kEachWrite;
  b.sequencerWrites = true;
  b.switchFlush = IoSwitchFlush::kFifoThenFlush;
  b.rearmFifoCounts = d.rearmFifoReported;
  b.restartFlushCounts = d.rearmFlushReported;
  b.caps = {0, kIoBoardCaps, kIoCapsVersion, true};
  b.olderBoardsAlways = true;
  b.versionByte = true;
  b.olderTrailer = true;
  b.storedVersion = true;
  b.sensorTemperature = &kTemperatureRegisters;
  b.clockMHz = 50.0;  // the I/O part's ticks until an older board says otherwise
  b.ownRealtimeUpTo = d.realtime ? 0xFFFF : 0;
  return b;
}

namespace {

// Divided by line length times frame length this gives a rate in 0.1 Hz: a line of 1000 clocks and
// a frame of 2250 lines give 742500000 / 2250000 = 330, or 33.0 Hz.
constexpr uint64_t kFrameClock10 = 742500000;  // the sensor clock in 0.1 Hz
constexpr uint32_t kShutterMargin = 15;
// The third byte of the shutter and of the frame length is masked with 0x0F when written, so a
// larger limit would lose its top bits.
constexpr uint32_t kLongestFrame = 0xFFFFF;  // 20 bits of frame length
constexpr uint32_t kFrameMargin = 46;
constexpr uint16_t kLaterCropVersion = 0x402;
constexpr uint16_t kIspBayer = 4, kIspDemosaic = 2;
constexpr uint16_t kFullCropTop = 14;
constexpr uint32_t kMemorySlotExtra = 4104;  // bytes a frame's slot holds beyond its pixels

// A sensor of its own: the older boards' clock, trailer and crop unit follow
// the FPGA version, the full frame's window counts from the bottom edge and
// the frame memory is laid out only from a version on; no named rule has these.
class BridgedIo final : public IoLineSensor {
 public:
  BridgedIo(const BridgedIoSensorDesc& d, SonyIoLineBoard& b)
      : IoLineSensor(b),
        d_(d),
        cam_(b.Cam()),
        line_(d.initialLine),
        minFrame_(d.initialMinFrame),
        baseLine_(d.initialBase) {}

  SensorRows ExposureRows(uint32_t time, const SensorState& s) override {
    // Times up to the fixed offset become 0 here instead of wrapping below zero, and then end as
    // the minimum of one line.
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * kLineClockMHz / line_ + 0.5);
    // The range is tested before the cast because converting a double too large for uint32_t is
    // undefined; such a value ends as one line.
    const uint32_t lines = std::max<uint32_t>(n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n), 1);
    const uint64_t divisor = uint64_t{line_} * s.preciseRate;
    // The frame length that gives the wanted rate, never under the window's minimum. With a line
    // of 1000 clocks and a rate of 330 it is 742500000 / 330000 = 2250 lines. A zero divisor falls
    // back to minFrame_.
    uint32_t frame = std::max(divisor ? static_cast<uint32_t>(kFrameClock10 / divisor) : 0, minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, s.preciseRate, line_);
    const FrameShutter fs =
        ApplyLongFrameRule(lines, frame, LongFrame(kShutterMargin, kLongestFrame, d_.stretchedShutter));
    // Shutter and frame length both come from the rule, so the frame worked out above is only its
    // input; writing one without the other would mix two settings.
    const uint32_t shutter = fs.shutter;
    frame = fs.frameLength;
    const double clock = b_.Io().clockScale;
    // The board gets the whole requested time, not the shortened t; the offset goes to it in a row
    // of its own below.
    const uint32_t ticks = b_.ExposureTicks(time);
    const bool binned = s.resolution == 1;
    // Window height is added only at full resolution and only where the description asks for it;
    // binned readout uses the fixed count alone.
    const uint32_t readout = d_.readoutLines[binned ? 1 : 0] + (d_.readoutFromWindow && !binned ? height_ : 0);
    // Line clocks over the line clock's MHz is microseconds per line; times the tick rate and the
    // readout lines, that makes the period in board ticks.
    const uint32_t period = static_cast<uint32_t>(std::trunc(line_ * clock * readout / kLineClockMHz));
    return IoCheckedRows(
        RowList<13>(b_.Bracket(true), Reg(reg::kShutter, shutter & 0xFF), Reg(reg::kShutter + 1, (shutter >> 8) & 0xFF),
                    Reg(reg::kShutter + 2, (shutter >> 16) & 0x0F), Reg(reg::kFrameLength, frame & 0xFF),
                    Reg(reg::kFrameLength + 1, (frame >> 8) & 0xFF), Reg(reg::kFrameLength + 2, (frame >> 16) & 0x0F),
                    b_.Bracket(false), RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
                    RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
                    RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(std::trunc(kIoExposureOffsetUs * clock))},
                    RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 16)},
                    RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)}));
  }

  HRESULT Stop(Board&) override { return b_.StandbySensor(0); }

  // With frame memory the width switches with the memory held; a sensor
  // whose output follows the width takes it in standby.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (Memory()) {
      // No failure ends this sequence early, so the closing write of 0 to the strobe is still
      // attempted and the memory is not left held by an earlier error.
      FirstFailure first(cam_.bWriteReg(ioboard::kFlushStrobe, 1));
      host::SleepMs(1);
      first.Keep(cam_.bFifoReset());
      host::SleepMs(1);
      first.Keep(cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0));
      first.Keep(ApplyBandwidth(s.bandwidth, true, s));
      first.Keep(cam_.bWriteReg(ioboard::kFlushStrobe, 0));
      return true;
    }
    if (d_.formatByDepth) {
      // The sensor codes the depth as 1 or 2 while the board's flag is 1 or 0, so the two values
      // can't be shared.
      const uint8_t format = s.highBitDepth ? 1 : 2;
      const uint16_t wide = s.highBitDepth ? 1 : 0;
      const RowList<5> rows(Reg(reg::kStandby, 1), RegRow{ioboard::kHighBitDepth, wide},
                            Reg(reg::kOutputFormat, format), Reg(reg::kOutputWidth, format), Reg(reg::kStandby, 0));
      b_.Singles(rows);
    } else {
      cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    }
    // The base line length is chosen by depth, so line_ and the registers that hold it are stale
    // until this runs.
    ApplyBandwidth(s.bandwidth, true, s);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    // Uses the line length in force, so the limit falls as bandwidth is reduced. A 2048-line
    // window has a 2094-line minimum frame; at 1000 clocks a line that gives 354, or 35.4 Hz.
    const uint64_t d = uint64_t{minFrame_} * line_;
    *rate = d ? static_cast<uint32_t>(kFrameClock10 / d) : 0;
    return true;
  }
  // The slowest rate: the sensor clock over the longest frame (0xFFFFE
  // lines of the full-speed line), plus one.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(kFrameClock10 / (uint64_t{baseLine_} * 0xFFFFEull) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool, const SensorState& s, HRESULT* hr) override {
    *hr = ApplyBandwidth(percent, true, s);
    return true;
  }

  // The rectangle (all zero: the whole frame); at full resolution the
  // sensor's vertical offset counts from the bottom edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    // With a full height of 2048, a rectangle from 100 to 1124 gets the offset 2048 - 1124 = 924.
    // Binned windows keep their top edge.
    const int32_t y = s.resolution == 0 ? d_.fullHeight - r.bottom : r.top;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y), s);
    // Must follow SetWindow, since the minimum frame is computed from the height stored there.
    ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override {
    // Both trigger registers change while the sensor is in standby; the board's own trigger flag
    // is written last, after the sensor has left standby and paused.
    const RowList<8> rows(Reg(reg::kSetting, 1), Reg(reg::kStandby, 1), Reg(reg::kTrigger, on),
                          Reg(reg::kTriggerAlso, on), Reg(reg::kStandby, 0), vantrel::Pause(5), Reg(reg::kSetting, 0),
                          RegRow{ioboard::kSensorTrigger, on});
    return b_.Singles(rows);
  }

 private:
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(50);
    HRESULT hr = b_.StandbySensor(0);
    if (hr < 0) return hr;
    hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    // Whether a failed depth write ends the start-up depends on the description; otherwise hr is
    // overwritten by the next list.
    if (d_.sampleWidthReported && hr < 0) return hr;
    // An empty clock table in the description selects the common clock set-up.
    const RowTable clock = d_.clock.count ? d_.clock : Rows(kClockSetup);
    if ((hr = b_.Singles(clock.rows, clock.count)) < 0 || (hr = b_.Singles(d_.main.rows, d_.main.count)) < 0) return hr;
    if (d_.formatByDepth) {
      const uint8_t format = s.highBitDepth ? 1 : 2;
      const RowList<4> rows(Reg(reg::kFormat, 1), Reg(reg::kOutputFormat, format), Reg(reg::kFormatOn, 1),
                            Reg(reg::kOutputWidth, format));
      for (const RegRow& r : rows) b_.Singles(&r, 1);
    }
    if ((hr = b_.Singles(d_.setup.rows, d_.setup.count)) < 0) return hr;
    // Index 1 is the binned readout. A failure in this list does not end the start-up, whichever
    // way it is written.
    const RowTable& mode = d_.mode[s.resolution == 1 ? 1 : 0];
    if (d_.quietStart || d_.modeEach)
      WriteEach(mode);
    else
      b_.Singles(mode.rows, mode.count);
    // Sets the whole frame but leaves line_ and minFrame_ as they were; only ApplyBandwidth
    // recomputes them.
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    // One choice covers both the run list and its tail. Written row by row, their failures are
    // passed over; written as lists, a failure ends the start-up.
    const bool runEach = d_.quietStart || d_.runEach;
    if (runEach)
      WriteEach(d_.run);
    else if ((hr = b_.Singles(d_.run.rows, d_.run.count)) < 0)
      return hr;
    // The set-up call sits inside the condition, so it runs whenever isp is set, and its failure
    // counts only with ispReported.
    if (d_.isp && (hr = cam_.IspSetup(kIspBayer, kIspDemosaic)) < 0 && d_.ispReported) return hr;
    if (runEach)
      WriteEach(d_.runTail);
    else if ((hr = b_.Singles(d_.runTail.rows, d_.runTail.count)) < 0)
      return hr;
    if (s.triggerMode) {
      hr = SetTrigger(b_, 1);
      if (d_.triggerTailReported && hr < 0) return hr;
      CIoUsb& io = b_.Io();
      io.SetTriggerSource(io.triggerSource);
      host::SleepMs(5);
      // kFifo forces a FIFO reset on every board; the other tails flush the memory on extended
      // boards and reset the FIFO on the rest.
      if (d_.triggerTail != BridgedTriggerTail::kFifo && Extended()) {
        cam_.DdrFlush();
      } else {
        hr = cam_.bFifoReset();
        if (d_.triggerTailReported && hr < 0) return hr;
        if (d_.triggerTail != BridgedTriggerTail::kFlushOrFifoThenWait) host::SleepMs(30);
      }
      // This tail waits once after either path. With the others only the FIFO path waits, inside
      // its own branch.
      if (d_.triggerTail == BridgedTriggerTail::kFlushOrFifoThenWait) host::SleepMs(30);
    }
    if (Memory()) cam_.DdrFlush();
    return S_OK;
  }

  bool Extended() { return b_.Io().bidirectional != 0; }
  // A memoryFrom of zero means no frame memory at any FPGA version.
  bool Memory() const { return d_.memoryFrom && cam_.fpgaVersion >= d_.memoryFrom; }
  // Columns per step of the board's crop registers: a width of 2048 is written as 512 in units of
  // 4, or 256 in units of 8.
  uint16_t CropUnit() { return d_.fixedCrop || d_.boardCutsRows || Extended() ? 4 : 8; }

  // Each row on its own, its failure not looked at.
  void WriteEach(const RowTable& t) {
    for (uint16_t i = 0; i < t.count; ++i) b_.Singles(&t.rows[i], 1);
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    const bool binned = s.resolution == 1;
    // Relies on height_ from the last SetWindow; binned readout has a fixed minimum whatever the
    // window.
    minFrame_ = binned ? d_.binnedMinFrame : height_ + kFrameMargin;
    // Repeated here because the layout depends on the sample depth, which may have changed without
    // a new window.
    if (Extended()) SetPacketLayout(width_, height_, s);
    const bool link = b_.Link();
    baseLine_ = d_.baseLine[link ? 1 : 0][binned ? 1 : 0][s.highBitDepth ? 1 : 0];
    // line_ is updated before the rows are sent, so it keeps the new value even when the write
    // fails.
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<5> rows(b_.Bracket(true), Reg(reg::kLineLength, line_ & 0xFF), Reg(reg::kLineLength + 1, line_ >> 8),
                          b_.Bracket(false), RegRow{ioboard::kLinePace, d_.linePace[link ? 1 : 0]});
    const HRESULT hr = b_.Singles(rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint16_t unit = CropUnit();
    const uint16_t fpga = cam_.fpgaVersion;
    if (s.resolution == 0) {
      // A sensor that reads whole lines leaves the columns to the board.
      const uint32_t sx = d_.boardCutsRows ? 0 : x, cw = (d_.boardCutsRows ? s.rowWidth : w) + 16u, ch = h + 8u;
      // The sensor reads 16 columns more than the window, and the crop skips the first 8. Where
      // the board cuts the columns, the window's x is added: x = 100 in units of 4 gives 108 / 4 =
      // 27.
      const uint16_t left = static_cast<uint16_t>(d_.boardCutsRows ? (x + 8u) / unit : 8 / unit);
      // The later value wins when it is set and the FPGA is new enough, then the description's
      // own, then the default.
      const uint16_t top = d_.fullCropTopLater && fpga >= kLaterCropVersion
                               ? d_.fullCropTopLater
                               : (d_.fullCropTop ? d_.fullCropTop : kFullCropTop);
      const RowList<12> rows(
          Reg(reg::kWindow, sx & 0xFF), Reg(reg::kWindow + 1, (sx >> 8) & 0x1F), Reg(reg::kWindow + 2, y & 0xFF),
          Reg(reg::kWindow + 3, (y >> 8) & 0x0F), Reg(reg::kWindow + 4, cw & 0xFF),
          Reg(reg::kWindow + 5, (cw >> 8) & 0x1F), Reg(reg::kWindow + 6, ch & 0xFF),
          Reg(reg::kWindow + 7, (ch >> 8) & 0x0F), RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
          RegRow{ioboard::kCropHeight, h}, RegRow{ioboard::kCropLeft, left}, RegRow{ioboard::kCropTop, top});
      b_.Singles(rows);
    } else {
      // Binned windows are cut by the board alone, so no sensor window register is written in this
      // branch. A non-zero binnedCropTop overrides the 12 or 10 chosen here.
      const bool earlyTop = d_.binnedTopByVersion ? fpga < kLaterCropVersion : !Extended();
      const uint16_t top = static_cast<uint16_t>(y + (d_.binnedCropTop ? d_.binnedCropTop : (earlyTop ? 12 : 10)));
      const uint32_t shift = d_.fixedCrop ? 2 : (Extended() ? 2 : 3);
      const uint32_t add = d_.binnedLeftAdd ? d_.binnedLeftAdd : (d_.fixedCrop || d_.binnedLeftPast8 ? 8 : unit);
      // With no overrides, x = 40 gives (40 + 4) >> 2 = 11 on an extended board and (40 + 8) >> 3
      // = 6 on another.
      const uint16_t left = static_cast<uint16_t>((x + add) >> shift);
      const RowList<4> rows(RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / unit)},
                            RegRow{ioboard::kCropHeight, h}, RegRow{ioboard::kCropLeft, left},
                            RegRow{ioboard::kCropTop, top});
      b_.Singles(rows);
    }
    if (Extended()) SetPacketLayout(w, h, s);
    if (Memory()) cam_.DdrFlush();
  }

  // The packets of a row and of a frame of w x h; with frame memory its
  // slots for such frames and the frame's packets and rest.
  void SetPacketLayout(uint16_t w, uint16_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    if (Memory()) {
      const uint32_t bytesPerPixel = high ? 2 : 1;
      // A 2048 x 2048 frame at one byte per pixel needs a slot of 4194304 + 4104 = 4198408 bytes.
      b_.Singles(b_.FrameMemory(uint32_t{w} * h * bytesPerPixel + kMemorySlotExtra));
      const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
      cam_.bWriteReg(ioboard::kPacketTail, p.tail);
      cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
      cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
      return;
    }
    // Both units come to 512 bytes: 256 pixels of two bytes or 512 of one. The mask picks out the
    // part of the width that doesn't fill a whole unit.
    const uint32_t shift = high ? 2 : 3, unit = high ? 256 : 512, mask = high ? 0xFC : 0x1F8;
    // The high byte holds the remainder and the low byte the whole units. At high depth a width of
    // 2000 gives 52 groups of 4 pixels and 7 units, and perRow becomes 8 because the remainder
    // takes a packet too.
    const uint32_t layout = ((w >> shift) & 0x3Fu) * 256 + ((w >> (shift + 6)) & (high ? 0xFFu : 0x7Fu));
    const uint32_t perRow = w / unit + ((w & mask) ? 1 : 0);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(layout));
    cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(h * perRow));
  }

  const BridgedIoSensorDesc& d_;
  CSonyCmos& cam_;
  uint32_t line_;
  // Stand until the first SetWindow replaces them.
  uint32_t width_ = 2048, height_ = 2048;
  uint32_t minFrame_;
  // The line at full bandwidth, kept apart from line_ so that MinFrameRate does not move with the
  // bandwidth setting.
  uint32_t baseLine_;
};

}  // namespace

// The sensor keeps references to both arguments, so the description and the board must outlive it.
std::unique_ptr<Sensor> NewBridgedIoSensor(const BridgedIoSensorDesc& desc, SonyIoLineBoard& board) {
  return std::make_unique<BridgedIo>(desc, board);
}

}  // namespace vantrel
