// The camera of the monochrome 8256 x 5616 Sony sensor on its first board
// version and of the 8176 x 5616 one on the second, monochrome and colour
// (sensor_8256_desc.h). Compiled once; a model is its description.
// A camera of its own rather than a SonySensor: its frame base divides the
// binned window, its speed writes a timing value by mode and depth after
// the line, every window and sample-width change rewrites the board's
// packet layout, and its still switch rescales the exposure by the modes'
// sensitivities under the conversion gain, none of which the family
// camera's rows describe.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/realtime_switch_map.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_desc.h"
#include "models/common/sensor_8256_first.h"
#include "models/common/staged_gain_294a.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;

constexpr double kLineClockMHz = 19.872;
constexpr uint32_t kLeastLines = 4;
constexpr ShutterRule kShutter = {12, 0, 12, 12};
constexpr uint32_t kCropFrame = 1200;
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe, kRealtime = realtimeswitch::kRealtime,
                   kStart = ioboard::kStream;
constexpr uint16_t kHold = 0x302B, kShutterLow = 0x302C, kGainLow = 0x300A, kHighGain = 0x3092;
constexpr uint16_t kStandby = 0x3000;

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
constexpr uint16_t kLineDone = realtimeswitch::kLineDone;
constexpr uint16_t kSetUpCode = realtimeswitch::kSetUpCode, kSetUpCodeValue = 14;
constexpr uint16_t kMaster = 0x3033, kMasterStopped = 0x30;
constexpr uint8_t kSecondModes = 8;
// The colour cameras' board processor's Bayer phase where the camera sets
// it up by mode, the FPGA versions that take raw stills.
constexpr uint16_t kColourBayer = 2;
constexpr uint16_t kRawStillsFrom = 0x0103, kRawStillsTo = 0x0FFF;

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
constexpr RegRow kSecondStandbyRows[] = {vantrel::Pause(50), {kStandby, 0x13},          {0x3008, 0},
                                         {0x3019, 0},        {kMaster, kMasterStopped}, {0x303C, 1}};
constexpr RegRow kSecondWakeRows[] = {vantrel::Pause(10), {kStandby, 0x12}, {0x3A43, 0}, {0x310B, 0}};
constexpr uint16_t kSecondRunRows = static_cast<uint16_t>(std::size(s294::kWake) - 1);

// The modes' sensitivities: the readouts of every pixel, else those at
// high or low conversion gain.
double Sensitivity(uint8_t mode, bool lowGain, bool second) {
  const bool unbinned = second ? mode < 32 && (kSecondUnbinned >> mode & 1) : mode == 0;
  return unbinned ? 1.125 : lowGain ? 1.0 : second ? 4.56 : 3.885;
}

bool InMask(uint32_t mask, uint8_t mode) { return mode < 32 && (mask >> mode & 1); }

class Sensor8256Camera : public SonyBoard<Sensor8256Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Sensor8256Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor8256Desc& d)
      : SonyBoard(d.board, model, cfg, path), d_(d), second_(d.second) {
    if (second_) width_ = 8176;
  }

  // The second version reads a still as the second of two frames.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    const UsbModelConsts consts = FrameReadConsts(d_.frames, fpgaVersion, kUsb);
    if (second_ && !second_->colour) return UsbReadFrameStillSecond(*this, *this, consts, frame, width, height, abort);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The second version's board: as its description says.
  uint32_t GetCaps() override {  // 3
    if (!second_) return SonyBoardBase::GetCaps();
    return BoardCapsOf(*this, second_->caps);
  }

  HRESULT SetExpoTime(uint32_t micros) override { return WriteExposure(micros); }  // 13

  // The held code, one list on the second version.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (second_ && second_->gain == Gain8176::kStaged) return SendSensorPairRows(*this, StagedGainRows(gain));
    const uint16_t c = sensor8256::GainCode(gain);
    const RegRow rows[] = {{kHold, 1},
                           {kGainLow, static_cast<uint16_t>(c & 0xFF)},
                           {kGainLow + 1, static_cast<uint16_t>((c >> 8) & 7)},
                           {kHold, 0}};
    if (second_) return SendSensorPairRows(*this, rows);
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (second_) return SecondSpeed(level);
    const uint8_t mode = Resolution() > 3 ? 0 : Resolution();
    const uint16_t line = sensor8256::LineLength(level, mode, HighBitDepth(), Link());
    lineLength_ = line;
    bWriteReg(sonyreg::kLineLength, line);
    const uint32_t timing = sensor8256::LineTiming(mode, HighBitDepth());
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::LineRows(timing)));
  }

  // The second version's depth follows the pixel format, its speed lays
  // the packets out.
  void SetHighBitDepth(bool high) override {  // 20
    if (second_) {
      bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
      ReapplySpeed();
      return;
    }
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    SetPacketLayout(width_, height_);
    ReapplySpeed();
  }

  // Columns in 8s and at least 120 wide; the second version's in 96s in
  // modes 1, 2, 3 and 5, else in 16s, at least 96 wide.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    RoiRule rule = {8, 4, kAllResolutions, 0, 0, 120, 64, false};
    if (second_) {
      rule.alignX = second_->roiStep[std::min<uint8_t>(Resolution(), kSecondModes - 1)];
      rule.minWidth = second_->roiMinWidth;
    }
    NormalizeRoiRule(rect, rule, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (Colour()) return SonyBoardBase::SetCG(mode);
    if (!InMask(second_ ? kSecondCgModes : kFirstCgModes, Resolution())) return S_FALSE;
    return bWriteSonyI2C(kHighGain, (mode & 0xFF) ? 1 : 0);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (Colour()) return SonyBoardBase::SetBlackLevel(level);
    return bWriteSonyI2C(sensor8256::kBlackLevelRegister, sensor8256::BlackLevelByte(level, HighBitDepth()));
  }

  HRESULT GetTemperature(int16_t* t) override { return ReadFamilyBoardTemperature(*this, t); }  // 38

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, kFlushStrobe); }  // 49

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(kRealtime, on ? 1 : 0);
  }

  // The second version's filters where its description has them.
  HRESULT SetSharpen(int32_t value) override {  // 55
    if (!second_ || !second_->filters) return SonyBoardBase::SetSharpen(value);
    return SendSonySharpen(*this, sonyfilters::kThirdSharpen, value);
  }

  HRESULT SetDenoise(int32_t value) override {  // 56
    if (!second_ || !second_->filters) return SonyBoardBase::SetDenoise(value);
    return SendSonyDenoise(*this, sonyfilters::kDenoise, static_cast<uint8_t>(value));
  }

  // Two zero words announce raw stills on the boards that take them.
  WordList GetWordList() override {  // 64
    if (!RawStillBoard()) return SonyBoardBase::GetWordList();
    static constexpr uint16_t kRawWords[2] = {0, 0};
    return WordList{kRawWords, 2};
  }

  // The second version counts the window's columns from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    if (!second_) return SonyBoard::WriteRoi(rect);
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(static_cast<int32_t>(RowWidth()) - r.right), static_cast<uint16_t>(r.top));
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    if (second_) return bWriteSonyI2C(kMaster, kMasterStopped);
    bWriteSonyI2C(kStandby, 0x13);
    bWriteReg(sonyreg::kGate, 0);
    return bWriteReg(sonyreg::kGate, 0);
  }

  // The new mode started afresh (the second version's master stopped
  // first), then the exposure in force rescaled by the two modes'
  // sensitivities; the stored exposure stays as it was.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {  // ICam 196
    if (Colour()) return ColourStillSwitch(StillTarget(res, entering), entering, raw);
    const uint8_t before = Resolution(), next = StillTarget(res, entering);
    const uint32_t t = Pl().CurExpoTime();
    const bool lowGain = Pl().GetCG() == 0, second = second_ != nullptr;
    const double scaled = t * Sensitivity(before, lowGain, second) / Sensitivity(next, lowGain, second);
    Pl().resolution = next;
    if (second_) bWriteSonyI2C(kMaster, kMasterStopped);
    InitSensor();
    return WriteExposure(scaled >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(scaled));
  }

 private:
  HRESULT WriteExposure(uint32_t micros) {
    if (second_) return SecondExposure(micros);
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
    if (second_) return SecondInitSensor();
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    if ((hr = WriteModeAndDepth()) < 0) return hr;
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

  // The mode's pair list (the second version's Sony I2C list), then its
  // whole frame as the window.
  void WriteModeTable() {
    if (second_) {
      if (Resolution() < kSecondModes) {
        if (second_->modeCg) bWriteSonyI2C(kHighGain, InMask(kSecondUnbinned, Resolution()) ? 1 : 0);
        const RowTable& list = second_->modes[Resolution()];
        SendSensorPairRows(*this, list.rows, list.count);  // its result does not count
      }
    } else {
      const uint8_t mode = Resolution() > 3 ? 0 : Resolution();
      SendPairRows(*this, d_.modes[mode].rows, d_.modes[mode].count);  // its result does not count
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window in the full and binned readouts (the board alone
  // cuts the small ones), the board's, the packets, then the speed again
  // and so line, frame and shutter.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (second_) return SecondWindow(w, h, x, y);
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

  // Packets of 512 pixels at 8 bits, 256 at high bit depth (the second
  // version's as its description says); the rest in 64ths of a packet
  // beside them; the frame's packets in two words.
  void SetPacketLayout(uint16_t w, uint16_t h) {
    const unsigned shift = second_ ? second_->packetShift : 9u;
    const s294::Packets p = PacketsAt(w, HighBitDepth() ? shift - 1 : shift);
    WritePackets(*this, p.layout, p.perRow * h);
  }

  // The second version's exposure: one list of shutter, long-exposure pair
  // and frame length, the margin 12 in the modes of every pixel, else 8.
  HRESULT SecondExposure(uint32_t micros) {
    const uint32_t counted = Colour() ? LinesHalfUp(micros, static_cast<uint32_t>(kSecondClockMHz), lineLength_)
                                      : ExposureLines(micros, kSecondClockMHz, lineLength_);
    const uint32_t lines = std::max(counted, kLeastLines);
    const uint8_t mode = Resolution();
    const bool unbinned = InMask(kSecondUnbinned, mode);
    const uint32_t base = mode >= 6 ? kSecondCropFrame : unbinned ? uint32_t{height_} + 100 : height_ / 2u + 100;
    const s294::FrameBase frame = {base, unbinned || second_->fullMargin ? 12u : 8u};
    return SendSensorPairRows(*this, s294::ExposureRows(s294::ExposureOfLines(lines, frame)));
  }

  // The packets, the line by mode, speed, link and depth as one list and
  // to the board, then the gain again (its result the speed's).
  HRESULT SecondSpeed(uint16_t level) {
    SetPacketLayout(width_, height_);
    uint16_t line = kSecondOtherLine;
    if (level < 3) {
      const uint8_t mode = std::min<uint8_t>(Resolution(), kSecondModes - 1);
      line = kSecondLines[mode][level][(Link() ? 0 : 2) + (HighBitDepth() ? 1 : 0)];
    }
    lineLength_ = line;
    const HRESULT hr = SendSensorPairRows(*this, s294::LineRows(line));
    if (hr < 0 && Colour()) return hr;  // the monochrome camera goes on
    if (second_->boardLine) bWriteReg(sonyreg::kLineLength, line);
    bWriteReg(kLineDone, second_->lineDone);
    return Pl().CallExpoProcGain();
  }

  // The sensor's window list in modes 0 to 5 and the board's window, or the
  // board's crop alone in modes 6 and 7; then the speed again.
  HRESULT SecondWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    const uint8_t mode = Resolution();
    uint16_t board[4] = {static_cast<uint16_t>(w / 4), h, 0, 0};
    if (mode < std::size(kSecondForms)) {
      const s294::Window win = s294::WindowOf(kSecondForms[mode], w, h, x, y);
      SendSensorPairRows(*this, win.sensor);  // its result does not count
      board[2] = second_->cropSetUp[mode][0];
      board[3] = second_->cropSetUp[mode][1];
    } else if (mode < kSecondModes) {
      board[2] = static_cast<uint16_t>(x / 4 + second_->cropLeftPlus[mode - 6]);
      board[3] = static_cast<uint16_t>(y + 8);
    }
    if (mode < kSecondModes) {
      bWriteReg(sonyreg::kCropWidth, board[0]);
      bWriteReg(sonyreg::kCropHeight, board[1]);
      bWriteReg(sonyreg::kCropLeft, board[2]);
      bWriteReg(sonyreg::kCropTop, board[3]);
    }
    return ReapplySpeed();
  }

  // The second version's start: mode and depth, the sensor's standby, the
  // clock and configuration lists, the mode, the conversion gain, the
  // sensor's start; no reset, black level or gate.
  HRESULT SecondInitSensor() {
    HRESULT hr = WriteModeAndDepth();
    if (hr < 0) return hr;
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kSecondStandbyRows))) < 0) return hr;
    if (second_->blackCleared && (hr = bWriteSonyI2C(sensor8256::kBlackLevelRegister, 0)) < 0) return hr;
    if ((hr = SendSensorPairRows(*this, s294::kClocks)) < 0) return hr;
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kSecondWakeRows))) < 0) return hr;
    const RowTable& configuration = second_->configuration;
    if ((hr = SendSensorPairRows(*this, configuration.rows, configuration.count)) < 0) return hr;
    WriteModeTable();
    if (!Colour()) bWriteSonyI2C(kHighGain, !InMask(kSecondCgModes, Resolution()) || Pl().GetCG() != 0 ? 1 : 0);
    const RegProgram run = {ProgramTarget::kSensor, ProgramEnd::kStops, s294::kWake, kSecondRunRows};
    if ((hr = Run(run)) < 0) return hr;
    if (second_->ispSetUp && (hr = IspSetup(second_->ispSetUp >> 8, second_->ispSetUp & 0xFF)) < 0) return hr;
    if (second_->ispByMode && (hr = IspByMode()) < 0) return hr;
    if (second_->setUpCode && (hr = bWriteReg(kSetUpCode, kSetUpCodeValue)) < 0) return hr;
    return bWriteReg(kStart, 1);
  }

  bool Colour() const { return second_ && second_->colour; }
  bool RawStillBoard() const {
    return second_ && second_->rawStills && fpgaVersion >= kRawStillsFrom && fpgaVersion <= kRawStillsTo;
  }

  // The colour gain: the staged gain of this sensor line, its black-level
  // offset at speed 2 with 8 bits on a fast row in the unbinned modes.
  RowList<7> StagedGainRows(uint16_t g) {
    const bool unbinned = InMask(kSecondUnbinned, Resolution());
    const bool offset = Link() && Pl().speed == 2 && !HighBitDepth();
    return s294::StagedGainRows(s294::StagedGainOf(g, unbinned, offset));
  }

  // The board's colour processing as IspSetup sends it, but off outside
  // the unbinned modes and the demosaic by the word list.
  HRESULT IspByMode() {
    const bool on = InMask(kSecondUnbinned, Resolution()) && IspSetupOn();
    const uint16_t demosaic = Pl().HasWordList() ? 2 : 1;
    return IspSetupAs(on, kColourBayer, demosaic);
  }

  // The colour cameras' still: the new mode started afresh. A raw still
  // on a board that takes them starts the mode only when it changes and,
  // in the unbinned modes, switches the colour processing off into the
  // still (on out of it) and flushes the frame memory.
  HRESULT ColourStillSwitch(uint8_t next, int32_t entering, int32_t raw) {
    const bool rawPath = raw != 0 && RawStillBoard();
    if (!rawPath || next != Resolution()) {
      Pl().resolution = next;
      bWriteSonyI2C(kMaster, kMasterStopped);
      const HRESULT hr = InitSensor();
      if (!rawPath) return hr;
    }
    if (!InMask(kSecondUnbinned, Resolution())) return S_OK;
    IspEn(entering == 0);
    return memoryhold::FlushThrough(*this, kFlushStrobe);
  }

  const Sensor8256Desc& d_;
  const Sensor8256Second* second_;         // the second board version's lists (none: the first)
  uint16_t width_ = 8256, height_ = 5616;  // the current window
};

}  // namespace

ICam* NewSensor8256Camera(const Sensor8256Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor8256Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
