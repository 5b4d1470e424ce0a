// The family camera of the cooled 5440 x 3648 sensor on the board with an
// I/O block (cooled_5440_io.h): the sensor's lists as bulk records through
// the bridge, the exposure in the sensor's shutter and the board's timing,
// the line of the bandwidth share and the precise rate's frame, the frame
// memory of the window, the I/O block's trigger and sequencer, and the
// cooler switched through its power register: the generic USB camera on
// the sensor's cooled board (board/cooled_io_board.h) and a sensor of
// its own.
#include "models/common/cooled_5440_io.h"

// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/cooled_io_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include <iterator>
#include <memory>
#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board_cooling.h"
#include "models/board/board_io_trigger.h"
#include "models/board/powered_cooling.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_bulk.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace rules = sensor5440;
namespace cool = poweredcooling::reg;

// The trailer's ticks a microsecond.
constexpr double kTickMHz = 100.04;

// Board registers.
constexpr uint16_t kGate = bulkreg::kFrameCounter;  // 0 output held, 0xFFFF running
constexpr uint16_t kHighBitDepth = bulkreg::kHighBitDepth, kMode = bulkreg::kReadout;
constexpr uint16_t kFrameHigh = bulkreg::kFrameLengthHigh, kFrameLow = bulkreg::kFrameLengthLow,
                   kLineLength = bulkreg::kLineLength;
constexpr uint16_t kWinWidth = bulkreg::kCropWidth, kWinHeight = bulkreg::kCropHeight, kWinLeft = bulkreg::kCropLeft,
                   kWinTop = bulkreg::kCropTop;
constexpr uint16_t kStream = ioboard::kStream;
// A sequencer entry's shutter (its bit 16) and gain.
constexpr uint16_t kEntryShutterTop = 0xEC47, kEntryGainHigh = wideio::kEntryGain, kEntryGain = wideio::kEntryGainLow,
                   kEntryIndex = ioboard::kSequencerIndex;
using bulk5440::kRestart, bulk5440::kRun, bulk5440::kRestartValue, bulk5440::kRunValue;

// The window's left bias by mode (the board's column unit is 4).
constexpr uint16_t kLeftBias[3] = {92, 48, 32};

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, 690, 3648, 1};
constexpr UsbModelConsts kConsts = SonyBulkConsts(cooled5440io::kChipId, kTickMHz);
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

CooledIoBoard& Own(AnyBoard& board) { return static_cast<CooledIoBoard&>(board); }

// The sensor: its shutter beside the board's timing, its gain, the line of
// the bandwidth share, the board's crop and frame memory of its window,
// the sequencer's entries, the mode programs, the start-ups of both board
// generations, the stop and the still switch. It keeps the window, the
// line, the mode's shortest frame and the share's base line. A sensor of
// its own: its rules (sensor_5440_rules.h) and its line, window and still
// standby (sensor_5440_bulk.h) are shared, its bridge programs and restarts
// are these boards' alone.
class Cooled5440IoSensor final : public Bulk5440Sensor {
 public:
  explicit Cooled5440IoSensor(const Cooled5440IoDesc& desc) : Bulk5440Sensor(kGate, kBulk.initialLine), d_(desc) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const rules::Exposure e = Expose(micros, s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, s.preciseRate, line_);
    const uint32_t shutterClocks = line_ * e.shutter;
    const uint64_t minFrameClocks = uint64_t{minFrame_} * line_;
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kShutterLow, e.shutter & 0xFF).Bridge(sensor5440::kShutterHigh, (e.shutter >> 8) & 0xFF);
    boardio::AddTimingRecords(list, {e.lines, e.frame, e.shutter, e.ticks, shutterClocks, minFrameClocks}, kFrameHigh,
                              kFrameLow);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = ReciprocalGainCode(gain);
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kGainLow, code & 0xFF).Bridge(sensor5440::kGainHigh, (code >> 8) & 0x07);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  // The board's depth switch; the line and the frame memory follow.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CooledIoBoard& b = Own(board);
    b.SwitchDepth(s.highBitDepth, [&] { Bandwidth(b, s.bandwidth, true, s); });
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    if (d_.fourthRevision) return false;
    const rules::Exposure e = Expose(micros, s);
    const uint32_t shutterClocks = line_ * e.shutter;
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(boardio::kEntryExposureHigh, e.ticks >> 16);
    list.B(boardio::kEntryExposureLow, e.ticks & 0xFFFF).B(kEntryShutterTop, 0).B(boardio::kEntryShutter, e.shutter);
    list.B(boardio::kEntryFrameHigh, e.frame >> 16).B(boardio::kEntryFrameLow, e.frame & 0xFFFF);
    list.B(boardio::kEntryShutterClocksHigh, shutterClocks >> 16);
    list.B(boardio::kEntryShutterClocksLow, shutterClocks & (d_.laterBoard ? 0xFFFF : 0x0FFF));
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }
  // One more than the direct gain's code.
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (d_.fourthRevision) return false;
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryGainHigh, 0).B(kEntryGain, ReciprocalGainCode(gain) + 1u);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  // The output held behind the sensor's set-up, the depth, the mode, the
  // levels and the restart into a running output, the stream; in trigger
  // mode the gate and source again.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = d_.laterBoard ? StartLater(Own(board), s) : StartUp(Own(board), s);
    return true;
  }

  // The output held and the sensor in standby around the mode's program;
  // the gain again, the sensor restarted into a running output.
  bool StillBegins(AnyBoard&, bool entering, const SensorState& s) override {
    rawStill_ = entering && s.stillRequest;
    return true;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    CooledIoBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    StandbyForStill(b, s);
    if (d_.laterBoard) {
      // One register at a time with the host's waits, the first failure
      // ending it.
      const BulkRecord on = BridgeRecord(kRestart, kRestartValue), off = BridgeRecord(kRestart, 0);
      const BulkRecord run = BridgeRecord(kRun, kRunValue);
      const uint16_t table[] = {on.reg,         on.value, kPauseRegister, 10,        off.reg, off.value,
                                kPauseRegister, 30,       run.reg,        run.value, kGate,   0xFFFF};
      const HRESULT hr = usb.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
      return hr < 0 ? hr : S_OK;
    }
    std::vector<BulkRecord> restart;
    AddRestart(restart, 10, 30);
    HRESULT hr = SendBulk(usb, restart.data(), restart.size());
    if (!d_.colour) return hr < 0 ? hr : S_FALSE;
    usb.IspEn(!rawStill_);
    return b.Flush();
  }

 private:
  rules::Exposure Expose(uint32_t micros, const SensorState& s) const {
    return rules::ExposureOf(micros, line_, s.preciseRate, static_cast<uint8_t>(s.resolution));
  }

  void WriteLine(CSonyCmos& usb, const SensorState&) override {
    usb.bWriteReg(kLineLength, static_cast<uint16_t>(line_));
  }

  // The board's crop, biased by mode, then the frame memory and its flush.
  void SetWindow(SteppedBulkListBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                 const SensorState& s) override {
    winW_ = w;
    winH_ = h;
    const uint8_t mode = Mode(s);
    BulkList list(kBoardTarget);
    list.B(kWinWidth, w / 4).B(kWinHeight, h).B(kWinLeft, (x + kLeftBias[mode]) / 4);
    list.B(kWinTop, y + d_.topBias[mode]);
    SendBulk(b.Usb(), list);
    SetFrameMemory(b, w, h, s);
    b.Flush();
  }

  // The frame memory's layout as the board generation takes it.
  void SetFrameMemory(SteppedBulkListBoard& b, uint32_t w, uint32_t h, const SensorState& s) override {
    if (d_.laterBoard) {
      SendDdrFrameRowPackets(b.Usb(), w, h, s.highBitDepth, s.realtime, &b.slots);
    } else {
      b.SetFrameMemorySplit(w, h, s.highBitDepth, s.realtime);
    }
  }

  // In trigger mode the gate and the stored source again, 5 ms, the flush.
  static void ArmInTriggerMode(CooledIoBoard& b, const SensorState& s) {
    if (!s.triggerMode) return;
    boardio::SetBoardTrigger(b.Usb(), 1, kGate);
    b.Io().SetTriggerSource(b.Io().triggerSource);
    host::SleepMs(5);
    b.Flush();
  }

  HRESULT StartUp(CooledIoBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    std::vector<BulkRecord> setUp = {Board(kGate, 0)};
    AddRows(setUp, d_.setUp);
    HRESULT hr = SendBulk(usb, setUp.data(), setUp.size());
    if (hr < 0 || (hr = usb.bWriteReg(kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(b, s);
    std::vector<BulkRecord> restart;
    AddRows(restart, d_.levels);
    AddRestart(restart, 5, 25);
    if ((hr = SendBulk(usb, restart.data(), restart.size())) < 0) return hr;
    if (d_.colour && (hr = usb.IspSetup(4, 2)) < 0) return hr;
    if ((hr = usb.bWriteReg(kStream, 1)) < 0) return hr;
    ArmInTriggerMode(b, s);
    return S_OK;
  }

  // The later board's start: the mode held, the output held, the set-up,
  // the depth, the levels and the sensor's restart in one list; the mode's
  // program; the output running, the processor, the stream.
  HRESULT StartLater(CooledIoBoard& b, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    constexpr uint8_t kStartUpMode = 3;
    std::vector<BulkRecord> start = {Board(kMode, kStartUpMode), Board(kGate, 0)};
    AddRows(start, d_.setUp);
    start.push_back(Board(kHighBitDepth, s.highBitDepth ? 1 : 0));
    AddRows(start, d_.levels);
    AddRestart(start, 5, 25);
    start.pop_back();  // the output runs after the mode's program
    HRESULT hr = SendBulk(usb, start.data(), start.size());
    if (hr < 0) return hr;
    WriteModeTable(b, s);
    if ((hr = usb.bWriteReg(kGate, 0xFFFF)) < 0) return hr;
    if (d_.colour && (hr = usb.IspSetup(4, 2)) < 0) return hr;
    if ((hr = usb.bWriteReg(kStream, 1)) < 0) return hr;
    ArmInTriggerMode(b, s);
    return S_OK;
  }

  static void AddRows(std::vector<BulkRecord>& out, const RowTable& rows) {
    for (uint16_t i = 0; i < rows.count; ++i) out.push_back(Board(rows.rows[i].reg, rows.rows[i].value));
  }
  // The sensor restarted with the board's pauses, then its run and the
  // output running.
  static void AddRestart(std::vector<BulkRecord>& out, uint16_t firstMs, uint16_t secondMs) {
    out.insert(out.end(), {BridgeRecord(kRestart, kRestartValue), BulkPause(firstMs), BridgeRecord(kRestart, 0),
                           BulkPause(secondMs), BridgeRecord(kRun, kRunValue), Board(kGate, 0xFFFF)});
  }

  // The mode's readout and board mode in one list.
  void SendReadout(SteppedBulkListBoard& b, uint8_t mode) override {
    const uint8_t* v = d_.readouts[mode];
    BulkList list(kBoardTarget);
    for (uint8_t i = 0; i < 5; ++i) list.Bridge(0x03 + i, v[i]);
    list.B(kMode, mode);
    SendBulk(b.Usb(), list);
  }

  const Cooled5440IoDesc& d_;
  bool rawStill_ = false;  // the still switch's way in asked for a raw still
};

}  // namespace

ICam* NewCooled5440IoCamera(const Cooled5440IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    const CooledIoBoardDesc board =
        cooled5440io::Desc(desc.colour, desc.pulseAsRecords, desc.laterBoard, desc.fourthRevision);
    return std::make_unique<CooledIoBoard>(static_cast<CSonyCmos&>(usb), kBulk, kConsts, rules::kLineMHz, board);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Cooled5440IoSensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
