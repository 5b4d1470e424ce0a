// The cameras of the Sony sensors behind the first cooled board revision's
// bridge (first_bridged_sensor.h): the generic USB camera holding the
// first-generation Sony board (its trailer, the reloaded program's
// capability, the cooled revision's TEC block, fan, woken thermometer,
// heater, real-time switch and the later boards' flush; a TEC limit of the
// model's through first_board_extras.h) and this sensor. A sensor of its own:
// its exposure also writes the board's exposure length, and every window
// change rewrites the board's packet layout between flush strobes and
// applies line and exposure again; no sensor description holds these.
// Every write is one board request through the bridge.
#include <cstdint>
#include <memory>

// Ahead of the bridged sensor's names: the bulk records' Board() beside them
// hides the board's class from then on.
#include "models/board/sony_first_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/first_board_steps.h"

#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/boards/sony_boards.h"
#include "models/common/first_bridged_sensor.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/bridged_bulk_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace sen = bridged;
using namespace firststeps;
using AnyBoard = class Board;

// The board's registers these cameras write besides the family's.
namespace reg {
constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the resolution index
constexpr uint16_t kExposureHigh = ioboard::kExposureHigh, kExposureLow = ioboard::kExposureLow;  // (t - 5) x 20
constexpr uint16_t kCropLeft = ioboard::kCropLeft, kCropTop = ioboard::kCropTop;
// The first boards count a frame in rows of packets (a row's rest in 8 bytes
// << 8 | its whole 512-byte blocks, then the frame's packets); the later ones
// as the I/O-line boards do, a line's 1024-byte packets then the frame's.
constexpr uint16_t kPacketRow = rowpackets::kRowPackets, kPackets = rowpackets::kFramePackets;
constexpr uint16_t kLaterPacketRow = ioboard::kPacketTail, kLaterPacketsLow = ioboard::kPackets,
                   kLaterPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kStart = ioboard::kStream;
}  // namespace reg

namespace sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 stopped, 0 running
}  // namespace sensor

constexpr uint32_t kClockMHz = 20;     // line and exposure clocks per microsecond
constexpr uint16_t kOtherLine = 2000;  // the line of another speed or resolution

// The capability word of the boards that reload their program: from
// version 0x102 on.
constexpr devcap::CapsRule kReloadCaps = {0, devcap::kReload, 0x102, true};

// Rows to the board one at a time; the first failure ends them.
template <size_t N>
HRESULT Write(AnyBoard& board, const RegRow (&rows)[N]) {
  return Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}
HRESULT Program(AnyBoard& board, const RowTable& rows) {
  return Run(board, vantrel::Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
}
HRESULT Write(AnyBoard& board, const RegRow& row) { return board.Write(row.reg, row.value); }

// Its exposure also writes the board's exposure length and a window change
// rewrites the packet layout between flush strobes; no description holds it.
class FirstBridged : public ListSensor {
 public:
  // The window starts as the whole frame: a bit-depth switch before the
  // first start writes it.
  explicit FirstBridged(const FirstBridgedSensor& d)
      : ListSensor(false),
        d_(d),
        line_(d.board.initialLine),
        winW_(d.fullWidth),
        winH_(d.fullHeight),
        frameBase_(d.fullHeight) {}

  uint32_t Modes() const override { return d_.readoutCount; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Exposure(board, micros, s);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RegRow rows[] = {Sen(sen::kHold, 1), Sen(sen::kGain, code & 0xFF), Sen(sen::kGain + 1, (code >> 8) & 1),
                           Sen(sen::kHold, 0)};
    *hr = Write(board, rows);
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Speed(board, level, s);
    return true;
  }

  // The stream stopped and the frame memory held around the depth asked
  // for and the window again; the stream goes on unless in a trigger mode.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    const RegRow stop[] = {{sonyreg::kGate, 0}, {reg::kFlushStrobe, 1}, Pause(1)};
    Write(board, stop);
    First(board).Cam().bFifoReset();
    host::SleepMs(1);
    board.Write(sonyreg::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    SetWindow(board, s, winW_, winH_, winX_, winY_);
    board.Write(reg::kFlushStrobe, 0);
    host::SleepMs(1);
    if (s.triggerMode) return true;
    if (d_.depthTriggers)
      board.Trigger(0xFFFF);
    else
      board.Write(sonyreg::kGate, 0xFFFF);
    return true;
  }

  // The later boards flush their frame memory in the switch; the earlier
  // ones switch as the board does.
  bool SwitchTriggerMode(AnyBoard& board, const SensorState& s) override {
    if (!Later(board)) return false;
    board.Trigger(s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    HRESULT hr = S_OK;
    board.FlushFrameMemory(&hr);
    First(board).Cam().bFifoReset();
    host::SleepMs(30);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, d_.roi, s.resolution, d_.fullWidth, d_.fullHeight);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Write(board, Sen(sen::kHighGain, mode ? 1 : 0));
    *hr = Camera(board).GainAgain();
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t v, const SensorState& s, HRESULT* hr) override {
    const uint16_t level = s.highBitDepth ? v : static_cast<uint16_t>(v << 4);
    Write(board, Sen(sen::kBlackLow, level & 0xFF));
    *hr = Write(board, Sen(sen::kBlackHigh, (level >> 8) & 0x0F));
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    board.Write(sonyreg::kGate, 0);
    return board.SetFan(0);
  }

  // A still at the other resolution while the stream runs, on the models
  // that switch it: the gate shut and the sensor in standby, the readout,
  // its window and line, the exposure again (a quarter of it binned where
  // the description says so), the sensor and the gate running again (even
  // in a trigger mode); USB 2.0 gives the board half a second more. A
  // failing table ends only itself.
  bool StillBegins(AnyBoard&, bool, const SensorState& s) override {
    stillFrom_ = Res(s);
    return d_.switchesStill;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    const uint32_t t = Camera(board).ExposureTime();
    const RegRow stop[] = {{sonyreg::kGate, 0}, Sen(sensor::kStandby, 1), Pause(20)};
    Write(board, stop);
    WriteModeTable(board, s);
    Speed(board, s.speed, s);
    host::SleepMs(5);
    // In 32 bits, as the sensor's exposure is kept.
    if (d_.stillRescales) Exposure(board, (stillFrom_ ? t * 4 : t) >> (Res(s) ? 2 : 0), s);
    const RegRow run[] = {Sen(sensor::kStandby, 0), Pause(20), {sonyreg::kGate, 0xFFFF}};
    Write(board, run);
    if (!s.usb3) host::SleepMs(500);
    return S_OK;
  }

 private:
  static bool LaterAt(const FirstBridgedSensor& d, uint16_t version) { return d.laterBoard && version >= d.laterBoard; }
  bool Later(AnyBoard& board) const { return LaterAt(d_, First(board).OpenVersion()); }

  const FirstBridgedReadout& Readout(AnyBoard& board, const SensorState& s) const {
    const FirstBridgedReadout* readouts = Later(board) && d_.laterReadouts ? d_.laterReadouts : d_.readouts;
    return readouts[ModeIndex(s)];
  }

  HRESULT Exposure(AnyBoard& board, uint32_t micros, const SensorState& s) {
    const FirstBridgedReadout& r = Readout(board, s);
    // The sensor adds 5 us: the time after them, in 32 bits.
    const uint32_t t = micros - 5;
    uint32_t lines = line_ ? LinesHalfUp(t, kClockMHz, line_) : 1;
    if (lines == 0) lines = 1;
    const uint32_t longest = 0xFFFFFFFFu - r.shutterMin;
    uint32_t frame = r.frameBase ? r.frameBase : frameBase_ + r.frameAdd, shutter = r.shutterMin;
    if (lines < frame - r.shutterMin)
      shutter = frame - lines;
    else
      frame = lines >= longest ? longest : lines + r.shutterMin;
    const uint32_t length = t * kClockMHz;
    const RegRow rows[] = {Sen(sen::kHold, 1),
                           Sen(sen::kShutter, shutter & 0xFF),
                           Sen(sen::kShutter + 1, (shutter >> 8) & 0xFF),
                           Sen(sen::kShutter + 2, (shutter >> 16) & 0xFF),
                           Sen(sen::kHold, 0),
                           {sonyreg::kFrameLengthHigh, static_cast<uint16_t>(frame >> 16)},
                           {sonyreg::kFrameLengthLow, static_cast<uint16_t>(frame & 0xFFFF)},
                           {reg::kExposureHigh, static_cast<uint16_t>(length >> 16)},
                           {reg::kExposureLow, static_cast<uint16_t>(length & 0xFFFF)}};
    return Write(board, rows);
  }

  // The line by speed, link and depth, then the exposure in force again.
  HRESULT Speed(AnyBoard& board, uint16_t level, const SensorState& s) {
    const bool fast = s.usb3, wide = s.highBitDepth;
    int32_t line = kOtherLine;
    if (level < 3 && Res(s) < d_.readoutCount) {
      const FirstBridgedReadout& r = Readout(board, s);
      line = fast && wide && !d_.doublesWide ? r.wideFast[level] : r.lines[level][fast ? 0 : 1];
    }
    if (wide && (!fast || d_.doublesWide)) line *= 2;
    line_ = line;
    board.Write(sonyreg::kLineLength, static_cast<uint16_t>(line));
    return Exposure(board, Camera(board).ExposureTime(), s);
  }

  HRESULT Init(AnyBoard& board, const SensorState& s) override {
    HRESULT hr = Program(board, d_.setUp);
    if (hr < 0 || (hr = Program(board, d_.clocks)) < 0) return hr;
    board.Write(sonyreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = Program(board, d_.levels)) < 0) return hr;
    Write(board, Sen(sen::kHighGain, Camera(board).ConversionGain()));
    WriteModeTable(board, s);
    if ((hr = Program(board, d_.wake)) < 0) return hr;
    if (d_.afterWake.count) Run(board, vantrel::Program(ProgramTarget::kBoard, ProgramEnd::kEach, d_.afterWake));
    if (d_.writesReadout) board.Write(reg::kReadout, Res(s));
    Exposure(board, 1000, s);
    if (d_.freeStartMs) {
      if ((hr = board.Trigger(0xFFFF)) < 0) return hr;
      host::SleepMs(d_.freeStartMs);
      if (s.triggerMode && (hr = board.Trigger(0)) < 0) return hr;
    } else if (!s.triggerMode && (hr = board.Trigger(0xFFFF)) < 0) {
      return hr;
    }
    host::SleepMs(10);
    return board.Write(reg::kStart, 1);
  }

  // The current resolution's readout list (none beyond the described ones),
  // its whole window at 0, 0 and the speed again.
  void WriteModeTable(AnyBoard& board, const SensorState& s) {
    if (Res(s) < d_.readoutCount) Program(board, Readout(board, s).mode);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
    Camera(board).ReapplySpeed();
  }

  // The board's packets of a line between the flush strobes: 512 bytes
  // (the rest in 8-byte units, a packet count of 16 bits), or on the later
  // boards 1024 (the rest in 8 or 16-byte units, a packet more only from 4
  // or 8 of them; the count in two words).
  void WritePackets(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h) {
    const bool wide = s.highBitDepth;
    if (!Later(board)) {
      const uint32_t blocks = wide ? w >> 8 : w >> 9, rest = wide ? (w >> 2) & 0x3F : (w >> 3) & 0x3F;
      board.Write(reg::kPacketRow, static_cast<uint16_t>((rest << 8) + blocks));
      board.Write(reg::kPackets, static_cast<uint16_t>(h * (blocks + (rest ? 1 : 0))));
      return;
    }
    const uint32_t blocks = wide ? w >> 9 : w >> 10, rest = wide ? w & 0x1FF : w & 0x3FF;
    const uint32_t unit = wide ? rest >> 3 : rest >> 4;
    const uint32_t packets = uint32_t{h} * (blocks + (rest >= (wide ? 4u : 8u) ? 1 : 0));
    board.Write(reg::kLaterPacketRow, static_cast<uint16_t>((unit << 8) | blocks));
    board.Write(reg::kLaterPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    board.Write(reg::kLaterPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  // The window (the sensor's, or the board's crop of a fixed frame), the
  // speed (and so the exposure) again for its frame length, and the board's
  // packets of one line between the flush strobes.
  HRESULT SetWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w, winH_ = h, winX_ = x, winY_ = y;
    if (Res(s) < d_.readoutCount && !Readout(board, s).crop) {
      const FirstBridgedReadout& r = Readout(board, s);
      const uint16_t width = static_cast<uint16_t>(w + 16), height = static_cast<uint16_t>(h + 8);
      const RegRow rows[] = {Sen(sen::kWindowMode, 3),
                             Sen(sen::kWindow, x & 0xFF),
                             Sen(sen::kWindow + 1, (x >> 8) & 0x1F),
                             Sen(sen::kWindow + 2, y & 0xFF),
                             Sen(sen::kWindow + 3, (y >> 8) & 0x0F),
                             Sen(sen::kWindow + 4, width & 0xFF),
                             Sen(sen::kWindow + 5, (width >> 8) & 0x1F),
                             Sen(sen::kWindow + 6, height & 0xFF),
                             Sen(sen::kWindow + 7, (height >> 8) & 0x0F),
                             {sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {sonyreg::kCropHeight, h},
                             {reg::kCropLeft, r.cropLeft},
                             {reg::kCropTop, r.cropTop}};
      Write(board, rows);
    } else if (Res(s) < d_.readoutCount) {
      const FirstBridgedReadout& r = Readout(board, s);
      const RegRow rows[] = {Sen(sen::kWindowMode, 0),
                             Sen(sen::kWindowMode + 1, 0),
                             {sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                             {sonyreg::kCropHeight, h},
                             {reg::kCropLeft, static_cast<uint16_t>(x / 4 + r.cropLeft)},
                             {reg::kCropTop, static_cast<uint16_t>(y + r.cropTop)}};
      Run(board, vantrel::Program(ProgramTarget::kBoard, d_.laterBoard ? ProgramEnd::kEach : ProgramEnd::kStops, rows));
    }
    frameBase_ = h;
    Camera(board).ReapplySpeed();
    board.Write(reg::kFlushStrobe, 1);
    WritePackets(board, s, w, h);
    return board.Write(reg::kFlushStrobe, 0);
  }

  const FirstBridgedSensor& d_;
  int32_t line_;
  uint16_t winW_, winH_, winX_ = 0, winY_ = 0;
  uint32_t frameBase_;  // the window height the frame length starts from
  uint8_t stillFrom_ = 0;
};

}  // namespace

ICam* NewFirstBridgedCamera(const FirstBridgedSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &sensor.frames;
  if (sensor.reloadCaps) form.caps = &kReloadCaps;
  form.storedVersion = !sensor.readsFpgaVersion;
  form.tec = &firstcooled::kTec;
  form.wokenTemperature = true;
  form.splitHeater = sensor.heater;
  form.cooledRealtime = true;
  // The later boards flush their frame memory, the earlier ones nothing.
  form.flushStrobe = sensor.laterBoard != 0;
  form.flushFrom = sensor.laterBoard;
  form.tecLimitValue = sensor.limitValue;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&sensor, form](CUsb& usb) { return NewSonyFirstBoard(usb, sensor.board, form); },
                       [&sensor] { return std::make_unique<FirstBridged>(sensor); }});
}

}  // namespace vantrel
