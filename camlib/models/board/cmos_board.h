// The CMOS boards: a board that times lines and frames for one sensor,
// crops the picture and gates the stream, with its registers in its
// description (models/boards/cmos_boards.h). It opens the transport and
// checks its chip, brings the sensor up with the programs of the sensor's
// description, keeps the frame and line length, the crop and the real-time
// switch, and carries the sensor's rows to it, directly or through its
// bridge registers.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "models/board/board.h"
#include "models/boards/cmos_sensor_desc.h"
#include "usb/cusb.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The requests of the CMOS family's transport that its boards speak: a
// board register (request 0x0D) and its read, a sensor register (the
// family's write request), a program of both (results as RunProgramWith)
// and programs in order (the first failure of a kStops program ending
// them), the stream gate opened (closed first, then opened without end:
// the opening write's result) and closed (twice, failures ignored), the
// open's chip poll and a start-up's poll of the sensor's identifier.
class CmosRequests {
 public:
  virtual HRESULT WriteBoardRegister(uint16_t reg, uint16_t value) = 0;
  virtual HRESULT ReadBoardRegister(uint16_t reg, uint16_t* value) = 0;
  virtual HRESULT WriteSensorRegister(uint16_t reg, uint16_t value) = 0;
  virtual HRESULT RunRegisterProgram(const RegProgram& program) = 0;
  virtual HRESULT RunRegisterPrograms(const ProgramList& programs) = 0;
  virtual HRESULT OpenGate() = 0;
  virtual void CloseGate() = 0;
  virtual HRESULT PollChipAtOpen(uint16_t reg, const IdPoll& poll) = 0;
  virtual bool PollSensorIdentifier(uint16_t reg, const IdPoll& poll) = 0;

 protected:
  ~CmosRequests() = default;
};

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

// The CMOS boards' implementation: their registers, policies and the
// sensor's bring-up come from the descriptions, the class being the register
// channel, gate and frame read they drive; boards whose open differs derive
// from it (board/large_format_board.h, board/two_board_4096_board.h).
class CmosLogicBoard : public Board {
 public:
  // `usb` and `requests` are the same transport.
  CmosLogicBoard(CUsb& usb, CmosRequests& requests, const CmosSensor& sensor);
  // The board of a sensor that writes its own rows (with the family's
  // sensor request) and brings itself up: no chip poll at the open but the
  // one the board's description names, no description of the sensor for
  // the board to read.
  CmosLogicBoard(CUsb& usb, CmosRequests& requests, const CmosBoardDesc& board);

  HRESULT Write(uint16_t reg, uint32_t value) override;
  HRESULT WriteTable(const uint32_t* table, uint32_t words) override;
  HRESULT Read(uint16_t reg, uint32_t* value) override;
  // The open polls the chip itself.
  HRESULT PollChip(const ChipPoll32&, uint32_t, const char*) override { return E_NOTIMPL; }
  HRESULT Open() override;
  const UsbModelConsts& Consts() const override { return consts_; }
  // No rule of these boards reads the link.
  bool Usb3(uint64_t) const override { return false; }
  uint32_t Caps(uint32_t transportCaps) override;
  // The trigger (where the board takes none through its gate), the sample
  // width, the thermometer (where no sensor carries it, below) and the
  // cooling are the transport's.
  HRESULT Trigger(uint16_t count) override;
  void SwitchTrigger(uint8_t mode) override;
  HRESULT SetHighBitDepth(bool high) override;
  HRESULT SetRealtime(bool on) override;
  // The last real-time switch the camera asked for (false before any), for
  // a sensor whose writes carry it.
  bool Realtime() const { return realtime_; }
  void NormalizeRoi(RECT* rect, uint64_t flags) override;
  HRESULT GetFpgaVersion(uint16_t* version) override;
  HRESULT GetTemperature(int16_t* tenths) override;
  HRESULT SetTEC(int32_t on) override;
  HRESULT SetTECTarget(int32_t target) override;
  HRESULT SetFan(int32_t level) override;
  HRESULT GetTecVoltage(uint32_t* voltage) override;
  void Attach(CameraSide& camera) override { camera_ = &camera; }
  bool StillSecondFrame() const override { return desc_.stillSecondFrame; }
  // A board whose every speed marks the window marks it here: the camera
  // answers a speed in force without marking it.
  bool SpeedWithWindow(HRESULT* same) const override {
    *same = desc_.sameSpeedFalse ? S_FALSE : S_OK;
    if (desc_.speedWithWindow && desc_.everySpeedMarksWindow) usb_.roiChanged = 1;
    return desc_.speedWithWindow;
  }
  uint8_t EepromRequest(bool write, uint8_t transport) const override {
    const uint8_t own = write ? desc_.eepromWriteRequest : desc_.eepromReadRequest;
    return own ? own : transport;
  }
  // A board that counts guide pulses in half milliseconds sends the
  // transport's pulse of twice the time.
  bool GuidePulse(uint32_t direction, uint32_t ms, HRESULT* hr) override {
    if (!desc_.halfMsGuide) return false;
    *hr = usb_.CUsb::ST4PlusGuide(direction, 2 * ms);
    return true;
  }
  // The tail light of a board that has one in a register of its own: the
  // LED call's state and the tail-light call's mode alike.
  bool SetLight(uint16_t led, uint16_t state, HRESULT* hr) override;
  bool SetTailLight(int32_t mode, HRESULT* hr) override;
  // A frame of the description's bytes a pixel, one whose trailer the
  // sensor's FrameExtra counts, or a read inside the sensor's
  // AroundFrameRead; false for none of them.
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override;

  // The camera the board runs in (null before the camera attached it).
  CameraSide* Camera() { return camera_; }
  // The transport, for a sensor that reads its identifier itself.
  CUsb& Usb() { return usb_; }
  // For a sensor whose frames carry bytes behind the picture that follow
  // the frame's width and the board's revision: `extra(width)` counts them
  // (0: a frame of the board's constants). They are read with the frame,
  // neither recorded nor parsed.
  void FrameExtra(std::function<uint32_t(uint32_t width)> extra) { frameExtra_ = std::move(extra); }
  // For a sensor whose frames want work around their read (a stream held
  // in a trigger mode, samples the board sends high bits first): `around`
  // runs `read`, the board's read of the frame, and answers its result.
  using FrameRead = std::function<int()>;
  using AroundRead = std::function<int(FrontBuffer* frame, uint32_t width, uint32_t height, const FrameRead& read)>;
  void AroundFrameRead(AroundRead around) { around_ = std::move(around); }
  // For a sensor whose board keeps a frame memory: `flush` empties it (the
  // camera's flush); without one the transport's answers.
  void FrameMemoryFlush(std::function<HRESULT()> flush) { flush_ = std::move(flush); }
  bool FlushFrameMemory(HRESULT* hr) override;
  // For a sensor that carries the camera's thermometer: `read` answers the
  // temperature in tenths of a degree (without one the transport's answers).
  void Thermometer(std::function<HRESULT(int16_t* tenths)> read) { thermometer_ = std::move(read); }
  // For a sensor whose board's chip check follows the board's generation
  // (the version word read first chooses the register and identifier):
  // `check` runs once the transport is open, in place of the description's
  // poll and version read, and its result is the open's.
  void ChipCheckAtOpen(std::function<HRESULT()> check) { chipCheck_ = std::move(check); }
  // For a sensor whose board keeps no version word on some generations:
  // while `refused()` the version query answers E_NOTIMPL.
  void VersionQueryRefused(std::function<bool()> refused) { versionRefused_ = std::move(refused); }
  // For a sensor whose board's real-time switch follows the board's
  // generation: `write` takes the switch, its result the call's (the
  // switch is noted for Realtime() all the same).
  void RealtimeSwitch(std::function<HRESULT(bool on)> write) { realtimeSwitch_ = std::move(write); }

  // A program of board and sensor rows, and programs in order, on the
  // transport.
  HRESULT Run(const RegProgram& program);
  HRESULT Run(const ProgramList& programs);
  // Where a program of the sensor's rows goes, and a sensor row in the
  // form that reaches it (through the bridge: the board row that carries
  // it; a pause stays a pause).
  ProgramTarget SensorTarget() const;
  RegRow OnBus(const RegRow& row) const;
  // One sensor register, its value whole: through the bridge it is added to
  // the bridge word.
  HRESULT WriteSensorWord(uint16_t reg, uint16_t value);
  // The sensor's shutter rows (`shutter`, its hold first) and the board's
  // frame length, then the hold released. Through the bridge the whole
  // sequence is one board table that stops at a failure; written directly,
  // every write goes and the hold's release is the result.
  HRESULT WriteShutter(const RowList<4>& shutter, uint32_t frameLength);
  // The board's line length.
  HRESULT WriteLineLength(uint16_t line);
  // The board's crop of w x h pixels from `left`, `top`.
  void WriteCrop(uint16_t w, uint16_t h, uint16_t left, uint16_t top);

  // The sensor programmed completely, `window` (the window of the
  // resolution's row), and the stream gate opened last: a program that
  // stops ends the start-up with the gate closed. `skip`: the readout
  // samples by skipping.
  HRESULT BringUp(uint32_t res, bool skip, const std::function<void()>& window);
  // The gate closed, then the sensor's stop; every write goes, failing or
  // not.
  void Stop();

 private:
  CUsb& usb_;
  // The trigger through the gate: a count of frames, and the trigger mode.
  HRESULT GateTrigger(uint16_t count);
  HRESULT TailLight(int32_t state);
  void GateTriggerMode(uint8_t mode);

  CmosRequests& requests_;
  const CmosSensor& sensor_;
  const CmosBoardDesc& desc_;
  UsbModelConsts consts_ = CmosBoardConsts();
  CameraSide* camera_ = nullptr;
  bool realtime_ = false;
  std::function<uint32_t(uint32_t)> frameExtra_;
  AroundRead around_;
  std::function<HRESULT()> flush_;
  std::function<HRESULT(int16_t*)> thermometer_;
  std::function<HRESULT()> chipCheck_;
  std::function<bool()> versionRefused_;
  std::function<HRESULT(bool)> realtimeSwitch_;
};

// The sensor's rows as the CMOS board carries them, from the sensor's
// description: the exposure in lines of the line it keeps and the frame
// length of its window, the gain code, the line of each readout speed, the
// window (the sensor's own registers or the board's crop), the bin and skip
// readouts and the region rule. The generic camera's sensor
// (sensor/cmos_sensor.h) and the family's cameras with rules of their own
// run these, each with the camera's state they read.
class CmosBoardSensor {
 public:
  CmosBoardSensor(CmosLogicBoard& board, const CmosSensor& sensor);

  HRESULT Expose(uint32_t micros, uint32_t res, bool skip);
  HRESULT Gain(uint16_t percent);
  HRESULT Speed(uint16_t level, uint32_t res, bool highBitDepth);
  // The region rule of a sensor with a window of the host's choice; false
  // for none (the board's even rule).
  bool NormalizeRegion(RECT* rect, uint32_t res, uint32_t rowWidth, uint32_t rowHeight) const;
  // The binned resolution's readout of the sampling `skip`; false for a
  // sensor whose start programs set the readout (none to switch).
  bool SwitchReadout(bool skip);
  // Whether the host's window reaches the hardware.
  bool HasWindow() const { return sensor_.roi != nullptr; }
  // The window `rect` (null or all zero: the resolution's whole frame),
  // then `speed` (the line may follow the window; the speed sends the
  // exposure again), whose result is the window's.
  HRESULT Window(const RECT* rect, uint32_t res, uint32_t rowWidth, uint32_t rowHeight,
                 const std::function<HRESULT()>& speed);
  // The window of w x h pixels at x, y of resolution `res`, then `speed`.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint32_t res,
                    const std::function<HRESULT()>& speed);

 private:
  bool SensorWindows(uint32_t res) const { return sensor_.windows[res].sensorWindows; }

  CmosLogicBoard& board_;
  const CmosSensor& sensor_;
  int32_t lineLength_;
  int32_t lineReduction_ = 0;   // columns a sensor window leaves out
  int32_t frameReduction_ = 0;  // rows a sensor window leaves out
};

}  // namespace vantrel
