// The cameras of the monochrome 8256 x 5616 Sony sensor on its first board
// version and of the 8176 x 5616 one on the second, monochrome and colour
// (sensor_8256_desc.h): the generic USB camera holding the first-generation
// Sony board (its frames' trailer by logic version, its thermometer, the
// second version's capability rule and filters, a monochrome still read as
// the second frame, the frame memory's real-time switch and flush, and the
// raw stills' word list, first_board_extras.h) and this sensor, which
// writes its rows through the 0x294A sensor's rules (sensor_294a_rules.h)
// and so sits with them above the sensors. No sensor description takes its
// frame base, which divides the binned window, its speed writing a timing
// value by mode and depth after the line, every window and sample-width
// change rewriting the board's packet layout, or its still switch that
// rescales the exposure by the modes' sensitivities under the conversion
// gain.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/boards/io_board.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_desc.h"
#include "models/common/sensor_8256_first.h"
#include "models/common/staged_gain_294a.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sensor/sensor_8256_map.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
using namespace firststeps;

constexpr double kLineClockMHz = 19.872;
constexpr uint32_t kLeastLines = 4;
constexpr ShutterRule kShutter = {12, 0, 12, 12};
constexpr uint32_t kCropFrame = 1200;
using sensor8256::sensor::kGainLow, sensor8256::sensor::kHighGain, sensor8256::sensor::kHold;
using sensor8256::sensor::kShutterLow, sensor8256::sensor::kStandby;

// The first version's window forms, lines and packets
// (sensor_8256_first.h).
using sensor8256::kFullForm, sensor8256::kBinnedForm, sensor8256::PacketsAt;

// The stream's start rows: the mode (after 50 ms), then the sample width
// (after 10 ms); the sensor's standby, master and clock select; its wake.
constexpr RegRow kStandbyRows[] = {{kStandby, 0x13}, {0x3033, 0x10}, {0x303C, 1}};
constexpr RegRow kWakeRows[] = {{kStandby, 0x12}, {0x3A43, 0}, {0x310B, 0}, {0x3008, 0}, {0x3019, 0}};
constexpr RegRow kStartRows[] = {{kStandby, 2}, {0x35E5, 0x92}, {0x35E5, 0x9A}};

// The second board version's constants: a 54 MHz line, the frame of
// its board crops, the line's completion register, the set-up code.
constexpr double kSecondClockMHz = 54.0;
constexpr uint32_t kSecondCropFrame = 1200;
constexpr uint16_t kSetUpCodeValue = 14;
using sensor8256::sensor::kMaster, sensor8256::sensor::kMasterStopped;
constexpr uint8_t kSecondModes = 8;
// The colour cameras' board processor's Bayer phase where the camera sets
// it up by mode, the FPGA versions that take raw stills.
constexpr uint16_t kColourBayer = 2;
constexpr RawStillVersions kRawStills = {0x0103, 0x0FFF};

// Bit m: mode m of the second version reads every row and column; the
// others at half resolution or cut by the board.
constexpr uint32_t kSecondUnbinned = 0x15;
// Bit m: mode m takes the conversion gain (both versions); the others the
// high gain always and no switch.
constexpr uint32_t kFirstCgModes = ~1u, kSecondCgModes = 0xEA;

// The second version's window forms of modes 0 to 5 (the board cuts 6 and
// 7 alone): its columns from the right edge, its set-up pair by mode.
constexpr s294::WindowForm kSecondForms[6] = {
    {true, 96, 184, 8, 0, 5616, 0x20, 78, 46, 4, 13, 31, false},
    {true, 48, 136, 4, 1, 2808, 0x08, 24, 16, 4, 7, 16, false},
    {true, 96, 184, 8, 0, 5556, 0x20, 48, 16, 4, 13, 31, false},
    {true, 48, 136, 4, 0, 2778, 0x10, 32, 16, 4, 7, 17, false},
    {true, 96, 176, 8, 0, 4320, 0x20, 48, 16, 4, 17, 31, false},
    {true, 48, 128, 4, 0, 2160, 0x08, 24, 16, 4, 7, 9, false},
};

// The second version's line lengths by mode (7 for any above), speed:
// {USB 3 at 8 bits, at high bit depth, USB 2 at 8 bits, at high bit depth}.
constexpr uint16_t kSecondLines[8][3][4] = {
    {{4000, 8000, 40000, 60000}, {2340, 4680, 23400, 46800}, {1170, 2340, 11700, 23400}},
    {{2400, 4800, 24000, 48000}, {1596, 3192, 15960, 31920}, {1200, 2400, 12000, 24000}},
    {{4000, 8000, 40000, 60000}, {2340, 4680, 23400, 46800}, {1170, 2340, 10500, 21000}},
    {{2200, 4400, 22000, 44000}, {1464, 2928, 14640, 29280}, {1100, 2200, 11000, 22000}},
    {{4000, 8000, 40000, 60000}, {2340, 4680, 23400, 46800}, {1170, 2340, 12000, 24000}},
    {{2640, 5280, 26400, 52800}, {1756, 3512, 17560, 35120}, {1320, 2640, 13200, 26400}},
    {{1440, 1440, 4920, 9840}, {958, 958, 3272, 6544}, {720, 720, 2460, 4920}},
    {{1040, 1040, 2240, 4480}, {692, 692, 1500, 3000}, {520, 520, 1120, 2240}},
};
constexpr uint16_t kSecondOtherLine = 736;

// The second version's start rows: the sensor's standby, levels, master
// and clock select (after 50 ms); its wake (after 10 ms); its start and
// output (the family's wake without its last pause).
constexpr RegRow kSecondStandbyRows[] = {Pause(50),   {kStandby, 0x13},          {0x3008, 0},
                                         {0x3019, 0}, {kMaster, kMasterStopped}, {0x303C, 1}};
constexpr RegRow kSecondWakeRows[] = {Pause(10), {kStandby, 0x12}, {0x3A43, 0}, {0x310B, 0}};
constexpr uint16_t kSecondRunRows = static_cast<uint16_t>(std::size(s294::kWake) - 1);

// The modes' sensitivities: the readouts of every pixel, else those at
// high or low conversion gain.
double Sensitivity(uint8_t mode, bool lowGain, bool second) {
  const bool unbinned = second ? mode < 32 && (kSecondUnbinned >> mode & 1) : mode == 0;
  return unbinned ? 1.125 : lowGain ? 1.0 : second ? 4.56 : 3.885;
}

bool InMask(uint32_t mask, uint8_t mode) { return mode < 32 && (mask >> mode & 1); }

// A frame base dividing the binned window and a still switch rescaling the
// exposure by the modes' sensitivities are no sensor description.
class Sensor8256 : public ListSensor {
 public:
  // The second version counts the window's columns from the right edge,
  // the first from the left.
  explicit Sensor8256(const Sensor8256Desc& d)
      : ListSensor(d.second != nullptr), d_(d), second_(d.second), line_(d.board.initialLine) {
    if (second_) width_ = 8176;
  }

  uint32_t Modes() const override { return second_ ? std::size(second_->modes) : std::size(d_.modes); }

  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Exposure(board, micros, s);
    return true;
  }

  // The held code, one list on the second version.
  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (second_ && second_->gain == Gain8176::kStaged) {
      const bool unbinned = InMask(kSecondUnbinned, Res(s));
      const bool offset = s.usb3 && s.speed == 2 && !s.highBitDepth;
      *hr = SensorList(board, s294::StagedGainRows(s294::StagedGainOf(gain, unbinned, offset)));
      return true;
    }
    const uint16_t c = sensor8256::GainCode(gain);
    const RegRow rows[] = {{kHold, 1},
                           {kGainLow, static_cast<uint16_t>(c & 0xFF)},
                           {kGainLow + 1, static_cast<uint16_t>((c >> 8) & 7)},
                           {kHold, 0}};
    *hr = second_ ? SensorList(board, rows) : RunSensor(board, ProgramEnd::kStops, rows);
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (second_) {
      *hr = SecondSpeed(board, level, s);
      return true;
    }
    const uint8_t mode = Res(s) > 3 ? 0 : Res(s);
    const uint16_t line = sensor8256::LineLength(level, mode, s.highBitDepth, s.usb3);
    line_ = line;
    board.Write(sonyreg::kLineLength, line);
    const uint32_t timing = sensor8256::LineTiming(mode, s.highBitDepth);
    *hr = Run(board, Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::LineRows(timing)));
    return true;
  }

  // The second version's depth follows the pixel format, its speed lays
  // the packets out; the first takes the depth asked for and lays them out
  // itself.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    if (second_) {
      board.Write(sonyboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    } else {
      board.Write(sonyboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
      WritePacketLayout(board, s);
    }
    Camera(board).ReapplySpeed();
    return true;
  }

  // Columns in 8s and at least 120 wide; the second version's in 96s in
  // modes 1, 2, 3 and 5, else in 16s, at least 96 wide.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    RoiRule rule = {8, 4, kAllResolutions, 0, 0, 120, 64, false};
    if (second_) {
      rule.alignX = second_->roiStep[ModeIndex(s)];
      rule.minWidth = second_->roiMinWidth;
    }
    NormalizeRoiRule(rect, rule, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // Neither conversion gain nor black level has a slot of its own on the
  // colour cameras.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    if (Colour()) return false;
    *hr = InMask(second_ ? kSecondCgModes : kFirstCgModes, Res(s))
              ? WriteSensor(board, kHighGain, (mode & 0xFF) ? 1 : 0)
              : S_FALSE;
    return true;
  }
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (Colour()) return false;
    *hr = WriteSensor(board, sensor8256::kBlackLevelRegister, sensor8256::BlackLevelByte(level, s.highBitDepth));
    return true;
  }

  HRESULT Stop(Board& board) override {
    if (second_) return WriteSensor(board, kMaster, kMasterStopped);
    WriteSensor(board, kStandby, 0x13);
    board.Write(sonyreg::kGate, 0);
    return board.Write(sonyreg::kGate, 0);
  }

  // What the switch begins from: the mode, the exposure in force and the
  // conversion gain, whether a still is entered and whether it is raw.
  bool StillBegins(Board&, bool entering, const SensorState& s) override {
    stillFrom_ = Res(s);
    entering_ = entering;
    rawStill_ = s.stillRequest != 0;
    return true;
  }

  // The new mode started afresh (the second version's master stopped
  // first), then the exposure in force rescaled by the two modes'
  // sensitivities; the stored exposure stays as it was.
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    if (Colour()) return ColourStill(board, s);
    CameraSide& camera = Camera(board);
    const uint32_t t = camera.ExposureTime();
    const bool lowGain = camera.ConversionGain() == 0, second = second_ != nullptr;
    const double scaled = t * Sensitivity(stillFrom_, lowGain, second) / Sensitivity(Res(s), lowGain, second);
    if (second_) WriteSensor(board, kMaster, kMasterStopped);
    Init(board, s);
    return Exposure(board, scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(scaled), s);
  }

 private:
  HRESULT Exposure(Board& board, uint32_t micros, const SensorState& s) {
    if (second_) return SecondExposure(board, micros, s);
    const uint32_t lines = std::max(ExposureLines(micros, kLineClockMHz, line_), kLeastLines);
    const FrameShutter fs = ApplyShutterRule(lines, FrameBase(s), kShutter);
    const RegRow rows[] = {{kHold, 1},
                           {kShutterLow, static_cast<uint16_t>(fs.shutter & 0xFF)},
                           {kShutterLow + 1, static_cast<uint16_t>((fs.shutter >> 8) & 0xFF)},
                           {kHold, 0}};
    const HRESULT hr = RunSensor(board, ProgramEnd::kStops, rows);
    if (hr < 0) return hr;
    board.Write(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    return board.Write(sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
  }

  uint32_t FrameBase(const SensorState& s) const {
    const uint8_t mode = Res(s);
    if (mode == 1) return uint32_t{height_} / 2 + 100;
    if (mode == 2 || mode == 3) return kCropFrame;
    return uint32_t{height_} + 172;
  }

  HRESULT Init(Board& board, const SensorState& s) override {
    if (second_) return SecondInit(board, s);
    CameraSide& camera = Camera(board);
    HRESULT hr = First(board).Cam().ResetHW();
    if (hr < 0) return hr;
    if ((hr = ModeAndDepth(board, s)) < 0) return hr;
    if ((hr = RunSensor(board, ProgramEnd::kStops, kStandbyRows)) < 0) return hr;
    if ((hr = First(board).BoardList(s294::kClocks, static_cast<uint16_t>(std::size(s294::kClocks)))) < 0) return hr;
    host::SleepMs(10);
    if ((hr = RunSensor(board, ProgramEnd::kStops, kWakeRows)) < 0) return hr;
    camera.BlackLevelAgain();
    WriteModeTable(board, s);
    WriteSensor(board, kHighGain, Res(s) == 0 || camera.ConversionGain() != 0 ? 1 : 0);
    RunSensor(board, ProgramEnd::kStops, kStartRows);
    camera.GainAgain();
    WriteSensor(board, kStandby, 0);
    host::SleepMs(20);
    board.Write(sonyreg::kGate, 0);
    board.Write(sonyreg::kGate, 0xFFFF);
    return board.Write(ioboard::kStream, 1);
  }

  // The mode's pair list (the second version's Sony I2C list), then its
  // whole frame as the window.
  void WriteModeTable(Board& board, const SensorState& s) {
    const uint8_t res = Res(s);
    if (second_) {
      if (res < kSecondModes) {
        if (second_->modeCg) WriteSensor(board, kHighGain, InMask(kSecondUnbinned, res) ? 1 : 0);
        SensorList(board, second_->modes[res]);  // its result does not count
      }
    } else {
      const RowTable& list = d_.modes[ModeIndex(s)];
      First(board).BoardList(list.rows, list.count);  // its result does not count
    }
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window in the full and binned readouts (the board alone
  // cuts the small ones), the board's, the packets, then the speed again
  // and so line, frame and shutter.
  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (second_) return SecondWindow(board, s, w, h, x, y);
    const uint8_t mode = Res(s);
    uint16_t setUp[2];
    if (mode == 2 || mode == 3) {
      setUp[0] = static_cast<uint16_t>(x / 4 + 6);
      setUp[1] = static_cast<uint16_t>(y + 9);
    } else {
      const s294::Window win = s294::WindowOf(mode == 1 ? kBinnedForm : kFullForm, w, h, x, y);
      Run(board, Program(ProgramTarget::kSensor, ProgramEnd::kEach, win.sensor));
      setUp[0] = win.board[2];
      setUp[1] = win.board[3];
    }
    board.Write(sonyreg::kCropWidth, static_cast<uint16_t>(w / 4));
    board.Write(sonyreg::kCropHeight, h);
    board.Write(sonyreg::kCropLeft, setUp[0]);
    board.Write(sonyreg::kCropTop, setUp[1]);
    WritePacketLayout(board, s);
    return Camera(board).ReapplySpeed();
  }

  // Packets of 512 pixels at 8 bits, 256 at high bit depth (the second
  // version's as its description says); the rest in 64ths of a packet
  // beside them; the frame's packets in two words.
  void WritePacketLayout(Board& board, const SensorState& s) {
    const unsigned shift = second_ ? second_->packetShift : 9u;
    const s294::Packets p = PacketsAt(width_, s.highBitDepth ? shift - 1 : shift);
    WritePackets(First(board).Cam(), p.layout, p.perRow * height_);
  }

  // The second version's exposure: one list of shutter, long-exposure pair
  // and frame length, the margin 12 in the modes of every pixel, else 8.
  HRESULT SecondExposure(Board& board, uint32_t micros, const SensorState& s) {
    const uint32_t counted = Colour() ? LinesHalfUp(micros, static_cast<uint32_t>(kSecondClockMHz), line_)
                                      : ExposureLines(micros, kSecondClockMHz, line_);
    const uint32_t lines = std::max(counted, kLeastLines);
    const uint8_t mode = Res(s);
    const bool unbinned = InMask(kSecondUnbinned, mode);
    const uint32_t base = mode >= 6 ? kSecondCropFrame : unbinned ? uint32_t{height_} + 100 : height_ / 2u + 100;
    const s294::FrameBase frame = {base, unbinned || second_->fullMargin ? 12u : 8u};
    return SensorList(board, s294::ExposureRows(s294::ExposureOfLines(lines, frame)));
  }

  // The packets, the line by mode, speed, link and depth as one list and
  // to the board, then the gain again (its result the speed's).
  HRESULT SecondSpeed(Board& board, uint16_t level, const SensorState& s) {
    WritePacketLayout(board, s);
    uint16_t line = kSecondOtherLine;
    if (level < 3) {
      const auto mode = static_cast<uint8_t>(ModeIndex(s));
      line = kSecondLines[mode][level][(s.usb3 ? 0 : 2) + (s.highBitDepth ? 1 : 0)];
    }
    line_ = line;
    const HRESULT hr = SensorList(board, s294::LineRows(line));
    if (hr < 0 && Colour()) return hr;  // the monochrome camera goes on
    if (second_->boardLine) board.Write(sonyreg::kLineLength, line);
    board.Write(realtimeswitch::kLineDone, second_->lineDone);
    return Camera(board).GainAgain();
  }

  // The sensor's window list in modes 0 to 5 and the board's window, or the
  // board's crop alone in modes 6 and 7; then the speed again.
  HRESULT SecondWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    const uint8_t mode = Res(s);
    uint16_t crop[4] = {static_cast<uint16_t>(w / 4), h, 0, 0};
    if (mode < std::size(kSecondForms)) {
      const s294::Window win = s294::WindowOf(kSecondForms[mode], w, h, x, y);
      SensorList(board, win.sensor);  // its result does not count
      crop[2] = second_->cropSetUp[mode][0];
      crop[3] = second_->cropSetUp[mode][1];
    } else if (mode < kSecondModes) {
      crop[2] = static_cast<uint16_t>(x / 4 + second_->cropLeftPlus[mode - 6]);
      crop[3] = static_cast<uint16_t>(y + 8);
    }
    if (mode < kSecondModes) {
      board.Write(sonyreg::kCropWidth, crop[0]);
      board.Write(sonyreg::kCropHeight, crop[1]);
      board.Write(sonyreg::kCropLeft, crop[2]);
      board.Write(sonyreg::kCropTop, crop[3]);
    }
    return Camera(board).ReapplySpeed();
  }

  // The second version's start: mode and depth, the sensor's standby, the
  // clock and configuration lists, the mode, the conversion gain, the
  // sensor's start; no reset, black level or gate.
  HRESULT SecondInit(Board& board, const SensorState& s) {
    HRESULT hr = ModeAndDepth(board, s);
    if (hr < 0) return hr;
    if ((hr = RunSensor(board, ProgramEnd::kStops, kSecondStandbyRows)) < 0) return hr;
    if (second_->blackCleared && (hr = WriteSensor(board, sensor8256::kBlackLevelRegister, 0)) < 0) return hr;
    if ((hr = SensorList(board, s294::kClocks)) < 0) return hr;
    if ((hr = RunSensor(board, ProgramEnd::kStops, kSecondWakeRows)) < 0) return hr;
    if ((hr = SensorList(board, second_->configuration)) < 0) return hr;
    WriteModeTable(board, s);
    if (!Colour()) {
      const bool high = !InMask(kSecondCgModes, Res(s)) || Camera(board).ConversionGain() != 0;
      WriteSensor(board, kHighGain, high ? 1 : 0);
    }
    if ((hr = Run(board, {ProgramTarget::kSensor, ProgramEnd::kStops, s294::kWake, kSecondRunRows})) < 0) return hr;
    if (second_->ispSetUp && (hr = First(board).IspSetup(second_->ispSetUp >> 8, second_->ispSetUp & 0xFF)) < 0)
      return hr;
    if (second_->ispByMode && (hr = IspByMode(board, s)) < 0) return hr;
    if (second_->setUpCode && (hr = board.Write(realtimeswitch::kSetUpCode, kSetUpCodeValue)) < 0) return hr;
    return board.Write(ioboard::kStream, 1);
  }

  bool Colour() const { return second_ && second_->colour; }
  bool RawStillBoard(Board& board) const {
    const uint16_t version = First(board).OpenVersion();
    return second_ && second_->rawStills && version >= kRawStills.from && version <= kRawStills.to;
  }

  // The board's colour processing as IspSetup sends it, but off outside
  // the unbinned modes and the demosaic by the word list.
  HRESULT IspByMode(Board& board, const SensorState& s) {
    CSonyCmos& cam = First(board).Cam();
    const bool on = InMask(kSecondUnbinned, Res(s)) && cam.IspSetupOn();
    const uint16_t demosaic = (cam.GetWordList().count & 0x7FFF) != 0 ? 2 : 1;
    return cam.IspSetupAs(on, kColourBayer, demosaic);
  }

  // The colour cameras' still: the new mode started afresh. A raw still
  // on a board that takes them starts the mode only when it changes and,
  // in the unbinned modes, switches the colour processing off into the
  // still (on out of it) and flushes the frame memory.
  HRESULT ColourStill(Board& board, const SensorState& s) {
    const bool rawPath = rawStill_ && RawStillBoard(board);
    if (!rawPath || Res(s) != stillFrom_) {
      WriteSensor(board, kMaster, kMasterStopped);
      const HRESULT hr = Init(board, s);
      if (!rawPath) return hr;
    }
    if (!InMask(kSecondUnbinned, Res(s))) return S_OK;
    First(board).Cam().IspEn(!entering_);
    HRESULT hr = S_OK;
    board.FlushFrameMemory(&hr);
    return hr;
  }

  const Sensor8256Desc& d_;
  const Sensor8256Second* second_;  // the second board version's lists (none: the first)
  int32_t line_;
  uint16_t width_ = 8256, height_ = 5616;  // the current window
  uint8_t stillFrom_ = 0;                  // the mode a still switch began from
  bool entering_ = false, rawStill_ = false;
};

}  // namespace

ICam* NewSensor8256Camera(const Sensor8256Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &desc.frames;
  form.boardThermometer = true;
  form.cooledRealtime = true;
  form.flushStrobe = form.flushChecked = true;
  const Sensor8256Second* second = desc.second;
  if (second) {
    form.caps = &second->caps;
    form.stillSecondFrame = !second->colour;
    if (second->filters) {
      form.sharpen = &sonyfilters::kThirdSharpen;
      form.denoise = &sonyfilters::kDenoise;
    }
  }
  if (second && second->rawStills) form.rawStills = kRawStills;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc, form](CUsb& usb) { return NewSonyFirstBoard(usb, desc.board, form); },
                       [&desc] { return std::make_unique<Sensor8256>(desc); }});
}

}  // namespace vantrel
