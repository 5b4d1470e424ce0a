// SCMOS00390KMA: a monochrome 720 x 544 sensor (chip 0x287A) on a 74.25 MHz
// line clock behind a board that counts its frames out of frame memory.
// Sensor register 0x3008 brackets every exposure, gain and black-level
// group; the shutter lies in 0x308D to 0x308F (20 bits), the gain in 0x3204
// and 0x3205, the black level in 0x3254 and 0x3255; the sensor keeps its own
// thermometer, read through board registers 0x821E and 0x821F.
#include <iterator>

#include "host/clock.h"
#include "models/cmos/frame_count_board.h"
#include "models/common/board_temperature.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's registers (through the bridge).
constexpr uint16_t kStandby = 0x3000, kHold = 0x3008, kTemperatureLatch = 0x301D, kShutter = 0x308D;
constexpr uint16_t kGain = 0x3204, kBlackLevel = 0x3254;
constexpr uint16_t kWindowX = 0x3310, kWindowY = 0x3312, kWindowW = 0x3314, kWindowH = 0x3316;
// The thermometer's count: its low byte, then what lies above it.
constexpr uint16_t kTemperatureLow = 0x821E, kTemperatureHigh = 0x821F;

constexpr uint16_t kFullWidth = 720, kFullHeight = 544;
constexpr double kLineClockMHz = 74.25;
constexpr uint32_t kFrameMargin = 46;  // frame length = window height + 46 while the exposure fits
constexpr ShutterRule kShutterRule = {15, 0, 15, 15};
constexpr uint32_t kStartExposureUs = 10000;
constexpr uint16_t kLineBySpeed[] = {2800, 2100, 1400};
constexpr FrameCountBoardDesc kBoard = {Lines(kLineBySpeed, 3400), 1400, 0x287A,
                                        {16, 16, kAllResolutions, kFullWidth, kFullHeight, 360, 32, false}};

constexpr RegRow kProgramA[] = {
    Bridge(0x3089, 0xB0), Bridge(0x308A, 0x0F), Bridge(0x308B, 0x80), Bridge(0x308C, 0x0C), Pause(10),
    Bridge(0x300D, 0x28), Bridge(0x3010, 0x4A), Bridge(0x3011, 0x02), Bridge(0x3014, 0xF2), Bridge(0x3015, 0x00),
    Bridge(0x30AF, 0x0D), Bridge(0x321A, 0x00), Bridge(0x3007, 0x01), Bridge(0x3A00, 0x80), Bridge(0x4014, 0x1C),
    Bridge(0x3226, 0x02), Bridge(0x3832, 0xF5), Bridge(0x3833, 0x00), Bridge(0x3D48, 0xA3), Bridge(0x3D49, 0x00),
    Bridge(0x3D4A, 0x85), Bridge(0x3D4B, 0x00), Bridge(0x3758, 0xA3), Bridge(0x3759, 0x00), Bridge(0x375A, 0x85),
    Bridge(0x375B, 0x00), Bridge(0x3079, 0x08), Bridge(0x38A2, 0xF6), Bridge(0x38A3, 0x00), Bridge(0x40C1, 0xF6),
    Bridge(0x40C7, 0x0F), Bridge(0x31C8, 0xF3), Bridge(0x40C8, 0x00), Bridge(0x31D0, 0xF4)};
static_assert(std::size(kProgramA) == 34, "program A has 34 entries");
// The third entry is the board's own register 0x0200.
constexpr RegRow kProgramB[] = {
    Bridge(0x3005, 0x21), Bridge(0x300A, 0x01), RegRow{0x0200, 0x0001}, Bridge(0x300C, 0x01), Bridge(0x3016, 0x01),
    Bridge(0x400E, 0x48), Bridge(0x4041, 0x28), Bridge(0x3165, 0x60), Bridge(0x3169, 0xB0), Bridge(0x316A, 0x01),
    Bridge(0x40A2, 0x0A), Bridge(0x301B, 0x00), Bridge(0x301C, 0x30), Bridge(0x3254, 0x00), Bridge(0x3255, 0x00),
    Bridge(0x3022, 0xF0), Bridge(0x3212, 0x08), Bridge(0x3036, 0xF0), Bridge(0x3300, 0x03)};
static_assert(std::size(kProgramB) == 19, "program B has 19 entries");

class Scmos00390kma : public FrameCountModel<Scmos00390kma> {
 public:
  Scmos00390kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : FrameCountModel(kBoard, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t lines = ExposureLines(time, kLineClockMHz, static_cast<int32_t>(line_));
    const FrameShutter fs = ApplyShutterRule(lines, height_ + kFrameMargin, kShutterRule);
    const RowList<7> rows(Bridge(kHold, 1), Bridge(kShutter, fs.shutter & 0xFF),
                          Bridge(kShutter + 1, (fs.shutter >> 8) & 0xFF), Bridge(kShutter + 2, (fs.shutter >> 16) & 0x0F),
                          RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)},
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  // Four single writes: only the last one's result counts.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    const RowList<3> rows(Bridge(kHold, 1), Bridge(kGain, code & 0xFF), Bridge(kGain + 1, (code >> 8) & 1));
    RunProgram(*this, Program(T::kBoard, E::kEach, rows));
    const RegRow release = Bridge(kHold, 0);
    return bWriteFPGA(release.reg, release.value);
  }

  // The level reaches the sensor at its 12-bit depth.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    const RowList<4> rows(Bridge(kHold, 1), Bridge(kBlackLevel, v & 0xFF), Bridge(kBlackLevel + 1, (v >> 8) & 0x0F),
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    const RegRow latch[] = {Bridge(kTemperatureLatch, 1), Bridge(kTemperatureLatch, 0)};
    HRESULT hr = RunProgram(*this, Program(T::kBoard, E::kStops, latch));
    uint16_t low = 0, high = 0;
    if (hr < 0 || (hr = bReadFPGA(kTemperatureLow, &low)) < 0 || (hr = bReadFPGA(kTemperatureHigh, &high)) < 0)
      return hr;
    *temperature = SensorCountTenths((uint32_t{high} << 8) + (low & 0xFF));
    return S_OK;
  }

  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override { return HalfMsGuidePulse(direction, ms); }  // 91

  HRESULT SensorInit(uint32_t) override {
    SendDepthRequest();
    SensorStandby(kStandby, true);
    host::SleepMs(10);
    HRESULT hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramA));
    if (hr < 0) return hr;
    SensorStandby(kStandby, true);
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramB))) < 0) return hr;
    StartOutput(kStandby, false, kStartExposureUs);
    return S_OK;
  }

  // The output stopped and its memory flushed before the sensor sleeps.
  HRESULT Standby() override {
    Trigger(0);
    SensorStandby(kStandby, true);
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The sensor reads a window 16 columns and 20 rows larger than the
  // picture; the board takes w / 4 units of 4 pixels and h rows.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    const RowList<8> rows(Wide(kWindowY, y, 2, 0x1F), Wide(kWindowH, h + 20u, 2, 0x0F), Wide(kWindowX, x, 2, 0x1F),
                          Wide(kWindowW, w + 16u, 2, 0x0F));
    return WriteWindow(rows, w, h, 0x10);
  }
};

}  // namespace

ICam* CreateScmos00390kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos00390kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
