// The camera of the conversion-gain sensors on the board-timed I/O-line
// boards, from their description (IoCgSensor): compiled once for the
// models that are their description alone. The camera is the generic USB
// camera on the board-timed bulk-list board and a sensor reading the
// description.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/common/io_cg_sensor.h"
#include "models/sensor/board_timed_sensor.h"

#include <memory>

#include "host/clock.h"
#include "models/core/cg_gain_rule.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

HRESULT Send(AnyBoard& board, const BulkRecord* records, size_t count) {
  return static_cast<BulkListBoard&>(board).SendRecords(records, count);
}
HRESULT Send(AnyBoard& board, const BulkList& list) {
  return Send(board, list.records().data(), list.records().size());
}
HRESULT Send(AnyBoard& board, const BulkTable& table) { return Send(board, table.rows, table.count); }

// The sensor: the held shutter beside the board's timing, the gain code of
// the description's rule, the black level at 8 bits, the sample-width
// switch with the frame memory held, the bandwidth's line and shortest
// frame from the description, the window in the description's form, the
// sequencer's entries, the start-up, the stop and the still's readout. A
// sensor of its own: its programs, readout rows, window form and frame
// rule are the description's, on the board's timing that no named rule
// holds.
class IoCgDescribedSensor final : public BoardTimedSensor {
 public:
  explicit IoCgDescribedSensor(const IoCgSensor& s)
      : BoardTimedSensor(s.bulk, s.board.clocks, s.minFrame, s.baseLine), s_(s) {
    winW_ = s.initialWidth;
  }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = SendExposure(board, micros, s);
    return true;
  }

  // The gain's code in the held registers 0x3070/0x3071.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const uint16_t code = GainCode(gain, s);
    BulkList list = List();
    list.S(cgreg::kHold, 1).S(cgreg::kGainLow, code & 0xFF).S(cgreg::kGainHigh, (code >> 8) & 0x07);
    list.S(cgreg::kHold, 0);
    *hr = Send(board, list);
    return true;
  }

  // The level arrives at the output's depth; the sensor takes it at 8 bits.
  // A sensor without one leaves it to the camera's refusal.
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!s_.blackLevel) return false;
    *hr = WriteLevel(board, s.highBitDepth ? static_cast<uint16_t>(level >> 4) : level);
    return true;
  }

  // The sample width switched with the frame memory held (and the frame
  // counter stopped where the board wants it), then the line time for the
  // new width.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    const bool high = s.highBitDepth;
    auto line = [&] {
      HRESULT hr;
      Bandwidth(board, s.bandwidth, true, s, &hr);
    };
    const IoCgBoardDesc& d = s_.board;
    if (d.depthStopsCounter) {
      boardio::SwitchSampleWidth(usb, high, line, boardio::kFrameCounter, d.counterFreedBeforeDepth);
      return true;
    }
    SwitchDepthFlushed(usb, high, line);
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    const IoCgBoardDesc& d = s_.board;
    const unsigned binned = s.resolution != 0 ? 1 : 0, high = s.highBitDepth ? 1 : 0;
    const uint32_t base = s.usb3 ? d.fastLine[binned][high] : d.slowLine[binned] * (high ? 2u : 1u);
    *hr = ApplyBandwidth(board, winH_ * d.frameRows[binned] + d.frameMargin[binned], base, percent, apply, s);
    return true;
  }

  // An entry longer than its frame keeps the board's own shutter for it
  // where the description names one.
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    if (!s_.board.entryLongShutter) return BoardTimedSensor::SequencerExpoTime(board, index, micros, s, hr);
    boardio::Clocks c = clocks_;
    c.longShutter = s_.board.entryLongShutter;
    *hr = boardio::SetSequencerTiming(Timed(board).Usb(), index,
                                      boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, c));
    return true;
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Timed(board).Usb(), index, GainCode(gain, s));
    return true;
  }

  // The rectangle (all zero: the mode's whole frame); the mirrored plain
  // window counts its column from the right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    int32_t x = r.left;
    if (s_.window == IoCgWindow::kMirroredPlain && s.resolution == 0) x = static_cast<int32_t>(s.rowWidth) - r.right;
    *hr = SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    return true;
  }

  // The sensor woken (in standby first where the description says) and
  // programmed, its readout and window set, its black level where it has
  // one; then the board's processor and the stream.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    HRESULT hr = Wake(board);
    if (hr >= 0) {
      if (s_.standbyBeforeWake) b.Write(bulkreg::kGainMode, 0);
      b.SetHighBitDepth(s.highBitDepth);
      WriteMode(board, s);
      hr = Send(board, s_.start);
    }
    if (hr >= 0) {
      // The kept level counts 12 bits; the sensor takes it at 8.
      if (s_.blackLevel && s_.blackLevelAtStart) WriteLevel(board, static_cast<uint16_t>(s.blackLevel >> 4));
      hr = b.Usb().IspSetup(4, 2);
    }
    *out = hr < 0 ? hr : b.Write(bulkreg::kStream, 1);
    return true;
  }

  HRESULT Stop(AnyBoard& board) override { return StandbyStop(board); }

  // The still's resolution on the way in, the preview's on the way out
  // (the camera object names the still resolution both times): its
  // readout with the sensor in standby.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    InStandby(Timed(board), [&] { WriteMode(board, s); });
    return S_OK;
  }

 protected:
  void WriteFrameMemory(BoardTimedBulkBoard& b, const SensorState& s) override {
    if (s_.board.rowPackets)
      SendDdrFrameRowPackets(b.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &b.slots);
    else
      BoardTimedSensor::WriteFrameMemory(b, s);
  }

 private:
  uint16_t GainCode(uint16_t gain, const SensorState& s) const {
    return s_.gainRule == CgGainRule::kFromConversionGain ? CgModeGainCode(gain, s.conversionGain == 1)
                                                          : IoCgGainCode(gain, s_.gainPerPercent);
  }

  // The black level as the sensor takes it, 0x30DC/0x30DD.
  static HRESULT WriteLevel(AnyBoard& board, uint16_t value) {
    BoardTimedBulkBoard& b = Timed(board);
    b.WriteSensor(cgreg::kBlackLow, value & 0xFF);
    return b.WriteSensor(cgreg::kBlackHigh, (value >> 8) & 0x03);
  }

  // The sensor woken (in standby first where the description says) and
  // given its first program and the main program: the first failure of
  // the two.
  HRESULT Wake(AnyBoard& board) {
    host::SleepMs(10);
    if (s_.standbyBeforeWake) {
      Timed(board).WriteSensor(cgreg::kMaster, 0x01);
      Timed(board).WriteSensor(cgreg::kStandby, 0x01);
    }
    const HRESULT hr = Send(board, s_.program1);
    return hr < 0 ? hr : Send(board, s_.main);
  }

  // The window's sensor and board records, then the frame memory and the
  // line time again.
  HRESULT SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    const IoCgBoardDesc& d = s_.board;
    const unsigned binned = s.resolution != 0 ? 1 : 0, scale = binned + 1;
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    if (s_.window != IoCgWindow::kMirroredPlain) {
      AddCgWindow(list, static_cast<uint16_t>(scale * x), static_cast<uint16_t>(scale * w + d.sensorPad),
                  static_cast<uint16_t>(scale * y), static_cast<uint16_t>(scale * h + d.sensorPad), w, h,
                  d.cropX[binned], d.cropY[binned]);
    } else if (!binned) {
      // The plain readout by the sensor's window from column x over w.
      AddCgWindow(list, x, w + uint32_t{d.sensorPad}, y, h + uint32_t{d.sensorPad}, w, h, d.cropX[0], d.cropY[0]);
    } else {
      // The binned readout cropped by the board alone, at the window moved
      // by the readout's origin.
      list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h);
      list.B(bulkreg::kCropLeft, (x + uint32_t{d.cropX[1]}) >> 2).B(bulkreg::kCropTop, y + uint32_t{d.cropY[1]});
    }
    Send(board, list);
    WriteFrameMemory(Timed(board), s);
    HRESULT hr;
    Bandwidth(board, s.bandwidth, true, s, &hr);
    return hr;
  }

  // The readout in the board's register and the model's rows for the
  // state's resolution, then its full window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    const bool binned = s.resolution != 0;
    Timed(board).Write(ioboard::kBinning, binned ? 1 : 0);
    Send(board, binned ? s_.binnedRows : s_.fullRows);
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  const IoCgSensor& s_;
};

}  // namespace

ICam* NewIoCgCamera(const IoCgSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&sensor](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    // The open is the description's chip check, not the transport's poll.
    return std::make_unique<BoardTimedBulkBoard>(static_cast<CSonyCmos&>(usb), sensor.bulk, SonyBulkConsts(0, 100.0),
                                                 sensor.open, sensor.board.clocks.ioMHz);
  };
  parts.sensor = [&sensor]() -> std::unique_ptr<Sensor> { return std::make_unique<IoCgDescribedSensor>(sensor); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
