/* The simulated USB cameras' test interface. Tests add devices, program
 * faults and read the transcript of what the library sent. Devices named in
 * VANTREL_SIM ("usb:0547:1234" for a WinUSB device, "kd:0547:1234" for one
 * behind the maker's kernel driver, comma-separated) exist from the first
 * call on. Every function is safe to call from any thread. */
#ifndef VANTREL_SIM_H
#define VANTREL_SIM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VSIM_API __attribute__((visibility("default")))

typedef struct VsimConfig {
  uint16_t vendor;
  uint16_t product;
  uint16_t revision;     /* bcdDevice: below 256 the legacy protocol */
  uint8_t kernelDriver;  /* 1: reached through the kernel driver's names */
  uint8_t frameEndpoint; /* 1 or 2 */
  uint8_t ccdFamily;     /* request 0x0D travels plain */
  uint8_t sonyCcdFamily; /* 32-bit FPGA registers */
  uint8_t fpgaVersion;   /* 0x10 reply; 0 = the board has none (0x99 bytes) */
  uint8_t bytesPerPixel; /* 1 or 2 */
  uint8_t mono;          /* grey ramp; else colour bars in RGGB */
  uint8_t bitDepth;
  uint16_t chipId;       /* board register 0xFF00 */
  uint16_t boardVersion; /* board register 0xFE00 */
  uint16_t width;
  uint16_t height;
  uint16_t trailerBytes;    /* 68, 60, 84, 132 carry frame number and ticks */
  uint32_t frameIntervalMs; /* pause before each frame; 0 = none */
  /* How a model's identity and frames follow its board (0 = not modelled). */
  uint8_t chipRead;            /* VSIM_CHIP_*: where chipId is found */
  uint16_t chipRegister;       /* its register; 0 = 0xFF00 */
  uint16_t bridgeBase;         /* sensor register of bridge page 0: a write of board
                                  register 0x1000 + page = offset << 8 | data sets
                                  sensor register bridgeBase + page * 0x100 + offset */
  uint16_t cropWidthRegister;  /* the board's crop: once both are non-zero the */
  uint16_t cropHeightRegister; /* frames take their size from them */
  uint8_t cropWidthUnit;       /* pixels per unit of the crop width (0 = 1) */
  uint16_t greyCard[3];        /* R, G, B samples of a card over the centre fifth
                                  of the picture, G alone in a monochrome scene
                                  (all 0 = no card) */
  /* A scene lit by the exposure: every sample scales by lines / exposureUnity
     (clipped at full scale), lines being the exposure the model programmed:
     the shutter in the three sensor registers from shutterRegister on (low
     byte first), or, once frameLengthRegisters (the board registers of the
     frame length's high and low 16 bits) are named, the frame length minus
     that shutter, for sensors that count their shutter from the frame's end.
     shutterRegister 0 = the scene keeps its brightness whatever the exposure.
     With exposureUnityLine (in clocks of pixelClockKHz, 0 = none) and the
     frame pacing's line length register named, exposureUnity counts lines
     of that length and the exposure's lines count by the time they last:
     each the line length the model wrote at the clock of its readout (a
     readout whose lines count at a divided clock lasting that many times
     as long), so that one exposure lights the scene alike at any line. */
  uint16_t shutterRegister;
  uint16_t frameLengthRegisters[2];
  uint32_t exposureUnity;
  uint32_t exposureUnityLine;
  /* The sensor's own window: once the model has written the registers of its
     corner (each the low byte, the high byte in the register after it) since
     the last write of 1 to sensorResetRegister, a frame shows the scene of the
     whole sensor (width x height) from that corner, each register's bias
     taken off; before that the scene is laid over the frame itself.
     0 = not modelled. */
  uint16_t windowLeftRegister;
  uint16_t windowTopRegister;
  uint16_t windowLeftBias;
  uint16_t windowTopBias;
  uint16_t sensorResetRegister;
  /* What the camera looks at: VSIM_SCENE_BARS (the colour bars or the grey
     ramp above) or VSIM_SCENE_CHART: three bands of rows, six colour
     patches, six grey patches (white to black) across the middle, then the
     bars; the patches stay below full scale so that more light still shows. */
  uint8_t scene;
  /* A scene lit through the gain: every sample scales by
     10^(code / gainStepsPerDecade), code being the 16 bits the model wrote to
     the sensor registers gainRegister and the one after it (low byte first,
     gainTopMask on the high byte). gainRegister 0 = no gain response. */
  uint16_t gainRegister;
  uint16_t gainStepsPerDecade;
  uint8_t gainTopMask;
  /* Texts of requests 0x1E and 0x1F, sent without terminator when they fill
     all 16 bytes. */
  char fwVersion[16];
  char hwVersion[16];
  /* Frame pacing, as a sensor runs: a frame leaves every line length x frame
     length / pixel clock, the line length (in pixel clocks) read from board
     register lineLengthRegister and the frame length (in lines, which the
     exposure stretches) from frameLengthRegisters above, as the model last
     programmed them. pixelClockKHz 0 or unpaced 1 = frames as fast as they
     are read (benchmarks). */
  uint32_t pixelClockKHz;
  uint16_t lineLengthRegister;
  uint8_t unpaced;
  /* Sample width as the model asks: while board register bitDepthRegister
     holds a non-zero value samples travel in 16 bits, else in 8
     (0 = bytesPerPixel fixed). */
  uint16_t bitDepthRegister;
  /* A 4-byte marker (the frame number) sent before and after every frame,
     beside trailerBytes, while the board version byte (fpgaVersion, request
     0x10) is 1 or more. */
  uint8_t frameMarkers;
  /* Frame size by readout mode, for boards whose crop does not give it: the
     value of board register modeRegister (0 to 7) picks {width, height};
     a zero row keeps the configured size. The board's crop, once written,
     comes first. */
  uint16_t modeRegister;
  uint16_t modeSizes[8][2];
  /* Binning by the board after its crop, by the same mode value: the crop's
     width and height divided by modeBinning[mode] (0 or 1 = none). */
  uint8_t modeBinning[4];
  /* Pixels per unit of the crop width by the same mode value (0 = cropWidthUnit). */
  uint8_t modeCropUnits[4];
  /* A version word the board keeps in a register of its own (read with
     request 0x0C or 0x0A); register 0 = none. */
  uint16_t versionRegister;
  uint16_t versionWord;
  /* Bulk lists of request 0x22: 6-byte records {target, register, value};
     records of target bulkBoardTarget write board registers, {0xFFFF, 0xFFFF,
     n} pause n ms on the device (VSIM_RECORD_PAUSE). */
  uint16_t bulkBoardTarget;
  /* The board's frame gate (0 = none): while this register (board or FPGA)
     holds 0 no frame leaves, n lets n frames through, 0xFFFF lets them
     through without end. A board powers up with it open. */
  uint16_t gateRegister;
  /* Sample width switched by a request without data: an OUT of this request
     with value 1 sets 16-bit samples when its index is non-zero, 8-bit ones
     when it is 0 (0 = no such request). */
  uint8_t bitDepthRequest;
  /* With bitDepthRequest: its value is the stream's run flag, and every
     OUT of it without data sets the sample width by its index, whatever
     the value. */
  uint8_t bitDepthAnyRun;
  /* The board's I/O unit, laid out as the I/O-line boards have it (source
     0xEC01, burst count 0xEC03, software pulse 0xEC0A, mixed trigger 0xEC29,
     output modes 0xEC19 to 0xEC1B, strobe delay 0xEC1C/0xEC1D or
     0xEC20/0xEC21, strobe width 0xEC1E/0xEC1F, high 16 bits first, in ticks
     of ioClockKHz). While board register triggerRegister is non-zero the
     sensor waits for triggers: a frame leaves only once a trigger released
     it. An edge on the input line the source selects (vsim_trigger_input),
     or the software pulse (0 then 1) with the software source 5 or the mixed
     trigger, releases the burst count of frames (at least one). Every frame
     that leaves pulses each output line whose mode is strobeMode: high after
     the strobe delay, low after the width (VSIM_RECORD_LINE records at those
     times). triggerRegister 0 = no I/O unit. */
  uint16_t triggerRegister;
  uint8_t strobeMode;
  uint32_t ioClockKHz;
  /* Triggers while this board register is 0 release nothing: the board
     sends no frames before its stream is switched on (0 = always sends). */
  uint16_t streamRegister;
  /* Packed 12-bit samples (3 bytes for 2 pixels, the frame's samples padded
     to 16 bytes) while board register packedRegister holds packedValue
     (packedRegister 0 = never); packed12 is the state the frame geometry
     carries. */
  uint16_t packedRegister;
  uint16_t packedValue;
  uint8_t packed12;
  /* Sensor-side reduction: board register reductionRegister holds a code
     whose bits 0-1 are log2 of the horizontal factor and bits 2-3 of the
     vertical one; the crop counts sensor pixels and the frame is the crop
     divided by the factors (0 = no such register). */
  uint16_t reductionRegister;
  /* A sensor that triggers itself: while register selfTriggerRegister (a
     board register or a bridged sensor register) holds selfTriggerValue,
     the simulated scene is bright enough in every frame, so the sensor
     fires on each one and the I/O unit holds none back (0 = no such
     sensor). */
  uint16_t selfTriggerRegister;
  uint16_t selfTriggerValue;
  /* A GPS unit on the board (0 = none): board register 0x6F00 reads this
     word, and every frame ends in the 132-byte trailer whose last 68 bytes
     are a valid GPS block: UTC start 2026-12-17 12:00:00 plus one second per
     frame number, end 500 ms later, 8 satellites, longitude 13.4 degrees
     east, latitude 52.5 degrees north, altitude 34.5 m. 0x9999: a unit that
     does not answer; the register reads it and frames keep their trailer. */
  uint16_t gpsWord;
  /* Boards that make colour or dual-gain frames themselves: while board
     register rgbRegister is non-zero each pixel travels as three 8-bit
     samples, R, G and B, of the scene's mosaic cell (the board's RGB888
     output); while board register stackedRegister holds
     stackedValue a frame carries two readouts of the crop, one above the
     other (twice its height). 0 = not modelled. */
  uint16_t rgbRegister;
  uint16_t stackedRegister;
  uint16_t stackedValue;
  /* The focus statistics a lens camera's board measures: every frame's
     84-byte trailer carries this focus value (the uint64 12 bytes before the
     end) and luminance (the uint32 20 bytes before it). */
  uint64_t focusValue;
  uint32_t luminance;
  /* A board that trains its link to the sensor at each start-up: a write of
     1 to board register trainRegister begins a training, and the first read
     of board register trainStatusRegister after it ends the attempt. From
     the trainAttempts-th attempt on (counted since the last one that
     succeeded) the status answers 1 (busy) to trainBusyReads reads (each
     transfer a read), then 3 (trained); before, it reads 0. trainAttempts
     VSIM_TRAIN_NEVER: the link never trains. trainRegister 0 = no link
     training (the status register reads as it was written). */
  uint16_t trainRegister;
  uint16_t trainStatusRegister;
  uint8_t trainAttempts;
  uint8_t trainBusyReads;
  /* The status a trained link reads (0 = 3). A board whose trained status is
     1 answers its busy reads with 0. */
  uint16_t trainedValue;
  /* A sensor of 16-bit registers mapped onto the board: board register
     sensorWindow16 + a (a below sensorWindowSize) writes the sensor's
     register a with the whole value, recorded as a sensor write
     (0 = none). */
  uint16_t sensorWindow16;
  uint16_t sensorWindowSize;
  /* A board that reports it is ready once frames were triggered: board
     register readyRegister reads 1 from the readyAfterFrames-th frame a
     software trigger asked for in trigger mode on (counted whether or not
     the board sends frames yet); 0 = none. */
  uint16_t readyRegister;
  uint16_t readyAfterFrames;
  /* Rows binned by the board after its crop, by the value of modeRegister:
     the crop's height alone divided by modeRowBinning[mode] (0 or 1 = none),
     for sensors whose crop height counts rows before a vertical binning. */
  uint8_t modeRowBinning[4];
  /* A line clock that slows in a readout mode: while register
     clockDivisorRegisters[i] holds clockDivisorValues[i] (the readout the
     model programmed), the pixel clock of the frame pacing above is divided
     by clockDivisors[i] (0 = no such mode). */
  uint16_t clockDivisorRegisters[2];
  uint16_t clockDivisorValues[2];
  uint8_t clockDivisors[2];
  /* A colour sensor's response to the chart's red, green and blue, per
     mille (0 = 1000): its raw red and blue weaker than its green as the
     model's default white balance expects, so that balance shows the
     chart's greys grey. */
  uint16_t chartResponse[3];
  /* Boards that name the sample width in bits: while bitDepthRegister holds
     this value samples still travel in 8 bits (0 = every non-zero value
     means 16 bits). */
  uint16_t bitDepthNarrowValue;
  /* Boards whose sample-width register holds a readout mode in its other
     bits: samples travel in 16 bits while these bits of bitDepthRegister
     are set (0 = the whole value counts as above). */
  uint16_t bitDepthMask;
  /* Boards that time their sensor themselves from the exposure and a frame
     rate (0 = not modelled): a frame leaves every exposure or every frame
     period, whichever is longer; the exposure in microseconds in the board
     registers exposureUsRegisters (high and low 16 bits), the period from
     the precise frame rate (0.1 frames a second) in board register
     frameRateRegister (0 there: the exposure alone). It takes the place of
     the line pacing above; unpaced still turns it off. */
  uint16_t exposureUsRegisters[2];
  uint16_t frameRateRegister;
  /* The short focus form of the 68-byte trailer: it also carries focusValue
     (the uint64 28 bytes before the end) and luminance (the uint32 36 bytes
     before it). */
  uint8_t focusShortTrailer;
  /* Frame pacing from the sensor's own registers, as the boards that write
     them in bulk records behind their bridge keep them: the line length in
     lineLengthBytes 8-bit registers from lineLengthRegister on, the frame
     length in frameLengthBytes from frameLengthRegisters[0] on, low byte
     first (0 = the 16-bit board registers above). Such sensors stretch the
     frame length for an exposure longer than the frame, so the frame time
     covers the exposure. */
  uint8_t lineLengthBytes;
  uint8_t frameLengthBytes;
  /* Boards that time the whole frame in 48 bits of ticks of frameTickKHz,
     high word first in the board registers frameTickRegisters (0 = not
     modelled): a frame leaves every that many ticks, which already cover
     the exposure (the sensor's exposure lines, each the ticks over the
     frame's lines, light the live chart: frame_tick_exposure.h). It takes
     the place of the line pacing; unpaced still turns it off. */
  uint16_t frameTickRegisters[3];
  uint32_t frameTickKHz;
  /* The long-exposure readout of the cooled large-format boards: while board
     register longReadoutRegister is non-zero (the model switched the sensor
     to it) every frame carries footerValue, the leading rows the model skips
     counted from it: in the byte after the image, or, where footerRegisters
     are named, in those board registers, which read it from that frame on
     (0 = no such readout); with footerInFrameToo the byte after the image
     carries it as well. */
  uint16_t longReadoutRegister;
  uint16_t footerValue;
  uint16_t footerRegisters[2];
  uint8_t footerInFrameToo;
  /* Boards that frame themselves (0 = not modelled): in video mode (the
     trigger register 0) no frame leaves while board register
     freeRunRegister is 0. */
  uint16_t freeRunRegister;
  /* A frame period the board counts itself, in clocks of
     framePeriodClockKHz, in board registers framePeriodRegisters (high and
     low 16 bits): a frame leaves every period (clock 0 = not modelled). It
     takes the place of the pacings above; unpaced still turns it off. */
  uint16_t framePeriodRegisters[2];
  uint32_t framePeriodClockKHz;
  /* A sensor controller of 32-bit registers behind a window of board
     registers (0 = none): controllerWindow takes an address, the next two
     bits 16-31 and 0-15 of the value written there (taken with the low
     word); controllerWindow + 3 takes an address to read, whose bits 16-31
     and 0-15 then answer in board registers controllerWindow + 0x100 and
     + 0x101. A register never written answers 0x5A000000 | its address, as
     the controller's calibration values. */
  uint16_t controllerWindow;
  /* Frames of the 27200-column 8-bit sensor that sends half rows (13,600
     bytes) in four passes: the left halves of rows 0 up to h/2 - 1, of
     rows h - 1 down to h/2, then the right halves in the same order, h
     being the crop height register's value once written (else height);
     each half row's bytes channel-interleaved and reversed in groups of
     five, a right half also mirrored; then the trailer. Pixel x of row r
     of the frame is (x + 3 r) & 0xFF. Made block by block as they are read. */
  uint8_t halfRowStream;
  /* EEPROM bytes the camera leaves the factory with: eepromBlockLength of
     them from eepromBlockAddress on (0 = the erased EEPROM alone). */
  uint16_t eepromBlockAddress;
  uint8_t eepromBlockLength;
  uint8_t eepromBlock[32];
  /* Triggers a board fires at calendar dates (0 = none): the entry index in
     board register timedTriggerBase + 9, the entry's date in base + 0 to
     base + 7 (hour, minute, second, millisecond, microsecond, day, month,
     year less 2000), taken when its microsecond is written; the triggers
     fire while base + 0x10 is non-zero and the I/O unit waits for a
     trigger, each once, as a software pulse would. The board's calendar
     reads 2026-12-17 12:00:00 UTC when the device is made and runs with the
     simulator's clock; a date already past fires at once, an all-zero date
     clears its entry. */
  uint16_t timedTriggerBase;
  /* Packed samples only while samples are wide (bitDepthRegister non-zero):
     boards whose packed form shares its packedRegister value with 8-bit
     samples. */
  uint8_t packedWhenWide;
  /* A calibration record in the EEPROM at byte 72: the marker 0x4B 0x4B
     0x4A, then these three 16-bit values, high byte first (all 0 = no
     record). */
  uint16_t eepromCalibration[3];
  /* The first byte of every frame's trailer, a flag some boards set
     (0 = left 0). */
  uint8_t trailerFirstByte;
  /* A sensor clock the board may run faster: while board register
     fastClockRegister is non-zero the frame pacing above counts clocks of
     fastClockKHz instead of pixelClockKHz (0 = no such clock). */
  uint16_t fastClockRegister;
  uint32_t fastClockKHz;
  /* Board registers that read fixed values from power-up (a sensor's
     identity a model checks at start-up): presetRegisters[i] holds
     presetValues[i] (register 0 = none). */
  uint16_t presetRegisters[2];
  uint16_t presetValues[2];
  /* The climate words of a board with a chamber sensor: the four board
     registers from climateRegister (0 = none) read climate[0..3] from
     power-up: the chamber's temperature (tenths of a degree, signed) and
     humidity, then the surroundings'. */
  uint16_t climateRegister;
  uint16_t climate[4];
  /* Regions of the sensor read in one frame (regionMaskRegister 0 = none):
     while the mask in the two registers from regionMaskRegister (two bits a
     region, low byte first) enables two regions or more, a frame shows the
     scene only inside the enabled regions and 0 elsewhere. Region i takes
     the eight registers from regionRegister + 8i, each pair low byte first:
     its left edge + regionLeftBias, regionFarRow - its bottom edge, its
     width and its height (the last enabled region regionTailRows taller);
     the frame is their enclosing rectangle. A single region is the
     sensor's window and shows whole. The registers are the simulator's
     (a bridged sensor's from bridgeBase on). */
  uint16_t regionMaskRegister;
  uint16_t regionRegister;
  uint16_t regionLeftBias;
  uint16_t regionFarRow;
  uint8_t regionTailRows;
  /* Boards whose early FPGA versions end a frame in a 20-byte tail without
     frame number or ticks: while the version word (versionWord, else
     boardVersion) is below this, frames carry the 20-byte tail, from it on
     trailerBytes (0 = no such board). */
  uint16_t shortTailBelowVersion;
  /* Boards whose request 0x0D travels plain, as the CCD family's does
     (0 = masked like the other register writes). */
  uint8_t plainFpgaWrites;
  /* Boards that time a frame as its exposure and a tail after it: where
     frameTailRegisters are named (high and low 16 bits), frameTickRegisters
     above hold the exposure alone and a frame leaves every exposure and
     tail, both in ticks of frameTickKHz (0 = no tail). */
  uint16_t frameTailRegisters[2];
  /* The C2630 board (0 = not modelled): request 0x51 writes its bridge
     registers (the register in the index; recorded as register records of
     that request), request 0x11 sizes its frames (the width in the value, the
     height in the index), and the legacy steps gate its block stream: closed
     from power-up, opened by step 3, closed by steps 2 and 4 and by the
     legacy finish (request 0x17); request 0x37 reads 1 while it is closed.
     Its frames travel in the family's block plan: a frame whose last read is
     shorter than the read asked and not a multiple of 16384 bytes ends with a
     zero-length read, as one that fills its last read does. */
  uint8_t board2630;
  /* A mosaic of mosaicTiles x mosaicTiles sensors behind one board (0 = a
     single sensor): a bridged write reaches every sensor whose bit board
     register mosaicSelectRegister holds (bit i sensor i, tiles counted in
     rows), each keeping its own registers; board registers
     mosaicTypeRegisters read the low byte and the two high bits of the
     type (mosaicType) of the sensor board register mosaicIndexRegister
     names. A frame leaves as its tiles one after the other in tile-row
     order, each tile's rows whole, then the trailer. While board register
     hdrPairRegister is non-zero the frames come in pairs, the second with
     the byte 5 before the frame's end set to 1 and its 16-bit samples a
     quarter of the first's (0 = no pairs). */
  uint8_t mosaicTiles;
  uint16_t mosaicSelectRegister;
  uint16_t mosaicIndexRegister;
  uint16_t mosaicTypeRegisters[2];
  uint16_t mosaicType;
  uint16_t hdrPairRegister;
  /* Sensors that count a long exposure's frame in thousands of lines: while
     the 8-bit registers thousandsPairRegister and the one after it hold
     0xE7 and 0x03, the frame length of the line pacing is a thousand times
     the value programmed (0 = no such pair). */
  uint16_t thousandsPairRegister;
  /* The second-revision boards' link training: any value written to
     trainRegister begins a training, not only 1 (0 = only 1). */
  uint8_t trainOnAnyValue;
  /* A board that takes its settings at a commit (0 = none): the crop and
     the gate registers written before a write of board register
     commitRegister take effect with it; until the first commit they keep
     their power-up values. */
  uint16_t commitRegister;
  /* Boards whose later FPGA versions end a frame in a longer trailer, the
     68-byte trailer's frame number and ticks at its start (bytes 48 and
     56): from version word longTrailerFromVersion on (versionWord, else
     boardVersion) frames carry longTrailerBytes (0 = no such board). */
  uint16_t longTrailerFromVersion;
  uint16_t longTrailerBytes;
  /* Rows binned by a code: while board register binGateRegister is
     non-zero, the crop's height is divided by binCodeRows[the value of
     binCodeRegister & 3] (0 = not modelled). */
  uint16_t binGateRegister;
  uint16_t binCodeRegister;
  uint8_t binCodeRows[4];
  /* Boards whose trailer follows the FPGA version word (versionWord, else
     boardVersion): from trailerVersionFrom to trailerVersionTo frames carry
     trailerBytes, at other versions trailerOutsideBytes (4: the bare tail,
     52: a trailer without frame number or ticks). trailerVersionTo 0 = no
     such board. */
  uint16_t trailerVersionFrom;
  uint16_t trailerVersionTo;
  uint16_t trailerOutsideBytes;
  /* A sensor that comes up late: after each open of the device (or its new
     open, request 0x87, or hardware reset, request 0x25) the first
     chipMissReads transfers reading the chip register (VSIM_CHIP_BOARD or
     VSIM_CHIP_I2C) answer 0; a board register read of the library is two
     transfers (0 = it answers at once). */
  uint16_t chipMissReads;
  /* With longTrailerBytes: the version from which the board sends the
     short trailer (trailerBytes) again (0 = no such bound). */
  uint16_t longTrailerBelowVersion;
  /* A focus motor the board drives (focusPositionRegister 0 = none): board
     register focusPositionRegister holds its position in steps << 5 (0 to
     2047 steps); a start pulse (focusStartRegister written 1 after 0) moves
     it by bits 5-14 of focusMoveRegister, up while bit 15 is set, else
     down, stopping at either end of its travel. */
  uint16_t focusPositionRegister;
  uint16_t focusMoveRegister;
  uint16_t focusStartRegister;
  /* A light source on the board (lightLevelRegister 0 = none): while board
     register lightSwitchRegister is non-zero the scene is lit by the level
     in lightLevelRegister over 1000 (at most 1), while it is 0 the scene is
     dark. */
  uint16_t lightLevelRegister;
  uint16_t lightSwitchRegister;
  /* A focus drive moved one step a pulse (focusStepRegister 0 = none): board
     register focusStepRegister written 1 after 0 steps it down while
     focusDirectionRegister is non-zero, else up; focusPulseRegister written 1
     after 0 is a pulse of its own, counted (vsim_focus_steps). */
  uint16_t focusStepRegister;
  uint16_t focusDirectionRegister;
  uint16_t focusPulseRegister;
  /* The sensor's frame length counts this many bits of its frameLengthBytes
     registers (0 = all of them). */
  uint8_t frameLengthBits;
  /* The line pacing's shortest frame time in microseconds: a sensor that
     reads out no faster than its rated frame rate (0 = no bound). */
  uint32_t shortestFrameUs;
  /* The board's colour processing switched by this board register (0 = not
     modelled): a frame that leaves while it holds 0 is the sensor's raw
     mosaic, counted by vsim_unprocessed_frames. */
  uint16_t ispRegister;
  /* The status byte of a sensor read through the board's I2C master
     (request 0x27; 0 = 8, done). */
  uint8_t i2cStatus;
  /* Boards whose crop width unit follows the FPGA version word (versionWord,
     else boardVersion): from cropUnitVersionFrom to cropUnitVersionTo the
     unit is cropWidthUnit, at other versions cropUnitOutside
     (cropUnitVersionTo 0 = the same at every version). */
  uint16_t cropUnitVersionFrom;
  uint16_t cropUnitVersionTo;
  uint8_t cropUnitOutside;
  /* Boards whose pause holds the frame flow: request 0x89 with value 1, or
     request 0x01 at index 15 with step 0, holds every frame back until 0x89
     with value 0, or step 3, releases it, or the device's close (0x88, or
     the legacy finish 0x17) ends it (vsim_board_paused tells whether it is
     held); 0 = the legacy steps leave the frames alone (every board's 0x89
     holds them). */
  uint8_t pauseHoldsFrames;
  /* Boards whose stream stops at legacy step 0 (request 0x01 at index 15)
     and starts again at step 3: no frame leaves between them (0 = those
     steps leave the frames alone, unless pauseHoldsFrames). */
  uint8_t legacyStepsHoldFrames;
  /* A board register that stops the frame path while 0 was last written to
     it: no frame leaves until a non-zero write (0 = none; a register never
     written lets frames go). */
  uint16_t framePathRegister;
  /* The trailer's tick counter at tickKHz, 10 ms a frame, from the version
     word tickFromVersion on (versionWord, else boardVersion), below it at
     tickBelowKHz; tickKHz 0 (or tickBelowKHz 0 below the version) = 100 MHz. */
  uint32_t tickKHz;
  uint16_t tickFromVersion;
  uint32_t tickBelowKHz;
  /* Boards that send each row of the window in packets of rowPacketPixels
     pixels at 8-bit samples (half as many at two bytes a sample;
     rowPacketRegister 0 = no packets): rowPacketRegister holds a row's
     whole packets in its low byte and the rest in 64ths of a packet in its
     high byte, the registers 0x200 and 0x400 above it the frame's packets
     (low and high word). The layout carries the window when its packets'
     pixels come to the window's width within a 64th of a packet and the
     frame's count is the packets of a row times its rows
     (vsim_packets_carry_window); a frame that leaves while it does not is
     counted by vsim_misframed_frames. */
  uint16_t rowPacketRegister;
  uint16_t rowPacketPixels;
  /* With cropUnitVersionTo: the crop width units by mode (modeCropUnits)
     count only at the versions outside that range (0 = at every version). */
  uint8_t modeCropUnitsOutsideOnly;
  /* The cooled boards' thermal model (coolingRegisters[0] 0 = not cooled):
     the sensor's temperature, a signed count of 0.1 degC in board register
     coolingRegisters[0], moves 1 degC a second on the simulator's clock
     towards the target in coolingRegisters[2] while the TEC's power switch
     coolingRegisters[1] holds 1, and back towards its surroundings (the
     ambient 25.0 degC) otherwise. With coolingWakes the converter sleeps
     while the TEC is unpowered: a read then gives what the last write to the
     temperature register woke it to. */
  uint16_t coolingRegisters[3];
  uint8_t coolingWakes;
  /* The cooled board's fan, window heater and TEC drive (0 = not modelled):
     a write of fanRegisters[0] runs the fan, one of fanRegisters[1] stops it
     (it runs from power-up), and the TEC cools only while the fan runs.
     While heaterRegisters[0] is non-zero the heater warms the sensor's
     surroundings by (400 - the level value in heaterRegisters[1]) / 100
     degrees, lower values warmer. tecVoltageRegister reads the TEC's drive:
     0 while it is unpowered or the fan stands, its full value (tecVoltageMax)
     while it pulls the sensor towards its target, then one a degree the
     sensor is held away from its surroundings (at most the full value). A
     temperature or drive register a test sets by hand (vsim_set_register)
     then reads as a plain register. */
  uint16_t fanRegisters[2];
  uint16_t heaterRegisters[2];
  uint16_t tecVoltageRegister;
  /* Bulk-list records of this target (0 = none) reach the sensor behind the
     board's I2C master as its single writes (request 0x26) do: stored in its
     registers, which the I2C read (request 0x27) reads back, and recorded
     as sensor writes of request 0x26. */
  uint16_t bulkSensorTarget;
  /* Units the crop width register counts beyond the frame's width. */
  uint8_t cropWidthExtraUnits;
  /* Rows the crop height register counts beyond the frame's height. */
  uint8_t cropHeightExtraRows;
  /* Boards whose crop width, while the samples are two bytes wide, counts
     cropWideUnits units for every cropWidePixels pixels (0 = cropWidthUnit
     at either width). */
  uint8_t cropWidePixels;
  uint8_t cropWideUnits;
  /* Row bands read in one frame (bandRegister 0 = none): a write of
     bandResetRegister empties the list; each write of bandRegister adds a
     band whose first row is bandFarRow - the value - its rows, the next
     write of bandRegister + 1 its rows. With two bands or more a frame, the
     rectangle enclosing them, shows the scene only in their rows and 0
     elsewhere. */
  uint16_t bandResetRegister;
  uint16_t bandRegister;
  uint16_t bandFarRow;
  /* Bytes before the frame's end at which the trailer keeps the frame
     number (0 = where its size's form keeps it). */
  uint16_t trailerNumberBack;
  /* While board register tickFastRegister is non-zero the trailer's tick
     counter runs at tickFastHz instead (0 = no such clock), below the
     version word tickFromVersion only where that is set. */
  uint16_t tickFastRegister;
  uint32_t tickFastHz;
  /* Columns the last enabled sensor region's width register counts beyond
     the columns it reads. */
  uint16_t regionTailColumns;
  /* With the thermal model: the sensor's temperature reads instead as a
     12-bit two's-complement count of 1/8 degC, its low byte in
     coolingRegisters[0] and its high four bits in this register (0 = the
     tenths in coolingRegisters[0]). */
  uint16_t coolingEighthsHigh;
  /* The cooled board's fan speed (0 = not modelled): the level value the
     camera writes to fanLevelRegister, 0 the fastest, slows the TEC's pull:
     a degree takes (150 + value) / 150 seconds. tecVoltageMax is the TEC
     drive's full value (0 = 60). */
  uint16_t fanLevelRegister;
  uint16_t tecVoltageMax;
  /* C2630 boards whose FPGA cuts the frame (0 = none, else board2630 too):
     once FPGA register 0xA400 is written, a frame is 0xA200 x 8 - 16 (while
     0x2000 holds 1, the full readout) or - 8 columns wide and 0xA400 - 4
     rows high, whatever the frame format asked. */
  uint8_t fpgaWindow2630;
  /* C2630 boards whose bridge sends the size its geometry record holds (0 =
     the frame format's; else board2630 too): once bridge registers 0x2724 to
     0x2727 hold a width and a height (low byte, then high byte, each), a
     frame is that size, whatever the frame format asked. */
  uint8_t geometry2630;
  /* Boards whose 12- or 20-byte trailer, behind the frame, carries frame
     number and ticks (0 = such a trailer is a bare tail): the ticks 12
     bytes before the end, the number in the last 4 bytes (12) or 20 bytes
     before the end (20). */
  uint8_t shortTrailerCounted;
  /* 16-bit samples sent high bits first as the CMOS boards of 12-bit
     sensors send them: a 12-bit sample v travels as the bytes v >> 4 and
     (v & 0x0F) << 4 (0 = little-endian words). */
  uint8_t msbSamples;
  /* The sensor read of request 0x0A (3 bytes) answers the register's high
     byte first, as the 16-bit sensors' boards do (0 = low byte first). */
  uint8_t sensorReadHighFirst;
  /* A sensor that reads the columns and rows of its own registers (0 =
     none): sensorSpan[0] and [1] hold the first and last column, [2] and
     [3] the first and last row, [4] the readout: 0 every pixel, else the
     2 x 2 readout, which gives one pixel of each pair and leaves the odd
     last column and row out. Once the last row is written the frame takes
     that size. */
  uint16_t sensorSpan[5];
  /* With a link training: the trained link reads busy (1) until board
     register trainSetUpRegister is written after the training began, and
     trained from the next read on, after any busy reads still left (0 =
     the busy reads alone). */
  uint16_t trainSetUpRegister;
  /* Boards whose early FPGA versions leave the frame timing to the sensor:
     below this version word (versionWord, else boardVersion) the line pacing
     counts clocks of sensorTimingKHz, the line length in the sensor's two
     8-bit registers from sensorLineRegister on and the frame length in its
     three from sensorFrameRegister on (low byte first), in place of the
     registers above (0 = no such board). */
  uint16_t sensorTimingBelowVersion;
  uint32_t sensorTimingKHz;
  uint16_t sensorLineRegister;
  uint16_t sensorFrameRegister;
  /* A stream that stops until the sensor's next start-up, as boards do
     whose trigger restarts the stream (0 = none): frames leave only once
     register startUpRegister was written 0 (the sensor out of standby)
     since the device was made or since the stream last stopped (legacy
     step 0, or the pause where pauseHoldsFrames); with pauseHoldsFrames the
     stream's start then releases them. */
  uint16_t startUpRegister;
  /* A sensor whose master stop halts its output (0 = none): no frame leaves
     while its register sensorStopRegister holds sensorStopValue, as a stop
     leaves it, until the register is written another value. */
  uint16_t sensorStopRegister;
  uint16_t sensorStopValue;
  /* A sensor that sets its own output size in 8-bit registers, high byte
     first (0 = none): the width in outputSizeRegisters[0] and the one after
     it, the height in [1] and the one after it. Once both are non-zero the
     frames take that size. */
  uint16_t outputSizeRegisters[2];
  /* The output size's registers hold the whole width and height, 16 bits
     each, instead of a high byte and a low byte in two registers. */
  uint8_t outputSizeWords;
  /* A sensor whose window is counted in its own sensor rows and columns
     less one (0 = none): the columns in windowCountRegisters[0], the rows in
     [1], each divided by the read mode's scale, whose register is [2]
     (its low nibble plus one sensor rows a pixel). */
  uint16_t windowCountRegisters[3];
  /* Frame sizes by the value of modeRegister where its values are codes
     rather than 0 to 7 (0 = none): the value modeValues[i] picks
     modeSizes[i], for the first modeValueCount; other values keep the
     configured size. */
  uint16_t modeValues[8];
  uint8_t modeValueCount;
  /* The request of the sensor read's three-byte form where it is not 0x0A
     (0 = 0x0A alone); its reply as request 0x0A's. */
  uint8_t sensorReadRequest;
  /* A board that takes the sensor's register writes under a request number
     of its own (0 = the family's 0x0B alone), masked as 0x0B is. */
  uint8_t sensorWriteRequest;
  /* The board's variant request 0x2E answers 0 (0 = it answers 1). */
  uint8_t variantClear;
  /* The board of the variant (0x2E answering 1) drops this many columns of
     the width the sensor's output-size registers give (0 = none). */
  uint8_t variantColumns;
  /* The board's run flag (0 = none): this request without data (OUT) holds
     the frames while its value is 0 and releases them with 1; the same
     request with data (its bulk records) leaves the flag as it is. */
  uint8_t runFlagRequest;
  /* An FPGA that crops the sensor's lines (0 = none): while its register 0
     is non-zero it holds the sensor's line in units of 4 less 3, of which
     the FPGA sends all but the last 4 columns ((v + 3) x 4 - 4), and while
     its register 1 is non-zero that many rows; its picture registers (the
     crop) take precedence where they are set. */
  uint8_t fpgaLineCrop;
  /* The sensor's processor variables (0 = none): while the page register
     0xF0 holds 1, a write of 0xC8 sets the variable that 0xC6 names and a
     read of 0xC8 answers it; the state variable 0xA104 follows the command
     variable 0xA103 (1 capture: state 3; 2 preview: state 7), and the
     frames are of the output size the variables 0x2703 (width) and 0x2705
     (height) hold once written. */
  uint8_t sensorVariables;
  /* Frames of UYVY pixels, two bytes each (0 = samples as the bit depth
     gives them). */
  uint8_t uyvy;
  /* The chart lit by the exposure and the gain the board holds, decoded
     from what the model wrote: every sample scales by that exposure over
     liveExposureUs and (where the board's gain is decoded) that gain over
     liveGainPercent, clipped at full scale; so the model's default exposure
     and gain show the chart as drawn (0 = not lit this way). */
  uint32_t liveExposureUs;
  uint16_t liveGainPercent;
  /* The chart's colour mosaic, VSIM_MOSAIC_*: the colour of each sample as
     the model's own order names it (the bars stay RGGB). */
  uint8_t chartMosaic;
  /* The sensor's shutter as the line pacing times it (0 = none): the
     exposure is in sensorShutterBytes of its 8-bit registers from
     sensorShutterRegister on, low byte first, as lines of the paced line:
     the lines themselves, or with sensorShutterFromEnd the frame's lines
     less the shutter less sensorShutterOffset. With sensorShutterBytes 0
     the shutter is the board's own 16-bit word in sensorShutterRegister,
     with the word in sensorShutterHighWord above it where that is named;
     with sensorShutterWords the sensor's own 16-bit register of that
     address, which the board takes as two writes of the whole word (board
     register 0x1000 + its low byte, then 0x1100 + its high byte). Each of
     the shutter's counts is sensorShutterLinesEach lines (0 or 1: one; a
     sensor counting pairs of lines: 2), but one while the sensor register
     sensorShutterSingleRegister (0 = none) holds one of the first
     sensorShutterSingleCount of sensorShutterSingleValues. */
  uint16_t sensorShutterRegister;
  uint8_t sensorShutterBytes;
  uint8_t sensorShutterFromEnd;
  uint16_t sensorShutterOffset;
  uint16_t sensorShutterHighWord;
  uint8_t sensorShutterWords;
  uint8_t sensorShutterLinesEach;
  uint16_t sensorShutterSingleRegister;
  uint8_t sensorShutterSingleValues[4];
  uint8_t sensorShutterSingleCount;
  /* The exposure that lights the live chart (not the pacing) in board
     registers exposureCountRegisters (high and low 16 bits) in counts of
     a clock of exposureCountKHz (0 = none): the boards that time their
     sensor's exposure themselves. */
  uint16_t exposureCountRegisters[2];
  uint32_t exposureCountKHz;
  /* The exposure that lights the live chart (not the pacing) as lines of a
     sensor's PLL clock (pllReferenceKHz = 0: none): the lines in the
     registers pllLinesRegisters (high and low 16 bits), each line twice the
     blanking in pllBlankingRegister plus the window's width (the columns of
     windowCountRegisters where it names them, else the frame's width) in
     clocks of pllReferenceKHz times the high byte of pllRegisters[0] over
     one more than pllRegisters[1]. With pllLineModeRegister (0 = none) the
     line is a constant instead: pllLineModeClocks[r][k] clocks while that
     register holds pllLineModeValues[r][k] (by resolution, binned or
     skipped), no line (unlit) while it holds none of them. */
  uint16_t pllLinesRegisters[2];
  uint16_t pllBlankingRegister;
  uint16_t pllRegisters[2];
  uint32_t pllReferenceKHz;
  uint16_t pllLineModeRegister;
  uint16_t pllLineModeValues[3][2];
  uint16_t pllLineModeClocks[3][2];
  /* The exposure that lights the live chart (not the pacing) as lines of a
     row (rowLineClockKHz = 0: none): the lines in register
     rowLineRegisters[0], each row the blanking in rowLineRegisters[1] plus
     the window's width (the columns of windowCountRegisters at their read
     mode's scale) plus rowLineExtraClocks[k], at least
     rowLineLeastClocks[k], while the read mode register of
     windowCountRegisters holds rowLineModes[k] (no line, unlit, while it
     holds none of them), in clocks of rowLineClockKHz over two to the low
     two bits of rowLineRegisters[2]. */
  uint16_t rowLineRegisters[3];
  uint16_t rowLineModes[3];
  uint16_t rowLineExtraClocks[3];
  uint16_t rowLineLeastClocks[3];
  uint32_t rowLineClockKHz;
  /* The clock of the line pacing's lines by the board's bin mode
     (binModeClockRegister, 0 = none): binModeClocksKHz[m] while it holds m
     (0 to 2), the line pacing's own clock while it holds another; a readout
     binned k x k whose model counts its clocks k x k times over has its
     clock times k x k here. The frames and the shutter count alike. */
  uint16_t binModeClockRegister;
  uint32_t binModeClocksKHz[3];
  /* The exposure that lights the live chart (not the pacing) as lines in
     the sensor's registers keyedLinesRegisters (the bits past 16, 0 = none;
     the low 16 bits, 0 = no such exposure), each line a constant picked by
     what the model last wrote to the sensor's register keyedLineKeyRegister
     (0xFFFF: the index of the board's speed request 0x0A without data):
     keyedLineClocks[i] clocks at keyedLineKHz[i] (0: at keyedLinePllKHz
     times the high byte of pllRegisters[0] over one more than
     pllRegisters[1]) while it holds keyedLineKeys[i], the first such of the
     first keyedLineCount (and, with keyedLineSecondKeyRegister, 0 = none,
     while that register holds keyedLineSecondKeys[i]); no line (unlit)
     while they hold none of them, before any speed request, or before the
     PLL is programmed. */
  uint16_t keyedLinesRegisters[2];
  uint16_t keyedLineKeyRegister;
  uint8_t keyedLineCount;
  uint16_t keyedLineKeys[8];
  uint32_t keyedLineKHz[8];
  uint32_t keyedLineClocks[8];
  uint32_t keyedLinePllKHz;
  uint16_t keyedLineSecondKeyRegister;
  uint16_t keyedLineSecondKeys[8];
  /* The exposure counts (exposureCountRegisters) short of the exposure by
     exposureCountOffsetUs[0] while the board register
     exposureCountOffsetRegister holds 0, by exposureCountOffsetUs[1]
     otherwise (both 0: no such part). */
  uint16_t exposureCountOffsetRegister;
  uint16_t exposureCountOffsetUs[2];
  /* The board's image processor (the catalogue's processor flag): while its
     switch (ispRegister, else board register 0xF200) holds non-zero, each
     frame leaves with the processor's white-balance gains (0xD400, 0xD600,
     0xD800; 256 is unity), then its colour matrix (nine coefficients row by
     row from 0x6000 every 0x200; 1023 is unity) over each 2 x 2 cell of the
     mosaic, or over each pixel of an RGB board, then its tone table (request
     0xD9: blocks of 1024 16-bit entries from index 0x2200, block k at
     0x2200 + k or 0x2200 + 512 k) applied; each stays at unity until the
     host writes it (0 = frames leave as the sensor sends them). */
  uint8_t boardProcessor;
  /* A board that counts its triggered frames out itself (countStartRegister
     0 = none): while the I/O unit waits for triggers, a write of 1 to board
     register countStartRegister lets out the count that board register
     countRegister holds (0xFFFF: without end), as a trigger would. */
  uint16_t countRegister;
  uint16_t countStartRegister;
  /* With gateRegister: the board's stream start (0 = none). A non-zero
     write of this register starts the stream with the gate written since
     the last start; with none written since, the gate shuts until the
     model writes it (so a board never started keeps its power-up gate). */
  uint16_t gateStartRegister;
  /* A board whose trigger enable, board register triggerEnableRegister
     (0 = none), holds its sensor to one frame a start: while it is non-zero
     the sensor sends a frame only after a start (sensor register
     sensorStartRegister written 1), one a start, and a standby (0) drops it;
     the gate still counts them out. */
  uint16_t triggerEnableRegister;
  uint16_t sensorStartRegister;
  /* A sensor with a snapshot mode (snapshotRegister 0 = none): while its
     register snapshotRegister has a bit of snapshotMask set, it reads out
     no frame of its own; each write of its restart register
     snapshotRestartRegister with bit 0 set lets one frame out. Leaving the
     mode runs it freely again and forgets a frame let out and not sent. */
  uint16_t snapshotRegister;
  uint16_t snapshotMask;
  uint16_t snapshotRestartRegister;
  /* The board keeps the first byte of the trailer as the frame's flag
     (trailerFirstByte), so it puts no statistics there. */
  uint8_t flaggedTrailer;
  /* With the thermal model: the sensor's temperature reads in
     coolingRegisters[0] in hundredths of a degree (16-bit two's complement)
     instead of tenths; the target stays in tenths (0 = tenths). */
  uint8_t coolingHundredths;
} VsimConfig;

/* Mosaics named row by row: GBRG is G B over R G. */
enum { VSIM_MOSAIC_RGGB = 0, VSIM_MOSAIC_GBRG = 1, VSIM_MOSAIC_BGGR = 2, VSIM_MOSAIC_GRBG = 3 };

enum { VSIM_TRAIN_NEVER = 0xFF };

enum { VSIM_SCENE_BARS = 0, VSIM_SCENE_CHART = 1 };

enum {
  VSIM_CHIP_BOARD = 0,  /* board register, request 0x0A */
  VSIM_CHIP_FPGA = 1,   /* FPGA register, request 0x0C */
  VSIM_CHIP_SENSOR = 2, /* sensor register, the 3-byte form of request 0x0A */
  VSIM_CHIP_I2C = 3     /* sensor register through the board's I2C master:
                           request 0x27, {data byte, status 8} */
};

/* The profile of a product identifier (a default one for unknown ids). */
VSIM_API void vsim_default_config(uint16_t product, VsimConfig* out);
/* The default profile looking at the chart, lit by the exposure and the gain
   where the simulator knows the product's registers, in the colours a
   sensor gives that the model's default white balance shows grey. VANTREL_SIM names it
   with the suffix ":live" ("usb:0547:110f:live"); ":unpaced" before it
   (or alone) turns the sensor's frame pacing off. */
VSIM_API void vsim_live_config(uint16_t product, VsimConfig* out);
/* Returns the new device's id (1, 2, ...), or 0. */
VSIM_API int vsim_add(const VsimConfig* config);
VSIM_API int vsim_add_spec(const char* spec);
/* Removes every device; open ones are unplugged first. */
VSIM_API void vsim_reset(void);

enum {
  VSIM_FAULT_CONTROL = 1,      /* next `count` control transfers fail with `value` (Win32 error) */
  VSIM_FAULT_BULK_TIMEOUT = 2, /* next `count` bulk reads end with 121 */
  VSIM_FAULT_BLOCK_LENGTH = 3, /* next `count` data reads come `value` bytes short */
  VSIM_FAULT_UNPLUG_AFTER = 4, /* unplug after `value` more completed reads */
  VSIM_FAULT_BUSY = 5,         /* opens fail with 5 while `value` is non-zero */
  VSIM_FAULT_NODE_DENIED = 6,  /* disabling or enabling the device node is refused
                                  (access denied) while `value` is non-zero */
  VSIM_FAULT_MARKER = 7,       /* the next `count` frames end with a marker that
                                  differs from their leading one */
  VSIM_FAULT_CONTROL_AT = 8,   /* the next `count` control transfers whose index is
                                  `value` (a register write's register) fail with 31 */
  VSIM_FAULT_GONE_IN_RESET = 9 /* the next bulk read fails with 31 while the device is
                                  still there; the next pipe reset then unplugs it */
};
/* The last data read of each of the next `count` frames comes `value` bytes
 * short; the bytes held back follow in the next read. */
enum { VSIM_FAULT_LAST_BLOCK_SHORT = 10 };
/* Requests by kind, as the library's requests reach the board. A request
 * can be of more than one kind (a bridge page write is a single write too);
 * each kind counts its own. A request's register: the index of a single
 * write, an I2C request or a C2630 request; the sensor register a bridge
 * page write reaches; for a list, every register it carries, a record's
 * target in the high 16 bits where it matters (0 = any target). */
enum {
  VSIM_KIND_WRITE = 0,   /* single register writes: requests 0x0B, 0x0D, 0x0E, 0x26,
                            the C2630's 0x51 and a board's own sensor write request */
  VSIM_KIND_RECORDS = 1, /* bulk-record lists: request 0x22 with data */
  VSIM_KIND_BRIDGE = 2,  /* bridge writes: board register 0x1000 + page on a board
                            with a bridge (bridgeBase), or a register of the 16-bit
                            sensor window (sensorWindow16) */
  VSIM_KIND_PAIRS = 3,   /* lists of register pairs: requests 0xDA and 0xDB */
  VSIM_KIND_2630 = 4,    /* the C2630 board's block protocol: its bridge writes 0x51,
                            frame format 0x11, legacy steps 0x01, finish 0x17 and
                            stopped-stream query 0x37 */
  VSIM_KIND_I2C = 5,     /* the sensor behind the board's I2C master: writes 0x26,
                            reads 0x27 */
  VSIM_KINDS = 6
};
/* Faults by kind, as VSIM_FAULT_NTH + kind or VSIM_FAULT_TO + kind: the
 * `value`-th request of that kind from now on (1 = the next) and the
 * `count - 1` of that kind after it fail with 31; or the next `count`
 * requests of that kind to register `value` fail with 31
 * (VSIM_FAULT_EVERY: all of them). Every transfer counts, a host's second
 * try of the same request too. A failed request has no effect on the board.
 * count 0 disarms the fault. */
enum { VSIM_FAULT_NTH = 16, VSIM_FAULT_TO = 32 };
#define VSIM_FAULT_EVERY 0xFFFFFFFFu
VSIM_API int vsim_fault(int id, int fault, uint32_t value, uint32_t count);
VSIM_API int vsim_unplug(int id);

/* Register records: the board register a request wrote. Sensor records: the
 * sensor register a bridge write reached (index) and its data byte (value);
 * each follows the register record of its bridge write. */
/* Node records: the device node was disabled (value 0, the device left the
 * bus) or enabled (value 1, it came back). */
enum {
  VSIM_RECORD_CONTROL = 0,
  VSIM_RECORD_REGISTER = 1,
  VSIM_RECORD_IOCTL = 2,
  VSIM_RECORD_SENSOR = 3,
  VSIM_RECORD_NODE = 4
};
/* AFE records: a write of a CCD board's analogue front end (request 0x08):
 * its register (index) and value (code; its low 16 bits in value); length 5
 * for the five-byte form (12-bit register, 28-bit value), 0 for the form in
 * the setup fields (8-bit register, 24-bit value). */
enum { VSIM_RECORD_AFE = 5 };
/* Line records: an output line of the I/O unit changed level: the line
 * (index), its new level (value), at the time the edge happens (timeUs). */
enum { VSIM_RECORD_LINE = 6 };
/* Pause records: a bulk list's pause record {0xFFFF, 0xFFFF, n} held the
 * board for n ms (value) on the simulator's clock, which moved on by them:
 * the records after it are stamped n ms later. */
enum { VSIM_RECORD_PAUSE = 7 };
typedef struct VsimRecord {
  uint64_t timeUs; /* the simulator's clock (vsim_clock_us) */
  uint32_t code;   /* I/O-control code (ioctl records) */
  uint8_t kind;
  uint8_t requestType; /* bmRequestType */
  uint8_t request;
  uint8_t masked; /* value and index arrived masked (shown unmasked) */
  uint16_t value; /* register records: the value written */
  uint16_t index; /* register records: the register */
  uint16_t length;
  uint16_t error; /* Win32 error the device answered */
} VsimRecord;
/* Copies up to max records; returns how many exist. */
VSIM_API uint32_t vsim_transcript(int id, VsimRecord* out, uint32_t max);
VSIM_API void vsim_clear_transcript(int id);

VSIM_API int vsim_register(int id, uint16_t reg, uint16_t* value);
/* The board's simulated temperature in tenths of a degree: the cooled
   sensor's (the thermal model, coolingRegisters), else the surroundings'
   25.0 degC. The thermometers' registers hold the counts that each model's
   conversion turns into it. 0 when there is no such device. */
VSIM_API int vsim_board_temperature(int id, int16_t* tenths);
/* The register `reg` (the sensor's own address) of sensor `sensor` of a
   mosaic; 0 when the device has no such sensor. */
VSIM_API int vsim_mosaic_register(int id, uint32_t sensor, uint16_t reg, uint8_t* value);
/* A board (FPGA) register written with requests 0x0D and 0x0E. */
VSIM_API int vsim_fpga_register(int id, uint16_t reg, uint32_t* value);

/* Virtual time: the monotonic clock plus every advance so far, in
 * microseconds. Transcript stamps use it, so a library that sleeps by
 * advancing it shows its pauses in the stamps without waiting for them. */
VSIM_API uint64_t vsim_clock_us(void);
/* Advances it by `ms`; an advance of up to 100 ms (a poll's period) also
 * waits a hundredth of that for real, so a thread that polls does not spin. */
VSIM_API void vsim_clock_advance(uint32_t ms);
/* Held (`hold` non-zero), the clock stands still in real time and moves
 * only by vsim_clock_advance, so a span of it holds the same polls however
 * long their transfers take for real; released, it runs on from where it
 * stood. A device that waits for time to pass (a paced frame, a CCD's
 * exposure) waits until an advance while the clock is held. */
VSIM_API void vsim_clock_hold(int hold);
/* The same clock in milliseconds (wrapping), the tick count a library set
 * up with VANTREL_SIM_CLOCK=virtual polls with vsim_clock_advance as its
 * sleep. */
VSIM_API uint32_t vsim_clock_ms(void);
/* Loads or reads back the EEPROM (64 KiB) and defect-memory (4 MiB) images;
 * `defect` 2 chooses the board flash (1 MiB, pages written with request
 * 0xD9 at the address of registers 0x3300/0x3500, sectors erased to 0xFF by
 * a write of 1 to register 0x2300); 3 and 4 the flashes a firmware update
 * writes through the USB controller (4 MiB each, erased): the controller's
 * firmware flash, and the FPGA's configuration flash that programming mode
 * selects; 5 the board's tone curve (512 bytes: 256 16-bit points, low byte
 * first, as request 0xD9 at index 0x2200 last wrote them). */
VSIM_API int vsim_memory(int id, int defect, uint32_t address, void* data, uint32_t length, int write);
/* Sets a board register as the board itself would (a counter, an input
 * level); no transcript record. */
VSIM_API int vsim_set_register(int id, uint16_t reg, uint16_t value);
/* An edge on input line `line` of the I/O unit: the frames it released
 * (0 when the sensor is not waiting for that line). */
VSIM_API int vsim_trigger_input(int id, uint32_t line);
/* Reads queued and not yet answered. */
VSIM_API uint32_t vsim_pending_reads(int id);
/* 1 while a board is held by the last pause (request 0x89) or, where its
   legacy steps hold the frame flow (pauseHoldsFrames or
   legacyStepsHoldFrames), legacy step, or a board's run flag
   (runFlagRequest) holds the frames or will at the end of the frame under
   way, and the device was not closed since; 0 otherwise or when no such
   device. */
VSIM_API int vsim_board_paused(int id);
/* The stepped focus drive (focusStepRegister): its position in steps from
 * where it was at the start (up positive) and the pulses it took; 0 when
 * there is no such device. */
VSIM_API int vsim_focus_steps(int id, int32_t* position, uint32_t* pulses);
/* When the last frames (up to 64) were due, on the simulator's clock: the
 * end of each paced frame's frame time (a frame the host reads late leaves
 * later), or when an unpaced one left. Copies up to max of them, oldest
 * first, and returns how many frames have left so far. */
VSIM_API uint32_t vsim_frame_times(int id, uint64_t* out, uint32_t max);
/* How long the paced sensor still holds its next frame back (0 when it is
 * not waiting). */
VSIM_API uint64_t vsim_frame_wait_us(int id);
/* The frame time the sensor runs at as the model programmed it, in
 * microseconds (0 when its frames are not paced). */
VSIM_API uint64_t vsim_frame_time_us(int id);
/* Bytes of one frame with its trailer, as the device sends it. */
VSIM_API uint32_t vsim_frame_bytes(int id);
/* The light the live chart gets from the exposure the model programmed, as
 * the simulator decodes it from the registers (1 where it decodes none):
 * that exposure over the profile's liveExposureUs, for a test that checks
 * the decoding exactly rather than through the pixels. */
VSIM_API double vsim_live_light(int id);
/* The frames that left while the board's colour processing (ispRegister)
   was off. */
VSIM_API uint32_t vsim_unprocessed_frames(int id);
/* Fills buffer with the scene of frame `number` as the device would send it. */
VSIM_API int vsim_render_frame(int id, uint32_t number, void* buffer, uint32_t length);

/* The board FPGA's programming port: the identity code it reports and its
 * 16-byte security record (default 0x0F8101CF and all zeros); and the data
 * of every frame instruction (0xEE) it received, 16 bytes each, in order:
 * copies up to max bytes, returns how many exist. */
VSIM_API int vsim_fpga_port(int id, uint32_t identity, const uint8_t security[16]);
VSIM_API uint32_t vsim_fpga_frames(int id, uint8_t* out, uint32_t max);
/* Every instruction byte the port received (request 0x31), in order. */
VSIM_API uint32_t vsim_fpga_instructions(int id, uint8_t* out, uint32_t max);

/* Stand-alone HID devices (the USB guide-port adapter): added by the test,
 * or named in VANTREL_SIM as "hid:10c4:82cd". They answer output reports
 * (recorded) and input reports; report 5 byte 1 is 1 while the last guide
 * pulse (report 3: direction byte, then the duration in ms, low byte first)
 * runs on the simulator's clock. Adapter ids count from 1 on their own. */
VSIM_API int vsim_add_hid(uint16_t vendor, uint16_t product);
VSIM_API int vsim_hid_busy(int id, int busy); /* opens fail with 5 while busy */
typedef struct VsimReport {
  uint8_t length;
  uint8_t bytes[15];
} VsimReport;
/* Copies up to max output reports; returns how many exist. */
VSIM_API uint32_t vsim_hid_reports(int id, VsimReport* out, uint32_t max);
/* Opens of the adapter so far. */
VSIM_API uint32_t vsim_hid_opens(int id);

/* Simulated PCIe camera boards, listed by the library's PCIe transport in
 * the order added (the transport enumerates once, when it starts). A board
 * answers register requests from its device memory; a camera needs its
 * identity texts and sensor size in memory and its zipped description
 * placed with vsim_pcie_description. Board ids count from 1 on their own. */
VSIM_API int vsim_add_pcie(const char* interfacePath);
VSIM_API int vsim_pcie_poke(int id, uint64_t address, const void* data, uint32_t length);
VSIM_API int vsim_pcie_peek(int id, uint64_t address, void* out, uint32_t length);
/* A manifest at `manifest` naming `file` (length bytes) at fileAddress. */
VSIM_API int vsim_pcie_description(int id, uint64_t manifest, uint64_t fileAddress, const void* file, uint32_t length);
/* Queues count frames of size bytes on the stream file, each starting with
 * its number (32 bits, little-endian, counting on from the last queued). */
VSIM_API int vsim_pcie_queue_frames(int id, uint32_t count, uint32_t size);
/* `hook` (null: none) runs inside every frame read of the stream file, on
 * the reader's thread, after the frame is out, with the frames read so far. */
VSIM_API int vsim_pcie_read_hook(int id, void (*hook)(void* ctx, uint32_t framesRead), void* ctx);
/* Frames queued and not read yet; flushes of the stream file so far. */
VSIM_API uint32_t vsim_pcie_queued(int id);
VSIM_API uint32_t vsim_pcie_flushes(int id);
/* Board commands received (28 bytes each), in order: copies up to max,
 * returns how many exist. */
VSIM_API uint32_t vsim_pcie_commands(int id, uint8_t (*out)[28], uint32_t max);

/* Whether the board's row packets (rowPacketRegister) carry the current
 * window: 1 they do, 0 they do not, -1 the board has none. */
VSIM_API int vsim_packets_carry_window(int id);
/* The frames that left while the row packets did not carry the window. */
VSIM_API uint32_t vsim_misframed_frames(int id);

#ifdef __cplusplus
}
#endif

#endif
