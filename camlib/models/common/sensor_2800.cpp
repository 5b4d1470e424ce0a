// The camera of the colour 2800 x 2800 Sony sensor (sensor_2800_desc.h):
// every setting one Sony I2C list, the 0x294A sensor's exposure, gain and
// line rows of sensor_294a_rules.h at a 54 MHz line. Compiled once; a model
// is its description.
// A camera of its own rather than a SonySensor: its windows scale the
// offset and size by the readout's binning and are counted from the right
// edge, its line lengths are one list followed by a board write, and it
// keeps the long-exposure form and the board's colour processing, none of
// which the family camera's rows describe.
#include <algorithm>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_2800_desc.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint32_t kLeastLines = 4, kShutterMargin = 8, kFrameMargin = 52;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe, kRealtime = realtimeswitch::kRealtime,
                   kStart = ioboard::kStream;
constexpr uint16_t kLineDone = realtimeswitch::kLineDone, kLineDoneValue = 6000;
constexpr uint16_t kMaster = 0x3033, kMasterStopped = 0x30, kHighGain = 0x3092;
constexpr uint16_t kFirstLateVersion = 0x0200;
constexpr uint8_t kModes = 3;

// Line lengths by speed (0 to 2) and column (mode 0 at 8 bits and high
// bit depth, mode 1 the same, mode 2), on USB 3; the slow link's are ten
// times these. Any other level takes kOtherLine.
constexpr uint16_t kLines[3][5] = {
    {2400, 3520, 1040, 2080, 1040}, {1560, 2340, 692, 1384, 692}, {1200, 1760, 520, 1040, 520}};
constexpr uint16_t kUsb2Lines = 10, kOtherLine = 736;

// The start's rows: the sensor in standby (after 50 ms) with its levels,
// master and clock select; its wake; its start and output.
constexpr RegRow kStandbyRows[] = {vantrel::Pause(50),        {0x3000, 0x13}, {0x3008, 0}, {0x3019, 0}, {0x3042, 0},
                                   {kMaster, kMasterStopped}, {0x303C, 1}};
constexpr RegRow kWakeRows[] = {{0x3000, 0x12}, {0x3A43, 0}, {0x310B, 0}};
constexpr RegRow kRunRows[] = {vantrel::Pause(20), {0x3000, 2},        {0x35E5, 0x92},  {0x35E5, 0x9A},
                               {0x3000, 0},        vantrel::Pause(10), {kMaster, 0x20}, {0x3017, 0xA8}};

class Sensor2800Camera : public SonyBoard<Sensor2800Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Sensor2800Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2800Desc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(d_.frames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  // Past 65535 lines the sensor counts the frame in thousands of lines.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, lineLength_), kLeastLines);
    const uint32_t base = (Resolution() == 2 ? height_ : height_ / 2u) + kFrameMargin;
    return SendSensorPairRows(*this, s294::ExposureRows(s294::ExposureOfLines(lines, {base, kShutterMargin})));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendSensorPairRows(*this, s294::GainRows(s294::GainOf(gain, false, true), true));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetPacketLayout(width_, height_);
    uint32_t line = kOtherLine;
    if (level < 3) {
      const uint8_t mode = std::min<uint8_t>(Resolution(), kModes - 1);
      line = kLines[level][mode == 2 ? 4 : mode * 2 + (HighBitDepth() ? 1 : 0)];
      if (!Link()) line *= kUsb2Lines;
    }
    lineLength_ = static_cast<int32_t>(line);
    const HRESULT hr = SendSensorPairRows(*this, s294::LineRows(line));
    return hr < 0 ? hr : bWriteReg(kLineDone, kLineDoneValue);
  }

  // The full mode's list differs by depth: it goes again with its window.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, {16, 4, kAllResolutions, 0, 0, 160, 64, false}, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override { return bWriteSonyI2C(kHighGain, mode ? 1 : 0); }  // 36

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return SendCurveBlocks(*this, table, bits);
  }

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, kFlushStrobe); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kRealtime, on ? 1 : 0);
  }

  // The window's columns count from the right edge.
  HRESULT WriteRoi(const RECT* rect) override { return WriteRoiFromRight(rect); }  // 156

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override { return bWriteSonyI2C(kMaster, kMasterStopped); }  // ICam 195

  // The still's mode started afresh, then its conversion gain again.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    bWriteSonyI2C(kMaster, kMasterStopped);
    InitSensor();
    return bWriteSonyI2C(kHighGain, Pl().IsLcg() ? 0 : 1);
  }

 private:
  HRESULT InitSensor() {
    HRESULT hr = WriteModeAndDepth();
    if (hr < 0) return hr;
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStandbyRows))) < 0) return hr;
    if ((hr = SendSensorPairRows(*this, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    Run(Program(ProgramTarget::kSensor, ProgramEnd::kEach, kWakeRows));
    if ((hr = SendSensorPairRows(*this, d_.configuration.rows, d_.configuration.count)) < 0) return hr;
    WriteModeTable();
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kRunRows))) < 0) return hr;
    if ((hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    return bWriteReg(kStart, 1);
  }

  // The mode's list (its result does not count), then its whole frame as
  // the window.
  void WriteModeTable() {
    const uint8_t mode = Resolution();
    if (mode < kModes) {
      const RowTable& list = mode == 0 ? d_.fullList[HighBitDepth() ? 1 : 0] : d_.binnedList;
      SendSensorPairRows(*this, list.rows, list.count);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window list and the board's window in the three modes,
  // then the speed again and so line, frame and shutter.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Resolution() < kModes) {
      const Window2800Form& f = d_.windows[Resolution()];
      const uint32_t h0 = uint32_t{f.xTimes} * x + f.left;
      const uint32_t h1 = uint32_t{f.wTimes} * w + uint32_t{f.xTimes} * x + f.right;
      const uint32_t rows = uint32_t{f.hTimes} * h;
      const uint32_t cut = static_cast<uint32_t>((int32_t{f.full} - static_cast<int32_t>(rows)) / 4);
      const uint32_t first = f.rowPairs ? (y >> 1) & 0xFF : (y >> 2) & 0xFF;
      const uint32_t firstHigh = f.rowPairs ? (y >> 9) & 0x3F : y >> 10;
      const uint32_t e = rows + f.e0, g = rows + f.f0;
      const RegRow list[] = {{0x3034, 0},
                             {0x3035, 1},
                             {0x3036, static_cast<uint16_t>(h0 & 0xFF)},
                             {0x3037, static_cast<uint16_t>((h0 >> 8) & 0x3F)},
                             {0x3038, static_cast<uint16_t>(h1 & 0xFF)},
                             {0x3039, static_cast<uint16_t>((h1 >> 8) & 0x3F)},
                             {0x30DD, 1},
                             {0x30E0, static_cast<uint16_t>(first)},
                             {0x30E1, static_cast<uint16_t>(firstHigh)},
                             {0x30DE, static_cast<uint16_t>(cut & 0xFF)},
                             {0x30DF, static_cast<uint16_t>((cut >> 8) & 0x3F)},
                             {0x30E2, f.e2},
                             {0x312F, f.k},
                             {0x3130, static_cast<uint16_t>(e & 0xFF)},
                             {0x3131, static_cast<uint16_t>((e >> 8) & 0x1F)},
                             {0x3132, static_cast<uint16_t>(g & 0xFF)},
                             {0x3133, static_cast<uint16_t>((g >> 8) & 0x1F)}};
      SendSensorPairRows(*this, list);  // a failure does not stop the board's window
      bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w >> 2));
      bWriteReg(sonyreg::kCropHeight, h);
      bWriteReg(sonyreg::kCropLeft, f.setUp[0]);
      bWriteReg(sonyreg::kCropTop, f.setUp[1]);
    }
    return ReapplySpeed();
  }

  // Packets of 1024 pixels from FPGA version 0x0200 at 8 bits, 512 there at
  // high bit depth and before it at 8 bits, else 256; the rest in 64ths of
  // a packet; the frame's packets in two words.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const bool late = fpgaVersion >= kFirstLateVersion, high = HighBitDepth();
    const uint32_t unit = late ? (high ? 512 : 1024) : (high ? 256 : 512);
    const uint32_t rest = (w % unit) / (unit / 64), full = w / unit;
    WritePackets(*this, static_cast<uint16_t>(rest << 8 | full), (full + (rest ? 1 : 0)) * h);
  }

  const Sensor2800Desc& d_;
  uint32_t width_ = 2800, height_ = 2800;  // the current window
};

}  // namespace

ICam* NewSensor2800Camera(const Sensor2800Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2800Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
