// The conversion-gain Sony sensors on the bulk-list boards: one sensor for
// every model of the family, its rows read from the model's description
// (lists whose values follow the depth or the resolution, frame and line
// tables, window margins and the named forms of the mode switch and the
// black level). The sensor keeps its window and line, which its exposure
// and frame memory follow, and writes its lists on the board itself: they
// mix board and sensor records.
#include "models/sensor/cg_sensor.h"

#include <algorithm>
#include <cmath>

#include "host/clock.h"
#include "models/board/cg_bulk_board.h"
#include "models/core/cg_gain_rule.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr uint16_t kHdrMode = 2;

CgBulkBoard& Cg(AnyBoard& board) { return static_cast<CgBulkBoard&>(board); }
bool Hdr(const SensorState& s) { return s.conversionGain == 2; }
bool Linear(int32_t mode) { return mode == 0 || mode == 1; }

// One body for the conversion-gain descriptions: window and line kept for
// the exposure and frame memory, lists mixing board and sensor records.
class CgSensor final : public Sensor {
 public:
  explicit CgSensor(const CgBulkSensor& d)
      : d_(d), line_(d.sensor.initialLine), winW_(d.initialWidth), winH_(d.sensor.initialHeight) {}

  // Every operation writes its own lists on the board (below).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    CgBulkBoard& b = Cg(board);
    const uint32_t lines = BulkExposureLines(micros, LineClockMHz(b), line_, d_.leastLines);
    const bool hdr = Hdr(s);
    const uint32_t frame = CgFrameLines(d_.frame[s.resolution != 0 ? 1 : 0][hdr ? 1 : 0], winH_, s.triggerMode);
    const CgShutter c = CgShutterOf(lines, frame, d_.longShutter[hdr ? 1 : 0], d_.shutterMargin);
    BulkList list = List();
    *hr = Send(b, AddCgShutter(list, c.shutter, c.frameLines));
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool hcg = s.conversionGain == 1;
    const uint32_t code = d_.gainForm == CgGainForm::kScaled ? CgModeGainCode(gain, hcg) : CgWholeGainCode(gain, hcg);
    BulkList list = List();
    *hr = Send(Cg(board), AddHeldGain(list, code, d_.gainRegister));
    return true;
  }

  // The frame memory of the window, then the line (in the sensor too where
  // it holds one, between its hold rows).
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CgBulkBoard& b = Cg(board);
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, b.Gps() ? d_.cooled->gpsExtraWords : 0,
                     d_.highByteNumbers);
    line_ = CgLineTime(d_, level, s.resolution != 0, s.highBitDepth, Hdr(s), s.usb3);
    if (!d_.lineRegister) {
      *hr = b.Write(bulkreg::kLineLength, static_cast<uint16_t>(line_));
      return true;
    }
    b.WriteSensor(sonyreg::kHold, 1);
    b.WriteSensor(d_.lineRegister, line_ & 0xFF);
    b.WriteSensor(d_.lineRegister + 1, (line_ >> 8) & 0xFF);
    b.Write(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    *hr = b.WriteSensor(sonyreg::kHold, 0);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CgBulkBoard& cg = Cg(board);
    if (d_.black == CgBlackForm::kSensorAndBoard) {
      const CgBlack k = BoardBlackOf(level, Hdr(s), s.highBitDepth);
      cg.Write(bulkreg::kIspBlack, k.board);
      cg.WriteSensor(sonyreg::kBlackLow, k.low);
      *hr = cg.WriteSensor(sonyreg::kBlackHigh, k.high);
      return true;
    }
    const CgBlack k = Hdr(s) ? CgBlack{0, d_.hdrBlack[0], d_.hdrBlack[1]} : CgBlackOf(level, false, 0, s.highBitDepth);
    cg.WriteSensor(sonyreg::kBlackLow, k.low);
    *hr = cg.WriteSensor(sonyreg::kBlackHigh, k.high);
    return true;
  }

  // The mode's set, the board's gain mode and the sensor's linear mode, in
  // the order of the model's form, with the pipeline's exposure, gain (and
  // black level, speed) applied again around them.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    CgBulkBoard& b = Cg(board);
    CameraSide& camera = b.Camera();
    switch (d_.cgSwitch) {
      case CgSwitchForm::kGainAfter:
        camera.ExposeAgain();
        WriteModeSet(b, mode, s);
        *hr = camera.GainAgain();
        return true;
      case CgSwitchForm::kSetFirst:
        SendRows(b, Linear(mode) ? d_.linear : d_.hdr, s);
        camera.ExposeAgain();
        WriteBoardMode(b, mode);
        if (!Linear(mode) || d_.blackOnLinearSwitch) camera.BlackLevelAgain();
        *hr = camera.GainAgain();
        return true;
      case CgSwitchForm::kFlushAndSpeed: {
        camera.ExposeAgain();
        HRESULT flushed;
        b.FlushFrameMemory(&flushed);
        WriteModeSet(b, mode, s);
        camera.ApplySpeed();
        *hr = camera.GainAgain();
        return true;
      }
    }
    *hr = E_UNEXPECTED;
    return true;
  }

  // The window, then the speed again for its line, whose result is the
  // window's (the speed once more on the models that ask it).
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    Window(Cg(board), WindowBoxOf(rect, s.rowWidth, s.rowHeight), s);
    *hr = speed();
    if (d_.speedAfterRoi) *hr = speed();
    return true;
  }

  // A large K saturates the 8-bit register and the 16-bit factor instead
  // of wrapping round to a small value.
  bool WriteHdrKb(AnyBoard& board, uint32_t k, uint32_t b, HRESULT* hr) override {
    if (d_.hdrKb == CgHdrKb::kNone) return false;
    CgBulkBoard& cg = Cg(board);
    if (d_.hdrKb == CgHdrKb::kBoardScaled) {
      cg.Write(bulkreg::kHdrFactor, static_cast<uint16_t>(std::min(std::trunc(k * 1.28), 65535.0)));
      *hr = cg.Write(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
      return true;
    }
    const double x = (static_cast<uint16_t>(k) - 1.0) * 0.5725714733911134 + 3400.0;
    cg.WriteSensor(d_.hdrKbRegister, static_cast<uint16_t>(std::min(std::trunc(x * 0.01), 255.0)));
    cg.Write(bulkreg::kHdrFactor,
             static_cast<uint16_t>(std::min(std::trunc(9.0 * std::pow(10.0, x * 0.00015)), 65535.0)));
    *hr = cg.Write(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
    return true;
  }

  // The cooled boards answer the line time in nanoseconds.
  bool LineQuery(AnyBoard& board, uint32_t* line) override {
    if (!d_.cooled) return false;
    *line = static_cast<uint32_t>(line_ * 1000.0 / LineClockMHz(Cg(board)));
    return true;
  }

  // The start-up in one sequence (its window's speed inside it): the GPS
  // unit read, the board's start, the singles, the program and mode lists
  // around the full window, the wake rows and what follows them, then the
  // stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* result) override {
    CgBulkBoard& b = Cg(board);
    if (d_.cooled && d_.cooled->gps) b.ReadGps();
    b.Write(bulkreg::kFrameCounter, 0);
    b.WriteSensor(sonyreg::kStandby, 1);
    HRESULT hr = b.Write(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return Ends(hr, result);
    for (size_t i = 0; i < d_.singles.count; ++i) hr = b.WriteSensor(d_.singles.rows[i].reg, d_.singles.rows[i].value);
    if (d_.singlesChecked && hr < 0) return Ends(hr, result);
    if (d_.programBeforeMode) b.SendRecords(d_.program, d_.programCount);
    SendRows(b, d_.mode, s);
    Window(b, WindowBoxOf(RECT{}, s.rowWidth, s.rowHeight), s);
    b.Camera().ApplySpeed();
    if (d_.programAfterMode) b.SendRecords(d_.program, d_.programCount);
    if (d_.wakeSingly)
      WriteSingly(b, d_.wake, s);
    else
      SendRows(b, d_.wake, s);
    if (d_.afterWake == CgAfterWake::kLinearSet) SendRows(b, d_.linear, s);
    if (d_.afterWake == CgAfterWake::kHeldMode) WriteModeSet(b, s.conversionGain, s);
    host::SleepMs(10);
    if (!s.triggerMode) b.Write(bulkreg::kFrameCounter, 0xFFFF);
    WriteSingly(b, d_.atStream, s);
    *result = b.Write(bulkreg::kStream, 1);
    return true;
  }
  // The start is one sequence (Start above).
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT Stop(AnyBoard& board) override { return Cg(board).Stop(); }

 private:
  // A start ended by a failure.
  static bool Ends(HRESULT hr, HRESULT* result) {
    *result = hr;
    return true;
  }
  double LineClockMHz(const CgBulkBoard& b) const {
    return b.OpenVersion() < d_.clockVersion ? d_.earlyClockMHz : d_.lineClockMHz;
  }
  BulkList List() const { return BulkList(d_.sensor.sensorTarget, d_.highByteNumbers); }
  static HRESULT Send(CgBulkBoard& b, const BulkList& list) {
    return b.SendRecords(list.records().data(), list.records().size());
  }

  // The sensor window and the board's crop of the window at the mode's
  // margins (the window kept).
  void Window(CgBulkBoard& b, const WindowBox& box, const SensorState& s) {
    const CgWindow c = CgWindowOf(d_.window[s.resolution != 0 ? 1 : 0], box.w, box.h, box.x, box.y);
    winW_ = box.w;
    winH_ = box.h;
    BulkList list = List();
    Send(b, AddCgWindow(list, c.column, c.width, c.row, c.height, box.w, box.h, c.cropX, c.cropY));
  }

  // The rows sent at the depth and resolution, each to `board` or `sensor`.
  template <typename ToBoard, typename ToSensor>
  static void EachRow(const CgRows& rows, const SensorState& s, ToBoard&& board, ToSensor&& sensor) {
    for (size_t i = 0; i < rows.count; ++i) {
      const CgRow& r = rows.rows[i];
      const CgValue v = CgRowValue(r, s.highBitDepth, s.resolution != 0);
      if (!v.sent) continue;
      if (r.board)
        board(r.reg, v.value);
      else
        sensor(r.reg, v.value);
    }
  }
  // Rows as single writes, each its own request; as one list.
  void WriteSingly(CgBulkBoard& b, const CgRows& rows, const SensorState& s) {
    EachRow(
        rows, s, [&b](uint16_t reg, uint16_t value) { b.Write(reg, value); },
        [&b](uint16_t reg, uint16_t value) { b.WriteSensor(reg, value); });
  }
  HRESULT SendRows(CgBulkBoard& b, const CgRows& rows, const SensorState& s) {
    BulkList list = List();
    EachRow(
        rows, s, [&list](uint16_t reg, uint16_t value) { list.B(reg, value); },
        [&list](uint16_t reg, uint16_t value) { list.S(reg, value); });
    return Send(b, list);
  }

  // The board's gain mode, and the sensor's linear mode outside HDR.
  void WriteBoardMode(CgBulkBoard& b, int32_t mode) {
    b.Write(bulkreg::kGainMode, Linear(mode) ? 0 : kHdrMode);
    if (Linear(mode)) b.WriteSensor(sonyreg::kLinearMode, static_cast<uint16_t>(mode));
    if (!Linear(mode) && d_.hdrModeRow.reg) b.WriteSensor(d_.hdrModeRow.reg, d_.hdrModeRow.value);
  }
  void WriteModeSet(CgBulkBoard& b, int32_t mode, const SensorState& s) {
    SendRows(b, Linear(mode) ? d_.linear : d_.hdr, s);
    WriteBoardMode(b, mode);
  }

  const CgBulkSensor& d_;
  uint32_t line_;
  uint32_t winW_, winH_;
};

}  // namespace

uint16_t CgWholeGainCode(uint16_t gain, bool hcg) {
  const double scaled = gain * 1.67;
  return GainCode(hcg ? static_cast<uint16_t>(scaled > 0xFFFF ? 0xFFFF : scaled) : gain, kGainSteps03dB);
}

std::unique_ptr<Sensor> NewCgSensor(const CgBulkSensor& desc) { return std::make_unique<CgSensor>(desc); }

}  // namespace vantrel
