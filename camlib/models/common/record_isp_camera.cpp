// The record-bus colour sensor with the board's image processor
// (record_isp_camera.h): the generic USB camera holding the record-list
// board and this sensor. A sensor of its own: no named rule holds its
// exposure, which keeps two line lengths (the speed's and the current one a
// long exposure stretched) and writes the line with the lines only when it
// changes, nor its lists, whose records reach the sensor's 16-bit and 8-bit
// registers over the board's record bus between the sensor's hold rows.
#include "models/common/record_isp_camera.h"

#include <cmath>
#include <memory>

#include "host/clock.h"
#include "models/board/record_isp_board.h"
#include "models/boards/record_isp_map.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using namespace recordisp;
namespace b = recordispboard;
// The bulk records' Board() hides the class's name here.
using AnyBoard = class Board;

// Two line lengths (the speed's and the one a long exposure stretched) and
// lists over the record bus between hold rows are no named rule.
class RecordIspSensorPart : public OwnListSensor {
 public:
  explicit RecordIspSensorPart(const RecordIspSensor& sensor) : s_(sensor), frameBase_(sensor.frameBase[0]) {}

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, s);
    return true;
  }
  // The sensor keeps streaming.
  HRESULT Stop(AnyBoard&) override { return S_OK; }

  // The whole start-up at the still's resolution (the preview's on the way
  // out), then the gain.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    StartUp(board, s);
    return Of(board).Camera().GainAgain();
  }

  bool WriteExposure(AnyBoard& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint64_t clocks = uint64_t{s_.clocksPerUs[s.usb3 ? 1 : 0]} * time;
    const StretchedExposure e = StretchLine(clocks, speedLine_, static_cast<uint32_t>(currentLine_));
    if (e.line != static_cast<uint32_t>(currentLine_)) {
      const BulkRecord line[] = {kHoldOn, W(sensor::kLineLength, static_cast<uint16_t>(e.line)), kHoldOff};
      SendBulk(Of(board).Cam(), line, 3);
      currentLine_ = static_cast<int32_t>(e.line);
    }
    const uint32_t frame = s_.frameExtra[Binned(s)] + frameBase_;
    const BulkRecord rows[] = {kHoldOn, W(sensor::kFrameLength, static_cast<uint16_t>(frame)),
                               W(sensor::kLines, static_cast<uint16_t>(e.lines)), kHoldOff};
    *hr = SendBulk(Of(board).Cam(), rows, 4);
    return true;
  }

  // A gain of 0 is coded as 1 %, whose logarithm exists.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = static_cast<int32_t>(std::log10((gain ? gain : 1) * 0.01) * 160.0 / 3.0);
    const BulkRecord rows[] = {kHoldOn, W(sensor::kGain, static_cast<uint16_t>(code)), kHoldOff};
    *hr = SendBulk(Of(board).Cam(), rows, 3);
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t line =
        level < s_.speedCount ? s_.lines[level].line[s.usb3 ? 1 : 0][Binned(s)][s.highBitDepth ? 1 : 0] : s_.otherLine;
    currentLine_ = line;
    speedLine_ = line;
    const BulkRecord rows[] = {kHoldOn, W(sensor::kLineLength, line), kHoldOff};
    *hr = SendBulk(Of(board).Cam(), rows, 3);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto v = static_cast<uint16_t>(s.highBitDepth ? level : level * 16);
    const BulkRecord rows[] = {W(sensor::kBlackGate, sensor::kBlackGateOpen), W(sensor::kBlackLevel, v),
                               W(sensor::kBlackGate, sensor::kBlackGateClosed)};
    *hr = SendBulk(Of(board).Cam(), rows, 3);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, s_.roi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // The horizontal start counted from the sensor's right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const auto w = static_cast<int32_t>(s.rowWidth);
    RECT r = rect;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = static_cast<int32_t>(s.rowHeight);
    }
    *hr = SetWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(w - r.right), static_cast<uint16_t>(r.top), speed);
    return true;
  }

 private:
  static ShortTrailerBoard& Of(AnyBoard& board) { return static_cast<ShortTrailerBoard&>(board); }
  static uint8_t Binned(const SensorState& s) { return s.resolution == 0 ? 0 : 1; }
  HRESULT Send(AnyBoard& board, const RecordList& list) { return SendBulk(Of(board).Cam(), list.rows, list.count); }

  HRESULT StartUp(AnyBoard& board, const SensorState& s) {
    CSonyCmos& cam = Of(board).Cam();
    host::SleepMs(10);
    cam.bWriteSonyI2C(sensor::kStreaming, 0);
    HRESULT hr = Send(board, s_.clocks[s.usb3 ? 1 : 0]);
    if (hr < 0) return hr;
    if ((hr = Send(board, s_.program)) < 0) return hr;
    board.Write(b::kSampleWidth, s.highBitDepth ? 1 : 0);
    SetMode(board, s);
    Send(board, s_.middle);
    cam.bWriteSonyI2C(sensor::kStreaming, 0);
    Send(board, s_.start);
    cam.bWriteSonyI2C(sensor::kStreaming, 1);
    if ((hr = cam.IspSetup(s_.ispBayer, s_.ispDemosaic)) < 0) return hr;
    return board.Write(b::kStart, 1);
  }

  // The readout of the current resolution, then its whole window.
  void SetMode(AnyBoard& board, const SensorState& s) {
    board.Write(b::kReadout, s.resolution);
    Send(board, s_.modes[Binned(s)]);
    CameraSide& camera = Of(board).Camera();
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0,
              [&camera] { return camera.ReapplySpeed(); });
  }

  // A w x h window at x, y: the sensor's 4 columns and 8 rows larger
  // (binned, in the sensor's unbinned units), the board's crop w x h; then
  // the speed again, which returns to the speed's line and re-applies the
  // exposure. Resolutions beyond the binned one write nothing.
  HRESULT SetWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                    const SpeedAgain& speed) {
    uint32_t xs = x, xe = uint32_t{x} + w + 3, ys = y, ye = uint32_t{y} + h + 7;
    if (s.resolution == 1) {
      xs = 2u * x;
      xe = 2u * (w + 4u) + 2u * x - 3u;
      ys = 2u * y;
      ye = 2u * (h + 8u) + 2u * y - 3u;
    }
    if (s.resolution <= 1) {
      frameBase_ = s_.frameBase[Binned(s)];
      const BulkRecord rows[] = {kHoldOn,
                                 W(sensor::kXStart, static_cast<uint16_t>(xs)),
                                 W(sensor::kXEnd, static_cast<uint16_t>(xe)),
                                 W(sensor::kYStart, static_cast<uint16_t>(ys)),
                                 W(sensor::kYEnd, static_cast<uint16_t>(ye)),
                                 W(sensor::kOutWidth, static_cast<uint16_t>(w + 4)),
                                 W(sensor::kOutHeight, static_cast<uint16_t>(h + 8)),
                                 kHoldOff,
                                 Board(b::kCropWidth, static_cast<uint16_t>(w / 4)),
                                 Board(b::kCropHeight, h),
                                 Board(b::kCropLeft, 1),
                                 Board(b::kCropTop, 1)};
      SendBulk(Of(board).Cam(), rows, 12);
    }
    return speed();
  }

  const RecordIspSensor& s_;
  // The line last written and the speed's (until the first speed, the
  // construction's), the frame's rows of the current resolution.
  int32_t currentLine_ = 1000;
  uint16_t speedLine_ = 2000;
  uint32_t frameBase_;
};

}  // namespace

ICam* NewRecordIspCamera(const RecordIspSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  const RecordIspBoardForm form{sensor.chipId, sensor.trailerBytes, sensor.tickMHz};
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewRecordIspBoard(usb, form); },
                       [&sensor] { return std::make_unique<RecordIspSensorPart>(sensor); }});
}

}  // namespace vantrel
