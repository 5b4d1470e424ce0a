// The shared rules of the board of chip 0x1291, and the camera that runs a
// model on it that is its description (Board1291Model): the generic USB
// camera on the board-timed bulk-list board with this board's services and
// a sensor reading the description (the mode program of the resolution,
// the sensor out of standby, the window of a sensor addressed as the 4496 x
// 4496 one, the shortest frame). Compiled once.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/board_timed_board.h"

#include "models/common/board_1291.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "models/common/sensor_4496_desc.h"

namespace vantrel {
namespace board1291 {

uint32_t Lines(uint32_t micros, uint32_t line, double clockMHz) {
  if (!line) return 0;
  const double n = std::trunc(double(micros) * clockMHz / line + 0.5);
  return n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t RateFrame(uint64_t frameClock10, uint32_t line, uint32_t precise) {
  const uint64_t clocks = uint64_t{line} * precise;
  return clocks ? Clocks32(frameClock10 / clocks) : 0;
}

Exposure ShutterOf(uint32_t lines, uint32_t frame, uint32_t margin, uint32_t longShutter) {
  if (frame > margin && lines < frame - margin) return {frame - lines, frame};
  const uint32_t most = 0xFFFFFFFFu - margin;
  return {longShutter, lines >= most ? most : lines + margin};
}

uint32_t ExposureFrame(const boardio::Clocks& c, uint32_t line, uint32_t precise, uint32_t minFrame) {
  uint32_t frame = std::max(RateFrame(c.frameClock10, line, precise), minFrame);
  if ((frame & 1u) && frame < 0xFFFFFFFFu) ++frame;
  return frame;
}

void AddExposureTiming(BulkList& list, const Exposure& e, uint32_t span, uint32_t line, uint32_t minFrame) {
  const uint64_t clocks = line;
  const uint32_t exposure = Clocks32(clocks * (e.frame - uint64_t{span}));
  const uint32_t start = Clocks32(clocks * span);
  const uint32_t readout = Clocks32(clocks * minFrame);
  list.B(reg::kFrameLengthHigh, e.frame >> 16).B(reg::kFrameLengthLow, e.frame & 0xFFFF);
  list.B(ioboard::kExposureHigh, exposure >> 16).B(ioboard::kExposureLow, exposure & 0xFFFF);
  list.B(ioboard::kShutterHigh, start >> 16).B(ioboard::kShutterLow, start & 0xFFFF);
  list.B(ioboard::kFramePeriodHigh, 0).B(ioboard::kFramePeriodHighLater, readout >> 16);
  list.B(ioboard::kFramePeriodLow, readout & 0xFFFF);
}

void AddSequencerEntry(BulkList& list, uint32_t index, uint32_t micros, double ioMHz, const Exposure& e,
                       uint32_t line) {
  const uint64_t ticks = static_cast<uint64_t>(double(micros) * ioMHz);
  const uint32_t start = Clocks32(uint64_t{line} * e.shutter);
  list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTime[0], (ticks >> 32) & 0xFFFF);
  list.B(reg::kSequencerTime[1], (ticks >> 16) & 0xFFFF);
  list.B(reg::kSequencerTime[2], ticks & 0xFFFF);
  list.B(reg::kSequencerShutter, e.shutter & 0xFFFF);
  list.B(reg::kSequencerFrameHigh, e.frame >> 16).B(reg::kSequencerFrameLow, e.frame & 0xFFFF);
  list.B(reg::kSequencerStartHigh, start >> 16).B(reg::kSequencerStartLow, start & 0xFFFF);
}

void AddSequencerGain(BulkList& list, uint32_t index, uint16_t code) {
  list.B(ioboard::kSequencerIndex, index);
  list.B(reg::kSequencerRange, code).B(reg::kSequencerCode, code);
}

uint32_t MinFrameRate(uint64_t frameClock10, uint32_t baseLine, uint32_t slowestFrame) {
  const uint64_t clocks = uint64_t{baseLine ? baseLine : 1} * slowestFrame;
  return Clocks32(frameClock10 / clocks + 1);
}

HRESULT Standby(CUsb& usb) {
  const uint16_t table[] = {
      boardio::kFrameCounter, 0, reg::kSensorPage0, kSensorStandby, static_cast<uint16_t>(kPauseRegister), 2};
  return usb.bWriteRegTable(table, 6);
}

}  // namespace board1291

namespace {

using sensor4496::Sen;
namespace sensor = sensor4496::sensor;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The board: the board-timed board with this board's capabilities, a
// trigger switch that keeps the timing (video sends no exposure), the
// region rule of its description, the real-time switch in its own
// register and the FPGA version asked anew.
class Board1291Board final : public BoardTimedBulkBoard {
 public:
  explicit Board1291Board(CSonyCmos& usb, const Board1291Desc& d)
      : BoardTimedBulkBoard(usb, d.bulk, SonyBulkConsts(board1291::kOpen.id, board1291::kCameraTickMHz),
                            board1291::OpenOf(d.open), board1291::kCameraIoMHz),
        d_(d) {}

  uint32_t Caps(uint32_t) override { return boardio::Caps(Usb(), kIoBoardCaps); }
  void SwitchTrigger(uint8_t) override {
    boardio::SwitchTriggerMode(Usb(), Io(), Camera(), boardio::kFrameCounter, false);
  }
  void FrameIs(uint32_t resolution, uint32_t width, uint32_t height) override {
    res_ = resolution;
    width_ = width;
    height_ = height;
  }
  void NormalizeRoi(RECT* rect, uint64_t) override { NormalizeRoiRule(rect, d_.roi, res_, width_, height_); }
  HRESULT SetRealtime(bool on) override { return Write(board1291::reg::kRealtime, on ? 1 : 0); }
  HRESULT GetFpgaVersion(uint16_t* version) override { return BulkListBoard::GetFpgaVersion(version); }

 private:
  const Board1291Desc& d_;
  uint32_t res_ = 0, width_ = 0, height_ = 0;
};

// The sensor of a model that is its description: its shutter through the
// bridge beside the board's frame and the I/O unit's clocks, the gain in
// 0.1 dB, the sample width with the frame memory and line for it, the
// bandwidth's line and pacing, the sequencer's entries, the window, the
// mode program, the start-up, the stop and the still switch. A sensor of
// its own: the mode program, window and shortest frame are the
// description's, on the board's timing that no named rule holds.
class Board1291Sensor final : public BoardTimedSensor {
 public:
  explicit Board1291Sensor(const Board1291Model& desc)
      : BoardTimedSensor(desc.board.bulk, desc.board.clocks, desc.board.firstMinFrame,
                         desc.board.firstBaseLine ? desc.board.firstBaseLine : desc.board.bulk.initialLine),
        d_(desc),
        b_(desc.board) {
    winW_ = desc.board.firstWidth;
  }

  // The frame the precise rate asks for (at least the shortest, made
  // even), the shutter on the sensor, the frame on the board, the
  // exposure, the shutter and the readout in line clocks on the I/O unit.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t frame = board1291::ExposureFrame(clocks_, line_, s.preciseRate, minFrame_);
    const board1291::Exposure e = ShutterFor(board1291::Lines(micros, line_, clocks_.ioMHz), frame);
    BulkList list = List();
    const uint16_t r = board1291::kSensorShutter;
    list.Bridge(r, e.shutter & 0xFF).Bridge(r + 1, (e.shutter >> 8) & 0xFF).Bridge(r + 2, (e.shutter >> 16) & 0xFF);
    board1291::AddExposureTiming(list, e, e.shutter, line_, minFrame_);
    *hr = Send(board, list);
    return true;
  }

  // The gain in 0.1 dB, nine bits.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, kGainSteps01dB);
    BulkList list = List();
    list.Bridge(board1291::kSensorGain, code & 0xFF).Bridge(board1291::kSensorGain + 1, (code >> 8) & 0x01);
    *hr = Send(board, list);
    return true;
  }

  // The longest frame the board counts at the line length of full
  // bandwidth.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = board1291::MinFrameRate(clocks_.frameClock10, baseLine_, b_.slowestFrame);
    return true;
  }

  // None.
  bool WriteConversionGain(AnyBoard&, int32_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }

  // The sample width, the frame memory for it, then the line length.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Timed(board).Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    SetDdrFrame(board, s);
    Bandwidth(board, s.bandwidth, true, false, s);
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(board, percent, apply, false, s);
    return true;
  }

  // Entry `index`: its exposure in I/O ticks (48 bits), shutter and frame
  // at the precise rate (neither the shortest frame nor even), the shutter
  // in line clocks.
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t frame = board1291::RateFrame(clocks_.frameClock10, line_, s.preciseRate);
    const board1291::Exposure e = ShutterFor(board1291::Lines(micros, line_, clocks_.ioMHz), frame);
    BulkList list = List();
    board1291::AddSequencerEntry(list, index, micros, clocks_.ioMHz, e, line_);
    *hr = Send(board, list);
    return true;
  }
  // The sequencer takes the gain code one above the live gain's.
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    BulkList list = List();
    board1291::AddSequencerGain(list, index, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1));
    *hr = Send(board, list);
    return true;
  }

  // The rectangle (all zero: the whole frame), then the line length.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = b_.xFromRight ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    *hr = Bandwidth(board, s.bandwidth, true, false, s);
    return true;
  }

  // The sample width, the mode and its window, out of standby, the stream
  // free, then the board's ISP.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    HRESULT hr = b.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr >= 0) {
      WriteMode(board, s);
      hr = SendBulkRows(b.Usb(), d_.run, d_.runCount);
    }
    if (hr < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(50);
    b.Write(boardio::kFrameCounter, 0xFFFF);
    b.Write(ioboard::kStream, 1);
    *out = d_.isp ? b.Usb().IspSetup(4, 1) : S_OK;
    return true;
  }

  // The count stored and written as the I/O part does, then the exposure
  // sent again, since the I/O unit's timing follows it.
  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState&, HRESULT* hr) override {
    BoardTimedBulkBoard& b = Timed(board);
    *hr = b.Io().CIoUsb::SetIoReg03(frames);
    if (*hr >= 0) *hr = b.Camera().ExposureAgain();
    return true;
  }

  // The frame counter stopped, the sensor in standby.
  HRESULT Stop(AnyBoard& board) override { return board1291::Standby(Timed(board).Usb()); }

  // The new mode programmed in standby with the frame memory flushed; a
  // still runs at the highest rate of its mode, the return to the preview
  // takes the rate kept.
  bool StillBegins(AnyBoard&, bool entering, const SensorState&) override {
    entering_ = entering;
    return true;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Timed(board);
    b.Write(boardio::kFrameCounter, 0);
    b.Write(board1291::reg::kSensorPage0, board1291::kSensorHalt);
    b.Usb().DdrFlush();
    WriteMode(board, s);
    b.Write(board1291::reg::kSensorPage0, board1291::kSensorRun);
    Bandwidth(board, s.bandwidth, true, entering_, s);
    return b.Write(boardio::kFrameCounter, 0xFFFF);
  }

 private:
  static HRESULT Send(AnyBoard& board, const BulkList& list) {
    return Timed(board).SendRecords(list.records().data(), list.records().size());
  }
  // The shutter and frame of an exposure of `lines` in a frame of `frame`
  // lines: at least 2 lines, the description's margin and long shutter.
  board1291::Exposure ShutterFor(uint32_t lines, uint32_t frame) const {
    return board1291::ShutterOf(std::max(lines, 2u), frame, clocks_.margin, clocks_.longShutter);
  }
  // The frame memory for the window (slot count kept).
  void SetDdrFrame(AnyBoard& board, const SensorState& s) {
    BoardTimedBulkBoard& b = Timed(board);
    board1291::WriteDdrFrame(b.Usb(), static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_), s.highBitDepth,
                             s.realtime, &b.slots);
  }

  // The shortest frame, the frame memory, the line length of `percent`
  // bandwidth and the pacing of the link and depth on the board; with
  // `apply` the precise rate again in the new limits, or with `useMost` the
  // highest rate of the new timing for the next exposure, the rate kept.
  HRESULT Bandwidth(AnyBoard& board, uint32_t percent, bool apply, bool useMost, const SensorState& s) {
    BoardTimedBulkBoard& b = Timed(board);
    const unsigned slow = s.usb3 ? 0 : 1, high = s.highBitDepth ? 1 : 0;
    minFrame_ = s.resolution == 0 ? winH_ + d_.minFrameMargin : d_.binnedMinFrame;
    SetDdrFrame(board, s);
    baseLine_ = b_.baseLine[slow][s.resolution ? 1 : 0][high];
    line_ = LineAtBandwidth(baseLine_, percent);
    b.Write(board1291::reg::kLineLength, static_cast<uint16_t>(line_));
    b.Write(board1291::reg::kPacing, b_.pacing[slow][high]);
    if (!apply) return S_OK;
    if (!useMost)
      b.Camera().ApplyPreciseRate();
    else
      b.Camera().ApplyRateKept(boardio::MaxFrameRate(minFrame_, line_, clocks_));
    return S_OK;
  }

  // Binned, the board crops what the sensor sends; at full resolution the
  // sensor reads the window's rows (held while they change), the board
  // crops the columns.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    CSonyCmos& usb = Timed(board).Usb();
    const board1291::Window1291& k = d_.window;
    const RegRow width{board1291::reg::kCropWidth, static_cast<uint16_t>(w / 4)};
    const RegRow height{board1291::reg::kCropHeight, h};
    if (s.resolution == 1) {
      const RowList<5> rows(Sen(sensor::kCrop, 0x00), width, height,
                            RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4)},
                            RegRow{board1291::reg::kCropTop, static_cast<uint16_t>(y + k.binnedTop)});
      SendBulkRows(usb, rows);
      return;
    }
    const auto top = static_cast<uint16_t>(y + k.topOffset), rows = static_cast<uint16_t>(h + k.extraRows);
    const RowList<15> list(Sen(sensor::kHold, 1), Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, 0x00),
                           Sen(sensor::kWindowLeft + 1, 0x00), Sen(sensor::kWindowTop, top & 0xFF),
                           Sen(sensor::kWindowTop + 1, (top >> 8) & 0x1F), Sen(sensor::kWindowWidth, k.columns & 0xFF),
                           Sen(sensor::kWindowWidth + 1, (k.columns >> 8) & 0x1F),
                           Sen(sensor::kWindowHeight, rows & 0xFF), Sen(sensor::kWindowHeight + 1, (rows >> 8) & 0x1F),
                           Sen(sensor::kHold, 0), width, height,
                           RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4 + k.left)},
                           RegRow{board1291::reg::kCropTop, k.top});
    SendBulkRows(usb, list);
  }

  // The readout on the board, the mode program at the resolution's values
  // (the rows not known counted), then the mode's whole window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    const bool binned = s.resolution == 1;
    RowList<kModeRows> list;
    for (uint16_t i = 0; i < d_.modeCount; ++i) {
      const board1291::ModeRow& m = d_.mode[i];
      list.Add(m.reg == kUnknownRegister ? Unknown(m.full) : Sen(m.reg, binned ? m.binned : m.full));
    }
    Timed(board).Write(board1291::reg::kReadout, 0);
    SendBulkRows(Timed(board).Usb(), list);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  static constexpr size_t kModeRows = 64;  // rows of a mode program at most

  const Board1291Model& d_;
  const Board1291Desc& b_;
  bool entering_ = false;  // the still switch's way
};

}  // namespace

ICam* NewBoard1291Camera(const Board1291Model& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board1291Board>(static_cast<CSonyCmos&>(usb), desc.board);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Board1291Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
