// The family camera of the 9568 x 6380 sensor (chip 0x1291) on the I/O-line
// board of chip 0x1291, compiled once and run by each camera's description
// (Sensor9568Desc, sensor_9568.h): frame timing, frame memory, trigger gate,
// burst counts and sequencer on the board at 72 MHz. At full resolution the
// sensor offers a low-noise readout, which counts the shutter in single
// lines (pairs otherwise) and takes a longer line at high bit depth. The
// camera is the generic USB camera on the board of chip 0x1291 and a sensor
// of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_1291_sensor.h"

#include <algorithm>
#include <memory>

#include "device/caps.h"
#include "models/group04/sensor_9568.h"

namespace vantrel {
namespace {

using sensor9568::Sen;
namespace reg = board1291::reg;
namespace sensor = sensor9568::sensor;

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr Board1291Desc kBoard = {
    {kBoardTarget, 128, 32, false, false, false, sensor9568::kInitialLine, sensor9568::kHeight, 1},
    sensor9568::kWidth,
    {sensor9568::kLineMHz, sensor9568::kFrameClock10, sensor9568::kLineMHz, 6, 3},
    sensor9568::kHeight + sensor9568::kFrameMargin,
    sensor9568::kRoi,
    {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},  // by readout and low noise: FullSpeedLine
    {{sensor9568::kPacing[0][0], sensor9568::kPacing[0][1]}, {sensor9568::kPacing[1][0], sensor9568::kPacing[1][1]}},
    true,
    nullptr,
    0,
    sensor9568::kSlowestFrame};

// The sensor. A sensor of its own: its low-noise readout (single-line
// shutter, its own line lengths and crop row), its pairs-of-lines shutter
// that stretches the frame by 3 lines, its gain code and its longest frame
// of 65532 lines are bodies no named rule holds on the board's timing.
class Sensor9568Sensor final : public Board1291Sensor {
 public:
  explicit Sensor9568Sensor(const Sensor9568Desc& desc) : Board1291Sensor(kBoard), s_(desc) {}

  // Four modes by resolution.
  uint32_t Modes() const override { return 4; }

  // At full resolution the program for the new width first.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    if (s.resolution == 0) WriteMode(board, s);
    return Board1291Sensor::SwitchDepth(board, s);
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    const RegRow row = Sen(sensor::kConversionGain, mode ? sensor9568::kHighCg : sensor9568::kLowCg);
    *hr = Timed(board).Write(row.reg, row.value);
    return true;
  }

  // Full resolution only: the readout program for the state, the board's
  // crop row, then the line length.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendReadout(board, 0, s);
    Timed(board).Write(reg::kCropTop, sensor9568::CropRow(0, LowNoise(board)));
    Retime(board, s.bandwidth, true, false, s);
    return true;
  }

  // An entry's gain: the code one above the live gain's.
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerCode, sensor9568::GainCode(gain) + 1u);
    *hr = Send(board, list);
    return true;
  }

  // The board's timing unit, the sensor's start rows, the sample width,
  // the readout program and its window, then (with an ISP) the board's
  // processor.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    b.Write(sensor9568::kTimingUnit, 1);
    host::SleepMs(100);
    HRESULT hr = SendBulkRows(b.Usb(), sensor9568::kStartRows);
    if (hr < 0 || (hr = b.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) {
      *out = hr;
      return true;
    }
    WriteMode(board, s);
    host::SleepMs(10);
    *out = s_.isp ? b.Usb().IspSetup(1, 1) : S_OK;
    return true;
  }

  // The stream gate closed, the sensor in standby.
  HRESULT Stop(AnyBoard& board) override {
    Timed(board).Write(boardio::kFrameCounter, 0);
    return Timed(board).Write(reg::kSensorPage0, board1291::kSensorHalt);
  }

 protected:
  // The frame memory first; the sensor reads the window's rows, the board
  // crops the columns.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    SetDdrFrame(board, w, h, s);
    winW_ = w;
    winH_ = h;
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint32_t start = sensor9568::StartRow(res, y), rows = h + sensor9568::kRowPad;
    const RowList<10> list(Sen(sensor::kCrop, 0x00), Sen(sensor::kCropB, 0x00), Sen(sensor::kFirstRow, start & 0xFF),
                           Sen(sensor::kFirstRow + 1, (start >> 8) & 0x3F), Sen(sensor::kRows, rows & 0xFF),
                           Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                           RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{reg::kCropHeight, h},
                           RegRow{reg::kCropLeft, static_cast<uint16_t>(sensor9568::CropColumn(res, x))},
                           RegRow{reg::kCropTop, sensor9568::CropRow(res, LowNoise(board))});
    SendBulkRows(Timed(board).Usb(), list);
  }

  // The readout index on the board, the readout's program, its window.
  void WriteMode(AnyBoard& board, const SensorState& s) override {
    const auto res = static_cast<uint8_t>(s.resolution);
    Timed(board).Write(reg::kReadout, sensor9568::BoardReadout(res, s.highBitDepth));
    SendReadout(board, res, s);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  uint32_t MinFrameLines(const SensorState&) override { return winH_ + sensor9568::kFrameMargin; }

  uint16_t GainCodeOf(uint16_t gain, const SensorState&) override { return sensor9568::GainCode(gain); }
  void AddGain(BulkList& list, uint16_t code) override {
    list.Bridge(sensor::kGain, code & 0xFF).Bridge(sensor::kGain + 1, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGainB, code & 0xFF).Bridge(sensor::kGainB + 1, (code >> 8) & 0x0F);
  }

  board1291::Exposure ShutterFor(AnyBoard& board, uint32_t lines, uint32_t frame, const SensorState& s) override {
    const sensor9568::Exposure e =
        SingleLines(board, s) ? sensor9568::LineShutterOf(lines, frame) : sensor9568::PairShutterOf(lines, frame);
    return {e.shutter, e.frame};
  }
  uint32_t ShutterLines(AnyBoard& board, uint32_t shutter, const SensorState& s) override {
    return SingleLines(board, s) ? shutter : 2 * shutter;
  }

  void AddShutter(BulkList& list, uint32_t shutter) override {
    list.Bridge(sensor::kShutter, shutter & 0xFF).Bridge(sensor::kShutter + 1, (shutter >> 8) & 0x7F);
  }

  uint32_t FullSpeedLine(AnyBoard& board, bool slow, bool high, const SensorState& s) override {
    return sensor9568::FullSpeedLine(static_cast<uint8_t>(ModeIndex(s)), slow, high, LowNoise(board));
  }

 private:
  static bool LowNoise(AnyBoard& board) { return Timed(board).Camera().LowNoise(); }
  // The low-noise full readout counts its shutter in single lines.
  static bool SingleLines(AnyBoard& board, const SensorState& s) { return s.resolution == 0 && LowNoise(board); }

  static void SendReadout(AnyBoard& board, uint8_t res, const SensorState& s) {
    const RegProgram& p = sensor9568::ReadoutProgram(res, s.highBitDepth, LowNoise(board));
    SendBulkRows(Timed(board).Usb(), p.rows, p.count);
  }

  const Sensor9568Desc& s_;
};

}  // namespace

ICam* NewSensor9568Camera(const Sensor9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    // The I/O board's bits and the look-up table in software; a burst's
    // failed software pulse is the count's result.
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), kBoard, sensor9568::kChipId,
                                            sensor9568::kTickMHz, sensor9568::kLineMHz,
                                            Board1291Board::Forms{devcap::kHostLut, false, true});
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Sensor9568Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
