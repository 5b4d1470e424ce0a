// SCMOS02300KMA: a monochrome 1920 x 1200 sensor (chip 0x174A) on a 27 MHz
// line clock behind a board that counts its frames out of frame memory.
// Sensor register 0x300C brackets every exposure and gain group; the shutter
// lies in 0x309A and 0x309B (16 bits), the gain in 0x3204 and 0x3205.
#include <iterator>

#include "host/clock.h"
#include "models/cmos/frame_count_board.h"
#include "models/common/sony_bridge.h"
#include "models/group02/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// The sensor's registers (through the bridge).
constexpr uint16_t kStandby = 0x3000, kHold = 0x300C, kShutter = 0x309A, kGain = 0x3204;
// X, Y, width and height each fill two 8-bit registers, which is why the addresses step by two.
constexpr uint16_t kWindowMode = 0x3100, kWindowX = 0x3101, kWindowY = 0x3103, kWindowW = 0x3105, kWindowH = 0x3107;

constexpr uint16_t kFullWidth = 1920, kFullHeight = 1200;
constexpr uint32_t kLineClockMHz = 27;
constexpr uint32_t kFrameMargin = 120;  // frame length = window height + 120 while the exposure fits
constexpr ShutterRule kShutterRule = {10, 0, 10, 10};
constexpr uint32_t kStartExposureUs = 10000;
// Indexed by speed and counted in clocks of the 27 MHz line clock: 2600 clocks last about 96.3 us,
// 1340 about 49.6 us.
constexpr uint16_t kLineBySpeed[] = {2600, 2000, 1340};
constexpr FrameCountBoardDesc kBoard = {Lines(kLineBySpeed, 2400), 3400, 0x174A,
                                        {16, 16, kAllResolutions, kFullWidth, kFullHeight, 368, 304, false}};

constexpr RegRow kProgramA[] = {
    Bridge(0x3092, 0x10), Bridge(0x3093, 0x02), Bridge(0x3094, 0x10), Bridge(0x3095, 0x02), Pause(10),
    Bridge(0x3005, 0x20), Bridge(0x301C, 0x41), Bridge(0x3028, 0x30), Bridge(0x302E, 0x00), Bridge(0x3013, 0x00),
    Bridge(0x3014, 0x01), Bridge(0x301D, 0x01), Bridge(0x301E, 0x02), Bridge(0x307E, 0x08), Bridge(0x30A9, 0x30),
    Bridge(0x30BC, 0x10), Bridge(0x30BE, 0x45), Bridge(0x30BF, 0x20), Bridge(0x30C0, 0x02), Bridge(0x30C2, 0xA0),
    Bridge(0x30D7, 0x00), Bridge(0x3212, 0x20), Bridge(0x3213, 0x20), Bridge(0x321A, 0x08), Bridge(0x3367, 0x04),
    Bridge(0x3368, 0x11), Bridge(0x336C, 0x05), Bridge(0x3373, 0x0C), Bridge(0x3375, 0x0F), Bridge(0x338F, 0x7C),
    Bridge(0x35B7, 0x04), Bridge(0x35C5, 0x85), Bridge(0x35D5, 0x5A), Bridge(0x3625, 0x10), Bridge(0x362B, 0xE0),
    Bridge(0x362C, 0x0A), Bridge(0x3630, 0xAF), Bridge(0x3631, 0x10)};
// The count takes in the pause: 37 register writes and one Pause(10).
static_assert(std::size(kProgramA) == 38, "program A has 38 entries");
constexpr RegRow kProgramB[] = {Bridge(0x3015, 0x00), Bridge(0x301F, 0x00), Bridge(0x30A0, 0xA4), Bridge(0x30A5, 0x08)};

// The line length (line_) and window height (height_) come from the base class, so an exposure is
// worked out for the speed and window in force at the time of the call.
class Scmos02300kma : public FrameCountModel<Scmos02300kma> {
 public:
  Scmos02300kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : FrameCountModel(kBoard, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    // An exposure becomes a count of lines, so it depends on the speed: 10000 us are 270000
    // clocks, which is 104 lines of 2600 clocks but 201 lines of 1340.
    const uint32_t lines = LinesHalfUp(time, kLineClockMHz, static_cast<int32_t>(line_));
    const FrameShutter fs = ApplyShutterRule(lines, height_ + kFrameMargin, kShutterRule);
    // Shutter and frame length change together, so both go out between hold 1 and hold 0. The
    // shutter is split into bytes, low byte at the lower address (0x0123 gives 0x23, then 0x01),
    // while the frame length is split into 16-bit halves: 1320 lines at full height give 0 and
    // 1320.
    const RowList<6> rows(Bridge(kHold, 1), Bridge(kShutter, fs.shutter & 0xFF),
                          Bridge(kShutter + 1, (fs.shutter >> 8) & 0xFF),
                          RegRow{cmosreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{cmosreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)},
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    // Nine bits of the code reach the sensor: 0x123 goes out as 0x23 and 0x01. A step table with
    // codes above 511 would wrap round to a low gain.
    const RowList<4> rows(Bridge(kHold, 1), Bridge(kGain, code & 0xFF), Bridge(kGain + 1, (code >> 8) & 1),
                          Bridge(kHold, 0));
    return RunProgram(*this, Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SensorInit(uint32_t) override {
    SensorStandby(kStandby, true);
    // A failure in program A or B returns before StartOutput, so output is started only after both
    // programs have gone through. The depth request has its place between the two.
    HRESULT hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramA));
    if (hr < 0) return hr;
    SendDepthRequest();
    if ((hr = RunProgram(*this, Program(T::kBoard, E::kStops, kProgramB))) < 0) return hr;
    StartOutput(kStandby, true, kStartExposureUs);
    return S_OK;
  }

  HRESULT Standby() override {
    SensorStandby(kStandby, true);
    // Gives the sensor 10 ms to settle before the caller goes on; SensorInit enters standby
    // without this wait.
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The sensor reads a window 8 columns and 8 rows larger than the picture;
  // the board takes w / 4 units of 4 pixels and h rows.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    // The origin is passed on unchanged, so the 8 extra columns and rows extend the far edges: a
    // 1920 x 1200 picture reads 1928 x 1208. One mode row and two rows for each of the four wide
    // values make nine.
    const RowList<9> rows(RegRow{kWindowMode, 0x03}, Wide(kWindowX, x, 2, 0x1F), Wide(kWindowY, y, 2, 0x0F),
                          Wide(kWindowW, w + 8u, 2, 0x1F), Wide(kWindowH, h + 8u, 2, 0x0F));
    // The board gets the picture's own size, without the extra 8.
    return WriteWindow(rows, w, h, 0x0D);
  }
};

}  // namespace

ICam* CreateScmos02300kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  // Ownership of cfg is handed on here; it must not be used after the move.
  return MakeUsbCamera<ImplUsb<Scmos02300kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
