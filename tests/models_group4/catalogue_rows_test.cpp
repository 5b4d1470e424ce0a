// The catalogue rows of model group 4 as the product sheets give them: every
// row in its slot order right after group 3's, found by its product
// identifier, completed with the block size, frame buffer and bit depth the
// sheets state; rows whose camera object is not built yet are listed but
// refuse the open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "host/overlapped.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

// The rows registered before group 4's.
constexpr size_t kBefore = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount;

// What tells one row of a model from another.
struct RowCase {
  const char* model;  // the model's display name (its internal name where two share one)
  uint16_t pid;
  uint64_t flag;  // as stored
  uint32_t ioLines;
  uint16_t variant;
};

constexpr RowCase kRows[] = {
    {"MTR3CMOS61040KMA", 0x1542, 0x44083988059, 4, 1},     {"MTR3CMOS61040KMA", 0x1543, 0x44083988119, 4, 1},
    {"MTR3CMOS61040KMB", 0x154E, 0x54087188059, 4, 1},     {"MTR3CMOS61040KMB", 0x154F, 0x54087188119, 4, 1},
    {"MTR3CMOS61040KPA", 0x1544, 0x440839C8049, 4, 1},     {"MTR3CMOS61040KPA", 0x1545, 0x440839C8109, 4, 1},
    {"MTR3CMOS61040KPB", 0x1550, 0x540871C8049, 4, 1},     {"MTR3CMOS61040KPB", 0x1551, 0x540871C8109, 4, 1},
    {"MTR3CMOS83550KMA", 0x15E9, 0x44083582059, 4, 1},     {"MTR3CMOS83550KMA", 0x15EA, 0x44083582119, 4, 1},
    {"MTR3CMOS26210KMA", 0x151C, 0x40083183459, 4, 1},     {"MTR3CMOS26210KMA", 0x151D, 0x40083183519, 4, 1},
    {"MTR3CMOS01840KMA", 0x158F, 0x44087588059, 4, 1},     {"MTR3CMOS01840KMA", 0x1590, 0x44087588119, 4, 1},
    {"ATR3CMOS04190KMA", 0x15E5, 0x88871B84D9, 4, 1},      {"ATR3CMOS04190KMA", 0x15E6, 0x88871B8599, 4, 1},
    {"ATR3CMOS08290KMC", 0x15B8, 0x4C0870B24D9, 0, 1},     {"ATR3CMOS08290KMC", 0x15B9, 0x4C0870B2599, 0, 1},
    {"ATR3CMOS00560KMA", 0x15AC, 0x400831B24D9, 4, 1},     {"ATR3CMOS00560KMA", 0x15AD, 0x400831B2599, 4, 1},
    {"ATR3CMOS24500KPA", 0x15D1, 0x180876B44C9, 0, 1},     {"ATR3CMOS24500KPA", 0x15D2, 0x180876B4589, 0, 1},
    {"ATR3CMOS16780KMA", 0x14FD, 0xC0871B24D9, 4, 1},      {"ATR3CMOS16780KMA", 0x159A, 0xC0870B24D9, 0, 2},
    {"ATR3CMOS16780KMA", 0x14FE, 0xC0871B2599, 4, 1},      {"ATR3CMOS16780KMA", 0x159B, 0xC0870B2599, 0, 2},
    {"ATR3CMOS25940KMA", 0x1529, 0x5C087DB84D9, 4, 1},     {"ATR3CMOS25940KMA", 0x152A, 0x5C087DB8599, 4, 1},
    {"ATR3CMOS61040KMA", 0x152D, 0x58087FB84D9, 4, 1},     {"ATR3CMOS61040KMA", 0x152E, 0x58087FB8599, 4, 1},
    {"ATR3CMOS04190KMB", 0x1527, 0x800180871B24D9, 4, 1},  {"ATR3CMOS04190KMB", 0x1528, 0x800180871B2599, 4, 1},
    {"ATR3CMOS16780KMB", 0x159E, 0xC0871B24D9, 4, 1},      {"ATR3CMOS16780KMB", 0x15A0, 0xC0870B24D9, 0, 2},
    {"ATR3CMOS16780KMB", 0x159F, 0xC0871B2599, 4, 1},      {"ATR3CMOS16780KMB", 0x15A1, 0xC0870B2599, 0, 2},
    {"ATR3CMOS81170KMA", 0x15CA, 0xC0834B84D1, 0, 1},      {"ATR3CMOS81170KMA", 0x15CB, 0xC0834B8591, 0, 1},
    {"ATR3SWIR00330KMA", 0x15C8, 0x1200040871B44D9, 4, 1}, {"ATR3SWIR00330KMA", 0x15C9, 0x1200040871B4599, 4, 1},
    {"ATR3CMOS557060KMA", 0x15B6, 0x490831B14D9, 4, 1},    {"ATR3CMOS557060KMA", 0x15B7, 0x490831B1599, 4, 1},
    {"ATR3SWIR00080KMA", 0x15AA, 0x1200040871B44D9, 4, 1}, {"ATR3SWIR00080KMA", 0x15AB, 0x1200040871B4599, 4, 1},
    {"ATR3SWIR01310KMA", 0x15A6, 0x1200050871B44D9, 4, 1}, {"ATR3SWIR01310KMA", 0x15A7, 0x1200050871B4599, 4, 1},
    {"ATR3SWIR03150KMA", 0x155E, 0x50875B24D9, 4, 1},      {"ATR3SWIR03150KMA", 0x155F, 0x50875B2599, 4, 1},
    {"MTR3SWIR03150KMA", 0x1562, 0x20045087582459, 3, 1},  {"MTR3SWIR03150KMA", 0x1563, 0x20045087582519, 3, 1},
    {"ATR3SWIR00330KMB", 0x155A, 0x1200040871B44D9, 4, 1}, {"ATR3SWIR00330KMB", 0x155B, 0x1200040871B4599, 4, 1},
    {"ATR3SWIR00330KMC", 0x15CC, 0x1200040871B44D9, 4, 1}, {"ATR3SWIR00330KMC", 0x15CD, 0x1200040871B4599, 4, 1},
    {"ATR3SWIR00330KMD", 0x15E7, 0x200040831B44D9, 4, 1},  {"ATR3SWIR00330KMD", 0x15E8, 0x200040831B4599, 4, 1},
    {"ATR3CMOS47190KMA", 0x15BE, 0xD0871B24D1, 4, 1},      {"ATR3CMOS47190KMA", 0x15BF, 0xD0871B2591, 4, 1},
    {"ATR3CMOS05240KMA", 0x1548, 0x450875B24D9, 3, 1},     {"ATR3CMOS05240KMA", 0x1549, 0x450875B2599, 3, 1},
    {"MTR3CMOS05240KMA", 0x1535, 0x45087582459, 3, 1},     {"MTR3CMOS05240KMA", 0x1536, 0x45087582519, 3, 1},
    {"ATR3CMOS05240KMB", 0x1531, 0x50875B24D9, 4, 1},      {"ATR3CMOS05240KMB", 0x1532, 0x50875B2599, 4, 1},
    {"ATR3CMOS05240KMC", 0x1533, 0x50875B24D9, 4, 1},      {"ATR3CMOS05240KMC", 0x1534, 0x50875B2599, 4, 1},
    {"UCMOS02070KPA", 0x1564, 0x81000001, 0, 1},
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == kGroup04RowCount, "every row of the group");

const ModelSlot& SlotOfRow(size_t i) { return Catalogue().slot(kBefore + i); }

// The flag bits the completion adds to the stored ones.
uint64_t Completed(uint64_t flag) {
  namespace f = modelflag;
  if (flag & f::kDdr) flag |= f::kDdrAny;
  if (flag & f::kCgHdr) flag |= f::kCg;
  if (flag & (f::kVariant1 | f::kVariant2)) flag |= f::kVariantAny;
  return flag;
}

// Every other field is the model's.
struct ModelValues {
  const char* model;
  uint32_t speed, preview, still, fanLevels;
  float pixel;  // micrometres, both ways
  uint16_t gainMax;
  uint32_t expoMin, expoMax, expoDef;
  uint8_t cg;
  uint16_t black;
  uint8_t tecOn;
  int32_t tecTarget;
  uint16_t fanDefault, tecVoltage;
  uint16_t hdr[3];  // K, B, threshold
  uint16_t heatMax, heatDef;
  uint32_t frameBytes;  // the completion's: w x h + 8192, or 2 x w x h + 16384 above 8 bits
  uint8_t bitdepth;
  std::vector<ResolutionRow> resolutions;
};

// clang-format off
const ModelValues kModels[] = {
    {"MTR3CMOS61040KMA", 9, 4, 4, 0, 3.76f, 10000, 150, 15000000, 10000, 0, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 122104064, 16, {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KMB", 9, 4, 4, 0, 3.76f, 10000, 150, 15000000, 10000, 1, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 122104064, 16, {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KPA", 9, 4, 4, 0, 3.76f, 10000, 150, 15000000, 10000, 0, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 122104064, 16, {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS61040KPB", 9, 4, 4, 0, 3.76f, 10000, 150, 15000000, 10000, 1, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 122104064, 16, {{9568, 6380, 6, 1, 1}, {4784, 3190, 25, 2, 1}, {3184, 2124, 55, 3, 1}, {1040, 706, 191, 9, 1}}},
    {"MTR3CMOS83550KMA", 9, 3, 3, 0, 3.3f, 2200, 150, 15000000, 10000, 0, 1, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 167117824, 12, {{5280, 15824, 3, 1, 1}, {5280, 7912, 7, 2, 1}, {5280, 3956, 14, 3, 1}}},
    {"MTR3CMOS26210KMA", 2, 3, 0, 0, 4.5f, 3200, 40, 60000000, 10000, 0, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 52445184, 12, {{5120, 5120, 14, 1, 1}, {2560, 2560, 30, 2, 1}, {1664, 1664, 14, 3, 1}}},
    {"MTR3CMOS01840KMA", 9, 2, 0, 0, 96.0f, 16000, 180, 300000000, 10000, 1, 3, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 3702784, 16, {{1200, 1536, 14, 1, 1}, {592, 768, 14, 2, 1}}},
    {"ATR3CMOS04190KMA", 3, 2, 0, 4, 11.0f, 800, 12, 3600000000, 10000, 0, 0, 1, 100, 4, 140, {4086, 146, 3900}, 4, 4, 8404992, 16, {{2048, 2048, 22, 1, 1}, {1024, 1024, 22, 2, 1}}},
    {"ATR3CMOS08290KMC", 9, 2, 2, 1, 2.9f, 5000, 30, 3600000000, 10000, 1, 0, 1, 200, 1, 61, {1, 0, 0}, 4, 2, 16605184, 12, {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ATR3CMOS00560KMA", 2, 8, 0, 1, 15.0f, 3200, 1, 60000000, 10000, 0, 0, 1, 100, 1, 61, {1, 0, 0}, 0, 0, 1131520, 12, {{2112, 264, 1, 1, 1}, {2112, 132, 1, 2, 1}, {2112, 66, 1, 3, 1}, {2112, 32, 2, 4, 1}, {2112, 16, 3, 5, 1}, {2112, 8, 6, 6, 1}, {2112, 4, 9, 7, 1}, {2112, 1, 18, 8, 1}}},
    {"ATR3CMOS24500KPA", 9, 3, 0, 1, 5.94f, 15000, 100, 3600000000, 10000, 1, 0, 1, 100, 1, 61, {1, 0, 0}, 4, 4, 49013504, 14, {{6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}}},
    {"ATR3CMOS16780KMA", 9, 2, 0, 4, 9.0f, 1650, 12, 3600000000, 10000, 0, 0, 1, 100, 4, 160, {1899, 1285, 3900}, 4, 4, 33570816, 12, {{4096, 4096, 20, 1, 1}, {2048, 2048, 80, 1, 1}}},
    {"ATR3CMOS25940KMA", 9, 3, 3, 1, 3.76f, 10000, 100, 3600000000, 10000, 1, 1, 1, 100, 1, 61, {1, 0, 0}, 4, 2, 51899648, 16, {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}}},
    {"ATR3CMOS61040KMA", 2, 3, 0, 1, 3.76f, 15000, 100, 3600000000, 10000, 1, 1, 1, 100, 1, 61, {1, 0, 0}, 4, 4, 122104064, 16, {{9568, 6380, 6, 1, 1}, {4784, 3190, 20, 2, 1}, {3184, 2124, 55, 3, 1}}},
    {"ATR3CMOS04190KMB", 3, 2, 0, 4, 6.5f, 100, 4, 10000000, 10000, 0, 0, 1, 100, 4, 60, {2359, 2657, 4000}, 4, 4, 8404992, 12, {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}}},
    {"ATR3CMOS16780KMB", 9, 2, 0, 4, 6.5f, 100, 12, 3600000000, 10000, 0, 0, 1, 100, 4, 160, {1899, 1285, 3900}, 4, 4, 33570816, 12, {{4096, 4096, 20, 1, 1}, {2048, 2048, 20, 1, 1}}},
    {"ATR3CMOS81170KMA", 9, 1, 0, 4, 10.0f, 3000, 15, 2000000000, 10000, 0, 1, 1, 50, 4, 62, {1, 0, 0}, 4, 4, 162352384, 16, {{8900, 9120, 1, 1, 1}}},
    {"ATR3SWIR00330KMA", 9, 1, 0, 4, 15.0f, 100, 16, 50000000, 2000, 2, 0, 1, 0, 4, 60, {1, 0, 0}, 0, 0, 671744, 14, {{640, 512, 724, 1, 1}}},
    // ATR3CMOS557060KMA's buffers hold its sensor's 8-bit samples (w x h + 8192), though the row lists RAW10.
    {"ATR3CMOS557060KMA", 1, 1, 0, 1, 0.5f, 5000, 6, 1000000, 2000, 0, 0, 1, 200, 1, 61, {1, 0, 0}, 4, 4, 557064192, 10, {{27200, 20480, 1, 1, 1}}},
    {"ATR3SWIR00080KMA", 9, 1, 0, 1, 15.0f, 100, 16, 50000000, 2000, 2, 0, 1, 0, 1, 40, {1, 0, 0}, 0, 0, 180224, 14, {{320, 256, 1520, 1, 1}}},
    {"ATR3SWIR01310KMA", 9, 1, 0, 1, 15.0f, 100, 16, 50000000, 2000, 2, 0, 1, 0, 1, 60, {1, 0, 0}, 0, 0, 2637824, 14, {{1280, 1024, 120, 1, 1}}},
    {"ATR3SWIR03150KMA", 9, 2, 0, 1, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 1, 50, 1, 96, {1, 0, 0}, 0, 0, 6307840, 12, {{2048, 1536, 93, 1, 1}, {1024, 768, 176, 2, 1}}},
    {"MTR3SWIR03150KMA", 9, 2, 0, 0, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 6307840, 12, {{2048, 1536, 93, 1, 1}, {1024, 768, 176, 2, 1}}},
    {"ATR3SWIR00330KMB", 9, 1, 0, 1, 15.0f, 100, 16, 50000000, 2000, 2, 0, 1, 0, 1, 40, {1, 0, 0}, 0, 0, 671744, 14, {{640, 512, 724, 1, 1}}},
    {"ATR3SWIR00330KMC", 9, 1, 0, 1, 15.0f, 100, 16, 50000000, 2000, 2, 0, 1, 0, 1, 60, {1, 0, 0}, 0, 0, 671744, 14, {{640, 512, 404, 1, 1}}},
    {"ATR3SWIR00330KMD", 9, 1, 0, 1, 15.0f, 350, 16, 50000000, 2000, 0, 0, 1, 0, 1, 80, {1, 0, 0}, 0, 0, 671744, 14, {{640, 512, 117, 1, 1}}},
    {"ATR3CMOS47190KMA", 9, 2, 0, 4, 3.45f, 3000, 15, 600000000, 10000, 0, 0, 1, 50, 4, 62, {2324, 1094, 3900}, 4, 4, 94388224, 12, {{7680, 6144, 8, 1, 1}, {3840, 3072, 32, 2, 2}}},
    {"ATR3CMOS05240KMA", 9, 2, 0, 1, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 1, 100, 1, 61, {1, 0, 0}, 0, 0, 10502144, 12, {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"MTR3CMOS05240KMA", 9, 2, 0, 0, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 10502144, 12, {{2560, 2048, 63, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"ATR3CMOS05240KMB", 9, 2, 0, 1, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 1, 50, 1, 96, {1, 0, 0}, 0, 0, 10502144, 12, {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"ATR3CMOS05240KMC", 9, 2, 0, 1, 3.45f, 1500, 15, 60000000, 10000, 0, 6, 1, 150, 1, 15, {1, 0, 0}, 0, 0, 10502144, 12, {{2560, 2048, 62, 1, 1}, {1280, 1024, 136, 2, 1}}},
    {"UCMOS02070KPA", 2, 2, 2, 0, 2.9f, 800, 200, 1900000, 70000, 0, 0, 0, 100, 0, 0, {1, 0, 0}, 0, 0, 2081792, 8, {{1920, 1080, 15, 1, 1}, {960, 540, 43, 1, 1}}},
};
// clang-format on

const ModelValues& ValuesOf(const char* model) {
  for (const ModelValues& m : kModels)
    if (std::string(m.model) == model) return m;
  ADD_FAILURE() << "no values for " << model;
  return kModels[0];
}

bool In(const char* model, std::initializer_list<const char*> models) {
  for (const char* m : models)
    if (std::string(m) == model) return true;
  return false;
}

// The short-wave-infrared rows: their own default pixel format and
// anti-shutter mode, and a fan that runs on after the close.
bool Swir(const char* model) {
  return In(model, {"ATR3SWIR00330KMA", "ATR3SWIR00080KMA", "ATR3SWIR01310KMA", "ATR3SWIR00330KMB", "ATR3SWIR00330KMC",
                    "ATR3SWIR00330KMD"});
}

TEST(Group4Rows, RegisteredInSlotOrderAfterGroupThree) {
  // The 104 rows of groups 2 and 3 come directly before group 4's.
  static_assert(kGroup02RowCount + kGroup03RowCount == 104, "the rows of groups 2 and 3");
  EXPECT_NE(Catalogue().slot(kBefore - 1).pid[0], kRows[0].pid);
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const RowCase& c = kRows[i];
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << c.model << ", pid 0x" << std::hex << c.pid);
    const ModelSlot& s = SlotOfRow(i);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(AllModels()[kBefore + i], &s.model);  // the pointer list at the same index
    EXPECT_EQ(s.pid[0], c.pid);
    EXPECT_EQ(s.pid[1], 0);
    EXPECT_EQ(s.pid[2], 0);
    EXPECT_EQ(FindModelSlot(c.pid), &s);  // no other row of the library holds the identifier
    EXPECT_EQ(s.model.flag, Completed(c.flag));
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(Completed(c.flag)));
    EXPECT_EQ(s.model.ioctrol, c.ioLines);
    EXPECT_EQ(s.pidgroup, c.variant);
  }
}

// A row whose model has no camera object yet is listed, but its open stops
// at the row and leaves E_NOTIMPL as the thread's last error.
TEST(Group4Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const ModelSlot& s = SlotOfRow(i);
    if (s.factory != NoCameraObjectYet) continue;
    SCOPED_TRACE(testing::Message() << "model " << kRows[i].model << ", pid 0x" << std::hex << kRows[i].pid);
    const NxModel* model = Nerilux_get_Model(0x0547, kRows[i].pid);
    EXPECT_EQ(model, &s.model);
    char text[64];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim0001", kRows[i].pid);
    const std::string narrow(text);
    const std::u16string path(narrow.begin(), narrow.end());
    host::SetLastError(0);
    EXPECT_EQ(nullptr, Nerilux_Open(path.c_str()));
    EXPECT_EQ(static_cast<DWORD>(E_NOTIMPL), host::GetLastError());
  }
}

TEST(Group4Rows, EveryFieldOfEachRow) {
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const RowCase& c = kRows[i];
    const ModelValues& m = ValuesOf(c.model);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << c.model);
    const ModelSlot& s = SlotOfRow(i);
    EXPECT_EQ(s.model.maxspeed, m.speed);
    EXPECT_EQ(s.defspeed, m.speed);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.model.still, m.still);
    EXPECT_EQ(s.model.maxfanspeed, m.fanLevels);
    EXPECT_EQ(s.deffanspeed, m.fanDefault);
    EXPECT_EQ(s.model.xpixsz, m.pixel);
    EXPECT_EQ(s.model.ypixsz, m.pixel);
    ASSERT_NE(s.resTable, nullptr);
    ASSERT_EQ(m.resolutions.size(), m.preview);
    for (size_t r = 0; r < m.preview; ++r) {
      const ResolutionRow& want = m.resolutions[r];
      const ResolutionRow& got = s.resTable[r];
      EXPECT_EQ(got.width, want.width) << r;
      EXPECT_EQ(got.height, want.height) << r;
      EXPECT_EQ(got.fps, want.fps) << r;
      EXPECT_EQ(got.pitchNum, want.pitchNum) << r;
      EXPECT_EQ(got.pitchDen, want.pitchDen) << r;
    }
    EXPECT_EQ(s.extTable, nullptr);
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainDef, 100);
    EXPECT_EQ(s.gainMax, m.gainMax);
    EXPECT_EQ(s.expoMin, m.expoMin);
    EXPECT_EQ(s.expoMax, m.expoMax);
    EXPECT_EQ(s.expoDef, m.expoDef);
    EXPECT_EQ(s.defcg, m.cg);
    EXPECT_EQ(s.defblacklevel, m.black);
    EXPECT_EQ(s.deftec, m.tecOn);
    EXPECT_EQ(s.deftectarget, m.tecTarget);
    EXPECT_EQ(s.tecTargetMin, c.model == std::string("ATR3SWIR00330KMA")   ? -800
                              : c.model == std::string("ATR3SWIR00330KMB") ? -700
                                                                           : -500);
    EXPECT_EQ(s.tecTargetMax, 400);
    EXPECT_EQ(s.levelA, m.tecVoltage);
    EXPECT_EQ(s.levelPair[0], m.tecVoltage);  // the limit cannot be changed
    EXPECT_EQ(s.levelPair[1], m.tecVoltage);
    EXPECT_EQ(s.modeWords.first, uint32_t{m.hdr[0]} | uint32_t{m.hdr[1]} << 16);
    EXPECT_EQ(s.modeWords.second, m.hdr[2]);
    EXPECT_EQ(s.heatMax, m.heatMax);
    EXPECT_EQ(s.defheat, m.heatDef);

    // The values the sheet gives a few models.
    const bool swir = Swir(c.model);
    EXPECT_EQ(s.defpixelformat, swir ? 3 : 0);
    EXPECT_EQ(s.modeByteB, swir ? 0 : 1);  // fan off at close
    EXPECT_EQ(s.defAntiShutter, swir ? 1 : 0);
    EXPECT_EQ(s.defCDS, In(c.model, {"ATR3SWIR00330KMA", "ATR3SWIR00080KMA", "ATR3SWIR01310KMA", "ATR3SWIR00330KMB",
                                     "ATR3SWIR00330KMC"})
                            ? 50
                            : 0);
    const uint8_t mosaic = In(c.model, {"MTR3CMOS61040KPA", "MTR3CMOS61040KPB"}) ? 0
                           : c.model == std::string("ATR3CMOS24500KPA")          ? 1
                           : c.model == std::string("UCMOS02070KPA")             ? 2
                                                                                 : 4;
    EXPECT_EQ(s.modeByteA, mosaic);
    EXPECT_EQ(s.curve, In(c.model, {"MTR3CMOS61040KPA", "MTR3CMOS61040KPB", "UCMOS02070KPA"}) ? 1 : 0);
    EXPECT_EQ(s.deflownoise, In(c.model, {"ATR3CMOS24500KPA", "ATR3CMOS61040KMA"}) ? 1 : 0);
    EXPECT_EQ(s.maxRoiN, In(c.model, {"ATR3SWIR03150KMA", "MTR3SWIR03150KMA", "ATR3CMOS05240KMA", "MTR3CMOS05240KMA",
                                      "ATR3CMOS05240KMB", "ATR3CMOS05240KMC"})
                             ? 8
                             : 0);
    const bool bias = c.model == std::string("ATR3SWIR00330KMC");
    EXPECT_EQ(s.modeWordB, bias ? 2800 : 0);
    EXPECT_EQ(s.voltagebias, bias ? 3200 : 0);
    EXPECT_EQ(s.defvoltagebias, bias ? 3000 : 0);

    // The values of every row of the group.
    EXPECT_EQ(s.reserved3, 3u);
    EXPECT_EQ(s.lowpowertime, 0u);
    EXPECT_EQ(s.defres, 0);
    EXPECT_EQ(s.defhighfullwell, 0);
    EXPECT_EQ(s.deflowpower, 0);
    EXPECT_EQ(s.defskip, 0);
    EXPECT_EQ(s.modeByteC, 0);
    EXPECT_EQ(s.rawOffset, 0);
    EXPECT_EQ(s.field, 1);
    EXPECT_EQ(s.defdenoise, 0);
    EXPECT_EQ(s.modeByteD, 100);
    EXPECT_EQ(s.defReadoutMode, 0);
    EXPECT_EQ(s.deftriggercancelmode, 0);
    EXPECT_EQ(s.modeByteE, 0);  // lane
    EXPECT_EQ(s.defusm, 0);
    EXPECT_EQ(s.modeWordA, 500);
    EXPECT_EQ(s.lightSourceMax, 0);
    EXPECT_EQ(s.triggerTimeout[0], 102);
    EXPECT_EQ(s.triggerTimeout[1], 4000);
    EXPECT_EQ(s.triggerTimeout[2], 8000);
  }
}

// Only four models carry colour data; the others keep it zero.
TEST(Group4Rows, ColourData) {
  struct Colour {
    uint32_t wb[3];
    double matrix[9];
  };
  const Colour k9568 = {{526, 256, 425},
                        {1.750139, -0.486023, -0.264116, -0.240908, 1.899065, -0.658157, 0.07809, -0.603084, 1.524994}};
  const Colour kIdentity = {{256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
  const Colour k1920 = {
      {416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905, -1.084011, 2.13991}};
  const Colour kNone = {};
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const char* model = kRows[i].model;
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << model);
    const Colour& want = In(model, {"MTR3CMOS61040KPA", "MTR3CMOS61040KPB"}) ? k9568
                         : std::string(model) == "ATR3CMOS24500KPA"          ? kIdentity
                         : std::string(model) == "UCMOS02070KPA"             ? k1920
                                                                             : kNone;
    const ModelSlot& s = SlotOfRow(i);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.wbGain[k], want.wb[k]) << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s.colorMatrix[k], want.matrix[k]) << k;
  }
}

// The completion: the resolutions copied, the maxima, frame buffer, block
// size, bit depth, the exposed resolution count and the legacy copy.
TEST(Group4Rows, Completion) {
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const RowCase& c = kRows[i];
    const ModelValues& m = ValuesOf(c.model);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << c.model);
    const ModelSlot& s = SlotOfRow(i);
    uint32_t w = 0, h = 0;
    for (size_t r = 0; r < kMaxResolutions; ++r) {
      const bool listed = r < m.resolutions.size();
      EXPECT_EQ(s.model.res[r].width, listed ? m.resolutions[r].width : 0u) << r;
      EXPECT_EQ(s.model.res[r].height, listed ? m.resolutions[r].height : 0u) << r;
      EXPECT_EQ(s.legacy.res[r].width, s.model.res[r].width) << r;
      EXPECT_EQ(s.legacy.res[r].height, s.model.res[r].height) << r;
      if (listed) w = std::max(w, m.resolutions[r].width), h = std::max(h, m.resolutions[r].height);
    }
    EXPECT_EQ(s.maxWidth, w);
    EXPECT_EQ(s.maxHeight, h);
    EXPECT_EQ(s.frameBytes, m.frameBytes);
    EXPECT_EQ(s.bitdepth, m.bitdepth);
    // Large blocks only for a USB 3.0 row at least 1024 pixels wide.
    EXPECT_EQ(s.blockSize, (c.flag & modelflag::kUsb3) && w >= 1024 ? 0x80000u : 0x40000u);
    EXPECT_EQ(s.defectnum, m.preview);  // no row has bin and skip modes
    EXPECT_EQ(s.legacy.name, s.model.name);
    EXPECT_EQ(s.legacy.maxspeed, m.speed);
    EXPECT_EQ(s.legacy.preview, m.preview);
    EXPECT_EQ(s.legacy.still, m.still);
  }
}

// The figures the sheet works out.
TEST(Group4Rows, FiguresTheSheetStates) {
  const struct {
    uint16_t pid;
    uint32_t maxWidth, maxHeight, frameBytes, blockSize;
    uint8_t bitdepth;
  } cases[] = {
      {0x15E9, 5280, 15824, 167117824, 0x80000, 12},  // 2 x 5280 x 15824 + 0x4000
      {0x15EA, 5280, 15824, 167117824, 0x40000, 12},  // its USB 2.0 row
      {0x1564, 1920, 1080, 2081792, 0x40000, 8},      // 1920 x 1080 + 8192
      {0x1542, 9568, 6380, 122104064, 0x80000, 16},   // 2 x 9568 x 6380 + 0x4000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->maxWidth, c.maxWidth);
    EXPECT_EQ(s->maxHeight, c.maxHeight);
    EXPECT_EQ(s->frameBytes, c.frameBytes);
    EXPECT_EQ(s->blockSize, c.blockSize);
    EXPECT_EQ(s->bitdepth, c.bitdepth);
  }
  // Eight entries of width 2112, heights 264 down to 1.
  const ModelSlot* binned = FindModelSlot(0x15AC);
  ASSERT_NE(binned, nullptr);
  ASSERT_EQ(binned->model.preview, 8u);
  const uint32_t heights[] = {264, 132, 66, 32, 16, 8, 4, 1};
  for (size_t r = 0; r < 8; ++r) {
    EXPECT_EQ(binned->model.res[r].width, 2112u) << r;
    EXPECT_EQ(binned->model.res[r].height, heights[r]) << r;
  }
}

// A model's rows: one internal name and one factory; the second row of a pair
// carries the first one's name followed by "(USB2.0)" and bit 8 in place of
// bit 6. Names of capital letters and digits, internal names of letters and
// digits, none shared with another model of the library.
TEST(Group4Rows, NamesAndPairs) {
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    const ModelSlot& s = SlotOfRow(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << kRows[i].model);
    ASSERT_NE(s.internalName, nullptr);
    ASSERT_NE(s.factory, nullptr);
    const std::u16string name(s.model.name);
    const std::u16string suffix = u"(USB2.0)";
    const bool usb2 =
        name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    EXPECT_EQ(usb2, (s.model.flag & modelflag::kUsb3OverUsb2) != 0);
    EXPECT_EQ(!usb2, (s.model.flag & modelflag::kUsb3) != 0 || kRows[i].pid == 0x1564);
    const std::u16string base = usb2 ? name.substr(0, name.size() - suffix.size()) : name;
    for (char16_t ch : base) EXPECT_TRUE((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u'-');
    std::string upper;
    for (const char* p = s.internalName; *p; ++p) {
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(*p))) << s.internalName;
      upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
    }
    EXPECT_EQ(std::u16string(upper.begin(), upper.end()), base);
    for (size_t j = 0; j < kGroup04RowCount; ++j) {
      const ModelSlot& t = SlotOfRow(j);
      const bool sameModel = std::string(kRows[i].model) == kRows[j].model;
      EXPECT_EQ(sameModel, std::string(s.internalName) == t.internalName) << "row " << j + 1;
      if (sameModel) {
        EXPECT_EQ(s.factory, t.factory) << "row " << j + 1;
      }
    }
    for (size_t j = 0; j < kBefore; ++j) EXPECT_STRNE(s.internalName, Catalogue().slot(j).internalName) << j;
  }
  // Each pair of one hardware variant: the USB 2.0 row differs from the
  // USB 3.0 row in name, identifier and link bit alone.
  const uint64_t links = modelflag::kUsb3 | modelflag::kUsb3OverUsb2;
  size_t pairs = 0;
  for (size_t i = 0; i < kGroup04RowCount; ++i) {
    for (size_t j = i + 1; j < kGroup04RowCount; ++j) {
      const ModelSlot& a = SlotOfRow(i);
      const ModelSlot& b = SlotOfRow(j);
      if (std::u16string(b.model.name) != std::u16string(a.model.name) + u"(USB2.0)" || a.pidgroup != b.pidgroup)
        continue;
      SCOPED_TRACE(testing::Message() << "rows " << i + 1 << " and " << j + 1);
      ++pairs;
      EXPECT_EQ(a.model.flag & ~links, b.model.flag & ~links);
      EXPECT_EQ(a.resTable, b.resTable);
      EXPECT_EQ(a.model.ioctrol, b.model.ioctrol);
    }
  }
  EXPECT_EQ(pairs, (kGroup04RowCount - 1) / 2);  // every row but the USB 2.0 camera's has its twin
}

// Product identifier 0x1543 finds MTR3CMOS61040KMA's USB 2.0 row (row 2), whose
// open goes to MTR3CMOS61040KMA's factory; identifier 0 finds nothing.
TEST(Group4Rows, ProductIdentifierFindsItsRow) {
  const ModelSlot* s = FindModelSlot(0x1543);
  ASSERT_EQ(s, &SlotOfRow(1));
  EXPECT_EQ(FindModel(0x0547, 0x1543), &s->model);
  EXPECT_EQ(std::u16string(s->model.name), std::u16string(SlotOfRow(0).model.name) + u"(USB2.0)");
  EXPECT_STREQ(s->internalName, SlotOfRow(0).internalName);
  EXPECT_EQ(s->factory, SlotOfRow(0).factory);
  EXPECT_EQ(FindModelSlot(0), nullptr);
  EXPECT_EQ(FindModel(0x0547, 0), nullptr);
  EXPECT_EQ(FindModel(0x0548, 0x1543), nullptr);
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
