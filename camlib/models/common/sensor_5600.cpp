// The colour 5600 x 5600 Sony sensor's cameras on its two board versions
// (sensor_5600_desc.h): the generic USB camera holding the first-generation
// Sony board (its frames' trailer by logic version, its thermometer and
// capability rule, the second version's filters, the frame memory's
// real-time switch and flush) and this sensor. Every setting is one Sony
// I2C list of the 0x294A sensor's rules (sensor_294a_rules.h), and so the
// sensor sits with them above the sensors. No sensor description takes its
// windows, which count their columns from the right edge and scale them by
// the quarter readout, its line lengths, one held list followed by a board
// write and the gain again, its long-exposure count, or its gain's digital
// stage, offset by link, speed and depth and conversion-gain register.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "models/board/sony_first_board.h"
#include "models/boards/io_board.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_5600_desc.h"
#include "models/common/staged_gain_294a.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
using namespace firststeps;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint32_t kLeastLines = 4, kFrameExtra = 100;
constexpr uint32_t kFullMargin = 12, kReducedMargin = 8;
constexpr uint16_t kSetUpCodeValue = 14;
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
constexpr RegRow kStandbyRows[] = {Pause(50),
                                   {s294::sensorreg::kStandby, 0x13},
                                   {0x3008, 0},
                                   {0x3019, 0},
                                   {s294::sensorreg::kMaster, s294::sensorreg::kMasterStopped},
                                   {s294::sensorreg::kClockSelect, 1}};
constexpr RegRow kWakeRows[] = {Pause(10),
                                {s294::sensorreg::kStandby, s294::sensorreg::kStandbyPowerUp},
                                {s294::sensorreg::kStandbyA, 0},
                                {s294::sensorreg::kStandbyB, 0}};
constexpr uint16_t kRunRows = static_cast<uint16_t>(std::size(s294::kWake) - 1);

HRESULT StopMaster(Board& board) {
  return WriteSensor(board, s294::sensorreg::kMaster, s294::sensorreg::kMasterStopped);
}

// Windows counted from the right edge scaled by the quarter readout, and a
// gain's digital stage offset by link, speed and depth, are no description.
class Sensor5600 : public ListSensor {
 public:
  uint32_t Modes() const override { return kModes; }

  // The window starts as the model's whole frame; the gain's offset follows
  // the model's link.
  Sensor5600(const Sensor5600Desc& d, const CamModel* model)
      : ListSensor(true), d_(d), line_(d.board.initialLine), offsetLink_(model && (model->flag & kOffsetLinks)) {
    const ResolutionRow* full = ResolutionRowOf(model, 0);
    if (full) width_ = static_cast<uint16_t>(full->width), height_ = static_cast<uint16_t>(full->height);
  }

  // Past 65535 lines the sensor counts the frame in thousands of lines.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, line_), kLeastLines);
    const uint8_t mode = Res(s);
    const uint32_t base = (mode == 1 ? height_ / 2u : uint32_t{height_}) + kFrameExtra;
    const s294::FrameBase frame = {base, mode == 0 ? kFullMargin : kReducedMargin};
    *hr = SensorList(board, s294::ExposureRows(s294::ExposureOfLines(lines, frame)));
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const bool offset = offsetLink_ && s.speed == 2 && !s.highBitDepth;
    *hr = SensorList(board, s294::StagedGainRows(s294::StagedGainOf(gain, Res(s) == 0, offset)));
    return true;
  }

  // The packets, the line by speed, mode, link and depth as one list, the
  // board's word that completes it, then the gain again (its result the
  // speed's).
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WritePacketLayout(board, s);
    uint16_t line = kOtherLine;
    if (level < 3) line = kLines[level][ModeIndex(s)][(s.usb3 ? 0 : 2) + (s.highBitDepth ? 1 : 0)];
    line_ = line;
    if ((*hr = SensorList(board, s294::LineRows(line))) < 0) return true;
    board.Write(realtimeswitch::kLineDone, d_.lineDone);
    *hr = Camera(board).GainAgain();
    return true;
  }

  // The sample width follows the pixel format; the speed lays the packets
  // out again.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    board.Write(sonyboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    Camera(board).ReapplySpeed();
    return true;
  }

  // Aligned, a far edge rounded past the row kept on it (a row whose width
  // is no multiple of the columns would have it past the sensor), then at
  // least the least window.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RoiRule align = d_.roi;
    align.normalisedMask = 0;
    NormalizeRoiRule(rect, align, s.resolution, s.rowWidth, s.rowHeight);
    rect->right = std::min(rect->right, static_cast<int32_t>(s.rowWidth));
    rect->bottom = std::min(rect->bottom, static_cast<int32_t>(s.rowHeight));
    RoiRule grow = d_.roi;
    grow.alignX = grow.alignY = 1;
    NormalizeRoiRule(rect, grow, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  HRESULT Stop(Board& board) override { return StopMaster(board); }

  // The still's mode started afresh with the master stopped first.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    StopMaster(board);
    return Init(board, s);
  }

 private:
  HRESULT Init(Board& board, const SensorState& s) override {
    HRESULT hr = ModeAndDepth(board, s);
    if (hr < 0) return hr;
    if ((hr = RunSensor(board, ProgramEnd::kStops, kStandbyRows)) < 0) return hr;
    if ((hr = SensorList(board, s294::kClocks)) < 0) return hr;
    RunSensor(board, ProgramEnd::kEach, kWakeRows);
    if ((hr = SensorList(board, d_.configuration)) < 0) return hr;
    WriteModeTable(board, s);
    if ((hr = Run(board, {ProgramTarget::kSensor, ProgramEnd::kStops, s294::kWake, kRunRows})) < 0) return hr;
    if ((hr = First(board).IspSetup(d_.bayer, d_.demosaic)) < 0) return hr;
    if (d_.filters && (hr = board.Write(realtimeswitch::kSetUpCode, kSetUpCodeValue)) < 0) return hr;
    return board.Write(ioboard::kStream, 1);
  }

  // The mode's list (its result does not count), then its whole frame as
  // the window.
  void WriteModeTable(Board& board, const SensorState& s) {
    const uint8_t mode = Res(s);
    if (mode < kModes) SensorList(board, mode == 0 ? d_.fullList : d_.reducedList);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window list and the board's crop in the three modes
  // (their results do not count), then the speed again and so packets,
  // line, gain, frame and shutter.
  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Res(s) < kModes) {
      const Square5600Window& form = d_.windows[Res(s)];
      const s294::Window win = s294::WindowOf(form.form, form.times, w, h, x, y);
      SensorList(board, win.sensor);
      board.Write(ioboard::kCropWidth, win.board[0]);
      board.Write(ioboard::kCropHeight, win.board[1]);
      board.Write(ioboard::kCropLeft, win.board[2]);
      board.Write(ioboard::kCropTop, win.board[3]);
    }
    return Camera(board).ReapplySpeed();
  }

  // Packets of 2^shift pixels (half that at high bit depth), the rest of a
  // row in 64ths of one; the frame's packets in two words.
  void WritePacketLayout(Board& board, const SensorState& s) {
    const unsigned shift = d_.packetShift - (s.highBitDepth ? 1u : 0u);
    const uint32_t full = width_ >> shift, rest = (width_ >> (shift - 6)) & 0x3F;
    WritePackets(First(board).Cam(), static_cast<uint16_t>(rest << 8 | full), (full + (rest != 0 ? 1 : 0)) * height_);
  }

  const Sensor5600Desc& d_;
  int32_t line_;
  const bool offsetLink_;
  uint16_t width_ = 0, height_ = 0;  // the current window
};

}  // namespace

ICam* NewSensor5600Camera(const Sensor5600Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &desc.frames;
  form.caps = &desc.caps;
  form.boardThermometer = true;
  form.cooledRealtime = true;
  form.flushStrobe = form.flushChecked = true;
  if (desc.filters) {
    form.sharpen = &sonyfilters::kThirdSharpen;
    form.denoise = &sonyfilters::kDenoise;
  }
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc, form](CUsb& usb) { return NewSonyFirstBoard(usb, desc.board, form); },
                       [&desc, model] { return std::make_unique<Sensor5600>(desc, model); }});
}

}  // namespace vantrel
