// The cooled cameras of the 3840 x 2160 sensor on the 24 MHz board, on the
// generic USB camera with the cooled board of board/board_3840_24_board.
// Compiled once.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/board/board_3840_24_board.h"
#include "models/sensor/board_timed_sensor.h"

#include "models/common/board_3840_24_sensor.h"
#include "models/common/cooled_board_3840_24.h"

#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

namespace sen = board3840at24::sensor;
namespace reg = board3840at24::reg;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor: the board's fixed frame period, the sample-width switch, the
// start-up in standby with the board quiet, the still switch and the frame
// memory told the packets a row takes; the later cameras' slowest rate and
// no sequencer (their board starts a triggered stream on the software
// source). A class of its own: the family's rules hold neither the fixed
// frame period nor the start-up.
class Cooled3840At24Sensor final : public Sensor3840At24 {
 public:
  explicit Cooled3840At24Sensor(const Cooled3840At24& d) : Sensor3840At24(d.camera), d_(d) {}

  // Paused: the stream paused and the frame memory held while the width
  // changes (no FIFO reset, unlike the uncooled cameras); else the depth
  // flag, then the line time for it.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    if (!d_.depthPaused) {
      usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
      Retime(board, s.bandwidth, true, s);
      return true;
    }
    usb.Pause(true);
    usb.bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    Retime(board, s.bandwidth, true, s);
    usb.bWriteReg(bulkreg::kFlushStrobe, 0);
    usb.Pause(false);
    return true;
  }

  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    if (!d_.softwareTrigger) return Sensor3840At24::MinFrameRate(s, rate);
    *rate = 1;
    return true;
  }

  // The later cameras have no sequencer.
  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    return !d_.softwareTrigger && Sensor3840At24::SequencerExpoTime(board, index, micros, s, hr);
  }
  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    return !d_.softwareTrigger && Sensor3840At24::SequencerGain(board, index, gain, s, hr);
  }

  // The sensor programmed in standby with the board quiet, the readout and
  // the analogue set; the sensor's last list takes it out of standby; then
  // started, the frame counter free and the stream on. The first failure
  // ends it. A colour camera sets up the on-board processor last and
  // reports that, whatever the stream's write answered.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    CSonyCmos& usb = Timed(board).Usb();
    const uint16_t quiet[] = {kPauseRegister,         10, reg::kReadoutMode,      0,
                              boardio::kFrameCounter, 0,  ioboard::kHighBitDepth, uint16_t{s.highBitDepth},
                              kPauseRegister,         10};
    HRESULT hr = usb.bWriteRegTable(quiet, static_cast<uint16_t>(std::size(quiet)));
    if (hr < 0 || (hr = usb.bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
        (hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0) {
      *out = hr;
      return true;
    }
    WriteMode(board, s);
    if ((hr = SendBulk(usb, d_.camera.analogue, d_.camera.analogueCount)) < 0 ||
        (hr = SendBulk(usb, d_.running, d_.runningCount)) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(20);
    if ((hr = usb.bWriteSonyI2C(sen::kMasterStart, 1)) < 0) {
      *out = hr;
      return true;
    }
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = usb.bWriteReg(ioboard::kStream, 1);
    *out = d_.camera.colour ? usb.IspSetup(4, 2) : hr;
    return true;
  }

  // The readout of the still's resolution on the way in, the preview's on
  // the way out, programmed with the frame counter stopped and the sensor
  // in standby, exposure and gain sent again.
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(boardio::kFrameCounter, 0);
    usb.bWriteSonyI2C(sen::kStandby, 1);
    WriteMode(board, s);
    Retime(board, s.bandwidth, false, s);
    b.Camera().ResendExposure();
    usb.bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(50);
    return usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

 protected:
  // A fixed frame period whatever the exposure.
  uint64_t FramePeriod(const boardio::Timing&, const SensorState&) const override {
    return uint64_t{line_} * atr3cmos08290kmb::kFramePeriodLines;
  }

  // The frame memory told the packets a row takes.
  void WriteFrameMemory(BoardTimedBulkBoard& board, const SensorState& s) override {
    SendDdrFrameRowPackets(board.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &board.slots);
  }

 private:
  // The readout's records and the readout index in one list, then the
  // mode's whole window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    const unsigned column = Binned(s) ? 2 : 1;
    BulkList list = List();
    for (const auto& r : d_.modeRows) list.S(r[0], r[column]);
    list.B(reg::kReadoutMode, Binned(s) ? 1 : 0);
    SendBulk(Timed(board).Usb(), list);
    WholeWindow(board, s);
  }

  const Cooled3840At24& d_;
};

}  // namespace

ICam* NewCooled3840At24Camera(const Cooled3840At24& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Cooled3840At24Board>(static_cast<CSonyCmos&>(usb), board3840at24::kSensor, desc.camera,
                                                 desc.softwareTrigger);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Cooled3840At24Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
