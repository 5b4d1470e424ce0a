/*
 * Turns exposure, gain, rate, window and mode requests into register rows for a sensor timed in
 * lines and for the board around it, with an IoBoard74Desc choosing between the variants. StartUp
 * programs the sensor, SetModeRegs picks the readout and window, and Run starts it. SetWindow
 * stores the size, ApplyBandwidth derives the shortest frame and the line length from it, and
 * Exposure builds its frame and shutter on both, so a change of window or mode has to pass through
 * them in that order. The last shutter and frame are kept for the strobe delays. Slots returning
 * bool answer false where the description lacks the feature, and otherwise put their result in
 * `hr`.
 */
#include "models/common/board74_sensor.h"

#include <algorithm>
#include <cmath>

#include "base/hresult.h"
#include "base/trace.h"
#include "host/clock.h"
#include "models/core/packet_layout.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using board74::SensorByte;
namespace sensor = board74::sensor;

constexpr uint8_t kSoftwareSource = 5;

}  // namespace

// The frame and line fields start from the description, so the rate bounds can be computed before
// the first ApplyBandwidth replaces them. A zero firstMinFrame or firstBaseLine means the value is
// derived: full height plus margin, or the plain line.
Board74Sensor::Board74Sensor(const IoBoard74Desc& d, SonyIoLineBoard& board, std::unique_ptr<Board74Steps> steps)
    : IoLineSensor(board),
      d_(d),
      cam_(board.Cam()),
      steps_(std::move(steps)),
      line_(d.line),
      width_(d.fullWidth),
      height_(d.fullHeight),
      minFrame_(d.firstMinFrame ? d.firstMinFrame : d.fullHeight + d.minFrameMargin),
      baseLine_(d.firstBaseLine ? d.firstBaseLine : d.line) {
  if (steps_) board.TakeSteps(*steps_);
}

// A description without a strobe clock of its own (zero) uses the sensor's clock.
strobe::Clocks Board74Sensor::StrobeClocks() const {
  return {d_.strobeClockMHz ? d_.strobeClockMHz : d_.clockMHz, board74::kIoClockMHz};
}

// Describes the last exposure, not a coming one: Exposure must have stored its shutter and frame
// before delays are derived from this.
strobe::FrameLines Board74Sensor::StrobeFrame(const SensorState& s) const {
  return {s.triggerMode != 0, shutter_, frame_, line_};
}

// Empty, since WriteExposure sends the exposure itself and takes the slot.
SensorRows Board74Sensor::ExposureRows(uint32_t, const SensorState&) { return {}; }

bool Board74Sensor::WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) {
  *hr = Exposure(micros, s);
  return true;
}

// An exposure that fits the frame of the precise rate leaves that frame alone and moves the
// shutter: frame 3000 and 1000 lines give shutter 2000. A longer one fixes the shutter at its
// margin and stretches the frame to the lines plus `extra`, so the rate drops below the one asked
// for.
HRESULT Board74Sensor::Exposure(uint32_t time, const SensorState& s) {
  using namespace board74;
  const uint32_t offset = OffsetUs(time, s);
  // The fixed part is added by the board through its own register, so it is taken off here. Times
  // at or below it become 0 instead of wrapping round.
  const uint32_t t = time > offset ? time - offset : 0;
  const uint32_t rate = s.preciseRate;
  const uint32_t ticks = Ticks(t);
  const uint32_t loop = LoopTicksAt(s.preciseRate);
  const uint32_t lines = ExposureLines(t, line_, ClockMHz());
  uint32_t frame = RateFrame(s), shutter = 0;
  if (d_.readoutTail[0]) {
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, timeclk2fpga = %u, loopperiod = %u", "SetExpoTimeInternal",
              frame, rate, line_, ticks, loop);
  } else {
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", frame, rate,
              line_, loop);
  }
  // A long-shutter value for the mode replaces both margins. Without one, only the binned mode has
  // a margin of its own, while the stretched frame still grows by kFrameExtra.
  const bool binned = Binned(s);
  const uint32_t longShutter = d_.longShutter[binned];
  const uint32_t margin = longShutter ? longShutter : binned ? d_.binnedShutterMargin : kFrameExtra;
  const uint32_t extra = longShutter ? longShutter : kFrameExtra;
  // Unsigned arithmetic: the frame, at least minFrame_, has to be larger than the margin taken
  // from it, or the test would wrap and accept any exposure.
  if (lines < frame - (d_.later && !d_.floorInTest ? extra : margin)) {
    shutter = frame - lines;
  } else {
    shutter = margin;
    // Capped before the addition, so the frame never passes the longest one the three frame-length
    // bytes are meant to hold; exposures beyond that are cut to it on the sensor.
    frame = lines >= kLongestFrame - extra ? kLongestFrame : lines + extra;
  }
  // Stored before the rows are built: AddTiming reads shutter_, and the strobe rows read both
  // values through StrobeFrame.
  shutter_ = shutter;
  frame_ = frame;
  // The brackets hold the six bytes so that shutter and frame change together. These 8 rows, 9 of
  // timing and 4 of strobe fill the 21 exactly; a further row needs a larger list.
  RowList<21> rows(b_.Bracket(true), SensorByte(sensor::kShutter, shutter, 0), SensorByte(sensor::kShutter, shutter, 1),
                   SensorByte(sensor::kShutter, shutter, 2), SensorByte(sensor::kFrameLength, frame, 0),
                   SensorByte(sensor::kFrameLength, frame, 1), SensorByte(sensor::kFrameLength, frame, 2),
                   b_.Bracket(false));
  AddTiming(rows, ticks, d_.offsetTicks ? d_.offsetTicks : Ticks(offset), s, time);
  if (!d_.later) {
    AddStrobeRows(rows, s);
    return SendList(rows);
  }
  // Here the strobe pairs go out as separate writes after the list, and their result is the one
  // returned.
  SendList(rows);
  return WriteStrobeDelays(s);
}

// The code's low eight bits go to 0x14 and its ninth to 0x15, so code 300 (0x12C) is sent as 0x2C
// and 1. Held, so that the sensor never runs on half a code.
RowList<4> Board74Sensor::Gain(uint16_t gain) const {
  const uint16_t code = GainCode(gain, kGainSteps01dB);
  return RowList<4>(b_.Bracket(true), Page(7, 0x14, code & 0xFF), Page(7, 0x15, (code >> 8) & 0x01), b_.Bracket(false));
}

SensorRows Board74Sensor::GainRows(uint16_t gain, const SensorState&) { return IoCheckedRows(Gain(gain)); }

bool Board74Sensor::WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) {
  *hr = SendList(Gain(gain));
  return true;
}

// The lists built in this class go through here, so an override changes how they are all sent.
// Single writes through cam_ and Run's Singles do not pass it.
HRESULT Board74Sensor::SendList(const RegRow* rows, uint16_t count) { return b_.Send(rows, count); }

// In a trigger mode the sensor switched, one software-triggered exposure
// of the description's length on the software source (written, not
// stored), then exposure, gain and the stored source again; then the
// stream (where the description writes it) and the flush, whose result is
// the step's.
bool Board74Sensor::StartStream(Board&, const SensorState& s, HRESULT* out) {
  using StreamStart = IoBoard74Desc::StreamStart;
  // Chooses which failure ends the step: the later form stops when the source can't be set again
  // but goes on after a failed stream write, and the other form does the reverse.
  const bool laterForm = d_.later || d_.streamStart == StreamStart::kLaterForm;
  *out = [&] {
    HRESULT hr;
    if (s.triggerMode) {
      if ((hr = SetTrigger(b_, 1)) < 0) return hr;
      b_.Io().WriteTriggerSource(kSoftwareSource);
      b_.Camera().Expose(d_.startExposureUs);
      if ((hr = b_.SoftwarePulse()) < 0) return hr;
      // Brings back the host's exposure, and the next line its source, which is still in
      // triggerSource because only the register was changed above.
      b_.Camera().ResendExposure();
      hr = b_.Io().SetTriggerSource(b_.Io().triggerSource);
      if (laterForm && hr < 0) return hr;
      host::SleepMs(5);
    }
    if (d_.streamStart != StreamStart::kNone) {
      hr = cam_.bWriteReg(ioboard::kStream, 1);
      if (!laterForm && hr < 0) return hr;
    }
    return cam_.DdrFlush();
  }();
  return true;
}

// The sample width with the frame memory held, the line for it following;
// the later boards pause the stream around it.
bool Board74Sensor::SwitchDepth(Board&, const SensorState& s) {
  // The line length depends on the sample width, so ApplyBandwidth runs inside the hold and
  // reaches the precise rate again with the new line.
  if (d_.later) cam_.Pause(true);
  b_.SwitchWidthHeld(s.highBitDepth, [&] { ApplyBandwidth(s.bandwidth, true, s); });
  if (d_.later) cam_.Pause(false);
  return true;
}

// The board's output (raw at 8 or 12 bits, or RGB) switched with the stream
// paused and the frame memory held, as the sample width is. Every step
// runs, so the stream is always let go; the first failure is traced, since
// the slot returns nothing.
bool Board74Sensor::SwitchOutput(Board&, uint8_t, const SensorState& s) {
  if (!d_.rgbDemosaic) return false;
  // Three nested results, one for the pause, one for the memory hold and one for the output. Each
  // inner one is folded into the outer before the outer's closing write, which keeps the failures
  // in the order they happened.
  FirstFailure first(cam_.Pause(true));
  FirstFailure held(cam_.bWriteReg(ioboard::kFlushStrobe, 1));
  host::SleepMs(1);
  held.Keep(cam_.bFifoReset());
  host::SleepMs(1);
  held.Keep(cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0));
  FirstFailure output(cam_.bWriteReg(ioboard::kRgbOutput, Rgb(s) ? 1 : 0));
  // RGB triples the line and the bytes of a row, so line, frame memory and rate are all derived
  // again before the memory is let go.
  output.Keep(ApplyBandwidth(s.bandwidth, true, s));
  held.Keep(output.Result());
  held.Keep(cam_.bWriteReg(ioboard::kFlushStrobe, 0));
  first.Keep(held.Result());
  first.Keep(cam_.Pause(false));
  if (first.Result() < 0) LOG_ERROR("%s: 0x%08x", "SetPixelFormat", static_cast<uint32_t>(first.Result()));
  return true;
}

// Any non-zero mode writes 1, which is also what StartUp leaves in this register.
bool Board74Sensor::WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) {
  const RegRow row = Page(7, 0x10, mode ? 1 : 0);
  *hr = cam_.bWriteReg(row.reg, row.value);
  return true;
}

// In trigger mode the board's frame period bounds the rate; otherwise the
// shortest frame does, and the longest (24 bits of lines) rounds to 1.
bool Board74Sensor::MaxFrameRate(const SensorState& s, uint32_t* rate) {
  // No line length yet: a rate of 0 is reported instead of dividing by it.
  if (!line_) {
    *rate = 0;
    return true;
  }
  // Lines times clocks over MHz gives microseconds, plus one, and 10,000,000 over that gives
  // tenths of a frame a second. At 74 MHz, 1100 lines of 1080 clocks take 16,054 us, giving 622,
  // or 62.2 frames a second.
  if (s.triggerMode) {
    const uint32_t lines = d_.triggerRateMargin ? height_ + d_.triggerRateMargin : PeriodLines(s);
    *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (lines * line_ / ClockMHz() + 1)));
    return true;
  }
  const uint64_t clocks = uint64_t{minFrame_} * line_;
  *rate = clocks ? static_cast<uint32_t>(FrameClock10() / clocks) : 0;
  return true;
}

// The free-running bound uses baseLine_, the line at full speed, so it doesn't move with the
// bandwidth percentage. In trigger mode the 15,000,000 us term alone keeps the quotient below 1,
// so the bound comes out as 0.
bool Board74Sensor::MinFrameRate(const SensorState& s, uint32_t* rate) {
  using namespace board74;
  if (s.triggerMode) {
    *rate = static_cast<uint32_t>(std::trunc(10000000.0 / (line_ * (65535 / ClockMHz()) + 15000000.0)));
    return true;
  }
  *rate = static_cast<uint32_t>(FrameClock10() / (uint64_t{baseLine_ ? baseLine_ : 1} * (kLongestFrame - 1)) + 1);
  return true;
}

// Where the description doesn't set applyAsAsked, the precise rate is reached again whatever the
// caller passed.
bool Board74Sensor::Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) {
  *hr = ApplyBandwidth(percent, apply || !d_.applyAsAsked, s);
  return true;
}

// In the binned or skipped mode the sensor's readout rows change at once;
// in any mode the region is written again for the new readout.
bool Board74Sensor::BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  if (!d_.binOrSkip) return false;
  if (Binned(s)) {
    // The index is 1 for binning in the sensor and 2 for skipping here; 0, the full readout, is
    // ruled out by the test above.
    const board74::Readout74& r = d_.readout[ReadoutIndex(s)];
    const RowList<5> rows(b_.Bracket(true), Page(2, 0x3C, r.mode), Page(4, 0x30, r.drive), Page(4, 0x00, r.timing),
                          b_.Bracket(false));
    SendList(rows);
  }
  cam_.RewriteRoi();
  *hr = S_OK;
  return true;
}

// A still taken with its option passes the board's processor by; the
// still's end turns it on again.
bool Board74Sensor::StillBegins(Board&, bool, const SensorState& s) {
  if (!d_.ispDemosaic) return false;
  // Only decided here. StillSteps writes it later and then flushes the frame memory, whose result
  // it returns.
  ispOn_ = s.stillRequest == 0;
  return true;
}

HRESULT Board74Sensor::StillSteps(Board&, const SensorState&) {
  cam_.IspEn(ispOn_);
  return cam_.DdrFlush();
}

// The host's strobe delays: kept and derived from each exposure, or
// written as set where the next exposure writes its own.
bool Board74Sensor::WriteStrobeDelay(Board&, uint8_t which, uint32_t micros, const SensorState& s, HRESULT* hr) {
  if (!d_.keptStrobes) return false;
  *hr = delays_.Set(cam_, which, micros, StrobeFrame(s), StrobeClocks());
  return true;
}

// The rectangle (all zero: the whole frame); where the sensor crops (at full
// resolution, or binning in the sensor) its vertical offset counts from the
// bottom edge, or its horizontal one from the right edge.
bool Board74Sensor::WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) {
  // Board crops count from the top left. For the sensor's window one axis may be mirrored: with a
  // full width of 1920, columns 100 to 740 start at 1180 from the right; with a height of 1080,
  // rows 200 to 680 start at 400 from the bottom. In sensor binning the height is the mode's, not
  // the full one.
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  const int32_t x = d_.windowFromRight && !Binned(s) ? d_.fullWidth - r.right : r.left;
  const int32_t bottom = SensorBins(s) ? static_cast<int32_t>(s.rowHeight) : d_.fullHeight;
  const int32_t y = BoardCrops(s) || d_.windowFromRight || d_.windowFromTop ? r.top : bottom - r.bottom;
  SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top), static_cast<uint16_t>(x),
            static_cast<uint16_t>(y), s);
  // Must follow SetWindow, which stores the new height: the shortest frame comes from it, and the
  // rate has to be reached again with that frame.
  ApplyBandwidth(s.bandwidth, true, s);
  *hr = S_OK;
  return true;
}

// Takes off the same fixed part as Exposure, so a time means the same in a sequencer entry as in a
// plain exposure, and short times become 0 here too.
bool Board74Sensor::SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) {
  const uint32_t offset = OffsetUs(time, s);
  *hr = SequencerEntry(index, board74::Ticks(time > offset ? time - offset : 0));
  return true;
}

// The index goes first, then the ticks in two 16-bit halves: 100,000 (0x186A0) is sent as 1 and
// 0x86A0.
HRESULT Board74Sensor::SequencerEntry(uint32_t index, uint32_t ticks) {
  const SequencerRegs& r = b_.Desc().io.sequencer;
  const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                        RegRow{r.timeHigh, static_cast<uint16_t>(ticks >> 16)},
                        RegRow{r.timeLow, static_cast<uint16_t>(ticks & 0xFFFF)});
  return SendList(rows);
}

HRESULT Board74Sensor::Stop(Board&) { return b_.StandbySensor(10); }

// The sensor is put in standby, switched while held, then let out of it in the same two steps as
// in Run, with a wait between them. The 11 rows are all used when there is a lead pause and the
// whole sequence goes as one list.
HRESULT Board74Sensor::SetTrigger(Board&, uint8_t on) {
  RowList<11> rows;
  if (d_.triggerLeadMs) rows.Add(vantrel::Pause(d_.triggerLeadMs));
  for (const RegRow& r :
       {Page(2, 0x00, 1), Page(2, 0x0C, 1), b_.Bracket(true), Page(6, 0x00, on),
        Page(4, 0x30, static_cast<uint8_t>(d_.triggerCode + 2 * on)), b_.Bracket(false), Page(2, 0x00, 0)})
    rows.Add(r);
  const RegRow release = Page(2, 0x0C, 0);
  // The order differs by board: here the board's trigger register is written before the sensor is
  // released, all in one list. The later boards wait on the host, release the sensor and write the
  // register only if that succeeded.
  if (!d_.later) {
    rows.Add(RegRow{ioboard::kSensorTrigger, on});
    rows.Add(vantrel::Pause(10));
    rows.Add(release);
    return SendList(rows);
  }
  HRESULT hr = SendList(rows);
  // Without triggerListReported a failed list doesn't stop the switch, and the result comes from
  // the two writes below.
  if (d_.triggerListReported && hr < 0) return hr;
  host::SleepMs(10);
  hr = cam_.bWriteReg(release.reg, release.value);
  return hr < 0 ? hr : cam_.bWriteReg(ioboard::kSensorTrigger, on);
}

// The main table and clock set-up must succeed on every board; a failure in the third list ends
// the start-up only on the earlier ones. Mode and window are written before Run, while the sensor
// is not yet started.
HRESULT Board74Sensor::StartUp(const SensorState& s) {
  HRESULT hr = SendList(d_.main, d_.mainCount);
  if (hr < 0 || (hr = SendList(board74::kClockSetup, static_cast<uint16_t>(std::size(board74::kClockSetup)))) < 0)
    return hr;
  RowList<12> rows(RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)}, Page(2, 0xDC, 0x00),
                   Page(7, 0x02, 0x08), Page(6, 0x3C, 0xC0), Page(4, 0x04, d_.setupLevel), Page(6, 0x44, d_.setupLevel),
                   Page(6, 0x45, d_.setupLevel645 ? d_.setupLevel645 : d_.setupLevel), Page(4, 0x26, 0x93),
                   Page(7, 0xC0, 0x10), Page(7, 0xC1, 0x00), Page(7, 0x10, 0x01));
  // The other boards write this register at the end of Run's default table instead.
  if (d_.later) rows.Add(RegRow{0xEC32, 1});
  hr = SendList(rows);
  if (!d_.later && hr < 0) return hr;
  SetModeRegs(s);
  return Run(s);
}

// The fixed binned count applies only where the binned mode has no readout tail; otherwise the
// period follows the current window's height.
uint32_t Board74Sensor::PeriodLines(const SensorState& s) {
  return Binned(s) && !d_.readoutTail[1] ? d_.periodBinned : height_ + d_.periodMargin;
}

HRESULT Board74Sensor::Run(const SensorState& s) {
  if (d_.later) {
    RowList<4> run;
    if (d_.rgbDemosaic) run.Add(RegRow{ioboard::kRgbOutput, static_cast<uint16_t>(Rgb(s) ? 1 : 0)});
    run.Add(Page(2, 0x00, 0x00));
    run.Add(vantrel::Pause(25));
    run.Add(Page(2, 0x0C, 0x00));
    const HRESULT hr = b_.Singles(run);
    // The processor is set up only after the sensor has started, and its result then stands for
    // the whole start-up.
    return hr < 0 || !d_.rgbDemosaic ? hr : cam_.IspSetup(4, d_.rgbDemosaic);
  }
  // `run` may point into this array, so it has to stay in scope until the rows are sent. A
  // description with rows of its own replaces the table entirely, its last row included.
  const RowList<4> boards(Page(2, 0x00, 0x00), vantrel::Pause(25), Page(2, 0x0C, 0x00), RegRow{0xEC32, 1});
  const RowTable run = d_.runRows.count ? d_.runRows : RowTable{boards.data(), boards.size()};
  if (d_.ispDemosaic) {
    // Single writes, the wait on the host, then the processor's set-up,
    // whose result is the start-up's.
    RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kEach, run.rows, run.count},
                   [this](ProgramTarget, uint16_t reg, uint16_t value) { return cam_.bWriteReg(reg, value); });
    return cam_.IspSetup(4, d_.ispDemosaic);
  }
  const HRESULT hr = SendList(run.rows, run.count);
  // Any success code is reported as plain S_OK.
  return hr < 0 ? hr : S_OK;
}

// The clock in 0.1 Hz over line times rate: at 74 MHz, a line of 1080 and a rate of 300 (30 frames
// a second) give 740,000,000 / 324,000 = 2283 lines. A zero line or rate gives the shortest frame.
uint32_t Board74Sensor::RateFrame(const SensorState& s) const {
  const uint64_t divisor = uint64_t{line_} * s.preciseRate;
  return std::max(divisor ? static_cast<uint32_t>(FrameClock10() / divisor) : 0, minFrame_);
}

template <size_t N>
void Board74Sensor::AddTiming(RowList<N>& rows, uint32_t ticks, uint32_t offsetTicks, const SensorState& s,
                              uint32_t exposureUs) {
  // The sensor's readout time converted to I/O clock ticks: lines times clocks per line, scaled by
  // the ratio of the two clocks.
  uint32_t period = static_cast<uint32_t>(std::trunc(board74::kIoClockMHz * line_ * PeriodLines(s) / ClockMHz()));
  // With a readout tail the period is what remains after the exposure as asked, but never less
  // than the tail. A period of 100,000 with a tail of 5,000 leaves 60,000 after 40,000 ticks of
  // exposure, and 5,000 after 97,000. The test also keeps the subtraction from wrapping.
  if (const uint8_t tail = d_.readoutTail[Binned(s)]) {
    const auto last =
        static_cast<uint32_t>(std::trunc(double(uint32_t{tail} * line_) * board74::kIoClockMHz / ClockMHz()));
    const uint32_t spent = board74::Ticks(exposureUs);
    period = period > last + spent ? period - spent : last;
  }
  const uint32_t loop = LoopTicksAt(s.preciseRate);
  rows.Add(RegRow{d_.exposureHigh, static_cast<uint16_t>(ticks >> 16)});
  rows.Add(RegRow{d_.exposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
  rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(offsetTicks)});
  rows.Add(RegRow{d_.later ? ioboard::kFramePeriodHighLater : ioboard::kFramePeriodHigh,
                  static_cast<uint16_t>(period >> 16)});
  rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
  rows.Add(RegRow{0xEC35, static_cast<uint16_t>(loop >> 16)});
  rows.Add(RegRow{0xEC36, static_cast<uint16_t>(loop & 0xFFFF)});
  // Taken from the member, not a parameter: the caller must store the shutter before adding these
  // rows.
  rows.Add(RegRow{0xEC30, static_cast<uint16_t>(shutter_ >> 16)});
  rows.Add(RegRow{0xEC31, static_cast<uint16_t>(shutter_ & 0xFFFF)});
}

template <size_t N>
void Board74Sensor::AddStrobeRows(RowList<N>& rows, const SensorState& s) {
  // Read once for both pairs, so delay and width follow the same frame even if another thread sets
  // an exposure meanwhile.
  const strobe::FrameLines frame = StrobeFrame(s);
  const uint32_t delay0 = delays_.TicksOf(0, frame, StrobeClocks()), delay1 = delays_.TicksOf(1, frame, StrobeClocks());
  rows.Add(RegRow{0xEC1C, static_cast<uint16_t>(delay0 >> 16)});
  rows.Add(RegRow{0xEC1D, static_cast<uint16_t>(delay0 & 0xFFFF)});
  rows.Add(RegRow{0xEC20, static_cast<uint16_t>(delay1 >> 16)});
  rows.Add(RegRow{0xEC21, static_cast<uint16_t>(delay1 & 0xFFFF)});
}

// A failed first pair ends the step unless widthAfterFailedDelay is set; then the second is still
// written and its result replaces the failure.
HRESULT Board74Sensor::WriteStrobeDelays(const SensorState& s) {
  const strobe::FrameLines frame = StrobeFrame(s);
  const HRESULT hr = delays_.Write(cam_, 0, frame, StrobeClocks());
  return hr < 0 && !d_.widthAfterFailedDelay ? hr : delays_.Write(cam_, 1, frame, StrobeClocks());
}

// Works from the width_ and height_ SetWindow stored. The shortest frame and the line must both be
// updated before ApplyPreciseRate, because RateFrame and the exposure in lines are computed from
// them.
HRESULT Board74Sensor::ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) {
  const bool binned = Binned(s), high = s.highBitDepth;
  minFrame_ = !binned             ? height_ + d_.minFrameMargin
              : SensorBins(s)     ? height_ + d_.minFrameSensorBinned
              : d_.minFrameBinned ? d_.minFrameBinned
                                  : height_ + d_.minFrameMargin;
  SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
  // On the fast link the line is looked up by sample width and mode; otherwise the mode's slow
  // line is doubled for the high bit depth. RGB then triples either.
  baseLine_ = b_.Link() ? d_.linkLine[high][binned] : d_.slowLine[binned] * (high ? 2u : 1u);
  if (Rgb(s)) baseLine_ *= 3;
  line_ = LineAtBandwidth(BandwidthBase(baseLine_), percent);
  // Only the two low bytes reach the sensor, so line_ has to stay within 16 bits for the host's
  // timing to match the sensor's.
  const RowList<4> rows(b_.Bracket(true), SensorByte(sensor::kLineLength, line_, 0),
                        SensorByte(sensor::kLineLength, line_, 1), b_.Bracket(false));
  const HRESULT hr = SendList(rows);
  if (d_.lineFailureReported && hr < 0) return hr;
  if (apply) b_.Camera().ApplyPreciseRate();
  return S_OK;
}

void Board74Sensor::SetModeRegs(const SensorState& s) {
  const bool binned = Binned(s);
  RowList<8> rows(b_.Bracket(true));
  if (d_.binOrSkip) {
    const board74::Readout74& r = d_.readout[ReadoutIndex(s)];
    rows.Add(Page(2, 0x3C, r.mode));
    rows.Add(Page(4, 0x30, r.drive));
    rows.Add(Page(4, 0x00, r.timing));
  } else {
    rows.Add(Page(2, 0x3C, binned ? d_.binnedModeCode : d_.fullModeCode));
  }
  rows.Add(Page(2, 0xE2, d_.modeRows[binned][0]));
  rows.Add(Page(2, 0xE3, d_.modeRows[binned][1]));
  rows.Add(b_.Bracket(false));
  // The register's sense depends on the description: normally 1 selects binning, but with
  // fullModeSelected 1 stands for the full mode and 0 for the binned one.
  if (d_.binning) rows.Add(RegRow{0x0400, static_cast<uint16_t>(binned != d_.fullModeSelected ? 1 : 0)});
  SendList(rows);
  // Starts from the mode's whole frame at the origin; this also sizes the frame memory and flushes
  // it.
  SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
}

void Board74Sensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  // Stored first, since the shortest frame, the trigger period and the frame memory are later
  // worked out from these.
  width_ = w;
  height_ = h;
  // The sensor's own window is switched off and the board cuts the region. Columns go in units of
  // four, so an x of 10 is sent as 2 plus the fixed left edge.
  if (BoardCrops(s)) {
    const RowList<6> rows(Page(3, 0x04, 0x00), Page(3, 0x05, 0x00), RegRow{0x0800, static_cast<uint16_t>(w / 4)},
                          RegRow{0x0900, h}, RegRow{0x0A00, static_cast<uint16_t>(x / 4 + d_.binnedCropLeft)},
                          RegRow{0x0B00, static_cast<uint16_t>(y + d_.binnedCropTop)});
    SendList(rows);
  } else {
    // The sensor reads 16 columns and 8 rows more than asked, and the board's crop takes w x h out
    // of that. For 1920 x 1080 the window is 1936 x 1088, sent as 0x90, 0x07 and 0x40, 0x04.
    const uint32_t cw = w + 16u, ch = h + 8u;
    const RowList<13> rows(Page(3, 0x04, 0x03), Page(3, 0x20, x & 0xFF), Page(3, 0x21, (x >> 8) & 0x1F),
                           Page(3, 0x22, y & 0xFF), Page(3, 0x23, (y >> 8) & 0x0F), Page(3, 0x24, cw & 0xFF),
                           Page(3, 0x25, (cw >> 8) & 0x1F), Page(3, 0x26, ch & 0xFF), Page(3, 0x27, (ch >> 8) & 0x0F),
                           RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h},
                           RegRow{0x0A00, SensorBins(s) ? d_.sensorBinnedCropLeft : d_.fullCropLeft},
                           RegRow{0x0B00, SensorBins(s) ? d_.sensorBinnedCropTop : d_.fullCropTop});
    SendList(rows);
  }
  SetDdrFrame(w, h, s);
  cam_.DdrFlush();
}

void Board74Sensor::SetDdrFrame(uint16_t w, uint16_t h, const SensorState& s) {
  const bool high = s.highBitDepth, rgb = Rgb(s);
  // The board takes an RGB row's bytes in 16 bits.
  const uint32_t pixelBytes = rgb ? uint32_t{static_cast<uint16_t>(w * 3u)} * h : uint32_t{w} * h * (high ? 2 : 1);
  // 4096 bytes are added to the pixels: 1920 x 1080 at the high bit depth is 4,147,200 bytes and
  // is announced as 4,151,296.
  const uint32_t bytes = pixelBytes + 4096;
  SendList(b_.FrameMemory(bytes));
  // Counting in units takes the frame's bytes per pixel, RGB's three included; the row rule knows
  // only one or two. The count's high word is written only for units, and only where the
  // description has a register for it.
  const bool units = UnitPackets(s);
  const PacketLayout p = units ? LayoutOf(PacketRule::kUnitsOf64, w, h,
                                          rgb    ? 3
                                          : high ? 2
                                                 : 1)
                               : LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
  cam_.bWriteReg(d_.packetTailRegister, p.tail);
  cam_.bWriteReg(d_.packetsRegister, static_cast<uint16_t>(p.packets));
  if (units && d_.packetWordsHigh) cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
}

// The timing rows of a sensor whose exposure sends them as a list of their own.
template void Board74Sensor::AddTiming<9>(RowList<9>&, uint32_t, uint32_t, const SensorState&, uint32_t);
// The strobe rows of a sensor whose exposure list is its own (the I/O
// design's): an optimised build inlines every use here and emits none.
template void Board74Sensor::AddStrobeRows<21>(RowList<21>&, const SensorState&);

}  // namespace vantrel
