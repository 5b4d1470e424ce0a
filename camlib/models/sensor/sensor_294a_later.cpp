// A sensor of its own on its board (board/sensor_294a_later_board.h): its
// lists mix the sensor's records with the board's frame length and crop,
// and its window lays out the board's frame memory, which no generic
// sensor's rows can say. Its formulas are the 0x294A line's rules, handed
// in by the camera (sensor/sensor_294a_later.h); what it does as the other
// sensors of its chip do is theirs (sensor/sensor_294a_common.h).
#include "models/sensor/sensor_294a_later.h"

#include <cstdint>

#include "models/core/sensor_rules.h"
#include "models/sensor/sensor_294a_common.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0120;  // the sensor's records
// The line and the window before the first speed: the speed lays out the
// frame memory from the whole frame even before the first start.
constexpr uint32_t kInitialLine = 2320;
constexpr uint16_t kFullWidth = 4128, kFullHeight = 2808;

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// Lists mixing the sensor's records with the board's frame length and crop,
// and a window laying out the frame memory: no generic sensor's rows.
class Sensor294aLater final : public Sensor294aCommon {
 public:
  // In a sample-width switch the board takes the width the host asked for;
  // the readout, the frame memory and the line follow the pipeline's format.
  explicit Sensor294aLater(const Sensor294aLaterParts& parts)
      : Sensor294aCommon(kFullWidth, kFullHeight, parts.blackLevelByte, BoardDepth::kAsked), p_(parts) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const Sensor294aLaterExposure e =
        p_.exposure(micros, static_cast<int32_t>(line_), static_cast<uint8_t>(s.resolution), WindowHeight());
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
    SteppedBulkListBoard& b = Of(board);
    FrameMemory(b, s);
    const auto res = static_cast<uint8_t>(s.resolution);
    line_ = p_.line(level, res, s.usb3, s.highBitDepth);
    b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    *hr = SendSensor(b.Usb(), p_.sensorLine(res, s.highBitDepth, line_));
    return true;
  }

 private:
  // The board's start-up steps after its reset: the readout and the sample
  // width.
  HRESULT ResetToReadout(CSonyCmos& usb, const SensorState& s) override {
    HRESULT hr = usb.ResetHW();
    if (hr < 0) return hr;
    const RegRow steps[] = {Pause(50),
                            {bulkreg::kReadout, static_cast<uint16_t>(s.resolution)},
                            Pause(10),
                            {bulkreg::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)}};
    return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, steps),
                          [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
  }

  HRESULT SendStartList(CSonyCmos& usb, StartList which) override {
    const RowTable lists[] = {p_.clocks, p_.standby, p_.start, p_.wake};  // in StartList's order
    return SendSensor(usb, lists[static_cast<int>(which)]);
  }

  // The readout of the resolution after its board record, as one list, in
  // resolutions 0 to 3.
  void SendReadout(SteppedBulkListBoard& b, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res >= 4) return;
    const RowTable rows = p_.readout(res, s.highBitDepth);
    BulkList list = List();
    list.B(bulkreg::kReadout, res);
    for (uint16_t i = 0; i < rows.count; ++i) list.S(rows.rows[i].reg, rows.rows[i].value);
    SendBulk(b.Usb(), list);
  }

  // The sensor's list with the board's crop, in resolutions 0 to 3.
  void SendWindow(SteppedBulkListBoard& b, const WindowBox& box, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res >= 4) return;
    const Sensor294aLaterWindow win = p_.window(res, box.w, box.h, box.x, box.y);
    BulkList list = List();
    for (const RegRow& row : win.sensor) list.S(row.reg, row.value);
    list.B(bulkreg::kCropWidth, win.board[0]).B(bulkreg::kCropHeight, win.board[1]);
    list.B(bulkreg::kCropLeft, win.board[2]).B(bulkreg::kCropTop, win.board[3]);
    SendBulk(b.Usb(), list);
  }

  static BulkList List() { return BulkList(kTarget); }
  template <size_t N>
  static HRESULT SendSensor(CSonyCmos& usb, const RowList<N>& rows) {
    return SendBulkRows(usb, rows.data(), rows.size(), kTarget);
  }
  static HRESULT SendSensor(CSonyCmos& usb, const RowTable& rows) {
    return SendBulkRows(usb, rows.rows, rows.count, kTarget);
  }

  const Sensor294aLaterParts p_;
  uint32_t line_ = kInitialLine;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor294aLater(const Sensor294aLaterParts& parts) {
  return std::make_unique<Sensor294aLater>(parts);
}

}  // namespace vantrel
