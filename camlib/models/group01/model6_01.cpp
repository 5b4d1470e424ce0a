// UCMOS00390KMA: a 720 x 540 monochrome sensor on a 27 MHz pixel clock,
// reached only through the board's bridge registers (page 2 = sensor
// registers 0x3000-0x30FF, page 3 = 0x3100-0x31FF, page 6 = 0x3400-0x34FF;
// the sensor register each bridge write reaches is named beside it).
#include "models/group01/group1_cmos.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr uint16_t kBridgePage2 = 0x1002;
constexpr double kClockMHz = 27.0;
constexpr uint32_t kBaseFrame = 1250;
constexpr ShutterRule kShutter = {1, 1, 1, 1};
constexpr uint16_t kChipRegister = 0xFF00;
constexpr uint16_t kFpgaVersionRegister = 0xFE00;
constexpr IdPoll kChipPoll = {0x307A, 30, 0, 50, 0};

constexpr uint16_t kStandby[] = {
    0x1002, 0x0001,  // 0x3000 = 0x01, standby
    0x1002, 0x0300,  // 0x3003 = 0x00
    0x0200, 0x0000, 0x6600, 0x0004,
};
constexpr uint16_t kClockSetup[] = {
    0x1002, 0x5C18, 0x1002, 0x5D00, 0x1002, 0x5E20, 0x1002, 0x5F01,  // 0x305C-0x305F
    0x1003, 0x5E1A, 0x1003, 0x641A,                                  // 0x315E, 0x3164
    0x1006, 0x8049,                                                  // 0x3480
    kPauseRegister, 10,
};
constexpr uint16_t kAnalog[] = {
    0x1002, 0x110A, 0x1002, 0x4B00, 0x1002, 0x9E4A, 0x1002, 0x9F4A,
    0x1003, 0x1C0E, 0x1003, 0x2804, 0x1003, 0x3B41,
};
constexpr uint16_t kReadout[] = {
    0x1002, 0x0500, 0x1002, 0x0743, 0x1002, 0x0901, 0x1002, 0x46E0, 0x1003, 0x291D,
    0x1003, 0x7C12, 0x1003, 0xEC37, 0x1002, 0x0A00, 0x1002, 0x0B00,
};
// Width in units of 4 pixels, height, horizontal and vertical start.
constexpr uint16_t kCrop[] = {0xA200, 180, 0xA400, 540, 0xA600, 4, 0xA800, 13};
constexpr uint16_t kStandbyOff[] = {0x1002, 0x0000, kPauseRegister, 30};  // 0x3000 = 0x00

constexpr RegProgram kStart[] = {
    Program(T::kBoard, E::kStops, kStandby),
    Program(T::kBoard, E::kStops, kClockSetup),
    Program(T::kBoard, E::kStops, kAnalog),
    Program(T::kBoard, E::kStops, kReadout),
    Program(T::kBoard, E::kQuiet, kCrop),
};

constexpr uint16_t kStopWrites[] = {0x0A00, 0, 0x0A00, 0, 0x1002, 0x0301, kPauseRegister, 10};  // 0x3003 = 0x01, reset

// Line length in 27 MHz clocks by speed index; others take the last.
constexpr int32_t kLineLength[] = {360, 1080, 720, 540, 432};

class CModel6_01 : public Group1Cmos<CModel6_01> {
 public:
  static constexpr UsbModelConsts kUsb = Group1CmosConsts();
  static constexpr RegProgram kStop[] = {Program(T::kBoard, E::kEach, kStopWrites)};

  CModel6_01(const CamModel* model, Implcfg* cfg, const char16_t* path) : Group1Cmos(model, cfg, path) {}

  HRESULT OpenUSB() override {
    HRESULT hr = bOpenUSB(false, false);
    if (hr < 0) return hr;
    if ((hr = ChipPollAtOpen(*this, kChipRegister, kChipPoll)) < 0) return hr;
    return bReadFPGA(kFpgaVersionRegister, &fpgaVersion);
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const FrameShutter fs = ApplyShutterRule(ExposureLines(time, kClockMHz, lineLength_), kBaseFrame, kShutter);
    const uint16_t writes[] = {
        kBridgePage2, 0x0101,  // 0x3001 = 1, hold
        kBridgePage2, static_cast<uint16_t>(0x2000 | (fs.shutter & 0xFF)),
        kBridgePage2, static_cast<uint16_t>(0x2100 | ((fs.shutter >> 8) & 0xFF)),
        kBridgePage2, static_cast<uint16_t>(0x2200 | ((fs.shutter >> 16) & 0x03)),
        cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16),
        cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF),
        kBridgePage2, 0x0100,  // 0x3001 = 0, release
    };
    return RunProgram(*this, Program(T::kBoard, E::kStops, writes));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14: 0x3014
    return bWriteFPGA(kBridgePage2, static_cast<uint16_t>(0x1400 + GainCode(gain, kGainSteps03dB)));
  }

  using PlBase::SetSpeed;  // the pipeline side's setter stays visible beside slot 16
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = kLineLength[level < 4 ? level : 4];
    return bWriteFPGA(cmosreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SensorInit(uint32_t) override {
    const HRESULT hr = RunPrograms(*this, kStart);
    if (hr < 0) return hr;
    ReapplySpeed();
    RunProgram(*this, Program(T::kBoard, E::kEach, kStandbyOff));
    return OpenStreamGate(*this);
  }

 private:
  int32_t lineLength_ = 432;
};

using ImplModel6_01 = ImplModel<CModel6_01>;

}  // namespace

ICam* CreateModel6_01(const char16_t* path, Implcfg* cfg, const CamModel* model) {
  return MakeUsbCamera<ImplModel6_01>(path, cfg, model);
}

}  // namespace vantrel
