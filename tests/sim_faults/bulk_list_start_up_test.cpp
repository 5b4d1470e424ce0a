// The start-ups built from bulk-record lists, one camera of each family
// camera (or of each model with a camera of its own), on a board that
// refuses every record list: where the family's text ends the start-up at a
// failed list its failure reaches the caller, and where the text ignores the
// lists' results (their mode programs, timing sets and windows) the start-up
// goes on to its end and succeeds. The same for the C2630 cameras on a
// board that refuses every request of its block protocol.
#include <string>

#include "support/cmos_camera.h"

namespace vantrel::test {
namespace bulk_list_start_up_test {

constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

enum Outcome { kReturned, kGoesOn };

struct Family {
  uint16_t product;
  Outcome outcome;
  const char* model;
  int kind = VSIM_KIND_RECORDS;  // the requests the board refuses
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.model; }

// The family's first model in the catalogue (its product and name), what
// its start-up does with the failure, and the family camera.
const Family kFamilies[] = {
    {0x15A8, kReturned, "MTR3CMOS20210KPB"},          // Board1291
    {0x153D, kReturned, "MTR3CMOS05010KPA"},          // Board2448
    {0x1457, kReturned, "ITCMOS06290KPA"},            // Board27
    {0x14C4, kReturned, "ITCMOS08290KPB"},            // Board3840At24
    {0x1441, kReturned, "ATR3CMOS07040KPA_R2"},       // BridgedBulk
    {0x1435, kGoesOn, "ATR3CMOS08290KPB"},            // CgBulk
    {0x147B, kReturned, "ATR3CMOS01760KMB_KPB"},      // Cooled1600Io
    {0x149F, kReturned, "ITCMOS04190KMD"},            // Cooled2048Adc
    {0x13EC, kReturned, "ATR3CMOS07040KMC"},          // Cooled428a
    {0x1308, kReturned, "ATR3CMOS07040KMD"},          // Cooled428aLong
    {0x13E4, kReturned, "ATR3CMOS07040KPD"},          // Cooled428aSeries
    {0x14ED, kReturned, "ATR3CMOS01760KPC"},          // Cooled432a
    {0x146D, kGoesOn, "ATR3CMOS20890KPBR4"},          // Cooled5280
    {0x1443, kReturned, "ATR3CMOS19850KPA_R2"},       // Cooled5440
    {0x13F0, kReturned, "ATR3CMOS19850KMB_KPB"},      // Cooled5440Io
    {0x13DC, kReturned, "ATR3CMOS25940KPC"},          // Cooled6224Ddr
    {0x13DA, kReturned, "ATR3CMOS25940KPB"},          // Cooled6224
    {0x1469, kReturned, "ATR3CMOS61040KMCR4"},        // Cooled9568Revision
    {0x1507, kGoesOn, "ATR3CMOS101830KMA"},           // CooledLarge
    {0x1465, kReturned, "ATR3CMOS01760_KMA_KPA_R2"},  // Atr3cmos01760kmaR2
    {0x1529, kReturned, "ATR3CMOS25940KMA"},          // Atr3cmos25940kma
    {0x15BE, kReturned, "ATR3CMOS47190KMA"},          // Atr3cmos47190kma
    {0x152D, kReturned, "ATR3CMOS61040KMA"},          // Atr3cmos61040kma
    {0x15CA, kReturned, "ATR3CMOS81170KMA"},          // Atr3cmos81170kma
    {0x151C, kReturned, "MTR3CMOS26210KMA"},          // Mtr3cmos26210kma
    {0x148B, kReturned, "U3CMOS07040KMAR4"},          // U3cmos07040kmar4
    {0x1489, kReturned, "U3CMOS07040KPAR4"},          // U3cmos07040kpar4
    {0x154C, kReturned, "U3CMOS25940KPAR4"},          // U3cmos25940kpar4
    {0x14E1, kReturned, "ITCMOS02300KPC_R2"},         // Io1920
    {0x13CA, kReturned, "ITCMOS02830KMB"},            // IoBoard74
    {0x14F9, kReturned, "ITCMOS12500KPA"},            // IoCg
    {0x134D, kReturned, "ITCMOS24390KMA"},            // IoDesign
    {0x15AC, kGoesOn, "ATR3CMOS00560KMA"},            // Atr3cmos00560kma
    {0x1527, kReturned, "ATR3CMOS04190KMB"},          // Atr3cmos04190kmb
    {0x15B8, kReturned, "ATR3CMOS08290KMC"},          // Atr3cmos08290kmc
    {0x1447, kReturned, "ATR3CMOS08290KPD"},          // Atr3cmos08290kpd
    {0x1449, kReturned, "ATR3CMOS08290KPG"},          // Atr3cmos08290kpg
    {0x15D1, kReturned, "ATR3CMOS24500KPA"},          // Atr3cmos24500kpa
    {0x1501, kReturned, "E3ISPM19660KPA"},            // RecordIsp
    {0x1477, kReturned, "ITCMOS26210KPA"},            // Sensor0505
    {0x13EA, kReturned, "ATR3CMOS00480KMA"},          // Sensor1605
    {0x150D, kReturned, "ITCMOS01740KPA"},            // Sensor1760
    {0x1485, kReturned, "ATR3CMOS02300_KMA_KPA"},     // Sensor2110
    {0x14F5, kGoesOn, "ATR3CMOS02300KPB"},            // Sensor2110Io
    {0x14AB, kGoesOn, "GPCMOS02000KPA"},              // Sensor2210
    {0x14DB, kGoesOn, "ITCMOS02070KPA"},              // Sensor2210Io
    {0x1455, kReturned, "U3CMOS05010KPBR3"},          // Sensor264B
    {0x1572, kReturned, "MTR3CMOS08020KPA"},          // Sensor2832
    {0x149D, kReturned, "ITCMOS08110KMB"},            // Sensor2848
    {0x1433, kReturned, "ATR3CMOS10290KPA_R3"},       // Sensor294aLater
    {0x140C, kReturned, "ATR3CMOS46370KME"},          // Sensor294aReset
    {0x1414, kReturned, "ATR3CMOS08980KPA"},          // Sensor2992
    {0x1424, kReturned, "ATR3CMOS09050KMA_R2"},       // Sensor3008
    {0x14CC, kReturned, "ITCMOS12290KMB"},            // Sensor304b
    {0x14C8, kReturned, "GPCMOS08300KPB"},            // Sensor3840
    {0x148D, kReturned, "ITCMOS01760KPB_R2"},         // Sensor432a
    {0x1491, kReturned, "ITCMOS20210KMB"},            // Sensor4496
    {0x13FC, kReturned, "ATR3CMOS45920KMB"},          // Sensor492a
    {0x15E9, kReturned, "MTR3CMOS83550KMA"},          // Sensor5280
    {0x14B2, kReturned, "MTR3CMOS05010KMA"},          // Sensor541a2448
    {0x1576, kReturned, "MTR3CMOS03150KPB"},          // Sensor900A
    {0x154E, kReturned, "MTR3CMOS61040KMB"},          // Sensor9568
    {0x1337, kReturned, "ITCMOS01310KMA"},            // Sensor9701
    {0x155A, kGoesOn, "ATR3SWIR00330KMB"},            // SwirBoard
    {0x14E7, kReturned, "MTR3SWIR00330KMA"},          // SwirSony
    {0x10C6, kReturned, "MTR3CMOS02000KMA"},          // its own camera
    {0x12A9, kReturned, "ATR3CMOS46370KMA"},          // its own camera
    {0x1495, kReturned, "E3CMOS20000KPB"},            // its own camera
    {0x14C2, kGoesOn, "GPCMOS02000KMB"},              // its own camera
    {0x150B, kReturned, "MTR3CMOS02810KPA"},          // its own camera
    {0x1522, kReturned, "ITCMOS12300KMA"},            // its own camera
    {0x153B, kReturned, "MTR3CMOS25010KPA"},          // its own camera
    {0x154A, kReturned, "MTR3CMOS25940KMB"},          // its own camera
    {0x1552, kReturned, "MTR3CMOS02000KPA"},          // its own camera
    {0x1554, kReturned, "MTR3CMOS02830KMA"},          // its own camera
    {0x1556, kReturned, "E3ISPM19850KPA"},            // its own camera
    {0x156C, kReturned, "MTR3CMOS11590KPA"},          // its own camera
    {0x157E, kReturned, "SCMOS08290KMB"},             // its own camera
    {0x1582, kReturned, "MTR3CMOS04090KPA"},          // its own camera
    {0x158A, kReturned, "MTR3CMOS12580KMA"},          // its own camera
    {0x158C, kGoesOn, "MTR3CMOS01230KPA"},            // its own camera
    {0x15A2, kReturned, "MTR3CMOS20890KPA"},          // its own camera
    {0x15B4, kReturned, "MTR3CMOS08290KMA"},          // its own camera
    {0x15BC, kReturned, "ATR3CMOS08290KMB"},          // its own camera
    {0x15CE, kReturned, "ATR3CMOS07040KMA"},          // its own camera
    {0x15D9, kReturned, "SCMOS09050KPA"},             // its own camera
    {0x15DF, kReturned, "MTR3CMOS02070KPA"},          // its own camera
    {0x15ED, kReturned, "E3ISPM08290KPA"},            // its own camera
};

// Whether the transfer is a request of `kind` (the C2630 board's block
// protocol: its bridge writes, frame format, legacy steps and finish, and
// stopped-stream query).
bool OfKind(const VsimRecord& r, int kind) {
  if (kind == VSIM_KIND_RECORDS) return r.request == 0x22 && r.length > 0;
  switch (r.request) {
    case 0x51:
    case 0x11:
    case 0x01:
    case 0x17:
    case 0x37:
      return true;
    default:
      return false;
  }
}

class BulkListStartUp : public ::testing::TestWithParam<Family> {};

TEST_P(BulkListStartUp, EndsAtTheFailedListOrGoesOnAsItsFamilySays) {
  const Family& f = GetParam();
  CmosCamera cam(f.product);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
  cam.Clear();
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_NTH + f.kind, 1, VSIM_FAULT_EVERY));
  const HRESULT started = cam.Api()->StartCamera(0);
  vsim_fault(cam.id, VSIM_FAULT_NTH + f.kind, 1, 0);
  size_t refused = 0, afterRefusal = 0;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.error && OfKind(r, f.kind)) ++refused;
    if (!r.error && refused) ++afterRefusal;
  }
  ASSERT_GT(refused, 0u) << "the start-up sent no request of the kind";
  if (f.outcome == kReturned) {
    EXPECT_EQ(kFailed, started) << "the refused request's failure was lost";
  } else {
    EXPECT_EQ(S_OK, started);
    EXPECT_GT(afterRefusal, 0u) << "the start-up ended at an unchecked request";
  }
  cam.Api()->Stop();
}

std::string ModelName(const ::testing::TestParamInfo<Family>& info) { return info.param.model; }

INSTANTIATE_TEST_SUITE_P(Families, BulkListStartUp, ::testing::ValuesIn(kFamilies), ModelName);

// The C2630 family cameras: the first refused request of the block
// protocol ends the start-up, but for the open bridge's, whose window's
// bridge writes and frame format go unchecked.
constexpr int k2630 = VSIM_KIND_2630;
const Family kBlockProtocol[] = {
    {0x151B, kReturned, "UCMOS02070KPB", k2630},    // C2630
    {0x1237, kReturned, "UCMOS10070KPA", k2630},    // ColourGain
    {0x1349, kReturned, "UCMOS09850KPB", k2630},    // CropWindow
    {0x14A1, kReturned, "UCMOS06280KPA", k2630},    // FpgaFrame
    {0x1346, kReturned, "UCMOS05100KPDR3", k2630},  // GlobalGain
    {0x1239, kReturned, "E3CMOS03540KPA", k2630},   // HalfLine
    {0x1238, kReturned, "UCMOS01200KPC", k2630},    // its own camera
    {0x1235, kReturned, "UCMOS03100KPER2", k2630},  // its own camera
    {0x1251, kGoesOn, "UCMOS02000KPB", k2630},      // OpenBridge
    {0x120F, kReturned, "E3CMOS05040KPB", k2630},   // RowClock
    {0x12AD, kReturned, "E3CMOS05040KPA", k2630},   // ShutterFrame
};

INSTANTIATE_TEST_SUITE_P(BlockProtocol, BulkListStartUp, ::testing::ValuesIn(kBlockProtocol), ModelName);

}  // namespace bulk_list_start_up_test
}  // namespace vantrel::test
