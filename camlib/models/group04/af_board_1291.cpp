// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/group04/af_board_1291.h"

#include <algorithm>
#include <vector>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "usb/board_registers.h"

namespace vantrel {

namespace {

// Lines of `micros` at `line` clocks of 72 MHz, rounded; none from 2^32.
uint32_t LinesOf(uint32_t micros, uint32_t line) {
  // Adding half a line before dividing rounds to nearest: 1000 us at 720 clocks gives (72000 +
  // 360) / 720 = 100 lines. The 64-bit product cannot overflow, and the 0 returned for an
  // oversized count is raised to the caller's minimum of one or two lines.
  const uint64_t lines = (uint64_t{micros} * 72 + line / 2) / line;
  return lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines);
}

}  // namespace

bool AfSensor1291::WriteExposure(class Board& board, uint32_t micros, const SensorState& st, HRESULT* hr) {
  // A line length of 0 would divide by zero below, so it counts as 1.
  const uint32_t line = line_ ? line_ : 1;
  // The exposure goes out twice in different units: these I/O ticks for the board, and `lines` of
  // the 72 MHz clock for the sensor's shutter.
  const uint64_t clocks = static_cast<uint64_t>(double(micros) * afboard::kIoMHz);
  const uint32_t lines = LinesOf(micros, line);
  uint32_t frame = FrameFor(line, st);
  const bool single = SingleLines(board, st);
  const uint32_t step = single ? 1 : 2;
  const uint32_t u = std::max(lines, step);
  uint32_t d = 1, s = 1;
  // With frame 4200, u 1000 and pairs, d is 3200 lines and s 1600 pairs. An exposure that leaves
  // no more than one step takes the other branch: u 5000 gives frame 5002 with d and s both 1.
  if (u < frame - step) {
    d = frame - u;
    s = single ? d : d / 2;
    // Only the board's shutter ticks change here; s was taken from the full delay already and
    // still goes to the sensor.
    if (af_.delayAtFullOnly && st.resolution != 0) d = 1;
  } else {
    frame = u + step;
  }
  // The camera's own step must succeed before anything of the list is sent. The method returns
  // true even then, so a failure shows in `hr` alone.
  if ((*hr = BeforeExposure(board, micros, st)) < 0) return true;
  // Line clocks at 72 MHz become ticks at 50 MHz, the fraction dropped: 725 clocks give 503 ticks.
  // The readout below multiplies this truncated value by the window's height.
  const uint32_t lineTicks = line * 50u / 72u;
  const uint32_t shutterTicks = d * line * 50u / 72u;
  const uint64_t readout = uint64_t{winH_} * lineTicks;
  const uint32_t less30ms = frame - afboard::k30msClocks / line;
  BulkList list(kBoardTarget);
  // The shutter has 15 bits, low byte first, so the high byte is masked to 7 bits.
  list.Bridge(af_.shutter, s & 0xFF).Bridge(af_.shutter + 1, (s >> 8) & 0x7F);
  list.B(board1291::reg::kFrameLengthHigh, frame >> 16).B(board1291::reg::kFrameLengthLow, frame & 0xFFFF);
  list.B(afboard::kFrameLess30msHigh, less30ms >> 16).B(afboard::kFrameLess30msLow, less30ms & 0xFFFF);
  list.B(afboard::kExposureTicksTop, (clocks >> 32) & 0xFFFF)
      .B(afboard::kExposureTicksHigh, Hi(clocks))
      .B(afboard::kExposureTicksLow, Lo(clocks));
  list.B(afboard::kShutterHigh, shutterTicks >> 16).B(afboard::kShutterLow, shutterTicks & 0xFFFF);
  list.B(afboard::kReadoutTicksTop, (readout >> 32) & 0xFFFF).B(afboard::kReadoutTicksHigh, Hi(readout));
  list.B(afboard::kReadoutTicksLow, Lo(readout));
  // The board is given one line more than u, split over two 16-bit words.
  list.B(afboard::kLinesHigh, Hi(uint64_t{u} + 1)).B(afboard::kLinesLow, Lo(uint64_t{u} + 1));
  const bool at2 = st.resolution == 2 && af_.frameLinesAt2;
  list.B(afboard::kFrameLines, at2 ? af_.frameLinesAt2 : winH_ + af_.frameMargin);
  *hr = SendBulk(Timed(board).Usb(), list);
  return true;
}

bool AfSensor1291::WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) {
  const uint16_t code = sensor6224::GainCode(gain);
  // The conversion gain travels in the range value only on sensors whose description says so;
  // elsewhere it has no effect on these rows.
  const bool hcg = af_.rangeCarriesCg && s.conversionGain != 0;
  const RowList<6> rows(Sen(af_.gain, code & 0xFF), Sen(af_.gain + 1, (code >> 8) & 0x0F), Sen(af_.gainB, code & 0xFF),
                        Sen(af_.gainB + 1, (code >> 8) & 0x0F), Sen(af_.range, sensor6224::RangeOf(code, hcg)),
                        Sen(af_.readout, sensor6224::ReadoutOf(code)));
  *hr = SendBulkRows(Timed(board).Usb(), rows);
  return true;
}

bool AfSensor1291::WriteBlackLevel(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) {
  const bool high = s.highBitDepth;
  // Level 0x0123 is sent as 0x23, 0x01 at high bit depth, and as 0x80, 0x23 otherwise, where its
  // upper byte is dropped.
  const uint8_t first = high ? level & 0xFF : 0x80, second = high ? (level >> 8) & 0xFF : level & 0xFF;
  const uint16_t a = af_.blackLevel, b = static_cast<uint16_t>(af_.blackLevel + 2);
  const RowList<4> rows(Sen(a, first), Sen(a + 1, second), Sen(b, first), Sen(b + 1, second));
  *hr = SendBulkRows(Timed(board).Usb(), rows);
  return true;
}

bool AfSensor1291::SwitchTriggerMode(class Board& board, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  CSonyCmos& usb = b.Usb();
  usb.Pause(true);
  host::SleepMs(10);
  if (s.triggerMode == 0) {
    LeaveLongExposure(board);
    // The trigger is cleared only if the flush and the frame counter both went through; the mixing
    // and sequencer writes below happen regardless.
    if (usb.DdrFlush() >= 0 && usb.bWriteReg(boardio::kFrameCounter, 0xFFFF) >= 0)
      usb.bWriteReg(ioboard::kSensorTrigger, 0);
    usb.bWriteReg(afboard::kMixed, 0);
    usb.bWriteReg(afboard::kSequencer, 0);
    // The exposure is sent again last, once trigger, mixing and sequencer are off.
    b.Camera().ResendExposure();
  } else {
    // The reverse of the video order: the counter is set to 0 before the flush, and the trigger
    // goes on only when both succeeded.
    if (usb.bWriteReg(boardio::kFrameCounter, 0) >= 0 && usb.DdrFlush() >= 0) usb.bWriteReg(ioboard::kSensorTrigger, 1);
    if (s.triggerMode == 1)
      b.Io().SetTriggerSource(SoftwareModeSource(board));
    else
      usb.bWriteReg(afboard::kMixed, Mixed(s) ? 1 : 0);
  }
  usb.DdrFlush();
  usb.Pause(false);
  host::SleepMs(10);
  return true;
}

bool AfSensor1291::WriteTrigger(class Board& board, uint16_t count, const SensorState& s, HRESULT* out) {
  BoardTimedBulkBoard& b = Timed(board);
  CSonyCmos& usb = b.Usb();
  if (count == 0) {
    // No step returns early, so a failed write still reaches the `Pause(false)` that ends the
    // pause, and the outcome is reported at the end.
    FirstFailure first(usb.Pause(true));
    host::SleepMs(10);
    first.Keep(usb.DdrFlush());
    first.Keep(usb.bWriteReg(boardio::kFrameCounter, 0xFFFF));
    first.Keep(usb.bWriteReg(ioboard::kSensorTrigger, 0));
    host::SleepMs(1);
    first.Keep(usb.bWriteReg(boardio::kFrameCounter, 0));
    first.Keep(usb.DdrFlush());
    first.Keep(usb.bWriteReg(ioboard::kSensorTrigger, 1));
    host::SleepMs(1);
    first.Keep(usb.DdrFlush());
    first.Keep(usb.Pause(false));
    host::SleepMs(10);
    *out = first.Result();
    return true;
  }
  HRESULT hr;
  if (count == 0xFFFF) {
    if ((hr = usb.DdrFlush()) < 0 || (hr = usb.bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) {
      *out = hr;
      return true;
    }
    hr = usb.bWriteReg(ioboard::kSensorTrigger, 0);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }
  if ((hr = Burst(board, count)) < 0) {
    *out = hr;
    return true;
  }
  // The burst is written first, then released by a pulse if software triggers are taken, either as
  // the chosen source or through mixing. With another source and no mixing, no pulse is sent here.
  if (b.Io().triggerSource == afboard::kSoftwareSource || Mixed(s)) {
    if ((hr = SoftwarePulse(board)) < 0) {
      *out = hr;
      return true;
    }
  }
  *out = S_OK;
  return true;
}

bool AfSensor1291::SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                                     HRESULT* hr) {
  namespace reg = board1291::reg;
  const uint32_t line = line_ ? line_ : 1;
  const uint64_t clocks = static_cast<uint64_t>(double(micros) * afboard::kIoMHz);
  const uint32_t lines = LinesOf(micros, line), h = winH_;
  uint32_t frame = h + sensor6224::kFrameMargin, u, m;
  if (SingleLines(board, s)) {
    u = std::max(lines, 1u);
    // A short exposure keeps the shortest frame and m takes the lines left over. A longer one
    // stretches the frame: height 4168 and 5000 lines give frame 5001 and m 1.
    if (u < h + 55) {
      m = frame - u;
    } else {
      m = 1, frame = u + 1;
    }
  } else {
    u = std::max(lines, 2u);
    if (u < h + 54) {
      // In pairs m counts pairs of lines, hence the halving.
      m = (frame - u) / 2;
    } else {
      m = 1, frame = u + 2;
    }
  }
  // This start stays in 72 MHz line clocks, unlike the shutter of WriteExposure, which is
  // converted to I/O ticks.
  const uint32_t start = line * m;
  BulkList list(kBoardTarget);
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTime[0], (clocks >> 32) & 0xFFFF);
  list.B(reg::kSequencerTime[1], Hi(clocks)).B(reg::kSequencerTime[2], Lo(clocks));
  list.B(afboard::kSequencerM, m).B(reg::kSequencerFrameHigh, frame >> 16).B(reg::kSequencerFrameLow, frame & 0xFFFF);
  list.B(afboard::kSequencerStartHigh, start >> 16).B(afboard::kSequencerStartLow, start & 0xFFFF);
  *hr = SendBulk(Timed(board).Usb(), list);
  return true;
}

bool AfSensor1291::SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) {
  const uint16_t code = sensor6224::GainCode(gain);
  BulkList list(kBoardTarget);
  list.B(ioboard::kSequencerIndex, index).B(board1291::reg::kSequencerRange, sensor6224::SequencerRangeOf(code));
  list.B(board1291::reg::kSequencerCode, code + 1u);
  *hr = SendBulk(Timed(board).Usb(), list);
  return true;
}

bool AfSensor1291::Start(class Board& board, uint32_t, const SensorState& s, HRESULT* out) {
  CSonyCmos& usb = Timed(board).Usb();
  if (af_.startSleepMs) host::SleepMs(af_.startSleepMs);
  HRESULT hr = SendBulkRows(usb, af_.startRows.rows, af_.startRows.count);
  if (hr < 0 || (hr = usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) {
    *out = hr;
    return true;
  }
  // WriteMode returns nothing, so a failed mode program or window does not fail the start.
  WriteMode(board, s);
  host::SleepMs(10);
  *out = S_OK;
  return true;
}

HRESULT AfSensor1291::Stop(class Board& board) {
  CSonyCmos& usb = Timed(board).Usb();
  const RegRow standby = Sen(sensor6224::kStandby, 0x01);
  // This result is dropped: standby is still attempted after a failure, and its result alone is
  // returned.
  usb.bWriteReg(boardio::kFrameCounter, 0);
  return usb.bWriteReg(standby.reg, standby.value);
}

void AfSensor1291::WriteMode(class Board& board, const SensorState& s) {
  CSonyCmos& usb = Timed(board).Usb();
  const auto res = static_cast<uint8_t>(s.resolution);
  usb.bWriteReg(board1291::reg::kReadout, res);
  if (res == 1) {
    SendBulkRows(usb, af_.binned2.rows, af_.binned2.count);
  } else if (res == 2 && af_.binned3Lead) {
    // The lead row is put in front of the binned 3 program so that both go out in one list.
    std::vector<RegRow> rows{RegRow{af_.binned3Lead, 2}};
    rows.insert(rows.end(), af_.binned3.rows, af_.binned3.rows + af_.binned3.count);
    SendBulkRows(usb, rows.data(), static_cast<uint16_t>(rows.size()));
  } else if (res == 2) {
    SendBulkRows(usb, af_.binned3.rows, af_.binned3.count);
  } else {
    usb.bWriteReg(afboard::kFullReadoutMode, s.highBitDepth ? 3 : 1);
    SendFullRows(board, s);
  }
  // The window follows the mode program in each of the branches and starts at 0, 0.
  SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
}

uint32_t AfSensor1291::SpeedLine(class Board& board, uint16_t level, const uint32_t (&table)[3][2][3][2],
                                 const uint32_t (&fullHigh)[3][2], const SensorState& s) {
  // The frame memory is written as a side effect of asking for the line length, and its result is
  // not looked at.
  AfDdrFrame(board, winW_, winH_, s);
  const unsigned l = std::min<unsigned>(level, 2), fast = s.usb3 ? 1 : 0, res = ModeIndex(s);
  const bool high = s.highBitDepth;
  // `fullHigh` replaces the table's entry for index 0 at high bit depth on a fast link, because
  // low noise matters there too; that table entry is never read here. Levels above 2 use the row
  // of 2.
  return fast && res == 0 && high ? fullHigh[l][LowNoise(board) ? 1 : 0] : table[l][fast][res][high ? 1 : 0];
}

HRESULT AfSensor1291::AfDdrFrame(class Board& board, uint32_t w, uint32_t h, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  // The slot count is passed by address from the board object, which holds it between calls.
  return board1291::WriteDdrFrame(b.Usb(), static_cast<uint16_t>(w), static_cast<uint16_t>(h), s.highBitDepth,
                                  s.realtime, &b.slots, af_.ddrOneList);
}

HRESULT AfSensor1291::SoftwarePulse(class Board& board) {
  BulkList list(kBoardTarget);
  // The leading 0 makes the 1 a fresh rising edge even if the register was left high, and the last
  // 0 leaves it low for the next pulse.
  list.B(afboard::kPulse, 0).B(afboard::kPulse, 1).B(afboard::kPulse, 0);
  return SendBulk(Timed(board).Usb(), list);
}

void AfSensor1291::SendFullRows(class Board& board, const SensorState& s) {
  // Sample width picks the first index and low noise the second, so a change of either needs these
  // rows sent again.
  const RowTable& t = af_.full[s.highBitDepth ? 1 : 0][LowNoise(board) ? 1 : 0];
  SendBulkRows(Timed(board).Usb(), t.rows, t.count);
}

}  // namespace vantrel
