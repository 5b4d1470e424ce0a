// The sensor of the square 4496 x 4496 sensor on the 74.25 MHz I/O-line
// board on the generic camera, compiled once, running a model's description
// (sensor_4496_desc.h):
// the sensor's programs and the stream started by the start-up, the timing
// pair that follows the line length, the exposure counted from a fixed
// offset (in trigger mode the sensor's delay) with, on the later board, the
// strobe delays derived from it, the sensor's trigger switch, the readout
// modes, their windows and the still switch. The board's first generation
// takes the same programs as register pairs, its own registers and single
// writes where the later one has lists.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/common/board7425_sensor.h"
#include "models/common/sensor_4496_desc.h"
#include "models/common/sensor_541a.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace sensor4496 {
namespace {

constexpr SonyIoSensor kSensor = board7425::Sensor(kChipId, 0x34);

// The board: line bases at 100 % by link, depth and mode, the shortest
// frame the window's height + 120 lines (2340 reduced), three modes of the
// sensor's own; the frame memory's packets counted per row; the sensor's
// latched thermometer, its count in the board's 0x1294.
// clang-format off
constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true, kSensor, kFullSize, kFullSize, 914, 10, 120, 2340, 165, 2350, {{914, 492}, {1828, 894}},
                     {10124, 4982}, 0, 0, 0, 0, {{0, 0}, {0, 0}}, nullptr, 0};
  d.binning = false;
  d.rowPackets = true;
  d.latchedThermometer = latchedthermometer::kThermometer;  // the later board keeps the count
  return board7425::Board(d);
}();
// clang-format on

// The board's first generation: its chip and version words in 0xFFFF and
// 0xFEFF, register pairs for lists, the stream stopped around a trigger
// switch, the burst's pulse as single writes, its own sequencer, packet
// and thermometer registers, the host's strobe delays as set.
constexpr IoBoard74Desc kFirstBoard = [] {
  IoBoard74Desc d = kBoard;
  d.sensor.open.reg = firstreg::kChipRegister;
  d.sensor.open.fpgaVersionRegister = firstreg::kVersionRegister;
  d.sensor.sequencer = {firstreg::kSequencerGain, firstreg::kSequencerTimeHigh, firstreg::kSequencerTimeLow};
  d.pairLists = true;
  d.stopsStream = true;
  d.pulseAsTable = true;
  d.packetTailRegister = firstreg::kPacketTail;
  d.packetsRegister = firstreg::kPackets;
  d.keptStrobes = false;
  d.latchedThermometer = latchedthermometer::CountIn(firstreg::kThermometer);
  return d;
}();
// The later board with the host's strobe delays as set.
constexpr IoBoard74Desc kBoardDelaysAsSet = [] {
  IoBoard74Desc d = kBoard;
  d.keptStrobes = false;
  return d;
}();

// What a board generation gives the camera: its registers, the shortest
// shutter and the readout lines beyond the width at full resolution, its
// capabilities, and whether it takes the first generation's forms.
struct Generation {
  uint16_t readoutMode, smallestMode, smallestGate;
  uint16_t cropWidth, cropHeight, cropLeft, cropTop;
  uint32_t fullShutter, fullReadoutMargin;
  uint32_t caps;
  bool first;
};
constexpr Generation kLater = {reg::kReadoutMode,
                               reg::kSmallestMode,
                               reg::kSmallestGate,
                               reg::kCropWidth,
                               reg::kCropHeight,
                               reg::kCropLeft,
                               reg::kCropTop,
                               10,
                               165,
                               kIoBoardCaps | devcap::kLoopTrigger | devcap::kOemId,
                               false};
constexpr Generation kFirst = {firstreg::kReadoutMode,
                               firstreg::kSmallestMode,
                               firstreg::kSmallestGate,
                               firstreg::kCropWidth,
                               firstreg::kCropHeight,
                               firstreg::kCropLeft,
                               firstreg::kCropTop,
                               12,
                               120,
                               kIoBoardCaps | devcap::kLoopTrigger,
                               true};

// The exposure's rows through the loop period: all the first board takes.
constexpr uint16_t kFirstExposureRows = 15;

constexpr board7425::StartUp kMonoStart = {10, {Rows(kProgram1), Rows(kProgram2), Rows(kProgram3)}, Rows(kStartList)};
// The colour board's start-up also sets up its ISP.
constexpr board7425::StartUp kColourStart = {
    10, {Rows(kProgram1), Rows(kProgram2), Rows(kProgram3)}, Rows(kStartList), 1};
// A start-up that goes on whatever the sensor's switch into trigger mode gave.
constexpr board7425::StartUp kUncheckedStart = {
    10, {Rows(kProgram1), Rows(kProgram2), Rows(kProgram3)}, Rows(kStartList), 0, false, false, true};
// ... on a colour camera, the ISP set up after it, its result not looked at.
constexpr board7425::StartUp kUncheckedColourStart = [] {
  board7425::StartUp s = kUncheckedStart;
  s.ispDemosaic = 1;
  s.ispResultIgnored = true;
  return s;
}();
// The first board's: the first program without the board's pause (its last
// row), the host waiting instead; the start list as single writes.
static_assert(kProgram1[std::size(kProgram1) - 1].reg == 0xFFFF, "the first program ends with the board's pause");
constexpr board7425::StartUp kFirstStart = {
    10,
    {{kProgram1, static_cast<uint16_t>(std::size(kProgram1) - 1)}, Rows(kProgram2), Rows(kProgram3)},
    Rows(kFirstStartList),
    0,
    false,
    false,
    true,
    10,
    true};

// ... with the ISP set up at its end (demosaic 1), its result not looked at.
constexpr board7425::StartUp kFirstIspStart = [] {
  board7425::StartUp s = kFirstStart;
  s.ispDemosaic = 1;
  s.ispResultIgnored = true;
  return s;
}();

// The two words of the board's ISP a colour camera lists, both all ones.
constexpr uint16_t kIspWords[] = {0xFFFF, 0xFFFF};

const Generation& GenerationOf(const Sensor4496Desc& d) { return d.board == Board4496::kFirst ? kFirst : kLater; }

// The sensor that runs every 4496 x 4496 description on the board `b` with
// the start-up `start`; no model carries code of its own on it.
class Sensor4496 final : public Board7425Sensor {
 public:
  Sensor4496(const Sensor4496Desc& desc, const IoBoard74Desc& b, const board7425::StartUp& start,
             SonyIoLineBoard& board)
      : Board7425Sensor(b, start, board, std::make_unique<Board74Steps>(board, b)), d_(desc), g_(GenerationOf(desc)) {
    shutter_ = g_.fullShutter;
    readout_ = kFullSize + g_.fullReadoutMargin;
    minFrame_ = 4616;
  }

  // The exposure counts from a fixed offset (3 us; in trigger mode the
  // sensor's delay); on the later board the strobe delays follow from the
  // shutter and frame.
  bool WriteExposure(vantrel::Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint8_t mode = Mode(s);
    // The highest rate from the readout the last exposure left.
    const uint32_t precise = s.preciseRate;
    uint32_t highest = 0;
    if (d_.rateUpToHighest) MaxFrameRate(s, &highest);
    const uint32_t rate = d_.rateUpToHighest ? std::min(precise, highest) : precise;
    readout_ = mode ? 2350 : width_ + g_.fullReadoutMargin;
    const uint32_t offset = Offset(time, s);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, board7425::kClockMHz), mode ? 14 : g_.fullShutter, rate, s);
    RowList<21> rows = ExposureRows7425(board74::Ticks(t), board74::Ticks(offset), ioboard::kFramePeriodHigh, rate);
    if (g_.first) {
      *hr = b_.Send(rows.data(), kFirstExposureRows);
      return true;
    }
    const strobe::FrameLines frame = StrobeFrame(s);
    const uint32_t delay0 = delays_.TicksOf(0, frame, StrobeClocks()),
                   delay1 = delays_.TicksOf(1, frame, StrobeClocks());
    rows.Add(RegRow{reg::kStrobeDelay0High, High(delay0)});
    rows.Add(RegRow{reg::kStrobeDelay0Low, Low(delay0)});
    rows.Add(RegRow{reg::kStrobeDelay1High, High(delay1)});
    rows.Add(RegRow{reg::kStrobeDelay1Low, Low(delay1)});
    *hr = b_.Send(rows);
    return true;
  }

  // The new setting stored: where skipping is offered, the reduced mode's
  // sensor and board rows, then the region again.
  bool BinSkip(vantrel::Board& board, int32_t skip, const SensorState& s, const SpeedAgain& speed,
               HRESULT* hr) override {
    if (!d_.skipped.code) return Board7425Sensor::BinSkip(board, skip, s, speed, hr);
    const uint8_t mode = Mode(s);
    const Readout4496& r = Reduced(s);
    const RegRow sensorMode = Sen(sensor::kReadoutCode, r.code);
    if (mode == 1) {
      SendGroup(RowList<2>(RegRow{SmallestMode(), 0}, sensorMode));
    } else if (mode == 2) {
      SendGroup(RowList<3>(sensorMode, RegRow{SmallestMode(), 1}, RegRow{SmallestGate(), r.gate}));
    }
    cam_.RewriteRoi();
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole mode); the sensor's column start
  // counts from the right edge wherever the sensor crops the columns.
  bool WriteWindow(vantrel::Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = WriteWindowOf(rect, !SensorColumns(s), s);
    return true;
  }

  // The camera object names the still resolution on the way in and out.
  // Where the bins add their pixels, the exposure on the way in is scaled
  // by the modes' pixel counts, so the still keeps the preview's
  // brightness; on the way back the camera's own is sent. With the board's
  // ISP, or on the first board, the pipeline sends exposure and gain
  // unscaled, and a raw still has the ISP off.
  bool OwnStill() const override { return true; }
  HRESULT StillSteps(vantrel::Board&, const SensorState& s) override {
    if (d_.isp || g_.first) {
      return SwitchMode(s, [&] {
        b_.Camera().ResendExposure();
        sensor541a::RunAfterModeChange(cam_);
        if (d_.isp) cam_.IspEn(!RawStill());
      });
    }
    return SwitchStill(
        s, [&](uint8_t mode) { return BinFactor(mode, s); }, [this] { sensor541a::RunAfterModeChange(cam_); });
  }

  HRESULT SetTrigger(vantrel::Board&, uint8_t on) override {
    const RowList<7> rows = sensor541a::TriggerSwitchRows(on);
    return g_.first ? b_.Singles(rows) : b_.Send(rows);
  }

  bool SequencerExpoTime(vantrel::Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = SequencerEntry(index, board74::Ticks(time - Offset(time, s)));
    return true;
  }

 protected:
  // The readout mode's list: the readout code, the mode rows at the current
  // mode's values, the description's extra rows in the reduced modes, the
  // board's mode (0, 1 or 3; the smallest mode and its gate only in the
  // smallest); its result not looked at. The first board takes a reduced
  // mode's readout code, and the 4 x 4 mode's gate, as single writes around
  // the list. Then the mode's whole window.
  void SendMode(const SensorState& s) override {
    const uint8_t mode = Mode(s);
    const Readout4496& r = Reduced(s);
    const RegRow code = Sen(sensor::kReadoutCode, mode == 0 ? 0x01 : r.code);
    const RegRow gate{SmallestGate(), mode == 2 ? r.gate : uint16_t{0}};
    const bool singles = g_.first && mode && !d_.wholeModeList;
    RowList<kModeListRows> list;
    if (singles)
      cam_.bWriteReg(code.reg, code.value);
    else
      list.Add(code);
    for (uint8_t i = 0; i < d_.modeRowCount; ++i) {
      const ModeRow& m = d_.modeRows[i];
      list.Add(Sen(m.reg, mode ? m.reduced : m.full));
    }
    if (mode)
      for (uint8_t i = 0; i < d_.reducedExtraCount; ++i) list.Add(d_.reducedExtra[i]);
    list.Add(RegRow{g_.readoutMode, mode == 2 ? uint16_t{3} : uint16_t{mode}});
    list.Add(RegRow{SmallestMode(), mode == 2 ? uint16_t{1} : uint16_t{0}});
    if (!(singles && mode == 2)) list.Add(gate);
    b_.Send(list);
    if (singles && mode == 2) cam_.bWriteReg(gate.reg, gate.value);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Mode(s);
    const RegRow width{g_.cropWidth, static_cast<uint16_t>(w / 4)}, height{g_.cropHeight, h};
    if (mode == 0) {
      // The sensor reads 16 columns and 80 rows more than the window; where
      // it does not crop the columns it reads them all and the board crops.
      const bool columns = d_.fullSensorColumns;
      const RegRow left{g_.cropLeft, static_cast<uint16_t>(columns ? 2 : x / 4 + 2)};
      b_.Send(SensorCrop<13>(columns ? x : 0, y, columns ? w + 16u : kFullSize + 16u, h + 80u, width, height, left,
                             RegRow{g_.cropTop, d_.fullCropTop}));
    } else {
      const Readout4496& r = Reduced(s);
      const uint16_t cropLeft = r.cropLeft[mode - 1], cropTop = r.cropTop[mode - 1];
      const RegRow off = Sen(sensor::kCrop, 0x00), offB = Sen(sensor::kCropB, 0x00);  // the sensor sends all
      // Where the board alone crops, its window in the 4 x 4 mode may count
      // a multiple of the output.
      const uint32_t k = mode == 2 ? d_.smallestBoardScale : 1;
      const RegRow left{g_.cropLeft, static_cast<uint16_t>(k * x / 4 + cropLeft)};
      const RegRow top{g_.cropTop, static_cast<uint16_t>(k * (y + cropTop))};
      const RegRow boardWidth{g_.cropWidth, static_cast<uint16_t>(k * w / 4)};
      const RegRow boardHeight{g_.cropHeight, static_cast<uint16_t>(k * h)};
      if (r.window == ReducedWindow::kSensorBins) {
        const uint32_t g = mode == 2 ? 2 : 1;
        b_.Send(SensorCrop<11>(g * x, g * y, g * w + 16, g * h + 40, width, height));
        cam_.bWriteReg(g_.cropLeft, cropLeft);
        cam_.bWriteReg(g_.cropTop, cropTop);
      } else if (r.window == ReducedWindow::kBoardSingles) {
        SendGroup(RowList<4>(off, offB, boardWidth, boardHeight));
        cam_.bWriteReg(left.reg, left.value);
        cam_.bWriteReg(top.reg, top.value);
      } else {
        for (const RegRow& row : {off, offB}) cam_.bWriteReg(row.reg, row.value);
        b_.Send(RowList<4>(boardWidth, boardHeight, left, top));
      }
    }
    SetDdrFrame(w, h, s);
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    if (mode == 0) {
      minFrame_ = height_ + 120;
      return WriteLine(percent, apply, false, kFullPairs, static_cast<uint8_t>(std::size(kFullPairs)), s);
    }
    const Readout4496& r = Reduced(s);
    minFrame_ = r.minFrame ? r.minFrame : (mode == 2 ? 2 * height_ : height_) + 100;
    return WriteLine(percent, apply, true, d_.reducedPairs, d_.reducedPairCount, s);
  }

 private:
  // The mode list's rows: code, mode rows, extras, the board's three.
  static constexpr size_t kModeListRows = 32;

  // Three modes: full and the two reduced.
  uint32_t Modes() const override { return 3; }
  uint8_t Mode(const SensorState& s) const { return static_cast<uint8_t>(ModeIndex(s)); }
  // The binning registers: the board's, or the description's own.
  uint16_t SmallestMode() const { return d_.smallestModeRegister ? d_.smallestModeRegister : g_.smallestMode; }
  uint16_t SmallestGate() const { return d_.smallestGateRegister ? d_.smallestGateRegister : g_.smallestGate; }
  // The readout of the reduced modes now chosen.
  const Readout4496& Reduced(const SensorState& s) const { return d_.skipped.code && s.skip ? d_.skipped : d_.reduced; }
  bool SensorColumns(const SensorState& s) const {
    return Mode(s) == 0 ? d_.fullSensorColumns : Reduced(s).window == ReducedWindow::kSensorBins;
  }
  // The pixels a mode adds into one.
  uint32_t BinFactor(uint8_t mode, const SensorState& s) const {
    return !Reduced(s).sums || mode == 0 ? 1 : mode == 1 ? 4 : 16;
  }

  // A small group of writes: one list on the later board, single writes on
  // the first (each sent whatever the one before gave).
  template <size_t N>
  void SendGroup(const RowList<N>& rows) {
    if (!g_.first) {
      b_.Send(rows);
      return;
    }
    for (const RegRow& row : rows) cam_.bWriteReg(row.reg, row.value);
  }

  // The sensor's crop from (x, y), `cw` x `ch` on the sensor, then `more`.
  template <size_t N, typename... More>
  static RowList<N> SensorCrop(uint32_t x, uint32_t y, uint32_t cw, uint32_t ch, const More&... more) {
    return RowList<N>(Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, x & 0xFF),
                      Sen(sensor::kWindowLeft + 1, (x >> 8) & 0x1F), Sen(sensor::kWindowTop, y & 0xFF),
                      Sen(sensor::kWindowTop + 1, (y >> 8) & 0x1F), Sen(sensor::kWindowWidth, cw & 0xFF),
                      Sen(sensor::kWindowWidth + 1, (cw >> 8) & 0x1F), Sen(sensor::kWindowHeight, ch & 0xFF),
                      Sen(sensor::kWindowHeight + 1, (ch >> 8) & 0x1F), more...);
  }

  // The line length at `percent` of the mode's full-speed line (its
  // 8-bit value doubled at high bit depth on USB 2.0), written held with
  // the sensor's timing pairs from `pairs`; with `apply` the precise rate
  // is reached again.
  HRESULT WriteLine(uint32_t percent, bool apply, bool reduced, const TimingPair* pairs, uint8_t count,
                    const SensorState& s) {
    const bool high = s.highBitDepth;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    const IoBoard74Desc& b = Board74Sensor::d_;
    baseLine_ = b_.Link() ? b.linkLine[high][reduced] : b.slowLine[reduced] * (high ? 2u : 1u);
    const uint32_t line = line_ = LineAtBandwidth(baseLine_, percent);
    const TimingPair p = PairFor(pairs, count, line);
    RowList<13> rows(b_.Bracket(true), Sen(sensor::kLineLength, line & 0xFF),
                     Sen(sensor::kLineLength + 1, (line >> 8) & 0xFF), b_.Bracket(false));
    for (const uint16_t pair : sensor::kTimingPairs) {
      rows.Add(Sen(pair, sensor::kTimingPairLead));
      rows.Add(Sen(static_cast<uint16_t>(pair + 2), p.low));
      rows.Add(Sen(static_cast<uint16_t>(pair + 3), p.high));
    }
    const HRESULT hr = b_.Send(rows);
    if (hr < 0) return hr;
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The exposure's offset, below the exposure: 3 us, or in trigger mode the
  // sensor's delay of 2 lines (4 in the reduced modes) plus 2.46 us.
  uint32_t Offset(uint32_t time, const SensorState& s) const {
    const uint32_t lines = Mode(s) ? 4 : 2;
    return board7425::Below(
        s.triggerMode ? static_cast<uint32_t>(std::trunc(line_ * lines / board7425::kClockMHz + 2.46)) : 3, time);
  }

  const Sensor4496Desc& d_;
  const Generation& g_;
};

}  // namespace
}  // namespace sensor4496

ICam* NewSensor4496Camera(const Sensor4496Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  using namespace sensor4496;
  const bool first = desc.board == Board4496::kFirst;
  const IoBoard74Desc& b = first ? kFirstBoard : desc.asFirstBoard ? kBoardDelaysAsSet : kBoard;
  const board7425::StartUp& start = first && desc.startIsp          ? kFirstIspStart
                                    : first                         ? kFirstStart
                                    : desc.isp && desc.asFirstBoard ? kUncheckedColourStart
                                    : desc.isp                      ? kColourStart
                                    : desc.asFirstBoard             ? kUncheckedStart
                                                                    : kMonoStart;
  // The generation's capabilities; the board's ISP words on a colour camera.
  SonyIoBoardDesc board = Board74IoBoardOf(b);
  board.caps = {GenerationOf(desc).caps, 0, 0, b.capsFromBoard};
  if (desc.isp) {
    board.words = kIspWords;
    board.wordCount = 2;
  }
  const UsbCameraParts parts = BoardThenSensor([board](CUsb& usb) { return NewSonyIoBoard(usb, board); },
                                               [&desc, &b, &start](SonyIoLineBoard& io) -> std::unique_ptr<Sensor> {
                                                 return std::make_unique<Sensor4496>(desc, b, start, io);
                                               });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
