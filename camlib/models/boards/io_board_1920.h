// The I/O-line board of the 1920 x 1200 monochrome sensor that takes its
// registers as pair lists (ITCMOS02300KMA, ITCMOS02300KMB): what a model on
// it is, read by the Sony I/O-line board and the 1920 sensor (board/,
// sensor/; the camera in models/common/sony_io_cameras.cpp). Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/packet_layout.h"

namespace vantrel {

// The board's registers of the sensor's readout: its bin mode, and the
// sensor's own reduction on (1) or off and the reduction's code.
namespace io1920reg {
constexpr uint16_t kBinMode = 0x2000;
constexpr uint16_t kReduced = 0x0600, kReduction = 0x0800;
}  // namespace io1920reg

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte is a low byte then its high bits in the next register.
namespace io1920sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 standby, 0 running
constexpr uint16_t kTrigger = 0x0213;  // the sensor's trigger mode
constexpr uint16_t kHold = 0x0234;     // the region list's writes take effect together between 1 and 0
constexpr uint16_t kShutter = 0x029A;  // lines, 12 bits
// Where the simulator reads the exposure back: the shutter's two bytes,
// counted back from the frame's end (a long exposure's frame grows to hold
// it past the shutter's fixed start, so the frame less the shutter holds
// either way).
inline constexpr SimShutter kSimShutter = {kShutter, 2, {true, 0}, false};
// The window, or region i at kWindow + 9i: its enable code (3 for the one
// window), then x, y, width and height.
constexpr uint16_t kWindow = 0x0300;
constexpr uint16_t kBlackLevel = 0x0458;  // at 10 bits

// The sensor's register `r` set to `value`.
constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }

// The sensor's clock set-up of the start-up, then its settling time.
inline constexpr RegRow kClockSetup[] = {Page(2, 0x92, 0x10), Page(2, 0x93, 0x02), Page(2, 0x94, 0x10),
                                         Page(2, 0x95, 0x02), Pause(10)};
// The readout rows of the later boards, whose bin register is 0x0400.
inline constexpr RegRow kLaterReadout[] = {
    {ioboard::kBinning, 0}, Page(2, 0x15, 0x00), Page(2, 0x1F, 0x00), Page(2, 0xA0, 0xA4), Page(2, 0xA5, 0x08)};
}  // namespace io1920sensor

// A sensor register whose value follows the sample width: at 8 bits, at
// 12.
struct DepthRow {
  uint8_t page, reg, at8, at12;
};

// The line length a speed level picks, by sample width {8 bits, high}: on
// a link faster than USB 2.0, on USB 2.0.
struct SpeedLine {
  uint16_t link[2], slow[2];
};

// The board registers a frame's packet layout goes to (0: none).
struct PacketRegs {
  uint16_t tail = ioboard::kPacketTail, packets = ioboard::kPackets, packetsHigh = ioboard::kPacketsHigh;
};

// The board registers of the frame length, the exposure and the frame
// period in the I/O unit (high, low), the crop (width in units of 4, height,
// left, top) and the line length, where a board revision moved them.
struct Io1920Regs {
  uint16_t frameLengthHigh = ioboard::kFrameLengthHigh, frameLengthLow = ioboard::kFrameLengthLow;
  uint16_t exposureHigh = ioboard::kExposureHigh, exposureLow = ioboard::kExposureLow;
  uint16_t periodHigh = ioboard::kFramePeriodHigh, periodLow = ioboard::kFramePeriodLow;
  uint16_t cropWidth = ioboard::kCropWidth, cropHeight = ioboard::kCropHeight;
  uint16_t cropLeft = ioboard::kCropLeft, cropTop = ioboard::kCropTop;
  uint16_t lineLength = ioboard::kLineLength;
};

// A board whose FPGA version word picks its clocks: from version word
// `from` on it runs `clockMHz` (lines, frames and I/O ticks) and `tickMHz`
// (the trailer's stamps), the full-speed lines `linkLine` (a fast link, any
// sample width) and `slowLine` (USB 2.0 at 8 bits, doubled at high bit
// depth), and keeps a frame memory; before it the description's clocks and
// lines, and no frame memory to lay out (only the packets). Up to version
// word `ownRealtimeUpTo` real time is the board's own switch
// (ioboard::kRealtime). `from` 0: one board.
struct Io1920ByVersion {
  uint16_t from = 0;
  double clockMHz = 0, tickMHz = 0;
  uint16_t linkLine = 0, slowLine = 0;
  uint16_t ownRealtimeUpTo = 0;
};

struct Io1920Sensor {
  SonyIoSensor io;              // open, hold register, window rule
  double clockMHz;              // the sensor's clock, the I/O part's ticks a microsecond too
  uint32_t line;                // the line length before the first bandwidth
  uint32_t frameMargin;         // frame lines beyond the window's
  uint32_t frameOverheadBytes;  // a frame's bytes beyond its samples
  // The line length at full bandwidth on a link faster than USB 2.0 by
  // sample width {8 bits, high} and readout {full, reduced}; on USB 2.0 at
  // 8 bits (doubled at high bit depth).
  uint16_t linkLine[2][2];
  uint16_t slowLine;
  // The board's pace word beside the line length by sample width {8 bits,
  // high}: on a fast link, on USB 2.0; all zero: the board has none.
  uint16_t linkPace[2], slowPace[2];
  uint16_t cropLeft, cropTop;  // the board's crop origin in the sensor's frame
  // The start-up: the sensor's pair list after the clock set-up and the
  // sample width, its readout rows, and the rows that start it.
  RowTable setup, readout, run;
  double tickMHz = 100.0;  // the trailer's time stamps a microsecond
  PacketRule packets = PacketRule::kPacketsAndRest;
  // The sensor's own reduction (by 2 or 4 in each direction, binned or, in
  // skip mode, skipped) by resolution: its code (bits 0-1 the horizontal
  // factor's log2, 2-3 the vertical one's, 4 binning), and the shortest
  // frame of a reduced readout. None: one readout; the readout rows then go
  // as single writes, otherwise as one pair list with the reduction's.
  const uint16_t* reductions = nullptr;
  uint8_t reductionCount = 0;
  uint32_t reducedMinFrame = 0;
  // The sensor's sample-width registers, sent before the set-up; a width
  // switch then programs them again with the sensor in standby and
  // releases one frame in trigger mode. None: the board alone switches.
  const DepthRow* depthRows = nullptr;
  uint8_t depthRowCount = 0;
  bool blackLevel = false;          // page 4 0x58/0x59 (at 10 bits): written after the readout and settable
  uint8_t regions = 0;              // regions read out at once (page 3's region list); 0: one window
  bool pulseAsWrites = false;       // the software pulse as three single writes
  bool reexposeOnRestart = false;   // a re-armed trigger sends exposure and gain again
  bool restartFlushCounts = false;  // a re-armed trigger returns its flush's failure
  bool windowSetsLine = false;      // a window write sets the line length and flushes the frame memory
  bool bandwidthAsAsked = false;    // the bandwidth reaches the precise rate only when asked
  // The later board revision picks its line length by speed level instead
  // of bandwidth: the level's line (levels past the table take
  // `otherSpeed`); a window or sample-width change then runs the speed
  // again, which sends the exposure again, and the sample width switches
  // with the stream running. None: the bandwidth sets the line.
  const SpeedLine* speedLines = nullptr;
  uint8_t speedLevels = 0;
  SpeedLine otherSpeed{};
  bool readoutAsList = false;  // the readout rows as one pair list (its result not checked)
  // A trigger-mode stream start goes on past a failing dummy-exposure
  // source, dummy exposure or settings sent again (the pulse, the stored
  // source and the flush still end it).
  bool dummyExposureGoesOn = false;
  PacketRegs packetRegs{};
  // The board's ISP set up once the sensor runs (Bayer code 4, this demosaic
  // method) on the rows that have it (catalogue flag kIsp), its result the
  // start-up's; 0: no ISP.
  uint8_t ispDemosaic = 0;
  bool startPulseAsWrites = false;  // the start step's software pulse as three single writes
  Io1920Regs regs{};
  uint8_t triggerCode = 1;    // the sensor's trigger register in trigger mode (0 in video mode)
  bool pausesStream = false;  // the stream paused (request 0x89) around a trigger switch, not halted
  // The ISP also sends RGB888 (ioboard::kRgbOutput, set before the run rows;
  // three bytes a pixel), switched as a pixel format with the stream paused.
  bool rgbOutput = false;
  bool filters = false;  // the board's sharpening and denoise
  // Every list as bulk records to the board (its clock set-up and run rows
  // as one list each, their pauses the board's) instead of register pairs.
  bool records = false;
  // The set-up list starts with the board's sample width where
  // `depthInSetup`; the start-up writes `startDepthValue` there alone before
  // the list (0: the sample width itself); the list takes the first
  // `setupDepthRows` of the sensor's sample-width rows (0: all).
  bool depthInSetup = false;
  uint8_t startDepthValue = 0;
  uint8_t setupDepthRows = 0;
  RowTable run12{};                // the run rows at high bit depth where they differ
  bool triggerListGoesOn = false;  // a failing list of the sensor's trigger switch does not end it
  uint32_t slowestFrameLines = 0;  // the slowest rate's frame in lines of the full-speed line (0: 32 bits' worth)
  // The sample-width switch with the stream going on (no legacy halt), a
  // trigger-mode stream re-armed by the software pulse alone.
  bool depthSwitchInPlace = false;
  // The start-up leaves the black level to the run rows' fixed value (the
  // level is still settable once started).
  bool blackLevelInRun = false;
  // The sample-width switch leaves a trigger-mode stream as it is (no frame
  // released at the new width).
  bool depthSwitchKeepsTrigger = false;
  Io1920ByVersion byVersion{};
  // The set-up list, the window, the sensor's trigger switch (its 10 ms
  // and the board's side in the same table) and the sequencer's rows as
  // single writes, each table ending at its first failure, where the board
  // takes them one by one rather than as pair lists.
  bool singleWrites = false;
  // A trigger-mode stream start goes on past a failing stored source (the
  // board keeps the source it had).
  bool storedSourceGoesOn = false;
};

// The family camera running `sensor` (defined once, with the camera).
ICam* NewIo1920Camera(const Io1920Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Io1920Sensor& kDescription>
inline constexpr auto Io1920Factory = DescribedModel<NewIo1920Camera, kDescription>;

}  // namespace vantrel
