// E3CMOS02300KPA: a 1920 x 1200 sensor (and its 960 x 600 bin) reached
// over the board's I2C master; the board times lines and frames, bins
// (0x2000) and gates the stream. Its 104-write sensor program is known only
// in part, so the model runs against the simulator only.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_rules.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr double kClockMHz = 147.72727272727272;
constexpr ShutterRule kShutter = {0, 1, 0, 1};  // S = V0 - N - 1 below the frame, else 0 and N + 1 lines

// The sensor program: its first rows, the rows given from its middle and its
// last rows; the 90 others (among them the run of registers 0x31E5 to
// 0x32EC) are not known here.
constexpr RegRow kSensorProgram[] = {
    {0x3001, 0x01}, {0x311D, 0x0A}, {0x3123, 0x0F}, {0x3147, 0x87}, {0x31E1, 0x9E}, {0x31E2, 0x01},
    Unknown(90),
    {0x305C, 0x2C}, {0x305D, 0x00}, {0x305E, 0x2C}, {0x305F, 0x00}, {0x3063, 0x54},
    {0x3009, 0x00}, {0x3001, 0x00}, Pause(20),
};
constexpr RegRow kOutput[] = {{0x3044, 0x61}, {0x3007, 0x00}, {0x3047, 0x08}, {0x3046, 0x00}};
constexpr RegRow kRun[] = {{0x300A, 0x00}, {0x300B, 0x00}, {0x300E, 0x00}, {0x3001, 0x00}, {0x3000, 0x00}, Pause(25)};

// The readout of a resolution: the board's bin mode, the sensor's readout
// registers and the frame length.
struct Readout {
  RegRow bin;
  RegRow sensor[2];
  uint16_t frameLines;
};
constexpr Readout kReadouts[] = {{{sonyreg::kBinMode, 0}, {{0x3005, 0x11}, {0x3006, 0x00}}, 1320},
                                 {{sonyreg::kBinMode, 1}, {{0x3005, 0x10}, {0x3006, 0x22}}, 660}};

// Line length by speed: {no link r = 0, no link r > 0, link r = 0, link r > 0}, 8-bit and high.
constexpr uint16_t kLines[3][4][2] = {
    {{9500, 19000}, {7750, 15000}, {4500, 5250}, {5400, 5400}},
    {{8500, 17000}, {5250, 10500}, {3750, 4500}, {4500, 4500}},
    {{7500, 15000}, {3750, 7500}, {3120, 3750}, {3600, 3600}},
};
constexpr uint16_t kLineOther = 3750;

constexpr SonyBoardSensor kSensor = [] {
  SonyBoardSensor s;
  s.open = {0x3010, 0x39, 0, 30, false, 0, true};
  s.initialLine = 3750;
  return s;
}();

class E3cmos02300kpa : public SonyBoard<E3cmos02300kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(4);

  E3cmos02300kpa(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t n = ExposureLines(time, kClockMHz, lineLength_);
    const FrameShutter fs = ApplyShutterRule(n ? n : 1, Resolution() == 1 ? 660 : 1320, kShutter);
    bWriteReg(0x1002, Page(2, 0x01, 0x01).value);
    Run(Program(T::kSensor, E::kEach, RowList<3>(Wide(0x3020, fs.shutter, 3, 0x01))));
    const RowList<3> frame(RegRow{sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                           RegRow{sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength)}, Page(2, 0x01, 0x00));
    return Run(Program(T::kBoard, E::kStops, frame));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return bWriteSonyI2C(0x3014, GainCode(gain, kGainSteps03dB));
  }

  // At the binned resolution the board counts the line in half lengths.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const bool binned = Resolution() != 0;
    const int column = (Link() ? 2 : 0) + (binned ? 1 : 0);
    lineLength_ = level < 3 ? kLines[level][column][HighBitDepth() ? 1 : 0] : kLineOther;
    const auto line = static_cast<uint16_t>(Resolution() == 1 ? lineLength_ >> 1 : lineLength_);
    return bWriteReg(sonyreg::kLineLength, line);
  }

  void SetHighBitDepth(bool high) override {  // 20
    bSetHighBitDepth(0, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {
    bWriteSonyI2C(0x3003, 1);
    host::SleepMs(100);
    HRESULT hr = Run(Program(T::kSensor, E::kStops, kSensorProgram));
    if (hr < 0) return hr;
    bWriteSonyI2C(0x3001, 1);
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Run(Program(T::kSensor, E::kStops, kOutput))) < 0) return hr;
    const uint8_t r = Resolution();
    if (r < 2) {
      const Readout& m = kReadouts[r];
      bWriteReg(m.bin.reg, m.bin.value);
      host::SleepMs(10);
      Run(Program(T::kSensor, E::kEach, m.sensor));
      bWriteReg(sonyreg::kFrameLengthHigh, 0);
      bWriteReg(sonyreg::kFrameLengthLow, m.frameLines);
    }
    ReapplySpeed();
    if ((hr = Run(Program(T::kSensor, E::kStops, kRun))) < 0) return hr;
    SetExpoTime(10000);
    return RunInGate(true);
  }

  HRESULT Standby() override {
    Gate(0);
    bWriteSonyI2C(0x3003, 1);
    host::SleepMs(100);
    return S_OK;
  }
};

}  // namespace

ICam* CreateE3cmos02300kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos02300kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
