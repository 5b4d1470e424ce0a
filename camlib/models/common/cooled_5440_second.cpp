#include "models/common/cooled_5440_second.h"

#include <iterator>
#include <vector>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/common/cooled_5440.h"
#include "models/common/sensor_5440.h"
#include "models/sonycmos/sony_bulk.h"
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
constexpr uint16_t kSlots = ioboard::kSlots;              // the frame memory's slots, 0 in real time
constexpr uint16_t kTecVoltage = cooledreg::kTecVoltage;  // read latched
constexpr uint16_t kStartLine = 2320;

constexpr BoardChipCheck kOpen = {kChipRegister, kChipId, 100, 30, false, kVersionRegister, false, false, 2000};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 68, kStartLine};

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

}  // namespace

Cooled5440SecondBoard::Cooled5440SecondBoard(const Cooled5440Desc& desc, const CamModel* model, Implcfg* cfg,
                                             const char16_t* path)
    : LongExposureBoard(kBoard, model, cfg, path), desc_(desc), cooling_(BoardCooling::Writes::kSingle, true) {
  // Full size until the start writes one: the speed reads the window.
  StoreWindow(kFullWidth, kFullHeight, 0, 0);
}

// The later cooled boards' bits: reload and HDR factors, the tail light
// from version word 0x420.
uint32_t Cooled5440SecondBoard::GetCaps() {  // 3
  return BoardCapsOf(*this, {devcap::kReload | devcap::kHdrKb, devcap::kTailLight, 0x420});
}

HRESULT Cooled5440SecondBoard::SetExpoTime(uint32_t micros) {  // 13
  uint32_t n = cooled5440::ExposureLines(micros, lineLength_, 49);
  const uint8_t res = Resolution();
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
  return SendBulk(*this, list);
}

HRESULT Cooled5440SecondBoard::SetExpoGain(uint16_t gain) {  // 14
  const uint16_t code = ReciprocalGainCode(gain);
  BulkList list(kBoardTarget);
  list.Bridge(sensor5440::kGainLow, code & 0xFF).Bridge(sensor5440::kGainHigh, (code >> 8) & 0x07);
  return SendBulk(*this, list);
}

HRESULT Cooled5440SecondBoard::SetSpeed(uint16_t level) {  // 16
  slots_ = SendDdrFrame(*this, winW_, winH_, HighBitDepth(), realtime_);
  const uint32_t line = cooled5440::LineLength(level, Resolution(), Link(), HighBitDepth(), winW_);
  lineLength_ = static_cast<int32_t>(line);
  return bWriteReg(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
}

void Cooled5440SecondBoard::WriteModeTable() {
  const uint8_t res = Resolution();
  // Modes past the table read as the full resolution's program.
  const uint8_t* v = res >= 1 && res <= 3 ? sensor5440::kBinnedReadouts[res - 1] : sensor5440::kFullReadout;
  BulkList list(kBoardTarget);
  for (uint8_t i = 0; i < 5; ++i) list.Bridge(0x03 + i, v[i]);
  list.B(kMode, res <= 3 ? kBoardModes[res] : 0).B(kHighBitDepth, HighBitDepth() ? 1 : 0);
  SendBulk(*this, list);
  SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
}

HRESULT Cooled5440SecondBoard::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StopForWindow(w, h, x, y);
  const uint8_t res = Resolution();
  if (res <= 3) {
    const uint16_t* bias = kCropBias[res];
    BulkList list(kBoardTarget);
    list.B(kWinWidth, w >> 2).B(kWinHeight, h).B(kWinLeft, (x + bias[0]) >> 2).B(kWinTop, y + bias[1]);
    SendBulk(*this, list);
  }
  ReapplySpeed();
  return S_OK;
}

void Cooled5440SecondBoard::Redraw(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  SetWindow(w, h, x, y);
  if (!triggerMode) Trigger(0xFFFF);
}

HRESULT Cooled5440SecondBoard::WriteRoi(const RECT* rect) {  // 156
  const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
  Redraw(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
         static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  return S_OK;
}

void Cooled5440SecondBoard::SetHighBitDepth(bool high) {  // 20
  bWriteReg(kFlush, 1);
  host::SleepMs(1);
  bFifoReset();
  host::SleepMs(1);
  const bool wide = HighBitDepth();
  if (desc_.depthRedrawsWindow) {
    bWriteReg(kHighBitDepth, wide ? 1 : 0);
    ReapplySpeed();
    bWriteReg(kFlush, 0);
    Redraw(winW_, winH_, winX_, winY_);
    return;
  }
  if (Resolution() == 0) {
    BulkList list(kBoardTarget);
    list.Bridge(0x05, wide ? 0x03 : 0x01).Bridge(0x06, wide ? 0x30 : 0x20).Bridge(0x07, 0x50);
    SendBulk(*this, list);
  }
  bWriteReg(kHighBitDepth, high ? 1 : 0);
  bWriteReg(kFlush, 0);
}

void Cooled5440SecondBoard::SetTriggerMode() { cooled5440::SwitchTriggerMode(*this); }  // 22

HRESULT Cooled5440SecondBoard::Toggle() {
  static constexpr uint16_t kToggle[] = {kPauseRegister, 1, kFlush, 1, kPauseRegister, 1, kFlush, 0, kPauseRegister, 1};
  return bWriteRegTable(kToggle, static_cast<uint16_t>(std::size(kToggle)));
}

HRESULT Cooled5440SecondBoard::StopPart(uint16_t n) {
  BulkList stop(kBoardTarget);
  stop.B(kLongRun, 0).Bridge(0x08, 0x00).Bridge(0x00, 0x00).B(kGate, 0);
  if (n == 0)
    stop.Pause(1);
  else
    stop.B(kVideoMark, 1);
  HRESULT hr = S_OK;
  if ((hr = SendBulk(*this, stop)) < 0 || (hr = bFifoReset()) < 0 || (hr = Toggle()) < 0) return hr;
  return n == 0xFFFF ? bWriteReg(kGate, 0xFFFF) : S_OK;
}

HRESULT Cooled5440SecondBoard::StartLong() {
  HRESULT hr = S_OK;
  if ((hr = Send(*this, kArm)) < 0 || (hr = bFifoReset()) < 0) return hr;
  return Send(*this, kRun);
}

HRESULT Cooled5440SecondBoard::EndLong() {
  const BulkRecord off[] = {Board(kLongRun, 0), BridgeRecord(0x08, 0x00), BridgeRecord(0x00, 0x00)};
  const uint16_t pairs[] = {off[0].reg, off[0].value, off[1].reg, off[1].value, off[2].reg, off[2].value};
  return bWriteRegTable(pairs, static_cast<uint16_t>(std::size(pairs)));
}

HRESULT Cooled5440SecondBoard::ReArm(uint16_t n) {
  HRESULT hr = bWriteReg(kGate, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = bFifoReset()) < 0 || (hr = Toggle()) < 0) return hr;
  return bWriteReg(kGate, n);
}

HRESULT Cooled5440SecondBoard::Trigger(uint16_t n) { return LongReadoutTrigger(n, *this); }  // 23

// Every edge to 16 pixels; in every mode an empty rectangle is the row's
// whole frame and a window at least 256 x 32.
HRESULT Cooled5440SecondBoard::NormalizeRoi(RECT* rect) {  // 25
  if (!rect) return E_POINTER;
  static constexpr RoiRule kRule = {16, 16, kAllResolutions, 0, 0, 256, 32, false};
  NormalizeRoiRule(rect, kRule, Resolution(), RowWidth(), RowHeight());
  return S_OK;
}

HRESULT Cooled5440SecondBoard::SetLEDState(uint16_t, uint16_t state, uint16_t) {  // 26
  return WriteStatusLight(*this, state);
}

HRESULT Cooled5440SecondBoard::SetHeat(uint16_t level) { return cooling_.SetHeat(*this, level); }   // 32
HRESULT Cooled5440SecondBoard::SetTEC(int32_t on) { return cooling_.SetTec(*this, on != 0); }       // 33
HRESULT Cooled5440SecondBoard::SetTECTarget(int32_t t) { return cooling_.SetTecTarget(*this, t); }  // 34
HRESULT Cooled5440SecondBoard::SetFan(int32_t level) { return cooling_.SetFan(*this, level); }      // 35

HRESULT Cooled5440SecondBoard::SetBlackLevel(uint16_t level) {  // 37
  return cooled5440::WriteBlackLevel(*this, HighBitDepth(), level);
}

HRESULT Cooled5440SecondBoard::GetTemperature(int16_t* tenths) { return cooling_.Temperature(*this, tenths); }  // 38

HRESULT Cooled5440SecondBoard::SetRealtime(bool on) {  // 50
  realtime_ = on;
  return bWriteReg(kSlots, on ? 0 : slots_);
}

HRESULT Cooled5440SecondBoard::GetTecVoltage(uint32_t* voltage) {  // 83
  if (!voltage) return E_POINTER;
  *voltage = bReadRegLatched(kTecVoltage);
  return S_OK;
}

HRESULT Cooled5440SecondBoard::SetTailLight(int32_t on) {  // 121
  return WriteStatusLight(*this, static_cast<uint16_t>(on));
}

HRESULT Cooled5440SecondBoard::GetFpgaVersion(uint16_t* version) {  // 146
  if (!desc_.readsVersion) return GetStoredFpgaVersion(*this, version);
  if (!version) return E_POINTER;
  return bReadReg(kVersionRegister, version);
}

HRESULT Cooled5440SecondBoard::StartUp() {
  std::vector<BulkRecord> start = {Board(kGate, 0)};
  for (const RegRow& r : sensor5440::kSetup) start.push_back(Board(r.reg, r.value));
  start.push_back(kOutputOn);
  start.push_back(Board(kHighBitDepth, HighBitDepth() ? 1 : 0));
  start.insert(start.end(), std::begin(kLevels), std::end(kLevels));
  start.insert(start.end(), std::begin(kRestart), std::end(kRestart));
  HRESULT hr = SendBulk(*this, start.data(), start.size());
  if (hr < 0) return hr;
  WriteModeTable();
  if ((hr = SendWrite(0x0B, 1, kStartDone, true)) < 0) return hr;
  if ((hr = bWriteReg(kLongArm, 1)) < 0) return hr;
  if (!triggerMode && (hr = Trigger(0xFFFF)) < 0) return hr;
  return S_OK;
}

HRESULT Cooled5440SecondBoard::StandbySequence() { return bWriteReg(kGate, 0); }

}  // namespace vantrel
