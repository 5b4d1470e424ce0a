// GPCMOS02000KMB: a mono 1920 x 1080 Sony sensor (bulk target 0x0134) on the
// later board, which times lines (B 0x0700, clocks of 37.125 MHz) and frames
// (B 0x0500/0x0600); the sensor takes shutter, gain, black level, window and
// depth. Its main start-up program is known only in part: the camera runs
// against the simulator only. The camera is the generic USB camera on the
// bulk-list board; this file holds its sensor.
#include <cmath>
#include <memory>

#include "models/board/bulk_list_board.h"
#include "models/common/usb_camera.h"
#include "models/group01/factories.h"
#include "models/group01/gpcmos02000kmb.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

using namespace group01::gpcmos02000kmb;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;

constexpr SonyBulkSensor kSensor = {kTarget, 320, 120, false, true, true, 500, 1080, 9};
constexpr UsbModelConsts kConsts = SonyBulkConsts(0x462C, 180.0);
constexpr uint16_t kGainLimit = 238;

BulkListBoard& Bulk(AnyBoard& board) { return static_cast<BulkListBoard&>(board); }

template <size_t N>
HRESULT Send(BulkListBoard& board, const BulkRecord (&records)[N]) {
  return board.SendRecords(records, N);
}
HRESULT Send(BulkListBoard& board, const BulkList& list) {
  return board.SendRecords(list.records().data(), list.records().size());
}

// A sensor of its own: its shutter counts back from the frame's end, three
// sensor bytes written in one held list with the frame length raised to fit;
// its gain is one capped register; its depth switch writes rows of its own.
// It is the only model on this sensor, so named rules for these would be a
// set that serves one model.
class Gpcmos02000kmbSensor final : public Sensor {
 public:
  // Every operation writes its own lists on the board (below).
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const uint32_t n = BulkExposureLines(micros, kClockMHz, line_, 1);
    uint32_t shs = 7, vmax = n >= 0xFFFFFFF7u ? 0xFFFFFFFFu : n + 8;
    if (n < winH_ + 83) {
      shs = winH_ + 89 - n;
      vmax = winH_ + 90;
    }
    BulkList list = List();
    list.S(sensor::kHold, 1).S(sensor::kShutter, shs & 0xFF).S(sensor::kShutter + 1, (shs >> 8) & 0xFF);
    list.S(sensor::kShutter + 2, (shs >> 16) & 0x0F);
    list.S(sensor::kHold, 0).B(bulkreg::kFrameLengthHigh, vmax >> 16).B(bulkreg::kFrameLengthLow, vmax & 0xFFFF);
    *hr = Send(Bulk(board), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const double code = std::log10(gain * 0.01) * 66.666666666666667;
    uint16_t c = code <= 0 ? 0 : static_cast<uint16_t>(code);
    if (c > kGainLimit) c = kGainLimit;
    *hr = Bulk(board).WriteSensor(sensor::kGain, c & 0xFF);
    return true;
  }

  // The frame memory for the window, then the line of the speed (stretched
  // on a USB 2.0 registration).
  bool WriteSpeed(AnyBoard& board, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    BulkListBoard& b = Bulk(board);
    b.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime, 0, false);
    const bool hb = s.highBitDepth;
    const uint32_t line = speed == 0 ? (hb ? 2000 : 1120) : speed == 1 ? (hb ? 1000 : 560) : (hb ? 500 : 233);
    line_ = s.usb3 ? line : line * kSensor.usb2LineFactor;
    *hr = b.Write(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = Bulk(board).WriteSensor(sensor::kConversionGain, mode ? 0x10 : 0);
    return true;
  }

  bool WriteBlackLevel(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = s.highBitDepth ? level : static_cast<uint16_t>(level << 2);
    BulkList list = List();
    list.S(sensor::kHold, 1)
        .S(sensor::kBlackLevel, v & 0xFF)
        .S(sensor::kBlackLevel + 1, (v >> 8) & 0x01)
        .S(sensor::kHold, 0);
    *hr = Send(Bulk(board), list);
    return true;
  }

  uint8_t WriteDepth(AnyBoard& board, const SensorState& s) override {
    Send(Bulk(board), DepthRows(List(), s.highBitDepth ? 1 : 0));
    return kReapplyGain | kReapplyExposure;
  }

  // The window, then the speed again for its line, whose result is the
  // window's.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SendWindow(Bulk(board), static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
               static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    *hr = speed();
    return true;
  }

  // The sensor out of reset into standby, the programs and the depth table
  // with the full window (the camera's speed follows).
  HRESULT StartBeforeSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    BulkListBoard& b = Bulk(board);
    b.Write(bulkreg::kFrameCounter, 0);
    b.WriteSensor(sensor::kReset, 1);
    host::SleepMs(10);
    b.WriteSensor(sensor::kStandby, 1);
    const HRESULT hr = b.SetHighBitDepth(s.highBitDepth);
    if (hr < 0) return hr;
    Send(b, kProgramA);
    Send(b, kProgramB);
    WriteDepthTable(b, s.highBitDepth ? 1 : 0);
    return S_OK;
  }

  // The last program, the gate opened outside trigger mode and the stream.
  HRESULT StartAfterSpeed(AnyBoard& board, uint32_t, const SensorState& s) override {
    BulkListBoard& b = Bulk(board);
    Send(b, kProgramC);
    if (!s.triggerMode) b.Write(bulkreg::kFrameCounter, 0xFFFF);
    return b.Write(bulkreg::kStream, 1);
  }

  HRESULT Stop(AnyBoard& board) override { return Bulk(board).Stop(); }

 private:
  static BulkList List() { return BulkList(kTarget); }

  static BulkList DepthRows(BulkList list, uint32_t hb) {
    using namespace sensor;  // NOLINT: the sample width's rows
    list.S(kDepthSwitchA, hb).S(kDepthSwitchB, hb).S(kDepthWordA, hb ? 0x00 : 0x1D).S(kDepthWordB, hb ? 0x00 : 0x12);
    list.S(kDepthWordC, hb ? 0x0E : 0x37).S(kDepthWordD, hb ? 0x0C : 0x0A).S(kDepthWordE, hb ? 0x0C : 0x0A);
    return list;
  }

  void SendWindow(BulkListBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    winW_ = w;
    winH_ = h;
    BulkList list = List();
    constexpr uint16_t c = sensor::kWindowColumns, r = sensor::kWindowRows;
    list.S(c, x & 0xFF).S(c + 1, (x >> 8) & 0x07).S(c + 2, (w + 20) & 0xFF).S(c + 3, ((w + 20) >> 8) & 0x07);
    list.S(r, y & 0xFF).S(r + 1, (y >> 8) & 0x07).S(r + 2, (h + 16) & 0xFF).S(r + 3, ((h + 16) >> 8) & 0x07);
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, 1).B(bulkreg::kCropTop, 11);
    Send(b, list);
  }

  void WriteDepthTable(BulkListBoard& b, uint32_t hb) {
    BulkList list = List();
    using namespace sensor;  // NOLINT: the depth table's rows
    list.B(bulkreg::kReadout, 0).S(kDepthFixedA, 0x0A).S(kDepthSwitchA, hb).S(kDepthFixedB, 0x40);
    list.S(kDepthFixedC, 0x00).S(kDepthSwitchB, hb).S(kDepthWordA, hb ? 0x00 : 0x1D);
    list.S(kDepthWordB, hb ? 0x00 : 0x12).S(kDepthWordC, hb ? 0x0E : 0x37);
    list.S(kDepthFixedD, 0x00).S(kDepthFixedE, 0x03).S(kDepthFixedF, 0x03);
    list.S(kDepthWordD, hb ? 0x0C : 0x0A).S(kDepthWordE, hb ? 0x0C : 0x0A);
    list.S(kDepthFixedG, 0x9C).S(kDepthFixedH, 0x07).S(kDepthFixedI, 0x0A).S(kDepthFixedJ, 0x49).S(kDepthFixedK, 0x04);
    Send(b, list);
    SendWindow(b, 1920, 1080, 0, 0);
  }

  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_ = 0, winH_ = kSensor.initialHeight;
};

}  // namespace

ICam* CreateGpcmos02000kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<BulkListBoard>(usb, BulkBoardDescOf(kSensor), kConsts);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Gpcmos02000kmbSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
