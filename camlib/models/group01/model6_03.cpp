// UCMOS02000KPA: a 1920 x 1080 colour sensor on a 66.5 MHz pixel clock,
// written directly. The frame follows the window: h rows give h + 45 lines
// until the exposure needs more.
#include "models/group01/group1_cmos.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr double kClockMHz = 66.5;
constexpr ShutterRule kShutter = {7, 1, 7, 8};
constexpr uint32_t kFrameMargin = 45;
constexpr IdPoll kSensorPoll = {0xB200, 30, 0, 0, 30};  // sensor register 0x301E reads 0xB2, 0x00
constexpr uint16_t kSensorIdRegister = 0x301E;
constexpr RoiRule kRoiRule = {4, 4, kAllResolutions, 1920, 1080, 368, 304, false};

constexpr uint16_t kClockSetup[] = {
    0x305C, 0x18, 0x305D, 0x00, 0x305E, 0x20, 0x305F, 0x01,
    0x315E, 0x1A, 0x3164, 0x1A, 0x3480, 0x49, kPauseRegister, 10,
};
constexpr uint16_t kSetup[] = {
    0x300F, 0x00, 0x3010, 0x21, 0x3012, 0x64, 0x3016, 0x09, 0x3070, 0x02,
    0x3071, 0x11, 0x309B, 0x10, 0x309C, 0x22, 0x30A2, 0x02, 0x30A6, 0x20,
    0x30A8, 0x20, 0x30AA, 0x20, 0x30AC, 0x20, 0x30B0, 0x43, 0x3119, 0x9E,
    0x311C, 0x1E, 0x311E, 0x08, 0x3128, 0x05, 0x313D, 0x83, 0x3150, 0x03,
    0x317E, 0x00, 0x32B8, 0x50, 0x32B9, 0x10, 0x32BA, 0x00, 0x32BB, 0x04,
    0x32C8, 0x50, 0x32C9, 0x10, 0x32CA, 0x00, 0x32CB, 0x04, 0x332C, 0xD3,
    0x332D, 0x10, 0x332E, 0x0D, 0x3358, 0x06, 0x3359, 0xE1, 0x335A, 0x11,
    0x3360, 0x1E, 0x3361, 0x61, 0x3362, 0x10, 0x33B0, 0x50, 0x33B2, 0x1A,
    0x33B3, 0x04,
};
constexpr uint16_t kMode[] = {
    0x3005, 0x01, 0x3046, 0x01, 0x3007, 0x40, 0x3009, 0x12, 0x3012, 0x64, 0x3013, 0x00,
    0x300A, 0x00, 0x300B, 0x00, 0x3129, 0x00, 0x317C, 0x00, 0x31EC, 0x0E,
};
constexpr uint16_t kStandbyOff[] = {0x3000, 0, kPauseRegister, 30};

constexpr RegProgram kSensorSetup[] = {
    Program(T::kSensor, E::kStops, kClockSetup),
    Program(T::kSensor, E::kStops, kSetup),
    Program(T::kSensor, E::kStops, kMode),
};

class CModel6_03 : public Group1Cmos<CModel6_03> {
 public:
  static constexpr UsbModelConsts kUsb = Group1CmosConsts();
  static constexpr const RoiRule* kRoi = &kRoiRule;
  static constexpr auto& kStop = kDirectSensorStop;

  CModel6_03(const CamModel* model, Implcfg* cfg, const char16_t* path) : Group1Cmos(model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenPlain(true); }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t base = windowHeight_ + kFrameMargin;
    return WriteHeldShutter(*this, ApplyShutterRule(ExposureLines(time, kClockMHz, lineLength_), base, kShutter));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14: no register hold
    return bWriteSensor(0x3014, GainCode(gain, kGainSteps03dB));
  }

  using PlBase::SetSpeed;  // the pipeline side's setter stays visible beside slot 16
  HRESULT SetSpeed(uint16_t level) override {  // 16: 66.5 MHz clocks
    lineLength_ = level == 1 ? 5100 : level == 2 ? 3400 : 6800;
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    windowHeight_ = h;
    const auto top = static_cast<uint16_t>(y + 8), left = static_cast<uint16_t>(x + 12);
    const uint16_t sensor[] = {
        0x303C, static_cast<uint16_t>(top & 0xFF), 0x303D, static_cast<uint16_t>((top >> 8) & 0x07),
        0x303E, static_cast<uint16_t>(h & 0xFF), 0x303F, static_cast<uint16_t>((h >> 8) & 0x07),
        0x3040, static_cast<uint16_t>(left & 0xFF), 0x3041, static_cast<uint16_t>((left >> 8) & 0x07),
        0x3042, static_cast<uint16_t>(w & 0xFF), 0x3043, static_cast<uint16_t>((w >> 8) & 0x07),
    };
    RunProgram(*this, Program(T::kSensor, E::kQuiet, sensor));
    const uint16_t crop[] = {0x8200, w, 0x8400, h, 0x8600, 0, 0x8800, 13};
    RunProgram(*this, Program(T::kBoard, E::kEach, crop));
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {
    PollSensorId(*this, kSensorIdRegister, kSensorPoll);
    RunProgram(*this, Program(T::kSensor, E::kEach, kSensorReset));
    const HRESULT hr = RunPrograms(*this, kSensorSetup);
    if (hr < 0) return hr;
    RunProgram(*this, Program(T::kBoard, E::kEach, kEightBitSamples));
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    RunProgram(*this, Program(T::kSensor, E::kEach, kStandbyOff));
    return OpenStreamGate(*this);
  }

 private:
  uint16_t windowHeight_ = 1080;
  int32_t lineLength_ = 3400;
};

using ImplModel6_03 = ImplModel<CModel6_03>;

}  // namespace

ICam* CreateModel6_03(const char16_t* path, Implcfg* cfg, const CamModel* model) {
  return MakeUsbCamera<ImplModel6_03>(path, cfg, model);
}

}  // namespace vantrel
