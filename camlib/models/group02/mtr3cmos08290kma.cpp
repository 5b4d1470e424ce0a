// MTR3CMOS08290KMA: SCMOS08290KMB's monochrome 3840 x 2160 sensor and board
// with the camera's I/O lines: external and software trigger with a
// selectable source, strobe outputs, an exposure sequencer, a precise frame
// rate and speed levels that are bandwidth steps (the line time follows the
// bandwidth). Every exposure also programs the board's timing in ticks of
// its 74.25 MHz I/O clock. Stills switch the sensor's readout. The sensor's
// third start-up program is known only in part: the camera runs against the
// simulator only. The camera is the generic USB camera on the board-timed
// bulk-list board and a sensor of its own.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/sensor/board_timed_sensor.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "models/common/sensor_3840_mono.h"
#include "models/group02/factories.h"

namespace vantrel {
namespace {

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr SonyBulkSensor kSensor = {sensor3840mono::kTarget, 304, 372, true, true, true, 1000, 2250, 1};
constexpr boardio::Clocks kClocks = {24.0079, 240079000, 74.25, 8, 8};
constexpr double kIoMHz = 74.25;
constexpr uint32_t kBinnedFrame = 2250;

// The open: chip 0x715C, then the FPGA version word kept.
constexpr BoardChipCheck kOpen = {
    sensor3840mono::kChipRegister, sensor3840mono::kChipId, 100, 0, false, bulkreg::kFpgaVersion, false};

HRESULT Send(AnyBoard& board, const BulkList& list) {
  return static_cast<BulkListBoard&>(board).SendRecords(list.records().data(), list.records().size());
}

// The sensor: the held shutter beside the board's timing, the gain and
// black level, the window with the board's crop of a binned frame, the
// bandwidth's line from the window and the depth, the sequencer's gain,
// the start-up and the still's readout. A sensor of its own: the only
// board-timed model on the 3840 x 2160 monochrome sensor's board, whose
// start-up, gain and window come from that sensor's records, not from a
// description; no named rule holds its bandwidth's line.
class Mtr3cmos08290kmaSensor final : public BoardTimedSensor {
 public:
  Mtr3cmos08290kmaSensor() : BoardTimedSensor(kSensor, kClocks, kBinnedFrame, 500) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    *hr = SendExposure(board, micros, s);
    return true;
  }
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = Send(board, sensor3840mono::GainRecords(List(), gain));
    return true;
  }
  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Send(board, sensor3840mono::BlackLevelRecords(List(), level, s.highBitDepth));
    return true;
  }

  // The board's flag, the exposure again, then the line for the new depth.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Timed(board).SetHighBitDepth(s.highBitDepth);
    Timed(board).Camera().ExposureAgain();
    Respeed(board, s);
    return true;
  }

  // The window, then its line; the speed's result is the window's.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SendWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
               static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    *hr = Respeed(board, s);
    return true;
  }

  // The line time follows the window and the depth through the bandwidth:
  // the binned frame is fixed, the full one the window's height + 90 lines.
  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    const bool binned = s.resolution != 0, hb = s.highBitDepth;
    const uint32_t base = s.usb3 ? (binned ? 150 : hb ? 450 : 235) : (binned ? 2350 : 4500) * (hb ? 2 : 1);
    *hr = ApplyBandwidth(board, binned ? kBinnedFrame : winH_ + 90, base, percent, apply, s);
    return true;
  }

  bool SequencerGain(AnyBoard& board, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = boardio::SetSequencerGain(Timed(board).Usb(), index, gain);
    return true;
  }

  // 50 ms, the gate closed, the sensor in standby, the depth flag, programs
  // A, B and C, the readout and its full window with its line (the camera's
  // speed follows); the depth write and program A end it on a failure.
  HRESULT StartBeforeSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    const HRESULT hr = sensor3840mono::WakeWithPrograms(Timed(board), s.highBitDepth, kSensor3840ProgramC,
                                                        std::size(kSensor3840ProgramC));
    if (hr < 0) return hr;
    WriteMode(board, s);
    return S_OK;
  }
  // The sensor operating, the gate opened outside trigger mode, the stream.
  HRESULT StartAfterSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    return sensor3840mono::Operate(Timed(board), s.triggerMode != 0);
  }

  // The still's resolution on the way in, the preview's on the way out
  // (the camera object names the still resolution both times): its
  // readout with the sensor in standby, then its full window and line.
  bool StillBegins(AnyBoard&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    InStandby(Timed(board), [&] {
      WriteMode(board, s);
      Timed(board).Camera().ReapplySpeed();
    });
    return S_OK;
  }

 private:
  void SendWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    Send(board, sensor3840mono::WindowRecords(List(), s.resolution != 0, w, h, x, y));
  }
  // The readout records of the state's mode, then its full window and
  // the bandwidth's line for it.
  void WriteMode(AnyBoard& board, const SensorState& s) {
    Send(board, sensor3840mono::ModeRecords(List(), s.resolution != 0));
    SendWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
    HRESULT hr;
    Bandwidth(board, s.bandwidth, false, s, &hr);
  }
  // The bandwidth's line again after a window or depth change, then the
  // speed applied again (its result).
  HRESULT Respeed(AnyBoard& board, const SensorState& s) {
    HRESULT hr;
    Bandwidth(board, s.bandwidth, false, s, &hr);
    return Timed(board).Camera().ReapplySpeed();
  }
};

}  // namespace

ICam* CreateMtr3cmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<BoardTimedBulkBoard>(static_cast<CSonyCmos&>(usb), kSensor,
                                                 SonyBulkConsts(sensor3840mono::kChipId, 100.0), kOpen, kIoMHz);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Mtr3cmos08290kmaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
