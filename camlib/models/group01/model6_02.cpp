// UCMOS01200KPA: a 1280 x 960 colour sensor on a 56.95 MHz pixel clock,
// written directly. Resolution 1 (640 x 480) reads the full frame and bins or
// skips 2 x 2; at resolution 0 a smaller window shortens the line by the
// columns and the frame by the rows it leaves out.
#include "models/group01/group1_cmos.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr double kClockMHz = 56.95;
constexpr ShutterRule kShutter = {7, 0, 8, 8};
constexpr uint32_t kBinnedBaseFrame = 550;
constexpr uint16_t kFullWidth = 1280, kFullHeight = 960;
constexpr IdPoll kSensorPoll = {0x5700, 5, 0, 0, 20};  // sensor register 0x3382 reads 0x57, 0x00
constexpr uint16_t kSensorIdRegister = 0x3382;
constexpr RoiRule kRoiRule = {2, 2, 1u << 0, kFullWidth, kFullHeight, 368, 304, false};

constexpr uint16_t kSetup[] = {
    0x305C, 0x2C, 0x305D, 0x00, 0x305E, 0x2C, 0x305F, 0x00, kPauseRegister, 10,
    0x300F, 0x00, 0x3012, 0x2C, 0x3013, 0x01, 0x3016, 0x09, 0x301D, 0xC2,
    0x3070, 0x02, 0x3071, 0x01, 0x309E, 0x22, 0x30A5, 0xFB, 0x30A6, 0x02,
    0x30B3, 0xFF, 0x30B4, 0x01, 0x30B5, 0x42, 0x30B8, 0x10, 0x30C2, 0x01,
    0x310F, 0x0F, 0x3110, 0x0E, 0x3111, 0xE7, 0x3112, 0x9C, 0x3113, 0x83,
    0x3114, 0x10, 0x3115, 0x42, 0x3128, 0x1E, 0x31ED, 0x38, 0x320C, 0xCF,
    0x324C, 0x40, 0x324D, 0x03, 0x3261, 0xE0, 0x3262, 0x02, 0x326E, 0x2F,
    0x326F, 0x30, 0x3270, 0x03, 0x3298, 0x00, 0x329A, 0x12, 0x329B, 0xF1,
    0x329C, 0x0C,
};
// Readout: the full frame, or at the binned resolution a 2 x 2 sum or skip.
constexpr uint16_t kFullReadout[] = {0x3005, 1, 0x3006, 0, 0x3007, 0x40};
constexpr uint16_t kBinned[] = {0x3005, 0, 0x3006, 0x22, 0x3007, 0};
constexpr uint16_t kSkipped[] = {0x3005, 1, 0x3006, 0x33, 0x3007, 0};
constexpr uint16_t kStreamOn[] = {
    0x3009, 0x11, 0x3044, 0x01, 0x3054, 0x67, 0x300A, 0x00, 0x300B, 0x00,
    0x3000, 0x00,  // standby off
    kPauseRegister, 30,
};

// Line length in 56.95 MHz clocks by speed index (1, 2, any other); the full
// window's lines at resolution 0 lose the columns the window leaves out.
constexpr uint16_t kLineFull[] = {3600, 2500, 1900};
constexpr uint16_t kLineBinned[] = {1900, 1250, 950};

RegProgram BinSkipProgram(bool skip) { return Program(T::kSensor, E::kEach, skip ? kSkipped : kBinned); }

class CModel6_02 : public Group1Cmos<CModel6_02> {
 public:
  static constexpr UsbModelConsts kUsb = Group1CmosConsts();
  static constexpr const RoiRule* kRoi = &kRoiRule;
  static constexpr auto& kStop = kDirectSensorStop;

  CModel6_02(const CamModel* model, Implcfg* cfg, const char16_t* path) : Group1Cmos(model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenPlain(false); }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double clock = Resolution() == 0 ? kClockMHz : (PlBase::skip ? kClockMHz / 2 : kClockMHz / 4);
    const uint32_t base = Resolution() == 1 ? kBinnedBaseFrame : frameBase_ - static_cast<uint32_t>(frameReduction_);
    return WriteHeldShutter(*this, ApplyShutterRule(ExposureLines(time, clock, lineLength_), base, kShutter));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const uint16_t writes[] = {0x3001, 1, 0x3014, static_cast<uint16_t>(c & 0xFF),
                               0x3015, static_cast<uint16_t>((c >> 8) & 0x03), 0x3001, 0};
    return RunProgram(*this, Program(T::kSensor, E::kStops, writes));
  }

  using PlBase::SetSpeed;  // the pipeline side's setter stays visible beside slot 16
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const int i = level == 1 ? 1 : level == 2 ? 2 : 0;
    const auto r = static_cast<uint16_t>(lineReduction_);
    lineLength_ = Resolution() == 0 ? static_cast<uint16_t>(kLineFull[i] - r) : kLineBinned[i];
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT SetBinSkipMode(int32_t) override {  // 31: the clock of SetExpoTime follows the flag
    RunProgram(*this, BinSkipProgram(PlBase::skip != 0));
    return PlBase::ExpoProcTime(true);
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    if (Resolution() == 0) {
      const auto top = static_cast<uint16_t>(y + 8), left = static_cast<uint16_t>(x + 12);
      const uint16_t sensor[] = {
          0x3036, 0x10,
          0x3038, static_cast<uint16_t>(top & 0xFF), 0x3039, static_cast<uint16_t>((top >> 8) & 0x03),
          0x303A, static_cast<uint16_t>(h & 0xFF), 0x303B, static_cast<uint16_t>((h >> 8) & 0x03),
          0x303C, static_cast<uint16_t>(left & 0xFF), 0x303D, static_cast<uint16_t>((left >> 8) & 0x07),
          0x303E, static_cast<uint16_t>(w & 0xFF), 0x303F, static_cast<uint16_t>((w >> 8) & 0x07),
      };
      RunProgram(*this, Program(T::kSensor, E::kQuiet, sensor));
      const uint16_t crop[] = {0x8200, w, 0x8400, h, 0x8600, 4, 0x8800, 17};
      RunProgram(*this, Program(T::kBoard, E::kEach, crop));
      lineReduction_ = kFullWidth - w;
      frameReduction_ = kFullHeight - h;
    } else {
      // The sensor reads its full frame; the board crops the binned picture.
      const uint16_t crop[] = {0x8200, w, 0x8400, h, 0x8600, static_cast<uint16_t>(x + 8),
                               0x8800, static_cast<uint16_t>(y + 13)};
      RunProgram(*this, Program(T::kBoard, E::kEach, crop));
      lineReduction_ = frameReduction_ = 0;
    }
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {
    PollSensorId(*this, kSensorIdRegister, kSensorPoll);
    RunProgram(*this, Program(T::kSensor, E::kEach, kSensorReset));
    HRESULT hr = RunProgram(*this, Program(T::kSensor, E::kStops, kSetup));
    if (hr < 0) return hr;
    RunProgram(*this, Program(T::kBoard, E::kEach, kEightBitSamples));
    RunProgram(*this, Resolution() == 1 ? BinSkipProgram(PlBase::skip != 0)
                                        : Program(T::kSensor, E::kEach, kFullReadout));
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = RunProgram(*this, Program(T::kSensor, E::kStops, kStreamOn))) < 0) return hr;
    return OpenStreamGate(*this);
  }

 private:
  int32_t lineLength_ = 1900;
  uint32_t frameBase_ = 1100;     // frame lines of the full window
  int32_t frameReduction_ = 0;    // rows the window leaves out (resolution 0)
  int32_t lineReduction_ = 0;     // columns the window leaves out (resolution 0)
};

using ImplModel6_02 = ImplModel<CModel6_02>;

}  // namespace

ICam* CreateModel6_02(const char16_t* path, Implcfg* cfg, const CamModel* model) {
  return MakeUsbCamera<ImplModel6_02>(path, cfg, model);
}

}  // namespace vantrel
