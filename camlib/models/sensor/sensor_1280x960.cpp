// The colour 1280 x 960 Sony sensor: a sensor of its own rather than a
// SonySensor, since its line follows the window's width by link, mode and
// readout, its clock and its mode rows follow the bin/skip choice (switched
// inside the legacy steps with the stream gated), its board's rows follow
// the version word the open read, and its start-up waits for the sensor
// over the I2C master (or, on the board that reaches it through its bridge,
// for the board's chip), none of which the family's rows describe.
#include "models/sensor/sensor_1280x960.h"

#include <cmath>
#include <cstdint>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/core/sensor_rules.h"

namespace vantrel {

namespace sensor1280x960 {

uint32_t LineOf(const LineTable& t, bool usb2, uint8_t mode, bool binning, uint16_t speed, uint16_t width,
                bool highBitDepth) {
  const LineEntry& e = t.e[usb2 ? 1 : 0][mode ? 1 : 0][binning ? 1 : 0][speed > 2 ? 2 : speed];
  uint32_t line = e.value;
  if (e.form == LineForm::kQuarterWidth) line = uint32_t{width} / 4 + e.value;
  if (e.form == LineForm::kScaledWidth) line = static_cast<uint32_t>(std::trunc(width * e.factor + e.value));
  if (e.doubledHigh && highBitDepth) line *= 2;
  if (!mode && line < 360) line = 360;
  return line & ~3u;
}

}  // namespace sensor1280x960

namespace {

namespace s = sensor1280x960;

constexpr ShutterRule kShutterRule = {6, 1, 8, 8};
constexpr RoiRule kFullFrameRoi = {4, 2, 1, 1280, 960, 320, 120, false};
constexpr SensorIdWait kIdWait = OneSensorId(s::kIdRegister, s::kChipId);
constexpr int32_t kFirstLine = 1008;  // the line before the first speed
// The start's gate: run, 300 ms, held, 30 ms, then run.
constexpr RegRow kGateRun[] = {{sonyreg::kGate, 0}, {sonyreg::kGate, 0xFFFF}, Pause(300),
                               {sonyreg::kGate, 0}, {sonyreg::kGate, 0},      Pause(30),
                               {sonyreg::kGate, 0}};

SonyFirstBoard& Sony(Board& board) { return static_cast<SonyFirstBoard&>(board); }

uint8_t ModeOf(const SensorState& st) { return st.resolution == 1 ? 1 : 0; }
bool Binning(const SensorState& st) { return ModeOf(st) == 1 && st.skip == 0; }

// Its line follows the window's width by link, mode and readout, and its
// clock and mode rows follow bin/skip inside the legacy steps: no SonySensor.
class Sensor1280x960 : public Sensor {
 public:
  explicit Sensor1280x960(const Sensor1280x960Desc& d) : d_(d) {}

  // Lines of the mode's clock, the shutter counted back from the frame's
  // end; a failed sensor row leaves the frame length as it was.
  SensorRows ExposureRows(uint32_t micros, const SensorState& st) override {
    const double clock = ModeOf(st) == 0 ? d_.clockFull : Binning(st) ? d_.clockBinning : d_.clockSkipping;
    uint32_t lines = ExposureLines(micros, clock, line_);
    if (lines == 0) lines = 1;
    const uint32_t frame = ModeOf(st) == 1 ? s::kBinnedFrame : uint32_t{height_} + s::kFrameOverWindow;
    const FrameShutter fs = ApplyShutterRule(lines, frame, kShutterRule);
    SensorRows rows;
    SensorRow(rows, s::kHold, 1);
    SensorRow(rows, s::kShutter, fs.shutter & 0xFF);
    SensorRow(rows, s::kShutter + 1, (fs.shutter >> 8) & 0xFF);
    SensorRow(rows, s::kShutter + 2, (fs.shutter >> 16) & 1);
    SensorRow(rows, s::kHold, 0);
    rows.Alone(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    rows.Row(sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
    return rows;
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    SensorRows rows;
    SensorRow(rows, s::kHold, 1);
    SensorRow(rows, s::kGain, c & 0xFF);
    SensorRow(rows, s::kGain + 1, (c >> 8) & 3);
    SensorRow(rows, s::kHold, 0);
    return rows;
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& st) override {
    line_ =
        static_cast<int32_t>(s::LineOf(d_.lines, !st.usb3, ModeOf(st), Binning(st), level, width_, st.highBitDepth));
    SensorRows rows;
    rows.Row(sonyreg::kLineLength, static_cast<uint16_t>(line_));
    return rows;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& st) override {
    NormalizeRoiRule(rect, kFullFrameRoi, static_cast<uint8_t>(st.resolution), st.rowWidth, st.rowHeight);
    return true;
  }

  // The window, then the speed again for its line (the results are not
  // looked at: `hr` stays S_OK).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& st, const SpeedAgain& speed, HRESULT*) override {
    Window(board, WindowBoxOf(rect, st.rowWidth, st.rowHeight), st);
    speed();
    return true;
  }

  // The full frame's window on the sensor and the board (the window kept
  // for its line and frame); the binned mode's on the board alone.
  void Window(Board& board, const WindowBox& box, const SensorState& st) {
    const uint16_t w = box.w, h = box.h, x = box.x, y = box.y;
    if (ModeOf(st) == 0) {
      const auto byte = [](uint32_t v, uint32_t shift, uint32_t mask) {
        return static_cast<uint16_t>((v >> shift) & mask);
      };
      const uint32_t rowsOut = uint32_t{h} + 16, columnsOut = uint32_t{w} + 16;
      const uint32_t rowsHigh = Bridged() ? 7 : 3;
      const RegRow rows[] = {{s::kWindowTop, byte(y, 0, 0xFF)},
                             {s::kWindowTop + 1, byte(y, 8, rowsHigh)},
                             {s::kWindowTop + 2, byte(rowsOut, 0, 0xFF)},
                             {s::kWindowTop + 3, byte(rowsOut, 8, rowsHigh)},
                             {s::kWindowTop + 4, byte(x, 0, 0xFF)},
                             {s::kWindowTop + 5, byte(x, 8, 7)},
                             {s::kWindowTop + 6, byte(columnsOut, 0, 0xFF)},
                             {s::kWindowTop + 7, byte(columnsOut, 8, 7)}};
      // The bridge's board sets the columns (x, then the width) before the
      // rows (y, then the height).
      const RegRow columnsFirst[] = {rows[4], rows[5], rows[0], rows[1], rows[6], rows[7], rows[2], rows[3]};
      Run(board, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, Bridged() ? columnsFirst : rows));
      WriteCrop(board, w, h, 2, 22);
      width_ = w;
      height_ = h;
    } else {
      WriteCrop(board, w, h, static_cast<uint16_t>(x / 4 + 2), static_cast<uint16_t>(y + 12));
    }
  }

  // The sensor awaited, reset, set up and clocked (a failure ends the
  // start), the mode; after the speed the sensor out of standby, the first
  // exposure and the gate run.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& st) override {
    SonyFirstBoard& b = Sony(board);
    if (Bridged()) SensorWrite(b, s::kReset, 1);
    HRESULT hr = b.WaitSensorId(Bridged() ? OneBoardId(s::kChipWordLow, d_.bridgeChipId) : kIdWait);
    if (hr < 0) return hr;
    SensorWrite(b, s::kReset, 1);
    host::SleepMs(20);
    if ((hr = Run(b, Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.setUp))) < 0) return hr;
    b.Write(sonyreg::kHighBitDepth, st.highBitDepth ? 1 : 0);
    hr = Run(b, Program(ProgramTarget::kSensor, Bridged() ? ProgramEnd::kQuiet : ProgramEnd::kStops, d_.clock));
    if (hr < 0) return hr;
    WriteMode(b, st);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState& st) override {
    SonyFirstBoard& b = Sony(board);
    host::SleepMs(30);
    SensorWrite(b, s::kStandby, 0);
    host::SleepMs(30);
    if (Bridged()) SensorWrite(b, s::kReset, 0);
    b.WriteRows(ExposureRows(200, st));
    Run(b, Program(ProgramTarget::kBoard, ProgramEnd::kEach, kGateRun));
    return b.Write(sonyreg::kGate, 0xFFFF);
  }

  HRESULT Stop(Board& board) override {
    SonyFirstBoard& b = Sony(board);
    b.Write(sonyreg::kGate, 0);
    b.Write(sonyreg::kGate, 0);
    const HRESULT hr = SensorWrite(b, s::kReset, 1);
    host::SleepMs(20);
    return hr;
  }

  // The binned mode's readout switched between binning and skipping with
  // the stream held, inside the legacy steps (the camera object calls it
  // only in that mode); the speed again after the sensor's rows, whose
  // line it takes.
  bool BinSkip(Board& board, int32_t, const SensorState& st, const SpeedAgain& speed, HRESULT* hr) override {
    if (!d_.binSkipChoice) return false;
    SonyFirstBoard& b = Sony(board);
    b.LegacyStep(0);
    b.Write(sonyreg::kGate, 0);
    b.Write(sonyreg::kGate, 0);
    if (ModeOf(st) == 1) {
      const s::ModeValues& m = Binning(st) ? d_.binning : d_.skipping;
      const RegRow rows[] = {
          {s::kModeRegisters[0], m.v[0]}, {s::kModeRegisters[1], m.v[1]}, {s::kModeRegisters[3], m.v[3]}};
      Run(b, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
      speed();
    }
    if (Newer(b)) b.Write(s::kSkipFlag, Binning(st) ? 0 : 1);
    b.Write(sonyreg::kGate, 0);
    b.Write(sonyreg::kGate, 0xFFFF);
    *hr = b.LegacyStep(3);
    return true;
  }

 private:
  bool Bridged() const { return d_.bridgeChipId != 0; }
  static bool Newer(const SonyFirstBoard& b) { return b.OpenVersion() >= s::kNewerBoard; }

  // A sensor register over the I2C master, or through the bridge as the
  // board register of its page.
  uint32_t Reg(uint16_t reg) const {
    return Bridged() ? static_cast<uint16_t>(s::kBridgeBase | ((reg >> 8) - s::kFirstPage)) : kSensorRow | reg;
  }
  uint16_t Value(uint16_t reg, uint32_t value) const {
    return Bridged() ? static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF)) : static_cast<uint16_t>(value);
  }
  void SensorRow(SensorRows& rows, uint16_t reg, uint32_t value) const { rows.Row(Reg(reg), Value(reg, value)); }
  HRESULT SensorWrite(SonyFirstBoard& b, uint16_t reg, uint16_t value) {
    if (!Bridged()) return b.WriteSensor(reg, value);
    return b.Write(static_cast<uint16_t>(Reg(reg)), Value(reg, value));
  }
  HRESULT Run(Board& board, const RegProgram& p) {
    SonyFirstBoard& b = Sony(board);
    return RunProgramWith(p, [this, &b](ProgramTarget target, uint16_t reg, uint16_t value) {
      return target == ProgramTarget::kBoard ? b.Write(reg, value) : SensorWrite(b, reg, value);
    });
  }

  // The mode's sensor rows and board rows (each list ending at its first
  // failure, neither looked at), then the mode's whole frame as the window.
  void WriteMode(SonyFirstBoard& b, const SensorState& st) {
    const uint8_t mode = ModeOf(st);
    const s::ModeValues& m = mode == 0 ? d_.full : Binning(st) ? d_.binning : d_.skipping;
    RegRow sensor[4];
    for (int i = 0; i < 4; ++i) sensor[i] = {s::kModeRegisters[i], m.v[i]};
    Run(b, Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, sensor));
    const RegRow board[] = {{sonyreg::kBinMode, static_cast<uint16_t>(mode == 1 && (Newer(b) || Bridged()) ? 1 : 0)},
                            {sonyreg::kFrameLengthHigh, 0},
                            {sonyreg::kFrameLengthLow, s::kModeTableFrame},
                            {s::kSkipFlag, static_cast<uint16_t>(Binning(st) ? 0 : 1)}};
    const bool skipFlag = mode == 1 && Newer(b) && d_.binSkipChoice;
    Run(b, {ProgramTarget::kBoard, ProgramEnd::kQuiet, board, static_cast<uint16_t>(skipFlag ? 4 : 3)});
    Window(b, WindowBoxOf(RECT{}, st.rowWidth, st.rowHeight), st);
  }

  void WriteCrop(Board& board, uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    const RegRow rows[] = {{sonyreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                           {sonyreg::kCropHeight, h},
                           {sonyreg::kCropLeft, left},
                           {sonyreg::kCropTop, top}};
    Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kEach, rows));
  }

  const Sensor1280x960Desc& d_;
  uint16_t width_ = 1280, height_ = 960;  // the full frame's window
  int32_t line_ = kFirstLine;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor1280x960(const Sensor1280x960Desc& desc) {
  return std::make_unique<Sensor1280x960>(desc);
}

}  // namespace vantrel
