// The generic camera's interfaces come first: the bulk records' Board()
// would hide the class's name from them.
#include "models/common/usb_camera.h"

#include "models/common/sensor_3840_mono.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/bulk_list_board.h"

namespace vantrel {
namespace {

using sensor3840mono::kModes;
using sensor3840mono::kProgramA;
using sensor3840mono::kProgramB;

using sensor3840mono::kLineClockMHz;
constexpr uint32_t kBinnedFrame = 2250;

// Line time on a fast link by speed 0, 1, 2: full resolution at high bit
// depth, at 8 bits; binned. Other speeds 2000.
constexpr uint16_t kLineTimes[3][3] = {{1800, 900, 600}, {900, 450, 300}, {450, 235, 150}};
constexpr uint16_t kOtherLineTime = 2000;

}  // namespace

BulkList sensor3840mono::GainRecords(BulkList list, uint16_t gain) {
  const double code = std::log10(gain * 0.01) * 66.666666666666667;
  const uint32_t c = code <= 0 ? 0 : static_cast<uint32_t>(code);
  list.S(sonyreg::kHold, 1).S(kGain, c & 0xFF).S(kGain + 1, (c >> 8) & 0x01).S(sonyreg::kHold, 0);
  return list;
}

BulkList sensor3840mono::BlackLevelRecords(BulkList list, uint16_t level, bool highBitDepth) {
  const uint16_t v = highBitDepth ? level : static_cast<uint16_t>(level << 2);
  list.S(kBlackLevel, v & 0xFF).S(kBlackLevel + 1, (v >> 8) & 0x01);
  return list;
}

BulkList sensor3840mono::WindowRecords(BulkList list, bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  if (binned) {
    list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h);
    list.B(bulkreg::kCropLeft, (x + 4) >> 2).B(bulkreg::kCropTop, y + 20);
    return list;
  }
  // The sensor counts rows in pairs; its sums are 16 bits wide.
  const auto width = static_cast<uint16_t>(w + 24), top = static_cast<uint16_t>(2 * y);
  const auto height = static_cast<uint16_t>(2 * h + 64);
  list.S(kFirstColumn, x & 0xFF).S(kFirstColumn + 1, (x >> 8) & 0x1F);
  list.S(kColumns, width & 0xFF).S(kColumns + 1, (width >> 8) & 0x1F);
  list.S(kFirstRow, top & 0xFF).S(kFirstRow + 1, (top >> 8) & 0x1F);
  list.S(kRows, height & 0xFF).S(kRows + 1, (height >> 8) & 0x1F);
  list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 4).B(bulkreg::kCropTop, 42);
  return list;
}

BulkList sensor3840mono::ModeRecords(BulkList list, bool binned) {
  const uint8_t mode = binned ? 1 : 0;
  list.B(bulkreg::kReadout, mode).Sensor(kModes[mode]);
  return list;
}

BulkList sensor3840mono::ExposureRecords(BulkList list, uint32_t lines, bool binned, uint32_t height) {
  const uint32_t v0 = binned ? kBinnedFrame : height + 90;
  uint32_t frame = v0, shutter = 8;
  if (lines < v0 - 4)
    shutter = static_cast<uint16_t>(v0 - lines);
  else
    frame = lines > 0xFFFFFFFFu - 4 ? 0xFFFFFFFFu : lines + 4;
  using namespace sonyreg;  // NOLINT: the held shutter
  list.S(kHold, 1).S(kShutter, shutter & 0xFF).S(kShutter + 1, shutter >> 8).S(kShutter + 2, 0x00).S(kHold, 0);
  list.B(bulkreg::kFrameLengthHigh, frame >> 16).B(bulkreg::kFrameLengthLow, frame & 0xFFFF);
  return list;
}

uint16_t sensor3840mono::LineTime(uint16_t level, bool binned, bool highBitDepth) {
  const unsigned column = binned ? 2 : highBitDepth ? 0 : 1;
  return level < 3 ? kLineTimes[level][column] : kOtherLineTime;
}

HRESULT sensor3840mono::WakeWithPrograms(BulkListBoard& b, bool highBitDepth, const BulkRecord* programC,
                                         size_t count) {
  host::SleepMs(50);
  b.Write(bulkreg::kFrameCounter, 0);
  b.WriteSensor(sonyreg::kStandby, 1);
  HRESULT hr = b.SetHighBitDepth(highBitDepth);
  if (hr < 0 || (hr = b.SendRecords(kProgramA, std::size(kProgramA))) < 0) return hr;
  b.SendRecords(kProgramB, std::size(kProgramB));
  b.SendRecords(programC, count);
  return S_OK;
}

HRESULT sensor3840mono::Operate(BulkListBoard& b, bool triggerMode) {
  b.WriteSensor(sonyreg::kStandby, 0);
  host::SleepMs(10);
  if (!triggerMode) b.Write(bulkreg::kFrameCounter, 0xFFFF);
  return b.Write(bulkreg::kStream, 1);
}

namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

BulkListBoard& Bulk(AnyBoard& board) { return static_cast<BulkListBoard&>(board); }
HRESULT Send(AnyBoard& board, const BulkList& list) {
  return Bulk(board).SendRecords(list.records().data(), list.records().size());
}

// The sensor on a board timing frames from the window alone, from its
// description. A sensor of its own: its operations are bulk lists that mix
// its records with the board's (the frame length beside the shutter, the
// board's crop beside the window), which rows of one kind cannot say, and
// the board crops a binned frame while the sensor's window crops a full one;
// no named rule holds these.
class Sensor3840Mono final : public Sensor {
 public:
  explicit Sensor3840Mono(const Sensor3840Desc& d)
      : d_(d), line_(d.sensor.initialLine), winH_(d.sensor.initialHeight) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = Send(board, sensor3840mono::ExposureRecords(List(), BulkExposureLines(micros, kLineClockMHz, line_, 1),
                                                      s.resolution != 0, winH_));
    return true;
  }
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Send(board, sensor3840mono::GainRecords(List(), gain));
    return true;
  }
  // The frame memory for the window, then the line of the speed (stretched
  // on a USB 2.0 registration).
  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    BulkListBoard& b = Bulk(board);
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
    const uint32_t line = sensor3840mono::LineTime(level, s.resolution != 0, s.highBitDepth);
    line_ = s.usb3 ? line : line * d_.sensor.usb2LineFactor;
    *hr = b.Write(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return true;
  }
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Send(board, sensor3840mono::BlackLevelRecords(List(), level, s.highBitDepth));
    return true;
  }
  // The board's flag alone; the exposure follows the width.
  uint8_t WriteDepth(AnyBoard&, const SensorState&) override { return kReapplyExposure; }
  // The window, then the speed again for its line, whose result is the
  // window's.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SendWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
               static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    *hr = speed();
    return true;
  }

  // Standby, the depth flag, programs A, B and C, the readout and its full
  // window (the camera's speed follows); the depth write and program A end
  // it on a failure.
  HRESULT StartBeforeSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = sensor3840mono::WakeWithPrograms(Bulk(board), s.highBitDepth, d_.programC, d_.programCount);
    if (hr < 0) return hr;
    Send(board, sensor3840mono::ModeRecords(List(), s.resolution != 0));
    SendWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
    return S_OK;
  }
  // The sensor operating, the gate opened outside trigger mode, the stream.
  HRESULT StartAfterSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    return sensor3840mono::Operate(Bulk(board), s.triggerMode != 0);
  }
  HRESULT Stop(AnyBoard& board) override { return Bulk(board).Stop(); }

 private:
  BulkList List() const { return BulkList(d_.sensor.sensorTarget); }
  void SendWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    Send(board, sensor3840mono::WindowRecords(List(), s.resolution != 0, w, h, x, y));
  }

  const Sensor3840Desc& d_;
  uint32_t line_;
  uint32_t winW_ = 0, winH_;
};

}  // namespace

ICam* NewSensor3840Camera(const Sensor3840Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<BulkListBoard>(usb, BulkBoardDescOf(desc.sensor), SonyBulkConsts(0x715C, 180.0));
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Sensor3840Mono>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
