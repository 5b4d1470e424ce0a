// The shared rules of the board of chip 0x1291, and the camera that runs a
// model on it that is its description (Board1291Model): the generic USB
// camera on the board-timed bulk-list board with this board's services and
// a sensor reading the description (the mode program of the resolution,
// the sensor out of standby, the window of a sensor addressed as the 4496 x
// 4496 one, the shortest frame). Compiled once.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_1291_sensor.h"

#include "models/common/board_1291.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "models/common/sensor_4496_desc.h"

namespace vantrel {
namespace board1291 {

uint32_t Lines(uint32_t micros, uint32_t line, double clockMHz) {
  if (!line) return 0;
  const double n = std::trunc(double(micros) * clockMHz / line + 0.5);
  return n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t RateFrame(uint64_t frameClock10, uint32_t line, uint32_t precise) {
  const uint64_t clocks = uint64_t{line} * precise;
  return clocks ? Clocks32(frameClock10 / clocks) : 0;
}

Exposure ShutterOf(uint32_t lines, uint32_t frame, uint32_t margin, uint32_t longShutter) {
  if (frame > margin && lines < frame - margin) return {frame - lines, frame};
  const uint32_t most = 0xFFFFFFFFu - margin;
  return {longShutter, lines >= most ? most : lines + margin};
}

uint32_t ExposureFrame(const boardio::Clocks& c, uint32_t line, uint32_t precise, uint32_t minFrame) {
  uint32_t frame = std::max(RateFrame(c.frameClock10, line, precise), minFrame);
  if ((frame & 1u) && frame < 0xFFFFFFFFu) ++frame;
  return frame;
}

void AddExposureTiming(BulkList& list, const Exposure& e, uint32_t span, uint32_t line, uint32_t minFrame) {
  const uint64_t clocks = line;
  const uint32_t exposure = Clocks32(clocks * (e.frame - uint64_t{span}));
  const uint32_t start = Clocks32(clocks * span);
  const uint32_t readout = Clocks32(clocks * minFrame);
  list.B(reg::kFrameLengthHigh, e.frame >> 16).B(reg::kFrameLengthLow, e.frame & 0xFFFF);
  list.B(ioboard::kExposureHigh, exposure >> 16).B(ioboard::kExposureLow, exposure & 0xFFFF);
  list.B(ioboard::kShutterHigh, start >> 16).B(ioboard::kShutterLow, start & 0xFFFF);
  list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
  list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
}

void AddSequencerEntry(BulkList& list, uint32_t index, uint32_t micros, double ioMHz, const Exposure& e,
                       uint32_t line) {
  const uint64_t ticks = static_cast<uint64_t>(double(micros) * ioMHz);
  const uint32_t start = Clocks32(uint64_t{line} * e.shutter);
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTime[0], (ticks >> 32) & 0xFFFF);
  list.B(reg::kSequencerTime[1], (ticks >> 16) & 0xFFFF);
  list.B(reg::kSequencerTime[2], ticks & 0xFFFF);
  list.B(reg::kSequencerShutter, e.shutter & 0xFFFF);
  list.B(reg::kSequencerFrameHigh, e.frame >> 16).B(reg::kSequencerFrameLow, e.frame & 0xFFFF);
  list.B(reg::kSequencerStartHigh, start >> 16).B(reg::kSequencerStartLow, start & 0xFFFF);
}

void AddSequencerGain(BulkList& list, uint32_t index, uint16_t code) {
  list.B(ioboard::kSequencerIndex, index);
  list.B(reg::kSequencerRange, code).B(reg::kSequencerCode, code);
}

uint32_t MinFrameRate(uint64_t frameClock10, uint32_t baseLine, uint32_t slowestFrame) {
  const uint64_t clocks = uint64_t{baseLine ? baseLine : 1} * slowestFrame;
  return Clocks32(frameClock10 / clocks + 1);
}

HRESULT Standby(CUsb& usb) {
  const uint16_t table[] = {
      boardio::kFrameCounter, 0, reg::kSensorPage0, kSensorStandby, static_cast<uint16_t>(kPauseRegister), 2};
  return usb.bWriteRegTable(table, 6);
}

}  // namespace board1291

bool Board1291Sensor::WriteExposure(class Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) {
  const uint32_t frame = board1291::ExposureFrame(clocks_, line_, s.preciseRate, minFrame_);
  const board1291::Exposure e = ShutterFor(board, board1291::Lines(micros, line_, clocks_.ioMHz), frame, s);
  BulkList list = List();
  AddShutter(list, e.shutter);
  board1291::AddExposureTiming(list, e, ShutterLines(board, e.shutter, s), line_, minFrame_);
  *hr = Send(board, list);
  return true;
}

bool Board1291Sensor::WriteGain(class Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) {
  BulkList list = List();
  AddGain(list, GainCodeOf(gain, s));
  *hr = Send(board, list);
  return true;
}

bool Board1291Sensor::SwitchDepth(class Board& board, const SensorState& s) {
  Timed(board).Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
  SetDdrFrame(board, winW_, winH_, s);
  Retime(board, s.bandwidth, true, false, s);
  return true;
}

bool Board1291Sensor::MinFrameRate(const SensorState&, uint32_t* rate) {
  *rate = board1291::MinFrameRate(clocks_.frameClock10, baseLine_, d_.slowestFrame);
  return true;
}

bool Board1291Sensor::SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                                        HRESULT* hr) {
  const uint32_t frame = board1291::RateFrame(clocks_.frameClock10, line_, s.preciseRate);
  const board1291::Exposure e = ShutterFor(board, board1291::Lines(micros, line_, clocks_.ioMHz), frame, s);
  BulkList list = List();
  board1291::AddSequencerEntry(list, index, micros, clocks_.ioMHz, e, line_);
  *hr = Send(board, list);
  return true;
}

bool Board1291Sensor::SequencerGain(class Board& board, uint32_t index, uint16_t gain, const SensorState& s,
                                    HRESULT* hr) {
  BulkList list = List();
  board1291::AddSequencerGain(list, index, static_cast<uint16_t>(GainCodeOf(gain, s) + 1));
  *hr = Send(board, list);
  return true;
}

bool Board1291Sensor::WriteWindow(class Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&,
                                  HRESULT* hr) {
  const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
  const int32_t x = d_.xFromRight ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
  SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
            static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
  *hr = Retime(board, s.bandwidth, true, false, s);
  return true;
}

bool Board1291Sensor::WriteBurstCount(class Board& board, uint16_t frames, const SensorState&, HRESULT* hr) {
  BoardTimedBulkBoard& b = Timed(board);
  *hr = b.Io().CIoUsb::SetIoReg03(frames);
  if (*hr >= 0) *hr = b.Camera().ExposureAgain();
  return true;
}

HRESULT Board1291Sensor::StillSteps(class Board& board, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  b.Write(boardio::kFrameCounter, 0);
  b.Write(board1291::reg::kSensorPage0, board1291::kSensorHalt);
  b.Usb().DdrFlush();
  WriteMode(board, s);
  b.Write(board1291::reg::kSensorPage0, board1291::kSensorRun);
  Retime(board, s.bandwidth, true, entering_, s);
  return b.Write(boardio::kFrameCounter, 0xFFFF);
}

void Board1291Sensor::SetDdrFrame(class Board& board, uint32_t w, uint32_t h, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  board1291::WriteDdrFrame(b.Usb(), static_cast<uint16_t>(w), static_cast<uint16_t>(h), s.highBitDepth, s.realtime,
                           &b.slots);
}

HRESULT Board1291Sensor::Retime(class Board& board, uint32_t percent, bool apply, bool useMost, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  const unsigned slow = s.usb3 ? 0 : 1, high = s.highBitDepth ? 1 : 0;
  minFrame_ = MinFrameLines(s);
  SetDdrFrame(board, winW_, winH_, s);
  baseLine_ = FullSpeedLine(board, slow != 0, high != 0, s);
  line_ = LineAtBandwidth(baseLine_, percent);
  b.Write(board1291::reg::kLineLength, static_cast<uint16_t>(line_));
  b.Write(board1291::reg::kPacing, d_.pacing[slow][high]);
  if (!apply) return S_OK;
  if (!useMost)
    b.Camera().ApplyPreciseRate();
  else
    b.Camera().ApplyRateKept(boardio::MaxFrameRate(minFrame_, line_, clocks_));
  return S_OK;
}

namespace {

using sensor4496::Sen;
namespace sensor = sensor4496::sensor;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor of a model that is its description: the mode program of the
// resolution, the window of a sensor addressed as the 4496 x 4496 one, the
// start-up, the stop and the shortest frame. A sensor of its own: the mode
// program, window and shortest frame are the description's, on the
// board's timing that no named rule holds.
class Board1291DescribedSensor final : public Board1291Sensor {
 public:
  explicit Board1291DescribedSensor(const Board1291Model& desc) : Board1291Sensor(desc.board), m_(desc) {}

  // The sample width, the mode and its window, out of standby, the stream
  // free, then the board's ISP.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    HRESULT hr = b.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr >= 0) {
      WriteMode(board, s);
      hr = SendBulkRows(b.Usb(), m_.run, m_.runCount);
    }
    if (hr < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(50);
    b.Write(boardio::kFrameCounter, 0xFFFF);
    b.Write(ioboard::kStream, 1);
    *out = m_.isp ? b.Usb().IspSetup(4, 1) : S_OK;
    return true;
  }

  // The frame counter stopped, the sensor in standby.
  HRESULT Stop(AnyBoard& board) override { return board1291::Standby(Timed(board).Usb()); }

 protected:
  uint32_t MinFrameLines(const SensorState& s) override {
    return s.resolution == 0 ? winH_ + m_.minFrameMargin : m_.binnedMinFrame;
  }

  // Binned, the board crops what the sensor sends; at full resolution the
  // sensor reads the window's rows (held while they change), the board
  // crops the columns.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    winW_ = w;
    winH_ = h;
    CSonyCmos& usb = Timed(board).Usb();
    const board1291::Window1291& k = m_.window;
    const RegRow width{board1291::reg::kCropWidth, static_cast<uint16_t>(w / 4)};
    const RegRow height{board1291::reg::kCropHeight, h};
    if (s.resolution == 1) {
      const RowList<5> rows(Sen(sensor::kCrop, 0x00), width, height,
                            RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4)},
                            RegRow{board1291::reg::kCropTop, static_cast<uint16_t>(y + k.binnedTop)});
      SendBulkRows(usb, rows);
      return;
    }
    const auto top = static_cast<uint16_t>(y + k.topOffset), rows = static_cast<uint16_t>(h + k.extraRows);
    const RowList<15> list(Sen(sensor::kHold, 1), Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, 0x00),
                           Sen(sensor::kWindowLeft + 1, 0x00), Sen(sensor::kWindowTop, top & 0xFF),
                           Sen(sensor::kWindowTop + 1, (top >> 8) & 0x1F), Sen(sensor::kWindowWidth, k.columns & 0xFF),
                           Sen(sensor::kWindowWidth + 1, (k.columns >> 8) & 0x1F),
                           Sen(sensor::kWindowHeight, rows & 0xFF), Sen(sensor::kWindowHeight + 1, (rows >> 8) & 0x1F),
                           Sen(sensor::kHold, 0), width, height,
                           RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4 + k.left)},
                           RegRow{board1291::reg::kCropTop, k.top});
    SendBulkRows(usb, list);
  }

  // The readout on the board, the mode program at the resolution's values
  // (the rows not known counted), then the mode's whole window.
  void WriteMode(AnyBoard& board, const SensorState& s) override {
    const bool binned = s.resolution == 1;
    RowList<kModeRows> list;
    for (uint16_t i = 0; i < m_.modeCount; ++i) {
      const board1291::ModeRow& m = m_.mode[i];
      list.Add(m.reg == kUnknownRegister ? Unknown(m.full) : Sen(m.reg, binned ? m.binned : m.full));
    }
    Timed(board).Write(board1291::reg::kReadout, 0);
    SendBulkRows(Timed(board).Usb(), list);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

 private:
  static constexpr size_t kModeRows = 64;  // rows of a mode program at most

  const Board1291Model& m_;
};

}  // namespace

ICam* NewBoard1291Camera(const Board1291Model& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), desc.board, board1291::kOpen.id,
                                            board1291::kCameraTickMHz, board1291::kCameraIoMHz,
                                            Board1291Board::Forms{});
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Board1291DescribedSensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
