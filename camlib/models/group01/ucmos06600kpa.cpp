// UCMOS06600KPA and UCMOS08300KPA: one sensor with 8-bit registers in
// several pages, reached only through the board's bridge registers, on a
// 36 MHz clock. Page 0 holds the shutter (0x0C, 0x0D), the gain (0x0A,
// 0x0B), the readout mode and the sensor window. The board crops in units of
// 6 pixels at the full-field resolution. The open polls the board's chip
// register 0xFFFF. One start-up program is known only in part, so both run
// against the simulator only.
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

constexpr uint32_t kClockMHz = 36;
constexpr ShutterRule kShutter = {12, 0, 12, 12};
constexpr uint32_t kMinLines = 4;
constexpr uint16_t kGate = 0x0A00;

constexpr RegRow kProgramA[] = {
    Page(0, 0x08, 0x00), Page(0, 0x0E, 0x00), Page(0, 0x0F, 0x00), Page(0, 0x12, 0x00),
    Page(0, 0x1A, 0x00), Page(0, 0x45, 0x00), Page(0, 0x00, 0x1A), Page(0, 0x3E, 0x00),
    Page(1, 0x20, 0x80), Page(1, 0x21, 0x00), Page(1, 0x22, 0x02), Page(1, 0x29, 0x68),
    Page(1, 0x2A, 0x02), Page(1, 0x2D, 0x02), Page(1, 0x0B, 0x00), Page(0, 0xEE, 0x01),
};
// Program B, 52 entries: its first and last rows and the middle given, the
// rest (16 and 13 bridge writes to pages 0, 3, 5 and 6) not known here.
constexpr RegRow kProgramB[] = {
    Page(0, 0x4C, 0x00), Page(0, 0x4D, 0x03), Page(3, 0x1C, 0x1A), Page(3, 0x1D, 0x00), Page(5, 0x02, 0x02),
    Unknown(16),
    Page(6, 0x6E, 0x00), Page(6, 0x6F, 0x00), Page(6, 0x70, 0x00), Page(6, 0x71, 0x00),
    Pause(15), Page(0, 0xE6, 0x01), Page(0, 0xE8, 0x01), Page(0, 0x00, 0x18), Pause(10),
    Page(0, 0x01, 0x10), Page(0, 0x09, 0x01), Page(0, 0x6B, 0x07), Page(0, 0xEE, 0x01), Page(3, 0x42, 0xFF),
    Unknown(13),
    Page(6, 0x6A, 0x00), Page(6, 0x6B, 0x00), Page(6, 0x6C, 0x00), Page(6, 0x6D, 0x00),
};

// The clock rows of pages 3 and 5 with their two values.
RowList<8> ClockRows(uint8_t a, uint8_t b) {
  return RowList<8>(Page(3, 0x2C, a), Page(3, 0x2D, b), Page(3, 0x4A, a), Page(3, 0x4B, b), Page(5, 0xB6, a),
                    Page(5, 0xB7, b), Page(5, 0xB8, a), Page(5, 0xB9, b));
}

// The readout mode of a resolution: page 0 rows (a board bin mode first
// where the model has one); rows of value 0 at register 0 end a mode early.
struct Mode {
  RegRow rows[18];
  uint8_t count;
};

struct Variant {
  uint16_t chipId;
  uint16_t windowLeft;          // the sensor column of the picture's corner at resolution 0
  Mode modes[4];
  uint8_t modeCount;
  uint16_t fixedFrameLines[4];  // V0 by resolution; 0: 2 x window height + 142
  uint16_t lines[3][4];         // by speed {other (0), 1, 2} and resolution, the last column for any other
  bool cropsBinnedInFours;      // resolution 1 crops in units of 4 (UCMOS08300KPA), else of 6
  bool reciprocalGain;
  uint8_t clockAtBinned[2];     // the clock rows at resolution 1 (0: as at 0)
  uint16_t fullWidth;
  uint16_t initialWindowHeight;
};

constexpr Variant kUcmos06600kpa = {
    0x326A, 384,
    {{{Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2),
       Page(0, 0x37, 0x01), Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)},
      10},
     {{Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2),
       Page(0, 0x37, 0x01), Page(0, 0x38, 0x70), Page(0, 0x39, 0x02), Page(0, 0x3A, 0xA8), Page(0, 0x3B, 0x0C),
       Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xDE, 0x6C), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x36),
       Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)},
      18},
     {{Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2),
       Page(0, 0x37, 0x01), Page(0, 0x38, 0x80), Page(0, 0x39, 0x01), Page(0, 0x3A, 0x98), Page(0, 0x3B, 0x0D),
       Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x01), Page(0, 0xDE, 0xD8), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x6C),
       Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)},
      18},
     {{Page(0, 0x03, 0x22), Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0x02),
       Page(0, 0x37, 0x01), Page(0, 0x38, 0x48), Page(0, 0x39, 0x03), Page(0, 0x3A, 0xD0), Page(0, 0x3B, 0x0B),
       Page(0, 0x6B, 0x07), Page(0, 0xDD, 0x00), Page(0, 0xDE, 0x00), Page(0, 0xDF, 0x00), Page(0, 0xE0, 0x00),
       Page(0, 0xE1, 0x00), Page(0, 0xE2, 0x00), Page(0, 0xEE, 0x01)},
      18}},
    4,
    {0, 4000, 3560, 4462},
    {{3080, 2560, 3120, 2160}, {2000, 1680, 2000, 1380}, {1540, 1280, 1560, 1080}},
    false, false, {0, 0}, 3072, 2160,
};
constexpr Variant kUcmos08300kpa = {
    0x274A, 0,
    {{{{0x2000, 0x0000}, Page(0, 0x37, 0x01), Page(0, 0xDD, 0x01), Page(0, 0x03, 0x22),
       Page(0, 0x04, 0x00), Page(0, 0x05, 0x07), Page(0, 0x06, 0x00), Page(0, 0x07, 0xA2), Page(0, 0xE2, 0x00)},
      9},
     {{{0x2000, 0x0001}, Page(0, 0x37, 0x00), Page(0, 0xDD, 0x00), Page(0, 0x03, 0x33),
       Page(0, 0x04, 0x02), Page(0, 0x05, 0x27), Page(0, 0x06, 0x00), Page(0, 0x07, 0xB1), Page(0, 0xE2, 0x02)},
      9}},
    2,
    {0, 2226, 0, 0},
    {{3840, 2000, 2000, 2000}, {2560, 1400, 1400, 1400}, {1800, 1000, 1000, 1000}},
    true, true, {0x80, 0x08}, 3840, 3840,
};

template <const Variant& kV>
class Ucmos0x : public CmosWindowBase, public PlUsb<Ucmos0x<kV>> {
 public:
  Ucmos0x(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosWindowBase(kRoi, model, cfg, path), PlUsb<Ucmos0x>(model, cfg) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    uint32_t n = LinesHalfUp(time, kClockMHz, lineLength_);
    if (n < kMinLines) n = kMinLines;
    const uint8_t r = Res();
    const uint32_t fixed = r < 4 ? kV.fixedFrameLines[r] : 0;
    const FrameShutter fs = ApplyShutterRule(n, fixed ? fixed : 2u * windowHeight_ + 142u, kShutter);
    const RowList<4> rows(Page(0, 0x0C, fs.shutter & 0xFF), Page(0, 0x0D, (fs.shutter >> 8) & 0xFF),
                          RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength)});
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainFor(gain);
    bWriteFPGA(0x1000, Page(0, 0x0A, c & 0xFF).value);
    return bWriteFPGA(0x1000, Page(0, 0x0B, (c >> 8) & 0x07).value);
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t r = Res();
    lineLength_ = kV.lines[level == 1 || level == 2 ? level : 0][r < 3 ? r : 3];
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT OpenUSB() override {
    static constexpr IdPoll kPoll = TimedChipPoll(kV.chipId);
    const HRESULT hr = bOpenUSB(false, false);
    return hr < 0 ? hr : ChipPollAtOpen(*this, 0xFFFF, kPoll);
  }

  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    WriteModeRegs();
    HRESULT hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramA));
    if (hr < 0) return hr;
    const bool binnedClock = kV.clockAtBinned[0] && Res() == 1;
    const RowList<8> clock = binnedClock ? ClockRows(kV.clockAtBinned[0], kV.clockAtBinned[1]) : ClockRows(0x3C, 0x11);
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, clock))) < 0) return hr;
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramB))) < 0) return hr;
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0xFFFF);
  }

  HRESULT Standby() override {
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0);
  }

  // The still flag is not used; the camera object names the still resolution
  // both ways, the way back returns to the preview resolution.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    SwitchResolution(res, entering);
    bWriteFPGA(kGate, 0);
    bWriteFPGA(kGate, 0);
    WriteModeRegs();
    host::SleepMs(25);
    bWriteFPGA(kGate, 0);
    return bWriteFPGA(kGate, 0xFFFF);
  }

 private:
  static constexpr RoiRule kRoi = {24, 4, 1u << 0, kV.fullWidth, 2160, 240, 32, true};
  PlBase& Pl() override { return *this; }

  uint16_t GainFor(uint16_t gain) const {
    if (kV.reciprocalGain) return static_cast<uint16_t>(-204800 / (gain ? int32_t{gain} : 1));
    // (1 - 100 / (1.2 g)) x 2048, truncated; gain 0 taken as the least code.
    const double code = (1.0 - 100.0 / (gain * 1.2)) * 2048.0;
    return static_cast<uint16_t>(static_cast<int32_t>(code > -32768.0 ? code : -32768.0));
  }

  // The sensor reads from column X and row y at full resolution, centring
  // the rows it leaves out; elsewhere only the board crops.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    windowHeight_ = h;
    const uint8_t r = Res();
    if (r == 0) {
      const uint16_t left = static_cast<uint16_t>(x + kV.windowLeft), end = static_cast<uint16_t>(left + w + 24);
      const int32_t margin = (2160 - int32_t{h}) / 2;
      const RowList<12> rows(Page(0, 0x38, left & 0xFF), Page(0, 0x39, (left >> 8) & 0x1F), Page(0, 0x3A, end & 0xFF),
                             Page(0, 0x3B, (end >> 8) & 0x1F), Page(0, 0xE0, (y >> 1) & 0xFF),
                             Page(0, 0xE1, (y >> 9) & 0x0F), Page(0, 0xDE, margin & 0xFF),
                             Page(0, 0xDF, (margin >> 8) & 0x07), RegRow{0xA200, static_cast<uint16_t>(w / 6)},
                             RegRow{0xA400, h}, RegRow{0xA600, 3}, RegRow{0xA800, 36});
      RunProgram(*this, Program(T::kBoard, E::kQuiet, rows));
    } else if (!kV.cropsBinnedInFours) {
      const RowList<4> rows(RegRow{0xA200, static_cast<uint16_t>(w / 6)}, RegRow{0xA400, h},
                            RegRow{0xA600, static_cast<uint16_t>((x + 12) / 6)},
                            RegRow{0xA800, static_cast<uint16_t>(y + 30)});
      RunProgram(*this, Program(T::kBoard, E::kEach, rows));
    } else if (r == 1) {
      const RowList<4> rows(RegRow{0xA200, static_cast<uint16_t>(w >> 2)}, RegRow{0xA400, h},
                            RegRow{0xA600, static_cast<uint16_t>((x + 8) >> 2)},
                            RegRow{0xA800, static_cast<uint16_t>(y + 18)});
      RunProgram(*this, Program(T::kBoard, E::kEach, rows));
    }
    return ReapplySpeed();
  }

  void WriteModeRegs() {
    const uint8_t r = Res();
    if (r < kV.modeCount) {
      const Mode& m = kV.modes[r];
      RunProgram(*this, {T::kBoard, E::kQuiet, m.rows, m.count});
    }
    WriteRowWindow();
  }

  int32_t lineLength_ = 1900;
  uint32_t windowHeight_ = kV.initialWindowHeight;
};

}  // namespace

ICam* CreateUcmos06600kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos0x<kUcmos06600kpa>>>(path, std::move(cfg), model);
}

ICam* CreateUcmos08300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Ucmos0x<kUcmos08300kpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
