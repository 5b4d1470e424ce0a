// MTR3CMOS08290KPA: a colour 3840 x 2160 sensor of 2.0 um pixels (chip
// 0x678A, binned 2 x 2 to 1920 x 1080) with a conversion-gain switch and a
// black level, on the I/O-line board with 74.25 MHz timing: burst trigger,
// exposure sequencer, precise frame rate and line times from the
// bandwidth. Both resolutions are stills too. Its gain code always counts
// from the sensor's high conversion gain. Its second start program is known
// only by its ends: the camera runs against the simulator only.
#include <cmath>
#include <iterator>

#include "device/pl_base.h"
#include "models/common/io_cg_board.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

constexpr BulkRecord kProgram1[] = {S(0x3014, 0x00), S(0x3015, 0x03), BulkPause(10)};
// 322 records; the 313 between these are not known here.
constexpr BulkRecord kProgram2[] = {S(0x3460, 0x22), S(0x3A02, 0x7A), S(0x3A10, 0xEC), S(0x3A12, 0x71),
                                    S(0x3A14, 0xDE), BulkUnknown(313),  S(0x47C0, 0x32), S(0x47C1, 0x01),
                                    S(0x47C2, 0x3E), S(0x47C3, 0x01)};
constexpr BulkRecord kProgram3[] = {S(0x3000, 0x01), S(0x3020, 0x00), S(0x3021, 0x00), S(0x30DC, 0x00),
                                    S(0x30DD, 0x00), S(0x3000, 0x00), BulkPause(20)};

// The readout rows: {register, full resolution, binned}.
constexpr uint16_t kModeRows[49][3] = {
    {0x3018, 0x04, 0x04}, {0x301A, 0x00, 0x00}, {0x301B, 0x00, 0x01}, {0x3022, 0x01, 0x00}, {0x3023, 0x01, 0x01},
    {0x3040, 0x03, 0x03}, {0x306B, 0x00, 0x00}, {0x355A, 0x64, 0x64}, {0x3A64, 0x00, 0x00}, {0x3C37, 0x10, 0x10},
    {0x3CF2, 0xFF, 0xFF}, {0x3CF3, 0x03, 0x03}, {0x3CF4, 0x00, 0x00}, {0x3EB4, 0x0B, 0x0B}, {0x3EB5, 0x02, 0x02},
    {0x3EB6, 0x4D, 0x4D}, {0x3EB7, 0x42, 0x42}, {0x3F24, 0x10, 0x10}, {0x3F4C, 0x00, 0x00}, {0x4420, 0x0B, 0x0B},
    {0x4421, 0x02, 0x02}, {0x4422, 0x4D, 0x4D}, {0x4423, 0x0A, 0x0A}, {0x44A4, 0x2C, 0x2C}, {0x44A6, 0x2C, 0x2C},
    {0x44A8, 0x2C, 0x2C}, {0x44AA, 0x2C, 0x2C}, {0x44B4, 0x2C, 0x2C}, {0x44B6, 0x2C, 0x2C}, {0x44B8, 0x2C, 0x2C},
    {0x44BA, 0x2C, 0x2C}, {0x44C4, 0x2C, 0x2C}, {0x44C6, 0x2C, 0x2C}, {0x44C8, 0x2C, 0x2C}, {0x453D, 0x1B, 0x1B},
    {0x453E, 0x1B, 0x1B}, {0x453F, 0x15, 0x15}, {0x4540, 0x15, 0x15}, {0x4541, 0x15, 0x15}, {0x4542, 0x15, 0x15},
    {0x4543, 0x15, 0x15}, {0x4544, 0x15, 0x15}, {0x4549, 0x01, 0x01}, {0x454A, 0x01, 0x01}, {0x454B, 0x06, 0x06},
    {0x454D, 0x06, 0x06}, {0x454E, 0x06, 0x06}, {0x454F, 0x06, 0x06}, {0x4550, 0x06, 0x06}};

constexpr SonyBulkSensor kSensor = {kTarget, 304, 32, true, true, false, 1000, 2160, 1};

class Mtr3cmos08290kpa : public IoCgBoard<Mtr3cmos08290kpa> {
 public:
  static constexpr uint16_t kChipId = 0x678A;
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 100.0);
  // The chip polled every 100 ms, then the board's version byte and its
  // FPGA version word.
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};
  static constexpr double kIoClockScale = 74.25;
  static constexpr IoCgBoardDesc kDesc = {
      {74.25, 742500000, 74.25, 6, 6}, {{770, 1360}, {500, 660}}, {6600, 5000}, {1, 2}, {100, 180}, {10, 4},
      {38, 18}, 48};

  Mtr3cmos08290kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : IoCgBoard(kSensor, 2250, 500, model, cfg, path) {}

  // The sensor woken in standby, programmed, its readout, window and black
  // level set; then the board's processor and the stream.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    host::SleepMs(10);
    bWriteSonyI2C(0x3002, 0x01);
    bWriteSonyI2C(0x3000, 0x01);
    HRESULT hr;
    if ((hr = SendBulk(*this, kProgram1, std::size(kProgram1))) < 0 ||
        (hr = SendBulk(*this, kProgram2, std::size(kProgram2))) < 0)
      return hr;
    bWriteReg(0x0C00, 0);
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = SendBulk(*this, kProgram3, std::size(kProgram3))) < 0) return hr;
    // The kept level counts 12 bits; the sensor takes it at 8.
    WriteBlackLevel(static_cast<uint16_t>(Pl().blackLevel >> 4));
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(0xEE00, 1);
  }

 protected:
  void WriteModeTable() override {
    const unsigned column = Binned() ? 2 : 1;
    bWriteReg(0x0400, Binned() ? 1 : 0);
    BulkList list = List();
    for (const auto& r : kModeRows) list.S(r[0], r[column]);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // 0.3 dB steps from the sensor's high conversion gain.
  uint16_t GainCode(uint16_t gain) override {
    const double code = 66.66666666666667 * std::log10(gain * 0.0167);
    return code <= 0 ? 0 : static_cast<uint16_t>(code);
  }
};

}  // namespace

ICam* CreateMtr3cmos08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
