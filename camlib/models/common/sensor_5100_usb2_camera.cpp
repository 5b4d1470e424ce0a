// The camera of the 2592 x 1944 sensor of 8-bit register numbers on the USB
// 2.0 CMOS board (cmos/sensor_5100_usb2_camera.h): the generic camera on the
// CMOS transport, holding the CMOS board that only carries the frames and a
// sensor of its own, because its speed is a PLL program by speed and
// resolution, its exposure counts lines of that clock whose length follows
// the mode's blanking and the window's width (or is fixed by resolution and
// mode), and its window, whole frame and still write the sensor's own
// window and read mode, which no description of the CMOS board's sensor
// holds. The camera's own colour matrix at the start goes to the pipeline.
#include "models/cmos/sensor_5100_usb2_camera.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/read_step_roi.h"
#include "models/cmos/sensor_5100_rules.h"
#include "models/cmos/sensor_start_rules.h"
#include "models/common/cmos_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
using sensor5100usb2::Mode;
using sensor5100usb2::Pll;

// Its speed is a PLL program by speed and resolution and its lines follow
// the mode's blanking and the window's width: no CMOS sensor description.
class Sensor5100Usb2Rules : public CmosStillWrites {
 public:
  Sensor5100Usb2Rules(CmosLogicBoard& board, const Sensor5100Usb2& sensor) : CmosStillWrites(board), d_(sensor) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = WriteExpoLines(micros, s.speed, s);
    return true;
  }

  // The four colour gains, each the code of its share of the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    RowList<4> rows;
    for (int i = 0; i < 4; ++i) {
      const auto share = static_cast<uint16_t>(uint32_t{gain} * d_.gainShares[i] / 100u);
      rows.Add(RegRow{sensor5100::kGains[i], sensor5100::GainCode(share, sensor5100usb2::kGainTop)});
    }
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The speed's PLL at the current resolution.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = WritePll(level, s);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiOnReadStep(rect, s.resolution);
    return true;
  }

  // Called below full size only: the new mode's read and blanking (the
  // whole frame on fixed lines), then the exposure at the new line.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (FixedLines()) {
      WriteFixedFrame(s);
    } else {
      const Mode& m = ModeOf(s);
      blanking_ = m.blanking[Skipped(s)];
      board_.WriteSensorWord(sensor5100::kRowMode, m.read[Skipped(s)]);
      board_.WriteSensorWord(sensor5100::kColumnMode, m.read[Skipped(s)]);
      board_.WriteSensorWord(sensor5100usb2::kBlanking, blanking_);
    }
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame) as the sensor's
  // window with the mode's read and blanking.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const Mode& m = ModeOf(s);
    const auto w = static_cast<uint16_t>(r.right - r.left), h = static_cast<uint16_t>(r.bottom - r.top);
    const int32_t left = d_.columnsFromRight ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
    auto rows = sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, static_cast<uint32_t>(left),
                                       static_cast<uint32_t>(r.top), w, h, m.read[Skipped(s)]);
    const bool full = Res(s) == 0 && d_.fullWindowBlanking != 0;
    rows.Add(RegRow{sensor5100usb2::kBlanking, full ? d_.fullWindowBlanking : m.blanking[Skipped(s)]});
    if (d_.lineRow.reg != 0) rows.Add(d_.lineRow);
    board_.Run(Program(T::kSensor, E::kStops, rows));
    *hr = S_OK;
    if (FixedLines()) return true;
    width_ = w;
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  // The start's rows (the first failure ends the start), the whole frame,
  // the speed's PLL with its exposure; then the camera's own colour matrix
  // where its product identifier asks for it.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    if ((*hr = board_.Run(Program(T::kSensor, E::kStops, d_.start))) < 0) return true;
    WriteFrame(s);
    board_.Camera()->ReapplySpeed();
    if (d_.matrix && board_.Usb().pid == d_.matrixProduct) board_.Camera()->UseOwnColorMatrix(d_.matrix);
    *hr = S_OK;
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board&) override {
    board_.Run(Program(T::kSensor, d_.standbyEnd, sensor5100usb2::kStop));
    return S_OK;
  }

  // Entering reads the still at speed 0's clock with the exposure at it;
  // leaving (the camera object names the still's resolution again) returns
  // to the preview's resolution, speed and exposure. The frame goes first
  // where the exposure needs it, last on fixed lines; then the restart.
  HRESULT StillSteps(Board&, const SensorState& s) override {
    host::SleepMs(10);
    if (!FixedLines()) WriteFrame(s);
    if (entering_) {
      WritePll(0, s);
      uint32_t time = 0;
      if (board_.Camera()->Pipeline8Exposure(&time)) WriteExpoLines(time, 0, s);
    } else {
      board_.Camera()->ReapplySpeed();
    }
    if (FixedLines()) WriteFrame(s);
    return board_.WriteSensorWord(sensor5100usb2::kRestart, 1);
  }

 private:
  // A camera of fixed lines names its first one.
  bool FixedLines() const { return d_.fixedLines[0][0] != 0; }
  // The sensor's three modes, by resolution.
  uint32_t Modes() const override { return 3; }
  uint32_t Res(const SensorState& s) const { return ModeIndex(s); }
  static uint32_t Skipped(const SensorState& s) { return s.skip != 0 ? 1 : 0; }
  const Mode& ModeOf(const SensorState& s) const { return d_.modes[Res(s)]; }
  Pll PllOf(uint32_t speed, const SensorState& s) const {
    return speed > 6 ? sensor5100usb2::kFastest : d_.plls[speed][Res(s)];
  }

  HRESULT WritePll(uint32_t speed, const SensorState& s) {
    const Pll pll = PllOf(speed, s);
    return board_.Run(Program(T::kSensor, E::kStops, sensor5100::PllRows(pll.m, pll.p)));
  }

  // `time` in lines at speed `speed`'s clock, rounded to the nearest. The
  // line register holds 16 bits: a longer count (narrow windows at 4:1 near
  // the longest exposure) is held at 65535 lines, never wrapped to a short
  // exposure.
  HRESULT WriteExpoLines(uint32_t time, uint32_t speed, const SensorState& s) {
    board_.WriteSensorWord(sensor5100usb2::kLinesHigh, 0);
    const Pll pll = PllOf(speed, s);
    const uint32_t clock = sensor5100usb2::kReferenceMHz * pll.m / pll.p;
    const uint32_t line = FixedLines() ? d_.fixedLines[Res(s)][Skipped(s)] : 2u * blanking_ + width_;
    return board_.WriteSensorWord(sensor5100usb2::kLines, HeldLines(time, clock, line));
  }

  void WriteFrame(const SensorState& s) {
    if (FixedLines()) {
      WriteFixedFrame(s);
      return;
    }
    const Mode& m = ModeOf(s);
    blanking_ = m.blanking[Skipped(s)];
    auto rows =
        sensor5100::WindowRows(m.scale, m.rowStart, m.columnStart, 0, 0, s.rowWidth, s.rowHeight, m.read[Skipped(s)]);
    rows.Add(RegRow{sensor5100usb2::kBlanking, blanking_});
    if (d_.lineRow.reg != 0) rows.Add(d_.lineRow);
    board_.Run(Program(T::kSensor, E::kStops, rows));
    width_ = s.rowWidth;
  }

  // The fixed-line board's whole frame, columns first. Below full size a
  // failed window row ends the window rows alone: the read mode and the
  // blanking go out anyway.
  void WriteFixedFrame(const SensorState& s) {
    using namespace sensor5100;
    const Mode& m = ModeOf(s);
    const uint32_t w = s.rowWidth, h = s.rowHeight;
    const RegRow window[] = {{kRowStart, m.rowStart},
                             {kColumnStart, m.columnStart},
                             {kColumns, static_cast<uint16_t>(m.scale * w - 1)},
                             {kRows, static_cast<uint16_t>(m.scale * h - 1)}};
    const RegRow mode[] = {{kRowMode, m.read[Skipped(s)]},
                           {kColumnMode, m.read[Skipped(s)]},
                           {sensor5100usb2::kBlanking, m.blanking[Skipped(s)]}};
    if (Res(s) == 0) {
      RowList<7> rows;
      for (const RegRow& r : window) rows.Add(r);
      for (const RegRow& r : mode) rows.Add(r);
      board_.Run(Program(T::kSensor, E::kStops, rows));
      return;
    }
    board_.Run(Program(T::kSensor, E::kStops, window));
    for (const RegRow& r : mode) board_.WriteSensorWord(r.reg, r.value);
  }

  uint32_t width_ = 0;
  uint16_t blanking_ = 0;
  const Sensor5100Usb2& d_;
};

}  // namespace

ICam* NewSensor5100Usb2Camera(const Sensor5100Usb2& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewCmosBoardCamera(
      sensor.board ? *sensor.board : boards::kCmosUsb2Legacy,
      [&sensor](CmosLogicBoard& board) { return std::make_unique<Sensor5100Usb2Rules>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
