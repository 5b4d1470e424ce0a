// ITCMOS01310KMA's open reads two optional records from the device's
// EEPROM: the HDR defaults (marker "QDW" at 72, three big-endian words at
// 75) and the thermometer's offset (marker "WQZ" at 81, a big-endian signed
// word at 84). The simulated board holds 4100, 3900, 3750 and +2 degC; a
// record whose marker differs leaves the catalogue's defaults (4162, 3929)
// or no offset.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace itcmos01310kma_open_test {

constexpr uint16_t kUsb3 = 0x1337;

// The simulated board's EEPROM block starts at address 72.
void BreakHdrMarker(VsimConfig& c) { c.eepromBlock[0] = 'X'; }
void BreakOffsetMarker(VsimConfig& c) { c.eepromBlock[9] = 'X'; }
void NegativeOffset(VsimConfig& c) {
  c.eepromBlock[12] = 0xFF;  // -3 degC
  c.eepromBlock[13] = 0xFD;
}

TEST(Itcmos01310kmaOpen, EepromRecords) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint16_t k, b;
    int16_t tenths;  // the thermometer's 971: (971 x 0.3213 - 287.09 + offset) x 10
  } cases[] = {
      {"both records", nullptr, 4100, 3900, 268},
      {"no HDR record", BreakHdrMarker, 4162, 3929, 268},
      {"no offset record", BreakOffsetMarker, 4100, 3900, 248},
      {"offset below zero", NegativeOffset, 4100, 3900, 218},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    int32_t kb = 0;
    ASSERT_EQ(S_OK, Nerilux_get_Option(cam.handle, NX_OPTION_HDR_KB, &kb));
    EXPECT_EQ(static_cast<int32_t>(uint32_t{c.k} << 16 | c.b), kb);
    int16_t t = 0;
    ASSERT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(c.tenths, t);
  }
}

}  // namespace itcmos01310kma_open_test
}  // namespace vantrel::test
