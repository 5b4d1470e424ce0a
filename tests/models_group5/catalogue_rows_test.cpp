// The catalogue rows of model group 5 as the product sheets give them: two
// rows per cooled model, in slot order right after group 4's, found by their
// product identifiers, completed with the bit depth, frame buffer and
// published resolution count the sheets state; rows whose camera object is
// not built yet are listed but refuse the open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "host/overlapped.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "models/group05/catalogue_rows.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

// The rows registered before group 5's.
constexpr size_t kBefore = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount;

// One model of the sheet: its plain row; the USB 2.0 row that follows it
// differs in name, identifier and link bit.
struct ModelValues {
  const char* model;  // the model's display name (its internal name where two share one)
  const char* base;   // the model whose display name a later revision takes, or null
  uint16_t pid, pid2;
  uint64_t flag;  // the plain row's, as stored
  uint32_t speed, preview, still, fan, ioLines;
  float pixel;  // micrometres, both ways
  uint8_t mosaic;
  uint16_t gainMax;
  uint32_t expoMin, expoMax, expoDef;
  uint16_t heatMax, heatDef;
  uint8_t pixelFormat, cg, skip, lowNoise;
  uint16_t black;
  uint32_t aeStep;
  uint32_t frameBytes;  // 0: the completion's, 2 x w x h + 16384
  uint16_t tecVoltage;
  bool colour;  // identity matrix and unity white balance
  uint8_t bitdepth;
  std::vector<ResolutionRow> resolutions;
};

// clang-format off
const std::vector<ResolutionRow> k2748 = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};
const std::vector<ResolutionRow> k1920 = {{1920, 1200, 120, 1, 1}, {960, 600, 240, 2, 1}};
const std::vector<ResolutionRow> k3200 = {{3200, 2200, 51, 1, 1}, {1600, 1100, 133, 1, 1}};
const std::vector<ResolutionRow> k3008 = {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
const std::vector<ResolutionRow> k4128 = {{4128, 2808, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}};
const std::vector<ResolutionRow> k4640 = {{4640, 3506, 19, 1, 1}, {2304, 1750, 30, 2, 1}, {1536, 1160, 40, 3, 1}};
const std::vector<ResolutionRow> k5440 = {{5440, 3648, 17, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};
const std::vector<ResolutionRow> k6224 = {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

const ModelValues kModels[] = {
    {"ATR3CCD06050KMA", nullptr, 0x103A, 0x104E, 0x815B44D2, 1, 2, 0, 4, 4, 4.54f, 4, 4700, 60, 3600000000, 100000, 0, 0, 3, 0, 0, 0, 1, 3, 0, 106, false, 14, k2748},
    {"ATR3CCD06050KPA", nullptr, 0x1039, 0x104D, 0x815B44C2, 1, 2, 0, 4, 4, 4.54f, 3, 4700, 60, 3600000000, 100000, 0, 0, 3, 0, 0, 0, 0, 3, 0, 106, true, 14, k2748},
    {"atr3cmos01760kma", nullptr, 0x124D, 0x124E, 0x10876B24D9, 2, 1, 0, 1, 0, 9.0f, 4, 25000, 100, 1000000000, 10000, 0, 0, 0, 1, 0, 0, 1, 3, 0, 61, false, 12, {{1600, 1100, 94, 1, 1}}},
    {"atr3cmos01760kma_r2", "atr3cmos01760kma", 0x14DF, 0x14E0, 0x90876B24D9, 2, 1, 0, 1, 0, 9.0f, 4, 25000, 100, 1000000000, 10000, 4, 4, 0, 1, 0, 0, 1, 3, 0, 61, false, 12, {{1600, 1100, 130, 1, 1}}},
    {"atr3cmos01760kpa", nullptr, 0x1249, 0x124A, 0x10876B24C9, 2, 1, 0, 1, 0, 9.0f, 1, 25000, 100, 1000000000, 10000, 0, 0, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, {{1600, 1100, 120, 1, 1}}},
    {"atr3cmos01760kpa_r2", "atr3cmos01760kpa", 0x1465, 0x1466, 0x90876B24C9, 2, 1, 0, 1, 0, 9.0f, 1, 25000, 100, 1000000000, 10000, 4, 4, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, {{1600, 1100, 130, 1, 1}}},
    {"ATR3CMOS02300KMA", nullptr, 0x1509, 0x150A, 0x488876B44D9, 2, 2, 0, 1, 0, 12.0f, 4, 5000, 100, 300000000, 10000, 4, 4, 0, 1, 0, 0, 1, 5, 0, 61, false, 14, k1920},
    {"ATR3CMOS02300KPA", nullptr, 0x1485, 0x1486, 0x488876B44C9, 2, 2, 0, 1, 0, 12.0f, 2, 5000, 100, 300000000, 10000, 4, 4, 0, 1, 0, 0, 0, 5, 0, 61, true, 14, k1920},
    {"ATR3CMOS07040KMB", nullptr, 0x1245, 0x1246, 0x10876B24D9, 2, 2, 0, 1, 0, 4.5f, 4, 25000, 100, 1000000000, 10000, 0, 0, 0, 1, 0, 0, 1, 3, 0, 61, false, 12, k3200},
    {"atr3cmos07040kpa", nullptr, 0x1241, 0x1242, 0x90876B24C9, 2, 2, 0, 1, 0, 4.5f, 1, 25000, 100, 1000000000, 10000, 4, 4, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, k3200},
    {"atr3cmos07040kpa_r2", "atr3cmos07040kpa", 0x1441, 0x1442, 0x90876B24C9, 2, 2, 0, 1, 0, 4.5f, 1, 25000, 100, 1000000000, 10000, 4, 4, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, k3200},
    {"ATR3CMOS08290KPB", nullptr, 0x1435, 0x1436, 0x488876B84C9, 2, 2, 0, 1, 0, 2.9f, 1, 15000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 0, 0, 3, 0, 61, true, 16, {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"atr3cmos09050kma", nullptr, 0x13AF, 0x13B0, 0x180876B4CD9, 2, 3, 0, 1, 0, 3.76f, 4, 15000, 100, 3600000000, 10000, 4, 4, 0, 0, 0, 1, 1, 3, 0, 61, false, 14, k3008},
    {"atr3cmos09050kma_r2", "atr3cmos09050kma", 0x1424, 0x1425, 0x580876B4CD9, 2, 3, 0, 1, 0, 3.76f, 4, 15000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 1, 1, 3, 0, 61, false, 14, k3008},
    {"atr3cmos09050kpa", nullptr, 0x12BB, 0x12BC, 0x180876B4CC9, 2, 3, 0, 1, 0, 3.76f, 1, 15000, 100, 3600000000, 10000, 4, 4, 0, 0, 0, 1, 0, 3, 0, 61, true, 14, k3008},
    {"atr3cmos09050kpa_r2", "atr3cmos09050kpa", 0x1426, 0x1427, 0x580876B4CC9, 2, 3, 0, 1, 0, 3.76f, 1, 15000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 1, 0, 3, 0, 61, true, 14, k3008},
    {"atr3cmos45920kma", nullptr, 0x12CF, 0x12D0, 0x80876B44D9, 2, 4, 0, 1, 0, 4.63f, 4, 16000, 100, 1000000000, 10000, 4, 4, 0, 0, 0, 0, 1, 3, 0, 61, false, 14, {{8176, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}}},
    {"atr3cmos45920kma_r2", "atr3cmos45920kma", 0x143F, 0x1440, 0x80876B44D9, 2, 4, 0, 1, 0, 4.63f, 4, 16000, 100, 1000000000, 10000, 4, 4, 0, 0, 0, 0, 1, 3, 0, 61, false, 14, k4128},
    {"atr3cmos10290kpa", nullptr, 0x11FD, 0x11FE, 0x876B44C9, 2, 4, 4, 1, 0, 4.63f, 1, 16000, 100, 1000000000, 10000, 0, 0, 0, 1, 0, 0, 0, 3, 0, 61, true, 14, {{3704, 2778, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}}},
    {"atr3cmos10290kpa_r2", "atr3cmos10290kpa", 0x121A, 0x121B, 0x80876B44C9, 2, 4, 0, 1, 0, 4.63f, 1, 16000, 100, 1000000000, 10000, 4, 4, 0, 0, 0, 0, 0, 3, 0, 61, true, 14, k4128},
    {"atr3cmos10290kpa_r3", "atr3cmos10290kpa", 0x1433, 0x1434, 0x80876B44C9, 2, 4, 0, 1, 0, 4.63f, 1, 16000, 100, 1000000000, 10000, 4, 4, 0, 0, 0, 0, 0, 3, 0, 61, true, 14, k4128},
    {"atr3cmos16270kma", nullptr, 0x106D, 0x1076, 0x816B24D9, 3, 3, 0, 1, 0, 3.8f, 4, 2000, 150, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 1, 3, 32849024, 61, false, 12, k4640},
    {"atr3cmos16270kma_r2", "atr3cmos16270kma", 0x11F6, 0x11F7, 0x836B24D9, 3, 3, 0, 1, 0, 3.8f, 4, 2000, 150, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 1, 3, 32849024, 61, false, 12, k4640},
    {"atr3cmos16270kpa", nullptr, 0x106B, 0x1075, 0x816B24C9, 3, 3, 0, 1, 0, 3.8f, 2, 2000, 150, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 0, 3, 32849024, 61, true, 12, k4640},
    {"atr3cmos16270kpa_r2", "atr3cmos16270kpa", 0x11EA, 0x11EB, 0x836B24C9, 3, 3, 0, 1, 0, 3.8f, 2, 2000, 150, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 0, 3, 32849024, 61, true, 12, k4640},
    {"ATR3CMOS16120KPA", nullptr, 0x11E0, 0x11E1, 0x836B44E1, 2, 2, 0, 1, 0, 4.78f, 1, 2500, 150, 3600000000, 10000, 0, 0, 0, 0, 1, 0, 0, 3, 32567680, 61, true, 14, {{4944, 3260, 10, 1, 1}, {1640, 1060, 20, 2, 1}}},
    {"atr3cmos19850kma", nullptr, 0x11D2, 0x11D3, 0x836B24D9, 3, 4, 0, 1, 0, 2.4f, 4, 5000, 100, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 1, 3, 0, 61, false, 12, k5440},
    {"atr3cmos19850kma_r2", "atr3cmos19850kma", 0x1445, 0x1446, 0x80836B24D9, 3, 4, 0, 1, 0, 2.4f, 4, 5000, 100, 3600000000, 10000, 4, 4, 0, 0, 0, 0, 1, 3, 0, 61, false, 12, k5440},
    {"atr3cmos19850kpa", nullptr, 0x1114, 0x1115, 0x836B24C9, 3, 4, 0, 1, 0, 2.4f, 1, 5000, 100, 3600000000, 10000, 0, 0, 0, 0, 0, 0, 0, 3, 0, 61, true, 12, k5440},
    {"atr3cmos19850kpa_r2", "atr3cmos19850kpa", 0x1443, 0x1444, 0x80836B24C9, 3, 4, 0, 1, 0, 2.4f, 1, 5000, 100, 3600000000, 10000, 4, 4, 0, 0, 0, 0, 0, 3, 0, 61, true, 12, k5440},
    {"atr3cmos20890kpa", nullptr, 0x1258, 0x1259, 0x876B24C9, 3, 5, 0, 1, 0, 3.3f, 1, 2000, 100, 3600000000, 10000, 0, 0, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, {{5280, 3956, 18, 1, 1}, {3952, 3952, 18, 1, 1}, {2640, 1978, 18, 2, 1}, {1760, 1318, 75, 3, 1}, {584, 440, 215, 9, 1}}},
    {"atr3cmos20890kpa_r2", "atr3cmos20890kpa", 0x1473, 0x1474, 0x480876B24C9, 3, 5, 5, 1, 0, 3.3f, 1, 2000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 0, 0, 3, 0, 61, true, 12, {{5280, 3954, 5, 1, 1}, {3952, 3952, 5, 1, 1}, {2640, 1976, 15, 2, 1}, {1760, 1316, 30, 3, 1}, {576, 438, 215, 9, 1}}},
    {"atr3cmos25940kmb", nullptr, 0x12BF, 0x12C0, 0x180876B8CD9, 9, 3, 0, 1, 0, 3.76f, 4, 10000, 100, 3600000000, 10000, 4, 4, 0, 1, 0, 1, 1, 3, 0, 61, false, 16, k6224},
    {"atr3cmos25940kmb_r2", "atr3cmos25940kmb", 0x1428, 0x1429, 0x580876B8CD9, 9, 3, 0, 1, 0, 3.76f, 4, 10000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 1, 1, 3, 0, 61, false, 16, k6224},
    {"atr3cmos25940kpb", nullptr, 0x12B7, 0x12B8, 0x180876B8CC9, 9, 3, 0, 1, 0, 3.76f, 1, 10000, 100, 3600000000, 10000, 4, 4, 0, 1, 0, 1, 0, 3, 0, 61, true, 16, k6224},
    {"atr3cmos25940kpb_r2", "atr3cmos25940kpb", 0x13DA, 0x13DB, 0x580876B8CC9, 9, 3, 0, 1, 0, 3.76f, 1, 10000, 100, 3600000000, 10000, 4, 2, 0, 1, 0, 1, 0, 3, 0, 61, true, 16, k6224},
};
// clang-format on
constexpr size_t kModelCount = sizeof(kModels) / sizeof(kModels[0]);
static_assert(2 * kModelCount == kGroup05RowCount, "two rows per model");

// Row i of the group and the model it belongs to.
const ModelSlot& SlotOfRow(size_t i) { return Catalogue().slot(kBefore + i); }
const ModelValues& ModelOfRow(size_t i) { return kModels[i / 2]; }
bool Usb2Row(size_t i) { return i % 2 == 1; }

// The flag bits the completion adds to the stored ones.
uint64_t Completed(uint64_t flag) {
  namespace f = modelflag;
  if (flag & f::kDdr) flag |= f::kDdrAny;
  if (flag & f::kCgHdr) flag |= f::kCg;
  if (flag & (f::kVariant1 | f::kVariant2)) flag |= f::kVariantAny;
  return flag;
}

// The stored flags of row i: the USB 2.0 row has bit 8 where the plain one
// has bit 6.
uint64_t FlagOfRow(size_t i) {
  const uint64_t plain = ModelOfRow(i).flag;
  return Usb2Row(i) ? (plain & ~modelflag::kUsb3) | modelflag::kUsb3OverUsb2 : plain;
}

const ModelValues* Find(const char* model) {
  for (const ModelValues& m : kModels)
    if (std::string(m.model) == model) return &m;
  return nullptr;
}

TEST(Group5Rows, RegisteredInSlotOrderAfterGroupFour) {
  EXPECT_NE(Catalogue().slot(kBefore - 1).pid[0], kModels[0].pid);
  for (size_t i = 0; i < kGroup05RowCount; ++i) {
    const ModelValues& m = ModelOfRow(i);
    const uint16_t pid = Usb2Row(i) ? m.pid2 : m.pid;
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model << ", pid 0x" << std::hex << pid);
    const ModelSlot& s = SlotOfRow(i);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(AllModels()[kBefore + i], &s.model);  // the pointer list at the same index
    EXPECT_EQ(s.pid[0], pid);
    EXPECT_EQ(s.pid[1], 0);
    EXPECT_EQ(s.pid[2], 0);
    EXPECT_EQ(FindModelSlot(pid), &s);  // no other row of the library holds the identifier
    EXPECT_EQ(s.model.flag, Completed(FlagOfRow(i)));
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(Completed(FlagOfRow(i))));
  }
}

// A row whose model has no camera object yet is listed, but its open stops
// at the row and leaves E_NOTIMPL as the thread's last error.
TEST(Group5Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  for (size_t i = 0; i < kGroup05RowCount; ++i) {
    const ModelSlot& s = SlotOfRow(i);
    if (s.factory != NoCameraObjectYet) continue;
    SCOPED_TRACE(testing::Message() << "model " << ModelOfRow(i).model << ", pid 0x" << std::hex << s.pid[0]);
    EXPECT_EQ(Nerilux_get_Model(0x0547, s.pid[0]), &s.model);
    char text[64];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim0001", s.pid[0]);
    const std::string narrow(text);
    const std::u16string path(narrow.begin(), narrow.end());
    host::SetLastError(0);
    EXPECT_EQ(nullptr, Nerilux_Open(path.c_str()));
    EXPECT_EQ(static_cast<DWORD>(E_NOTIMPL), host::GetLastError());
  }
}

TEST(Group5Rows, EveryFieldOfEachRow) {
  for (size_t i = 0; i < kGroup05RowCount; ++i) {
    const ModelValues& m = ModelOfRow(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model);
    const ModelSlot& s = SlotOfRow(i);
    EXPECT_EQ(s.model.maxspeed, m.speed);
    EXPECT_EQ(s.defspeed, m.speed);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.model.still, m.still);
    EXPECT_EQ(s.model.maxfanspeed, m.fan);
    EXPECT_EQ(s.deffanspeed, m.fan);
    EXPECT_EQ(s.model.ioctrol, m.ioLines);
    EXPECT_EQ(s.model.xpixsz, m.pixel);
    EXPECT_EQ(s.model.ypixsz, m.pixel);
    EXPECT_EQ(s.modeByteA, m.mosaic);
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
    EXPECT_EQ(s.gainMax, m.gainMax);
    EXPECT_EQ(s.expoMin, m.expoMin);
    EXPECT_EQ(s.expoMax, m.expoMax);
    EXPECT_EQ(s.expoDef, m.expoDef);
    EXPECT_EQ(s.heatMax, m.heatMax);
    EXPECT_EQ(s.defheat, m.heatDef);
    EXPECT_EQ(s.defpixelformat, m.pixelFormat);
    EXPECT_EQ(s.defcg, m.cg);
    EXPECT_EQ(s.defskip, m.skip);
    EXPECT_EQ(s.deflownoise, m.lowNoise);
    EXPECT_EQ(s.defblacklevel, m.black);
    EXPECT_EQ(s.reserved3, m.aeStep);
    EXPECT_EQ(s.levelA, m.tecVoltage);
    EXPECT_EQ(s.levelPair[0], m.tecVoltage);  // the limit cannot be changed
    EXPECT_EQ(s.levelPair[1], m.tecVoltage);
    const uint32_t wb = m.colour ? 256 : 0;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.wbGain[k], wb) << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(s.colorMatrix[k], m.colour && k % 4 == 0 ? 1.0 : 0.0) << k;

    // The values of every row of the group.
    EXPECT_EQ(s.pidgroup, 1);
    EXPECT_EQ(s.lowpowertime, 0u);
    EXPECT_EQ(s.defres, 0);
    EXPECT_EQ(s.defhighfullwell, 0);
    EXPECT_EQ(s.deflowpower, 0);
    EXPECT_EQ(s.defdenoise, 0);
    EXPECT_EQ(s.defAntiShutter, 0);
    EXPECT_EQ(s.defReadoutMode, 0);
    EXPECT_EQ(s.deftriggercancelmode, 0);
    EXPECT_EQ(s.defCDS, 0);
    EXPECT_EQ(s.deftec, 1);
    EXPECT_EQ(s.field, 1);
    EXPECT_EQ(s.maxRoiN, 0);
    EXPECT_EQ(s.defusm, 0);
    EXPECT_EQ(s.modeWords.first, 1u);  // HDR factor 1, offset 0
    EXPECT_EQ(s.modeWords.second, 0);  // threshold 0
    EXPECT_EQ(s.defvoltagebias, 0);
    EXPECT_EQ(s.voltagebias, 0);
    EXPECT_EQ(s.modeWordB, 0);
    EXPECT_EQ(s.deftectarget, 100);
    EXPECT_EQ(s.tecTargetMin, -500);
    EXPECT_EQ(s.tecTargetMax, 400);
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainDef, 100);
    EXPECT_EQ(s.lightSourceMax, 0);
    EXPECT_EQ(s.triggerTimeout[0], 102);
    EXPECT_EQ(s.triggerTimeout[1], 4000);
    EXPECT_EQ(s.triggerTimeout[2], 8000);
    EXPECT_EQ(s.modeByteD, 100);  // denoise maximum
    EXPECT_EQ(s.modeWordA, 500);  // sharpening maximum
    EXPECT_EQ(s.modeByteE, 0);    // lane
    EXPECT_EQ(s.modeByteC, 0);
    EXPECT_EQ(s.modeByteB, 1);
    EXPECT_EQ(s.rawOffset, 0);
    EXPECT_EQ(s.extTable, nullptr);
  }
}

// The completion: the resolutions copied, the maxima, frame buffer (the
// five models with a stored size keep it), bit depth, block size and the
// published resolution count (the bin-or-skip model publishes 3 from 2).
TEST(Group5Rows, Completion) {
  for (size_t i = 0; i < kGroup05RowCount; ++i) {
    const ModelValues& m = ModelOfRow(i);
    SCOPED_TRACE(testing::Message() << "row " << i + 1 << ", model " << m.model);
    const ModelSlot& s = SlotOfRow(i);
    uint32_t w = 0, h = 0;
    for (size_t r = 0; r < kMaxResolutions; ++r) {
      const bool listed = r < m.resolutions.size();
      EXPECT_EQ(s.model.res[r].width, listed ? m.resolutions[r].width : 0u) << r;
      EXPECT_EQ(s.model.res[r].height, listed ? m.resolutions[r].height : 0u) << r;
      EXPECT_EQ(s.legacy.res[r].width, s.model.res[r].width) << r;
      if (listed) w = std::max(w, m.resolutions[r].width), h = std::max(h, m.resolutions[r].height);
    }
    EXPECT_EQ(s.maxWidth, w);
    EXPECT_EQ(s.maxHeight, h);
    EXPECT_EQ(s.bitdepth, m.bitdepth);
    EXPECT_EQ(s.frameBytes, m.frameBytes ? m.frameBytes : 2 * w * h + 16384);
    EXPECT_EQ(s.blockSize, !Usb2Row(i) && w >= 1024 ? 0x80000u : 0x40000u);
    const bool binSkip = (m.flag & modelflag::kBinSkip) != 0;
    EXPECT_EQ(binSkip, std::string(m.model) == "ATR3CMOS16120KPA");
    EXPECT_EQ(s.defectnum, binSkip ? 2 * m.preview - 1 : m.preview);
    EXPECT_EQ(s.legacy.name, s.model.name);
    EXPECT_EQ(s.legacy.preview, m.preview);
    EXPECT_EQ(s.legacy.still, m.still);
  }
}

// The figures the sheet works out: depths 14, 16 and 12, the bin-or-skip
// model's three published resolutions and the stored frame sizes.
TEST(Group5Rows, FiguresTheSheetStates) {
  const struct {
    uint16_t pid;
    uint8_t bitdepth;
    uint32_t resolutions, frameBytes;
  } cases[] = {
      {0x104E, 14, 2, 2 * 2748 * 2200 + 16384},  // the CCD's USB 2.0 row
      {0x1435, 16, 2, 2 * 3840 * 2160 + 16384},  // RAW16
      {0x124D, 12, 1, 2 * 1600 * 1100 + 16384},  // RAW12
      {0x11E0, 14, 3, 32567680},                 // 2 x 2 - 1 with bin or skip
      {0x106D, 12, 3, 32849024},                 // kept, not 2 x 4640 x 3506 + 16384
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pid 0x" << std::hex << c.pid);
    const ModelSlot* s = FindModelSlot(c.pid);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->bitdepth, c.bitdepth);
    EXPECT_EQ(s->defectnum, c.resolutions);
    EXPECT_EQ(s->frameBytes, c.frameBytes);
  }
}

// Each model's two rows: one internal name and factory, the second row's
// display name the first's followed by "(USB2.0)", bit 8 in place of bit 6.
// A later revision takes its base model's display name with an internal name
// of its own; no internal name is shared with another model of the library.
TEST(Group5Rows, NamesAndPairs) {
  std::set<std::string> internalNames;
  for (size_t i = 0; i < kGroup05RowCount; i += 2) {
    const ModelValues& m = ModelOfRow(i);
    SCOPED_TRACE(testing::Message() << "model " << m.model);
    const ModelSlot& a = SlotOfRow(i);
    const ModelSlot& b = SlotOfRow(i + 1);
    ASSERT_NE(a.internalName, nullptr);
    ASSERT_NE(a.factory, nullptr);
    EXPECT_STREQ(a.internalName, b.internalName);
    EXPECT_EQ(a.factory, b.factory);
    EXPECT_EQ(std::u16string(b.model.name), std::u16string(a.model.name) + u"(USB2.0)");
    EXPECT_EQ(a.resTable, b.resTable);
    EXPECT_TRUE(internalNames.insert(a.internalName).second) << a.internalName;
    for (size_t j = 0; j < kBefore; ++j) EXPECT_STRNE(a.internalName, Catalogue().slot(j).internalName) << j;

    // The display name: the base model's for a revision, else its own.
    for (size_t k = 0; k < kGroup05RowCount; k += 2) {
      const ModelValues& other = ModelOfRow(k);
      if (k == i) continue;
      const bool sameBase = (m.base && std::string(m.base) == other.model) ||
                            (other.base && std::string(other.base) == m.model) ||
                            (m.base && other.base && std::string(m.base) == other.base);
      EXPECT_EQ(sameBase, std::u16string(a.model.name) == SlotOfRow(k).model.name) << other.model;
    }
  }
  for (const ModelValues& m : kModels) {
    if (m.base) {
      EXPECT_NE(Find(m.base), nullptr) << m.model;
    }
  }
}

// Product identifier 0x104E finds ATR3CCD06050KMA's USB 2.0 row (row 2), whose
// flags carry bit 8 instead of bit 6 and whose open goes to ATR3CCD06050KMA's factory.
TEST(Group5Rows, Usb2IdentifierFindsItsRow) {
  const ModelSlot* s = FindModelSlot(0x104E);
  ASSERT_EQ(s, &SlotOfRow(1));
  EXPECT_EQ(FindModel(0x0547, 0x104E), &s->model);
  EXPECT_EQ(s->model.flag & (modelflag::kUsb3 | modelflag::kUsb3OverUsb2), modelflag::kUsb3OverUsb2);
  EXPECT_EQ(s->factory, SlotOfRow(0).factory);
}

// The models whose start-up is known only in part run against the
// simulator only; the catalogue says which.
TEST(Group5Rows, SimulatorOnlyModels) {
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kma"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kpa"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kma_r2"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos01760kpa_r2"));
  EXPECT_TRUE(Group05SimulatorOnly("atr3cmos08290kpb"));
  EXPECT_FALSE(Group05SimulatorOnly("atr3cmos16270kma"));
  EXPECT_FALSE(Group05SimulatorOnly(nullptr));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
