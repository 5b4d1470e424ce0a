// The generic USB camera holding the long-readout board and a sensor of its
// own on the cooled line's first board generation (Cooled5440Sensor: mode
// table, window with its stop, restart pulse and packets, depth switch,
// trigger lists of the long readout, black level): this board has a fan at
// a level where the cooled one has its cooler and the family's thermometer,
// both named by its board's form; the sensor sends its settings as single
// writes instead of pair lists, opens on chip 0x183C with 20 bytes after
// each frame, and ends its start with the fan; the mono camera's shutter,
// line lengths and window at high depth differ from the cooled line's.
// Those are overrides of the sensor, not fields a description could name.
#include "models/group14/e3cmos19850kmb_kpc.h"

#include <memory>

#include "models/common/cooled_5440.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_bridge.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group14 {
namespace {

using namespace sonyreg;     // NOLINT: the board's registers
using namespace sensor5440;  // NOLINT: the sensor's registers and rows

// Both rows of both models open and send their frames alike.
constexpr const DeviceIo& kIo = DeviceIoFor(0x11EC);
static_assert(SameDeviceIo(DeviceIoFor(0x11E6), kIo), "the colour camera opens and reads as the mono one");

constexpr UsbModelConsts kConsts = UsbConstsOf(kIo);
// The open and frames of its device form, its fan at a level, the family's
// thermometer, the long readout's trigger as its gate; the family's
// real-time switch and version word.
constexpr LongReadoutBoardForm kBoard = [] {
  LongReadoutBoardForm f;
  f.open = kIo.open;
  f.consts = &kConsts;
  f.familyThermometer = true;
  f.fanLevelRegister = kFan;
  f.gate = LongGate::kLongReadout;
  return f;
}();

// The mono camera's exposure: 41 clocks a microsecond less the readout's
// fixed clocks (full resolution, 4096 crop, binned), over the line.
constexpr uint32_t kMonoClockMHz = 41;
constexpr uint32_t kMonoOffsets[3] = {209, 157, 135};
constexpr uint32_t kColourClockMHz = 48;
// The frame at full resolution: the window's height and this margin.
constexpr uint16_t kMonoFrameMargin = 60, kColourFrameMargin = 80;
constexpr uint32_t kFrameBases[3] = {2240, 3713, 3744};  // resolutions 1, 2, 3 and beyond

// The mono camera's line lengths where they are not the cooled line's
// table: at full resolution at speeds 2 and 3 ([speed - 2][USB 3.0][depth]),
// and the 4096 crop at speed 3 on USB 3.0 ([depth]).
constexpr uint16_t kMonoFullLines[2][2][2] = {{{7500, 15000}, {750, 1500}}, {{5000, 10000}, {500, 1000}}};
constexpr uint16_t kMonoCropLines[2] = {400, 800};

// Edges to 8 columns and 4 rows; the full resolution alone fills an empty
// rectangle and holds a window of at least 240 x 32 (240 x 160 in colour).
constexpr RoiRule RoiOf(bool colour) { return {8, 4, 1u, 5440, 3648, 240, colour ? 160 : 32, false}; }

// Single writes instead of pair lists, the open on chip 0x183C and the fan
// at the start's end are overrides, not fields a description could name.
class Fan5440ThirdSensor : public Cooled5440Sensor {
 public:
  Fan5440ThirdSensor(LongReadoutBoard& board, const Fan5440Third& desc) : Cooled5440Sensor(board), desc_(desc) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    const auto res = static_cast<uint8_t>(s.resolution);
    uint32_t lines = 0;
    if (desc_.colour) {
      lines = LinesHalfUp(micros, kColourClockMHz, lineLength_);
    } else {
      lines = LinesAfterOffset(micros, kMonoClockMHz, kMonoOffsets[res < 3 ? res : 2], lineLength_);
    }
    if (lines < 4) lines = 4;
    if (res >= 3 && lines < 8) lines = 8;
    const uint32_t base = res == 0 ? uint32_t{frameBase_} + (desc_.colour ? kColourFrameMargin : kMonoFrameMargin)
                                   : kFrameBases[res < 4 ? res - 1 : 2];
    const cooled5440::Frame f = cooled5440::FrameOf(lines, base);
    *hr = WriteBridgedExposure(Cam(), f.shutter, f.length);
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    *hr = WriteBridgedGain(Cam(), gain);
    return true;
  }

  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 16
    if (desc_.colour) return Cooled5440Sensor::WriteSpeed(board, level, s, hr);
    const auto res = static_cast<uint8_t>(s.resolution);
    const bool fast = s.usb3, wide = s.highBitDepth;
    uint32_t line = cooled5440::TableLine(level, res, fast, wide);
    if (res == 0 && (level == 2 || level == 3)) line = kMonoFullLines[level - 2][fast][wide];
    if (res == 1 && level == 3 && fast) line = kMonoCropLines[wide];
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {  // 25
    NormalizeRoiRule(rect, RoiOf(desc_.colour), static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
    return true;
  }

  // The transport's frame read of its device form (and its flush: the
  // board's form names no flush register).
  bool ReadFrame(LongReadoutBoard&, uint32_t, FrontBuffer*, uint32_t, uint32_t, Event*, int*) override { return false; }

  HRESULT StartUp(class Board&, const SensorState& s) override {  // ICam 194
    return StartWithFan(Cam(), s.highBitDepth, Camera().Fan(), [this, &s] { WriteModeTable(s); });
  }
  HRESULT Stop(class Board&) override { return StopFanFirst(Cam()); }  // ICam 195

 protected:
  // The colour camera's full resolution at high depth: the board's crop
  // alone, its top the window's.
  void WriteCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    if (!desc_.colour || s.resolution != 0 || !s.highBitDepth) return Cooled5440Sensor::WriteCrop(w, h, x, y, s);
    board_.Write(kCropWidth, static_cast<uint16_t>(w >> 2));
    board_.Write(kCropHeight, h);
    board_.Write(kCropLeft, static_cast<uint16_t>((x >> 2) + 30));
    board_.Write(kCropTop, static_cast<uint16_t>(y + 41));
    frameBase_ = h;
  }

 private:
  const Fan5440Third& desc_;
};

}  // namespace

ICam* NewFan5440ThirdCamera(const Fan5440Third& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  LongReadoutBoardForm form = kBoard;
  form.open = desc.io->open;
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([form](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
                      [&desc](LongReadoutBoard& board) { return std::make_unique<Fan5440ThirdSensor>(board, desc); }));
}

}  // namespace vantrel::group14
