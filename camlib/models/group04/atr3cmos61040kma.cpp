// ATR3CMOS61040KMA's camera (atr3cmos61040kma.h): the generic USB camera
// on the board of chip 0x1291; the exposure, trigger, sequencer, gain
// rows, black levels, mode programs, start and cooling are the auto-focus
// design's it shares with ATR3CMOS25940KMA (af_board_1291.h), the rest its
// own sensor's.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/group04/af_board_1291.h"

#include <algorithm>
#include <memory>

#include "models/group04/atr3cmos61040kma.h"
#include "models/group04/sensor_9568.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos61040kma;
namespace reg = board1291::reg;

// Capabilities: reload, mixed trigger, the sequencer and the UART.
constexpr uint32_t kCaps = devcap::kReload | devcap::kMixedTrigger | devcap::kSequencer | devcap::kUart;

// The open: the chip in 0xFFFF polled every 100 ms, 30 ms more after a
// miss, no version read.
constexpr BoardChipCheck kOpen = {0xFFFF, model::kChipId, 100, 30, false, 0, false, false};

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

constexpr Board1291Desc kBoard = {{kBoardTarget, 96, 32, false, false, false, model::kInitialLine, 0, 1},
                                  0,
                                  {sensor9568::kLineMHz, sensor9568::kFrameClock10, afboard::kIoMHz, 2, 1},
                                  model::kHeight + model::kFrameMargin,
                                  kRoi,
                                  {},
                                  {},
                                  false,
                                  &kOpen};

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor. A sensor of its own: its frame is the window's height and 60
// lines whatever the rate, its line length follows the speed level and,
// read in full, the window's width; its window rows re-run the speed; its
// frame memory goes in one list. No rule of the board's described cameras
// holds these.
class Atr3cmos61040kmaSensor final : public AfSensor1291 {
 public:
  Atr3cmos61040kmaSensor() : AfSensor1291(model::kSensor, kBoard) {}

  // The frame memory, then the line length of the level (at full
  // resolution scaled to the window's width, not below its least) and the
  // pacing, whose result counts.
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    uint32_t c = SpeedLine(board, level, model::kSpeedLine, model::kFastFullHigh, s);
    const bool high = s.highBitDepth, quiet = LowNoise(board);
    if (s.resolution == 0) {
      c = model::kScaledLead + c * winW_ / model::kWidth;
      c = std::max(c, model::kLeastFullLine[quiet ? 1 : 0][high ? 1 : 0]);
    }
    line_ = c;
    CSonyCmos& usb = Timed(board).Usb();
    usb.bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    *hr = usb.bWriteReg(reg::kPacing, model::kPacing[high ? 1 : 0]);
    return true;
  }

  // In trigger mode the gate shut behind a flush before the trigger goes
  // on, the source written again; in video the gate open. Then the stream.
  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* hr) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    if (s.triggerMode) {
      if (usb.bWriteReg(boardio::kFrameCounter, 0) >= 0 && usb.DdrFlush() >= 0)
        usb.bWriteReg(ioboard::kSensorTrigger, 1);
      usb.bWriteReg(afboard::kTriggerSource, b.Io().triggerSource);
    } else if ((*hr = usb.bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) {
      return true;
    }
    *hr = usb.bWriteReg(afboard::kStream, 1);
    return true;
  }

  // The full readout's program for the new width, the width on the board,
  // the camera's region, its frame memory and the speed again.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    if (s.resolution == 0) WriteMode(board, s);
    usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    const RECT stored{usb.roiDevice[0], usb.roiDevice[1], usb.roiDevice[2], usb.roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, s.rowWidth, s.rowHeight);
    Window(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
           static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    AfDdrFrame(board, winW_, winH_, s);
    Timed(board).Camera().ReapplySpeed();
    return true;
  }

  // The sensor's conversion gain: high or low.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    const RegRow row = Sen(sensor9568::sensor::kConversionGain, mode ? sensor9568::kHighCg : sensor9568::kLowCg);
    *hr = Timed(board).Usb().bWriteReg(row.reg, row.value);
    return true;
  }

  // At full resolution the program of the width and the low-noise state,
  // the window kept, the speed again.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendFullRows(board, s);
    Window(board, static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), left_, top_, s);
    Timed(board).Camera().ReapplySpeed();
    return true;
  }

  // No precise frame rate and no bandwidth: the family's answers.
  bool MaxFrameRate(const SensorState&, uint32_t*) override { return false; }
  bool MinFrameRate(const SensorState&, uint32_t*) override { return false; }
  bool Bandwidth(AnyBoard&, uint32_t, bool, const SensorState&, HRESULT*) override { return false; }

  // The window, all zero the whole frame.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = Window(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                 static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    return true;
  }

  // The I/O part's own count.
  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = Timed(board).Io().CIoUsb::SetIoReg03(frames);
    return true;
  }

  // A still is read in the preview's readout.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return false; }

 protected:
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    Window(board, w, h, x, y, s);
  }

  // The window's height and 60 lines, whatever the rate.
  uint32_t FrameFor(uint32_t, const SensorState& s) override { return MinFrameLines(s); }
  uint8_t SoftwareModeSource(AnyBoard& board) override { return Timed(board).Io().triggerSource; }
  HRESULT Burst(AnyBoard& board, uint16_t count) override { return Timed(board).Io().CIoUsb::SetIoReg03(count); }

 private:
  // The sensor's rows of the window (its code not looked at): read in full
  // the sensor cuts the columns too; binned the board crops them. Then the
  // speed again, whose result counts.
  HRESULT Window(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    namespace sensor = model::sensor;
    winW_ = w;
    winH_ = h;
    left_ = x;
    top_ = y;
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint32_t v = res == 1 ? 2u * y + 25 : res == 2 ? 3u * y + 27 : y + 25u, hv = h + model::kRowPad;
    RowList<14> rows(Sen(sensor::kCrop, res == 0 ? 0x01 : 0x00), Sen(sensor::kCropB, res == 0 ? 0x04 : 0x00));
    if (res == 0) {
      const uint32_t columns = w + model::kColumnPad;
      rows.Add(Sen(sensor::kLeft, (x >> 4) & 0xFF));
      rows.Add(Sen(sensor::kLeft + 1, (x >> 12) & 0x03));
      rows.Add(Sen(sensor::kColumns, columns & 0xFF));
      rows.Add(Sen(sensor::kColumns + 1, (columns >> 8) & 0x7F));
    }
    rows.Add(Sen(sensor::kFirstRow, v & 0xFF));
    rows.Add(Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F));
    rows.Add(Sen(sensor::kRows, hv & 0xFF));
    rows.Add(Sen(sensor::kRows + 1, (hv >> 8) & 0x3F));
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 6 : res == 1 ? (x + 12) / 4 : (x + 8) / 4);
    const uint16_t top = static_cast<uint16_t>(res == 0 ? (LowNoise(board) ? 45 : 47) : res == 1 ? 29 : 25);
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropLeft, left});
    rows.Add(RegRow{reg::kCropTop, top});
    SendBulkRows(Timed(board).Usb(), rows);
    return Timed(board).Camera().ReapplySpeed();
  }

  uint16_t left_ = 0, top_ = 0;  // the window's corner last written
};

}  // namespace

ICam* CreateAtr3cmos61040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<AfBoard1291Board>(static_cast<CSonyCmos&>(usb), kBoard, model::kSensor,
                                              devcap::CapsRule{kCaps, 0, 0, true}, model::kFpgaVersion);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Atr3cmos61040kmaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
