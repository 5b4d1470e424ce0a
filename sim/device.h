// One simulated USB camera: its memory (board and FPGA registers, EEPROM,
// defect memory), its frame stream and the faults a test has programmed.
// Every member is guarded by `mutex`; reads complete on the device's own
// thread, outside the lock.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "board_cooling.h"
#include "ccd.h"
#include "gps.h"
#include "host/usb_backend.h"
#include "sensor_times.h"
#include "thermometer.h"
#include "vantrel_sim.h"

namespace vsim {

struct PendingRead {
  uint8_t endpoint;
  uint8_t* buffer;
  uint32_t length;
  VantrelUsbComplete done;
  void* context;
};

struct Faults {
  uint32_t controlError = 0, controlCount = 0;
  uint32_t timeoutCount = 0;
  uint32_t shortBy = 0, shortCount = 0;
  // Frames whose last data read comes short, the bytes held back following.
  uint32_t lastShortBy = 0, lastShortCount = 0;
  uint32_t unplugAfter = 0;           // 0 = not armed
  uint32_t markerCount = 0;           // frames whose closing marker differs
  uint32_t atIndex = 0, atCount = 0;  // control transfers of this index that fail
  bool failRead = false;              // the next bulk read fails with 31
  bool goneInReset = false;           // the next pipe reset unplugs the device
  bool busy = false;
  // Requests of a kind that fail (VSIM_FAULT_NTH, VSIM_FAULT_TO): the nth
  // from the arming on and those after it, and those to a register.
  struct OfKind {
    uint32_t before = 0, count = 0;  // requests of the kind that pass first, then fail
    uint32_t reg = 0, regCount = 0;  // requests to `reg` that fail
  };
  OfKind kinds[VSIM_KINDS];
};

// The board FPGA's programming port behind the USB controller's bridge.
struct FpgaPort {
  bool programming = false;
  uint8_t instruction = 0;
  uint32_t identity = 0x0F8101CF;  // a flash FPGA of the family the library programs
  uint8_t security[16] = {};
  uint8_t frameMode = 0xFF;
  std::vector<uint8_t> frames;        // the data of every frame instruction, in order
  std::vector<uint8_t> instructions;  // every instruction, in order
};

// The board's training of its link to the sensor (link_training.cpp).
struct LinkTraining {
  bool pending = false;   // a training was asked for and not yet read
  bool succeeds = false;  // the training last read succeeds
  uint32_t tries = 0;     // trainings since the last that succeeded
  uint32_t busyLeft = 0;  // reads still answered busy before it reports trained
  bool setUp = false;     // the set-up register was written since the training began
};

// A frame of the half-row stream on its way (half_row.cpp): its length
// (0: none), the bytes sent, its rows and number.
struct HalfRowFrame {
  uint32_t total = 0;
  uint32_t sent = 0;
  uint32_t rows = 0;
  uint32_t number = 0;
};

// The timed triggers of a board that fires triggers at dates
// (timed_trigger.cpp): each entry's date on the simulator's clock.
struct TimedTriggers {
  static constexpr uint32_t kEntries = 16;
  uint64_t calendarStartUs = 0;  // the simulator's clock when the calendar read its start
  uint64_t dueUs[kEntries] = {};
  bool armed[kEntries] = {};
};

// The C2630 board's state (c2630.cpp): the frame size its format request
// set (0: the configured size); its block stream's gate is the device's.
struct Board2630 {
  uint16_t width = 0, height = 0;
};

// The board's image processor as the host programmed it (board_isp.cpp):
// unity until written.
struct BoardIsp {
  uint16_t gains[3] = {256, 256, 256};
  int16_t matrix[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
  // The tone table's entries as its blocks came; in force while it holds a
  // whole table (a power of two of entries).
  std::vector<uint16_t> tone;
};

struct Device {
  explicit Device(const VsimConfig& config);
  ~Device();

  VsimConfig config;
  int id = 0;
  uint8_t driverIndex = 0;
  char instance[48] = {};

  std::mutex mutex;
  std::condition_variable changed;
  bool present = true;
  bool disabled = false;    // its device node is disabled: off the bus, node kept
  bool nodeDenied = false;  // disabling or enabling its node is refused (51)
  bool open = false;
  bool alternateSelected = false;
  uint16_t maskWord = 0;
  uint32_t chipReads = 0;         // reads of the chip register so far (chipMissReads)
  bool sensorChipByHand = false;  // a test set the sensor's identifier register (vsim_set_register)
  Faults faults;
  std::vector<uint16_t> registers;
  // The sensor's processor variables written (sensorVariables).
  std::map<uint16_t, uint16_t> sensorVariables;
  // The sensor's 16-bit registers written in the board's two halves
  // (sensorShutterWords), and the first half's register byte while the
  // second is due (-1: none).
  std::map<uint16_t, uint16_t> sensorWords;
  int32_t sensorWordLow = -1;
  uint16_t sensorWordValue = 0;
  // The registers as the last commit took them (commitRegister boards).
  std::vector<uint16_t> committed;
  bool gatePending = false;            // the gate written since the last commit
  bool gateWritten = false;            // the gate register written since power-up
  bool gateWrittenSinceStart = false;  // the gate written since the last stream start (config.gateStartRegister)
  std::vector<uint32_t> fpga;
  std::vector<uint8_t> eeprom;
  // Made when first used (DefectMemory, BoardFlash): most cameras never
  // touch them, and a device is made for every test.
  std::vector<uint8_t> defect;
  std::vector<uint8_t> flash;
  std::vector<uint8_t> uart;                               // bytes written to the UART, read back in order
  std::vector<uint8_t> curve = std::vector<uint8_t>(512);  // the board's tone curve (request 0xD9, 0x2200)
  // The flashes a firmware update writes (update_flash.cpp); 4 MiB each once used.
  std::vector<uint8_t> firmwareFlash, fpgaFlash;
  uint32_t flashErases = 0;
  std::vector<VsimRecord> transcript;

  // Frame stream: the frame being sent and how far it got.
  std::vector<uint8_t> frame;
  // The last frame's bytes once it is sent, which the next frame is rendered
  // over: every byte of a frame is written anew, so a frame of the same size
  // neither zeroes nor maps its memory again.
  std::vector<uint8_t> sentFrame;
  uint32_t sent = 0;
  uint32_t frameNumber = 0;
  uint32_t unprocessedFrames = 0;   // frames sent while the board's colour processing was off
  uint32_t misframedFrames = 0;     // frames sent while the board's row packets did not carry the window
  uint64_t nextFrameUs = 0;         // paced frames: when the next one may leave (simulator clock)
  bool pacing = false;              // the worker holds the next frame back until nextFrameUs
  uint64_t frameDueUs = 0;          // paced frames: when the frame about to leave was due
  std::deque<uint64_t> frameTimes;  // when the last frames were due, or left unpaced (simulator clock)
  bool zeroLengthDue = false;
  uint32_t gateFrames = kGateOpen;  // frames the gate still lets through
  bool paused = false;              // the board's pause holds the frames, until resumed or the device's close
  // The run flag (config.runFlagRequest) is taken at a frame's start: the
  // frame under way (the power-up stream's, or the one a run began) still
  // leaves when a hold follows before it did.
  bool runFrameDue = true;      // a frame under way has not left yet (as at power-up)
  bool holdAfterFrame = false;  // a hold waits for that frame to leave
  bool sensorStarted = false;   // the sensor started since the stream last stopped (config.startUpRegister)
  bool sensorStopped = false;   // the sensor's master stop holds its output (config.sensorStopRegister)
  bool sensorShot = false;      // a start's frame still owed (config.triggerEnableRegister)
  bool pathStopped = false;     // config.framePathRegister last written 0
  static constexpr uint32_t kGateOpen = 0xFFFF;
  bool windowSet = false;
  // The index of the board's last speed request (0x0A, no data); -1: none yet.
  int32_t speedRequestIndex = -1;
  bool wideByRequest = false;    // 16-bit samples by config.bitDepthRequest
  uint32_t released = 0;         // frames a trigger let out that have not left yet
  uint32_t snapshotsDue = 0;     // frames the snapshot sensor's restarts asked for
  uint32_t triggeredFrames = 0;  // frames software triggers asked for (the readiness flag's count)
  uint64_t guideEndUs = 0;
  int32_t focusSteps = 0;    // the stepped focus drive's position (focus_steps.cpp)
  uint32_t focusPulses = 0;  // and the pulses it took
  FpgaPort port;  // the guide pulse runs until then (simulator clock)  // the sensor's window corner written since its
                  // last reset
  std::deque<PendingRead> reads;
  // Reads of a pipe that carries no frames (a board's event pipe): never
  // answered with stream data, only ended by an abort.
  std::deque<PendingRead> heldReads;
  uint32_t completing = 0;  // reads handed to their callback right now
  bool stopping = false;
  std::thread worker;
  CcdState ccd;
  // A mosaic's sensors' own registers, kMosaicSensorBytes a sensor (mosaic.cpp).
  std::vector<uint8_t> mosaicSensors;
  uint32_t hdrPairFrames = 0;    // frames of pairs sent since the pairs began
  CoolingState cooling;          // the cooled boards' sensor temperature
  ThermometerState thermometer;  // the reading its thermometer's latch took
  LinkTraining training;
  std::vector<std::pair<uint32_t, uint32_t>> bands;  // the row bands written: first row from the far row, rows
  HalfRowFrame halfRow;
  std::vector<std::pair<uint16_t, uint32_t>> controller;  // the controller's registers written
  uint32_t controllerHigh = 0;
  TimedTriggers timed;
  Board2630 board2630;
  BoardIsp isp;

  void Record(VsimRecord record);  // stamps the time
  uint8_t FramePipe() const { return static_cast<uint8_t>(0x80 | config.frameEndpoint); }
};

// Vendor request or standard request on endpoint 0 (lock held).
uint32_t HandleControl(Device& d, const uint8_t* setup, uint8_t* data, uint32_t* transferred);
// Whether a fault armed by request kind (VSIM_FAULT_NTH, VSIM_FAULT_TO)
// fails this vendor request, value and index unmasked; counts it off
// (request_faults.cpp; lock held).
bool KindFaultFails(Device& d, bool in, uint8_t code, uint16_t value, uint16_t index, const uint8_t* data,
                    uint16_t length);
// The FPGA programming bridge's requests 0x31, 0x32, 0x34 and 0x35 (lock held).
uint32_t HandleFpgaPort(Device& d, bool in, uint8_t request, uint16_t index, uint8_t* data, uint16_t length,
                        uint32_t* transferred);
// The update flashes: which requests are theirs, the requests, and the flash
// itself, allocated erased at its first use (lock held).
bool IsUpdateFlashRequest(uint8_t request, bool in, uint16_t value, uint16_t length);
uint32_t HandleUpdateFlash(Device& d, uint8_t request, uint16_t index, uint8_t* data, uint16_t length,
                           uint32_t* transferred);
std::vector<uint8_t>& UpdateFlash(Device& d, bool fpga);
// The defect memory (4 MiB reading 0) and the board's flash (1 MiB, erased:
// reading 0xFF), made on first use (lock held).
std::vector<uint8_t>& DefectMemory(Device& d);
std::vector<uint8_t>& BoardFlash(Device& d);
// The kernel driver's I/O-control codes (lock not held).
uint32_t HandleIoctl(Device& d, uint32_t code, const void* in, uint32_t inLength, void* out, uint32_t outLength,
                     uint32_t* returned);
void DeviceDescriptor(const Device& d, uint8_t out[18]);

// Stream: queue a read, end reads, the worker that answers them.
uint32_t QueueRead(Device& d, const PendingRead& read);
void AbortReads(Device& d, uint8_t endpoint);  // returns when every matching read has completed
void StartWorker(Device& d);
void StopWorker(Device& d);
// Whether a wait that holds the next frame back ends (lock held): the worker
// stops, the reads were taken away, or the device left the bus (its reads
// then fail at once).
bool WaitEnds(const Device& d);
// A reset of the frame pipe: a device that goes away in it (a programmed
// fault) is gone when it returns (lock held).
uint32_t ResetFramePipe(Device& d);
// Where a frame lies in the scene: the scene's size and the frame's corner.
struct SceneWindow {
  uint32_t width, height;
  uint32_t x, y;
};
// The whole sensor from the sensor window's corner, once the model has set
// it; else the scene laid over the frame `geometry` describes (lock held).
SceneWindow FrameWindow(const Device& d, const VsimConfig& geometry);
// The frame `frame` describes, cut from the scene at `scene`; `lines` of
// exposure scale the scene when the configuration asks for it.
void RenderFrame(const VsimConfig& frame, const SceneWindow& scene, uint32_t number, uint8_t* out, uint32_t length,
                 uint32_t lines = 0, double gain = 1.0);
// The factor the model's programmed gain lights the scene by (lock held).
double ProgrammedGain(const Device& d);
// The factor the exposure and the gain the board holds light the chart by,
// against the model's defaults (live_light.cpp; lock held): 1 where the
// configuration does not ask for it or the board's exposure is not decoded.
double LiveLight(const Device& d);
// The exposure in lines the model programmed, for a scene lit by it (lock held).
uint32_t ProgrammedLines(const Device& d);
uint32_t FrameBytes(const VsimConfig& config);
// The marker before (and after) a frame's samples on boards that send one.
uint32_t MarkerBytes(const VsimConfig& config);
// The sensor's regions laid over a rendered frame: the samples outside every
// enabled region set to 0 (lock held; sensor_regions.cpp).
void MaskRegions(const Device& d, const VsimConfig& frame, uint8_t* samples, uint32_t length);
// The board's row bands: one written (lock held), and the rows of a
// rendered frame outside them set to 0.
void RowBandWritten(Device& d, uint16_t reg, uint16_t value);
void MaskRowBands(const Device& d, const VsimConfig& frame, uint8_t* samples, uint32_t length);

// The frame size in force: the configured window, or the board's crop once
// the model has written it (lock held).
VsimConfig FrameGeometry(const Device& d);
// Whether the board's row packets carry the window of `frame`: 1 they do,
// 0 they do not, -1 the board has none (lock held).
int PacketsCarryWindow(const Device& d, const VsimConfig& frame);
// The frame length in lines and the line length in clocks the model
// programmed, from the board's 16-bit registers or the sensor's bytes the
// profile names (lock held).
uint64_t FrameLines(const Device& d);
uint64_t LineClocks(const Device& d);
// `bytes` (up to 4) of the sensor's 8-bit registers from `reg` on, high
// byte first, as a value.
uint32_t SensorBytesHighFirst(const Device& d, uint16_t reg, uint32_t bytes);
// The exposure in microseconds the shutter the profile names holds, by its
// rule, in a frame of `lines` lines of `line` clocks at `clockKHz` (0 where
// the profile names none; lock held): for the decodes that time a frame
// themselves.
double ShutterUs(const Device& d, uint64_t lines, uint64_t line, double clockKHz);
// How long the sensor takes for one frame as the model programmed it, in
// microseconds; 0 when the frames are not paced (lock held).
uint64_t FrameTimeUs(const Device& d);
// That frame time with the exposure the board's registers give, where they
// give it (lock held).
SensorTimes ProgrammedTimes(const Device& d);
// The exposure in microseconds of a board that times its sensor from one
// (config.exposureUsRegisters; 0 for other boards; lock held).
uint64_t BoardExposureUs(const Device& d);
// A board register write as the device takes it: stored, recorded, and
// forwarded to the sensor when it is a bridge register (lock held); recorded
// as register `recordedAs` where it is not negative (a list numbering of its own).
void WriteRegister(Device& d, uint8_t code, uint16_t reg, uint16_t value, int32_t recordedAs = -1);
// The host starts the board's stream (request 0x8A, or the legacy step 3):
// a frame gate no write has set since power-up holds its reset value, 0, from
// then on, so a stream started in trigger mode waits for the count a trigger
// writes. Until that start the gate lets frames through, as the reads that
// test a board's frames without a stream expect.
void StreamStartRequested(Device& d);
// The host resets the board's FIFO (request 0x2A): the frame memory is
// emptied, so the frames a trigger or a gate count let out and not yet sent
// (a start's dummy exposure, say) never leave; a gate running freely runs
// on.
void FifoReset(Device& d);

// The board's image processor (board_isp.cpp; lock held): a board register
// written (its gains and matrix), a block of its tone table (true when the
// request is one), and a rendered frame's samples processed while it is in
// use; and the number of the tone table's block that request 0xD9 sends at
// `index` (false when none comes there), on any board that takes the table.
void BoardIspWritten(Device& d, uint16_t reg, uint16_t value);
bool ToneBlockAt(uint16_t index, uint32_t* block);
bool BoardIspToneBlock(Device& d, uint16_t index, const uint8_t* data, uint32_t length);
void BoardIspFrame(const Device& d, const VsimConfig& frame, const SceneWindow& scene, uint8_t* samples,
                   uint32_t length);

// The I/O unit (io_lines.cpp; lock held): whether the sensor holds its next
// frame back for a trigger; a board register written (software pulse); a
// frame leaving (counts it off, pulses the strobe lines); an input edge.
// Fires the timed triggers that are due first (timed_trigger.cpp).
bool IoHoldsFrame(Device& d);
// The I/O unit's registers at power-up (lock not needed: construction).
void IoPowerUp(Device& d);
// Whether frames a trigger released are still to leave.
bool IoReleased(const Device& d);
// A trigger released as the software pulse releases one.
int IoRelease(Device& d);
void TimedTriggerWritten(Device& d, uint16_t reg);
// Fires the timed triggers whose date has come; true while one is still to
// come.
bool TimedTriggersFire(Device& d);
void IoRegisterWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value);
void IoFifoReset(Device& d);
void IoFrameLeaves(Device& d);
int IoTriggerInput(Device& d, uint32_t line);

// The link training (link_training.cpp; lock held): a board register
// written (a training begun), and the status register read (true and its
// value when `reg` is the status register of a training board).
void LinkTrainingWritten(Device& d, uint16_t reg, uint16_t value);

// The board's focus motor (focus_drive.cpp; lock held): a board register
// written (a start pulse moves it), and how its light source lights the
// scene (1 without one).
void FocusDriveWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value);
double LightFactor(const Device& d);
// The stepped focus drive (focus_steps.cpp; lock held): a board register
// written (a step or a pulse on its rising edge).
void FocusStepsWritten(Device& d, uint16_t reg, uint16_t old, uint16_t value);
bool LinkTrainingRead(Device& d, uint16_t reg, uint16_t* value);

// The C2630 board (c2630.cpp; lock held): its own vendor requests (true
// when it answered the request; false leaves the answer to the board's
// common requests, after their effect on this board), the frame size it
// set, and whether a frame that ended with a read of `last` bytes of
// `asked` is followed by a zero-length read.
bool Control2630(Device& d, bool in, uint8_t code, uint16_t value, uint16_t index, uint8_t* data, uint16_t length,
                 uint32_t* transferred);
void Geometry2630(const Device& d, VsimConfig* c);
bool ZeroLengthAfter(const Device& d, uint32_t last, uint32_t asked);
// The frame time the board's sensor runs at as the model programmed it
// (lock held): its frame of lines of its line length at the chip's clock;
// none for sensors whose timing the simulator does not know, or before the
// chip's mode is set; with the exposure's lines it holds.
SensorTimes Sensor2630Times(const Device& d);

// The self-framing boards and their sensor controller (half_row.cpp; lock
// held): a board register written (the controller's window, free run);
// whether free run holds the next frame back; the frame period in
// microseconds (0: not modelled); a half-row frame begun and the next
// `length` bytes of it.
void SelfFramingWritten(Device& d, uint16_t reg, uint16_t value);
bool FreeRunHolds(const Device& d);
uint64_t FramePeriodUs(const Device& d);
void HalfRowBegin(Device& d, const VsimConfig& geometry, uint32_t number);
// A mosaic's boards (mosaic.cpp): a bridged write of sensor register `reg`
// to the selected sensors, the sensors' types read, and the rendered frame
// put in tile order (and marked as a pair's second frame).
constexpr uint32_t kMosaicSensorBytes = 0x2000;
void MosaicSensorWrite(Device& d, uint16_t reg, uint8_t value);
bool MosaicRead(Device& d, uint16_t reg, uint16_t* value);
void MosaicSendOrder(Device& d, const VsimConfig& geometry, std::vector<uint8_t>& frame);
uint32_t HalfRowPiece(Device& d, uint8_t* out, uint32_t length);

// The sensor's processor variables (sensor_variables.cpp; lock held): a
// sensor register written, a sensor register read (true and its value when
// the read answers a variable) and the output size they set with the frame's
// form.
void SensorVariableWritten(Device& d, uint16_t reg, uint16_t value);
bool SensorVariableRead(const Device& d, uint16_t reg, uint16_t* value);
void SensorVariableGeometry(const Device& d, VsimConfig* c);

// The simulator's clock in microseconds (clock.cpp).
uint64_t NowUs();
void AdvanceUs(uint64_t us);
// Held, the clock moves only by advances (vsim_clock_hold).
void HoldClock(bool hold);

// Registry of devices (ops.cpp).
Device* FindDevice(int id);
// Every device added so far, unplugged ones included.
std::vector<Device*> AllDevices();
// Wakes every device's waits, which read the clock again (an advance of the
// simulator's clock shows at once, not after a real slice).
void WakeDevices();

}  // namespace vsim
