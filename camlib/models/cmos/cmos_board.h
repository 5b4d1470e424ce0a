// The CMOS-board models: one sensor register map (16-bit addresses, 8-bit
// data) behind a board that times lines and frames, crops the picture and
// gates the stream. A model is first a constexpr CmosSensor; CmosBoard
// implements exposure, gain, speed, the window, open, start-up and stop from
// it, and a model class overrides an operation only where its formula
// differs. A model without such an operation needs no class of its own:
// CmosModel<its description> is its camera.
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/catalogue.h"
#include "models/cmos/cmos.h"
#include "usb/pl_usb.h"

namespace vantrel {

// Board registers of these models.
namespace cmosreg {
constexpr uint16_t kBitDepth = 0x0200;
constexpr uint16_t kFrameLengthHigh = 0x4000;
constexpr uint16_t kFrameLengthLow = 0x5000;
constexpr uint16_t kLineLength = 0x8000;
constexpr uint16_t kRealtime = 0xB000;
}  // namespace cmosreg

// A table indexed by resolution; indexes beyond it take its last row.
template <typename T>
struct ByResolution {
  const T* rows = nullptr;
  uint8_t count = 0;

  constexpr ByResolution() = default;
  template <size_t N>
  constexpr ByResolution(const T (&table)[N]) : rows(table), count(static_cast<uint8_t>(N)) {}
  const T& operator[](uint32_t res) const { return rows[res < count ? res : count - 1u]; }
};

// Line length in clocks of the pixel clock by speed index: bySpeed[i] below
// `count`, `other` for every index beyond.
struct LineTable {
  const uint16_t* bySpeed;
  uint8_t count;
  uint16_t other;
};
template <size_t N>
constexpr LineTable Lines(const uint16_t (&bySpeed)[N], uint16_t other) {
  return {bySpeed, static_cast<uint8_t>(N), other};
}

// How the board reaches the sensor's registers.
enum class SensorBus : uint8_t {
  kDirect,  // the family's sensor write (request 0x0B)
  kBridge,  // the board's bridge registers (Bridge())
};

// How a resolution's window reaches the device: the sensor reads only the
// window and the board crops from a fixed start; or the sensor reads its
// whole frame and the board crops the window out of it, from the start plus
// the window's corner.
struct WindowRule {
  bool sensorWindows;
  uint16_t cropLeft, cropTop;
};

// The sensor's window registers: each value's low byte, its high byte in the
// register after it.
struct SensorWindow {
  RegRow lead;  // written before the window (register 0: none)
  uint16_t top, height, left, width;
  uint8_t rowMask, columnMask;     // the high bytes' fields
  uint16_t firstRow, firstColumn;  // the sensor row and column of the picture's corner
};

// The board's crop registers.
struct BoardCrop {
  uint16_t width, height, left, top;
  uint8_t widthUnit;  // pixels per unit of the width register
  ProgramEnd end;
};

// The gain register: one write of the code, or a held write spread over
// `bytes` registers.
struct SensorGain {
  uint16_t reg;
  double stepsPerDecade;
  bool held;
  uint8_t bytes;
  uint8_t topMask;
};

// What the open does after the transport: a chip-identifier poll of a board
// register, then the FPGA version read (register 0: none).
struct OpenSteps {
  bool legacyStart;
  uint16_t chipRegister;
  const IdPoll* chipPoll;  // null: none
  uint16_t fpgaVersionRegister;
};

// The sensor identifier a start-up polls for; a miss never fails it.
struct SensorIdCheck {
  uint16_t reg;
  IdPoll poll;
};

// The readout of a resolution, in bin and in skip sampling.
struct Readout {
  RegProgram binned;
  RegProgram skipped;
};

struct CmosSensor {
  SensorBus bus = SensorBus::kDirect;
  double clockMHz = 0;
  ByResolution<LineTable> lines;
  int32_t initialLine = 0;  // the line length before the first speed
  bool lineFollowsWindow = false;  // a sensor window shortens the line by the columns it leaves out
  // Frame length in lines of the full window; a sensor window shortens it
  // by the rows it leaves out.
  ByResolution<uint32_t> frameLines;
  ShutterRule shutter{};
  uint16_t hold = 0x3001;  // register hold around multi-register writes
  uint16_t shutterRegister = 0x3020;  // three registers, low byte first
  uint8_t shutterTopMask = 0xFF;
  SensorGain gain{};
  uint16_t fullWidth = 0, fullHeight = 0;  // the sensor's full window
  ByResolution<WindowRule> windows;
  SensorWindow sensorWindow{};
  BoardCrop crop{};
  const RoiRule* roi = nullptr;  // null: no window of the host's choice in hardware
  OpenSteps open{};
  const SensorIdCheck* startCheck = nullptr;
  ProgramList start;            // the start-up's programs, before the window
  ByResolution<Readout> readouts;  // none: the start programs set the readout
  ProgramList streamOn;         // after the window, before the stream gate opens
  RegProgram stop{};            // after the stream gate closed
};

// A description the family can run: a clock, line and frame lengths and a
// window rule for every resolution, the crop registers.
constexpr bool Whole(const CmosSensor& s) {
  return s.clockMHz > 0 && s.lines.count && s.frameLines.count && s.windows.count && s.crop.width && s.crop.height;
}

// Shared model constants: the frames carry no trailer; the on-board
// processor's white balance and matrix are switched on when the catalogue
// says the board has one.
constexpr UsbModelConsts CmosBoardConsts() {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = false;
  return c;
}

// The operations of the family, from the description.
class CmosBoardBase : public CCmos {
 public:
  HRESULT SetExpoTime(uint32_t time) override;         // 13
  HRESULT SetExpoGain(uint16_t gain) override;         // 14
  HRESULT SetSpeed(uint16_t level) override;           // 16
  HRESULT NormalizeRoi(RECT* rect) override;           // 25
  HRESULT SetRealtime(bool on) override;               // 50
  HRESULT GetFpgaVersion(uint16_t* version) override;  // 146
  HRESULT WriteRoi(const RECT* rect) override;         // 156

  // The window of w x h pixels at x, y of the current resolution, then the
  // speed again (the line may follow the window) with the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y);

 protected:
  // Frame endpoint 2, four block reads in flight, the current protocol.
  CmosBoardBase(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  // The model's pipeline side (the same object).
  virtual PlBase& Pl() = 0;
  // The clock that counts exposure lines.
  virtual double ExposureClockMHz() { return sensor_.clockMHz; }

  HRESULT OpenBoard();
  HRESULT BringUp();
  void StopSensor();

  uint8_t Resolution();
  uint32_t RowWidth();
  uint32_t RowHeight();
  // The pipeline side's speed setter with the current speed, forced: it runs
  // SetSpeed again and re-applies the exposure time.
  HRESULT ReapplySpeed();

 private:
  HRESULT WriteWindow(const RECT* rect);
  HRESULT WriteShutter(const FrameShutter& fs);
  HRESULT WriteSensorWord(uint16_t reg, uint16_t value);
  ProgramTarget BusTarget() const;
  RegRow OnBus(const RegRow& row) const;
  bool SensorWindows();
  const ResolutionRow* Row();

  const CmosSensor& sensor_;
  int32_t lineLength_;
  int32_t lineReduction_ = 0;   // columns a sensor window leaves out
  int32_t frameReduction_ = 0;  // rows a sensor window leaves out
};

template <class CModel>
class CmosBoard : public CmosBoardBase, public PlUsb<CModel> {
 public:
  static constexpr UsbModelConsts kUsb = CmosBoardConsts();

  HRESULT OpenUSB() override { return OpenBoard(); }
  HRESULT SensorInit(uint32_t) override { return BringUp(); }
  HRESULT Standby() override {
    StopSensor();
    return S_OK;
  }

 protected:
  CmosBoard(const CmosSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosBoardBase(sensor, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }
};

// A model that is its description alone.
template <const CmosSensor& kSensor>
class CmosModel : public CmosBoard<CmosModel<kSensor>> {
  static_assert(Whole(kSensor), "a model's description names its clock, tables, windows and crop");

 public:
  CmosModel(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CmosBoard<CmosModel>(kSensor, model, cfg, path) {}
};

}  // namespace vantrel
