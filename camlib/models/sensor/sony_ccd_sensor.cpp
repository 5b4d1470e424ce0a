#include "models/sensor/sony_ccd_sensor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/clock.h"
#include "models/boards/sony_ccd_board.h"

namespace vantrel {

uint32_t SonyCcdExposureLines(uint32_t micros, double clockMHz, uint32_t line) {
  const double lines = micros * clockMHz / line + 0.5;
  const uint64_t whole = lines >= 18446744073709551616.0 ? 0 : static_cast<uint64_t>(lines);
  const uint32_t counted = whole >> 32 ? 0 : static_cast<uint32_t>(whole);
  return counted ? counted : 1;
}

uint32_t SonyCcdExposureLinesWhole(uint32_t micros, uint32_t clockMHz, uint32_t line) {
  if (line == 0) return 1;
  const uint64_t lines = (uint64_t{micros} * clockMHz + line / 2) / line;
  return lines == 0 || lines >> 32 ? 1 : static_cast<uint32_t>(lines);
}

SensorRows SonyCcdExposureRows(uint32_t lines, uint32_t frame) {
  const bool inFrame = lines < frame;
  SensorRows rows;
  rows.Alone(sonyccdreg::kShutter, (inFrame ? frame - lines : 1u) << sonyccdreg::kShutterShift);
  rows.Row(sonyccdreg::kFrame, inFrame ? frame : lines + 1);
  return rows;
}

uint16_t SonyCcdGainCode(uint16_t percent, double k) {
  // 0 % has no logarithm: its code, minus infinity, keeps no low bits.
  if (percent == 0) return 0;
  const double code = (20.0 * std::log10(percent * k) - 5.75) / 0.0358;
  return static_cast<uint16_t>(static_cast<int32_t>(code));
}

uint32_t SonyCcdLineRows(uint32_t* table, uint32_t offset, uint32_t line, uint32_t b, const SonyCcdPositions& p) {
  static constexpr uint16_t kLineCopies[] = {0x04C1, 0x04C2, 0x04E9, 0x04EA, 0x0562};
  uint32_t n = 0;
  const auto put = [&](uint16_t reg, uint32_t value) {
    table[n++] = reg;
    table[n++] = value;
  };
  put(0x1000, offset);
  put(0x2000, line);
  for (uint16_t reg : kLineCopies) put(reg, line);
  const uint32_t a = (b << 13) + p.a0, c = b + p.c0, d = (b << 13) + b + p.d0;
  put(0x003A, a);
  put(0x04D7, a);
  put(0x04D8, c);
  put(0x04FF, a);
  put(0x0500, c);
  put(0x04E2, d);
  put(0x050A, d);
  return n;
}

uint32_t CooledCcdBoardStretch(const CooledCcdBoardDesc& d, uint32_t speed, bool usb3, bool highBitDepth) {
  if (speed > 2) return 0;
  return d.stretch[usb3 ? 0 : highBitDepth ? 1 : 2][speed];
}

namespace {

namespace cb = ccdboard;

// The sensor's selection is read again 30 ms after each miss, for more than
// 3 s, on every start but the first form's (which pauses 100 ms before each
// read); the 1376 sensor's second answer carries 0x1000 above its id.
constexpr uint32_t kPollPauseMs = 30;
constexpr uint32_t kSecondAnswer = 0x1000;
// The 1376 board's clock word register, the front end's word and the stop's
// run state.
constexpr uint16_t kClockWordRegister = 0x0138, kFrontEndRegister = 0x0104;
constexpr uint32_t kFrontEndValue = 4, kStopValue = 3;
// The exposure the start sets before the sensor's run.
constexpr uint32_t kStartExposureUs = 10000;

// The Sony CCD board's sensor, compiled once: exposure, gain, line and
// readout timing are rows of the board's timing registers read from the
// model's board description, so a model is that description.
class CcdBoardSensor final : public Sensor {
 public:
  // `firstForm`: the cooled cameras of the board's first form.
  CcdBoardSensor(const UncooledCcdBoardDesc& u, bool firstForm)
      : u_(u), d_(u_.board), firstForm_(firstForm), line_(u.firstLine) {}

  // A board of the whole-number clock counts its lines in whole numbers.
  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override {
    if (WholeClock())
      return SonyCcdExposureRows(SonyCcdExposureLinesWhole(micros, u_.modes->wholeClockMHz, line_), frame_);
    return SonyCcdExposureRows(SonyCcdExposureLines(micros, d_.clockMHz[s.usb3 ? 0 : 1], line_), frame_);
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    SensorRows rows;
    rows.Row(d_.gainRegister, SonyCcdGainCode(gain, d_.gainFactor));
    return rows;
  }

  SensorRows SpeedRows(uint16_t speed, const SensorState& s) override {
    if (u_.modes) return SpeedByMode(speed, s);
    if (u_.speedOuterPair) return SpeedOuterPair(speed, s);
    if (!u_.speedRows20) return SpeedRows18(speed, s);
    const uint32_t b = CooledCcdBoardStretch(d_, speed, s.usb3, s.highBitDepth);
    line_ = b + lineBase_;
    const uint32_t a = (b << 13) + d_.a0, c = b + d_.c0, dd = (b << 13) + b + d_.d0;
    // The speed's copies, the line and its copies, then the packed
    // positions A, C, A, C, A, C, D, D and the 1376 board's own E.
    // clang-format off
    const uint32_t table[] = {
        cb::reg::kSpeedOffset, b + d_.lineOffset, cb::reg::kSpeedLine, b + d_.lineBase,
        cb::reg::kSpeedFrameOffset, d_.frameOffset, cb::reg::kSpeedFrame, d_.frame,
        cb::reg::kLineOffset, b + lineOffset_, cb::reg::kLine, line_,
        0x04C1, line_, 0x04C2, line_, 0x04E9, line_, 0x04EA, line_, 0x0562, line_,
        0x04D7, a, 0x04D8, c, 0x04FF, a, 0x0500, c, 0x054F, a, 0x0550, c,
        0x050A, dd, 0x04E2, dd, 0x04F5, (b << 13) + u_.e0};
    // clang-format on
    SensorRows rows;
    rows.Table(table, static_cast<uint32_t>(std::size(table)));
    return rows;
  }

  HRESULT StartBeforeSpeed(Board& board, uint32_t res, const SensorState& s) override {
    if (firstForm_) return StartFirstForm(board, res, s);
    if (u_.start == UncooledCcdStart::kAnswerTable) return StartByAnswerTable(board, s);
    if (u_.start == UncooledCcdStart::kModeTable) return StartByMode(board, res, s);
    return u_.start == UncooledCcdStart::kClockWord ? StartByClockWord(board, s) : StartWithTiming(board, res, s);
  }

  // The first form's run, checked; the link-and-timing start goes straight
  // into video; the others run as their description says.
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& s) override {
    if (!firstForm_ && u_.start == UncooledCcdStart::kLinkAndTiming) {
      HRESULT hr;
      if (s.triggerMode == 0 && (hr = board.Trigger(0xFFFF)) < 0) return hr;
      return S_OK;
    }
    const bool checked = firstForm_ || u_.runChecked;
    board.WriteRows(ExposureRows(kStartExposureUs, s));
    HRESULT hr = board.Trigger(0xFFFF);
    if (hr < 0 && checked) return hr;
    host::SleepMs(d_.runMs);
    if ((hr = board.Trigger(0)) < 0 && checked) return hr;
    if (s.triggerMode == 0 && (hr = board.Trigger(0xFFFF)) < 0 && checked) return hr;
    return S_OK;
  }

  HRESULT Stop(Board& board) override {
    if (!firstForm_ && u_.stopResets) board.Write(cb::reg::kReset, kStopValue);
    host::SleepMs(10);
    return board.Trigger(0);
  }

 private:
  // The cooled boards' 18 speed rows: the speed's copies, then the line's;
  // `b` the stretch, the words returned.
  uint32_t Table18(uint16_t speed, const SensorState& s, uint32_t (&table)[36], uint32_t* b) {
    *b = CooledCcdBoardStretch(d_, speed, s.usb3, s.highBitDepth);
    line_ = *b + lineBase_;
    const uint32_t head[] = {cb::reg::kSpeedOffset,      *b + d_.lineOffset, cb::reg::kSpeedLine,  *b + d_.lineBase,
                             cb::reg::kSpeedFrameOffset, d_.frameOffset,     cb::reg::kSpeedFrame, d_.frame};
    std::copy(std::begin(head), std::end(head), table);
    return 8 + SonyCcdLineRows(table + 8, *b + lineOffset_, line_, *b, {d_.a0, d_.c0, d_.d0});
  }

  SensorRows SpeedRows18(uint16_t speed, const SensorState& s) {
    uint32_t table[36], b;
    SensorRows rows;
    rows.Table(table, Table18(speed, s, table, &b));
    return rows;
  }

  // The cooled boards' speed rows, their last two (D) replaced by the outer
  // pair A and C.
  SensorRows SpeedOuterPair(uint16_t speed, const SensorState& s) {
    uint32_t table[36], b;
    const uint32_t n = Table18(speed, s, table, &b);
    const uint32_t outer[] = {0x054F, (b << 13) + d_.a0, 0x0550, b + d_.c0};
    std::copy(std::begin(outer), std::end(outer), table + n - 4);
    SensorRows rows;
    rows.Table(table, n);
    return rows;
  }

  // The speed's copies of the resolution's frame as lone unchecked writes,
  // then the line's rows as one table, whose result is the speed's.
  SensorRows SpeedByMode(uint16_t speed, const SensorState& s) {
    const CcdReadoutModes& modes = *u_.modes;
    const uint32_t level = modes.upperSpeedsAsOne && speed > 1 ? 1 : speed;
    const uint32_t b = CooledCcdBoardStretch(d_, level, s.usb3, s.highBitDepth);
    line_ = b + lineBase_;
    SensorRows rows;
    const uint32_t res = s.resolution;
    if (res < modes.count || modes.copiesPastModes) {
      const CcdReadoutMode& m = modes.modes[std::min(res, modes.count - 1)];
      rows.Alone(cb::reg::kSpeedOffset, (modes.copyLineOffset ? modes.copyLineOffset : d_.lineOffset) + b);
      rows.Alone(cb::reg::kSpeedLine, (modes.copyLineBase ? modes.copyLineBase : d_.lineBase) + b);
      rows.Alone(cb::reg::kSpeedFrameOffset, m.firstLine);
      rows.Alone(cb::reg::kSpeedFrame, m.frame);
    }
    uint32_t table[32];
    uint32_t n = SonyCcdLineRows(table, b + lineOffset_, line_, b, {d_.a0, d_.c0, d_.d0});
    if (modes.fourD) {
      const uint32_t d = table[n - 1];
      for (uint32_t reg : {0x0532u, 0x055Au}) {
        table[n++] = reg;
        table[n++] = d;
      }
    }
    rows.Table(table, n);
    return rows;
  }

  bool WholeClock() const { return u_.modes && u_.modes->wholeClockMHz && version_ == u_.modes->wholeClockVersion; }

  // The model's line and frame kept from the start on, and the frame table
  // that tells the board them and the sensor's size: its 12 words into
  // `table`, the count returned.
  static constexpr uint32_t kFrameWords = 12;
  uint32_t StoreFrame(uint32_t* table) { return StoreFrame(table, d_.frameOffset, d_.frame, d_.width, d_.height); }
  // The same for a resolution's own frame and size.
  uint32_t StoreFrame(uint32_t* table, uint32_t frameOffset, uint32_t frame, uint32_t width, uint32_t height) {
    lineOffset_ = d_.lineOffset;
    lineBase_ = d_.lineBase;
    frameOffset_ = frameOffset;
    frame_ = frame;
    const uint32_t rows[kFrameWords] = {cb::reg::kLineOffset,  lineOffset_,  cb::reg::kLine,     lineBase_,
                                        cb::reg::kFrameOffset, frameOffset_, sonyccdreg::kFrame, frame_,
                                        cb::reg::kWidth,       width,        cb::reg::kHeight,   height};
    std::copy(rows, rows + kFrameWords, table);
    return kFrameWords;
  }

  // The link's set-up of the row, then the reset and the sample width.
  HRESULT SetUpLink(Board& board, const SensorState& s) {
    const cb::Rows& link = d_.link[s.usb3 ? 0 : 1];
    if (s.usb3 && d_.usb3Unchecked) {
      board.Write(static_cast<uint16_t>(link.rows[0]), link.rows[1]);
    } else {
      const HRESULT hr = board.WriteTable(link.rows, link.count);
      if (hr < 0) return hr;
    }
    uint32_t table[12];  // up to four rows before the reset and the width's two
    uint32_t n = 0;
    for (uint32_t i = 0; i < d_.beforeReset.count && n < 8; ++i) table[n++] = d_.beforeReset.rows[i];
    const uint32_t tail[] = {cb::reg::kReset, cb::kResetValue, cb::reg::kHighBitDepth, s.highBitDepth ? 1u : 0u};
    for (uint32_t v : tail) table[n++] = v;
    if (d_.resetChecked) return board.WriteTable(table, n);
    for (uint32_t i = 0; i < n; i += 2) board.Write(static_cast<uint16_t>(table[i]), table[i + 1]);
    return S_OK;
  }

  // The readout's timing, 0x560 to 0x56F (a failed write ends the table,
  // not the start).
  void WriteTiming(Board& board) {
    const uint32_t values[] = {
        1,      0x100000, d_.lineBase, d_.timing563, 0x3FFFFFF, 0x3FFFFFF, 0x3FFFFFF, d_.timing567,
        0x2001, 0,        0x1FFF,      0x1FFF,       0x1FFF,    0x1FFF,    0x1FFF,    0x1FFF};
    uint32_t table[2 * std::size(values)];
    for (uint32_t i = 0; i < std::size(values); ++i) {
      table[2 * i] = cb::reg::kTiming0 + i;
      table[2 * i + 1] = values[i];
    }
    board.WriteTable(table, static_cast<uint32_t>(std::size(table)));
  }

  // The first form: the sensor selected, the poll pausing before each read
  // and giving up once more than 3 s have passed (at 3001 ms in whole
  // milliseconds), the link, the timing, the frame and its binning.
  HRESULT StartFirstForm(Board& board, uint32_t res, const SensorState& s) {
    const uint32_t start = host::TickCountMs();
    HRESULT hr = board.Write(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    host::SleepMs(cb::kPollPauseMs);
    hr = board.PollChip(
        {d_.sensorIdRegister, cb::kSensorAnswer | d_.sensorId, cb::kSensorLimitMs + 1, cb::kPollPauseMs, false, 0},
        start, "InitSensor");
    if (hr < 0) return hr;
    if ((hr = SetUpLink(board, s)) < 0) return hr;
    WriteTiming(board);
    uint32_t frameTable[kFrameWords];
    board.WriteTable(frameTable, StoreFrame(frameTable));
    if (res == 0) {
      board.Write(cb::reg::kBinning, 0);
    } else {
      board.Write(cb::reg::kBinning, 1);
      board.Write(cb::reg::kBinningB, 0);
    }
    return S_OK;
  }

  // The sensor selected and polled from `start`; S_FALSE for the 1376
  // sensor's second answer.
  HRESULT SelectSensor(Board& board, uint32_t start) {
    const uint32_t id = cb::kSensorAnswer | d_.sensorId;
    const bool twoAnswers =
        (u_.start == UncooledCcdStart::kClockWord && !u_.cooled) || u_.start == UncooledCcdStart::kAnswerTable;
    const uint32_t second = twoAnswers                                 ? id + kSecondAnswer
                            : u_.start == UncooledCcdStart::kModeTable ? u_.modeSecondAnswer
                                                                       : 0;
    return board.PollChip({d_.sensorIdRegister, id, cb::kSensorLimitMs + 1, kPollPauseMs, false, second}, start,
                          "InitSensor");
  }

  HRESULT StartByClockWord(Board& board, const SensorState& s) {
    HRESULT hr = board.Write(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    hr = SelectSensor(board, host::TickCountMs());
    if (hr < 0) return hr;
    board.Write(kClockWordRegister, u_.clockWords[hr == S_FALSE ? 1 : 0]);
    if (u_.frontEnd) board.Write(kFrontEndRegister, kFrontEndValue);
    board.Write(cb::reg::kReset, cb::kResetValue);
    board.Write(cb::reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteFrame(board);
    return S_OK;
  }

  void WriteFrame(Board& board) {
    uint32_t frameTable[kFrameWords];
    board.WriteTable(frameTable, StoreFrame(frameTable));
  }

  HRESULT StartByAnswerTable(Board& board, const SensorState& s) {
    HRESULT hr = board.Write(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    const HRESULT answer = SelectSensor(board, host::TickCountMs());
    if (answer < 0) return answer;
    if ((hr = board.Write(cb::reg::kReset, cb::kResetValue)) < 0) return hr;
    if ((hr = board.Write(cb::reg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    // A failed row ends its table, not the start.
    const cb::Rows& table = u_.answerTables[answer == S_FALSE ? 1 : 0];
    board.WriteTable(table.rows, table.count);
    WriteFrame(board);
    return S_OK;
  }

  // The sensor selected (the limit counted from before the selection), the
  // logic version where it picks the clock, the reset, clock word and
  // sample width, then the resolution's readout and frame.
  HRESULT StartByMode(Board& board, uint32_t res, const SensorState& s) {
    const uint32_t start = host::TickCountMs();
    HRESULT hr = board.Write(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    const HRESULT answer = SelectSensor(board, start);
    if (answer < 0) return answer;
    if (u_.modes->wholeClockMHz) board.Read(sonyccdreg::kFpgaVersion, &version_);  // kept as it was when unread
    board.Write(cb::reg::kReset, cb::kResetValue);
    board.Write(kClockWordRegister, u_.clockWords[answer == S_FALSE ? 1 : 0]);
    board.Write(cb::reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteMode(board, res, s);
    return S_OK;
  }

  // A resolution without a readout writes nothing and keeps the frame.
  void WriteMode(Board& board, uint32_t res, const SensorState& s) {
    if (res >= u_.modes->count) return;
    const CcdReadoutMode& m = u_.modes->modes[res];
    board.WriteTable(m.timing.rows, m.timing.count);
    if (m.slowLinkRegister && !s.usb3) board.Write(m.slowLinkRegister, m.slowLinkValue);
    uint32_t frameTable[kFrameWords];
    board.WriteTable(frameTable, StoreFrame(frameTable, m.firstLine, m.frame, m.width, m.height));
  }

  HRESULT StartWithTiming(Board& board, uint32_t res, const SensorState& s) {
    // 100 ms before the sensor is selected, counted in its poll's limit.
    const uint32_t start = host::TickCountMs();
    host::SleepMs(cb::kPollPauseMs);
    HRESULT hr = board.Write(d_.sensorIdRegister, d_.sensorId);
    if (hr < 0) return hr;
    if ((hr = SelectSensor(board, start)) < 0) return hr;
    if ((hr = SetUpLink(board, s)) < 0) return hr;
    // Full or binned 2 x 2: the timing, then the frame and its binning as
    // one table (a failed row ends the table, not the start).
    if (res <= 1) {
      WriteTiming(board);
      uint32_t table[kFrameWords + 4];
      uint32_t n = StoreFrame(table);
      table[n++] = cb::reg::kBinning;
      table[n++] = res;
      if (res == 1) {
        table[n++] = cb::reg::kBinningB;
        table[n++] = 0;
      }
      board.WriteTable(table, n);
    }
    return S_OK;
  }

  const UncooledCcdBoardDesc u_;
  const CooledCcdBoardDesc& d_;
  const bool firstForm_;
  uint32_t line_;  // the line of the speed, in pixel clocks
  // The stored timing: zero until the start-up sets the model's.
  uint32_t lineOffset_ = 0, lineBase_ = 0, frameOffset_ = 0, frame_ = 0;
  uint32_t version_ = 0;  // the logic version of the last start, where it picks the clock
};

}  // namespace

std::unique_ptr<Sensor> NewCcdBoardSensor(const UncooledCcdBoardDesc& desc) {
  return std::make_unique<CcdBoardSensor>(desc, false);
}

std::unique_ptr<Sensor> NewCooledCcdBoardSensor(const CooledCcdBoardDesc& desc) {
  UncooledCcdBoardDesc u{};
  u.board = desc;
  u.firstLine = ccdboard::kFirstLine;
  return std::make_unique<CcdBoardSensor>(u, true);
}

}  // namespace vantrel
