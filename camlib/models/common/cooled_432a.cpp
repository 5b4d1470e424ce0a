// The sensor of the 1600 x 1100 sensor of chip 0x432A on the cooled
// I/O-line board of one 50 MHz clock, from its description
// (cooled432a::Desc), on the generic camera's I/O-line board. A sensor of
// its own rather than a setting of the other cooled I/O-line sensors: its
// shutter is held in the sensor's three bytes around the board's frame,
// its trigger period and frame rows follow the window, its window and
// start-up are the sensor's bridged lists and its gain the sensor's 0.1 dB
// code, none of which the 0x1605 or the 74 MHz 0x432A sensors share.
// What the I/O-line boards do alike (the trigger switch and re-arm with
// the stream paused, real time, the sequencer's mode, the sample-width
// switch, the frame memory's rows, the cooler) comes from the board's
// description.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_line_cooler.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_432a_desc.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/frame_memory_io_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {

// The camera's board (the bulk records' Board() names a record).
using AnyBoard = class Board;

namespace {

// The sensor's registers behind the bridge (page << 8 | register).
namespace bridgesensor {
constexpr uint16_t kStandby = 0x0200, kHold = 0x0234, kShutter = 0x0440, kGain = 0x0714, kHighGain = 0x0710;
constexpr uint16_t kWindowMode = 0x0304, kWindow = 0x0320;  // x, y, width + 16, height + 8 (low byte, high bits)
}  // namespace bridgesensor
using namespace bridgesensor;  // NOLINT: the sensor's own names

// The board's registers.
constexpr uint16_t kMode = board27::kReadoutMode;
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kFrameHigh, board27::kFrameLow;
constexpr uint16_t kCropLeftValue = 1, kCropTopValue = 35;
constexpr uint16_t kStart = ioboard::kStream;
constexpr uint16_t kExposureTop = wideio::kExposureTop, kExposureHigh = wideio::kExposureMid,
                   kExposureLow = wideio::kExposureLow;
constexpr uint16_t kHeldHigh = ioboard::kShutterHigh, kHeldLow = ioboard::kShutterLow;  // the line x shutter clocks
constexpr uint16_t kPeriodTop = wideio::kReadoutTop, kPeriodHigh = wideio::kReadoutMid,
                   kPeriodLow = wideio::kReadoutLow;
constexpr uint16_t kLinesHigh = 0xEC62, kLinesLow = 0xEC63, kFrameRows = 0xEC66;
constexpr uint16_t kSeqExposureHigh = 0xEC44, kSeqExposureLow = 0xEC46;
constexpr uint16_t kSeqShutterHigh = 0xEC47, kSeqShutterLow = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqGainHigh = wideio::kEntryGain, kSeqGain = wideio::kEntryGainLow;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint32_t kExposureOffsetUs = 5;
constexpr uint32_t kShutterMin = 16;              // the shutter's least lines; the frame grows past them
constexpr uint32_t kLongestFrameRate = 16777214;  // the frame of the slowest rate, in lines
constexpr uint16_t kWindowWidthExtra = 16, kWindowHeightExtra = 8;

// The start-up's fixed lists: the clocks; the levels; the readout rows in
// the hold with the board's mode; the readout's last rows.
inline constexpr RegRow kClocks[] = {Page(4, 0x20, 0x50), Page(4, 0x21, 0x16), Page(4, 0x24, 0x50), Page(4, 0x25, 0x16),
                                     Pause(10)};
inline constexpr RegRow kLevels[] = {Page(2, 0xDC, 0x00), Page(7, 0x02, 0x09), Page(6, 0x3C, 0xF0), Page(4, 0x04, 0x00),
                                     Page(6, 0x44, 0x02), Page(6, 0x45, 0x03), Page(6, 0x00, 0x00), Page(4, 0x26, 0x93),
                                     Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00)};
inline constexpr RegRow kReadout[] = {Page(2, 0x34, 1),    Page(2, 0x3C, 0x00), Page(2, 0xE2, 0x0C),
                                      Page(2, 0xE3, 0x0C), Page(2, 0x34, 0),    {kMode, 0}};
inline constexpr RegRow kReadoutEnd[] = {Page(7, 0x20, 0x1F), Page(7, 0x40, 0x00), Page(7, 0x98, 0x3F),
                                         Page(2, 0x00, 0x00), Pause(25)};

RegRow SensorReg(uint16_t reg, uint32_t value) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), static_cast<uint8_t>(value));
}

// The board of the description: bulk records, the trigger switch and
// re-arm with the stream paused (exposure and gain again once the
// sequencer took its write, the re-arm's flush counted), the model's
// capability word, the version the open read, the I/O part at the
// description's clock, the sequencer where the board has one, the later
// boards' cooler with the target after the board settled twice.
SonyIoBoardDesc Cooled432aBoardOf(const cooled432a::Desc& d) {
  SonyIoBoardDesc b;
  b.io = d.io;
  b.lists = IoListForm::kRecords;
  b.hold = IoHoldForm::kPause;
  b.resendAfterSequencer = true;
  b.restartFlushCounts = true;
  b.caps = d.caps;
  b.storedVersion = true;
  b.clockMHz = d.clockMHz;
  b.sequencer = d.sequencer;
  b.cooler = iolinecooler::kCooled432aBoard;
  return b;
}

// A class, not a model: the sensor of every cooled432a::Desc description.
class Cooled432aSensor final : public FrameMemoryIoSensor {
 public:
  Cooled432aSensor(const cooled432a::Desc& desc, SonyIoLineBoard& board)
      : FrameMemoryIoSensor(board, desc.clockMHz, kLongestFrameRate, {640, 3200, 2200, 2256, 640}), d_(desc) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  // The shutter in the sensor's three bytes held together, the frame on
  // the board, the exposure's clocks, the trigger period and the frame's
  // rows in one list.
  bool WriteExposure(AnyBoard&, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Timing t = TimingOf(time, st);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", t.rateFrame, st.preciseRate,
              line_);
    const uint32_t s = t.shutter, held = line_ * s, rows = height_ + d_.frameExtra;
    const uint64_t period = uint64_t{line_} * rows;
    const RowList<18> list(
        SensorReg(kHold, 1), SensorReg(kShutter, s & 0xFF), SensorReg(kShutter + 1, (s >> 8) & 0xFF),
        SensorReg(kShutter + 2, (s >> 16) & 0xFF), SensorReg(kHold, 0), RegRow{kFrameHigh, LowWord(t.frame >> 16)},
        RegRow{kFrameLow, LowWord(t.frame)}, RegRow{kHeldHigh, LowWord(held >> 16)}, RegRow{kHeldLow, LowWord(held)},
        RegRow{kExposureTop, LowWord(t.clocks >> 32)}, RegRow{kExposureHigh, LowWord(t.clocks >> 16)},
        RegRow{kExposureLow, LowWord(t.clocks)}, RegRow{kPeriodTop, LowWord(period >> 32)},
        RegRow{kPeriodHigh, LowWord(period >> 16)}, RegRow{kPeriodLow, LowWord(period)},
        RegRow{kLinesHigh, LowWord((uint64_t{t.lines} + 1) >> 16)}, RegRow{kLinesLow, LowWord(uint64_t{t.lines} + 1)},
        RegRow{kFrameRows, LowWord(rows)});
    *hr = b_.Send(list);
    return true;
  }

  bool WriteGain(AnyBoard&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    *hr = b_.Send(RowList<4>(SensorReg(kHold, 1), SensorReg(kGain, code & 0xFF), SensorReg(kGain + 1, (code >> 8) & 1),
                             SensorReg(kHold, 0)));
    return true;
  }

  // Trigger mode arms the board with the software source; video runs it
  // on. The board started again, then the frame memory flushed.
  bool StartStream(AnyBoard&, const SensorState& st, HRESULT* out) override {
    *out = StartStep(st);
    return true;
  }

  // The sample width switched with the frame memory held, the line again.
  bool SwitchDepth(AnyBoard&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { Line(s.bandwidth, true, s); });
    return true;
  }

  // A cancel and a re-arm are the board's; a burst is released at once by
  // the software pulse when software triggers are accepted, the pulse going
  // out whatever it returns (the burst count was taken).
  bool WriteTrigger(AnyBoard&, uint16_t count, const SensorState& s, HRESULT* out) override {
    if (count == 0xFFFF || count == 0) return false;
    CIoUsb& io = b_.Io();
    if ((*out = io.SetIoReg03(count)) < 0) return true;
    *out = S_OK;
    if (io.triggerSource == kSoftwareSource || (s.triggerMode == 2 && s.triggerParam != 0))
      b_.Send(ioboard::kPulseRows, 3);
    return true;
  }

  // The sensor's conversion gain, then the gain again.
  bool WriteConversionGain(AnyBoard&, int32_t mode, const SensorState&, HRESULT* hr) override {
    WriteRow(SensorReg(kHighGain, mode ? 1 : 0));
    *hr = b_.Camera().GainAgain();
    return true;
  }

  bool SequencerExpoTime(AnyBoard&, uint32_t index, uint32_t time, const SensorState& st, HRESULT* hr) override {
    if (!d_.sequencer) return false;
    const Timing t = TimingOf(time, st);
    const uint32_t s = t.shutter, held = line_ * s;
    const RowList<9> list(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqExposureHigh, LowWord(t.clocks >> 16)}, RegRow{kSeqExposureLow, LowWord(t.clocks)},
                          RegRow{kSeqShutterHigh, LowWord(s >> 16)}, RegRow{kSeqShutterLow, LowWord(s)},
                          RegRow{kSeqFrameHigh, LowWord(t.frame >> 16)}, RegRow{kSeqFrameLow, LowWord(t.frame)},
                          RegRow{kSeqHeldHigh, LowWord(held >> 16)},
                          RegRow{kSeqHeldLow, static_cast<uint16_t>(held & 0x0FFF)});
    *hr = b_.Send(list);
    return true;
  }
  // The sequencer takes the gain code one above the live gain's, as a pair
  // list.
  bool SequencerGain(AnyBoard&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (!d_.sequencer) return false;
    const RowList<3> list(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{kSeqGainHigh, 0},
                          RegRow{kSeqGain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    *hr = SendPairRows(cam_, list);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame), then the bandwidth again.
  bool WriteWindow(AnyBoard&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(static_cast<uint16_t>(w), static_cast<uint16_t>(h), static_cast<uint16_t>(x), static_cast<uint16_t>(y),
                s);
      return S_OK;
    });
    if (*hr >= 0) *hr = Line(s.bandwidth, true, s);
    return true;
  }

  // The board out of trigger mode (flushed, run on) or into it (stopped,
  // flushed, armed); the first failure ends it.
  HRESULT SetTrigger(AnyBoard&, uint8_t on) override {
    HRESULT hr;
    if (!on) return RunOn();
    if ((hr = cam_.bWriteReg(kRun, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  HRESULT Stop(AnyBoard&) override { return b_.StandbySensor(10); }

 private:
  struct Timing {
    uint64_t clocks;
    uint32_t lines;      // the exposure's lines, at least one
    uint32_t rateFrame;  // the precise rate's frame, before the exposure stretches it
    uint32_t frame, shutter;
  };
  // The exposure past the sensor's 5 us in clocks and in lines (rounded),
  // the frame the precise rate asks for, stretched behind the exposure.
  Timing TimingOf(uint32_t time, const SensorState& s) {
    const uint32_t u = time - kExposureOffsetUs;
    const auto clocks = static_cast<uint64_t>(u * d_.clockMHz);
    const uint64_t n = line_ ? (uint64_t{u} * ClockMHz() + line_ / 2) / line_ : 0;
    const uint32_t lines = std::max<uint32_t>(n > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(n), 1);
    Timing t{clocks, lines, PreciseFrame(s.preciseRate), 0, kShutterMin};
    t.frame = t.rateFrame;
    if (lines < t.frame - kShutterMin)
      t.shutter = t.frame - lines;
    else
      t.frame = lines >= 0xFFFFFFFFu - kShutterMin ? 0xFFFFFFFFu : lines + kShutterMin;
    return t;
  }
  uint32_t ClockMHz() const { return static_cast<uint32_t>(d_.clockMHz); }
  HRESULT WriteRow(const RegRow& row) { return cam_.bWriteReg(row.reg, row.value); }

  HRESULT StartStep(const SensorState& s) {
    HRESULT hr;
    if (s.triggerMode) {
      if ((hr = SetTrigger(b_, 1)) < 0) return hr;
      b_.Io().SetTriggerSource(kSoftwareSource);
      host::SleepMs(5);
    } else if ((hr = SetTrigger(b_, 0)) < 0) {
      return hr;
    }
    if ((hr = cam_.bWriteReg(kStart, 1)) < 0) return hr;
    return cam_.DdrFlush();
  }

  // The sensor start-up: the maker's settings, the clocks, the sample
  // width and levels (a failure of these ends it), the conversion gain and
  // the readout rows (failures not looked at), the whole window, the
  // readout's end (a failure ends it), standby released, the mode, the
  // colour sensor's ISP, the board started.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr;
    if ((hr = b_.Send(d_.setUp.rows, d_.setUp.count)) < 0 ||
        (hr = b_.Send(kClocks, static_cast<uint16_t>(std::size(kClocks)))) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0 ||
        (hr = b_.Send(kLevels, static_cast<uint16_t>(std::size(kLevels)))) < 0)
      return hr;
    WriteRow(SensorReg(kHighGain, s.conversionGain));
    b_.Send(kReadout, static_cast<uint16_t>(std::size(kReadout)));
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if ((hr = b_.Send(kReadoutEnd, static_cast<uint16_t>(std::size(kReadoutEnd)))) < 0) return hr;
    WriteRow(SensorReg(kStandby, 0));
    cam_.bWriteReg(kMode, static_cast<uint16_t>(s.resolution));
    if (d_.colour && (hr = cam_.IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    return cam_.bWriteReg(kStart, 1);
  }

  // The sensor's window of w x h from (x, y) and the board's crop behind
  // its fixed margin, then the window's memory, flushed.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    width_ = w;
    height_ = h;
    const uint32_t sw = w + kWindowWidthExtra, sh = h + kWindowHeightExtra;
    const RowList<13> list(SensorReg(kWindowMode, 0x03), SensorReg(kWindow, x & 0xFF),
                           SensorReg(kWindow + 1, (x >> 8) & 0x1F), SensorReg(kWindow + 2, y & 0xFF),
                           SensorReg(kWindow + 3, (y >> 8) & 0x0F), SensorReg(kWindow + 4, sw & 0xFF),
                           SensorReg(kWindow + 5, (sw >> 8) & 0x1F), SensorReg(kWindow + 6, sh & 0xFF),
                           SensorReg(kWindow + 7, (sh >> 8) & 0x0F), RegRow{kCropWidth, static_cast<uint16_t>(w / 4)},
                           RegRow{kCropHeight, h}, RegRow{kCropLeft, kCropLeftValue}, RegRow{kCropTop, kCropTopValue});
    b_.Send(list);
    WriteFrameMemory(width_, height_, s.highBitDepth, kPackets);
    cam_.DdrFlush();
  }

  static constexpr PacketRule kPackets = PacketRule::kUnitsOf64;

  // The shortest frame, the memory, the line at `percent` of the bandwidth
  // (the fast link's, or USB 2.0's by sample width), then the precise rate
  // again when asked.
  HRESULT Line(uint32_t percent, bool apply, const SensorState& s) override {
    const uint32_t base = b_.Link() ? d_.line : s.highBitDepth ? d_.usb2WideLine : d_.usb2Line;
    return ApplyBandwidth(height_ + d_.frameExtra, base, s.highBitDepth, kPackets, percent, apply);
  }

  const cooled432a::Desc& d_;
};

}  // namespace

ICam* NewCooled432aCamera(const cooled432a::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Cooled432aBoardOf(desc), [&desc](SonyIoLineBoard& b) { return std::make_unique<Cooled432aSensor>(desc, b); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
