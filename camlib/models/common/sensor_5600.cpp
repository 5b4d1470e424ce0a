// The camera of the colour 5600 x 5600 Sony sensor on its two board
// versions (sensor_5600_desc.h). Compiled once; a model is its description.
// A camera of its own rather than a SonySensor: its windows count their
// columns from the right edge and scale them by the quarter readout, its
// line lengths are one held list followed by a board write and the gain
// again, its exposure takes the long-exposure count, and its gain a digital
// stage, an offset by link, speed and depth and the conversion-gain
// register, none of which the family camera's rows describe.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_5600_desc.h"
#include "models/common/staged_gain_294a.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint32_t kLeastLines = 4, kFrameExtra = 100;
constexpr uint32_t kFullMargin = 12, kReducedMargin = 8;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe, kRealtime = realtimeswitch::kRealtime,
                   kStart = ioboard::kStream;
constexpr uint16_t kLineDone = realtimeswitch::kLineDone;
constexpr uint16_t kSetUpCode = realtimeswitch::kSetUpCode, kSetUpCodeValue = 14;
constexpr uint8_t kModes = 3;
// The black-level offset of the gain rides on these links only.
constexpr uint64_t kOffsetLinks = modelflag::kUsb3 | modelflag::kUsb32OverUsb30;

// Line lengths by speed (0 to 2) and mode (full, half, any other): {fast
// link at 8 bits, at high bit depth, slow link at 8 bits, at high bit
// depth}. Any other speed takes kOtherLine.
constexpr uint16_t kLines[3][kModes][4] = {
    {{4000, 8000, 40000, 60000}, {2400, 4800, 24000, 48000}, {2400, 2400, 24000, 24000}},
    {{2340, 4680, 23400, 46800}, {1596, 3192, 15960, 31920}, {1596, 1596, 15960, 15960}},
    {{1170, 2340, 11700, 23400}, {1200, 2400, 12000, 24000}, {1200, 1200, 12000, 12000}},
};
constexpr uint16_t kOtherLine = 736;

// The start's rows: the sensor's standby, master stopped and clock select
// (after 50 ms); its wake (after 10 ms, whatever its result); its start
// and output (the line's wake without its last pause).
constexpr RegRow kStandbyRows[] = {vantrel::Pause(50),
                                   {s294::sensorreg::kStandby, 0x13},
                                   {0x3008, 0},
                                   {0x3019, 0},
                                   {s294::sensorreg::kMaster, s294::sensorreg::kMasterStopped},
                                   {s294::sensorreg::kClockSelect, 1}};
constexpr RegRow kWakeRows[] = {vantrel::Pause(10),
                                {s294::sensorreg::kStandby, s294::sensorreg::kStandbyPowerUp},
                                {s294::sensorreg::kStandbyA, 0},
                                {s294::sensorreg::kStandbyB, 0}};
constexpr uint16_t kRunRows = static_cast<uint16_t>(std::size(s294::kWake) - 1);

class Sensor5600Camera : public SonyBoard<Sensor5600Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Sensor5600Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor5600Desc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d) {
    const ResolutionRow* full = ResolutionRowOf(model, 0);
    if (full) width_ = static_cast<uint16_t>(full->width), height_ = static_cast<uint16_t>(full->height);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(d_.frames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, d_.caps); }  // 3

  // Past 65535 lines the sensor counts the frame in thousands of lines.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, lineLength_), kLeastLines);
    const uint8_t mode = Resolution();
    const uint32_t base = (mode == 1 ? height_ / 2u : uint32_t{height_}) + kFrameExtra;
    const s294::FrameBase frame = {base, mode == 0 ? kFullMargin : kReducedMargin};
    return SendSensorPairRows(*this, s294::ExposureRows(s294::ExposureOfLines(lines, frame)));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const bool offset = (Cam::model->flag & kOffsetLinks) && Pl().speed == 2 && !HighBitDepth();
    return SendSensorPairRows(*this, s294::StagedGainRows(s294::StagedGainOf(gain, Resolution() == 0, offset)));
  }

  // The packets, the line by speed, mode, link and depth as one list, the
  // board's 0x1E00, then the gain again (its result the speed's).
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetPacketLayout(width_, height_);
    uint16_t line = kOtherLine;
    if (level < 3)
      line = kLines[level][std::min<uint8_t>(Resolution(), kModes - 1)][(Link() ? 0 : 2) + (HighBitDepth() ? 1 : 0)];
    lineLength_ = line;
    const HRESULT hr = SendSensorPairRows(*this, s294::LineRows(line));
    if (hr < 0) return hr;
    bWriteReg(kLineDone, d_.lineDone);
    return Pl().CallExpoProcGain();
  }

  // The sample width follows the pixel format; the speed lays the packets
  // out again.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  // Aligned, a far edge rounded past the row kept on it (a row whose width
  // is no multiple of the columns would have it past the sensor), then at
  // least the least window.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    RoiRule align = d_.roi;
    align.normalisedMask = 0;
    NormalizeRoiRule(rect, align, Resolution(), RowWidth(), RowHeight());
    rect->right = std::min(rect->right, static_cast<int32_t>(RowWidth()));
    rect->bottom = std::min(rect->bottom, static_cast<int32_t>(RowHeight()));
    RoiRule grow = d_.roi;
    grow.alignX = grow.alignY = 1;
    NormalizeRoiRule(rect, grow, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, kFlushStrobe); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kRealtime, on ? 1 : 0);
  }

  // The second board's filters; the first has none.
  HRESULT SetSharpen(int32_t value) override {  // 55
    if (!d_.filters) return SonyBoardBase::SetSharpen(value);
    return SendSonySharpen(*this, sonyfilters::kThirdSharpen, value);
  }

  HRESULT SetDenoise(int32_t value) override {  // 56
    if (!d_.filters) return SonyBoardBase::SetDenoise(value);
    return SendSonyDenoise(*this, sonyfilters::kDenoise, value);
  }

  // The window's columns count from the right edge.
  HRESULT WriteRoi(const RECT* rect) override { return WriteRoiFromRight(rect); }  // 156

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    return bWriteSonyI2C(s294::sensorreg::kMaster, s294::sensorreg::kMasterStopped);
  }

  // The still's mode started afresh with the master stopped first.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = StillTarget(res, entering);
    bWriteSonyI2C(s294::sensorreg::kMaster, s294::sensorreg::kMasterStopped);
    return InitSensor();
  }

 private:
  HRESULT InitSensor() {
    HRESULT hr = WriteModeAndDepth();
    if (hr < 0) return hr;
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStandbyRows))) < 0) return hr;
    if ((hr = SendSensorPairRows(*this, s294::kClocks)) < 0) return hr;
    Run(Program(ProgramTarget::kSensor, ProgramEnd::kEach, kWakeRows));
    if ((hr = SendSensorPairRows(*this, d_.configuration.rows, d_.configuration.count)) < 0) return hr;
    WriteModeTable();
    const RegProgram run = {ProgramTarget::kSensor, ProgramEnd::kStops, s294::kWake, kRunRows};
    if ((hr = Run(run)) < 0) return hr;
    if ((hr = IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if (d_.filters && (hr = bWriteReg(kSetUpCode, kSetUpCodeValue)) < 0) return hr;
    return bWriteReg(kStart, 1);
  }

  // The mode's list (its result does not count), then its whole frame as
  // the window.
  void WriteModeTable() {
    const uint8_t mode = Resolution();
    if (mode < kModes) {
      const RowTable& list = mode == 0 ? d_.fullList : d_.reducedList;
      SendSensorPairRows(*this, list.rows, list.count);
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window list and the board's crop in the three modes
  // (their results do not count), then the speed again and so packets,
  // line, gain, frame and shutter.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Resolution() < kModes) {
      const Square5600Window& form = d_.windows[Resolution()];
      const s294::Window win = s294::WindowOf(form.form, form.times, w, h, x, y);
      SendSensorPairRows(*this, win.sensor);
      bWriteReg(sonyreg::kCropWidth, win.board[0]);
      bWriteReg(sonyreg::kCropHeight, win.board[1]);
      bWriteReg(sonyreg::kCropLeft, win.board[2]);
      bWriteReg(sonyreg::kCropTop, win.board[3]);
    }
    return ReapplySpeed();
  }

  // Packets of 2^shift pixels (half that at high bit depth), the rest of a
  // row in 64ths of one; the frame's packets in two words.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const unsigned shift = d_.packetShift - (HighBitDepth() ? 1u : 0u);
    const uint32_t full = w >> shift, rest = (w >> (shift - 6)) & 0x3F;
    WritePackets(*this, static_cast<uint16_t>(rest << 8 | full), (full + (rest != 0 ? 1 : 0)) * h);
  }

  const Sensor5600Desc& d_;
  uint16_t width_ = 0, height_ = 0;  // the current window
};

}  // namespace

ICam* NewSensor5600Camera(const Sensor5600Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor5600Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
