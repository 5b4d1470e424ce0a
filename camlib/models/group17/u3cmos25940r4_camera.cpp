// U3CMOS25940KPA of the fourth board revision (u3cmos25940kpar4.h): the
// 6224 x 4168 colour sensor (models/common/sensor_6224.h) on the board of
// chip 0x1291 that takes every list as records for the sensor's bridge,
// gates the stream with its frame counter 0x0100, keeps the frame length,
// line and window in its own registers and sizes its frame memory for the
// window. The sensor's programme and shutter are those of U3CMOS25940KPA;
// this board adds the low-noise readout, the sequencer and the second
// trigger flag. Its start-up stops at the first failing request. The camera
// is the generic USB camera on the 0x1291 board and a sensor of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_1291_6224.h"

#include <memory>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/common/sensor_6224.h"
#include "models/group17/factories.h"

namespace vantrel {
namespace {

using sensor6224::Sen;
namespace reg = board1291::reg;

constexpr uint16_t kIspBayer = 1, kIspDemosaic = 1;

// Windows of 16 columns and 4 rows, at least 128 x 32; the board's open.
constexpr Board1291Desc kBoard = sensor6224::BoardDescOf({16, 4, kAllResolutions, 0, 0, 128, 32, false}, nullptr);

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The board: the I/O board's capabilities with the host's tone table; a
// re-arm lets the held stream go whatever failed and returns the first
// failure, a burst's failed software pulse is the count's result; the
// firmware's version word read at open; mode 2 aligns top and bottom to 2
// rows instead of 4.
constexpr Board1291Board::Forms kForms{devcap::kHostLut, false, true, true, true, 1u << 2, 2};

// The sensor. A sensor of its own: its exposure's single list with the
// shortest frame's clocks, its start-up that stops at the first failing
// request and its still switch that opens the gate whatever failed are
// this board revision's alone.
class U3cmos25940r4Sensor final : public Board1291Sensor6224 {
 public:
  U3cmos25940r4Sensor() : Board1291Sensor6224(kBoard) {}

  // The shutter in the sensor (single lines binned 2 and, with low noise,
  // at full resolution; pairs otherwise), the frame, the exposure and the
  // lines before it on the board, and the shortest frame's clocks: one list.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& st, HRESULT* hr) override {
    const uint32_t vmax = sensor6224::FrameLines(line_, st.preciseRate, minFrame_);
    const bool pairs = !SingleLines(board, st);
    const sensor6224::Shutter s = sensor6224::ShutterOf(sensor6224::ExposureLinesOf(micros, line_), vmax, line_, pairs);
    const uint32_t before = board1291::Clocks32(uint64_t{pairs ? 2u : 1u} * s.shs * line_);
    const uint32_t readout = board1291::Clocks32(uint64_t{line_} * minFrame_);
    BulkList list = List();
    list.Bridge(sensor6224::kShutter, s.shs & 0xFF).Bridge(sensor6224::kShutter + 1, (s.shs >> 8) & 0x7F);
    list.B(reg::kFrameLengthHigh, s.vmax >> 16).B(reg::kFrameLengthLow, s.vmax & 0xFFFF);
    list.B(ioboard::kExposureHigh, s.exposureClocks >> 16).B(ioboard::kExposureLow, s.exposureClocks & 0xFFFF);
    list.B(ioboard::kShutterHigh, before >> 16).B(ioboard::kShutterLow, before & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
    list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
    *hr = Send(board, list);
    return true;
  }

  // The board's start, 100 ms, the sensor's start rows in one list, the
  // sample width, the readout programme and its window, 10 ms, the board's
  // ISP. The first failing request ends it and is the result.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    HRESULT hr = Timed(board).Write(reg::kTimingUnit, 2);
    if (hr >= 0) hr = StartWithRows(board, s);
    *out = hr < 0 ? hr : Timed(board).Usb().IspSetup(kIspBayer, kIspDemosaic);
    return true;
  }

  // The new mode programmed with the gate closed, the sensor in standby
  // and the memory flushed; the gate opened again whatever failed before
  // it, the first failure the result. The resolution is the one handed.
  StillResolution StillTakes() const override { return StillResolution::kHanded; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Timed(board);
    FirstFailure first(b.Write(boardio::kFrameCounter, 0));
    first.Keep(b.Write(reg::kSensorPage0, board1291::kSensorHalt));
    first.Keep(b.Usb().DdrFlush());
    WriteMode(board, s);
    first.Keep(b.Write(reg::kSensorPage0, board1291::kSensorRun));
    Retime(board, s.bandwidth, true, Entering(), s);
    first.Keep(b.Write(boardio::kFrameCounter, 0xFFFF));
    return first.Result();
  }
};

}  // namespace

ICam* CreateU3cmos25940kpar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), kBoard, sensor6224::kChipId,
                                            kBoard6224TickMHz, sensor6224::kLineMHz, kForms);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<U3cmos25940r4Sensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
