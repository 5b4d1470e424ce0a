// UCMOS03100KPA on its later board (listed as UCMOS03100KPB): the sensor of
// ucmos03100kpa.h (16-bit addresses, 8-bit data; standby 0x3000, hold
// 0x3001, reset 0x3003, shutter 0x301E to 0x3020, gain 0x3014/0x3015, window
// 0x3036 to 0x303F) on a board that chooses its tables by the FPGA version
// it reads at open, flushes its frame memory after changes, is told the frame
// size, and adds a 2 x 2 binned resolution; a still switch. Its analogue
// program is known only in part, so it runs against the simulator only.
// A class of its own: its tables, clock rows, window offsets and run program
// change with the FPGA version read at open, its speed writes the
// frame-memory size of the window, and its window ends in a frame-memory
// flush; the description's rules hold none of these yet.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos_window_board.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kHold = 0x3001, kGate = 0x0A00;
constexpr ShutterRule kShutter = {10, 0, 10, 10};
constexpr SensorIdCheck kSensorId = {0x3016, {0x0900, 30, 0, 0, 30}};  // reads 0x09, 0x00

// The 82 analogue pairs: the first board's 70 with twelve more; 72 not known here.
constexpr RegRow kAnalogLater[] = {{0x3012, 0x0E}, {0x3013, 0x01}, {0x3016, 0x09}, {0x3017, 0x00},
                                   {0x301D, 0x00}, {0x3048, 0x2D}, Unknown(72),    {0x333C, 0x01},
                                   {0x333D, 0x03}, {0x3427, 0x10}, {0x3004, 0x10}};
constexpr RegRow kStandbyModesLater[] = {{0x3000, 0x01}, {0x3005, 0x02}, {0x3006, 0x00}, {0x3007, 0x40}, {0x3008, 0x01},
                                         {0x3009, 0x02}, {0x300A, 0x00}, {0x300B, 0x00}, {0x3010, 0x01}};
constexpr RegRow kRunLater[] = {{0x3000, 0x00}, Pause(25), {0x3044, 0xE5}, Pause(20), {0x3044, 0xA5}};
constexpr RegRow kRunOldBoard[] = {{0x3044, 0x02}, {0x3504, 0x0C}, {0x3505, 0x0C}, {0x350B, 0x01}, {0x3000, 0x00}};
constexpr RegRow kModesLater[] = {
    {0x3130, 0x4D}, {0x31EB, 0x44}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03}, {0x3541, 0x08},
    {0x3524, 0x6F}, {0x3525, 0x00}, {0x3528, 0x57}, {0x3529, 0x00}, {0x352A, 0x2F}, {0x352B, 0x00},
    {0x352C, 0x2F}, {0x352D, 0x00}, {0x352E, 0x2F}, {0x352F, 0x00}, {0x3530, 0xBF}, {0x3531, 0x00},
    {0x3532, 0x2F}, {0x3533, 0x00}, {0x3536, 0x27}, {0x3537, 0x00}, {0x3580, 0x0F}, {0x3581, 0x00},
    {0x3586, 0x37}, {0x3587, 0x00},
};
constexpr RegRow kReset[] = {{0x3003, 1}, Pause(10)};

constexpr RoiRule kLaterRoi = {16, 16, kAllResolutions, 0, 0, 368, 304, false};

class Ucmos03100kpb : public CmosWindowBase, public PlUsb<Ucmos03100kpb> {
 public:
  Ucmos03100kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosWindowBase(kLaterRoi, model, cfg, path), PlUsb<Ucmos03100kpb>(model, cfg) {}

  HRESULT SetExpoTime(uint32_t time) override { return WriteExposure(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RowList<4> rows(RegRow{kHold, 1}, Wide(0x3014, c, 2), RegRow{kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t r = Res();
    const int speed = level < 2 ? level : 2;
    bWriteFPGA(0xB600, realtime_ ? 0 : 1);
    const uint32_t p = uint32_t{windowHeight_} * (windowWidth_ >> 3);  // the frame in units of 8 pixels
    bWriteFPGA(0x5A00, static_cast<uint16_t>(p & 0x1F));
    bWriteFPGA(0x5C00, static_cast<uint16_t>((p >> 5) & 0xFFFF));
    bWriteFPGA(0x5E00, static_cast<uint16_t>((p >> 21) & 0xFFFF));
    static constexpr uint16_t kOld[3][4] = {{5220, 5440, 4960, 2200}, {2760, 2720, 2480, 1100}, {1380, 1360, 1240, 550}};
    static constexpr uint16_t kNew[3][4] = {{5220, 4800, 4400, 2136}, {2672, 2400, 2200, 1068}, {1336, 1200, 1100, 544}};
    lineLength_ = r < 4 ? (NewBoard() ? kNew : kOld)[speed][r] : 3480;
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT DdrFlush() override { return FlushFrameMemory(); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteFPGA(0xB600, static_cast<uint16_t>((on ? 1 : 0) ^ 1));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return GetStoredFpgaVersion(*this, version);
  }

  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    return bReadFPGA(0xFEFF, &fpgaVersion);
  }

  HRESULT SensorInit(uint32_t) override {
    PollSensorId(*this, kSensorId.reg, kSensorId.poll);
    RunProgram(*this, Program(T::kSensor, E::kEach, kReset));
    HRESULT hr = WriteClockRegs();
    if (hr < 0) return hr;
    hr = RunProgram(*this, Program(T::kSensor, E::kStops, kAnalogLater));
    if (hr < 0) return hr;
    SendWrite(0x22, 1, 0, false);
    hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStandbyModesLater));
    if (hr < 0) return hr;
    DdrFlush();
    WriteModeRegs();
    if (NewBoard())
      hr = RunProgram(*this, Program(T::kSensor, E::kStops, kRunLater));
    else
      hr = RunProgram(*this, Program(T::kSensor, E::kStops, kRunOldBoard));
    if (hr < 0) return hr;
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0xFFFF);
  }

  HRESULT Standby() override {
    bWriteFPGA(kGate, 0);
    bWriteFPGA(kGate, 0);
    RunProgram(*this, Program(T::kSensor, E::kEach, kReset));
    return S_OK;
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override;

 private:
  PlBase& Pl() override { return *this; }
  bool NewBoard() const { return fpgaVersion >= 259; }
  static constexpr uint32_t kClockMHz = 27;

  uint32_t FrameBase() {
    const uint8_t r = Res();
    if (r == 1) return 1225;
    if (r == 3) return 2u * windowHeight_ + 145;
    return windowHeight_ + 145u;
  }

  HRESULT WriteExposure(uint32_t time) {
    const uint32_t n = ExposureLines(time, kClockMHz, lineLength_);
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, FrameBase(), kShutter);
    bWriteSensor(kHold, 1);
    bWriteFPGA(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    bWriteFPGA(cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
    const RowList<4> shutter(Wide(0x301E, fs.shutter, 3, 0x01), RegRow{kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, shutter));
  }

  HRESULT WriteClockRegs() {
    const uint8_t r = Res();
    const uint16_t r3061 = NewBoard() ? 0xB1 : 0x31;
    const uint16_t r3171 = !NewBoard() ? 0x1A : r == 1 ? 0x16 : 0x18;
    const RowList<9> rows(RegRow{0x3061, r3061}, RegRow{0x3062, 0x00}, RegRow{0x316C, 0x2C}, RegRow{0x316D, 0x09},
                          RegRow{0x3170, 0x60}, RegRow{0x3171, r3171}, RegRow{0x3516, 0x00}, RegRow{0x3517, 0x1B},
                          vantrel::Pause(10));
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  HRESULT WriteModeRegs() {
    const uint8_t r = Res();
    RunProgram(*this, Program(T::kSensor, E::kQuiet, kModesLater));
    bWriteSensor(0x3007, r == 1 ? 0x10 : 0x40);
    WriteRowWindow();
    return bWriteFPGA(0x2000, r == 3 ? 2 : 0);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

  int32_t lineLength_ = 1000;
  uint16_t windowHeight_ = 1536, windowWidth_ = 2048;
  bool realtime_ = false;
};

// The sensor window (through the register hold) with the board's crop, or at
// the 1920 x 1080 resolution the board's crop alone; the frame memory
// flushed after.
HRESULT Ucmos03100kpb::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  windowHeight_ = h;
  windowWidth_ = w;
  const uint8_t r = Res();
  const bool fresh = NewBoard();
  const BoardCrop& crop = boards::kCmosBridge.crop;
  if (r == 1) {
    const RowList<4> rows(RegRow{crop.width, static_cast<uint16_t>(w >> 2)}, RegRow{crop.height, h},
                          RegRow{crop.left, static_cast<uint16_t>(x >> 2)},
                          RegRow{crop.top, static_cast<uint16_t>(y + (fresh ? 21 : 14))});
    RunProgram(*this, Program(T::kBoard, E::kEach, rows));
  } else {
    const bool binned = r == 3;
    const uint16_t g = fresh ? 26 : 24;
    const uint16_t sy = binned ? static_cast<uint16_t>(2 * y + 8) : static_cast<uint16_t>(y + (r == 2 ? 176 : 8));
    const uint16_t sx = binned ? static_cast<uint16_t>(2 * x + 8) : static_cast<uint16_t>(x + (r == 2 ? 232 : 8));
    const uint16_t sw = binned ? static_cast<uint16_t>(2 * w) : w;
    const uint16_t sh = static_cast<uint16_t>((binned ? 2 * h : h) + (fresh ? 10 : 0));
    const RowList<10> sensor(RegRow{kHold, 1}, RegRow{0x3036, g}, Wide(0x3038, sy, 2, 0x07), Wide(0x303A, sh, 2, 0x07),
                             Wide(0x303C, sx, 2, 0x0F), Wide(0x303E, sw, 2, 0x0F));
    RunProgram(*this, Program(T::kSensor, E::kQuiet, sensor));
    const uint16_t top = binned ? (fresh ? 15 : 6) : (fresh ? 27 : 12);
    const RowList<4> rows(RegRow{crop.width, static_cast<uint16_t>(w >> 2)}, RegRow{crop.height, h},
                          RegRow{crop.left, 0}, RegRow{crop.top, top});
    RunProgram(*this, Program(T::kBoard, E::kEach, rows));
    bWriteSensor(kHold, 0);
  }
  ReapplySpeed();
  return DdrFlush();
}

HRESULT Ucmos03100kpb::StillSwitch(uint32_t res, int32_t entering, int32_t) {
  SwitchResolution(res, entering);
  bWriteFPGA(kGate, 0);
  bWriteFPGA(kGate, 0);
  DdrFlush();
  host::SleepMs(10);
  WriteClockRegs();
  WriteModeRegs();
  bWriteFPGA(kGate, 0);
  bWriteFPGA(kGate, 0xFFFF);
  host::SleepMs(200);
  return S_OK;
}

}  // namespace

ICam* CreateUcmos03100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos03100kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
