// The uncooled colour 3704 x 2808 cameras of chip 0x294A
// (sensor_294a_list_desc.h): the generic USB camera holding the
// first-generation Sony board (its thermometer, the version the open read)
// and the sensor of this file. Every sensor list is one Sony I2C list
// request, by the sensor's rules of sensor_294a_rules.h at a 54 MHz line
// clock. On the first revision the sensor times the frame; on the second
// the board does, gates the stream and takes the row's packets. No sensor
// description holds a start whose mode list, window and gate a still
// switch runs again, nor a line the board stretches past the sensor's; so
// the sensor keeps its own steps here, beside the rules it runs. Compiled
// once; a model is its description.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/board/sony_board_consts.h"
#include "models/common/sensor_294a_first.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
namespace br = sensor294a::firstreg;
namespace sr = sensor294a::sensorreg;

constexpr uint32_t kLineClockMHz = 54;
constexpr uint16_t kSettleFastMs = 300;
constexpr uint16_t kDemosaic = 4;
constexpr uint16_t kUnlimited = 0xFFFF;
constexpr uint32_t kShutterMargin = 8;
constexpr uint32_t kBinnedFrame = 1200;

// The sensor's window forms of the full-frame readouts: mode 0 (and mode 5
// at twice its window), mode 2 further in, the 4096 x 2160 readout.
constexpr s294::WindowForm kFullForm = {true, 48, 136, 4, 0, 2808, 0x10, 62, 46, 4, 0, 0, false};
constexpr s294::WindowForm kInnerForm = {true, 528, 616, 4, 88, 2808, 0x10, 62, 46, 4, 0, 0, false};
constexpr s294::WindowForm k2160Form = {true, 48, 128, 4, 0, 2160, 0x08, 24, 16, 4, 0, 0, false};
constexpr uint32_t kFullModes = 0x27;  // modes 0, 1, 2 and 5 take a sensor window

// The board's services the description names: the family's board
// thermometer, the version the open read; the first revision leaves the
// trigger to the family's.
SonyFirstBoardForm FormOf(const Sensor294aListDesc& d) {
  SonyFirstBoardForm form;
  form.boardThermometer = true;
  form.storedVersion = true;
  form.noGate = !d.boardTimed;
  return form;
}

// A start whose mode list, window and gate the still switch runs again,
// and a line the board stretches past the sensor's, are no description.
class Sensor294aList : public Sensor294aFirst {
 public:
  Sensor294aList(const Sensor294aListDesc& d, SonyFirstBoard& board)
      : Sensor294aFirst(board), d_(d), line_(d.board.initialLine) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t lines = std::max(LinesHalfUp(micros, kLineClockMHz, line_), 1u);
    const uint32_t frame = FrameBase(s);
    if (!d_.boardTimed) {
      *hr = List(s294::ExposureRows(s294::ExposureOfLines(lines, {frame, kShutterMargin})));
      return true;
    }
    uint32_t shutter = kShutterMargin;
    uint32_t total = lines >= 0xFFFFFFFFu - kShutterMargin ? 0xFFFFFFFFu : lines + kShutterMargin;
    if (lines < frame - kShutterMargin) shutter = frame - lines, total = frame;
    board_.Write(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(total >> 16));
    board_.Write(sonyreg::kFrameLengthLow, static_cast<uint16_t>(total & 0xFFFF));
    *hr = List(s294::HeldShutterRows(shutter));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = List(s294::GainRows(s294::GainOf(gain, false, true), true));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint8_t row = LineRow(s);
    const uint32_t line =
        level > 2 && d_.otherLevelLine ? d_.otherLevelLine : s294::LineOf(level, row, s.usb3, s.highBitDepth, false);
    if (!d_.boardTimed) {
      line_ = static_cast<int32_t>(line);
      *hr = List(s294::LineRows(line));
      return true;
    }
    SetPacketLayout(s, width_, height_);
    line_ = static_cast<int32_t>(line);
    board_.Write(sonyreg::kLineLength, static_cast<uint16_t>(line));
    // The sensor runs at the mode's shortest line; the board stretches it.
    *hr = List(s294::LineRows(s294::LineOf(2, row, true, s.highBitDepth, false)));
    return true;
  }

  // The board's flag follows the pipeline's format, then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.Write(br::kHighBitDepth, s.highBitDepth ? 1 : 0);
    board_.Camera().ReapplySpeed();
    return true;
  }

  // The board-timed revision gates the stream itself; the first leaves the
  // trigger to the family's.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    if (!d_.boardTimed) return false;
    Gate(s.triggerMode ? 0 : kUnlimited);
    host::SleepMs(20);
    cam_.bFifoReset();
    cam_.DdrFlush();
    host::SleepMs(30);
    return true;
  }
  bool WriteTrigger(Board&, uint16_t n, const SensorState&, HRESULT* hr) override {
    if (!d_.boardTimed) return false;
    *hr = Gate(n);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    const RoiRule rule = {
        d_.alignX[std::min<uint8_t>(mode, 5)], 4, kFullModes, 0, 0, d_.minWidth, mode == 1 ? 1080 : 1392, false};
    NormalizeRoiRule(rect, rule, mode, s.rowWidth, s.rowHeight);
    return true;
  }

  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    if (!d_.boardTimed) {
      board_.WriteSensor(sr::kMaster, sr::kMasterStopped);
      return Init(board_, s);
    }
    // The gate closed and the frame memory emptied around the new mode.
    board_.Write(sonyreg::kGate, 0);
    cam_.DdrFlush();
    board_.WriteSensor(sr::kStandby, 1);
    WriteModeTable(s);
    board_.Camera().GainAgain();
    board_.WriteSensor(sr::kStandby, 0);
    host::SleepMs(50);
    return board_.Write(sonyreg::kGate, kUnlimited);
  }

  HRESULT Stop(Board&) override { return board_.WriteSensor(sr::kMaster, sr::kMasterStopped); }

  // Older and newer boards than the range send the short trailer without
  // frame number or time stamp.
  UsbModelConsts FrameConsts(uint16_t version) override {
    UsbModelConsts c = SonyBoardConsts(s294::kOldTrailerBytes);
    c.chipId = s294::kChipId;
    c.tickMHz = d_.tickMHz;
    const bool newBoard = NewBoard(version);
    if (newBoard) c.trailerBytes = d_.newTrailerBytes;
    c.trailerParsed = newBoard;
    return c;
  }
  void FrameRead(int) override {}

 private:
  static bool NewBoard(uint16_t version) { return version >= s294::kNewBoardFrom && version <= s294::kNewBoardTo; }
  bool NewBoard() const { return NewBoard(board_.OpenVersion()); }
  static uint8_t Mode(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }

  template <size_t N>
  HRESULT List(const RowList<N>& rows) {
    return board_.SensorList(rows.data(), rows.size());
  }
  template <size_t N>
  HRESULT List(const RegRow (&rows)[N]) {
    return board_.SensorList(rows, static_cast<uint16_t>(N));
  }

  // The board-timed revision's gate: frames without limit at once, a count
  // through the board's gate, none with the stream stopped around the
  // closed gate.
  HRESULT Gate(uint16_t n) {
    if (n == kUnlimited) return board_.Write(sonyreg::kGate, kUnlimited);
    if (n != 0) return board_.Gate(n);
    HRESULT hr = board_.LegacyStep(0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if ((hr = board_.Write(sonyreg::kGate, 0)) < 0) return hr;
    if ((hr = board_.LegacyStep(3)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  // The line-length table's column: the full-frame readouts share one.
  static uint8_t LineRow(const SensorState& s) {
    static constexpr uint8_t kRows[6] = {0, 1, 0, 2, 3, 0};
    return kRows[std::min<uint8_t>(Mode(s), 5)];
  }

  uint32_t FrameBase(const SensorState& s) const {
    const uint8_t mode = Mode(s);
    if (mode == 3 || mode == 4) return kBinnedFrame;
    return mode == 5 ? uint32_t{height_} + 100 : uint32_t{height_} / 2 + 100;
  }

  HRESULT Init(Board&, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    const uint16_t wide = s.highBitDepth ? 1 : 0;
    const RegRow board[] = {
        vantrel::Pause(50), {br::kMode, mode}, vantrel::Pause(10), {br::kHighBitDepth, wide}, vantrel::Pause(50)};
    HRESULT hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board));
    if (hr < 0) return hr;
    if ((hr = List(s294::kListedReset)) < 0) return hr;
    if ((hr = List(s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    board_.WriteSensor(sr::kStandby, sr::kStandbyPowerUp);
    board_.WriteSensor(sr::kStandbyA, 0);
    board_.WriteSensor(sr::kStandbyB, 0);
    if ((hr = board_.SensorList(d_.configuration.rows, d_.configuration.count)) < 0) return hr;
    WriteModeTable(s);
    CameraSide& camera = board_.Camera();
    camera.Expose(100);
    camera.GainAgain();
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::kListedWake))) < 0) return hr;
    const RegRow outputs[] = {{sr::kMaster, d_.master}, {s294::kSyncOut, d_.syncOut}};
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, outputs))) < 0) return hr;
    if ((hr = board_.IspSetup(d_.bayer, kDemosaic)) < 0) return hr;
    host::SleepMs(100);
    camera.ExposeAgain();
    host::SleepMs(SettleMs(s));
    if (d_.boardTimed && (hr = OpenGate(s)) < 0) return hr;
    if (NewBoard()) board_.Write(br::kStart, 1);
    return S_OK;
  }

  // The board's frame gate at the end of a start: in a trigger mode the
  // stream stopped around a closed gate, else frames without limit.
  HRESULT OpenGate(const SensorState& s) {
    if (!s.triggerMode) return board_.Write(sonyreg::kGate, kUnlimited);
    HRESULT hr = board_.LegacyStep(0);
    if (hr < 0 || (hr = board_.Write(sonyreg::kGate, kUnlimited)) < 0) return hr;
    host::SleepMs(200);
    Gate(0);
    host::SleepMs(20);
    cam_.bFifoReset();
    cam_.DdrFlush();
    host::SleepMs(30);
    return board_.LegacyStep(3);
  }

  static uint16_t SettleMs(const SensorState& s) {
    if (s.usb3) return kSettleFastMs;
    static constexpr uint8_t kSettleRows[6] = {0, 1, 3, 2, 3, 3};
    return s294::Usb2SettleMs(kSettleRows[std::min<uint8_t>(Mode(s), 5)], s.speed, s.highBitDepth);
  }

  // The mode's list, then its whole frame as the window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t mode = Mode(s);
    const uint16_t halved = mode == 5 ? s294::kHalved : 0;
    if (d_.boardTimed) {
      board_.Write(s294::kHalveRows, halved);
      board_.Write(s294::kHalveColumns, halved);
      board_.Write(br::kMode, mode);
    }
    if (mode == 1)
      List(s294::kListed2160);
    else if (mode == 3)
      List(s294::kListedBin2);
    else if (mode == 4)
      List(s294::kListedBin3);
    else
      List(s294::kListedFull);
    if (!d_.boardTimed && mode == 5) {
      board_.Write(s294::kHalveRows, halved);
      board_.Write(s294::kHalveColumns, halved);
    }
    SetWindow(board_, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window (none in the binned modes, whose lists fix it),
  // the board's, then the speed again and so line, frame and shutter.
  HRESULT SetWindow(Board&, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    height_ = h;
    width_ = w;
    const uint8_t mode = Mode(s);
    const uint16_t version = board_.OpenVersion();
    const bool late = version >= d_.late.from && version <= d_.late.to;
    const uint16_t* setUp = late && (mode == 0 || mode == 2) ? d_.late.full : d_.setUpFull;
    uint16_t left = 0, top = 0;
    if (mode == 3 || mode == 4) {
      if (d_.boardTimed) List(s294::kListedBinnedWindow);
      setUp = late ? d_.late.binned : d_.setUpBinned;
      left = static_cast<uint16_t>(x / 4), top = y;
    } else if (mode == 5) {
      // The board halves the full readout: the sensor's window is twice
      // the frame's, its first row counted in 6 bits.
      s294::Window win = s294::WindowOf(kFullForm, static_cast<uint16_t>(2 * w), static_cast<uint16_t>(2 * h),
                                        static_cast<uint16_t>(2 * x), static_cast<uint16_t>(2 * y));
      for (RegRow& r : win.sensor)
        if (r.reg == s294::kFirstRowHigh) r.value &= 0x3F;
      List(win.sensor);
      setUp = d_.setUpHalved;
    } else {
      s294::WindowForm form = mode == 1 ? k2160Form : mode == 2 ? kInnerForm : kFullForm;
      if (mode != 1) form.full = d_.sensorRows;
      List(s294::WindowOf(form, w, h, x, y).sensor);
    }
    board_.Write(sonyreg::kCropWidth, static_cast<uint16_t>(w / 4));
    board_.Write(sonyreg::kCropHeight, h);
    const bool topFirst = d_.binnedTopFirst && (mode == 3 || mode == 4);
    if (topFirst) board_.Write(sonyreg::kCropTop, static_cast<uint16_t>(top + setUp[1]));
    board_.Write(sonyreg::kCropLeft, static_cast<uint16_t>(left + setUp[0]));
    if (!topFirst) board_.Write(sonyreg::kCropTop, static_cast<uint16_t>(top + setUp[1]));
    return board_.Camera().ReapplySpeed();
  }

  // The board-timed revision's row in packets of 1024 bytes and the
  // frame's packets in two words.
  HRESULT SetPacketLayout(const SensorState& s, uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, s.highBitDepth, true);
    return WritePackets(cam_, p.layout, p.perRow * h);
  }

  const Sensor294aListDesc& d_;
  int32_t line_;                           // the line length the last speed gave
  uint16_t width_ = 3712, height_ = 2808;  // the current window
};

}  // namespace

ICam* NewSensor294aListCamera(const Sensor294aListDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return NewSensor294aFirstCamera<Sensor294aList>(desc, FormOf(desc), path, std::move(cfg), model);
}

}  // namespace vantrel
