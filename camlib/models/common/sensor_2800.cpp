// The colour 2800 x 2800 Sony sensor's cameras (sensor_2800_desc.h): the
// generic USB camera holding the first-generation Sony board (its frames'
// trailer by logic version, its thermometer, the host's tone curve in blocks,
// the frame memory's real-time switch and flush) and this sensor. Every
// setting is one Sony I2C list; the exposure, gain and line rows are the
// 0x294A sensor's (sensor_294a_rules.h) at a 54 MHz line, and so the sensor
// sits with them above the sensors. No sensor description takes its windows,
// which scale the offset and size by the readout's binning and count their
// columns from the right edge, its line lengths, one list followed by a
// board write, or the long-exposure form.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/boards/io_board.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/sensor_2800_desc.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
using namespace firststeps;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint32_t kLeastLines = 4, kShutterMargin = 8, kFrameMargin = 52;
constexpr uint16_t kLineDoneValue = 6000;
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
constexpr RegRow kStandbyRows[] = {
    Pause(50), {0x3000, 0x13}, {0x3008, 0}, {0x3019, 0}, {0x3042, 0}, {kMaster, kMasterStopped}, {0x303C, 1}};
constexpr RegRow kWakeRows[] = {{0x3000, 0x12}, {0x3A43, 0}, {0x310B, 0}};
constexpr RegRow kRunRows[] = {Pause(20),   {0x3000, 2}, {0x35E5, 0x92},  {0x35E5, 0x9A},
                               {0x3000, 0}, Pause(10),   {kMaster, 0x20}, {0x3017, 0xA8}};

// The board's capability word: the trigger reload always.
constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};

// Windows scaled by the readout's binning and counted from the right edge,
// and lines as one list then a board write, are no sensor description.
class Sensor2800 : public ListSensor {
 public:
  explicit Sensor2800(const Sensor2800Desc& d) : ListSensor(true), d_(d), line_(d.board.initialLine) {}

  uint32_t Modes() const override { return kModes; }

  // Past 65535 lines the sensor counts the frame in thousands of lines.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, line_), kLeastLines);
    const uint32_t base = (Res(s) == 2 ? height_ : height_ / 2u) + kFrameMargin;
    *hr = SensorList(board, s294::ExposureRows(s294::ExposureOfLines(lines, {base, kShutterMargin})));
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SensorList(board, s294::GainRows(s294::GainOf(gain, false, true), true));
    return true;
  }

  // The packets, the line as one list, then the board's word that
  // completes it.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WritePacketLayout(board, s);
    uint32_t line = kOtherLine;
    if (level < 3) {
      const auto mode = static_cast<uint8_t>(ModeIndex(s));
      line = kLines[level][mode == 2 ? 4 : mode * 2 + (s.highBitDepth ? 1 : 0)];
      if (!s.usb3) line *= kUsb2Lines;
    }
    line_ = static_cast<int32_t>(line);
    *hr = SensorList(board, s294::LineRows(line));
    if (*hr >= 0) *hr = board.Write(realtimeswitch::kLineDone, kLineDoneValue);
    return true;
  }

  // The full mode's list differs by depth: it goes again with its window.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    if (Res(s) == 0) WriteModeTable(board, s);
    board.Write(sonyboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    Camera(board).ReapplySpeed();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, {16, 4, kAllResolutions, 0, 0, 160, 64, false}, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = WriteSensor(board, kHighGain, mode ? 1 : 0);
    return true;
  }

  HRESULT Stop(Board& board) override { return WriteSensor(board, kMaster, kMasterStopped); }

  // The still's mode started afresh, then its conversion gain again.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    WriteSensor(board, kMaster, kMasterStopped);
    Init(board, s);
    return WriteSensor(board, kHighGain, Camera(board).ConversionGain() == 0 ? 0 : 1);
  }

 private:
  HRESULT Init(Board& board, const SensorState& s) override {
    HRESULT hr = ModeAndDepth(board, s);
    if (hr < 0) return hr;
    if ((hr = RunSensor(board, ProgramEnd::kStops, kStandbyRows)) < 0) return hr;
    if ((hr = SensorList(board, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    RunSensor(board, ProgramEnd::kEach, kWakeRows);
    if ((hr = SensorList(board, d_.configuration)) < 0) return hr;
    WriteModeTable(board, s);
    if ((hr = RunSensor(board, ProgramEnd::kStops, kRunRows)) < 0) return hr;
    if ((hr = First(board).IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    return board.Write(ioboard::kStream, 1);
  }

  // The mode's list (its result does not count), then its whole frame as
  // the window.
  void WriteModeTable(Board& board, const SensorState& s) {
    const uint8_t mode = Res(s);
    if (mode < kModes) SensorList(board, mode == 0 ? d_.fullList[s.highBitDepth ? 1 : 0] : d_.binnedList);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window list and the board's window in the three modes,
  // then the speed again and so line, frame and shutter.
  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Res(s) < kModes) {
      const Window2800Form& f = d_.windows[Res(s)];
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
      SensorList(board, list);  // a failure does not stop the board's window
      board.Write(ioboard::kCropWidth, static_cast<uint16_t>(w >> 2));
      board.Write(ioboard::kCropHeight, h);
      board.Write(ioboard::kCropLeft, f.setUp[0]);
      board.Write(ioboard::kCropTop, f.setUp[1]);
    }
    return Camera(board).ReapplySpeed();
  }

  // Packets of 1024 pixels from FPGA version 0x0200 at 8 bits, 512 there at
  // high bit depth and before it at 8 bits, else 256; the rest in 64ths of
  // a packet; the frame's packets in two words.
  void WritePacketLayout(Board& board, const SensorState& s) {
    const bool late = First(board).OpenVersion() >= kFirstLateVersion, high = s.highBitDepth;
    const uint32_t unit = late ? (high ? 512 : 1024) : (high ? 256 : 512);
    const uint32_t rest = (width_ % unit) / (unit / 64), full = width_ / unit;
    WritePackets(First(board).Cam(), static_cast<uint16_t>(rest << 8 | full), (full + (rest ? 1 : 0)) * height_);
  }

  const Sensor2800Desc& d_;
  int32_t line_;
  uint32_t width_ = 2800, height_ = 2800;  // the current window
};

}  // namespace

ICam* NewSensor2800Camera(const Sensor2800Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &desc.frames;
  form.caps = &kCaps;
  form.boardThermometer = true;
  form.cooledRealtime = true;
  form.flushStrobe = form.flushChecked = true;
  form.curveBlocks = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc, form](CUsb& usb) { return NewSonyFirstBoard(usb, desc.board, form); },
                       [&desc] { return std::make_unique<Sensor2800>(desc); }});
}

}  // namespace vantrel
