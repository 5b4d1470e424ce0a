// SCMOS09050KPA: a colour 3008 x 3008 sensor reached only through the
// board's bridge registers (0x1000 + page) in bulk lists, read in full or
// binned 2 x 2 and 3 x 3 in the sensor, with a low-noise readout and a
// high-full-well setting; the board times lines (B 0x0700, clocks of 72 MHz)
// and frames and keeps them in its memory. Its readout programs are known
// only in part: the camera runs against the simulator only.
// Its exposure, gain, black level, line lengths, window and frame memory
// are the 3008 x 3008 sensor's rules (sensor_3008_rules.h), which the cooled
// cameras of the sensor share. The camera is the generic USB camera on a
// bulk-list board and a sensor of its own: its chip, start-up program and
// long-exposure timer trigger are none of the cooled family's.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/board_1001_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/boards/board1001_map.h"
#include "models/common/bridge_switches.h"
#include "models/common/sensor_3008_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/scmos09050kpa.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullSize = 3008;
constexpr SonyBulkSensor kSensor = {0, 96, 24, false, false, true, 1000, kFullSize, 1};

namespace m = group02::scmos09050kpa;
namespace sr = m::sensor;
using m::ModeProgram;

constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};

// The bulk-list board of the sensor, whose logic version is the one the
// open read and whose trigger-mode switch lets the count settle 20 ms
// before the FIFO reset.
constexpr BulkListBoardDesc kBoard = [] {
  BulkListBoardDesc d = BulkBoardDescOf(kSensor);
  d.storedVersion = true;
  d.triggerSwitch = BulkTriggerSwitch::kSettle;
  return d;
}();

constexpr RegProgram kWake = Program(ProgramTarget::kBoard, ProgramEnd::kEach, m::kWakeRows);
constexpr UsbModelConsts kConsts = SonyBulkConsts(board1001::kOpen.id, 180.0);
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// A sensor register through the board's bridge as one single write.
HRESULT WriteBridged(CUsb& usb, uint16_t reg, uint8_t value) {
  const BulkRecord r = BridgeRecord(reg, value);
  return usb.bWriteReg(r.reg, r.value);
}

Board1001Board& Own(AnyBoard& board) { return static_cast<Board1001Board&>(board); }

// The sensor: the 3008 x 3008 sensor's exposure, gain, black level, line,
// window and frame memory rules on this board, its mode programs with the
// low-noise full readout, the high-full-well setting at each start, the
// start-up and the stop. It keeps the window and the line. A sensor of its
// own: its start-up program and low-noise switch are none of the cooled
// family's, whose camera reads the same rules.
class Scmos09050kpaSensor final : public OwnListSensor {
 public:
  // The sensor's shutter and the board's frame and long-exposure timer:
  // the frame period less 0.3 s, wrapping for shorter frames as the board
  // expects.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Board1001Board& b = Own(board);
    const sensor3008::Exposure e = sensor3008::ExposureOf(micros, line_, winH_, Res(s), b.Camera().LowNoise());
    *hr = SendBulkRows(b.Usb(), sensor3008::ExposureRows(e, sensor3008::kLaterBoard));
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SendBulkRows(Own(board).Usb(), sensor3008::GainRows(gain));
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Board1001Board& b = Own(board);
    WriteDdrFrame(b, winW_, winH_, s);
    line_ = sensor3008::LineOf(level, Res(s), s.usb3, s.highBitDepth, b.Camera().LowNoise());
    *hr = b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return true;
  }

  // The full readout's program of the width the pipeline holds, the
  // board's flag, the frame memory, then the speed again.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Board1001Board& b = Own(board);
    if (s.resolution == 0) WriteModeTable(b, s);
    b.Usb().bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteDdrFrame(b, winW_, winH_, s);
    b.Camera().ReapplySpeed();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, Res(s), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = SendBulkRows(Own(board).Usb(), sensor3008::BlackLevelRows(level, s.highBitDepth));
    return true;
  }

  // Only the full-resolution readout has a low-noise form.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Board1001Board& b = Own(board);
    SendFullProgram(b, s);
    b.Usb().bWriteReg(bulkreg::kCropTop, b.Camera().LowNoise() ? 17 : 19);
    b.Camera().ReapplySpeed();
    return true;
  }

  // The rectangle (all zero: the mode's whole frame).
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(Own(board), box.w, box.h, box.x, box.y, s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    Board1001Board& b = Own(board);
    CSonyCmos& usb = b.Usb();
    RunProgramWith(kWake, [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
    HRESULT hr = SendBulk(usb, m::kStartProgram, sizeof m::kStartProgram / sizeof m::kStartProgram[0]);
    if (hr < 0 || (hr = usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) {
      *out = hr;
      return true;
    }
    bridgeswitch::SetHighFullwell(usb, s.highFullwell);  // taken at each start only
    WriteModeTable(b, s);
    for (const auto& row : m::kAfterModeRows) WriteBridged(usb, row[0], static_cast<uint8_t>(row[1]));
    host::SleepMs(10);
    if (!s.triggerMode) usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    *out = usb.bWriteReg(bulkreg::kStream, 1);
    return true;
  }

  // The sensor in standby, then the fan off (slot 35; this camera has none,
  // so its answer does not count).
  HRESULT Stop(AnyBoard& board) override {
    CSonyCmos& usb = Own(board).Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    const HRESULT hr = WriteBridged(usb, sr::kStandby, 0x01);
    static_cast<vantrel::Cam&>(usb).SetFan(0);
    return hr;
  }

 private:
  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

  static void Send(CSonyCmos& usb, const ModeProgram& p) { SendBulk(usb, p.rows, sizeof p.rows / sizeof p.rows[0]); }
  static void SendFullProgram(Board1001Board& b, const SensorState& s) {
    Send(b.Usb(), m::kFull[s.highBitDepth ? 1 : 0][b.Camera().LowNoise() ? 1 : 0]);
  }

  // The mode's readout program, then its whole window.
  void WriteModeTable(Board1001Board& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    const uint8_t mode = Res(s);
    usb.bWriteReg(bulkreg::kReadout, mode);
    if (mode == 0) {
      WriteBridged(usb, sr::kReadoutSelector, 0x00);
      SendFullProgram(b, s);
    } else {
      Send(usb, mode == 1 ? m::kBinned2 : m::kBinned3);
    }
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The frame memory, the sensor's window with the board's crop from column
  // 0 at full resolution, then the speed again.
  HRESULT SetWindow(Board1001Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    WriteDdrFrame(b, w, h, s);
    winW_ = w;
    winH_ = h;
    SendBulkRows(b.Usb(), sensor3008::WindowRows(Res(s), w, h, x, y, sensor3008::kLaterBoard, 0,
                                                 b.Camera().LowNoise() ? 17 : 19));
    return b.Camera().ReapplySpeed();
  }

  // The frame memory for a w x h window.
  static void WriteDdrFrame(Board1001Board& b, uint32_t w, uint32_t h, const SensorState& s) {
    sensor3008::SendFrameMemory(b.Usb(), w, h, s.highBitDepth, s.realtime, &b.slots);
  }

  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_ = 0, winH_ = kSensor.initialHeight;
};

}  // namespace

ICam* CreateScmos09050kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board1001Board>(static_cast<CSonyCmos&>(usb), kBoard, kConsts);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Scmos09050kpaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
