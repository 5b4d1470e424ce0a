// UCMOS05100KPB and UCMOS05300KPA: one sensor register map (16-bit
// addresses, 8-bit data; hold 0x3007, reset 0x3009, shutter 0x3034 to
// 0x3036, gain 0x301F/0x3020) on a 48 MHz and a 128 MHz clock. The sensor
// always reads its whole field in the readout mode of the resolution; only
// the board crops, and a narrower crop shortens the line. Both have a still
// switch. One start-up program is known only in part, so both run against
// the simulator only.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos_window_board.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kHold = 0x3007, kReset = 0x3009;
constexpr ShutterRule kShutter = {7, 0, 8, 8};

constexpr RegRow kProgramA[] = {
    {0x3011, 0x00}, {0x301B, 0x1E}, {0x3037, 0x08}, {0x3038, 0x00}, {0x3039, 0x00}, {0x30AD, 0x49},
    {0x30AF, 0x54}, {0x30B0, 0x33}, {0x30B3, 0x0A}, {0x30C4, 0x30}, {0x3103, 0x03}, {0x3104, 0x08},
    {0x3107, 0x10}, {0x310F, 0x01}, {0x32E5, 0x06}, {0x32E6, 0x00}, {0x32E7, 0x1F}, {0x32E8, 0x00},
    {0x32E9, 0x00}, {0x32EA, 0x00}, {0x32EB, 0x00}, {0x32EC, 0x00}, {0x32EE, 0x00}, {0x32F2, 0x02},
    {0x32F4, 0x00}, {0x32F5, 0x00}, {0x32F6, 0x00}, {0x32F7, 0x00}, {0x32F8, 0x00}, {0x32FC, 0x02},
    {0x3310, 0x11}, {0x3338, 0x81}, {0x333D, 0x00}, {0x3362, 0x00}, {0x336B, 0x02}, {0x336E, 0x11},
    {0x33B4, 0xFE}, {0x33B5, 0x06}, {0x33B9, 0x00}, Pause(5),
};
static_assert(sizeof(kProgramA) / sizeof(kProgramA[0]) == 40, "program A has 40 pairs");
// Program B: 47 pairs over 0x310C, 0x33BE to 0x33C5, 0x311C to 0x3125,
// 0x312D to 0x312F, 0x3131 to 0x3134, 0x3137 to 0x313A, 0x313D, 0x3140,
// 0x3220 to 0x3223, 0x3226, 0x3227, 0x32A9, 0x32AA, 0x32B3, 0x32B4 and
// 0x33D6 to 0x33DA; the 38 values between its first four and last five rows
// are not known here. UCMOS05300KPA's start-up adds a pause of 10 ms.
constexpr RegRow kProgramBFull[] = {
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10}, Unknown(38),
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08},
};
constexpr RegRow kProgramBFullPaused[] = {
    {0x310C, 0x00}, {0x33BE, 0x0C}, {0x33BF, 0x0C}, {0x33C0, 0x10}, Unknown(38),
    {0x33D6, 0x16}, {0x33D7, 0x15}, {0x33D8, 0x14}, {0x33D9, 0x10}, {0x33DA, 0x08}, Pause(10),
};
constexpr RegRow kProgramBBinned[] = {
    {0x310C, 0x01}, {0x33BE, 0x21}, {0x33BF, 0x21}, {0x33C0, 0x2C}, Unknown(38),
    {0x33D6, 0x10}, {0x33D7, 0x0F}, {0x33D8, 0x0E}, {0x33D9, 0x0C}, {0x33DA, 0x06},
};
constexpr RegRow kProgramC[] = {{kHold, 0x01}, {0x3004, 0x03}, {0x3059, 0x31}, {0x301B, 0x1E}, {0x3015, 0x00},
                                {0x3016, 0x00}};
constexpr RegRow kStreamRestart[] = {{0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25)};
constexpr RegRow kProgramD[] = {{kHold, 0x00}, {0x305E, 0x00}, {0x3000, 0x06}, Pause(3), {0x3000, 0x00}, Pause(25)};

// Readout modes: {0x300E, 0x300F, 0x3010, 0x3066, 0x300D, 0x3101}.
struct Mode {
  RegRow rows[6];
};
constexpr Mode Readout(uint8_t e, uint8_t f, uint8_t g, uint8_t h, uint8_t d, uint8_t m) {
  return {{{0x300E, e}, {0x300F, f}, {0x3010, g}, {0x3066, h}, {0x300D, d}, {0x3101, m}}};
}

// The board's crop at a resolution: width and height registers in units of
// `unit` pixels and `rowsPer` rows, the start from the window's corner.
struct Crop {
  uint16_t fullWidth;  // the line-length reduction is fullWidth - w
  uint8_t widthShift;
  uint8_t rowScale;
  uint16_t leftBias;
  uint8_t leftShift;
  uint16_t topBias;
};

struct Variant {
  uint32_t clockMHz;
  uint32_t frameLines[2];  // V0 at resolution 1, at any other
  bool writesBinMode;      // board register 0x2000 follows the resolution
  Mode modes[2];           // resolution 0 (and beyond 2), binned resolutions
  Crop crops[3];           // resolutions 0, 1, 2
  uint8_t crops_count;
  uint16_t lines[3][3];    // by speed index {1, 2, other} ... see LineLength
  uint8_t reductionFactor;
  bool pollsAtStart;       // the sensor identifier polled by the start-up
  bool gateClosedFirst;    // the start-up closes the gate before opening it
  bool stopGateTwice;
  RoiRule roi;
};

constexpr Variant kUcmos05100kpb = {
    48, {2150, 2150}, true,
    {Readout(0x00, 0x12, 0x00, 0x06, 0x05, 0x30), Readout(0x23, 0x12, 0x01, 0x06, 0x00, 0x31)},
    {{2592, 2, 1, 12, 2, 39}, {1280, 2, 1, 8, 2, 19}, {640, 1, 2, 0, 1, 13}}, 3,
    // speed 0, 1, other by resolution 0, 1, other
    {{11200, 2240, 2200}, {5600, 1120, 1100}, {3700, 860, 750}}, 1,
    false, false, false,
    {8, 2, 1u << 0, 2592, 1944, 64, 32, false},
};
constexpr Variant kUcmos05300kpa = {
    128, {1650, 1768}, false,
    {Readout(0x00, 0x32, 0x00, 0x06, 0x05, 0x30), Readout(0x24, 0x02, 0x01, 0x04, 0x00, 0x30)},
    {{3072, 2, 1, 4, 2, 19}, {1280, 2, 1, 4, 2, 15}, {1280, 2, 1, 4, 2, 15}}, 3,
    // speed 0 (and any beyond 2), 1, 2 by resolution 0, other
    {{30000, 7560, 7560}, {17280, 3800, 3800}, {12600, 2160, 2160}}, 3,
    true, true, true,
    {8, 2, 1u << 0, 3072, 1728, 368, 304, false},
};

template <const Variant& kV>
class Ucmos05xxx : public CmosWindowBase, public PlUsb<Ucmos05xxx<kV>> {
 public:
  Ucmos05xxx(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosWindowBase(kV.roi, model, cfg, path), PlUsb<Ucmos05xxx>(model, cfg) {}

  HRESULT SetExpoTime(uint32_t time) override { return WriteExposure(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = OffsetGainCode(gain);
    const RowList<4> rows(RegRow{kHold, 1}, RegRow{0x301F, static_cast<uint16_t>(c & 0xFF)},
                          RegRow{0x3020, static_cast<uint16_t>(c >> 8)}, RegRow{kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = LineLength(level, Res());
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT OpenUSB() override {
    const HRESULT hr = bOpenUSB(false, false);
    // UCMOS05100KPB looks for its sensor at open; whether it answers or not,
    // the open succeeds.
    if (hr >= 0 && !kV.pollsAtStart) PollSensorId(*this, 0x3011, {0x1000, 30, 0, 50, 0});
    return hr;
  }

  HRESULT SensorInit(uint32_t) override {
    if (kV.pollsAtStart) PollSensorId(*this, 0x3011, {0x1000, 30, 0, 0, 30});
    bWriteSensor(kReset, 1);
    host::SleepMs(20);
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kProgramA));
    if (hr < 0) return hr;
    const RegProgram b = kV.pollsAtStart ? Program(T::kSensor, E::kStops, kProgramBFullPaused)
                         : Res() == 0    ? Program(T::kSensor, E::kStops, kProgramBFull)
                                         : Program(T::kSensor, E::kStops, kProgramBBinned);
    if ((hr = RunProgram(*this, b)) < 0) return hr;
    if (!kV.pollsAtStart) host::SleepMs(10);
    SendWrite(0x22, 1, 0, false);
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kProgramC))) < 0) return hr;
    WriteModeRegs();
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kProgramD))) < 0) return hr;
    if (kV.gateClosedFirst) bWriteFPGA(0x0A00, 0);
    return bWriteFPGA(0x0A00, 0xFFFF);
  }

  HRESULT Standby() override {
    bWriteFPGA(0x0A00, 0);
    if (kV.stopGateTwice) bWriteFPGA(0x0A00, 0);
    bWriteSensor(kReset, 1);
    host::SleepMs(20);
    return S_OK;
  }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override;

 private:
  PlBase& Pl() override { return *this; }

  uint32_t LineLength(uint16_t level, uint8_t res) const {
    const auto r = static_cast<uint16_t>(reduction_ & 0xFFFF);
    if (kV.reductionFactor == 1) {  // UCMOS05100KPB: by speed 0, 1, other
      const uint16_t(&row)[3] = kV.lines[level < 2 ? level : 2];
      return res == 0 ? static_cast<uint16_t>(row[0] - r) : row[res == 1 ? 1 : 2];
    }
    // UCMOS05300KPA: speed 1 and 2 have their rows, every other speed row 0.
    const uint16_t(&row)[3] = kV.lines[level == 1 || level == 2 ? level : 0];
    return res == 0 ? static_cast<uint16_t>(row[0] - 3 * r) : row[1];
  }

  HRESULT WriteExposure(uint32_t time) {
    const uint32_t n = LinesHalfUp(time, kV.clockMHz, lineLength_);
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, kV.frameLines[Res() == 1 ? 0 : 1], kShutter);
    const RowList<4> shutter(RegRow{kHold, 1}, Wide(0x3034, fs.shutter, 3, 0x01));
    RunProgram(*this, Program(T::kSensor, E::kEach, shutter));
    bWriteFPGA(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    bWriteFPGA(cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
    return bWriteSensor(kHold, 0);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const uint8_t res = Res();
    if (res < kV.crops_count) {
      const Crop& c = kV.crops[res];
      reduction_ = int32_t{c.fullWidth} - w;
      const RowList<4> rows(RegRow{0x8200, static_cast<uint16_t>(w >> c.widthShift)},
                            RegRow{0x8400, static_cast<uint16_t>(h * c.rowScale)},
                            RegRow{0x8600, static_cast<uint16_t>((x + c.leftBias) >> c.leftShift)},
                            RegRow{0x8800, static_cast<uint16_t>(y * c.rowScale + c.topBias)});
      RunProgram(*this, Program(T::kBoard, E::kEach, rows));
    }
    host::SleepMs(10);
    return ReapplySpeed();
  }

  void WriteModeRegs() {
    const uint8_t res = Res();
    const bool binned = res == 1 || res == 2;
    if (kV.writesBinMode) bWriteFPGA(0x2000, binned ? res : 0);
    RunProgram(*this, Program(T::kSensor, E::kQuiet, kV.modes[binned ? 1 : 0].rows));
    WriteRowWindow();
  }

  int32_t lineLength_ = 12600;
  int32_t reduction_ = 0;
};

template <const Variant& kV>
HRESULT Ucmos05xxx<kV>::StillSwitch(uint32_t res, int32_t entering, int32_t) {
  SwitchResolution(res, entering);
  if (!kV.pollsAtStart) {  // UCMOS05100KPB starts the sensor again in full
    bWriteFPGA(0x0A00, 0);
    SensorInit(0);
    this->PlBase::CallExpoProcGain();
    host::SleepMs(100);
    return S_OK;
  }
  bWriteFPGA(0x0A00, 0);
  bWriteFPGA(0x0A00, 0);
  SendWrite(0x22, 1, 0, false);
  RunProgram(*this, Program(T::kSensor, E::kQuiet, kProgramC));
  WriteModeRegs();
  bWriteSensor(kHold, 0);
  bWriteSensor(0x305E, 0);
  if (entering) {
    lineLength_ = static_cast<int32_t>(LineLength(0, Res()));
    bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
    host::SleepMs(5);
    WriteExposure(this->PlBase::CurExpoTime());
  } else {
    ReapplySpeed();
  }
  RunProgram(*this, Program(T::kSensor, E::kQuiet, kStreamRestart));
  bWriteFPGA(0x0A00, 0);
  bWriteFPGA(0x0A00, 0xFFFF);
  host::SleepMs(200);
  return S_OK;
}

}  // namespace

ICam* CreateUcmos05100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos05xxx<kUcmos05100kpb>>>(path, std::move(cfg), model);
}

ICam* CreateUcmos05300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos05xxx<kUcmos05300kpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
