// The generic USB camera holding the first-generation Sony board (the
// gate's pause, the board's thermometer, the fan at its level) and a sensor
// of its own: the second board of the fan-cooled 5440 x 3648 camera counts
// its capture window in tenths, sixths and quarters of a row by readout
// mode with offsets of its own, takes line lengths from a table whose
// USB 2.0 row doubles at high depth, bases the full resolution's frame on
// the last window's height at 8 bits, and normalises a region to 80 or 48
// columns with a minimum of 240 x 1800; no sensor description holds these.
// The sensor's rows (set-up, readout modes, restart) are the 0x183A
// sensor's (sensor_5440.h, its settings' writes sensor_5440_bridge.h), the
// shutter split and black level the cooled line's (cooled_5440.h).
#include "models/group14/e3cmos19850kma_kpb.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/common/cooled_5440.h"
#include "models/common/sensor_294a_first.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_bridge.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group14 {
namespace {

using namespace sonyreg;     // NOLINT: the board's registers
using namespace sensor5440;  // NOLINT: the sensor's registers and rows

constexpr int32_t kStartLine = 2320;
constexpr uint16_t kFullWidth = 5440, kFullHeight = 3648;
constexpr uint32_t kGatePauseMs = 10;

// Line lengths by speed 0..2 and column: resolutions 0..3 at 8 bits, then
// at high depth; the USB 2.0 row's (doubled at high depth) in its own
// table. Other speeds: 736.
constexpr uint16_t kFastLines[3][2][4] = {{{1440, 1050, 510, 420}, {2940, 2100, 870, 420}},
                                          {{960, 690, 360, 270}, {1920, 1380, 540, 270}},
                                          {{720, 526, 270, 210}, {1440, 1050, 450, 210}}};
constexpr uint16_t kSlowLines[3][4] = {{14400, 10260, 4200, 2400}, {9600, 6840, 2700, 1200}, {7200, 5400, 1960, 840}};
constexpr uint16_t kOtherSpeedLine = 736;

// The capture window's unit (columns per count), its left offset and its
// top offset, by resolution; the full resolution's top is 41 at 8 bits
// (the sensor's own rows place the window) and y + 40 at high depth.
struct CropForm {
  uint16_t unit, left, top;
};
constexpr CropForm kCrops[4] = {{10, 110, 41}, {10, 110, 16}, {6, 66, 14}, {4, 44, 14}};
constexpr uint16_t kFullTopWide = 40;
// The frame bases of resolutions 1..3 and beyond; the full resolution's is
// the window height + 80 at 8 bits, 3728 at high depth.
constexpr uint32_t kFrameBases[3] = {2240, 3713, 3744};
constexpr uint32_t kFullFrameMargin = 80, kFullFrameWide = 3728;

// Both rows of both models open and send their frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x11A0);
static_assert(SameDeviceIo(DeviceIoFor(0x11A2), kIo), "the colour camera opens and reads as the mono one");

constexpr RoiRule RoiOf(uint8_t res) { return {res <= 1 ? 80 : 48, 4, 1u, kFullWidth, kFullHeight, 240, 1800, false}; }

// It writes every setting itself, reads its frames in the form of its
// rows' open and runs its whole start in one step, the shape the board's
// 0x294A sensors share.
class Fan5440SecondSensor : public Sensor294aFirst {
 public:
  // The board the camera's generic part makes.
  struct Described {
    const SonyBoardSensor& board;
  };

  Fan5440SecondSensor(const Described&, SonyFirstBoard& board) : Sensor294aFirst(board) {}

  UsbModelConsts FrameConsts(uint16_t) override { return UsbConstsOf(kIo); }
  void FrameRead(int) override {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint32_t lines = cooled5440::ExposureLines(micros, line_, 48);
    const uint8_t res = firststeps::Res(s);
    uint32_t base = kFrameBases[res == 0 ? 0 : res < 4 ? res - 1 : 2];
    if (res == 0) base = s.highBitDepth ? kFullFrameWide : windowHeight_ + kFullFrameMargin;
    if (res >= 3 && lines < 8) lines = 8;
    const cooled5440::Frame f = cooled5440::FrameOf(lines, base);
    *hr = WriteBridgedExposure(cam_, f.shutter, f.length);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = WriteBridgedGain(cam_, gain);
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint8_t res = firststeps::Res(s);
    const unsigned column = res < 4 ? res : 3;
    uint32_t line = kOtherSpeedLine;
    if (level < 3) line = s.usb3 ? kFastLines[level][s.highBitDepth][column] : kSlowLines[level][column];
    if (!s.usb3 && s.highBitDepth) line *= 2;
    line_ = static_cast<int32_t>(line);
    *hr = board_.Write(kLineLength, static_cast<uint16_t>(line));
    return true;
  }

  // The whole start-up again between the stream's stop and start.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    RestartForDepth(cam_, board_.Camera(), true, [&] { Init(board, s); });
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const uint8_t res = firststeps::Res(s);
    NormalizeRoiRule(rect, RoiOf(res), res, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = cooled5440::WriteBlackLevel(cam_, s.highBitDepth, level);
    return true;
  }

  HRESULT Stop(Board&) override { return StopFanFirst(cam_); }

 protected:
  HRESULT Init(Board& board, const SensorState& s) override {
    return StartWithFan(cam_, s.highBitDepth, board_.Camera().Fan(), [&] { WriteModeTable(board, s); });
  }

  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 private:
  void WriteModeTable(Board& board, const SensorState& s);

  int32_t line_ = kStartLine;
  uint16_t windowHeight_ = kFullHeight;
};

void Fan5440SecondSensor::WriteModeTable(Board& board, const SensorState& s) {
  const uint8_t res = firststeps::Res(s);
  if (res == 0) {
    const bool high = s.highBitDepth;
    const RegRow rows[] = {Page(0, kReadoutMode, 0x00),
                           Page(0, kReadoutMode + 1, 0x00),
                           Page(0, kReadoutMode + 2, high ? kFullReadout[2] : 0x01),
                           Page(0, kReadoutMode + 3, high ? kFullReadout[3] : 0x20),
                           Page(0, kReadoutMode + 4, high ? kFullReadout[4] : 0x50),
                           {kBinMode, 0}};
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
  } else if (res <= 3) {
    const uint8_t* v = kBinnedReadouts[res - 1];
    const RegRow rows[] = {Page(0, kReadoutMode, v[0]),     Page(0, kReadoutMode + 1, v[1]),
                           Page(0, kReadoutMode + 2, v[2]), Page(0, kReadoutMode + 3, v[3]),
                           Page(0, kReadoutMode + 4, v[4]), {kBinMode, res}};
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
  }
  SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
}

HRESULT Fan5440SecondSensor::SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint8_t res = firststeps::Res(s);
  if (res <= 3) {
    const CropForm& c = kCrops[res];
    const bool high = s.highBitDepth;
    const auto width = static_cast<uint16_t>(w / c.unit), left = static_cast<uint16_t>((x + c.left) / c.unit);
    if (res == 0 && !high) {
      const auto o = static_cast<uint16_t>((kFullHeight - static_cast<int32_t>(h)) / 2);
      const RegRow rows[] = {Page(0, kRowFirst, static_cast<uint8_t>(y & 0xFF)),
                             Page(0, kRowFirstHigh, static_cast<uint8_t>((y >> 8) & 0x0F)),
                             Page(0, kRowOffset, static_cast<uint8_t>(o & 0xFF)),
                             Page(0, kRowOffsetHigh, static_cast<uint8_t>((o >> 8) & 0x07)),
                             {kCropWidth, width},
                             {kCropHeight, h},
                             {kCropLeft, left},
                             {kCropTop, c.top}};
      Run(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, rows));
    } else {
      board_.Write(kCropWidth, width);
      board_.Write(kCropHeight, h);
      board_.Write(kCropLeft, left);
      board_.Write(kCropTop, static_cast<uint16_t>(y + (res == 0 ? kFullTopWide : c.top)));
    }
    if (res == 0) windowHeight_ = h;
  }
  return board_.Camera().ReapplySpeed();
}

constexpr SonyBoardSensor kBoard = BoardOf(kIo, kStartLine, kGatePauseMs);
constexpr Fan5440SecondSensor::Described kDescribed = {kBoard};

}  // namespace

// Both models' rows open and read alike (above), so one board serves them.
ICam* NewFan5440SecondCamera(const Fan5440Second&, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  SonyFirstBoardForm form;
  form.boardThermometer = true;
  form.fanLevel = true;
  return NewSensor294aFirstCamera<Fan5440SecondSensor>(kDescribed, form, path, std::move(cfg), model);
}

}  // namespace vantrel::group14
