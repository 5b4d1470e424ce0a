// ATR3CMOS08290KPF's camera. A class of its own on SonyBoard<>: it keeps
// ATR3CMOS08290KPC's sensor programs, shutter, gain, line table, cooling
// and open (models/common/sensor_485a.h, cooled_4700.h), but its board has
// no I/O block, so that camera's I/O-line base does not hold it: the gate
// alone is the trigger, the board's frame and the exposure's clocks are its
// only timing, a trigger-mode start primes one short frame, and its packet
// form and crop origin (by firmware revision) are its own.
#include "models/group16/atr3cmos08290kpf.h"

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/first_cooled_board.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos08290kpf {
namespace {

namespace sen = sensor485a::reg;

constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the sensor's readout mode on the board

// A trigger-mode start's priming frame: 100 us, whose 3478 clocks the
// board is told.
constexpr uint32_t kPrimeMicros = 100;

constexpr SonyBoardSensor kBoard = {cooled4700::kOpen, 0, 68, 1000};
constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0, 0xFFFF, 100.0};
// Rows 0 to 4 of the whole frame, x and width in 24s, y and height in 4s;
// the whole-frame mode at least 312 x 372.
constexpr RoiRule kRoi = {24, 4, 1u, 0, 0, 312, 372, false};
// The fan's power-down on the 0x4700 boards: the TEC block unpowered, then
// the fan (0xE000) and the TEC (0xF000) off.
constexpr poweredcooling::TecBlock kFanBlock = {cooled4700::reg::kPower,
                                                cooled4700::reg::kFan,
                                                cooled4700::reg::kTecDrive,
                                                cooled4700::reg::kTecLimit,
                                                48,
                                                cooled4700::reg::kTecOff,
                                                true,
                                                firstcooled::reg::kFanOff};

// clang-format off
// The black level's start value, the sensor running, 20 ms.
constexpr RegRow kRun[] = {{0x30DC, 0x0F}, {0x30DD, 0x00}, {sen::kStandby, 0x00}, Pause(20)};
// The gate: one frame released.
constexpr RegRow kOneFrame[] = {{ioboard::kGate, 0}, {ioboard::kGate, 1}, {ioboard::kGate, 0}};
// clang-format on

class Camera : public SonyBoard<Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(kFrames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  // 0x20000 from the capability byte 56 on that the open reads.
  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  // The shutter in the sensor's hold, then the board's frame and the
  // exposure's clocks; the sensor's failure ends it before the board.
  HRESULT SetExpoTime(uint32_t time) override { return Expose(TimingOf(time)); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return sensor485a::WriteGain(*this, sensor485a::GainCode(gain));
  }

  // The window's packets (their results dropped), the speed's line, the
  // board's pace word, whose result is the slot's.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool high = HighBitDepth();
    const PacketLayout p = LayoutOf(PacketRule::kRowHalfKiloPackets, width_, height_, high ? 2 : 1);
    bWriteReg(sensor485a::board::kPacketRest, p.tail);
    bWriteReg(sensor485a::board::kPackets, LowWord(p.packets));
    bWriteReg(sensor485a::board::kPacketsHigh, LowWord(p.packets >> 16));
    line_ = sensor485a::LineOfSpeed(level, Link(), Binned(), high);
    bWriteReg(sensor485a::board::kLineLength, LowWord(line_));
    return bWriteReg(sensor485a::board::kLinePace, sensor485a::board::kPaceValue);
  }

  // Video: the gate open. A trigger mode: one frame of 100 us released
  // through the gate, the real exposure and gain again, the frame memory
  // flushed (its failure returned). Then the stream.
  HRESULT StartStep() override {  // 19
    if (!triggerMode) {
      bWriteReg(ioboard::kGate, 0xFFFF);
    } else {
      Expose(TimingOf(kPrimeMicros));
      Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kOneFrame));
      Pl().CallExpoProcBoth();
      host::SleepMs(5);
      const HRESULT hr = DdrFlush();
      if (hr < 0) return hr;
    }
    return bWriteReg(ioboard::kStream, 1);
  }

  // The stream halted while the sample width and the speed for it change,
  // the frame memory flushed.
  void SetHighBitDepth(bool high) override {  // 20
    gatedio::SwitchSampleWidthHalted(*this, Pl(), high, [] {});
  }

  void SetTriggerMode() override { GateTriggerMode(); }  // 22

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, cooled4700::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return cooled4700::SetTecTarget(*this, target); }         // 34
  HRESULT SetFan(int32_t level) override { return firstcooled::SetFan(*this, level & 0xFFFF, kFanBlock); }  // 35
  HRESULT SetCG(int32_t mode) override { return cooled4700::SetSensorCg(*this, mode); }                     // 36
  HRESULT GetTemperature(int16_t* tenths) override { return cooled4700::Temperature(*this, tenths); }       // 38

  // The argument's low byte to the real-time switch.
  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(ioboard::kSlots, on ? 1 : 0);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, cooled4700::reg::kTecVoltage);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole resolution); the whole-frame
  // mode's sensor counts its horizontal start from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned() ? static_cast<uint32_t>(r.left) : RowWidth() - right;
    return SetWindow(LowWord(right - static_cast<uint32_t>(r.left)), LowWord(static_cast<uint32_t>(r.bottom - r.top)),
                     LowWord(x), LowWord(static_cast<uint32_t>(r.top)));
  }

  // 100 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width (its failure ends the start-up), the readout mode, the
  // black level's start value with the sensor running; the board's ISP.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    HRESULT hr = bWriteReg(kReadout, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if (Resolution() < 2 && (hr = sensor485a::WriteStartMode(*this, Binned())) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(*this, sensor485a::kSetup)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    ApplyMode();
    if ((hr = WriteSensorRowsSingly(*this, kRun)) < 0) return hr;
    return IspSetup(2, 2);
  }

  HRESULT Standby() override { return sensor485a::Standby(*this); }  // ICam 195

  // The new readout programmed with the stream gated and the sensor in
  // standby; the gain sent again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    bWriteReg(ioboard::kGate, 0);
    bWriteSonyI2C(sen::kStandby, 1);
    host::SleepMs(20);
    ApplyMode();
    Pl().CallExpoProcGain();
    host::SleepMs(25);
    bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(20);
    return bWriteReg(ioboard::kGate, 0xFFFF);
  }

 private:
  bool Binned() { return Resolution() != 0; }

  // An exposure's clocks, shutter and frame in lines of `line_`.
  sensor485a::Timing TimingOf(uint32_t time) {
    return sensor485a::TimingOf(time, kClockMHz, line_,
                                Binned() ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin);
  }
  HRESULT Expose(const sensor485a::Timing& t) {
    const HRESULT hr = sensor485a::WriteShutter(*this, t.shutter);
    if (hr < 0) return hr;
    const RegRow rows[] = {{ioboard::kFrameLengthHigh, LowWord(t.frame >> 16)},
                           {ioboard::kFrameLengthLow, LowWord(t.frame)},
                           {ioboard::kExposureHigh, LowWord(t.clocks >> 16)},
                           {ioboard::kExposureLow, LowWord(t.clocks)}};
    return Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }

  // The readout mode's table (a failing write ends it, not the start-up),
  // the board's mode, the whole window.
  void ApplyMode() {
    if (Binned())
      WriteSensorRowsSingly(*this, sensor485a::kMode1);
    else
      WriteSensorRowsSingly(*this, sensor485a::kMode0);
    bWriteReg(kReadout, Binned() ? 1 : 0);
    SetWindow(LowWord(RowWidth()), LowWord(RowHeight()), 0, 0);
  }

  // The window's sensor rows and crop (the crop's origin by the firmware);
  // then the speed again, which sends the exposure again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Resolution() < 2)
      sensor485a::WriteWindowAndCrop(*this, Binned(), w, h, x, y, revision < kCropRevision ? kEarlyCrop : kCrop);
    return ReapplySpeed();
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 3840, height_ = 2160;
};

}  // namespace

ICam* NewAtr3cmos08290kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos08290kpf
