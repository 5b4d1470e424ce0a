// A sensor of its own on its board (board/sensor_294a_later_board.h): its
// lists mix the sensor's records with the board's frame length and crop,
// and its window lays out the board's frame memory, which no generic
// sensor's rows can say. Its formulas are the 0x294A line's rules, handed
// in by the camera (sensor/sensor_294a_later.h).
#include "models/sensor/sensor_294a_later.h"

#include <cstdint>

#include "host/clock.h"
#include "models/board/sensor_294a_later_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0120;  // the sensor's records
// The line and the window before the first speed: the speed lays out the
// frame memory from the whole frame even before the first start.
constexpr uint32_t kInitialLine = 2320;
constexpr uint16_t kFullWidth = 4128, kFullHeight = 2808;
constexpr uint16_t kMasterRunning = 0x10, kMasterStopped = 0x30, kStandbyReset = 0x13;

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

Sensor294aLaterBoard& Of(AnyBoard& board) { return static_cast<Sensor294aLaterBoard&>(board); }

class Sensor294aLater final : public Sensor {
 public:
  explicit Sensor294aLater(const Sensor294aLaterParts& parts) : p_(parts) {}

  // Every operation writes its own lists on the board (below).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Sensor294aLaterExposure e =
        p_.exposure(micros, static_cast<int32_t>(line_), static_cast<uint8_t>(s.resolution), winH_);
    BulkList list = List();
    for (const RegRow& r : e.shutter) list.S(r.reg, r.value);
    list.B(bulkreg::kFrameLengthHigh, e.frame >> 16).B(bulkreg::kFrameLengthLow, e.frame & 0xFFFF);
    *hr = SendBulk(Of(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = SendSensor(Of(board).Usb(), p_.gain(gain, s.conversionGain != 0));
    return true;
  }

  // The frame memory for the window, then the board's line and the
  // sensor's.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Sensor294aLaterBoard& b = Of(board);
    FrameMemory(b, winW_, winH_, s);
    const auto res = static_cast<uint8_t>(s.resolution);
    line_ = p_.line(level, res, s.usb3, s.highBitDepth);
    b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    *hr = SendSensor(b.Usb(), p_.sensorLine(res, s.highBitDepth, line_));
    return true;
  }

  // The sample width reprograms the readout while the board is held. The
  // board takes the width the host asked for; the readout, the frame memory
  // and the line follow the pipeline's format.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Sensor294aLaterBoard& b = Of(board);
    b.SwitchDepthHeld(s.askedHighBitDepth, [&] {
      WriteReadout(b, s);
      FrameMemory(b, winW_, winH_, s);
      b.Camera().ReapplySpeed();
    });
    return true;
  }

  // The high-gain switch, then the pipeline's gain again (its result).
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Sensor294aLaterBoard& b = Of(board);
    b.Usb().bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
    *hr = b.Camera().GainAgain();
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t v, const SensorState& s, HRESULT* hr) override {
    *hr = Of(board).Usb().bWriteSonyI2C(reg294a::kBlack, p_.blackLevelByte(v, s.highBitDepth));
    return true;
  }

  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    Window(Of(board), WindowBoxOf(rect, s.rowWidth, s.rowHeight), s);
    *hr = speed();
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* result) override {
    Sensor294aLaterBoard& b = Of(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr = usb.ResetHW();
    if (hr < 0) return Ends(hr, result);
    const RegRow steps[] = {Pause(50),
                            {bulkreg::kReadout, static_cast<uint16_t>(s.resolution)},
                            Pause(10),
                            {bulkreg::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)}};
    hr = RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, steps),
                        [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
    if (hr < 0) return Ends(hr, result);
    usb.bWriteSonyI2C(reg294a::kStandby, kStandbyReset);
    usb.bWriteSonyI2C(reg294a::kMaster, kMasterRunning);
    usb.bWriteSonyI2C(reg294a::kClockSelect, 1);
    if ((hr = SendSensor(usb, p_.clocks)) < 0 || (hr = SendSensor(usb, p_.standby)) < 0) return Ends(hr, result);
    WriteReadout(b, s);
    SendSensor(usb, p_.start);
    if ((hr = SendSensor(usb, p_.wake)) < 0) return Ends(hr, result);
    if (!s.triggerMode) usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    *result = usb.bWriteReg(bulkreg::kStream, 1);
    return true;
  }
  // The start is one sequence (Start above).
  HRESULT StartBeforeSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(AnyBoard&, uint32_t, const SensorState&) override { return S_OK; }

  // The frame counter stopped, the sensor's master mode off.
  HRESULT Stop(AnyBoard& board) override {
    CSonyCmos& usb = Of(board).Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    return usb.bWriteSonyI2C(reg294a::kMaster, kMasterStopped);
  }

 private:
  static bool Ends(HRESULT hr, HRESULT* result) {
    *result = hr;
    return true;
  }
  static BulkList List() { return BulkList(kTarget); }
  template <size_t N>
  static HRESULT SendSensor(CSonyCmos& usb, const RowList<N>& rows) {
    return SendBulkRows(usb, rows.data(), rows.size(), kTarget);
  }
  static HRESULT SendSensor(CSonyCmos& usb, const RowTable& rows) {
    return SendBulkRows(usb, rows.rows, rows.count, kTarget);
  }
  static void FrameMemory(Sensor294aLaterBoard& b, uint32_t w, uint32_t h, const SensorState& s) {
    b.SetFrameMemory(w, h, s.highBitDepth, s.realtime, 0, false);
  }

  // The window (kept): the sensor's list with the board's crop in
  // resolutions 0 to 3, then the frame memory for it; the speed follows
  // where the caller has it.
  void Window(Sensor294aLaterBoard& b, const WindowBox& box, const SensorState& s) {
    winW_ = box.w;
    winH_ = box.h;
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res < 4) {
      const Sensor294aLaterWindow win = p_.window(res, box.w, box.h, box.x, box.y);
      BulkList list = List();
      for (const RegRow& row : win.sensor) list.S(row.reg, row.value);
      list.B(bulkreg::kCropWidth, win.board[0]).B(bulkreg::kCropHeight, win.board[1]);
      list.B(bulkreg::kCropLeft, win.board[2]).B(bulkreg::kCropTop, win.board[3]);
      SendBulk(b.Usb(), list);
    }
    FrameMemory(b, box.w, box.h, s);
  }

  // The readout of the resolution after its board record, as one list,
  // then its whole frame as the window with the speed.
  void WriteReadout(Sensor294aLaterBoard& b, const SensorState& s) {
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res < 4) {
      const RowTable rows = p_.readout(res, s.highBitDepth);
      BulkList list = List();
      list.B(bulkreg::kReadout, res);
      for (uint16_t i = 0; i < rows.count; ++i) list.S(rows.rows[i].reg, rows.rows[i].value);
      SendBulk(b.Usb(), list);
    }
    Window(b, WindowBoxOf(RECT{}, s.rowWidth, s.rowHeight), s);
    b.Camera().ReapplySpeed();
  }

  const Sensor294aLaterParts p_;
  uint32_t line_ = kInitialLine;
  uint32_t winW_ = kFullWidth, winH_ = kFullHeight;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor294aLater(const Sensor294aLaterParts& parts) {
  return std::make_unique<Sensor294aLater>(parts);
}

}  // namespace vantrel
