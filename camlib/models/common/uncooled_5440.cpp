// The family camera of the uncooled 5440 x 3648 sensor on the board without
// an I/O block (uncooled_5440.h): the sensor's lists as single writes
// through the bridge (a pause row the host's wait), the exposure in the
// sensor's shutter and the board's timing as one pair list, the line of the
// bandwidth share and the precise rate's frame, the frame memory of the
// window, the focus drive and its motors: the generic USB camera on the
// sensor's bulk-list board (board/uncooled_5440_board.h) and a sensor of
// its own.
#include "models/common/uncooled_5440.h"

// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/uncooled_5440_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <memory>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/boards/uncooled5440_map.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_bulk.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

namespace rules = sensor5440;
namespace reg = ioboard;

// The trailer's ticks a microsecond.
constexpr double kTickMHz = 102.094;

// Board registers beyond the I/O-line boards' names.
constexpr uint16_t kReset = 0xE000, kMode = sonyboard::kReadoutMode, kSensorRun = 0xB900;
// The frame's rows in the board's 1024-byte packets: the row's rest and
// packets, and the frame's packets.
using rowpackets::kRowPackets, rowpackets::kFramePackets;
// The gate's two states.
constexpr uint16_t kHeld = 0, kRunning = 0xFFFF;
using bulk5440::kRestart, bulk5440::kRun, bulk5440::kRestartValue, bulk5440::kRunValue;
// The pace word beside the line by link and sample width.
constexpr uint16_t kPaceFastWide = 1500, kPaceFast = 2, kPaceSlowWide = 31000, kPaceSlow = 13000;

// The window's bias by mode (the board's column unit is 4).
constexpr uint16_t kLeftBias[3] = {92, 48, 32};
constexpr uint16_t kTopBias[3] = {40, 14, 14};

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, 690, 3648, 1};
constexpr UsbModelConsts kConsts = SonyBulkConsts(uncooled5440::kChipId, kTickMHz);
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr auto WriteEach = &Uncooled5440Board::WriteEach;

Uncooled5440Board& Own(AnyBoard& board) { return static_cast<Uncooled5440Board&>(board); }

// The sensor: its shutter with the board's timing as one pair list, its
// gain, the line of the bandwidth share and its pace, the board's crop and
// frame memory of its window, the mode programs, the start-up, the stop
// and the still switch. It keeps the window, the line, the mode's shortest
// frame and the share's base line. A sensor of its own: its rules
// (sensor_5440_rules.h) and its line, window and still standby
// (sensor_5440_bulk.h) are shared, its bridge programs and restart are this
// board's alone.
class Uncooled5440Sensor final : public Bulk5440Sensor {
 public:
  explicit Uncooled5440Sensor(const Uncooled5440Desc& desc) : Bulk5440Sensor(reg::kGate, kBulk.initialLine), d_(desc) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const rules::Exposure e = rules::ExposureOf(micros, line_, s.preciseRate, static_cast<uint8_t>(s.resolution));
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, s.preciseRate, line_);
    *hr = SendPairRows(Own(board).Usb(), rules::ExposureRows(e, line_, minFrame_));
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SendPairRows(Own(board).Usb(), rules::GainRows(gain));
    return true;
  }

  // The board's flag at the width the pipeline holds, then the line again.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Uncooled5440Board& b = Own(board);
    b.Usb().bWriteReg(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    Bandwidth(b, s.bandwidth, true, s);
    return true;
  }

  // The output held behind the sensor's set-up, the depth, the mode, the
  // levels and the restart into a running output, the processor and the
  // stream. The first failure ends it.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    Uncooled5440Board& b = Own(board);
    CSonyCmos& usb = b.Usb();
    std::vector<RegRow> setUp = {{kReset, 0}, {reg::kGate, kHeld}};
    setUp.insert(setUp.end(), d_.setUp.rows, d_.setUp.rows + d_.setUp.count);
    HRESULT hr = WriteEach(usb, setUp);
    if (hr < 0 || (hr = usb.bWriteReg(reg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) {
      *out = hr;
      return true;
    }
    WriteModeTable(b, s);
    std::vector<RegRow> restart(d_.levels.rows, d_.levels.rows + d_.levels.count);
    AddRestart(restart, 5, 25);
    restart.insert(restart.end(), {{kSensorRun, 1}, {uncooled5440::kFocusDirection, 0}});
    if ((hr = WriteEach(usb, restart)) < 0 || (hr = usb.IspSetup(4, 2)) < 0) {
      *out = hr;
      return true;
    }
    *out = usb.bWriteReg(reg::kStream, 1);
    return true;
  }

  // The output held and the sensor in standby around the mode's program;
  // the gain again, the sensor restarted into a running output.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Uncooled5440Board& b = Own(board);
    StandbyForStill(b, s);
    std::vector<RegRow> restart;
    AddRestart(restart, 10, 30);
    return WriteEach(b.Usb(), restart);
  }

 private:
  // The sensor restarted with the board's pauses, then its run and the
  // output running.
  static void AddRestart(std::vector<RegRow>& out, uint16_t firstMs, uint16_t secondMs) {
    out.insert(out.end(), {Page(0, kRestart, kRestartValue),
                           vantrel::Pause(firstMs),
                           Page(0, kRestart, 0),
                           vantrel::Pause(secondMs),
                           Page(0, kRun, kRunValue),
                           {reg::kGate, kRunning}});
  }

  // The line and its pace by link and sample width.
  void WriteLine(CSonyCmos& usb, const SensorState& s) override {
    const bool fast = s.usb3, wide = s.highBitDepth;
    usb.bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    usb.bWriteReg(reg::kLinePace, fast ? (wide ? kPaceFastWide : kPaceFast) : (wide ? kPaceSlowWide : kPaceSlow));
  }

  // The board's crop, biased by mode, then the frame memory; failed writes
  // are not looked at.
  void SetWindow(SteppedBulkListBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                 const SensorState& s) override {
    CSonyCmos& usb = b.Usb();
    winW_ = w;
    winH_ = h;
    const uint8_t mode = Mode(s);
    usb.bWriteReg(reg::kCropWidth, w / 4);
    usb.bWriteReg(reg::kCropHeight, h);
    usb.bWriteReg(reg::kCropLeft, static_cast<uint16_t>((x + kLeftBias[mode]) / 4));
    usb.bWriteReg(reg::kCropTop, static_cast<uint16_t>(y + kTopBias[mode]));
    SetFrameMemory(b, w, h, s);
  }

  // The frame memory's slots as one pair list (none in real time), then
  // the rows in the board's packets; failed writes are not looked at.
  void SetFrameMemory(SteppedBulkListBoard& b, uint32_t w, uint32_t h, const SensorState& s) override {
    CSonyCmos& usb = b.Usb();
    SendDdrMemoryPairs(usb, w, h, s.highBitDepth, s.realtime, &b.slots);
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, s.highBitDepth ? 2 : 1);
    usb.bWriteReg(kRowPackets, p.tail);
    usb.bWriteReg(kFramePackets, static_cast<uint16_t>(p.packets));
  }

  // The mode's readout and board mode, one write at a time.
  void SendReadout(SteppedBulkListBoard& b, uint8_t mode) override {
    const uint8_t* v = d_.readouts[mode];
    std::vector<RegRow> rows;
    for (uint8_t i = 0; i < 5; ++i) rows.push_back(Page(0, static_cast<uint8_t>(0x03 + i), v[i]));
    rows.push_back({kMode, mode});
    WriteEach(b.Usb(), rows);
  }

  const Uncooled5440Desc& d_;
};

}  // namespace

ICam* NewUncooled5440Camera(const Uncooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Uncooled5440Board>(static_cast<CSonyCmos&>(usb), kBulk, kConsts);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Uncooled5440Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
