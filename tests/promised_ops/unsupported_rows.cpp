// The promised operations that a model's own design leaves out, as data:
// each row names what the operation answers there and why. A result that
// answers E_NOTIMPL or stays silent and has no row here is a stub.
#include "promised_ops/promised_ops.h"

namespace vantrel::test::promised_ops {

// clang-format off
const std::vector<Unsupported>& UnsupportedRows() {
  // A row is read by position: the operation, the verdict, the reason, camera creator names, then
  // numeric model ids. A group of cameras may be named by creator, by id or by both, as in the
  // first row; the list not used stays as empty braces, so that ids never land in the place of
  // names. One model can have several ids, and the row needs them all: the temperature row lists
  // ten ids for its five models, and the MTR3CMOS10030KPA row four for one. A creator inside a
  // nested namespace is written with that namespace in front, as in
  // "group14::NewGenerationCamera".
  static const std::vector<Unsupported> rows = {
      {Op::kFpgaVersion, Verdict::kNotImpl,
       "the board keeps no FPGA version: neither its sensor family nor the model reads one, so the version "
       "query answers not implemented",
       {"NewC2630Camera", "NewCcdCamera", "NewCcdModesCamera", "NewCcdTimedModesCamera", "NewCmosCamera",
        "NewCmosWindowCamera", "NewColourGain2630Camera", "NewGlobalGain2630Camera",
        "NewHalfLine2630Camera", "NewHalfLineCamera", "NewMono1280Camera", "NewOpenBridgeCamera",
        "NewPaged1280Camera", "NewPllSensorCamera", "NewPllSpeedCamera", "NewRowClock2630Camera",
        "NewSensor1280x12Camera", "NewSensor1600Camera", "NewSensor2048Camera", "NewSensor2402Camera",
        "NewSensor2402Usb2Camera", "NewSensor3584Camera", "NewSensor4096TwinCamera", "NewSensor5100Usb2Camera",
        "NewTwoBoard4096Camera", "group14::NewGenerationCamera",
        "group19::u3cmos16300kma::NewU3cmos16300kma", "group19::ucmos01200kpc::NewUcmos01200kpc",
        "group19::ucmos03100kper2::NewUcmos03100kper2", "group19::ucmos05100kpdr4::NewUcmos05100kpdr4",
        "group20::NewSensor2402RevisionCamera", "group20::gpcmos01200kpf::NewGpcmos01200kpf",
        "group20::gpcmos03100kpa::NewGpcmos03100kpa", "group20::ucmos00920kpa::NewUcmos00920kpa",
        "group21::u3cmos03150kpg::NewU3cmos03150kpg", "group21::u3cmos13500kpc::NewU3cmos13500kpc",
        "group21::u3cmos18100kpb::NewU3cmos18100kpb", "group21::ucmos00300kpa::NewUcmos00300kpa",
        "group21::ucmos01200kma::NewUcmos01200kma", "group21::ucmos02000kpc::NewUcmos02000kpc",
        "group21::ucmos09850kph::NewUcmos09850kph", "u3cmos03150kpe_camera::NewU3cmos03150kpe",
        "u3cmos04900kpa_camera::NewU3cmos04900kpa", "u3cmos04900kpa_camera::NewU3cmos04900kpaFewerStartChecks"},
       // The bridge cameras whose boards keep no version either; their later
       // builds (UCMOS04090KPC/KPD, UCMOS08000KPC, UCMOS09120KPB, UCMOS09850KPC,
       // UCMOS11670KPC) answer the kept word.
       {0x149B, 0x149C, 0x12AD, 0x12AE, 0x1499, 0x149A, 0x1475, 0x14E3, 0x1377, 0x1378, 0x1379, 0x137A, 0x13A3, 0x13A4,
        0x1394, 0x1395, 0x13AB, 0x13AC, 0x13A7, 0x13A8, 0x1397, 0x1398, 0x13A1, 0x13A2, 0x139B, 0x139C, 0x1390, 0x1391,
        0x1349, 0x134A}},
      {Op::kSpeed, Verdict::kNotImpl,
       "the CCD family has no speed operation of its own: a speed set while streaming is stored and answered "
       "not implemented, and the next start-up programs the sensor clock for it",
       {"NewCcdCamera", "NewCcdModesCamera", "NewCcdTimedModesCamera"},
       {}},
      {Op::kSpeed, Verdict::kNotImpl,
       "the single-resolution large-format camera (ATR3CMOS557060KMA) has no speed operation: its frame period "
       "is fixed by the exposure, so a level set while streaming is stored and answered not implemented",
       {},
       {0x15B6, 0x15B7}},
      {Op::kTemperature, Verdict::kNotImpl,
       "no temperature read on these boards (MTR3CMOS12580KMA, MTR3CMOS11590KPA, MTR3CMOS04160KPA, "
       "ITCMOS26210KMA/KPA), though their records carry the temperature flag",
       {},
       {0x158A, 0x158B, 0x156C, 0x156D, 0x156A, 0x156B, 0x1479, 0x147A, 0x1477, 0x1478}},
      {Op::kBlackLevel, Verdict::kNotImpl,
       "the long-exposure camera ATR3CMOS81170KMA has no black-level operation, though its record carries the "
       "black-level flag",
       {},
       {0x15CA, 0x15CB}},
      {Op::kCg, Verdict::kNotImpl,
       "MTR3CMOS10030KPA has no conversion-gain operation: its dual gain is the high-dynamic-range pixel format",
       {},
       {0x1453, 0x15DD, 0x1454, 0x15DE}},
      {Op::kFullWell, Verdict::kNotImpl,
       "SCMOS09050KPA applies the high full-well setting at each start-up: set while open it is stored and "
       "answered not implemented",
       {},
       {0x15D9, 0x15DA}},
      {Op::kRealTime, Verdict::kNotImpl,
       "the frame grabber's camera map holds no \"Realtime\" feature (its feature table names \"RealTime\"), so "
       "the real-time switch finds no feature and answers not implemented",
       {kGentlCamera},
       {}},
      {Op::kLed, Verdict::kNotImpl,
       "the frame grabber's camera map holds no \"Led\" feature, so the LED finds no feature and answers not "
       "implemented",
       {kGentlCamera},
       {}},
      {Op::kFwVersion, Verdict::kNotImpl,
       "a frame grabber's camera names its production date and its hardware and FPGA versions; the firmware "
       "version is no name of its named information",
       {kGentlCamera},
       {}},
  };
  // The table is built once, on the first call, and later calls hand out the same const object, so
  // a caller may keep a reference to a row while the program runs. Neither the operation nor the
  // camera is a unique key: kSpeed has two rows, one by creator names and one by ids, and
  // "NewCcdCamera" stands under both kFpgaVersion and kSpeed. A lookup therefore has to match
  // operation and camera together and go on past the first row of an operation. Each row here
  // carries Verdict::kNotImpl, so a new row with another verdict would be the first of its kind in
  // this table.
  return rows;
}
// clang-format on

}  // namespace vantrel::test::promised_ops
