// UCMOS00390KMA: a 720 x 540 monochrome sensor on a 27 MHz pixel clock,
// reached only through the board's bridge registers. The board crops the
// picture; a region of interest is cut from whole frames by the library.
#include "models/cmos/cmos_board.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

constexpr RegRow kStandby[] = {
    Bridge(0x3000, 0x01),  // standby
    Bridge(0x3003, 0x00),
    {cmosreg::kBitDepth, 0x0000},
    {0x6600, 0x0004},
};
constexpr RegRow kClockSetup[] = {
    Bridge(0x305C, 0x18), Bridge(0x305D, 0x00), Bridge(0x305E, 0x20), Bridge(0x305F, 0x01),
    Bridge(0x315E, 0x1A), Bridge(0x3164, 0x1A), Bridge(0x3480, 0x49), Pause(10),
};
constexpr RegRow kAnalog[] = {
    Bridge(0x3011, 0x0A), Bridge(0x304B, 0x00), Bridge(0x309E, 0x4A), Bridge(0x309F, 0x4A),
    Bridge(0x311C, 0x0E), Bridge(0x3128, 0x04), Bridge(0x313B, 0x41),
};
constexpr RegRow kReadout[] = {
    Bridge(0x3005, 0x00), Bridge(0x3007, 0x43), Bridge(0x3009, 0x01), Bridge(0x3046, 0xE0), Bridge(0x3129, 0x1D),
    Bridge(0x317C, 0x12), Bridge(0x31EC, 0x37), Bridge(0x300A, 0x00), Bridge(0x300B, 0x00),
};
constexpr RegRow kStandbyOff[] = {Bridge(0x3000, 0x00), Pause(30)};
constexpr RegRow kReset[] = {Bridge(0x3003, 0x01), Pause(10)};

constexpr RegProgram kStart[] = {
    Program(T::kBoard, E::kStops, kStandby),
    Program(T::kBoard, E::kStops, kClockSetup),
    Program(T::kBoard, E::kStops, kAnalog),
    Program(T::kBoard, E::kStops, kReadout),
};
constexpr RegProgram kStreamOn[] = {Program(T::kBoard, E::kEach, kStandbyOff)};

// Line length in 27 MHz clocks by speed index.
constexpr uint16_t kLineBySpeed[] = {360, 1080, 720, 540};
constexpr LineTable kLines[] = {Lines(kLineBySpeed, 432)};
constexpr uint32_t kFrameLines[] = {1250};
// The sensor reads its whole frame; the board crops it from column 4, row 13.
constexpr WindowRule kWindows[] = {{false, 4, 13}};
constexpr IdPoll kChipPoll = {0x307A, 30, 0, 50, 0};

constexpr CmosSensor kUcmos00390kma = [] {
  CmosSensor s;
  s.bus = SensorBus::kBridge;
  s.clockMHz = 27.0;
  s.lines = kLines;
  s.initialLine = 432;
  s.frameLines = kFrameLines;
  s.shutter = {1, 1, 1, 1};
  s.shutterTopMask = 0x03;  // 18 bits
  s.gain = {0x3014, kGainSteps03dB, false, 1, 0xFF};
  s.fullWidth = 720;
  s.fullHeight = 540;
  s.windows = kWindows;
  s.crop = {0xA200, 0xA400, 0xA600, 0xA800, 4, E::kQuiet};
  s.open = {false, 0xFF00, &kChipPoll, 0xFE00};
  s.start = kStart;
  s.streamOn = kStreamOn;
  s.stop = Program(T::kBoard, E::kEach, kReset);
  return s;
}();

}  // namespace

ICam* CreateUcmos00390kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CmosModel<kUcmos00390kma>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
