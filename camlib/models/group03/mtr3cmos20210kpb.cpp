// MTR3CMOS20210KPB: a colour 4496 x 4496 sensor (chip 0x1291, binned 2 x 2
// in the sensor to 2240 x 2240) on the board whose shared bodies are in
// mtr3cmos20210kpb.h: frame timing on the board at 74.25 MHz, a precise
// frame rate, a line time that follows the bandwidth, burst trigger and an
// exposure sequencer, the board's ISP demosaicing. It has no conversion
// gain, black level or thermometer. Its mode programs are known only by
// their ends and the rows in which the two modes differ: the camera runs
// against the simulator only.
#include "models/group03/mtr3cmos20210kpb.h"

#include <cmath>
#include <iterator>

#include "models/group03/factories.h"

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

HRESULT WriteDdrFrame(CSonyCmos& cam, uint16_t w, uint16_t h, bool high, bool realtime, uint16_t* slots) {
  const DdrLayout d = DdrLayoutOf(w, h, high);
  if (slots) *slots = d.slots;
  const uint32_t all = uint32_t{d.slots} * d.slotBytes;
  BulkList memory(kBoardTarget);
  memory.B(0xB600, realtime ? 0 : d.slots).B(0xB800, d.slotBytes & 0xFFF8).B(0xBA00, d.slotBytes >> 16);
  memory.B(0xBC00, all & 0xFFFF).B(0xBE00, all >> 16);
  SendBulk(cam, memory);
  BulkList packets(kBoardTarget);
  packets.B(0x5A00, d.words % 64).B(0x5C00, (d.words / 64) & 0xFFFF).B(0x5E00, (d.words / 64) >> 16);
  return SendBulk(cam, packets);
}

}  // namespace board1291

namespace {

// Sensor register `reg` (16-bit address) = `data` through the board's bridge.
constexpr RegRow Sen(uint16_t reg, uint8_t data) {
  return Page(static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), data);
}

// The rows in which the full and the binned mode differ, in list order:
// {register, full, binned}.
constexpr uint16_t kModeRows[15][3] = {
    {0x023C, 0x01, 0x09}, {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x11, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02D4, 0x34, 0x4C}, {0x02D5, 0x12, 0x09}, {0x02D8, 0x2F, 0xD1}, {0x02D9, 0x01, 0x00}, {0x02E2, 0x08, 0x0C},
    {0x02E3, 0x10, 0x14}, {0x02E6, 0x18, 0x20}, {0x0721, 0xC9, 0x65}, {0x0746, 0x32, 0x19}, {0x0810, 0xFF, 0x00}};
constexpr RegRow kModeFirst[] = {Sen(0x0214, 0x0A), Sen(0x0215, 0x22), Sen(0x0216, 0xB1),
                                 Sen(0x0218, 0x3F), Sen(0x0219, 0x04), Sen(0x021B, 0x3A)};
constexpr RegRow kModeLast[] = {Sen(0x1AA4, 0x83), Sen(0x1AA8, 0x84), Sen(0x1AAC, 0x85),
                                Sen(0x1AB4, 0x83), Sen(0x1AB8, 0x84), Sen(0x1ABC, 0x85)};
// Each mode's list holds 351 records; the 324 not known here sit between
// the known ones (how many in each gap is not known either).
constexpr uint16_t kModeGaps[4] = {8, 60, 80, 176};  // before 0x023C, 0x02D0, 0x0721 and the last rows
constexpr uint16_t kModeRecords = 351;
static_assert(std::size(kModeFirst) + std::size(kModeRows) + std::size(kModeLast) + kModeGaps[0] + kModeGaps[1] +
                      kModeGaps[2] + kModeGaps[3] ==
                  kModeRecords,
              "a mode list's records");

constexpr uint16_t kFull = 4496;

class Mtr3cmos20210kpb : public Board1291<Mtr3cmos20210kpb> {
  using Base = Board1291<Mtr3cmos20210kpb>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(board1291::kOpen.id, 104.727);
  static constexpr double kIoClockScale = 74.25;
  static constexpr Board1291Desc kBoard = {
      {kBoardTarget, 128, 32, false, false, false, 1200, kFull, 1},
      kFull,
      {74.25, 742500000, 74.25, 2, 12},
      4224,
      {16, 16, kAllResolutions, 0, 0, 128, 32, false},
      {{{781, 2496}, {395, 1200}}, {{7810, 24960}, {3950, 12000}}},
      {{500, 2000}, {6000, 24000}}};

  Mtr3cmos20210kpb(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(model, cfg, path) {}

  // The sample width, the mode and its window, out of standby, the stream
  // free, then the board's ISP.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable();
    const RegRow run[] = {Sen(0x07B4, 0x00), Sen(0x07B5, 0x00), Sen(0x0C00, 0xC1), Sen(0x0200, 0x00)};
    if ((hr = SendBulkRows(*this, run)) < 0) return hr;
    host::SleepMs(50);
    bWriteReg(boardio::kFrameCounter, 0xFFFF);
    bWriteReg(ioboard::kStream, 1);
    return IspSetup(4, 1);
  }

  // Binned, the board crops what the sensor sends; at full resolution the
  // sensor reads the window's rows (held while they change), the board
  // crops the columns.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const RegRow width{0x0800, static_cast<uint16_t>(w / 4)}, height{0x0900, h};
    if (Resolution() == 1) {
      const RowList<5> rows(Sen(0x0304, 0x00), width, height, RegRow{0x0A00, static_cast<uint16_t>(x / 4)},
                            RegRow{0x0B00, static_cast<uint16_t>(y + 73)});
      SendBulkRows(*this, rows);
      return S_OK;
    }
    const auto top = static_cast<uint16_t>(y + 20), rows = static_cast<uint16_t>(h + 80);
    const RowList<15> list(Sen(0x0234, 1), Sen(0x0304, 0x03), Sen(0x0320, 0x00), Sen(0x0321, 0x00),
                           Sen(0x0322, top & 0xFF), Sen(0x0323, (top >> 8) & 0x1F), Sen(0x0324, 0xA0),
                           Sen(0x0325, 0x11), Sen(0x0326, rows & 0xFF), Sen(0x0327, (rows >> 8) & 0x1F),
                           Sen(0x0234, 0), width, height, RegRow{0x0A00, static_cast<uint16_t>(x / 4 + 2)},
                           RegRow{0x0B00, 104});
    SendBulkRows(*this, list);
    return S_OK;
  }

 protected:
  void WriteModeTable() override {
    const unsigned column = Resolution() == 1 ? 2 : 1;
    const auto row = [column](unsigned i) { return Sen(kModeRows[i][0], static_cast<uint8_t>(kModeRows[i][column])); };
    RowList<std::size(kModeFirst) + std::size(kModeRows) + std::size(kModeLast) + 4> list;
    for (const RegRow& r : kModeFirst) list.Add(r);
    list.Add(Unknown(kModeGaps[0]));
    list.Add(row(0));
    list.Add(Unknown(kModeGaps[1]));
    for (unsigned i = 1; i < 12; ++i) list.Add(row(i));
    list.Add(Unknown(kModeGaps[2]));
    for (unsigned i = 12; i < 15; ++i) list.Add(row(i));
    list.Add(Unknown(kModeGaps[3]));
    for (const RegRow& r : kModeLast) list.Add(r);
    bWriteReg(0x0400, 0);
    SendBulkRows(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return Resolution() == 0 ? winH_ + 180 : 2380; }
};

}  // namespace

ICam* CreateMtr3cmos20210kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20210kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
