// E3CMOS20000KPA: the 5440 x 3648 sensor on a 48 MHz clock behind the
// bridge registers, with three readout modes (full, bin 2, bin 3), each with
// its own board crop, a still-resolution switch while streaming, a fan, and
// a stream gate that pauses 10 ms between its two writes.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_rules.h"
#include "models/group01/factories.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;
namespace s5440 = sensor5440;

constexpr uint32_t kClockMHz = 48;
constexpr ShutterRule kShutter = {15, 0, 15, 15};

// The readout of a resolution: exposure offset in clocks, frame length,
// least lines, and the sensor mode with the board's crop and bin mode.
struct Readout {
  uint32_t offset, frameLines, minLines;
  RegRow rows[10];
};
constexpr Readout kReadouts[] = {
    {209, 3728, 4, {Page(0, 0x03, 0x00), Page(0, 0x04, 0x00), Page(0, 0x05, 0x03), Page(0, 0x06, 0x10),
                    Page(0, 0x07, 0x00), {0xA200, 0x0220}, {0xA400, 0x0E40}, {0xA600, 0x000F}, {0xA800, 0x0029},
                    {0x2000, 0x0000}}},
    {157, 3713, 4, {Page(0, 0x03, 0x22), Page(0, 0x04, 0x19), Page(0, 0x05, 0x11), Page(0, 0x06, 0x50),
                    Page(0, 0x07, 0x00), {0xA200, 0x01C8}, {0xA400, 0x0720}, {0xA600, 0x000B}, {0xA800, 0x000F},
                    {0x2000, 0x0001}}},
    {135, 3744, 8, {Page(0, 0x03, 0x33), Page(0, 0x04, 0x2E), Page(0, 0x05, 0x18), Page(0, 0x06, 0x10),
                    Page(0, 0x07, 0x00), {0xA200, 0x01C8}, {0xA400, 0x04C0}, {0xA600, 0x000B}, {0xA800, 0x000F},
                    {0x2000, 0x0002}}},
};
// Any other resolution: this offset and frame length, no readout written.
constexpr uint32_t kOtherOffset = 135, kOtherFrameLines = 3728, kOtherMinLines = 4;

// Line length by speed and resolution (0, 1, other). Without link bits the
// value doubles at high bit depth; with them the high-bit-depth value is its own.
struct LineSet {
  uint16_t noLink[3];
  uint16_t link[3];
  uint16_t linkHigh[3];
};
constexpr LineSet kLines[] = {
    {{14716, 3696, 1632}, {1472, 516, 428}, {2944, 860, 428}},
    {{9934, 2494, 1100}, {994, 348, 288}, {1988, 580, 288}},
    {{7358, 1848, 816}, {736, 258, 214}, {1472, 430, 214}},
};
constexpr uint16_t kLineOther = 736;

constexpr RegRow kRestart[] = {Page(0, 0x00, 0x02), Pause(10), Page(0, 0x00, 0x00), Pause(30), Page(0, 0x01, 0x11)};
constexpr RegRow kRestartAtStart[] = {Page(0, 0x00, 0x02), Pause(10), Page(0, 0x00, 0x00), Pause(30),
                                      Page(0, 0x01, 0x11), Pause(20)};

constexpr SonyBoardSensor kSensor = [] {
  SonyBoardSensor s;
  s.open = {0xFFFF, 0x183A, 0, 30, false, 0, false};
  s.gatePauseMs = 10;
  s.initialLine = 2320;
  return s;
}();

class E3cmos20000kpa : public SonyBoard<E3cmos20000kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(4);

  E3cmos20000kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBoard(kSensor, model, cfg, path) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint8_t r = Resolution();
    const bool known = r < 3;
    const uint32_t minLines = known ? kReadouts[r].minLines : kOtherMinLines;
    uint32_t n = LinesAfterOffset(time, kClockMHz, known ? kReadouts[r].offset : kOtherOffset, lineLength_);
    if (n < minLines) n = minLines;
    const FrameShutter fs = ApplyShutterRule(n, known ? kReadouts[r].frameLines : kOtherFrameLines, kShutter);
    const RowList<4> rows(Page(0, s5440::kShutterLow, fs.shutter & 0xFF),
                          Page(0, s5440::kShutterHigh, (fs.shutter >> 8) & 0xFF),
                          RegRow{sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength)});
    return Run(Program(T::kBoard, E::kStops, rows));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = ReciprocalGainCode(gain);
    const RowList<2> rows(Page(0, s5440::kGainLow, c & 0xFF), Page(0, s5440::kGainHigh, (c >> 8) & 0x07));
    return Run(Program(T::kBoard, E::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t r = Resolution();
    const int column = r < 2 ? r : 2;
    const bool high = HighBitDepth();
    if (level >= 3)
      lineLength_ = Link() || !high ? kLineOther : 2 * kLineOther;
    else if (Link())
      lineLength_ = high ? kLines[level].linkHigh[column] : kLines[level].link[column];
    else
      lineLength_ = kLines[level].noLink[column] * (high ? 2 : 1);
    return bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT SetFan(int32_t on) override { return bWriteReg(sonyreg::kFan, on ? 1 : 0); }  // 35

  // The level at the sensor's output depth: 8-bit data carries it four bits up.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level << 4);
    return bWriteReg(0x1000, static_cast<uint16_t>(0x4500 | ((v >> 2) & 0xFF)));
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = Run(Program(T::kBoard, E::kStops, s5440::kSetup));
    if (hr < 0) return hr;
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    bWriteReg(0x1000, 0x0200);
    WriteModeTable();
    if ((hr = Run(Program(T::kBoard, E::kStops, s5440::kLevels))) < 0) return hr;
    if ((hr = Run(Program(T::kBoard, E::kStops, kRestartAtStart))) < 0) return hr;
    SetExpoTime(1000);
    Gate(0xFFFF);
    host::SleepMs(600);
    Gate(0);
    if (!triggerMode) Gate(0xFFFF);
    return bWriteReg(sonyreg::kFan, Pl().fan ? 1 : 0);
  }

  HRESULT Standby() override { return Gate(0); }

  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = StillTarget(res, entering);
    Gate(0);
    bWriteReg(0x1000, 0x0003);
    WriteModeTable();
    Pl().CallExpoProcGain();
    Run(Program(T::kBoard, E::kQuiet, kRestart));
    return Gate(0xFFFF);
  }

 private:
  // The readout of the current resolution, then the speed and exposure again.
  void WriteModeTable() {
    const uint8_t r = Resolution();
    if (r < 3) Run(Program(T::kBoard, E::kQuiet, kReadouts[r].rows));
    ReapplySpeed();
  }
};

}  // namespace

ICam* CreateE3cmos20000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3cmos20000kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
