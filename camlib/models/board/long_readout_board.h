// The cooled large-format boards with a long-exposure readout: a single
// frame triggered past 5 s switches the sensor to a slow readout that lasts
// until the next short trigger, a trigger-mode change or a window or depth
// change, and the frame read runs the readout's footer step while the flag
// says so. The board opens with its chip check, gates the stream (0x0A00)
// in the form its description names (LongGate), keeps its cooler target
// and temperature in registers 0x2600 and 0x6000 with the first cooled
// revision's TEC and fan (first_cooled_services.h), lays a window's rows
// out as the board's packets, flushes its frame memory where its form names
// the register, and reads frames with their 68-byte trailer or a short
// tail. Its sensor sits behind the board's bridge on the camera's Sony CMOS
// transport; it hands the board its steps: the lists of the gate its form
// names, and its own frame read where it keeps one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "device/caps.h"
#include "models/board/plain_channel_board.h"
#include "models/boards/io_board.h"
#include "models/boards/memory_flush.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;
struct FrontBuffer;

// Effective exposures above this are served only by a single-frame trigger
// into the long readout.
constexpr uint32_t kLongReadoutAboveUs = 5000000;

// How the board gates the stream to a count of frames (0 stop, 0xFFFF
// video):
enum class LongGate : uint8_t {
  // The gate to 0, then (only when that went) to the count, the form's
  // pause between.
  kPlain,
  // The form's shot (LongReadoutBoardForm::shot) first, then as kPlain;
  // the first failure ends it.
  kShotFirst,
  // The gate to 0, whose failure ends it; the form's shot, the form's
  // pause, the gate to the count even when the shot failed (a failure must
  // not leave the stream stopped); the first failure is returned.
  kShotWithin,
  // The long readout's trigger (LongReadoutTrigger) on the sensor's lists
  // (LongReadoutSteps::Lists) for the camera's effective exposure.
  kLongReadout,
  // The sensor's readout and mode switched around the frame memory's flush
  // (LongReadoutBoardForm::readout): a single frame past 5 s into the long
  // readout (`in`, the flush, `run`), the long-exposure flag then set; any
  // other count out of it (`out`, the flush), the flag cleared, 10 ms, the
  // form's gate register to the count. The first failure ends it, the flag
  // then as it was.
  kReadoutAroundFlush,
  // The sensor's readout and mode switched around the FIFO's reset, with a
  // re-arm a single frame leaves pending in the board
  // (LongReadoutBoardForm::readout): a single frame past 5 s into the long
  // readout (`in`, the FIFO reset, `run`), the long-exposure flag then set
  // and the re-arm pending; any other count out of it (`out`), the flag
  // cleared, 1 ms, the FIFO reset, `restart`, the gate register to the
  // count, then the re-arm register pulsed (1, 0) when a single frame asked
  // for it, this one or one before, and no longer pending. A single short
  // frame asks before its first write; the first failure ends it, the flag
  // and the pending re-arm then as they were.
  kReadoutAroundFifoReset,
};

// The board's and sensor's {register, value} pairs of kReadoutAroundFlush
// and kReadoutAroundFifoReset (0xFFFF: a pause of value ms), written one
// request each, the gate register that takes the count and, for
// kReadoutAroundFifoReset, the restart's pairs and the re-arm register.
struct LongReadoutSwitch {
  const uint16_t* in = nullptr;
  uint16_t inEntries = 0;
  const uint16_t* run = nullptr;
  uint16_t runEntries = 0;
  const uint16_t* out = nullptr;
  uint16_t outEntries = 0;
  uint16_t gate = 0;
  const uint16_t* restart = nullptr;
  uint16_t restartEntries = 0;
  uint16_t reArm = 0;
};

// What a board of this kind differs in: the open's chip check, the pause
// between the gate's two writes, the real-time switch's register and
// whether the logic version is the one the open read.
struct LongReadoutBoardForm {
  BoardChipCheck open{};
  uint32_t gatePauseMs = 0;
  uint16_t realtimeRegister = 0;  // 0: the family's
  bool storedVersion = false;
  // The frames' constants in place of the family's 4 unread bytes (null:
  // those), for a board whose frames end in its trailer.
  const UsbModelConsts* consts = nullptr;
  // The family's thermometer on the board in place of the sensor's, for a
  // fan-cooled board without the TEC block, or the first revision's
  // reading of the sensor's (firstcooled::Temperature, whose wake's
  // failures do not count); a board without a cooler of its own, whose TEC
  // and target are the transport's.
  bool familyThermometer = false;
  bool firstRevisionThermometer = false;
  bool noCooler = false;
  // A fan switched by registers of its own (0: the TEC block's fan):
  // running clears `fanRun`; stopping forgets the power switch (so that
  // latched reads skip their latch), then clears `fanPower` and `fanSupply`.
  uint16_t fanRun = 0, fanPower = 0, fanSupply = 0;
  // A fan run at the level itself in a register of its own (0: none), or
  // only switched there (1 for a level whose low 16 bits are not 0), or the
  // TEC block's fan switched at once rather than 20 ms on.
  uint16_t fanLevelRegister = 0;
  bool fanSwitched = false;
  bool fanAtOnce = false;
  // Capability bits the board adds to the transport's from a logic version
  // on (0: none).
  uint32_t capsFromVersion = 0;
  uint16_t capsVersion = 0;
  // The logic version's register where it is not the family's (0: the
  // family's), read at each call unless `storedVersion`.
  uint16_t versionRegister = 0;
  // The later cooled boards' services (board/board_cooling.h) in place
  // of the first revision's: their TEC, target, fan, heater and
  // thermometer, the status and tail lights, the TEC's voltage read latched,
  // the real-time switch on the frame memory's slots and the capability
  // rule `caps`.
  bool laterCooling = false;
  const devcap::CapsRule* caps = nullptr;
  // The same services and real-time switch with the cooling's failing
  // single writes unreported (or, `ioLineCooling`, the I/O-line boards'
  // writes, which report them), the heater at its level, the transport's
  // lights and TEC voltage and the capability bits from `capsFromVersion`.
  bool slotCooling = false;
  bool ioLineCooling = false;
  // The I/O unit's ticks per microsecond where they are not the I/O part's
  // (0: its own), set at the open.
  double ioClockScale = 0;
  // The frame memory's flush on a register of the board's (none: the
  // transport's).
  MemoryFlushForm flush{};
  // The gate's form.
  LongGate gate = LongGate::kPlain;
  // The shot of kShotFirst and kShotWithin: the sensor's {register, value}
  // pairs written one at a time (0xFFFF: a pause of value ms), the first
  // failure ending them and being the shot's; none: those gates are
  // refused with E_NOTIMPL.
  const uint16_t* shot = nullptr;
  uint16_t shotEntries = 0;
  // The lists and registers of kReadoutAroundFlush and
  // kReadoutAroundFifoReset.
  LongReadoutSwitch readout{};
};

class LongReadoutBoard;

// The trigger of n frames (0 stop, 0xFFFF video) of the boards whose long
// readout one frame starts, for an exposure of `t`, on `steps`' lists and
// `flag`'s long-exposure flag: for 0 and video `steps.StopPart(n)` (video
// then runs); above 5 s one frame `steps.StartLong()`, and a count other
// than 0 and 0xFFFF is refused with E_INVALIDARG (one frame is all the long
// readout serves, so taking it would release nothing); else the long
// readout ended first when on (`steps.EndLong()`), then `steps.ReArm(n)`.
// The first failure ends it, the flag then as it was.
template <class Steps, class Flag>
HRESULT LongReadoutTrigger(uint16_t n, uint32_t t, Steps& steps, Flag& flag) {
  HRESULT hr = S_OK;
  if (n == 0 || n == 0xFFFF) {
    if ((hr = steps.StopPart(n)) < 0) return hr;
    flag.SetLongExposure(false);
  }
  if (t > kLongReadoutAboveUs) {
    if (n != 1) return n != 0 && n != 0xFFFF ? E_INVALIDARG : S_OK;
    if ((hr = steps.StartLong()) < 0) return hr;
    flag.SetLongExposure(true);
    return S_OK;
  }
  if (flag.LongExposure() && (hr = steps.EndLong()) < 0) return hr;
  if ((hr = steps.ReArm(n)) < 0) return hr;
  flag.SetLongExposure(false);
  return S_OK;
}

// A row of w pixels and `rows` rows in these boards' packets: 512-pixel
// packets (256 for `wide` samples) and the rest in 8-byte units; the tail
// word first, then the packet count's words, low then high unless
// `highFirst`. The last write's result.
HRESULT WritePacketLayout(CUsb& usb, uint32_t w, uint32_t rows, bool wide, bool highFirst);
// While the TEC block is unpowered the converter is woken by two writes
// first; unlike the first revision's reading (firstcooled::Temperature), a
// failing wake counts as no reading here.
HRESULT ReadCooledTemperature(CSonyCmos& usb, int16_t* tenths);
// `bytes` of image and `tail` bytes read into the frame at its data
// pointer, the tail recorded, waiting for an exposure of `expoMax`; -1 when
// they do not fit behind it, else the transport's result.
int GrabFrameInto(CUsb& usb, uint32_t expoMax, FrontBuffer* frame, uint32_t bytes, uint16_t tail, Event* abort);

// A sensor's lists of the long readout's trigger (LongReadoutTrigger): the
// stop (0) or free run (0xFFFF), the long readout's start and end, and the
// re-arm for n frames.
class LongReadoutLists {
 public:
  virtual HRESULT StopPart(uint16_t n) = 0;
  virtual HRESULT StartLong() = 0;
  virtual HRESULT EndLong() = 0;
  virtual HRESULT ReArm(uint16_t n) = 0;

 protected:
  ~LongReadoutLists() = default;
};

// A sensor's part of the board's stream: the lists the form's gate
// (LongGate) takes from it, and its own frame read (false: the
// transport's, `expoMax` the longest exposure for the read's time-out).
class LongReadoutSteps {
 public:
  virtual LongReadoutLists* Lists() { return nullptr; }
  virtual bool ReadFrame(LongReadoutBoard&, uint32_t, FrontBuffer*, uint32_t, uint32_t, Event*, int*) { return false; }
  // Its own exposure sequencer's switch (false: the transport's).
  virtual bool SetSequencerMode(int32_t, HRESULT*) { return false; }

 protected:
  ~LongReadoutSteps() = default;
};

class LongReadoutBoard : public PlainChannelBoard {
 public:
  // What the sensor reaches beside the rows: the camera's transport (the
  // bridge's sensor registers) and the camera's own steps inside a sequence.
  virtual CSonyCmos& Cam() = 0;
  virtual CameraSide& Camera() = 0;
  // The sensor whose gate and frame read the board takes from then on.
  virtual void TakeSteps(LongReadoutSteps& steps) = 0;

  bool LongExposure() const { return longExposure_.load(std::memory_order_acquire); }
  void SetLongExposure(bool on) { longExposure_.store(on, std::memory_order_release); }
  // The flag itself, for a frame read that looks at it once its frame is in.
  const std::atomic<bool>& LongExposureFlag() const { return longExposure_; }

  // The frame memory's slot count the sensor last sized, for a board whose
  // real-time switch writes it, and the real-time setting last switched
  // (a frame memory the sensor sizes follows it).
  void SlotsAre(uint16_t slots) { slots_ = slots; }
  bool Realtime() const { return realtime_; }

  // A row of w pixels and `rows` rows in the board's packets: 512-pixel
  // packets (256 for `wide` samples) and the rest in 8-byte units; the tail
  // word first, then the packet count's words, low then high unless
  // `highFirst`. The last write's result.
  virtual HRESULT WritePacketLayout(uint32_t w, uint32_t rows, bool wide, bool highFirst) = 0;
  // `bytes` of image and `tail` bytes after it read into the frame (its
  // tail recorded), waiting for an exposure of `expoMax`; -1 when they do
  // not fit behind its start, else the transport's result.
  virtual int GrabInto(FrontBuffer* frame, uint32_t bytes, uint16_t tail, uint32_t expoMax, Event* abort) = 0;
  // A frame of the window read with its tail: the 68-byte trailer, its
  // frame number and ticks of `tickMHz` taken, when `trailer`, else 20
  // bytes that carry neither. 1 for a frame read.
  int ReadTrailedFrame(FrontBuffer* frame, uint32_t width, uint32_t height, uint32_t expoMax, Event* abort,
                       bool trailer, double tickMHz);

  // A frame record the read can fill.
  static bool FrameOk(const FrontBuffer* frame);
  // The window the device sends: the device's rectangle when the record
  // holds a partial one, else `w` x `h` as given.
  static void FrameWindow(const FrontBuffer& frame, uint32_t* w, uint32_t* h);
  // Moves the frame's image start forward past `rows` leading rows of
  // `rowBytes` each.
  static void SkipLeadingRows(FrontBuffer* frame, uint32_t rows, uint32_t rowBytes);

 protected:
  using PlainChannelBoard::PlainChannelBoard;

  uint16_t slots_ = 0;
  bool realtime_ = false;

 private:
  // Written by the trigger and window operations on the caller's thread,
  // read by the frame read on the grab thread.
  std::atomic<bool> longExposure_{false};
};

// The board over `usb`, the generic camera's Sony CMOS transport.
std::unique_ptr<LongReadoutBoard> NewLongReadoutBoard(CUsb& usb, const LongReadoutBoardForm& form);

}  // namespace vantrel
