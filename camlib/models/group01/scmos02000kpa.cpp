// SCMOS02000KPA and SCMOS02000KMA: the 1920 x 1080 sensor on a 27 MHz line
// clock behind a board that bridges its registers (board 0x1000 + page),
// counts the frames it lets out (0x0A00), keeps them in frame memory and is
// told each frame's size. Both models run the same code; they differ only in
// their catalogue rows.
#include <array>

#include "host/clock.h"
#include "models/cmos/frame_count_board.h"
#include "models/common/sensor_1080.h"
#include "models/common/sony_bridge.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's registers (through the bridge).
constexpr uint16_t kStandby = 0x3000, kHold = 0x3001, kReset = 0x3003, kConversionGain = 0x3009;
constexpr uint16_t kBlackLevel = 0x300A, kGain = 0x3014, kShutter = 0x3020;

constexpr uint16_t kFullWidth = 1920, kFullHeight = 1080;
constexpr uint32_t kLineClockMHz = 27;
// Line length in clocks by speed; every other speed takes the slowest.
constexpr uint16_t kLineBySpeed[] = {2600, 1950, 1340};
constexpr uint16_t kSlowestLine = 3400;
constexpr FrameCountBoardDesc kBoard = {Lines(kLineBySpeed, kSlowestLine), kSlowestLine, 0x462A,
                                        {16, 16, kAllResolutions, kFullWidth, kFullHeight, 368, 304, false}};

constexpr auto kSetup = Bridged(sensor1080::kClockSetup, sensor1080::kSetup);
constexpr RegRow kReadoutSetup[] = {
    Bridge(0x3005, 0x01), Bridge(0x300E, 0xF0), Bridge(0x3129, 0x00), Bridge(0x317C, 0x00), Bridge(0x31EC, 0x0E),
    Bridge(0x3046, 0xE1), Bridge(0x3007, 0x40), Bridge(0x3009, 0x12), Bridge(0x3012, 0x64), Bridge(0x3013, 0x00),
};
constexpr RegRow kResetRows[] = {Bridge(kReset, 1), Pause(10)};
// Frame lines of a window of h rows: h + 45 until the exposure needs more.
// Lines of an exposure round to the nearest in 64 bits; none (or too many
// for 32 bits) is taken as one line.
constexpr ShutterRule kShutterRule = {7, 1, 7, 8};
constexpr uint32_t kStartExposureUs = 10000;

class Scmos02000 : public FrameCountModel<Scmos02000> {
 public:
  Scmos02000(const CamModel* model, Implcfg* cfg, const char16_t* path) : FrameCountModel(kBoard, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const FrameShutter fs = ApplyShutterRule(LinesHalfUp(time, kLineClockMHz, static_cast<int32_t>(line_)), height_ + 45u, kShutterRule);
    const RowList<7> rows(Bridge(kHold, 1), Bridge(kShutter, fs.shutter & 0xFF), Bridge(kShutter + 1, (fs.shutter >> 8) & 0xFF),
                          Bridge(kShutter + 2, (fs.shutter >> 16) & 1),
                          RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)},
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RegRow row = Bridge(kGain, GainCode(gain, kGainSteps03dB));
    return bWriteFPGA(row.reg, row.value);
  }

  HRESULT SetCG(int32_t) override {  // 36
    const RegRow row = Bridge(kConversionGain, Pl().GetCG() ? 0x12 : 0x02);
    return bWriteFPGA(row.reg, row.value);
  }

  // Nine bits of the level at the sensor's depth reach the sensor.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    const RowList<4> rows(Bridge(kHold, 1), Bridge(kBlackLevel, v & 0xFF), Bridge(kBlackLevel + 1, (v >> 8) & 1),
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override { return HalfMsGuidePulse(direction, ms); }  // 91

  HRESULT SensorInit(uint32_t) override {
    SendDepthRequest();
    RunProgram(*this, Program(T::kBoard, E::kEach, kResetRows));
    HRESULT hr = RunProgram(*this, {T::kBoard, E::kStops, kSetup.data(), static_cast<uint16_t>(kSetup.size())});
    if (hr < 0) return hr;
    SensorStandby(kStandby, true);
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, kReadoutSetup))) < 0) return hr;
    SetCG(0);
    StartOutput(kStandby, false, kStartExposureUs);
    return S_OK;
  }

  HRESULT Standby() override {
    Trigger(0);
    RunProgram(*this, Program(T::kBoard, E::kEach, kResetRows));
    return S_OK;
  }

 private:
  // The sensor's window from row 8 and column 12, the board's crop, then
  // the frame size, line and exposure again, and the frame memory flushed.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const RowList<8> rows(Wide(0x303C, y + 8u, 2, 0x07), Wide(0x303E, h, 2, 0x07), Wide(0x3040, x + 12u, 2, 0x07),
                          Wide(0x3042, w, 2, 0x07));
    return WriteWindow(rows, w, h, 13);
  }
};

}  // namespace

ICam* CreateScmos02000(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos02000>>(path, std::move(cfg), model);
}

}  // namespace vantrel
