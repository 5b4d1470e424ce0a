#include "models/common/cooled_5440_second.h"

#include <iterator>
#include <memory>
#include <vector>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/boards/board27_map.h"
#include "models/common/cooled_5440.h"
#include "models/common/sensor_5440.h"
#include "models/common/usb_camera.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// Board registers of the second generation.
constexpr uint16_t kChipRegister = 0xFF00, kChipId = 0x183A, kVersionRegister = 0xFE00;
constexpr uint16_t kGate = board27::kGate;  // 0 stop, 0xFFFF continuous, n frames
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth, kMode = board27::kReadoutMode;
constexpr uint16_t kFrameHigh = board27::kFrameHigh, kFrameLow = board27::kFrameLow, kLineLength = board27::kLineLength;
constexpr uint16_t kWinWidth = board27::kCropWidth, kWinHeight = board27::kCropHeight, kWinLeft = board27::kCropLeft,
                   kWinTop = board27::kCropTop;
constexpr uint16_t kFlush = ioboard::kFlushStrobe;        // 1, then 0 around a restart
constexpr uint16_t kLongRun = 0x1F03, kLongArm = 0x1F09;  // the long readout's run and arm
constexpr uint16_t kStartDone = ioboard::kStream;         // sent as a request of its own
constexpr uint16_t kVideoMark = 0xFFFF;                   // the video stop's last record, a board write
constexpr uint16_t kStartLine = 2320;

// The later cooled boards' bits: reload and HDR factors, the tail light
// from version word 0x420.
constexpr devcap::CapsRule kCaps = {devcap::kReload | devcap::kHdrKb, devcap::kTailLight, 0x420};

// The open: chip 0x183A in 0xFF00, then the version word in 0xFE00, which
// the boards that read it anew read there; the gate the long readout's
// trigger on the sensor's lists.
constexpr LongReadoutBoardForm BoardForm(bool readsVersion) {
  LongReadoutBoardForm f;
  f.open = {kChipRegister, kChipId, 100, 30, false, kVersionRegister, false, false, 2000};
  f.storedVersion = !readsVersion;
  f.versionRegister = kVersionRegister;
  f.laterCooling = true;
  f.caps = &kCaps;
  f.gate = LongGate::kLongReadout;
  return f;
}
constexpr LongReadoutBoardForm kBoards[2] = {BoardForm(false), BoardForm(true)};

// The whole frame until the start writes a window.
constexpr uint16_t kFullWidth = 5440, kFullHeight = 3648;

// The board's mode number by readout mode.
constexpr uint16_t kBoardModes[4] = {0, 3, 1, 2};
// The crop's left and top bias by mode.
constexpr uint16_t kCropBias[4][2] = {{92, 41}, {100, 15}, {48, 15}, {32, 15}};

// The long readout armed (one frame through the gate, the arm toggled),
// then run (the sensor's trigger bit, the flush toggle, one frame, the
// sensor's long readout).
constexpr BulkRecord kArm[] = {
    BridgeRecord(0x08, 0x00), Board(kLongArm, 0), Board(kGate, 0),   Board(kGate, 1), BulkPause(10),
    Board(kGate, 0),          BulkPause(1),       Board(kLongArm, 1)};
constexpr BulkRecord kRun[] = {BulkPause(1),  BridgeRecord(0x08, 0x01), Board(kLongRun, 1), Board(kFlush, 1),
                               BulkPause(1),  Board(kFlush, 0),         BulkPause(1),       Board(kGate, 1),
                               BulkPause(10), BridgeRecord(0x00, 0x10), Board(kLongRun, 1)};
static_assert(std::size(kArm) == 8 && std::size(kRun) == 11, "the long readout's lists");

// The start-up's rows after the sensor's set-up: its output on, then
// (after the board's sample width) its levels and window rows cleared, and
// its restart with the board's pauses into a running gate.
constexpr BulkRecord kOutputOn = BridgeRecord(0x02, 0x00);
constexpr BulkRecord kLevels[] = {BridgeRecord(0x08, 0x00), BridgeRecord(0x0D, 0x00), BridgeRecord(0x0E, 0x00),
                                  BridgeRecord(0x0F, 0x00), BridgeRecord(0x10, 0x00), BridgeRecord(0x11, 0x00),
                                  BridgeRecord(0x1A, 0x01), BridgeRecord(0x45, 0x01), BridgeRecord(0x6F, 0x00),
                                  BridgeRecord(0x70, 0x00), BridgeRecord(0x71, 0x00), BridgeRecord(0x72, 0x00)};
constexpr BulkRecord kRestart[] = {BridgeRecord(0x00, 0x02), BulkPause(5),
                                   BridgeRecord(0x00, 0x00), BulkPause(25),
                                   BridgeRecord(0x01, 0x11), Board(kGate, 0xFFFF)};
static_assert(1 + std::size(sensor5440::kSetup) + 2 + std::size(kLevels) + std::size(kRestart) == 48,
              "the start-up list has 48 records");

template <size_t N>
HRESULT Send(CSonyCmos& cam, const BulkRecord (&records)[N]) {
  return SendBulk(cam, records, N);
}

// The second generation's sensor: the first one's program as bulk records
// to the renumbered board, with frame lengths by resolution and the board's
// own long-readout arm and run; a sensor of its own as no named rule holds
// that frame rule or program.
class Cooled5440SecondSensor : public LongTriggerSensor {
 public:
  Cooled5440SecondSensor(LongReadoutBoard& board, const Cooled5440Desc& desc)
      : LongTriggerSensor(board, kFullWidth, kFullHeight, kStartLine), desc_(desc) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint32_t n = cooled5440::ExposureLines(micros, lineLength_, 49);
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res == 1 && n < 8) n = 8;
    const cooled5440::Frame f = cooled5440::FrameOf(n, res == 0   ? uint32_t{winH_} + 80
                                                       : res == 1 ? 2240u
                                                       : res == 2 ? 3713u
                                                                  : 3744u);
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kShutterLow, f.shutter & 0xFF)
        .Bridge(sensor5440::kShutterHigh, (f.shutter >> 8) & 0xFF)
        .B(kFrameHigh, f.length >> 16)
        .B(kFrameLow, f.length & 0xFFFF);
    *hr = SendBulk(Cam(), list);
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = ReciprocalGainCode(gain);
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kGainLow, code & 0xFF).Bridge(sensor5440::kGainHigh, (code >> 8) & 0x07);
    *hr = SendBulk(Cam(), list);
    return true;
  }

  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    board_.SlotsAre(SendDdrFrame(Cam(), winW_, winH_, s.highBitDepth, board_.Realtime()));
    const uint32_t line =
        cooled5440::LineLength(level, static_cast<uint8_t>(s.resolution), s.usb3, s.highBitDepth, winW_);
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
    return true;
  }

  bool SwitchDepth(class Board& board, const SensorState& s) override {
    board.Write(kFlush, 1);
    host::SleepMs(1);
    Cam().bFifoReset();
    host::SleepMs(1);
    const bool wide = s.highBitDepth;
    if (desc_.depthRedrawsWindow) {
      board.Write(kHighBitDepth, wide ? 1 : 0);
      Camera().ReapplySpeed();
      board.Write(kFlush, 0);
      Redraw(winW_, winH_, winX_, winY_, s);
      return true;
    }
    if (s.resolution == 0) {
      BulkList list(kBoardTarget);
      list.Bridge(0x05, wide ? 0x03 : 0x01).Bridge(0x06, wide ? 0x30 : 0x20).Bridge(0x07, 0x50);
      SendBulk(Cam(), list);
    }
    board.Write(kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    board.Write(kFlush, 0);
    return true;
  }

  // Every edge to 16 pixels; in every mode an empty rectangle is the row's
  // whole frame and a window at least 256 x 32.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    static constexpr RoiRule kRule = {16, 16, kAllResolutions, 0, 0, 256, 32, false};
    NormalizeRoiRule(rect, kRule, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = cooled5440::WriteBlackLevel(Cam(), s.highBitDepth, level);
    return true;
  }

  // A window changed outside the start: video runs again at once, since no
  // start follows to open the stream; in trigger mode it waits for the
  // next trigger.
  bool WriteWindow(class Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    Redraw(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
           static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = S_OK;
    return true;
  }

  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override {
    *got = board.ReadTrailedFrame(frame, width, height, expoMax, abort, true, kTickMHz);
    return true;
  }

  HRESULT Stop(class Board& board) override { return board.Write(kGate, 0); }

 protected:
  // The board's crop of w x h at x, y (biased by readout mode) on a stopped
  // stream, then the speed with its frame memory again. The stream stays
  // stopped until the next trigger or start (the mode program's window is
  // followed by the start's own). No result.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override;

 private:
  static constexpr double kTickMHz = 180.0;
  HRESULT StartUp(class Board& board, const SensorState& s) override;
  void WriteModeTable(const SensorState& s);
  void Redraw(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    SetWindow(w, h, x, y, s);
    if (!s.triggerMode) board_.Trigger(0xFFFF);
  }
  // The flush toggle between pauses of 1 ms; the first failure.
  HRESULT Toggle();
  // The trigger's lists.
  HRESULT StopPart(uint16_t n) override;
  HRESULT StartLong() override;
  HRESULT EndLong() override;
  HRESULT ReArm(uint16_t n) override;

  const Cooled5440Desc& desc_;
};

void Cooled5440SecondSensor::WriteModeTable(const SensorState& s) {
  const auto res = static_cast<uint8_t>(s.resolution);
  // Modes past the table read as the full resolution's program.
  const uint8_t* v = res >= 1 && res <= 3 ? sensor5440::kBinnedReadouts[res - 1] : sensor5440::kFullReadout;
  BulkList list(kBoardTarget);
  for (uint8_t i = 0; i < 5; ++i) list.Bridge(0x03 + i, v[i]);
  list.B(kMode, res <= 3 ? kBoardModes[res] : 0).B(kHighBitDepth, s.highBitDepth ? 1 : 0);
  SendBulk(Cam(), list);
  SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
}

HRESULT Cooled5440SecondSensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  StopForWindow(w, h, x, y);
  const auto res = static_cast<uint8_t>(s.resolution);
  if (res <= 3) {
    const uint16_t* bias = kCropBias[res];
    BulkList list(kBoardTarget);
    list.B(kWinWidth, w >> 2).B(kWinHeight, h).B(kWinLeft, (x + bias[0]) >> 2).B(kWinTop, y + bias[1]);
    SendBulk(Cam(), list);
  }
  Camera().ReapplySpeed();
  return S_OK;
}

HRESULT Cooled5440SecondSensor::Toggle() {
  static constexpr uint16_t kToggle[] = {kPauseRegister, 1, kFlush, 1, kPauseRegister, 1, kFlush, 0, kPauseRegister, 1};
  return Cam().bWriteRegTable(kToggle, static_cast<uint16_t>(std::size(kToggle)));
}

HRESULT Cooled5440SecondSensor::StopPart(uint16_t n) {
  BulkList stop(kBoardTarget);
  stop.B(kLongRun, 0).Bridge(0x08, 0x00).Bridge(0x00, 0x00).B(kGate, 0);
  if (n == 0)
    stop.Pause(1);
  else
    stop.B(kVideoMark, 1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(Cam(), stop)) < 0 || (hr = Cam().bFifoReset()) < 0 || (hr = Toggle()) < 0) return hr;
  return n == 0xFFFF ? board_.Write(kGate, 0xFFFF) : S_OK;
}

HRESULT Cooled5440SecondSensor::StartLong() {
  HRESULT hr = S_OK;
  if ((hr = Send(Cam(), kArm)) < 0 || (hr = Cam().bFifoReset()) < 0) return hr;
  return Send(Cam(), kRun);
}

HRESULT Cooled5440SecondSensor::EndLong() {
  const BulkRecord off[] = {Board(kLongRun, 0), BridgeRecord(0x08, 0x00), BridgeRecord(0x00, 0x00)};
  const uint16_t pairs[] = {off[0].reg, off[0].value, off[1].reg, off[1].value, off[2].reg, off[2].value};
  return Cam().bWriteRegTable(pairs, static_cast<uint16_t>(std::size(pairs)));
}

HRESULT Cooled5440SecondSensor::ReArm(uint16_t n) {
  HRESULT hr = board_.Write(kGate, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = Cam().bFifoReset()) < 0 || (hr = Toggle()) < 0) return hr;
  return board_.Write(kGate, n);
}

HRESULT Cooled5440SecondSensor::StartUp(class Board& board, const SensorState& s) {
  std::vector<BulkRecord> start = {Board(kGate, 0)};
  for (const RegRow& r : sensor5440::kSetup) start.push_back(Board(r.reg, r.value));
  start.push_back(kOutputOn);
  start.push_back(Board(kHighBitDepth, s.highBitDepth ? 1 : 0));
  start.insert(start.end(), std::begin(kLevels), std::end(kLevels));
  start.insert(start.end(), std::begin(kRestart), std::end(kRestart));
  HRESULT hr = SendBulk(Cam(), start.data(), start.size());
  if (hr < 0) return hr;
  WriteModeTable(s);
  if ((hr = Cam().SendWrite(0x0B, 1, kStartDone, true)) < 0) return hr;
  if ((hr = board.Write(kLongArm, 1)) < 0) return hr;
  if (!s.triggerMode && (hr = board.Trigger(0xFFFF)) < 0) return hr;
  return S_OK;
}

}  // namespace

ICam* NewCooled5440SecondCamera(const Cooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model) {
  const LongReadoutBoardForm& form = kBoards[desc.readsVersion ? 1 : 0];
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([&form](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
                                      [&desc](LongReadoutBoard& board) {
                                        return std::make_unique<Cooled5440SecondSensor>(board, desc);
                                      }));
}

}  // namespace vantrel
