// UCMOS02000KPA: a 1920 x 1080 colour sensor on a 66.5 MHz pixel clock,
// written directly. The sensor reads only the window, and the frame follows
// it: h rows give h + 45 lines until the exposure needs more.
#include "models/cmos/cmos_board.h"
#include "models/common/sensor_1080.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr RegRow kReset[] = {{0x3003, 1}, Pause(10)};
constexpr RegRow kMode[] = {
    {0x3005, 0x01}, {0x3046, 0x01}, {0x3007, 0x40}, {0x3009, 0x12}, {0x3012, 0x64}, {0x3013, 0x00},
    {0x300A, 0x00}, {0x300B, 0x00}, {0x3129, 0x00}, {0x317C, 0x00}, {0x31EC, 0x0E},
};
constexpr RegRow kEightBitSamples[] = {{cmosreg::kBitDepth, 0}};
constexpr RegRow kStandbyOff[] = {{0x3000, 0}, Pause(30)};

constexpr RegProgram kStart[] = {
    Program(T::kSensor, E::kEach, kReset),
    Program(T::kSensor, E::kStops, sensor1080::kClockSetup),
    Program(T::kSensor, E::kStops, sensor1080::kSetup),
    Program(T::kSensor, E::kStops, kMode),
    Program(T::kBoard, E::kEach, kEightBitSamples),
};
constexpr RegProgram kStreamOn[] = {Program(T::kSensor, E::kEach, kStandbyOff)};

// Line length in 66.5 MHz clocks by speed index.
constexpr uint16_t kLineBySpeed[] = {6800, 5100, 3400};
constexpr LineTable kLines[] = {Lines(kLineBySpeed, 6800)};
constexpr uint32_t kFrameLines[] = {1080 + 45};
constexpr WindowRule kWindows[] = {{true, 0, 13}};
constexpr SensorIdCheck kSensorId = {0x301E, {0xB200, 30, 0, 0, 30}};  // reads 0xB2, 0x00
constexpr RoiRule kRoi = {4, 4, kAllResolutions, 1920, 1080, 368, 304, false};

constexpr CmosSensor kUcmos02000kpa = [] {
  CmosSensor s;
  s.bus = SensorBus::kDirect;
  s.clockMHz = 66.5;
  s.lines = kLines;
  s.initialLine = 3400;
  s.frameLines = kFrameLines;
  s.shutter = {7, 1, 7, 8};
  s.shutterTopMask = 0x01;  // 17 bits
  s.gain = {0x3014, kGainSteps03dB, false, 1, 0xFF};
  s.fullWidth = 1920;
  s.fullHeight = 1080;
  s.windows = kWindows;
  s.sensorWindow = {{0, 0}, 0x303C, 0x303E, 0x3040, 0x3042, 0x07, 0x07, 8, 12};
  s.crop = {0x8200, 0x8400, 0x8600, 0x8800, 1, E::kEach};
  s.roi = &kRoi;
  s.open = {true, 0, nullptr, 0};
  s.startCheck = &kSensorId;
  s.start = kStart;
  s.streamOn = kStreamOn;
  s.stop = Program(T::kSensor, E::kEach, kReset);
  return s;
}();

}  // namespace

ICam* CreateUcmos02000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CmosModel<kUcmos02000kpa>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
