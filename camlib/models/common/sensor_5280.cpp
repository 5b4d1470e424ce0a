// The family camera of the 5280-column Sony sensors (chip 0x1291) on the
// board of chip 0x1291, compiled once and run by each camera's description
// (Sensor5280Desc, sensor_5280_desc.h): the board times lines and frames at
// 72 MHz (the I/O clock too, so the I/O block takes lines x line length
// directly); the sensor takes only its shutter, in the readout's steps. The
// frame rate is the precise rate, the line length follows the bandwidth; a
// black level in the sensor, a wake sequence after the readout program. The
// camera is the generic USB camera on the board of chip 0x1291 and a sensor
// of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_1291_sensor.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "models/common/sensor_5280_desc.h"

namespace vantrel {
namespace {

using sensor5280::kWake;
using sensor5280::Sen;
namespace reg = board1291::reg;
namespace sensor = sensor5280::sensor;

// Stop: the stream gate closed, the sensor's streaming off, then standby.
constexpr uint16_t kStop[] = {boardio::kFrameCounter,
                              0x0000,
                              reg::kSensorPage0,
                              sensor::kStreaming << 8,
                              static_cast<uint16_t>(kPauseRegister),
                              2,
                              reg::kSensorPage0,
                              sensor::kMaster << 8 | 1,
                              reg::kSensorPage0,
                              0x5A03,
                              reg::kSensorPage0,
                              sensor::kStandby << 8 | 1};

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor: its shutter in the readout's steps, its gain code in two
// registers and its sequencer gain scale, a black level, the readout
// program and window of each resolution and a wake sequence after the
// readout program. A sensor of its own: the description's readouts hold
// its program, window and line lengths, and no named rule holds these
// bodies on the board's timing.
class Sensor5280Sensor final : public Board1291Sensor {
 public:
  explicit Sensor5280Sensor(const Sensor5280Desc& desc) : Board1291Sensor(desc.board), s_(desc) {}

  // The level at the output's depth; the sensor takes it in 12 bits.
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level * 16u);
    const BulkRecord low = Sen(sensor::kBlackLevel, v & 0xFF), high = Sen(sensor::kBlackLevel + 1, (v >> 8) & 0x07);
    Timed(board).Write(low.reg, low.value);
    *hr = Timed(board).Write(high.reg, high.value);
    return true;
  }

  // An entry's gain at 1.5 times the live code's scale, in the sequencer's code alone.
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint32_t k = static_cast<uint16_t>(gain * 1.5);
    const uint32_t step = k ? 204700 / k : 0xFFFF;
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerCode, step >= 2048 ? 0 : 2048 - step);
    *hr = Send(board, list);
    return true;
  }

  // The depth flag, the readout program and window, the sensor woken and
  // streaming, then (with an ISP) the board's processor.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    HRESULT hr = b.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) {
      *out = hr;
      return true;
    }
    WriteMode(board, s);
    WriteSensor(b, sensor::kStandby, 0x00);
    host::SleepMs(1);
    WriteSensor(b, sensor::kMaster, 0x00);
    host::SleepMs(20);
    if ((hr = b.SendRecords(kWake, std::size(kWake))) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(20);
    hr = WriteSensor(b, sensor::kStreaming, 0x01);
    *out = s_.isp ? b.Usb().IspSetup(4, 1) : hr;
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    Timed(board).Usb().bWriteRegTable(kStop, static_cast<uint16_t>(std::size(kStop)));
    return S_OK;
  }

 protected:
  // The frame memory first; the sensor reads the window's lines, the board
  // crops its columns.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    SetDdrFrame(board, w, h, s);
    winW_ = w;
    winH_ = h;
    const Readout5280& k = Mode(s);
    const auto first = static_cast<uint16_t>((static_cast<uint16_t>(y * k.rowScale) >> k.rowShift) + k.rowOffset);
    const auto lines = static_cast<uint16_t>((h >> k.heightShift) + k.extraLines);
    BulkList list = List();
    list.Bridge(sensor::kFirstLine, first & 0xFF).Bridge(sensor::kFirstLine + 1, (first >> 8) & 0x0F);
    list.Bridge(sensor::kLines, lines & 0xFF).Bridge(sensor::kLines + 1, (lines >> 8) & 0x0F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h);
    list.B(reg::kCropLeft, static_cast<uint16_t>(x + k.columnOffset) / 4).B(reg::kCropTop, k.cropRow);
    Send(board, list);
  }

  void WriteMode(AnyBoard& board, const SensorState& s) override {
    const Readout5280& k = Mode(s);
    Timed(board).Write(reg::kReadout, k.boardReadout);
    Timed(board).SendRecords(k.program, k.programCount);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  uint32_t MinFrameLines(const SensorState&) override { return winH_ + sensor5280::kFrameMargin; }

  // Gain in percent as the sensor's code: 2047 - 204700 / gain, none at or
  // below unity (the code would wrap).
  uint16_t GainCodeOf(uint16_t gain, const SensorState&) override {
    return gain <= 100 ? 0 : static_cast<uint16_t>(2047 - 204700 / gain);
  }
  void AddGain(BulkList& list, uint16_t code) override {
    list.Bridge(sensor::kGain, code & 0xFF).Bridge(sensor::kGain + 1, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGainB, code & 0xFF).Bridge(sensor::kGainB + 1, (code >> 8) & 0x0F);
  }

  // The shutter in the readout's steps, its margin kept.
  board1291::Exposure ShutterFor(AnyBoard&, uint32_t lines, uint32_t frame, const SensorState& s) override {
    const Readout5280& k = Mode(s);
    const uint32_t step = k.shutterStep;
    return board1291::ShutterOf(std::max(lines, step) / step * step, frame, k.shutterMargin, k.shutterMargin);
  }

  void AddShutter(BulkList& list, uint32_t shutter) override {
    list.Bridge(sensor::kShutter, shutter & 0xFF).Bridge(sensor::kShutter + 1, (shutter >> 8) & 0xFF);
  }

  uint32_t FullSpeedLine(AnyBoard&, bool slow, bool high, const SensorState& s) override {
    return Mode(s).baseLine[slow ? 1 : 0][high ? 1 : 0];
  }

 private:
  uint32_t Modes() const override { return s_.readoutCount; }
  const Readout5280& Mode(const SensorState& s) const { return s_.readouts[ModeIndex(s)]; }

  static HRESULT WriteSensor(BoardTimedBulkBoard& b, uint8_t r, uint8_t value) {
    return b.Write(reg::kSensorPage0, static_cast<uint16_t>(r << 8 | value));
  }

  const Sensor5280Desc& s_;
};

}  // namespace

ICam* NewSensor5280Camera(const Sensor5280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    // Back in video mode the exposure and gain are sent again.
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), desc.board, sensor5280::kChipId,
                                            sensor5280::kTickMHz, sensor5280::kLineMHz,
                                            Board1291Board::Forms{0, true, false});
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Sensor5280Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
