// The sensor of the 1600 x 1100 sensor of chip 0x432A on the two later
// revisions of the 74.0371 MHz I/O-line board, on the generic camera. It is
// the 74 MHz boards' sensor with the programs these revisions send
// differently: every list goes as pairs with host waits or as records
// with device waits, the board's wait after an exposure is the read-out
// less the exposure (at least a floor of lines), the trigger switch
// carries the board's trigger flag in the sensor's list, the start-up ends
// with the board started by single writes and the stop/start around a
// trigger switch is the legacy steps or the pause by revision.
#include "models/common/sensor_432a_desc.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board74_sensor.h"
#include "models/common/strobe_delays.h"
#include "models/common/usb_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace board74;

constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kTimeA = 0xEC1C, kTimeB = 0xEC20;
constexpr uint16_t kSequencerGainHigh = wideio::kEntryGain;  // the later revision writes it 0 before the gain
constexpr uint16_t kBoardRunning = ioboard::kStream, kStartedFlag = 0xEC32;
constexpr RegRow kLevel[] = {Page(2, 0xDC, 0x00), Page(7, 0x02, 0x08), Page(6, 0x3C, 0xC0), Page(4, 0x04, 0x02),
                             Page(6, 0x44, 0x02), Page(6, 0x45, 0x03), Page(4, 0x26, 0x93), Page(7, 0xC0, 0x10),
                             Page(7, 0xC1, 0x00), Page(7, 0x10, 0x01)};
// The sensor out of standby, 25 ms, the setting flag cleared.
constexpr RegRow kRun[] = {Page(2, 0x00, 0x00), Page(2, 0x0C, 0x00)};
constexpr RegRow kRunMono[] = {Page(2, 0x00, 0x00), vantrel::Pause(25), Page(2, 0x0C, 0x00), RegRow{kStartedFlag, 1},
                               RegRow{kBoardRunning, 1}};
constexpr uint16_t kIspWords[2] = {0xFFFF, 0xFFFF};

// The revisions' boards: the earlier stops the stream with the legacy
// steps around a switch and a re-arm, the later pauses it.
constexpr IoBoard74Desc kEarlierBoard = [] {
  IoBoard74Desc d = sensor432a::Board(false);
  d.stopsStream = true;
  return d;
}();
constexpr IoBoard74Desc kLaterBoard = sensor432a::Board(true);
const IoBoard74Desc& BoardOf(const Sensor432aDesc& d) { return d.records ? kLaterBoard : kEarlierBoard; }

// Rows as records with the device's waits, or as pair lists with the
// host's waits between them; a failed list ends there.
HRESULT Send(CSonyCmos& cam, bool records, const RegRow* rows, uint16_t count) {
  if (records) return SendBulkRows(cam, rows, count);
  uint16_t from = 0;
  for (uint16_t i = 0; i <= count; ++i) {
    if (i < count && rows[i].reg != kPauseRegister) continue;
    if (i > from) {
      const HRESULT hr = SendPairRows(cam, rows + from, static_cast<uint16_t>(i - from));
      if (hr < 0) return hr;
    }
    if (i < count) host::SleepMs(rows[i].value);
    from = static_cast<uint16_t>(i + 1);
  }
  return S_OK;
}

// These revisions send every list as pairs with host waits or records with
// device waits, and wait the read-out less the exposure after it.
class Sensor432a final : public Board74Sensor {
 public:
  Sensor432a(const Sensor432aDesc& d, SonyIoLineBoard& board)
      : Board74Sensor(BoardOf(d), board, std::make_unique<Board74Steps>(board, BoardOf(d))), s_(d) {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const uint32_t rate = s.preciseRate;
    const uint32_t t = time > kOffsetUs ? time - kOffsetUs : 0;
    const uint32_t lines = ExposureLines(t, line_, ClockMHz());
    const uint32_t ticks = Ticks(t);
    const uint32_t loop = LoopTicksAt(s.preciseRate);
    const double lineTicks = kIoClockMHz * line_;
    const auto readout = static_cast<uint32_t>(std::trunc((height_ + 100) * lineTicks / ClockMHz()));
    const auto floor = static_cast<uint32_t>(std::trunc(double(line_) * s_.floorLines * kIoClockMHz / ClockMHz()));
    const uint32_t whole = Ticks(time);
    const uint32_t wait = readout > floor + whole ? readout - whole : floor;
    const uint32_t rateFrame = RateFrame(s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, waittimeclk2fpga = %u, loopperiod = %u",
              "SetExpoTimeInternal", rateFrame, rate, line_, wait, loop);
    // A long exposure stretches the frame 12 lines beyond it, within the
    // sensor's 24 bits of frame length.
    const FrameShutter fs = ApplyShutterRule(lines, rateFrame, {kFrameExtra, 0, kFrameExtra, kFrameExtra});
    const uint32_t shutter = fs.shutter, frame = std::min(fs.frameLength, kLongestFrame);
    shutter_ = shutter;
    frame_ = frame;
    RowList<21> rows(b_.Bracket(true), SensorByte(sensor::kShutter, shutter, 0),
                     SensorByte(sensor::kShutter, shutter, 1), SensorByte(sensor::kShutter, shutter, 2),
                     SensorByte(sensor::kFrameLength, frame, 0), SensorByte(sensor::kFrameLength, frame, 1),
                     SensorByte(sensor::kFrameLength, frame, 2), b_.Bracket(false));
    rows.Add(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)});
    rows.Add(RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)});
    rows.Add(RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(Ticks(kOffsetUs))});
    rows.Add(RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(wait >> 16)});
    rows.Add(RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(wait & 0xFFFF)});
    rows.Add(RegRow{ioboard::kLoopPeriodHigh, static_cast<uint16_t>(loop >> 16)});
    rows.Add(RegRow{ioboard::kLoopPeriodLow, static_cast<uint16_t>(loop & 0xFFFF)});
    rows.Add(RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(shutter >> 16)});
    rows.Add(RegRow{ioboard::kShutterLow, static_cast<uint16_t>(shutter & 0xFFFF)});
    if (s_.records) {
      AddTimeRows(rows, kTimeA, TimeATicks(s));
      AddTimeRows(rows, kTimeB, TimeBTicks(s));
      *out = SendBulkRows(cam_, rows);
      return true;
    }
    SendPairRows(cam_, rows);
    WriteTime(kTimeA, TimeATicks(s));
    *out = WriteTime(kTimeB, TimeBTicks(s));
    return true;
  }

  // In trigger mode the sensor is switched and one software-triggered
  // exposure of 50 us fired before the real exposure, gain and trigger
  // source come back; every mode ends with the frame memory flushed.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = [&] {
      if (s.triggerMode) {
        HRESULT hr = SetTrigger(b_, 1);
        if (hr < 0) return hr;
        CIoUsb& io = b_.Io();
        io.WriteTriggerSource(kSoftwareSource);
        b_.Camera().Expose(d_.startExposureUs);
        const RowList<4> burst(RegRow{ioboard::kTriggerCount, 2}, ioboard::kPulseRows[0], ioboard::kPulseRows[1],
                               ioboard::kPulseRows[2]);
        if ((hr = SendList(burst)) < 0) return hr;
        host::SleepMs(20);
        cam_.bWriteReg(ioboard::kTriggerCount, io.reg03);
        b_.Camera().ResendExposure();
        if ((hr = io.SetTriggerSource(io.triggerSource)) < 0) return hr;
      }
      return cam_.DdrFlush();
    }();
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    b_.SwitchWidthHeld(s.highBitDepth, [&] { ApplyBandwidth(s.bandwidth, true, s); });
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1);
    RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)});
    if (s_.records) rows.Add(RegRow{kSequencerGainHigh, 0});
    rows.Add(RegRow{b_.Desc().io.sequencer.gain, code});
    *hr = SendList(rows);
    return true;
  }

  // The later colour camera: the board's processor off while a still is
  // taken, on again after it; the others have no still switch of their own.
  bool StillBegins(Board&, bool entering, const SensorState&) override {
    if (!s_.colour || !s_.records) return false;
    ispOn_ = !entering;
    return true;
  }
  HRESULT StillSteps(Board&, const SensorState&) override {
    cam_.IspEn(ispOn_);
    return cam_.DdrFlush();
  }

  // I/O times A and B (slots 15 and 17) kept as the host sets them, written
  // as the frame derives them.
  bool WriteStrobeDelay(Board&, uint8_t which, uint32_t us, const SensorState& s, HRESULT* hr) override {
    if (which) {
      timeB_ = us;
      *hr = WriteTime(kTimeB, TimeBTicks(s));
    } else {
      timeA_ = us;
      *hr = WriteTime(kTimeA, TimeATicks(s));
    }
    return true;
  }

  // The sensor into (1) or out of (0) trigger operation, with the board's
  // trigger flag in the same list; the setting flag cleared 10 ms later.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    RowList<9> rows(Page(2, 0x00, 1), Page(2, 0x0C, 1), b_.Bracket(true), Page(6, 0x00, on));
    if (s_.triggerReadout) rows.Add(Page(4, 0x30, static_cast<uint8_t>(d_.triggerCode + 2 * on)));
    rows.Add(b_.Bracket(false));
    rows.Add(Page(2, 0x00, 0));
    rows.Add(RegRow{ioboard::kSensorTrigger, on});
    rows.Add(vantrel::Pause(10));
    const HRESULT hr = SendList(rows);
    if (hr < 0) return hr;
    const RegRow release = Page(2, 0x0C, 0);
    return cam_.bWriteReg(release.reg, release.value);
  }

 protected:
  HRESULT SendList(const RegRow* rows, uint16_t count) override { return Send(cam_, s_.records, rows, count); }
  using Board74Sensor::SendList;

  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = SendList(d_.main, d_.mainCount);
    if (hr < 0 || (hr = SendList(kClockSetup)) < 0) return hr;
    const RegRow width{ioboard::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)};
    RowList<11> level;
    if (s_.records)
      level.Add(width);
    else if ((hr = cam_.bWriteReg(width.reg, width.value)) < 0)
      return hr;
    for (const RegRow& r : kLevel) level.Add(r);
    if ((hr = SendList(level)) < 0) return hr;
    const RowList<5> mode(b_.Bracket(true), Page(2, 0x3C, 0x00), Page(2, 0xE2, 0x0C), Page(2, 0xE3, 0x0C),
                          b_.Bracket(false));
    SendList(mode);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    if (!s_.colour) {
      // The earlier revision writes these one by one, waiting on the host.
      if (!s_.records) return b_.Singles(kRunMono, static_cast<uint16_t>(std::size(kRunMono)));
      return SendList(kRunMono);
    }
    if ((hr = cam_.bWriteReg(kRun[0].reg, kRun[0].value)) < 0) return hr;
    host::SleepMs(25);
    if ((hr = cam_.bWriteReg(kRun[1].reg, kRun[1].value)) < 0) return hr;
    if ((hr = cam_.IspSetup(s_.bayer, s_.demosaic)) < 0) return hr;
    if ((hr = cam_.bWriteReg(kBoardRunning, 1)) < 0) return hr;
    return cam_.bWriteReg(kStartedFlag, 1);
  }

  bool UnitPackets(const SensorState&) override { return s_.records && cam_.fpgaVersion >= 0x0802; }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    minFrame_ = height_ + d_.minFrameMargin;
    DdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    const bool high = s.highBitDepth;
    baseLine_ = b_.Link() ? d_.linkLine[high][0] : d_.slowLine[0] * (high ? 2u : 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    const RowList<4> rows(b_.Bracket(true), SensorByte(sensor::kLineLength, line_, 0),
                          SensorByte(sensor::kLineLength, line_, 1), b_.Bracket(false));
    SendList(rows);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const uint32_t cw = w + (s_.records ? 8u : 16u), ch = h + 8u;
    const uint16_t crop = static_cast<uint16_t>(w / 4 + (!s_.records && s_.colour ? 1 : 0));
    const RowList<13> rows(Page(3, 0x04, 0x03), Page(3, 0x20, x & 0xFF), Page(3, 0x21, (x >> 8) & 0x1F),
                           Page(3, 0x22, y & 0xFF), Page(3, 0x23, (y >> 8) & 0x0F), Page(3, 0x24, cw & 0xFF),
                           Page(3, 0x25, (cw >> 8) & 0x1F), Page(3, 0x26, ch & 0xFF), Page(3, 0x27, (ch >> 8) & 0x0F),
                           RegRow{0x0800, crop}, RegRow{0x0900, h}, RegRow{0x0A00, d_.fullCropLeft},
                           RegRow{0x0B00, d_.fullCropTop});
    SendList(rows);
    DdrFrame(w, h, s);
    cam_.DdrFlush();
  }

 private:
  // The frame memory's list, then its packets.
  void DdrFrame(uint16_t w, uint16_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t bytes = uint32_t{w} * h * (high ? 2 : 1) + 4096;
    SendList(b_.FrameMemory(bytes));
    const bool units = UnitPackets(s);
    const PacketLayout p = units ? LayoutOf(PacketRule::kUnitsOf64, w, h, high ? 2 : 1)
                                 : LayoutOf(PacketRule::kRowPackets, w, h, high ? 2 : 1);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
    if (units) cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  // An I/O time's ticks: high word first, as a pair list on the earlier
  // revision, two single writes on the later.
  HRESULT WriteTime(uint16_t high, uint32_t ticks) {
    if (s_.records) return strobe::WritePair(cam_, high, ticks);
    const RowList<2> rows(RegRow{high, static_cast<uint16_t>(ticks >> 16)},
                          RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
    return SendPairRows(cam_, rows);
  }
  template <size_t N>
  static void AddTimeRows(RowList<N>& rows, uint16_t high, uint32_t ticks) {
    rows.Add(RegRow{high, static_cast<uint16_t>(ticks >> 16)});
    rows.Add(RegRow{static_cast<uint16_t>(high + 1), static_cast<uint16_t>(ticks & 0xFFFF)});
  }
  uint32_t TimeATicks(const SensorState& s) const {
    return strobe::StartDelayTicks(s.triggerMode != 0, timeA_, shutter_, line_, StrobeClocks());
  }
  uint32_t TimeBTicks(const SensorState& s) const {
    const strobe::Clocks c = StrobeClocks();
    return strobe::Ticks(strobe::EndDelayUs(s.triggerMode != 0, timeB_, frame_, line_, c), c.ioMHz);
  }

  const Sensor432aDesc& s_;
  uint32_t timeA_ = 0, timeB_ = 0;
  bool ispOn_ = true;  // the board's processor after the still switch under way
};

}  // namespace

ICam* NewSensor432aCamera(const Sensor432aDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  // Sharpening and denoise on the earlier revision's boards from FPGA
  // version 0x0300 on; the later revision has neither. The later colour
  // camera lists its processor's two words.
  SonyIoBoardDesc board = Board74IoBoardOf(BoardOf(sensor));
  const uint32_t filters = sensor.records ? 0 : devcap::kHwUsm | devcap::kDenoise;
  board.caps = {kIoBoardCaps | devcap::kLoopTrigger, filters, 0x0300, true};
  if (sensor.colour && sensor.records) {
    board.words = kIspWords;
    board.wordCount = 2;
  }
  const UsbCameraParts parts = BoardThenSensor([board](CUsb& usb) { return NewSonyIoBoard(usb, board); },
                                               [&sensor](SonyIoLineBoard& b) -> std::unique_ptr<vantrel::Sensor> {
                                                 return std::make_unique<Sensor432a>(sensor, b);
                                               });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
