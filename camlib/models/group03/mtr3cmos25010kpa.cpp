// MTR3CMOS25010KPA: the colour 3536 x 3536 sensor (chip 0x676C) of
// MTR3CMOS12500KPA on its first board, with three readouts: 7072 x 3536
// from a window half as wide (two values a column, read with the dual-gain
// program), the plain 3536 x 3536 and 2 x 2 binned 1760 x 1760; samples up
// to 16 bits and the dual-gain HDR12HL format, a second gain scaled by the
// black-level setting and a 256-point tone curve on the board. The camera
// is the generic USB camera on the board-timed bulk-list board and a
// sensor of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/sensor/board_timed_sensor.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/common/sensor_3536.h"
#include "models/group03/factories.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel {
namespace {

using namespace sensor3536;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr uint32_t kMostProduct = 5000;  // the second gain at most 50 times
constexpr double kIoMHz = 74.25;
constexpr uint32_t kStackedWidth = 7072;

// The readouts by resolution: 0 stacked, 1 plain, 2 binned.
bool Stacked(const SensorState& s) { return s.resolution == 0; }
bool Binned(const SensorState& s) { return s.resolution == 2; }
bool Hdr(const SensorState& s) { return s.pixelFormat == pl::kHdr12HL; }
// The readouts of the dual-gain program.
bool Double(const SensorState& s) { return Stacked(s) || Hdr(s); }

// The sensor: the held shutter beside the board's timing, the two gains
// (the second scaled by the black level), the bandwidth's line and
// shortest frame of each readout, the windows, the sequencer's gain, the
// start-up of the readout and format (again at each format switch), the
// stop and the still's readout. A sensor of its own: its stacked readout
// (a sensor window half as wide as the image), the dual-gain format's
// program and timing, and the second gain scaled by the black level are
// no rule the family's description holds.
class Mtr3cmos25010kpaSensor final : public BoardTimedSensor {
 public:
  Mtr3cmos25010kpaSensor() : BoardTimedSensor(kSensor, kDesc.clocks, 2250, 310) {
    winW_ = kStackedWidth;
    winH_ = kSide;
  }

  // The dual-gain readouts keep 12 lines of shutter; the stacked readout's
  // frame from the precise rate counts its lines twice.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    boardio::Clocks c = clocks_;
    if (Double(s)) c.margin = c.longShutter = 12;
    if (Stacked(s)) c.frameClock10 /= 2;
    *hr = boardio::SendShutterAndTiming(Timed(board).Usb(), List(),
                                        boardio::TimingOf(micros, line_, minFrame_, s.preciseRate, c));
    return true;
  }

  // The second gain pair from the black level times the gain, then the
  // first from the gain in the held registers 0x3070/0x3071.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    gain_ = gain;
    WriteSecondGain(board, s.blackLevel);
    const uint16_t code = IoCgGainCode(gain, kGainPerPercent);
    BulkList list = List();
    list.S(cgreg::kHold, 1).S(cgreg::kGainLow, code & 0xFF).S(cgreg::kGainHigh, (code >> 8) & 0x07);
    list.S(cgreg::kHold, 0);
    *hr = SendBulk(Timed(board).Usb(), list);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState&, HRESULT* hr) override {
    *hr = WriteSecondGain(board, level);
    return true;
  }

  // The format's start-up sets the sample width.
  bool SwitchDepth(AnyBoard&, const SensorState&) override { return true; }

  // The sensor programmed again for the new format with the stream held.
  bool SwitchOutput(AnyBoard& board, uint8_t, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    usb.Pause(true);
    host::SleepMs(1);
    usb.bFifoReset();
    host::SleepMs(1);
    StartUp(board, s);
    host::SleepMs(5);
    usb.Pause(false);
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    const unsigned binned = Binned(s) ? 1 : 0, high = s.highBitDepth ? 1 : 0;
    const uint32_t base = s.usb3 ? kDesc.fastLine[binned][high] : kDesc.slowLine[binned] * (high ? 2u : 1u);
    uint32_t minFrame = Binned(s) ? 3940 : winH_ + 404;
    if (Double(s)) minFrame = Binned(s) ? 7880 : 2 * winH_ + 404;
    *hr = ApplyBandwidth(board, minFrame, base, percent, apply, s);
    return true;
  }

  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = boardio::SetSequencerGainCode(Timed(board).Usb(), index, IoCgGainCode(gain, kGainPerPercent));
    return true;
  }

  bool DeviceList(ByteList* list) override {
    *list = ByteList{{pl::kHdr12HL}, 1};
    return true;
  }

  // The rectangle (all zero: the whole frame); the plain window is
  // mirrored on the sensor: its column counts from the right edge.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = s.resolution == 1 ? kSide - r.right : r.left;
    *hr = SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(board, s);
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

 private:
  // The window's sensor and board records: the stacked readout's sensor
  // window is half as wide as its image; the binned readout is cropped by
  // the board alone, at the window moved by the readout's origin. Then the
  // frame memory and the line time again.
  HRESULT SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    if (Binned(s)) {
      list.B(bulkreg::kCropWidth, w >> 2).B(bulkreg::kCropHeight, h);
      list.B(bulkreg::kCropLeft, (x + uint32_t{kDesc.cropX[1]}) >> 2)
          .B(bulkreg::kCropTop, y + uint32_t{kDesc.cropY[1]});
    } else {
      const uint32_t column = Stacked(s) ? x >> 1 : x, width = Stacked(s) ? w >> 1 : w;
      AddCgWindow(list, column, width + kDesc.sensorPad, y, h + uint32_t{kDesc.sensorPad}, w, h, kDesc.cropX[0],
                  kDesc.cropY[0]);
    }
    SendBulk(Timed(board).Usb(), list);
    BoardTimedSensor::WriteFrameMemory(Timed(board), s);
    HRESULT hr;
    Bandwidth(board, s.bandwidth, true, s, &hr);
    return hr;
  }

  // The readout in the board's register and its rows, then its full
  // window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    CSonyCmos& usb = Timed(board).Usb();
    usb.bWriteReg(ioboard::kBinning, static_cast<uint16_t>(s.resolution));
    if (Binned(s))
      SendBulk(usb, kBinnedRows, std::size(kBinnedRows));
    else
      SendBulk(usb, kFullRows, std::size(kFullRows));
    SetWindow(board, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The sensor woken in standby and programmed for the readout and format,
  // its window set, then the board's processor, the merge of the two gains
  // and the stream.
  HRESULT StartUp(AnyBoard& board, const SensorState& s) {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    host::SleepMs(10);
    b.WriteSensor(cgreg::kMaster, 0x01);
    b.WriteSensor(cgreg::kStandby, 0x01);
    HRESULT hr = SendBulk(usb, kProgram1, std::size(kProgram1));
    if (hr >= 0)
      hr = Double(s) ? SendBulk(usb, kProgramH, std::size(kProgramH)) : SendBulk(usb, kProgramN, std::size(kProgramN));
    if (hr < 0) return hr;
    usb.bWriteReg(bulkreg::kGainMode, Hdr(s) ? 2 : 0);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteMode(board, s);
    BulkList start = List();
    start.S(sonyreg::kStandby, 0x01).S(kStartSwitch, 0x01).S(sonyreg::kBlackLow, 0x00).S(sonyreg::kBlackHigh, 0x41);
    start.S(sonyreg::kLinearMode, Double(s) ? 0x02 : 0x00).S(sonyreg::kStandby, 0x00).Pause(20);
    if ((hr = SendBulk(usb, start)) < 0) return hr;
    if ((hr = usb.IspSetup(4, 2)) < 0) return hr;
    b.Camera().HdrKbAgain();
    b.Camera().HdrThresholdAgain();
    return usb.bWriteReg(bulkreg::kStream, 1);
  }

  // The second gain: the black level times the gain, at most 50 times. The
  // product is taken in 32 bits: a 16-bit level times the gain passes 16.
  HRESULT WriteSecondGain(AnyBoard& board, uint16_t level) {
    const uint16_t code = IoCgGainCode(std::min<uint32_t>(uint32_t{level} * gain_, kMostProduct), kGainPerPercent);
    BulkList list = List();
    list.S(sonyreg::kHold, 1).S(kSecondGain, code & 0xFF).S(kSecondGain + 1, (code >> 8) & 0x07).S(sonyreg::kHold, 0);
    return SendBulk(Timed(board).Usb(), list);
  }

  uint16_t gain_ = 100;  // the gain last set, percent
};

}  // namespace

ICam* CreateMtr3cmos25010kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    // The board applies the tone curve and takes HDR K/B.
    return std::make_unique<BoardTimedBulkBoard>(static_cast<CSonyCmos&>(usb), kSensor, SonyBulkConsts(kChipId, 100.0),
                                                 kOpen, kIoMHz, boardio::kFrameCounter, true);
  };
  parts.sensor = []() -> std::unique_ptr<vantrel::Sensor> { return std::make_unique<Mtr3cmos25010kpaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
