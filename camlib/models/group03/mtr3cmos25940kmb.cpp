// MTR3CMOS25940KMB: the monochrome 6224 x 4168 sensor (chip 0x1291) of
// MTR3CMOS25940KMA, read in full, binned 2 (3104 x 2084) or 3 (2064 x
// 1386), on MTR3CMOS20210KPB's I/O-line board: frame timing, frame memory,
// trigger gate, burst counts and sequencer on the board at 72 MHz. At full
// resolution the sensor cuts the window itself and offers a low-noise
// readout, which counts the shutter in single lines (pairs otherwise) and
// takes a longer line at high bit depth. Boards from firmware 1065 on keep
// the frame length themselves, and in trigger mode with one frame per
// trigger the exposure too. Its readout programs are known only in part:
// the camera runs against the simulator only.
// The generic USB camera on the 0x1291 board and a sensor of its own on the
// 6224 sensor's base (board_1291_6224.h): what the sensor's cameras send
// alike is that base; this one's exposure (the board keeping the frame
// length from firmware 1065, the exposure too in single-frame triggering),
// its I/O-line trigger and its start-up are rules of its board alone,
// which no description of the base carries.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_1291_6224.h"

#include <memory>

#include "models/common/sensor_6224.h"
#include "models/group03/factories.h"
#include "usb/board_registers.h"

namespace vantrel {
namespace {

using sensor6224::Sen;

namespace reg = board1291::reg;

// The board keeps the frame length from this firmware on.
constexpr uint16_t kBoardFrameFirmware = 1065;

// The windows: left and right to 16 columns, at least 128 x 32; top and
// bottom to 2 lines at full resolution (the board's forms take binned
// readouts to 4).
constexpr RoiRule kFullRoi = {16, 2, kAllResolutions, 0, 0, 128, 32, false};

// The open: the chip as on its board, the version word from 0xFE00 too.
constexpr BoardChipCheck kOpen = {
    boardreg::kChipId, sensor6224::kChipId, 100, 0, true, boardreg::kFpgaVersion, false, true};

constexpr Board1291Desc kBoard = sensor6224::BoardDescOf(kFullRoi, &kOpen);

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The board: binned readouts' top and bottom to 4 lines, a burst's failed
// software pulse the count's result, the firmware's version word read at
// open.
constexpr Board1291Board::Forms kForms{0, false, true, false, true, ~1u, 4};

// The sensor. A sensor of its own: its low-noise readout, firmware-dependent frame keeping, trigger-mode width
// switch with a thrown-away frame and range-coded sequencer gain are bodies no other model on the board shares.
class Mtr3cmos25940kmbSensor final : public Board1291Sensor6224 {
 public:
  Mtr3cmos25940kmbSensor() : Board1291Sensor6224(kBoard) {}

  // The shutter in the sensor (or the board's frame length), then the frame
  // length, the exposure, its start and the readout on the board; only the
  // second list's result counts.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& st, HRESULT* hr) override {
    BoardTimedBulkBoard& b = Timed(board);
    const uint32_t line = line_;
    const uint32_t frame = sensor6224::FrameLines(line, st.preciseRate, minFrame_);
    const Exposure e = ExposureOf(board, board1291::Lines(micros, line, sensor6224::kLineMHz), frame, st);
    uint32_t start = e.start;
    BulkList first = List();
    if (b.Usb().fpgaVersion < kBoardFrameFirmware) {
      first.Bridge(sensor6224::kShutter, e.s.shs & 0xFF).Bridge(sensor6224::kShutter + 1, (e.s.shs >> 8) & 0x7F);
    } else if (st.triggerMode && b.Io().reg03 == 1) {
      // The board times the one frame of a trigger from the exposure's lines.
      const uint32_t lines = e.s.lines + 8;
      first.B(reg::kOwnFrameHigh, lines >> 16).B(reg::kOwnFrameLow, lines & 0xFFFF);
      first.Bridge(sensor6224::kShutter, 0x01).Bridge(sensor6224::kShutter + 1, 0x00);
      start = line;
    } else {
      first.B(reg::kOwnFrameHigh, e.s.vmax >> 16).B(reg::kOwnFrameLow, e.s.vmax & 0xFFFF);
      first.Bridge(sensor6224::kShutter, e.s.shs & 0xFF).Bridge(sensor6224::kShutter + 1, (e.s.shs >> 8) & 0x7F);
    }
    Send(board, first);
    const uint32_t readout = board1291::Clocks32(uint64_t{line} * (winH_ + sensor6224::kFrameMargin));
    BulkList list = List();
    list.B(reg::kFrameLengthHigh, e.s.vmax >> 16).B(reg::kFrameLengthLow, e.s.vmax & 0xFFFF);
    list.B(ioboard::kExposureHigh, e.s.exposureClocks >> 16).B(ioboard::kExposureLow, e.s.exposureClocks & 0xFFFF);
    list.B(ioboard::kShutterHigh, start >> 16).B(ioboard::kShutterLow, start & 0xFFFF);
    list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
    list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
    *hr = Send(board, list);
    return true;
  }

  // The board's timing unit, the sensor's start rows, the sample width,
  // then the readout program and its window.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    Timed(board).Write(reg::kTimingUnit, 2);
    *hr = StartWithRows(board, s);
    return true;
  }

 protected:
  // In trigger mode one frame is taken by software at 100 us and thrown
  // away, so the next frame is of the new width.
  void AfterDepth(AnyBoard& board, const SensorState& s) override {
    if (!s.triggerMode) return;
    BoardTimedBulkBoard& b = Timed(board);
    b.Io().SetTriggerSource(5);
    b.Camera().Expose(100);
    BulkList pulse = List();
    pulse.B(ioboard::kTriggerCount, 1).B(ioboard::kSoftwarePulse, 0).B(ioboard::kSoftwarePulse, 1);
    pulse.B(ioboard::kSoftwarePulse, 0).B(ioboard::kTriggerCount, b.Io().reg03);
    Send(board, pulse);
    host::SleepMs(s.usb3 ? 50 : 300);
    b.Usb().DdrFlush();
    b.Camera().ResendExposure();
  }

 private:
  // An exposure's shutter and the start of its exposure in line clocks:
  // single lines binned 2 and, with low noise, at full resolution; pairs
  // otherwise, whose start counts the lines left before halving.
  struct Exposure {
    sensor6224::Shutter s;
    uint32_t start;
  };
  Exposure ExposureOf(AnyBoard& board, uint32_t lines, uint32_t frame, const SensorState& st) {
    const uint64_t line = line_;
    if (SingleLines(board, st)) {
      const sensor6224::Shutter s = sensor6224::ShutterOf(lines, frame, line_, false);
      return {s, board1291::Clocks32(line * s.shs)};
    }
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, frame, line_, true);
    const bool inFrame = frame > 2 && s.lines < frame - 2;
    return {s, inFrame ? board1291::Clocks32(line * (frame - s.lines)) : line_};
  }
};

}  // namespace

ICam* CreateMtr3cmos25940kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), kBoard, sensor6224::kChipId,
                                            kBoard6224TickMHz, sensor6224::kLineMHz, kForms);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Mtr3cmos25940kmbSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
