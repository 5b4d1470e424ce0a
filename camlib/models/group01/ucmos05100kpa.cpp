// UCMOS05100KPA: a 2592 x 1944 sensor (16-bit addresses, 8-bit data;
// standby 0x3000, hold 0x3001, shutter 0x3058 to 0x305A, gain 0x30E8/0x30E9)
// on a 24 MHz clock, with a 2 x 2 binned resolution and a still switch. The
// open polls the board's chip register 0xFFFF; the FPGA version is read from
// the board on every call. Its set-up and mode programs are known only in
// part, so it runs against the simulator only.
#include <array>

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

constexpr uint32_t kClockMHz = 24;
constexpr ShutterRule kShutter = {17, 0, 17, 17};
constexpr uint16_t kHold = 0x3001, kGate = 0x0A00;

constexpr RegRow kClock[] = {{0x300C, 0x3B}, {0x300D, 0x2A}, {0x314C, 0xC6}, {0x314D, 0x00}, {0x315A, 0x02},
                             {0x3168, 0xA0}, {0x316A, 0x7E}, {0x319E, 0x01}, Pause(10)};
// 67 pairs between 0x304C and 0x3796, 58 of them not known here.
constexpr RegRow kAnalog[] = {{0x304C, 0x14}, {0x3288, 0x21}, {0x328A, 0x02}, {0x3414, 0x05}, {0x3416, 0x18},
                              Unknown(58),    {0x3790, 0xF5}, {0x3792, 0x43}, {0x3794, 0x7A}, {0x3796, 0xA1}};
constexpr RegRow kTiming[] = {{0x37B0, 0x37}, {0x3A01, 0x03}, {0x319D, 0x01}, {0x304E, 0x00}, {0x304F, 0x00},
                              {0x3302, 0x00}, {0x3303, 0x00}, {0x31A0, 0x20}, {0x31A1, 0x0F}};

// The mode programs: their first rows, the rows 0x3A18 to 0x3A29 both
// share and their last rows known; the values of 0x3072 to 0x3087 and 0x30A4
// to 0x30B7 not (27 of the full program's 55 pairs, 33 of the binned
// program's 63).
constexpr RegRow kModeShared[] = {
    {0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00}, {0x3A1C, 0x47}, {0x3A1D, 0x00},
    {0x3A1E, 0x37}, {0x3A1F, 0x01}, {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
    {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00}, {0x3A28, 0x3F}, {0x3A29, 0x00},
};
constexpr RegRow kFullHead[] = {{0x3018, 0x04}, {0x3050, 0x01}, {0x3199, 0x00},
                                {0x3300, 0x00}, {0x341C, 0x47}, {0x341D, 0x00}};
constexpr RegRow kFullTail[] = {Unknown(27), {0x3112, 0x08}, {0x3113, 0x00}, {0x3116, 0x08}, {0x3117, 0x00}};
constexpr RegRow kBinnedHead[] = {{0x3018, 0x01}, {0x3050, 0x00}, {0x3199, 0x10},
                                  {0x3300, 0x01}, {0x341C, 0xFF}, {0x341D, 0x01}};
constexpr RegRow kBinnedTail[] = {{0x3056, 0xD8}, {0x3057, 0x03}, Unknown(33), {0x3112, 0x10},
                                  {0x3113, 0x00},  {0x3116, 0x10}, {0x3117, 0x00}};

template <size_t A, size_t B, size_t C>
constexpr std::array<RegRow, A + B + C> Joined(const RegRow (&a)[A], const RegRow (&b)[B], const RegRow (&c)[C]) {
  std::array<RegRow, A + B + C> out{};
  size_t i = 0;
  for (const RegRow& r : a) out[i++] = r;
  for (const RegRow& r : b) out[i++] = r;
  for (const RegRow& r : c) out[i++] = r;
  return out;
}
constexpr auto kModeFull = Joined(kFullHead, kModeShared, kFullTail);
constexpr auto kModeBinned = Joined(kBinnedHead, kModeShared, kBinnedTail);

// Line length by speed {other, 1, 2} at resolution 0 and at the others.
constexpr uint16_t kLines[3][2] = {{1680, 400}, {1200, 300}, {840, 200}};

constexpr RoiRule kRoi = {24, 4, 1u << 0, 2592, 1944, 312, 372, true};

class Ucmos05100kpa : public CmosWindowBase, public PlUsb<Ucmos05100kpa> {
 public:
  Ucmos05100kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosWindowBase(kRoi, model, cfg, path), PlUsb<Ucmos05100kpa>(model, cfg) {}

  HRESULT SetExpoTime(uint32_t time) override { return WriteExposure(time); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps03dB);
    const RowList<4> rows(RegRow{kHold, 1}, Wide(0x30E8, c, 2, 0x07), RegRow{kHold, 0});
    return RunProgram(*this, Program(T::kSensor, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = kLines[level == 1 || level == 2 ? level : 0][Res() == 0 ? 0 : 1];
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146, read from the board every time
    if (!version) return E_POINTER;
    return bReadFPGA(0xFEFF, version);
  }

  HRESULT OpenUSB() override {
    static constexpr IdPoll kPoll = TimedChipPoll(0x335A);
    const HRESULT hr = bOpenUSB(false, false);
    return hr < 0 ? hr : ChipPollAtOpen(*this, 0xFFFF, kPoll);
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(50);
    bWriteFPGA(0x2000, Res());
    host::SleepMs(10);
    for (const RegProgram& p : {Program(T::kSensor, E::kStops, kClock), Program(T::kSensor, E::kStops, kAnalog),
                                Program(T::kSensor, E::kStops, kTiming)}) {
      const HRESULT hr = RunProgram(*this, p);
      if (hr < 0) return hr;
    }
    WriteModeRegs();
    bWriteSensor(0x3000, 0);
    host::SleepMs(100);
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0xFFFF);
  }

  HRESULT Standby() override {
    bWriteFPGA(kGate, 0);
    bWriteFPGA(kGate, 0);
    return bWriteSensor(0x3000, 1);
  }

  // A still at the full resolution runs at speed 0 with the exposure in the
  // other resolution's lines (x 4 going up, / 4 coming down); the way back
  // restores the user's speed. The camera object names the still resolution
  // both ways; the way back returns to the preview resolution.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t effective = this->PlBase::CurExpoTime();
    const uint8_t previous = Res();
    SwitchResolution(res, entering);
    bWriteFPGA(kGate, 0);
    bWriteFPGA(kGate, 0);
    WriteModeRegs();
    if (entering) {
      lineLength_ = Res() != 0 ? 400 : 1680;
      bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
      host::SleepMs(5);
      WriteExposure(previous != 0 ? effective * 4 : effective >> 2);
    } else {
      ReapplySpeed();
    }
    host::SleepMs(25);
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0xFFFF);
  }

 private:
  PlBase& Pl() override { return *this; }

  // The frame length is written only after the sensor took its shutter.
  HRESULT WriteExposure(uint32_t time) {
    const uint32_t n = LinesHalfUp(time, kClockMHz, lineLength_);
    const uint32_t base = Res() == 1 ? 4500u : 2u * windowHeight_ + 612u;
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, base, kShutter);
    const RowList<5> shutter(RegRow{kHold, 1}, Wide(0x3058, fs.shutter, 3, 0x0F), RegRow{kHold, 0});
    const HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, shutter));
    if (hr < 0) return hr;
    bWriteFPGA(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    return bWriteFPGA(cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    windowHeight_ = h;
    const uint8_t r = Res();
    if (r == 0) {
      const uint16_t cx = static_cast<uint16_t>(x + 48), cw = static_cast<uint16_t>(w + 24);
      const uint16_t ch = static_cast<uint16_t>(h + 20), cy = static_cast<uint16_t>(2 * y + 176);
      const uint16_t ch2 = static_cast<uint16_t>(2 * ch);
      const uint16_t p = static_cast<uint16_t>(cy + ch2 + 208 > 4172 ? 4172 : cy + ch2 + 208);
      const bool low = cy < 276;
      const RowList<16> sensor(Wide(0x302C, cx, 2), Wide(0x302E, cw, 2), Wide(0x3056, ch, 2), Wide(0x3074, cy, 2),
                               Wide(0x3076, ch2, 2), RegRow{0x30C6, static_cast<uint16_t>(low ? 0 : 18)},
                               RegRow{0x30C7, 0}, RegRow{0x30CE, static_cast<uint16_t>(low ? 0 : 100)},
                               RegRow{0x30CF, 0}, Wide(0x30D8, p, 2));
      RunProgram(*this, Program(T::kSensor, E::kQuiet, sensor));
      const RowList<4> crop(RegRow{0xA200, static_cast<uint16_t>(w >> 3)}, RegRow{0xA400, h}, RegRow{0xA600, 2},
                            RegRow{0xA800, 12});
      RunProgram(*this, Program(T::kBoard, E::kEach, crop));
    } else if (r == 1) {
      const RowList<4> crop(RegRow{0xA200, static_cast<uint16_t>(w >> 3)}, RegRow{0xA400, h},
                            RegRow{0xA600, static_cast<uint16_t>((x + 8) >> 3)},
                            RegRow{0xA800, static_cast<uint16_t>(y + 8)});
      RunProgram(*this, Program(T::kBoard, E::kEach, crop));
    }
    return ReapplySpeed();
  }

  void WriteModeRegs() {
    const uint8_t r = Res();
    const auto& mode = r == 1 ? RegProgram{T::kSensor, E::kQuiet, kModeBinned.data(), kModeBinned.size()}
                              : RegProgram{T::kSensor, E::kQuiet, kModeFull.data(), kModeFull.size()};
    RunProgram(*this, mode);
    WriteRowWindow();
  }

  int32_t lineLength_ = 840;
  uint32_t windowHeight_ = 1944;
};

}  // namespace

ICam* CreateUcmos05100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos05100kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
