// ATR3CMOS11590KPC's camera. A class of its own: no family camera of the
// 0x294A sensor takes its lines from the bandwidth and its frames from the
// precise frame rate, nor switches its timing, trigger and stop between two
// board generations by the FPGA version word; the sensor's own rules
// (sensor_294a_rules.h) and lists (sensor_294a_lists.h) are the line's.
#include "models/group16/atr3cmos11590kpc.h"

#include <algorithm>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_4700.h"
#include "models/common/first_cooled_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel::group16::atr3cmos11590kpc {
namespace {

namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

// The new board's frame gate, line and frame registers.
constexpr uint16_t kGate = ioboard::kGate, kLine = 0x8000, kFrameHigh = 0x4000, kFrameLow = 0x5000;
constexpr uint16_t kGateOpen = 0xFFFF;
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

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(68);
  c.chipId = s294::kChipId;
  c.tickMHz = 100.0;
  return c;
}

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  // On the old board in a trigger mode the stream stops after each frame;
  // the next trigger's restart starts it again.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    const int result = UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
    if (result == 1 && !NewBoard() && triggerMode) {
      bWriteReg(br::kHighBitDepth, HighBitDepth() ? 1 : 0);
      bLegacyInit(0);
      bFifoReset();
    }
    return result;
  }
  void IspEnable() override { UsbIspEnable(*this, kUsb); }  // PlBase 4

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  // Lines of the board's clock in a frame the precise rate stretches: the
  // new board takes the frame, the sensor the held shutter; the old board's
  // sensor both, past 65,535 lines in thousands of lines.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = std::max(LinesHalfUp(micros, Clock(), lineLength_), 1u);
    uint32_t frame = vmaxMin_;
    const uint32_t rate = Pl().preciseRate;
    if (rate) frame = std::max(vmaxMin_, RateNumerator() / (rate * static_cast<uint32_t>(lineLength_)));
    if (!NewBoard()) return Sensor(s294::ExposureRows(s294::ExposureOfLines(lines, {frame, kMargin})));
    uint32_t shutter = kMargin;
    if (lines < frame - kMargin)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFFFu - kMargin ? 0xFFFFFFFFu : lines + kMargin;
    bWriteReg(kFrameHigh, static_cast<uint16_t>(frame >> 16));
    bWriteReg(kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
    return Sensor(s294::HeldShutterRows(shutter));
  }

  // Doubled out of low conversion gain, in coarse steps of 2, 4 and 8.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return Sensor(s294::GainRows(s294::GainOf(gain, Pl().GetCG() != 0, true), true));
  }

  // The start reads the new sample width itself.
  void SetHighBitDepth(bool) override {  // 20
    bLegacyInit(0);
    Restart();
  }

  // The new board gates its frames; the old one stops its stream and, in
  // video mode, starts it again through the whole start-up.
  void SetTriggerMode() override {  // 22
    if (NewBoard()) {
      if (triggerMode) {
        bWriteReg(kGate, 0);
        DdrFlush();
      } else {
        bWriteReg(kGate, kGateOpen);
      }
      return;
    }
    bWriteReg(br::kHighBitDepth, HighBitDepth() ? 1 : 0);
    host::SleepMs(20);
    bLegacyInit(0);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
    if (!triggerMode) Restart();
  }

  // The new board lets `count` frames through its gate. The old board
  // restarts its stream through the whole start-up for the next frame; a
  // start-up that failed is the trigger's failure (the stream is started
  // all the same, as it would be after any restart).
  HRESULT Trigger(uint16_t count) override {  // 23
    if (NewBoard()) {
      bWriteReg(kGate, 0);
      bWriteReg(kGate, count);
      return S_OK;
    }
    restartPending_ = true;
    bLegacyInit(0);
    DdrFlush();
    const HRESULT hr = Restart();
    restartPending_ = false;
    return hr < 0 ? hr : S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return S_OK;
    const uint8_t res = Resolution();
    *rect = s294::NormalizeRect(*rect, res, triggerMode != 0, static_cast<int32_t>(RowWidth()),
                                static_cast<int32_t>(RowHeight()), kMinWidth, kMinHeight[res ? 1 : 0]);
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, cooled4700::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return cooled4700::SetTecTarget(*this, target); }         // 34

  // 20 ms first; any level runs the fan; 0 powers the TEC down, then the
  // fan and the TEC off 20 ms apart. The first failure ends it.
  HRESULT SetFan(int32_t level) override {  // 35
    host::SleepMs(20);
    if (level) return bWriteReg(cooled4700::reg::kFan, 0);
    HRESULT hr = bWritePowerReg(0, cooled4700::reg::kPower);
    if (hr < 0) return hr;
    static constexpr RegRow kOff[] = {
        vantrel::Pause(20), {firstcooled::reg::kFanOff, 0}, vantrel::Pause(20), {cooled4700::reg::kTecOff, 0}};
    hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kOff));
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteSonyI2C(sr::kHighGain, (mode & 0xFF) ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  // The converter woken while the TEC is unpowered (a failed wake-up is no
  // reading).
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return ReadLatchedTemperature(*this, cooled4700::reg::kTemperature, powerSwitch != 0, tenths);
  }

  HRESULT SetRealtime(bool on) override { return firstcooled::SetRealtime(*this, on ? 1 : 0); }  // 50

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t clocks = uint64_t{vmaxMin_} * static_cast<uint32_t>(lineLength_);
    return clocks ? static_cast<uint32_t>(RateNumerator() / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(RateNumerator() / (uint64_t{lineBase_} * kSlowestFrameLines) + 1);
  }

  // The shortest frame of the window, the line base of board, row, mode and
  // sample width, the line at `percent` (1 % as 2 %); the new board times
  // its line itself and gives the sensor a fixed one. With `apply` the
  // precise rate again, and with it the exposure.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const uint8_t res = Resolution();
    vmaxMin_ = res < 2 ? winHeight_ / 2u + 100 : 1200;
    const bool high = HighBitDepth(), newBoard = NewBoard();
    const uint32_t base = kLineBase[newBoard ? 1 : 0][Link() ? 1 : 0][res < 2 ? 0 : res - 1][high ? 1 : 0];
    lineBase_ = Link() || !high ? base : base * 2;
    const uint32_t p = percent & 0xFF;
    const uint32_t line = LineAtBandwidth(lineBase_, p == 1 ? 2 : p);
    lineLength_ = static_cast<int32_t>(line);
    HRESULT hr;
    if (newBoard) {
      bWriteReg(kLine, static_cast<uint16_t>(line));
      hr = Sensor(s294::LineRows(res < 2 && high ? 2600 : 1300));
    } else {
      hr = Sensor(s294::LineRows(line));
    }
    if (hr < 0) return hr;
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, cooled4700::reg::kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The start-up, then the fan at its level.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const HRESULT hr = InitSensor();
    if (hr < 0) return hr;
    return bWriteReg(br::kFan, static_cast<uint16_t>(Pl().fan));
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(br::kFan, 0);
    if (!NewBoard()) return bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
    bWriteReg(kGate, 0);
    return bWriteSonyI2C(sr::kStandby, 0x13);
  }

  // The still's resolution programmed by the whole start-up.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
    return InitSensor();
  }

 private:
  bool NewBoard() const { return fpgaVersion >= kNewBoard; }
  uint32_t Clock() const { return NewBoard() ? 20 : 60; }
  uint32_t RateNumerator() const { return Clock() * 10000000u; }

  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows) {
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }
  template <size_t N>
  HRESULT Sensor(const RegRow (&rows)[N]) {
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The whole start-up with the stream stopped, the camera's window, 10
  // ms, the flush, the stream; the start-up's result.
  HRESULT Restart() {
    const HRESULT hr = InitSensor();
    RewriteRoi();
    host::SleepMs(10);
    DdrFlush();
    bLegacyInit(3);
    return hr;
  }

  // The settle of a start: 300 ms on the fast row, else by mode and depth.
  uint16_t SettleMs() {
    constexpr uint16_t kFastMs = 300;
    if (Link()) return kFastMs;
    const uint8_t res = Resolution();
    return s294::Usb2SettleMs(res < 2 ? 0 : res, 0, HighBitDepth());
  }

  HRESULT InitSensor() {
    // On the old board in software-trigger mode only a trigger's restart
    // programs the sensor.
    const bool newBoard = NewBoard();
    if (!newBoard && triggerMode == kSoftwareTrigger && !restartPending_) return S_OK;
    const RegRow board[] = {vantrel::Pause(50),
                            {br::kMode, Resolution()},
                            vantrel::Pause(10),
                            {br::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)},
                            vantrel::Pause(50)};
    HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board));
    if (hr < 0) return hr;
    if ((hr = Sensor(s294::HeldResetRows(Pl().GetCG() ? 1 : 0))) < 0) return hr;
    if ((hr = SendPairRows(*this, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    bWriteSonyI2C(sr::kStandby, sr::kStandbyPowerUp);
    bWriteSonyI2C(sr::kStandbyA, 0);
    bWriteSonyI2C(sr::kStandbyB, 0);
    if ((hr = SendPairRows(*this, kAnalogue)) < 0) return hr;
    WriteModeTable();
    bWriteReg(br::kStart, 1);
    SetExpoTime(100);
    Pl().CallExpoProcGain();
    if (newBoard && (hr = bWriteReg(kGate, triggerMode ? 0 : kGateOpen)) < 0) return hr;
    if ((hr = Sensor(kWake)) < 0) return hr;
    bWriteSonyI2C(sr::kMaster, newBoard ? 0x10 : 0x20);
    bWriteSonyI2C(0x3017, newBoard ? 0xAB : 0xA8);
    Pl().CallExpoProcTime();
    host::SleepMs(SettleMs());
    return IspSetup(2, 2);
  }

  // The mode's list (its failure ends the list alone), then its whole frame
  // as the window.
  void WriteModeTable() {
    const RowTable& list = kModes[std::min<uint8_t>(Resolution(), 3)];
    SendPairRows(*this, list.rows, list.count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window list (modes 0 and 1) and the board's window of the
  // mode's form, the packet layout, then the bandwidth again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winHeight_ = h;
    const s294::Window win = s294::WindowOf(*kForms[std::min<uint8_t>(Resolution(), 3)], w, h, x, y);
    if (win.sensor.size()) Sensor(win.sensor);
    for (int i = 0; i < 4; ++i) bWriteReg(br::kWindow[i], win.board[i]);
    WritePackets(w, h);
    return SetBandwidth(Pl().bandwidth, true);
  }

  // A row in packets of 512 bytes: the layout word, then the frame's
  // packets in two words; the last write's result.
  HRESULT WritePackets(uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, HighBitDepth(), false);
    const uint32_t packets = uint32_t{h} * p.perRow;
    bWriteReg(br::kPacketRow, p.layout);
    bWriteReg(br::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    return bWriteReg(br::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  uint16_t winHeight_ = 2808;
  uint32_t vmaxMin_ = 1200;
  uint32_t lineBase_ = 736;
  bool restartPending_ = false;  // a trigger's restart lets the start-up run in trigger mode
};

}  // namespace

ICam* NewAtr3cmos11590kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos11590kpc
