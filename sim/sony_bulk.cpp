// The later Sony-sensor boards: bulk register lists (request 0x22) of 6-byte
// records {target, register, value} reach the board (target 0x02BA) and the
// sensor (any other target) as single writes would (a pause record holds the
// board, control.cpp); frames take their size from the board's crop (B 0x0800 in
// units of 4 pixels, B 0x0900) and their depth from B 0x0200.
#include "sony_bulk.h"

#include "board_cooling.h"
#include "device.h"

// The conversion-gain models that are their description: data only (the
// library's cameras are not linked in).
#include "models/common/board_3840_24_desc.h"
#include "models/common/sensor_3536.h"
#include "models/common/sensor_3840_desc.h"
#include "models/common/sensor_9701.h"
#include "models/group01/gpcmos02000kmb.h"
#include "models/group01/gpcmos02000kpb.h"
#include "models/group01/gpcmos08300kpa.h"
#include "models/group02/atr3cmos08290kma_kpa.h"
#include "models/group02/e3ispm19850kpa.h"
#include "models/group02/scmos02070kma.h"
#include "models/group02/scmos04090kpa.h"
#include "models/group02/scmos12500kpa.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/group03/mtr3cmos04090kpa.h"
#include "models/group03/mtr3cmos08290kpa.h"
#include "models/group03/mtr3cmos12500kpa.h"
#include "models/group04/atr3cmos00560kma.h"
#include "models/group04/atr3cmos08290kmc.h"
#include "models/group05/atr3cmos08290kpb.h"
#include "models/group06/atr3cmos45920kmb.h"
#include "models/group10/itcmos12500kpa.h"
#include "models/group13/e3ispm19660kpa.h"
#include "models/group14/e3cmos08290kpb.h"
#include "models/group16/atr3cmos08290kpg.h"
#include "models/sonycmos/sensor_2210.h"
#include "models/sonycmos/sensor_294a_regs.h"

namespace vsim {
namespace {

struct SonyProduct {
  uint16_t product;
  uint16_t chipId;
  uint16_t width, height;
  uint8_t mono;
  uint8_t deepBits;  // sample depth of the deep format
  uint16_t trailerBytes = 68;
  // The line clock of the sensor's pace (0: frames as fast as they are read).
  uint32_t lineClockKHz = 0;
  // A board that times the whole frame in ticks of 27 MHz instead.
  bool frameTicks = false;
  // A sensor that keeps its line length (2 bytes) and frame length (3 bytes)
  // in its own registers from these on, low byte first (0: the board's).
  uint16_t lineRegister = 0, frameRegister = 0;
  // A cooled board: the thermal model's register set.
  Cooling cooling = Cooling::kNone;
  // The line and frame lengths each in one 16-bit sensor register (the
  // registers above), in place of their bytes.
  bool wordLengths = false;
  // The board's colour processing on while this board register is
  // non-zero (0: not modelled).
  uint16_t ispRegister = 0;
  // The trailer's frame number this many bytes before the frame's end (0:
  // where its size's form keeps it).
  uint16_t trailerNumberBack = 0;
  // The TEC drive's full value (0: the thermal model's own).
  uint16_t tecDriveMax = 0;
  // The board takes the registers of its lists by their high byte (0xB6
  // for 0xB600); a register with a low byte stands as it is.
  bool highByteNumbers = false;
  // The sensor's shutter (`shutterBytes` of its 8-bit registers, low
  // first, among the board's or the sensor's own beside its line and frame)
  // that holds the exposure counted back from the frame's end (0: the
  // exposure is not read back).
  uint16_t shutterRegister = 0;
  uint8_t shutterBytes = 3;
  // The board lets its frames out by the count its model writes in B
  // 0x0100 (0 holds them, n lets n go, 0xFFFF runs): the trigger of a model
  // that counts its frames there and gives nothing else that holds them.
  bool countedFrames = false;
  // With those counts, a trigger enable (B 0xEC00) that holds the sensor to
  // a frame each time it leaves standby (its 0x0100 written 1): the trigger
  // of a model that starts the sensor again for each and counts out more
  // than the one frame it wants.
  bool startedFrames = false;
};

// The row of a cooled later board.
constexpr SonyProduct CooledBoard(SonyProduct p) {
  p.cooling = Cooling::kBoard;
  return p;
}

// The row of a cooled I/O-line board: fan and heater, the TEC's drive to
// `driveMax`.
constexpr SonyProduct CooledIoBoard(SonyProduct p, uint16_t driveMax) {
  p.cooling = Cooling::kIoBoard;
  p.tecDriveMax = driveMax;
  return p;
}

// A row whose board numbers its list registers by their high byte.
constexpr SonyProduct HighByteNumbers(SonyProduct p) {
  p.highByteNumbers = true;
  return p;
}

// A row whose board counts its frames out in B 0x0100.
constexpr SonyProduct Counted(SonyProduct p) {
  p.countedFrames = true;
  return p;
}

// A row whose board counts out the frames of its sensor's starts while its
// trigger is enabled.
constexpr SonyProduct StartCounted(SonyProduct p) {
  p.countedFrames = p.startedFrames = true;
  return p;
}

constexpr uint32_t KHz(double mhz) { return static_cast<uint32_t>(mhz * 1000.0 + 0.5); }

// A described model's row (its USB 2.0 twin's with `usb2`): the chip its
// open polls for, from the description; the first resolution, colour and
// deepest format from the catalogue entry.
template <uint16_t kChip, const vantrel::modelrows::Model& kEntry>
constexpr SonyProduct Described(bool usb2) {
  namespace f = vantrel::modelflag;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return {kEntry.Row(usb2).pid[0],
          kChip,
          static_cast<uint16_t>(kRow.resTable[0].width),
          static_cast<uint16_t>(kRow.resTable[0].height),
          static_cast<uint8_t>((kRow.model.flag & f::kMono) ? 1 : 0),
          static_cast<uint8_t>((kRow.model.flag & f::kRaw16)   ? 16
                               : (kRow.model.flag & f::kRaw14) ? 14
                                                               : 12)};
}

// A conversion-gain model's row from its description: as Described, its
// chip and its line clock from the description, which paces its frames in
// the board's line- and frame-length registers, and the held shutter its
// exposure writes, the frame less the exposure's lines (a long exposure's
// frame grows to hold them past the description's long shutter).
template <const vantrel::CgBulkSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SonyProduct DescribedCg(bool usb2) {
  SonyProduct p = Described<kSensor.chipId, kEntry>(usb2);
  p.lineClockKHz = KHz(kSensor.lineClockMHz);
  p.shutterRegister = vantrel::sonyreg::kShutter;
  return p;
}

// An I/O-line conversion-gain model's row from its description: as
// Described, its line clock from its board's clocks, and the held shutter
// its exposure writes beside the board's timing, held as DescribedCg's is.
template <const vantrel::IoCgSensor& kCamera, const vantrel::modelrows::Model& kEntry>
constexpr SonyProduct DescribedIoCg(bool usb2) {
  SonyProduct p = Described<kCamera.open.id, kEntry>(usb2);
  p.lineClockKHz = KHz(kCamera.board.clocks.lineMHz);
  p.shutterRegister = vantrel::sonyreg::kShutter;
  return p;
}

// A row whose sensor takes only the held shutter beside the board's frame
// length, held as DescribedCg's is: the frame less the exposure's lines, a
// long exposure's frame grown past the long shutter.
constexpr SonyProduct HeldShutter(SonyProduct p) {
  p.shutterRegister = vantrel::sonyreg::kShutter;
  return p;
}

// A row whose sensor keeps its shutter in `bytes` of its own registers from
// `reg` on.
constexpr SonyProduct OwnShutter(SonyProduct p, uint16_t reg, uint8_t bytes) {
  p.shutterRegister = reg;
  p.shutterBytes = bytes;
  return p;
}

// A row of the 1280 x 1024 sensor of chip 0x9701, whose registers sit
// behind the board's from 0x1000 on: its 28-bit shutter in four of them,
// counted back from the frame's end (a long exposure's frame grown to hold
// it with no shutter).
constexpr SonyProduct Shutter9701(SonyProduct p) {
  p.shutterRegister = static_cast<uint16_t>(0x1000 + vantrel::sensor9701::kShutter);
  p.shutterBytes = 4;
  return p;
}

// A row of the sensors of the 0x294A rule: their shutter in two bytes
// (0x302C, low first), counted back from the board's frame length.
constexpr SonyProduct Shutter294a(SonyProduct p) {
  p.shutterRegister = vantrel::reg294a::kShutter;
  p.shutterBytes = 2;
  return p;
}

// A row whose frames the board's line and frame lengths pace, in lines of
// `kHz`.
constexpr SonyProduct Lined(SonyProduct p, uint32_t kHz) {
  p.lineClockKHz = kHz;
  return p;
}

// The record-bus colour sensor with the board's image processor: its line
// and frame lengths in its own 16-bit registers at the link's pixel clock,
// the processing switched in 0xF200, the frame number 20 bytes before the
// 60-byte trailer's end.
template <const vantrel::recordisp::RecordIspSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SonyProduct DescribedRecordIsp(bool usb2) {
  SonyProduct p = Described<kSensor.chipId, kEntry>(usb2);
  p.deepBits = 10;
  p.trailerBytes = kSensor.trailerBytes;
  p.lineClockKHz = kSensor.clocksPerUs[usb2 ? 0 : 1] * 1000u;
  p.lineRegister = vantrel::recordisp::kLineLength;
  p.frameRegister = vantrel::recordisp::kFrameLength;
  p.wordLengths = true;
  p.ispRegister = 0xF200;
  p.trailerNumberBack = 20;
  return p;
}

// The 24 MHz board of the 3840 x 2160 sensor: lines of its one clock.
constexpr uint32_t k3840At24KHz = vantrel::board3840at24::kClockMHz * 1000;

// A row of that board; its sensor takes only the held shutter.
constexpr SonyProduct At24(SonyProduct p) {
  p.lineClockKHz = k3840At24KHz;
  return HeldShutter(p);
}

// Lines of the 3840 x 2160 sensor's boards that time frames from the window.
constexpr uint32_t k3840KHz = KHz(vantrel::sensor3840mono::kLineClockMHz);
// Lines of the 3840 x 2160 sensor that times its frames itself.
namespace s3840 = vantrel::sensor3840;
constexpr uint32_t k3840OwnKHz = KHz(s3840::kClockMHz);
namespace s5440 = vantrel::group02::e3ispm19850kpa::sensor;
// Lines of the boards of chip 0x294A.
constexpr uint32_t k294AKHz = vantrel::reg294a::kLineClockMHz * 1000;

namespace gpcmos02000kmb = vantrel::group01::gpcmos02000kmb;
namespace gpcmos02000kpb = vantrel::group01::gpcmos02000kpb;
namespace gpcmos08300kpa = vantrel::group01::gpcmos08300kpa;
namespace a08290 = vantrel::group02::atr3cmos08290;
namespace scmos02070kma = vantrel::group02::scmos02070kma;
namespace scmos04090kpa = vantrel::group02::scmos04090kpa;
namespace scmos12500kpa = vantrel::group02::scmos12500kpa;
namespace m04090kpa = vantrel::group03::mtr3cmos04090kpa;
namespace m08290kpa = vantrel::group03::mtr3cmos08290kpa;
namespace m12500kpa = vantrel::group03::mtr3cmos12500kpa;
namespace a08290kmc = vantrel::group04::atr3cmos08290kmc;
namespace a08290kpg = vantrel::group16::atr3cmos08290kpg;
namespace a00560kma = vantrel::group04::atr3cmos00560kma;
namespace a08290kpb = vantrel::group05::atr3cmos08290kpb;
namespace a45920kmb = vantrel::group06::atr3cmos45920kmb;
namespace i12500kpa = vantrel::group10::itcmos12500kpa;
namespace e19660kpa = vantrel::group13::e3ispm19660kpa;
namespace e08290kpb = vantrel::group14::e3cmos08290kpb;

constexpr SonyProduct kProducts[] = {
    // product chip width height mono deep bits (trailer, line clock in kHz)
    StartCounted({0x14D0, 0x2210, 1920, 1080, 0, 12, 68, 0, true}),
    StartCounted({0x14D1, 0x2210, 1920, 1080, 0, 12, 68, 0, true}),
    StartCounted({0x14AB, 0x2210, 1920, 1080, 1, 12, 68, 0, true}),
    StartCounted({0x14AC, 0x2210, 1920, 1080, 1, 12, 68, 0, true}),
    // ITCMOS02070KMA and ITCMOS02070KPA: the same sensor on the I/O-line board (sensor records of target 0x0166).
    {0x14DD, 0x2210, 1920, 1080, 1, 12, 68, 0, true},
    {0x14DE, 0x2210, 1920, 1080, 1, 12, 68, 0, true},
    {0x14DB, 0x2210, 1920, 1080, 0, 12, 68, 0, true},
    {0x14DC, 0x2210, 1920, 1080, 0, 12, 68, 0, true},
    // ATR3CMOS02300KMA and ATR3CMOS02300KPA: the cooled 1920 x 1200 sensor of the same line (chip 0x2110),
    // on the cooled I/O-line boards' cooler, its drive full at the models' TEC limit (61).
    CooledIoBoard(StartCounted({0x1509, 0x2110, 1920, 1200, 1, 12, 68, 0, true}), 61),
    CooledIoBoard(StartCounted({0x150A, 0x2110, 1920, 1200, 1, 12, 68, 0, true}), 61),
    CooledIoBoard(StartCounted({0x1485, 0x2110, 1920, 1200, 0, 12, 68, 0, true}), 61),
    CooledIoBoard(StartCounted({0x1486, 0x2110, 1920, 1200, 0, 12, 68, 0, true}), 61),
    // GPCMOS02000KMB.
    Counted({0x14C2, 0x462C, 1920, 1080, 1, 12, 68, KHz(gpcmos02000kmb::kClockMHz)}),
    Counted({0x14C3, 0x462C, 1920, 1080, 1, 12, 68, KHz(gpcmos02000kmb::kClockMHz)}),
    Counted(DescribedCg<gpcmos02000kpb::kSensor, gpcmos02000kpb::kEntry>(false)),
    Counted(DescribedCg<gpcmos02000kpb::kSensor, gpcmos02000kpb::kEntry>(true)),
    Counted(DescribedCg<gpcmos08300kpa::kSensor, gpcmos08300kpa::kEntry>(false)),
    Counted(DescribedCg<gpcmos08300kpa::kSensor, gpcmos08300kpa::kEntry>(true)),
    Counted(DescribedCg<gpcmos08300kpa::kSensor, gpcmos08300kpa::kEntryKma>(false)),
    Counted(DescribedCg<gpcmos08300kpa::kSensor, gpcmos08300kpa::kEntryKma>(true)),
    // GPCMOS08300KPB: SCMOS08290KMB's sensor and board.
    Counted(HeldShutter({0x14C8, 0x715C, 3840, 2160, 0, 12, 68, k3840KHz})),
    Counted(HeldShutter({0x14C9, 0x715C, 3840, 2160, 0, 12, 68, k3840KHz})),
    Counted(DescribedCg<scmos12500kpa::kSensor, scmos12500kpa::kEntry>(false)),
    Counted(DescribedCg<scmos12500kpa::kSensor, scmos12500kpa::kEntry>(true)),
    // ATR3CMOS46370KMA.
    Counted(Shutter294a(CooledBoard({0x12A9, 0x294A, 8256, 5616, 1, 12, 68, k294AKHz}))),
    Counted(Shutter294a(CooledBoard({0x12AA, 0x294A, 8256, 5616, 1, 12, 68, k294AKHz}))),
    // The later ATR3CMOS01760KMA and ATR3CMOS01760KPA: lines of 70 MHz clocks.
    Counted(CooledBoard({0x14DF, 0x432A, 1600, 1100, 1, 12, 68, 70000})),
    Counted(CooledBoard({0x14E0, 0x432A, 1600, 1100, 1, 12, 68, 70000})),
    Counted(CooledBoard({0x1465, 0x432A, 1600, 1100, 0, 12, 68, 70000})),
    Counted(CooledBoard({0x1466, 0x432A, 1600, 1100, 0, 12, 68, 70000})),
    // ATR3CMOS08290KPB: on the cooled I/O-line boards' cooler, its drive full at the model's TEC limit (61).
    Counted(CooledIoBoard(DescribedCg<a08290kpb::kSensor, a08290kpb::kEntry>(false), 61)),
    Counted(CooledIoBoard(DescribedCg<a08290kpb::kSensor, a08290kpb::kEntry>(true), 61)),
    // ATR3CMOS07040KMA: lines of 50 MHz clocks.
    Counted(CooledBoard({0x15CE, 0x428A, 3200, 2200, 1, 12, 68, 50000})),
    Counted(CooledBoard({0x15CF, 0x428A, 3200, 2200, 1, 12, 68, 50000})),
    // The later ATR3CMOS07040KPA: the same sensor in colour.
    Counted(CooledBoard({0x1441, 0x428A, 3200, 2200, 0, 12, 68, 50000})),
    Counted(CooledBoard({0x1442, 0x428A, 3200, 2200, 0, 12, 68, 50000})),
    Counted(CooledBoard(DescribedCg<a08290::kKma, a08290::kEntryKma>(false))),
    Counted(CooledBoard(DescribedCg<a08290::kKma, a08290::kEntryKma>(true))),
    Counted(CooledBoard(DescribedCg<a08290::kKpa, a08290::kEntryKpa>(false))),
    Counted(CooledBoard(DescribedCg<a08290::kKpa, a08290::kEntryKpa>(true))),
    // SCMOS09050KPA: lines of 72 MHz clocks.
    Counted({0x15D9, 0x1001, 3008, 3008, 0, 14, 68, 72000}),
    Counted({0x15DA, 0x1001, 3008, 3008, 0, 14, 68, 72000}),
    Counted(DescribedCg<scmos02070kma::kSensor, scmos02070kma::kEntry>(false)),
    Counted(DescribedCg<scmos02070kma::kSensor, scmos02070kma::kEntry>(true)),
    Counted(DescribedCg<scmos04090kpa::kSensor, scmos04090kpa::kEntry>(false)),
    Counted(DescribedCg<scmos04090kpa::kSensor, scmos04090kpa::kEntry>(true)),
    // SCMOS08290KMB and MTR3CMOS08290KMA: lines of 24.0079 MHz clocks.
    Counted(HeldShutter({0x157E, 0x715C, 3840, 2160, 1, 12, 68, k3840KHz})),
    Counted(HeldShutter({0x157F, 0x715C, 3840, 2160, 1, 12, 68, k3840KHz})),
    HeldShutter({0x15B4, 0x715C, 3840, 2160, 1, 12, 68, k3840KHz}),
    HeldShutter({0x15B5, 0x715C, 3840, 2160, 1, 12, 68, k3840KHz}),
    // MTR3CMOS01310KMA: lines of its 50 MHz clock.
    Shutter9701({0x155C, 0x9701, 1280, 1024, 1, 16, 68, 50000}),
    Shutter9701({0x155D, 0x9701, 1280, 1024, 1, 16, 68, 50000}),
    // ITCMOS01310KMA: the same.
    Shutter9701({0x1337, 0x9701, 1280, 1024, 1, 16, 68, 50000}),
    Shutter9701({0x1338, 0x9701, 1280, 1024, 1, 16, 68, 50000}),
    // MTR3CMOS04090KPA.
    DescribedIoCg<m04090kpa::kCamera, m04090kpa::kEntry>(false),
    DescribedIoCg<m04090kpa::kCamera, m04090kpa::kEntry>(true),
    // Boards without frame memory: the short trailer. E3ISPM08290KPA: lines of the 3840 x 2160
    // sensor's 74.25 MHz and its shutter in its own registers.
    OwnShutter({0x15ED, 0, 3840, 2160, 0, 12, 60, k3840OwnKHz, false, s3840::kLineLength, s3840::kFrameLength},
               s3840::kShutter, 3),
    OwnShutter({0x15EE, 0, 3840, 2160, 0, 12, 60, k3840OwnKHz, false, s3840::kLineLength, s3840::kFrameLength},
               s3840::kShutter, 3),
    // E3ISPM19850KPA: the 5440 x 3648 sensor's lines of 72 MHz and its shutter in its own registers.
    OwnShutter({0x1556, 0x283D, 5440, 3648, 0, 12, 60, s5440::kClockMHz * 1000, false, s5440::kLineLength,
                s5440::kFrameLength},
               s5440::kShutter, 2),
    OwnShutter({0x1557, 0x283D, 5440, 3648, 0, 12, 60, s5440::kClockMHz * 1000, false, s5440::kLineLength,
                s5440::kFrameLength},
               s5440::kShutter, 2),
    // MTR3CMOS08290KPA.
    DescribedIoCg<m08290kpa::kCamera, m08290kpa::kEntry>(false),
    DescribedIoCg<m08290kpa::kCamera, m08290kpa::kEntry>(true),
    // MTR3CMOS08290KPB.
    At24({0x15C0, 0x585A, 3840, 2160, 0, 12, 68}),
    At24({0x15C1, 0x585A, 3840, 2160, 0, 12, 68}),
    // MTR3CMOS12500KPA.
    DescribedIoCg<m12500kpa::kCamera, m12500kpa::kEntry>(false),
    DescribedIoCg<m12500kpa::kCamera, m12500kpa::kEntry>(true),
    // MTR3CMOS25010KPA: its widest readout 7072 columns.
    HeldShutter({0x153B, 0x676C, 7072, 3536, 0, 16, 68, KHz(vantrel::sensor3536::kDesc.clocks.lineMHz)}),
    HeldShutter({0x153C, 0x676C, 7072, 3536, 0, 16, 68, KHz(vantrel::sensor3536::kDesc.clocks.lineMHz)}),
    // ATR3CMOS08290KMB.
    At24({0x15BC, 0x585A, 3840, 2160, 1, 12, 68}),
    At24({0x15BD, 0x585A, 3840, 2160, 1, 12, 68}),
    // ATR3CMOS08290KMC: ATR3CMOS08290KMB's board, software trigger only.
    At24({0x15B8, 0x585A, 3840, 2160, 1, 12, 68}),
    At24({0x15B9, 0x585A, 3840, 2160, 1, 12, 68}),
    // ATR3CMOS08290KPD: the same board with the colour sensor.
    At24({0x1447, 0x585A, 3840, 2160, 0, 12, 68}),
    At24({0x1448, 0x585A, 3840, 2160, 0, 12, 68}),
    // MTR3CMOS08290KMB.
    At24({0x15AE, 0x585A, 3840, 2160, 1, 12, 68}),
    At24({0x15AF, 0x585A, 3840, 2160, 1, 12, 68}),
    // MTR3CMOS08290KPC.
    At24({0x15B0, 0x585A, 3840, 2160, 0, 12, 68}),
    At24({0x15B1, 0x585A, 3840, 2160, 0, 12, 68}),
    // ITCMOS08290KPA: the same board taking pair lists.
    At24({0x1431, 0x585A, 3840, 2160, 0, 12, 68}),
    At24({0x1432, 0x585A, 3840, 2160, 0, 12, 68}),
    // ITCMOS08290KMA and ITCMOS08290KPB: its revision of chip 0x678E.
    At24({0x1519, 0x678E, 3840, 2160, 1, 12, 68}),
    At24({0x151A, 0x678E, 3840, 2160, 1, 12, 68}),
    At24({0x14C4, 0x678E, 3840, 2160, 0, 12, 68}),
    At24({0x14C5, 0x678E, 3840, 2160, 0, 12, 68}),
    // ATR3CMOS01310KMA: lines of its 48 MHz clock.
    Shutter9701({0x152F, 0x9701, 1280, 1024, 1, 16, 68, 48000}),
    Shutter9701({0x1530, 0x9701, 1280, 1024, 1, 16, 68, 48000}),
    // MTR3CMOS11590KPA: lines of 48 MHz clocks.
    {0x156C, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz},
    {0x156D, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz},
    // ATR3CMOS11590KMA and ATR3CMOS11590KPA: MTR3CMOS11590KPA's board, cooled.
    CooledBoard({0x1437, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}),
    CooledBoard({0x1438, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}),
    CooledBoard({0x140E, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}),
    CooledBoard({0x140F, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}),
    // ATR3CMOS11590KMB: the same board without global reset, its sensor's records in the same lists.
    // Its cooled I/O-line board has the fan and heater, the TEC's drive to 61.
    CooledIoBoard({0x1439, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}, 61),
    CooledIoBoard({0x143A, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}, 61),
    // ATR3CMOS11590KPD: the same board with the colour sensor.
    CooledIoBoard({0x143B, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}, 61),
    CooledIoBoard({0x143C, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}, 61),
    // ATR3CMOS45920KMA and ATR3CMOS10290KPA, later board revision: lines of 48 MHz clocks.
    Counted(Shutter294a(CooledBoard({0x143F, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}))),
    Counted(Shutter294a(CooledBoard({0x1440, 0x294A, 4128, 2808, 1, 14, 68, k294AKHz}))),
    Counted(Shutter294a(CooledBoard({0x1433, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}))),
    Counted(Shutter294a(CooledBoard({0x1434, 0x294A, 4128, 2808, 0, 14, 68, k294AKHz}))),
    // ATR3CMOS08290KMC: ATR3CMOS08290KMB's board.
    Described<0x585A, a08290kmc::kEntry>(false),
    Described<0x585A, a08290kmc::kEntry>(true),
    // ATR3CMOS08290KPG: its colour sibling, lines of 24 MHz clocks; its sensor takes only the held shutter.
    HeldShutter(Lined(Described<0x585A, a08290kpg::kEntry>(false), k3840At24KHz)),
    HeldShutter(Lined(Described<0x585A, a08290kpg::kEntry>(true), k3840At24KHz)),
    // ATR3CMOS00560KMA: its whole width, down to a single binned line.
    Described<a00560kma::kOpen.id, a00560kma::kEntry>(false),
    Described<a00560kma::kOpen.id, a00560kma::kEntry>(true),
    // ATR3CMOS45920KMB: lines of its 50 MHz clock.
    Lined(Described<0x492A, a45920kmb::kEntry>(false), 50000),
    Lined(Described<0x492A, a45920kmb::kEntry>(true), 50000),
    // ATR3CMOS46370KMB: ATR3CMOS11590KMB's board with the 8256 x 5616 sensor, lines of its 50 MHz clock.
    CooledBoard({0x143D, 0x492A, 8256, 5616, 1, 12, 68, 50000}),
    CooledBoard({0x143E, 0x492A, 8256, 5616, 1, 12, 68, 50000}),
    // ATR3CMOS46370KME: the same board with the global-reset shutter and the sequencer.
    CooledBoard({0x140C, 0x492A, 8256, 5616, 1, 12, 68, 50000}),
    CooledBoard({0x140D, 0x492A, 8256, 5616, 1, 12, 68, 50000}),
    // ITCMOS12500KPA: lines of its 72 MHz clock.
    DescribedIoCg<i12500kpa::kCamera, i12500kpa::kEntry>(false),
    DescribedIoCg<i12500kpa::kCamera, i12500kpa::kEntry>(true),
    // E3ISPM19660KPA: 1232 pixel clocks a microsecond on the fast link, 268 on USB 2.0.
    DescribedRecordIsp<e19660kpa::kSensor, e19660kpa::kEntry>(false),
    DescribedRecordIsp<e19660kpa::kSensor, e19660kpa::kEntry>(true),
    Counted(HighByteNumbers(DescribedCg<e08290kpb::kSensor, e08290kpb::kEntry>(false))),
    Counted(HighByteNumbers(DescribedCg<e08290kpb::kSensor, e08290kpb::kEntry>(true))),
};

const SonyProduct* Find(uint16_t product) {
  for (const SonyProduct& p : kProducts)
    if (p.product == product) return &p;
  return nullptr;
}

constexpr uint16_t kBoardTarget = 0x02BA;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kDepth = 0x0200;
// The board's frame count: 0 holds the frames, n lets n go, 0xFFFF runs.
constexpr uint16_t kFrameCount = 0x0100;
// The board's trigger enable, and the sensor's standby switch (0 standby, 1
// streaming).
constexpr uint16_t kTriggerEnable = 0xEC00, kSensorStreaming = 0x0100;

}  // namespace

void SonyBulkProfile(uint16_t product, VsimConfig* out) {
  const SonyProduct* p = Find(product);
  if (!p) return;
  ApplyCooling(p->cooling, *out);
  if (p->tecDriveMax) out->tecVoltageMax = p->tecDriveMax;
  out->revision = 0x0300;
  out->frameEndpoint = 1;
  out->chipId = p->chipId;
  out->trailerBytes = p->trailerBytes;
  out->width = p->width;
  out->height = p->height;
  out->mono = p->mono;
  out->bytesPerPixel = 1;
  out->bitDepth = 8;
  if (p->countedFrames) out->gateRegister = kFrameCount;
  if (p->startedFrames) {
    out->triggerEnableRegister = kTriggerEnable;
    out->sensorStartRegister = kSensorStreaming;
  }
  if (p->ispRegister) out->ispRegister = p->ispRegister;
  if (p->trailerNumberBack) out->trailerNumberBack = p->trailerNumberBack;
  if (p->frameTicks) {
    namespace s = vantrel::sensor2210;
    out->frameTickRegisters[0] = s::kFrameTicksHigh;
    out->frameTickRegisters[1] = s::kFrameTicksMiddle;
    out->frameTickRegisters[2] = s::kFrameTicksLow;
    out->frameTickKHz = static_cast<uint32_t>(s::kFrameTickHz / 1000);
    return;
  }
  if (!p->lineClockKHz) return;
  out->pixelClockKHz = p->lineClockKHz;
  if (p->wordLengths) {
    // One 16-bit register each: the frame length's high word is register
    // 0, which these boards never write.
    out->lineLengthRegister = p->lineRegister;
    out->lineLengthBytes = 0;
    out->frameLengthRegisters[0] = 0;
    out->frameLengthRegisters[1] = p->frameRegister;
    out->frameLengthBytes = 0;
    return;
  }
  if (p->lineRegister) {
    out->lineLengthRegister = p->lineRegister;
    out->lineLengthBytes = 2;
    out->frameLengthRegisters[0] = p->frameRegister;
    out->frameLengthBytes = 3;
  } else {
    out->lineLengthRegister = vantrel::bulkreg::kLineLength;
    out->frameLengthRegisters[0] = vantrel::bulkreg::kFrameLengthHigh;
    out->frameLengthRegisters[1] = vantrel::bulkreg::kFrameLengthLow;
  }
  if (p->shutterRegister) {
    out->sensorShutterRegister = p->shutterRegister;
    out->sensorShutterBytes = p->shutterBytes;
    out->sensorShutterFromEnd = 1;
  }
}

bool SonyBulkProduct(uint16_t product) { return Find(product) != nullptr; }

void SonyBulkRecord(Device& d, uint16_t target, uint16_t reg, uint16_t value) {
  // Recorded as sent, written where the board's numbering puts it.
  const SonyProduct* p = Find(d.config.product);
  if (target == kBoardTarget && p && p->highByteNumbers && reg < 0x100) {
    WriteRegister(d, 0x0B, static_cast<uint16_t>(reg << 8), value, reg);
    return;
  }
  WriteRegister(d, target == kBoardTarget ? 0x0B : 0x26, reg, value);
}

bool SonyBulkGeometry(const Device& d, VsimConfig* c) {
  const SonyProduct* p = Find(d.config.product);
  if (!p) return false;
  const uint32_t width = uint32_t{d.registers[kCropWidth]} * 4, height = d.registers[kCropHeight];
  if (!width || !height || width > 0xFFFF) return false;
  c->width = static_cast<uint16_t>(width);
  c->height = static_cast<uint16_t>(height);
  if (d.registers[kDepth] == 1) {
    c->bytesPerPixel = 2;
    c->bitDepth = p->deepBits;
  }
  return true;
}

}  // namespace vsim
