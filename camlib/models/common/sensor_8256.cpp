// The camera of the monochrome 8256 x 5616 Sony sensor on its first board
// version (sensor_8256_desc.h). Compiled once; a model is its description.
// A camera of its own rather than a SonySensor: its frame base divides the
// binned window, its speed writes a timing value by mode and depth after
// the line, every window and sample-width change rewrites the board's
// packet layout, and its still switch rescales the exposure by the modes'
// sensitivities under the conversion gain, none of which the family
// camera's rows describe.
#include <algorithm>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_temperature.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_desc.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

constexpr double kLineClockMHz = 19.872;
constexpr uint32_t kLeastLines = 4;
constexpr ShutterRule kShutter = {12, 0, 12, 12};
constexpr uint32_t kCropFrame = 1200;
constexpr uint16_t kFlushStrobe = 0xB200, kRealtime = 0xB600, kStart = 0xEE00, kMode = 0x2000;
constexpr uint16_t kHold = 0x302B, kShutterLow = 0x302C, kGainLow = 0x300A, kHighGain = 0x3092;
constexpr uint16_t kStandby = 0x3000;

// The sensor's window rows of the full and the binned readout; the board
// takes width / 4 and the set-up pair 8, 4 and 4, 4.
constexpr s294::WindowForm kFullForm = {true, 96, 176, 8, 0, 5616, 0x20, 48, 16, 4, 8, 4, false};
constexpr s294::WindowForm kBinnedForm = {true, 48, 88, 4, 0, 2808, 0x10, 32, 16, 4, 4, 4, false};

// Line lengths by speed (0 to 2, above as 2) and mode: {8 bits, high bit depth}.
constexpr uint16_t kLines[3][4][2] = {{{1760, 3520}, {1760, 3520}, {1000, 1000}, {720, 720}},
                                      {{880, 1760}, {880, 1760}, {500, 500}, {360, 360}},
                                      {{440, 880}, {440, 880}, {250, 250}, {180, 180}}};
constexpr uint16_t kUsb2Lines = 12;

// The stream's start rows: the mode (after 50 ms), then the sample width
// (after 10 ms); the sensor's standby, master and clock select; its wake.
constexpr RegRow kStandbyRows[] = {{kStandby, 0x13}, {0x3033, 0x10}, {0x303C, 1}};
constexpr RegRow kWakeRows[] = {{kStandby, 0x12}, {0x3A43, 0}, {0x310B, 0}, {0x3008, 0}, {0x3019, 0}};
constexpr RegRow kStartRows[] = {{kStandby, 2}, {0x35E5, 0x92}, {0x35E5, 0x9A}};

// The modes' sensitivities: the full readout's, else the binned and small
// readouts' at high or low conversion gain.
double Sensitivity(uint8_t mode, bool lowGain) { return mode == 0 ? 1.125 : lowGain ? 1.0 : 3.885; }

class Sensor8256Camera : public SonyBoard<Sensor8256Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Sensor8256Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor8256Desc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(d_.frames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override { return WriteExposure(micros); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = sensor8256::GainCode(gain);
    const RegRow rows[] = {{kHold, 1},
                           {kGainLow, static_cast<uint16_t>(c & 0xFF)},
                           {kGainLow + 1, static_cast<uint16_t>((c >> 8) & 7)},
                           {kHold, 0}};
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t mode = Resolution() > 3 ? 0 : Resolution();
    uint16_t line = kLines[std::min<uint16_t>(level, 2)][mode][HighBitDepth() ? 1 : 0];
    if (!Link()) line = static_cast<uint16_t>(line * kUsb2Lines);
    lineLength_ = line;
    bWriteReg(sonyreg::kLineLength, line);
    const uint32_t timing = mode == 1 || mode == 3 ? (HighBitDepth() ? 2500 : 1320) : 0;
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::LineRows(timing)));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    SetPacketLayout(width_, height_);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, {8, 4, kAllResolutions, 0, 0, 120, 64, false}, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (Resolution() == 0) return S_FALSE;
    return bWriteSonyI2C(kHighGain, (mode & 0xFF) ? 1 : 0);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return bWriteSonyI2C(sensor8256::kBlackLevelRegister, sensor8256::BlackLevelByte(level, HighBitDepth()));
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, kFlushStrobe); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kRealtime, on ? 1 : 0);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(kStandby, 0x13);
    bWriteReg(sonyreg::kGate, 0);
    return bWriteReg(sonyreg::kGate, 0);
  }

  // The new mode started afresh, then the exposure in force rescaled by
  // the two modes' sensitivities; the stored exposure stays as it was.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    const uint8_t before = Resolution(), next = StillTarget(res, entering);
    const uint32_t t = Pl().CurExpoTime();
    const bool lowGain = Pl().GetCG() == 0;
    const double scaled = t * Sensitivity(before, lowGain) / Sensitivity(next, lowGain);
    Pl().resolution = next;
    InitSensor();
    return WriteExposure(scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(scaled));
  }

 private:
  HRESULT WriteExposure(uint32_t micros) {
    const uint32_t lines = std::max(ExposureLines(micros, kLineClockMHz, lineLength_), kLeastLines);
    const FrameShutter fs = ApplyShutterRule(lines, FrameBase(), kShutter);
    const RegRow rows[] = {{kHold, 1},
                           {kShutterLow, static_cast<uint16_t>(fs.shutter & 0xFF)},
                           {kShutterLow + 1, static_cast<uint16_t>((fs.shutter >> 8) & 0xFF)},
                           {kHold, 0}};
    const HRESULT hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    bWriteReg(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    return bWriteReg(sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
  }

  uint32_t FrameBase() {
    const uint8_t mode = Resolution();
    if (mode == 1) return uint32_t{height_} / 2 + 100;
    if (mode == 2 || mode == 3) return kCropFrame;
    return uint32_t{height_} + 172;
  }

  HRESULT InitSensor() {
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    const RegRow board[] = {vantrel::Pause(50),
                            {kMode, Resolution()},
                            vantrel::Pause(10),
                            {sonyreg::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)}};
    if ((hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board))) < 0) return hr;
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStandbyRows))) < 0) return hr;
    if ((hr = SendPairRows(*this, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kWakeRows))) < 0) return hr;
    Pl().ApplyBlackLevel();
    WriteModeTable();
    bWriteSonyI2C(kHighGain, Resolution() == 0 || Pl().GetCG() != 0 ? 1 : 0);
    Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStartRows));
    Pl().CallExpoProcGain();
    bWriteSonyI2C(kStandby, 0);
    host::SleepMs(20);
    bWriteReg(sonyreg::kGate, 0);
    bWriteReg(sonyreg::kGate, 0xFFFF);
    return bWriteReg(kStart, 1);
  }

  // The mode's pair list, then its whole frame as the window.
  void WriteModeTable() {
    const uint8_t mode = Resolution() > 3 ? 0 : Resolution();
    SendPairRows(*this, d_.modes[mode].rows, d_.modes[mode].count);  // its result does not count
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window in the full and binned readouts (the board alone
  // cuts the small ones), the board's, the packets, then the speed again
  // and so line, frame and shutter.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Resolution();
    uint16_t setUp[2];
    if (mode == 2 || mode == 3) {
      setUp[0] = static_cast<uint16_t>(x / 4 + 6);
      setUp[1] = static_cast<uint16_t>(y + 9);
    } else {
      const s294::Window win = s294::WindowOf(mode == 1 ? kBinnedForm : kFullForm, w, h, x, y);
      Run(Program(ProgramTarget::kSensor, ProgramEnd::kEach, win.sensor));
      setUp[0] = win.board[2];
      setUp[1] = win.board[3];
    }
    bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / 4));
    bWriteReg(sonyreg::kCropHeight, h);
    bWriteReg(sonyreg::kCropLeft, setUp[0]);
    bWriteReg(sonyreg::kCropTop, setUp[1]);
    SetPacketLayout(w, h);
    return ReapplySpeed();
  }

  // Packets of 512 pixels at 8 bits, 256 at high bit depth; the rest in
  // 8 or 4 pixels beside them; the frame's packets in two words.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, HighBitDepth(), false);
    WritePackets(*this, p.layout, p.perRow * h);
  }

  const Sensor8256Desc& d_;
  uint16_t width_ = 8256, height_ = 5616;  // the current window
};

}  // namespace

ICam* NewSensor8256Camera(const Sensor8256Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor8256Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
