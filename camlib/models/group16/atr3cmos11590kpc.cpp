// ATR3CMOS11590KPC's camera: the generic USB camera holding the
// first-generation Sony board (the capability rule, the stored version, the
// cooled revision's real-time switch and the 0x4700 boards' cooling,
// first_board_extras.h) and this 0x294A sensor of its own. No sensor of the
// line takes its lines from the bandwidth and its frames from the precise
// frame rate, nor switches its timing, trigger and stop between two board
// generations by the FPGA version word; the sensor's own rules
// (sensor_294a_rules.h) and lists (sensor_294a_lists.h) are the line's.
#include "models/group16/atr3cmos11590kpc.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/first_board_extras.h"
#include "models/board/sony_board_consts.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_first.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group16::atr3cmos11590kpc {
namespace {

namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

// The new board's frame gate, line and frame registers (the I/O-line
// board's places).
constexpr uint16_t kGate = ioboard::kGate, kLine = ioboard::kLineLength;
constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
// The sensor's shutter keeps 8 lines from the frame's end in every mode.
constexpr uint32_t kMargin = 8;
// The slowest frame rate's frame, in lines of the line base.
constexpr uint64_t kSlowestFrameLines = 65520;
// The software source's trigger mode, in which the old board's start waits
// for a trigger's restart.
constexpr uint8_t kSoftwareTrigger = 1;

// By board (old, new), row (slow, fast), mode (0 and 1, 2, 3): the line at
// 100 % bandwidth {8 bits, high bit depth}, in clocks of the board.
constexpr uint32_t kLineBase[2][2][3][2] = {
    {{{5000, 10000}, {2700, 5400}, {1200, 2400}}, {{1320, 2640}, {720, 1440}, {520, 980}}},
    {{{4400, 8800}, {2400, 4800}, {1740, 3480}}, {{440, 880}, {240, 480}, {174, 348}}}};

// The start's analogue list: 145 pairs, registers 0x3047 to 0x3C01 then
// 0x3134 to 0x3143; the 140 between these are not known here.
constexpr RegRow kAnalogue[] = {{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24},
                                Unknown(140),   {0x3142, 0x5F}, {0x3143, 0x00}};
// The wake-up: 20 ms, the sensor out of standby, 110 ms.
constexpr RegRow kWake[] = {Pause(20), {0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00}, Pause(110)};
// The readout lists by mode.
constexpr RowTable kModes[4] = {Rows(s294::kN8), Rows(s294::kK1), Rows(s294::kR2), Rows(s294::kR3)};
constexpr const s294::WindowForm* kForms[4] = {&s294::k2808QuarterForm, &s294::k2160QuarterForm, &s294::kBinnedForm,
                                               &s294::kBinnedForm};
constexpr uint16_t kMinHeight[2] = {1392, 1080};
constexpr int32_t kMinWidth = 120;

constexpr SonyBoardSensor kBoard = {s294::kOpenFirst, 0, 68, 2320};
// 0x20000 from the capability byte 56 on that the open reads.
constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(68);
  c.chipId = s294::kChipId;
  c.tickMHz = 100.0;
  return c;
}

// Lines from the bandwidth, frames from the precise rate, and timing,
// trigger and stop switched by the FPGA version: no sensor of the line.
class Sensor11590kpc : public Sensor294aFirst {
 public:
  explicit Sensor11590kpc(SonyFirstBoard& board) : Sensor294aFirst(board) {}

  uint32_t Modes() const override { return std::size(kModes); }

  UsbModelConsts FrameConsts(uint16_t) override { return Consts(); }
  // On the old board in a trigger mode the stream stops after each frame;
  // the next trigger's restart starts it again.
  void FrameRead(int result) override {
    if (result != 1 || NewBoard() || !triggerMode_) return;
    board_.Write(br::kHighBitDepth, board_.Camera().HighBitDepth() ? 1 : 0);
    board_.LegacyStep(0);
    cam_.bFifoReset();
  }

  // Lines of the board's clock in a frame the precise rate stretches: the
  // new board takes the frame, the sensor the held shutter; the old board's
  // sensor both, past 65,535 lines in thousands of lines.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(micros, s);
    return true;
  }

  // Doubled out of low conversion gain, in coarse steps of 2, 4 and 8.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Rows(s294::GainRows(s294::GainOf(gain, board_.Camera().ConversionGain() != 0, true), true));
    return true;
  }

  // The start reads the new sample width itself.
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.LegacyStep(0);
    Restart(s);
    return true;
  }

  // The new board gates its frames; the old one stops its stream and, in
  // video mode, starts it again through the whole start-up.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    triggerMode_ = s.triggerMode;
    if (NewBoard()) {
      if (s.triggerMode) {
        board_.Write(kGate, 0);
        cam_.DdrFlush();
      } else {
        board_.Write(kGate, kGateOpen);
      }
      return true;
    }
    board_.Write(br::kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(20);
    board_.LegacyStep(0);
    host::SleepMs(20);
    cam_.bFifoReset();
    host::SleepMs(30);
    if (!s.triggerMode) Restart(s);
    return true;
  }

  // The new board lets `count` frames through its gate. The old board
  // restarts its stream through the whole start-up for the next frame; a
  // start-up that failed is the trigger's failure (the stream is started
  // all the same, as it would be after any restart). Its count of 0 is the
  // stop: the stream stopped and flushed, with no restart to read out one
  // more frame.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    triggerMode_ = s.triggerMode;
    if (NewBoard()) {
      board_.Write(kGate, 0);
      board_.Write(kGate, count);
      *out = S_OK;
      return true;
    }
    if (count == 0) {
      *out = StopForTrigger();
      return true;
    }
    restartPending_ = true;
    board_.LegacyStep(0);
    cam_.DdrFlush();
    const HRESULT hr = Restart(s);
    restartPending_ = false;
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const uint8_t res = Res(s);
    *rect = s294::NormalizeRect(*rect, res, s.triggerMode != 0, static_cast<int32_t>(s.rowWidth),
                                static_cast<int32_t>(s.rowHeight), kMinWidth, kMinHeight[res ? 1 : 0]);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    board_.WriteSensor(sr::kHighGain, (mode & 0xFF) ? 1 : 0);
    *hr = board_.Camera().GainAgain();
    return true;
  }

  bool MaxFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t clocks = uint64_t{vmaxMin_} * static_cast<uint32_t>(lineLength_);
    *rate = clocks ? static_cast<uint32_t>(RateNumerator() / clocks) : 0;
    return true;
  }
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = static_cast<uint32_t>(RateNumerator() / (uint64_t{lineBase_} * kSlowestFrameLines) + 1);
    return true;
  }

  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = SetBandwidth(percent, apply, s);
    return true;
  }

  // The start-up, then the fan at its level.
  HRESULT Init(Board&, const SensorState& s) override {
    triggerMode_ = s.triggerMode;
    const HRESULT hr = ProgramSensor(s);
    if (hr < 0) return hr;
    return board_.Write(br::kFan, board_.Camera().Fan());
  }

  HRESULT Stop(Board&) override {
    board_.Write(br::kFan, 0);
    if (!NewBoard()) return board_.WriteSensor(sr::kMaster, sr::kMasterStopped);
    board_.Write(kGate, 0);
    return board_.WriteSensor(sr::kStandby, 0x13);
  }

  // The still's resolution programmed by the whole start-up.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    board_.WriteSensor(sr::kMaster, sr::kMasterStopped);
    return ProgramSensor(s);
  }

 private:
  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }
  bool NewBoard() const { return board_.OpenVersion() >= kNewBoard; }
  uint32_t Clock() const { return NewBoard() ? 20 : 60; }
  uint32_t RateNumerator() const { return Clock() * 10000000u; }

  template <size_t N>
  HRESULT Rows(const RowList<N>& rows) {
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }
  template <size_t N>
  HRESULT Rows(const RegRow (&rows)[N]) {
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  HRESULT Expose(uint32_t micros, const SensorState& s) {
    const uint32_t lines = std::max(LinesHalfUp(micros, Clock(), lineLength_), 1u);
    uint32_t frame = vmaxMin_;
    const uint32_t rate = s.preciseRate;
    if (rate) frame = std::max(vmaxMin_, RateNumerator() / (rate * static_cast<uint32_t>(lineLength_)));
    if (!NewBoard()) return Rows(s294::ExposureRows(s294::ExposureOfLines(lines, {frame, kMargin})));
    uint32_t shutter = kMargin;
    if (lines < frame - kMargin)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFFFu - kMargin ? 0xFFFFFFFFu : lines + kMargin;
    board_.Write(kFrameHigh, static_cast<uint16_t>(frame >> 16));
    board_.Write(kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
    return Rows(s294::HeldShutterRows(shutter));
  }

  // The shortest frame of the window, the line base of board, row, mode and
  // sample width, the line at `percent` (1 % as 2 %); the new board times
  // its line itself and gives the sensor a fixed one. With `apply` the
  // precise rate again, and with it the exposure.
  HRESULT SetBandwidth(uint32_t percent, bool apply, const SensorState& s) {
    const uint8_t res = Res(s);
    vmaxMin_ = res < 2 ? winHeight_ / 2u + 100 : 1200;
    const bool high = s.highBitDepth, newBoard = NewBoard(), link = s.usb3;
    const uint32_t base = kLineBase[newBoard ? 1 : 0][link ? 1 : 0][res < 2 ? 0 : res - 1][high ? 1 : 0];
    lineBase_ = link || !high ? base : base * 2;
    const uint32_t p = percent & 0xFF;
    const uint32_t line = LineAtBandwidth(lineBase_, p == 1 ? 2 : p);
    lineLength_ = static_cast<int32_t>(line);
    HRESULT hr;
    if (newBoard) {
      board_.Write(kLine, static_cast<uint16_t>(line));
      hr = Rows(s294::LineRows(res < 2 && high ? 2600 : 1300));
    } else {
      hr = Rows(s294::LineRows(line));
    }
    if (hr < 0) return hr;
    if (apply) board_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The whole start-up with the stream stopped, the camera's window, 10
  // ms, the flush, the stream; the start-up's result.
  HRESULT Restart(const SensorState& s) {
    const HRESULT hr = ProgramSensor(s);
    cam_.RewriteRoi();
    host::SleepMs(10);
    cam_.DdrFlush();
    board_.LegacyStep(3);
    return hr;
  }

  // The settle of a start: 300 ms on the fast row, else by mode and depth.
  static uint16_t SettleMs(const SensorState& s) {
    constexpr uint16_t kFastMs = 300;
    if (s.usb3) return kFastMs;
    const uint8_t res = Res(s);
    return s294::Usb2SettleMs(res < 2 ? 0 : res, 0, s.highBitDepth);
  }

  HRESULT ProgramSensor(const SensorState& s) {
    // On the old board in software-trigger mode only a trigger's restart
    // programs the sensor.
    const bool newBoard = NewBoard();
    if (!newBoard && s.triggerMode == kSoftwareTrigger && !restartPending_) return S_OK;
    CameraSide& camera = board_.Camera();
    const RegRow board[] = {vantrel::Pause(50),
                            {br::kMode, Res(s)},
                            vantrel::Pause(10),
                            {br::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)},
                            vantrel::Pause(50)};
    HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board));
    if (hr < 0) return hr;
    if ((hr = Rows(s294::HeldResetRows(camera.ConversionGain() ? 1 : 0))) < 0) return hr;
    if ((hr = BoardList(s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    board_.WriteSensor(sr::kStandby, sr::kStandbyPowerUp);
    board_.WriteSensor(sr::kStandbyA, 0);
    board_.WriteSensor(sr::kStandbyB, 0);
    if ((hr = BoardList(kAnalogue)) < 0) return hr;
    WriteModeTable(s);
    board_.Write(br::kStart, 1);
    camera.Expose(100);
    camera.GainAgain();
    if (newBoard && (hr = board_.Write(kGate, s.triggerMode ? 0 : kGateOpen)) < 0) return hr;
    if ((hr = Rows(kWake)) < 0) return hr;
    board_.WriteSensor(sr::kMaster, newBoard ? 0x10 : 0x20);
    board_.WriteSensor(0x3017, newBoard ? 0xAB : 0xA8);
    camera.ExposeAgain();
    host::SleepMs(SettleMs(s));
    return board_.IspSetup(2, 2);
  }

  template <size_t N>
  HRESULT BoardList(const RegRow (&rows)[N]) {
    return board_.BoardList(rows, static_cast<uint16_t>(N));
  }

  // The mode's list (its failure ends the list alone), then its whole frame
  // as the window.
  void WriteModeTable(const SensorState& s) {
    const RowTable& list = kModes[ModeIndex(s)];
    board_.BoardList(list.rows, list.count);
    SetWindow(board_, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window list (modes 0 and 1) and the board's window of the
  // mode's form, the packet layout, then the bandwidth again.
  HRESULT SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winHeight_ = h;
    const s294::Window win = s294::WindowOf(*kForms[ModeIndex(s)], w, h, x, y);
    if (win.sensor.size()) Rows(win.sensor);
    for (int i = 0; i < 4; ++i) board_.Write(br::kWindow[i], win.board[i]);
    WritePackets(w, h, s.highBitDepth);
    return SetBandwidth(s.bandwidth, true, s);
  }

  // A row in packets of 512 bytes: the layout word, then the frame's
  // packets in two words; the last write's result.
  HRESULT WritePackets(uint16_t w, uint16_t h, bool high) {
    const s294::Packets p = s294::PacketsOf(w, high, false);
    const uint32_t packets = uint32_t{h} * p.perRow;
    board_.Write(br::kPacketRow, p.layout);
    board_.Write(br::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    return board_.Write(br::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  int32_t lineLength_ = kBoard.initialLine;
  uint16_t winHeight_ = 2808;
  uint32_t vmaxMin_ = 1200;
  uint32_t lineBase_ = 736;
  uint8_t triggerMode_ = 0;      // the trigger mode last switched or started in
  bool restartPending_ = false;  // a trigger's restart lets the start-up run in trigger mode
};

}  // namespace

ICam* NewAtr3cmos11590kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.caps = &kCaps;
  form.storedVersion = true;
  form.tec = &cooled4700::kTecFanOffE000;
  form.cooledRealtime = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor(
                          [form](CUsb& usb) {
                            return NewCooled4700Board(usb, kBoard, form, {true, true});
                          },
                          [](SonyFirstBoard& board) { return std::make_unique<Sensor11590kpc>(board); }));
}

}  // namespace vantrel::group16::atr3cmos11590kpc
