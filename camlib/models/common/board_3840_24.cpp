// The cameras of the 3840 x 2160 Sony sensor of 2.9 um pixels (chip
// 0x585A, bulk target 0x0134, binned 2 x 2 to 1920 x 1080) on the I/O-line
// board whose sensor, lines, frame rates and I/O timing all run on one
// 24 MHz clock, on the generic USB camera. Compiled once. The board times
// the frame (the sensor takes only its held shutter), the line time follows
// the bandwidth, the sensor counts its columns from the right at full
// resolution; burst trigger, exposure sequencer with a 20-bit frame,
// precise frame rate and a conversion-gain switch that the gain code
// follows. A camera is its description (boards/board3840_24.h): crop
// origins, analogue set and the board revision's forms; the board is
// board/board_3840_24_board's.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/board/board_3840_24_board.h"
#include "models/sensor/board_timed_sensor.h"

#include "models/common/board_3840_24_sensor.h"

#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/common/board_3840_24_desc.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {
namespace {

namespace sen = board3840at24::sensor;
namespace reg = board3840at24::reg;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor: the board's frame period with the board's fixed lines, the
// sample-width switch with the frame memory held, the start-up in standby
// with the board quiet, the still's readout and the revisions' forms of
// the frame memory. A class of its own: the family's rules hold neither
// the board's frame period nor the revisions' start-ups.
class Board3840At24Sensor final : public Sensor3840At24 {
 public:
  explicit Board3840At24Sensor(const Board3840At24Desc& d) : Sensor3840At24(d), d_(d) {}

  // The sample width switched with the stream paused, the frame memory
  // held and the FIFO reset, then the line time for the new width.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    SwitchDepthFlushed(Timed(board).Usb(), s.highBitDepth, [&] { Retime(board, s.bandwidth, true, s); });
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = d_.records ? StartUpOfRecords(board, s, *d_.records) : StartUp(board, s);
    return true;
  }

  // The still's resolution on the way in, the preview's on the way out:
  // its readout with the sensor in standby. The later revision takes its
  // stills at the preview's resolution as it streams.
  StillResolution StillTakes() const override {
    return d_.firmwareForms ? StillResolution::kKept : StillResolution::kStillThenPreview;
  }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    if (!d_.firmwareForms) InStandby(Timed(board), [&] { WriteMode(board, s); });
    return S_OK;
  }

 protected:
  // The frame with the board's fixed lines (fewer binned), less the
  // shutter's clocks and the exposure's ticks; none when that would be
  // negative.
  uint64_t FramePeriod(const boardio::Timing& t, const SensorState& s) const override {
    const uint64_t fixedLines = Binned(s) ? 3570 : 4650;
    const uint64_t frame = (t.frame + fixedLines) * line_, spent = uint64_t{t.shutterClocks} + t.exposureTicks;
    return frame > spent ? frame - spent : 0;
  }

  // The frame memory learns the frame's packets on the revision of bulk
  // records and, from firmware 1026, on the later one (before it, the
  // packets a row takes); the first revision is told them in its list.
  void WriteFrameMemory(BoardTimedBulkBoard& board, const SensorState& s) override {
    if (d_.records || (d_.firmwareForms && board.Usb().fpgaVersion >= board3840at24::kFramePacketsVersion))
      board.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    else if (d_.firmwareForms)
      SendDdrFrameRowPackets(board.Usb(), winW_, winH_, s.highBitDepth, s.realtime, &board.slots);
    else
      BoardTimedSensor::WriteFrameMemory(board, s);
  }

 private:
  // The readout rows of the current resolution as one list, the readout in
  // board register 0x0400, then the full window.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    CSonyCmos& usb = Timed(board).Usb();
    if (const Board3840At24Records* r = d_.records) {
      SendBulk(usb, Binned(s) ? r->binnedRows : r->fullRows, r->modeCount);
    } else {
      const unsigned column = Binned(s) ? 2 : 1;
      BulkList list = List();
      for (const auto& row : board3840at24::kModeRows) list.S(row[0], row[column]);
      SendBulk(usb, list);
    }
    usb.bWriteReg(reg::kReadoutMode, Binned(s) ? 1 : 0);
    WholeWindow(board, s);
  }

  // The sensor programmed in standby with the board quiet (the analogue
  // set), the sensor running again and the board free-running. A colour
  // camera ends the sensor's last list before its pause and sets up the
  // on-board processor last, whose result it returns; a monochrome one
  // pauses inside the list and returns the last board write's.
  HRESULT StartUp(AnyBoard& board, const SensorState& s) {
    using board3840at24::S;
    CSonyCmos& usb = Timed(board).Usb();
    const auto depth = static_cast<uint16_t>(s.highBitDepth ? 1 : 0);
    HRESULT hr;
    if (d_.pairLists) {
      const uint16_t table[] = {kPauseRegister,         10,    reg::kReadoutMode, 0, boardio::kFrameCounter, 0,
                                ioboard::kHighBitDepth, depth, kPauseRegister,    10};
      if ((hr = usb.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)))) < 0) return hr;
    } else {
      const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(reg::kReadoutMode, 0),
                                  vantrel::Board(boardio::kFrameCounter, 0),
                                  vantrel::Board(ioboard::kHighBitDepth, depth), BulkPause(10)};
      SendBulk(usb, quiet, std::size(quiet));
    }
    if ((hr = usb.bWriteSonyI2C(sen::kStandby, 0x01)) < 0) return hr;
    if (d_.pairLists) {
      for (const BulkRecord& r : board3840at24::kClockRows)
        if ((hr = usb.bWriteSonyI2C(r.reg, r.value)) < 0) return hr;
    } else if ((hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0) {
      return hr;
    }
    WriteMode(board, s);
    if ((hr = SendBulk(usb, d_.analogue, d_.analogueCount)) < 0) return hr;
    const BulkRecord running[] = {S(0x3020, 0x01), S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3000, 0x00), BulkPause(20)};
    SendBulk(usb, running, d_.colour ? 4 : 5);
    if (d_.colour) host::SleepMs(20);
    if ((hr = usb.bWriteSonyI2C(sen::kMasterStart, 0x01)) < 0) return hr;
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    usb.bWriteReg(ioboard::kStream, 1);
    usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
    hr = usb.bWriteReg(reg::kIspTiming, 300);
    return d_.colour ? usb.IspSetup(4, 2) : hr;
  }

  // The revision of bulk records: each list's failure ends the start-up;
  // the colour processing's set-up is its result.
  HRESULT StartUpOfRecords(AnyBoard& board, const SensorState& s, const Board3840At24Records& r) {
    CSonyCmos& usb = Timed(board).Usb();
    const BulkRecord quiet[] = {BulkPause(10), vantrel::Board(reg::kReadoutMode, 0),
                                vantrel::Board(boardio::kFrameCounter, 0),
                                vantrel::Board(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0), BulkPause(10)};
    const BulkRecord running[] = {vantrel::Board(boardio::kFrameCounter, 0xFFFF), vantrel::Board(ioboard::kStream, 1),
                                  vantrel::Board(boardio::kFrameCounter, 0xFFFF), vantrel::Board(reg::kIspTiming, 300)};
    HRESULT hr;
    if ((hr = SendBulk(usb, quiet, std::size(quiet))) < 0 || (hr = usb.bWriteSonyI2C(sen::kStandby, 0x01)) < 0 ||
        (hr = SendBulk(usb, d_.analogue, d_.analogueCount)) < 0 ||
        (hr = SendBulk(usb, board3840at24::kClockRows, std::size(board3840at24::kClockRows))) < 0)
      return hr;
    WriteMode(board, s);
    if ((hr = SendBulk(usb, r.running, r.runningCount)) < 0 || (hr = usb.bWriteSonyI2C(sen::kMasterStart, 0x01)) < 0 ||
        (hr = SendBulk(usb, running, std::size(running))) < 0)
      return hr;
    return usb.IspSetup(4, 2);
  }

  const Board3840At24Desc& d_;
};

}  // namespace

ICam* NewBoard3840At24Camera(const Board3840At24Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [&desc](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Board3840At24Board>(static_cast<CSonyCmos&>(usb), board3840at24::kSensor, desc);
  };
  parts.sensor = [&desc]() -> std::unique_ptr<Sensor> { return std::make_unique<Board3840At24Sensor>(desc); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
