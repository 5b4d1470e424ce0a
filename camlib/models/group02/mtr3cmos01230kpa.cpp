// MTR3CMOS01230KPA: a colour 1280 x 960 Sony sensor (12 bits) behind the
// board's bridge registers, read in full or as a 640 x 480 mode, with the
// camera's I/O lines. Its line clock and its I/O clock are both 24.609 MHz;
// the board keeps the frame length (0x4000/0x5000) and the line length
// (0x8000), the sensor only the shutter; the trigger gate stops and frees
// the frame counter in 0x0A00. The sensor's main start-up program is known
// only in part: the camera runs against the simulator only.
// The camera is the generic USB camera on the board-timed bulk-list board
// (board/board_timed_board.h), its gate on this board's frame counter, and
// a sensor of its own: no other model of the family has it, so named rules
// for its shutter, gain and window would each serve this one model.
#include <cmath>
#include <cstdint>
#include <memory>

// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/stepped_bulk_list_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/line_bulk_sensor.h"

#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/board/board_timed_board.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/mtr3cmos01230kpa.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace m = group02::mtr3cmos01230kpa;
namespace sr = m::sensor;
using m::Sen;
using m::board::kFrameCounter;
using sr::kBeforePrograms, sr::kBlackHigh, sr::kBlackLow, sr::kHighGain, sr::kOutputStopped, sr::kStandby;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr boardio::Clocks kClocks = {24.609, 246090000, 24.609, 8, 8};
constexpr SonyBulkSensor kSensor = {m::kTarget, 320, 32, false, false, true, 1008, 960, 1};
constexpr UsbModelConsts kConsts = SonyBulkConsts(m::kOpen.id, 100.0);
constexpr double kIoClockMHz = 24.609;

// Gain in 0.1 dB; below unity is unity.
uint16_t GainCode(uint16_t percent) {
  const double code = std::log10(percent * 0.01) * 200;
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

// Board rows one write at a time, pauses on the device clock.
HRESULT Run(CUsb& usb, const RegRow* rows, uint16_t count, ProgramEnd end) {
  return RunProgramWith({ProgramTarget::kBoard, end, rows, count},
                        [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
}
template <size_t N>
HRESULT Run(CUsb& usb, const RegRow (&rows)[N], ProgramEnd end) {
  return Run(usb, rows, static_cast<uint16_t>(N), end);
}

// The sensor: its held shutter beside the board's timing, its held gain,
// its black level, its window with the board's crop, the mode tables, the
// start-up, the stop and the still switch. It keeps the window, the line
// and the shortest frame the board's timing reads. A class of its own: no
// named rule writes a shutter held beside a board's timing with this
// sensor's gain and window, and no other model has the sensor.
class Mtr3cmos01230kpaSensor final : public LineBulkSensor<BoardTimedBulkBoard> {
 public:
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const boardio::Timing t = TimingOf(micros, s);
    BulkList list(m::kTarget, false);
    list.Bridge(sr::kHold, 1).Bridge(sr::kShutter, t.shutter).Bridge(sr::kShutter + 1, t.shutter >> 8);
    list.Bridge(sr::kShutter + 2, t.shutter >> 16).Bridge(sr::kHold, 0);
    boardio::AddTimingRecords(list, t, ioboard::kFrameLengthHigh, ioboard::kFrameLengthLow);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain);
    const RegRow rows[] = {Sen(sr::kHold, 1), Sen(sr::kGainLow, code & 0xFF), Sen(sr::kGainHigh, (code >> 8) & 0xFF),
                           Sen(sr::kHold, 0)};
    *hr = Run(Own(board).Usb(), rows, ProgramEnd::kStops);
    return true;
  }

  // The depth switch with the stream held and the frame memory reset.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Own(board);
    boardio::SwitchSampleWidth(
        b.Usb(), s.askedHighBitDepth, [&] { Bandwidth(b, s.bandwidth, true, s); }, kFrameCounter);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = Own(board).Usb().bWriteSensor8(kHighGain, mode ? 0x11 : 0x01);
    return true;
  }

  // Nine bits reach the sensor: a quarter of the level at high depth, six
  // times it (in 16 bits) at 8.
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const uint16_t v = s.highBitDepth ? static_cast<uint16_t>(level >> 2) : static_cast<uint16_t>(level * 6);
    usb.bWriteSensor8(kBlackLow, v & 0xFF);
    *hr = usb.bWriteSensor8(kBlackHigh, (v >> 8) & 1);
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = boardio::MaxFrameRate(minFrame_, line_, kClocks);
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = 1;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(Own(board), percent, apply, s);
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = boardio::SetSequencerTiming(Own(board).Usb(), index, TimingOf(time, s));
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Own(board).Usb(), index, GainCode(gain));
    return true;
  }

  // The rectangle (all zero: the mode's whole frame).
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    RECT r = rect;
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(s.rowWidth), static_cast<int32_t>(s.rowHeight)};
    *hr = SetWindow(Own(board), static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    usb.bWriteSensor8(kBeforePrograms, 1);
    usb.bWriteSensor8(kStandby, 1);
    usb.bWriteSensor8(kOutputStopped, 1);
    if ((hr = Run(usb, m::kClocksRows, ProgramEnd::kStops)) < 0 ||
        (hr = Run(usb, m::kMainProgram, ProgramEnd::kStops)) < 0) {
      *out = hr;
      return true;
    }
    usb.bWriteReg(bulkreg::kGainMode, 0);
    usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteModeTable(b, s);
    if ((hr = Run(usb, m::kReadoutRows, ProgramEnd::kStops)) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(30);
    usb.bWriteSensor8(kOutputStopped, 0);
    if ((hr = usb.IspSetup(1, 4)) < 0) {
      *out = hr;
      return true;
    }
    *out = usb.bWriteReg(ioboard::kStream, 1);
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    CSonyCmos& usb = Own(board).Usb();
    usb.bWriteReg(kFrameCounter, 0);
    usb.bWriteReg(kFrameCounter, 0);
    const HRESULT hr = usb.bWriteSensor8(kOutputStopped, 1);
    host::SleepMs(20);
    return hr;
  }

  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Own(board);
    b.Usb().bWriteSensor8(kStandby, 1);
    host::SleepMs(20);
    WriteModeTable(b, s);
    host::SleepMs(20);
    b.Usb().bWriteSensor8(kStandby, 0);
    host::SleepMs(20);
    return S_OK;
  }

 private:
  boardio::Timing TimingOf(uint32_t micros, const SensorState& s) const {
    return boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, kClocks);
  }

  // The mode's shortest frame, the frame memory, the line of the share;
  // with `apply` the precise rate again.
  HRESULT Bandwidth(BoardTimedBulkBoard& b, uint32_t percent, bool apply, const SensorState& s) {
    const bool full = s.resolution == 0;
    minFrame_ = winH_ + (full ? 40 : 60);
    FrameMemory(b, s);
    if (s.usb3)
      baseLine_ = full ? 408 : 360;
    else
      baseLine_ = (full ? 4080 : 3600) * (s.highBitDepth ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    b.Usb().bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    if (apply) b.Camera().ApplyPreciseRate();
    return S_OK;
  }

  void FrameMemory(BoardTimedBulkBoard& b, const SensorState& s) {
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
  }

  HRESULT SetWindow(BoardTimedBulkBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    CSonyCmos& usb = b.Usb();
    if (s.resolution == 0) {
      RowList<12> rows;
      rows.Add(Wide(sr::kLeft, x, 2, 0x07));
      rows.Add(Wide(sr::kTop, y, 2, 0x03));
      rows.Add(Wide(sr::kColumns, w + 16u, 2, 0x07));
      rows.Add(Wide(sr::kRows, h + 16u, 2, 0x03));
      for (RegRow& r : rows) r = Sen(r.reg, static_cast<uint8_t>(r.value));
      using namespace ioboard;  // NOLINT: the crop
      const RegRow board[] = {
          {kCropWidth, static_cast<uint16_t>(w / 4)}, {kCropHeight, h}, {kCropLeft, 2}, {kCropTop, 22}};
      for (const RegRow& r : board) rows.Add(r);
      Run(usb, rows.data(), rows.size(), ProgramEnd::kQuiet);
    } else {
      using namespace ioboard;  // NOLINT: the crop
      const RegRow rows[] = {{kCropWidth, static_cast<uint16_t>(w / 4)},
                             {kCropHeight, h},
                             {kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                             {kCropTop, static_cast<uint16_t>(y + 10)}};
      Run(usb, rows, ProgramEnd::kQuiet);
    }
    FrameMemory(b, s);
    return Bandwidth(b, s.bandwidth, true, s);
  }

  // The mode's registers (a failed write ends them), then its full window.
  void WriteModeTable(BoardTimedBulkBoard& b, const SensorState& s) {
    const uint8_t res = s.resolution == 0 ? 0 : 1;
    b.Usb().bWriteReg(bulkreg::kReadout, res);
    Run(b.Usb(), m::kModeRows[res], ProgramEnd::kQuiet);
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  uint32_t line_ = kSensor.initialLine;
  uint32_t minFrame_ = 1250;
  uint32_t baseLine_ = 450;
  uint32_t winW_ = 0, winH_ = kSensor.initialHeight;
};

}  // namespace

ICam* CreateMtr3cmos01230kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<BoardTimedBulkBoard>(static_cast<CSonyCmos&>(usb), kSensor, kConsts, m::kOpen, kIoClockMHz,
                                                 kFrameCounter);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Mtr3cmos01230kpaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
