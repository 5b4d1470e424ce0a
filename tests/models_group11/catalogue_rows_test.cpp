// The catalogue rows of model group 11 as the product sheets give them:
// right after group 10's, the Sony and bridge-chip models a USB 3.0 row and
// its USB 2.0 twin, the last six one row each; every row found by its
// product identifier, completed with the bit depth, block size, frame
// buffer and published resolution count that follow from its flags. Rows
// whose camera object is not built yet are listed but refuse the open.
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
#include "models/group06/catalogue_rows.h"
#include "models/group07/catalogue_rows.h"
#include "models/group08/catalogue_rows.h"
#include "models/group09/catalogue_rows.h"
#include "models/group10/catalogue_rows.h"
#include "models/group11/catalogue_rows.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel {
namespace catalogue_rows_test {

// One model of the sheet and its one or two rows.
struct ModelValues {
  const char* model;  // the model's display name (its internal name where two share one)
  uint16_t pid[2];    // first row, USB 2.0 twin (0: none)
  uint64_t flag[2];
  // What the completion makes of the flags: bit depth, published
  // resolution count, block size of each row, frame buffer bytes.
  uint8_t bitdepth;
  uint32_t resolutionNumber;
  uint32_t blockKiB[2];
  uint32_t frameBytes;
  uint32_t speed, preview, still, ioLines;
  float pixel;  // micrometres, both ways
  uint8_t mosaic, curve, skip, cg;
  uint16_t gainMax;
  uint32_t expo[3];
  uint32_t wb[3];  // all zero for a monochrome model
  double matrix[9];
  std::vector<ResolutionRow> resolutions;
};

// The frame buffer of a 12-bit row holds two bytes a sample and 16 KiB
// more; of an 8-bit row one byte a sample and 8 KiB.
// clang-format off
const ModelValues kGroup11[] = {
    {"ITCMOS00500KMA", {0x13C6, 0x13C7}, {0x45083182459, 0x45083182519}, 12, 1, {256, 256}, 800 * 620 * 2 + 16384,
     9, 1, 0, 4, 9.0f, 4, 0, 0, 0, 5000,
     {6, 15000000, 2000}, {0, 0, 0}, {},
     {{800, 620, 748, 1, 1}}},
    {"ITCMOS00500KMB", {0x13B5, 0x13B6}, {0x45083182459, 0x45083182519}, 12, 1, {256, 256}, 800 * 620 * 2 + 16384,
     9, 1, 0, 4, 9.0f, 4, 0, 0, 0, 5000,
     {6, 15000000, 2000}, {0, 0, 0}, {},
     {{800, 620, 20, 1, 1}}},
    {"ITCMOS00500KMC", {0x13D0, 0x13D1}, {0x45083182459, 0x45083182519}, 12, 1, {256, 256}, 800 * 620 * 2 + 16384,
     9, 1, 0, 4, 9.0f, 4, 0, 0, 0, 5000,
     {6, 15000000, 2000}, {0, 0, 0}, {},
     {{800, 620, 166, 1, 1}}},
    {"ITCMOS05010KMB", {0x1361, 0x1362}, {0x45083182479, 0x45083182539}, 12, 3, {512, 256}, 2448 * 2048 * 2 + 16384,
     9, 2, 2, 4, 2.74f, 4, 0, 1, 0, 5000,
     {12, 15000000, 2000}, {0, 0, 0}, {},
     {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}}},
    {"ITCMOS05010KPB", {0x1363, 0x1364}, {0x450831C2449, 0x450831C2509}, 12, 2, {512, 256}, 2448 * 2048 * 2 + 16384,
     9, 2, 2, 4, 2.74f, 1, 1, 0, 0, 5000,
     {12, 15000000, 2000}, {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368},
     {{2448, 2048, 63, 1, 1}, {1216, 1024, 208, 2, 1}}},
    {"ITCMOS06290KPB", {0x1408, 0x1409}, {0x4083182049, 0x4083182109}, 12, 2, {512, 256}, 3072 * 2048 * 2 + 16384,
     9, 2, 0, 4, 2.4f, 1, 1, 0, 0, 5000,
     {17, 60000000, 2000}, {516, 256, 418}, {1.358517, -0.385351, 0.026834, -0.140172, 1.18355, -0.043378, 0.108396, -0.592409, 1.484013},
     {{3072, 2048, 69, 1, 1}, {1536, 1024, 69, 2, 1}}},
    {"ITCMOS08110KMA", {0x13E2, 0x13E3}, {0x45083182479, 0x45083182539}, 12, 3, {512, 256}, 2848 * 2848 * 2 + 16384,
     9, 2, 2, 4, 2.74f, 4, 0, 1, 0, 5000,
     {30, 15000000, 2000}, {0, 0, 0}, {},
     {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}}},
    {"ITCMOS08110KMB", {0x149D, 0x149E}, {0x45083182479, 0x45083182539}, 12, 3, {512, 256}, 2848 * 2848 * 2 + 16384,
     9, 2, 2, 4, 2.74f, 4, 0, 1, 0, 5000,
     {30, 15000000, 2000}, {0, 0, 0}, {},
     {{2848, 2848, 45, 1, 1}, {1408, 1408, 180, 2, 1}}},
    {"ITCMOS08290KMA", {0x1519, 0x151A}, {0x440871C2459, 0x440871C2519}, 12, 2, {512, 256}, 3840 * 2160 * 2 + 16384,
     9, 2, 2, 4, 2.9f, 4, 0, 0, 1, 5000,
     {30, 15000000, 10000}, {0, 0, 0}, {},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ITCMOS08290KPA", {0x1431, 0x1432}, {0x440875C2449, 0x440875C2509}, 12, 2, {512, 256}, 3840 * 2160 * 2 + 16384,
     9, 2, 0, 4, 2.9f, 1, 1, 0, 1, 5000,
     {30, 15000000, 10000}, {454, 256, 479}, {1.016383, 0.032613, -0.048996, -0.323791, 1.556486, -0.232695, 0.034584, -0.511324, 1.47674},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"ITCMOS08290KPB", {0x14C4, 0x14C5}, {0x440871C2449, 0x440871C2509}, 12, 2, {512, 256}, 3840 * 2160 * 2 + 16384,
     9, 2, 2, 4, 2.9f, 1, 1, 0, 1, 5000,
     {30, 15000000, 10000}, {454, 256, 479}, {1.371747, -0.237484, -0.134263, -0.215809, 1.295295, -0.079486, 0.066861, -0.456892, 1.390031},
     {{3840, 2160, 44, 1, 1}, {1920, 1080, 60, 2, 1}}},
    {"E3CMOS08480KPA", {0x13A3, 0x13A4}, {0x81000049, 0x81000109}, 8, 2, {512, 256}, 3328 * 2548 + 8192,
     2, 2, 2, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3328, 2548, 10, 1, 1}, {1664, 1272, 50, 2, 1}}},
    {"E3CMOS10070KPB", {0x1394, 0x1395}, {0x81000049, 0x81000109}, 8, 3, {512, 256}, 3664 * 2748 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3664, 2748, 7, 1, 1}, {1832, 1374, 40, 2, 1}, {912, 686, 100, 4, 1}}},
    {"E3CMOS11670KPB", {0x13AB, 0x13AC}, {0x81000049, 0x81000109}, 8, 3, {512, 256}, 3840 * 3040 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3840, 3040, 7, 1, 1}, {1920, 1516, 40, 2, 1}, {960, 758, 100, 4, 1}}},
    {"UCMOS03100KPC", {0x13C3, 0x0000}, {0x81000009, 0x0}, 8, 2, {256, 0}, 2048 * 1536 + 8192,
     2, 2, 2, 0, 2.5f, 1, 1, 0, 0, 5000,
     {105, 15000000, 10000}, {466, 256, 448}, {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918},
     {{2048, 1536, 10, 1, 1}, {1024, 768, 20, 1, 1}}},
    {"UCMOS05100KPC", {0x1396, 0x0000}, {0x81000029, 0x0}, 8, 5, {256, 0}, 2592 * 1944 + 8192,
     2, 3, 3, 0, 2.2f, 1, 1, 1, 0, 500,
     {50, 2000000, 70000}, {457, 256, 403}, {1.921999, -0.668022, -0.253977, -0.37377, 1.725966, -0.352196, 0.06825, -1.004341, 1.936091},
     {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}, {648, 486, 100, 4, 1}}},
    {"UCMOS08000KPB", {0x13A7, 0x0000}, {0x81000009, 0x0}, 8, 3, {256, 0}, 3264 * 2448 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3264, 2448, 7, 1, 1}, {1600, 1200, 40, 2, 1}, {800, 600, 100, 4, 1}}},
    {"UCMOS09120KPA", {0x13A8, 0x0000}, {0x81000009, 0x0}, 8, 3, {256, 0}, 3488 * 2616 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3488, 2616, 7, 1, 1}, {1744, 1308, 40, 2, 1}, {872, 654, 100, 4, 1}}},
    {"UCMOS09850KPA", {0x1397, 0x0000}, {0x81000009, 0x0}, 8, 3, {256, 0}, 3584 * 2748 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3584, 2748, 3, 1, 1}, {1792, 1374, 12, 2, 1}, {896, 684, 50, 4, 1}}},
    {"UCMOS11670KPA", {0x1398, 0x0000}, {0x81000009, 0x0}, 8, 3, {256, 0}, 3840 * 3040 + 8192,
     2, 3, 3, 0, 1.55f, 1, 1, 0, 0, 5000,
     {200, 2000000, 70000}, {508, 256, 409}, {1.666768, 0.013143, -0.679911, -0.448046, 2.009899, -0.561853, -0.346213, -0.252238, 1.598451},
     {{3840, 3040, 3, 1, 1}, {1920, 1516, 12, 2, 1}, {960, 758, 50, 4, 1}}},
};
// clang-format on

constexpr size_t kBeforeGroup11 = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount + kGroup04RowCount +
                                  kGroup05RowCount + kGroup06RowCount + kGroup07RowCount + kGroup08RowCount +
                                  kGroup09RowCount + kGroup10RowCount;

// One row of the group: its slot, its model, which of the model's rows.
struct Row {
  size_t index;
  const ModelValues* m;
  int twin;  // 0 the first row, 1 the USB 2.0 twin
  const ModelSlot& Slot() const { return Catalogue().slot(kBeforeGroup11 + index); }
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const ModelValues& m : kGroup11) {
    rows.push_back({rows.size(), &m, 0});
    if (m.pid[1]) rows.push_back({rows.size(), &m, 1});
  }
  return rows;
}

TEST(Group11Rows, RegisteredInSlotOrderAndFoundByProductIdentifier) {
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), kGroup11RowCount);
  EXPECT_EQ(Catalogue().slot(kBeforeGroup11 - 1).pid[0], kGroup10Rows.back().pid[0]);  // right after group 10
  for (const Row& r : rows) {
    const uint16_t pid = r.m->pid[r.twin];
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << r.m->model << ", pid 0x" << std::hex
                                    << pid);
    const ModelSlot& s = r.Slot();
    ASSERT_TRUE(s.used());
    EXPECT_EQ(AllModels()[kBeforeGroup11 + r.index], &s.model);  // the pointer list at the same index
    EXPECT_EQ(s.pid[0], pid);
    EXPECT_EQ(s.pid[1], 0);
    EXPECT_EQ(s.pid[2], 0);
    EXPECT_EQ(FindModelSlot(pid), &s);  // no other row of the library holds the identifier
    EXPECT_EQ(FindModel(0x0547, pid), &s.model);
    EXPECT_EQ(s.model.flag, r.m->flag[r.twin]);
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(r.m->flag[r.twin]));
  }
}

// A pair's rows share the internal name, factory and resolution table; the
// twin's display name is the first's and "(USB2.0)", bit 8 in place of bit
// 6. No internal name is another model's.
TEST(Group11Rows, NamesAndPairs) {
  std::set<std::string> internalNames;
  for (const Row& r : Rows()) {
    SCOPED_TRACE(testing::Message() << "model " << r.m->model << ", row " << r.twin);
    const ModelSlot& s = r.Slot();
    ASSERT_NE(s.internalName, nullptr);
    ASSERT_NE(s.factory, nullptr);
    ASSERT_NE(s.model.name, nullptr);
    if (r.twin) {
      const ModelSlot& first = Catalogue().slot(kBeforeGroup11 + r.index - 1);
      EXPECT_STREQ(s.internalName, first.internalName);
      EXPECT_EQ(s.factory, first.factory);
      EXPECT_EQ(s.resTable, first.resTable);
      EXPECT_EQ(std::u16string(s.model.name), std::u16string(first.model.name) + u"(USB2.0)");
      EXPECT_EQ(s.model.flag ^ first.model.flag, modelflag::kUsb3 | modelflag::kUsb3OverUsb2);
      continue;
    }
    EXPECT_TRUE(internalNames.insert(s.internalName).second) << s.internalName;
    for (size_t j = 0; j < kBeforeGroup11; ++j) EXPECT_STRNE(s.internalName, Catalogue().slot(j).internalName) << j;
    EXPECT_EQ(std::u16string(s.model.name).find(u"USB2.0"), std::u16string::npos);
  }
}

TEST(Group11Rows, EveryFieldOfEachRow) {
  for (const Row& r : Rows()) {
    const ModelValues& m = *r.m;
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << m.model);
    const ModelSlot& s = r.Slot();
    EXPECT_EQ(s.model.maxspeed, m.speed);
    EXPECT_EQ(s.defspeed, m.speed);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.model.still, m.still);
    EXPECT_EQ(s.model.ioctrol, m.ioLines);
    EXPECT_EQ(s.model.xpixsz, m.pixel);
    EXPECT_EQ(s.model.ypixsz, m.pixel);
    EXPECT_EQ(s.modeByteA, m.mosaic);
    EXPECT_EQ(s.curve, m.curve);
    EXPECT_EQ(s.defskip, m.skip);
    EXPECT_EQ(s.defcg, m.cg);
    ASSERT_NE(s.resTable, nullptr);
    ASSERT_EQ(m.resolutions.size(), m.preview);
    for (size_t k = 0; k < m.preview; ++k) {
      const ResolutionRow& want = m.resolutions[k];
      const ResolutionRow& got = s.resTable[k];
      EXPECT_EQ(got.width, want.width) << k;
      EXPECT_EQ(got.height, want.height) << k;
      EXPECT_EQ(got.fps, want.fps) << k;
      EXPECT_EQ(got.pitchNum, want.pitchNum) << k;
      EXPECT_EQ(got.pitchDen, want.pitchDen) << k;
    }
    EXPECT_EQ(s.gainMin, 100);
    EXPECT_EQ(s.gainMax, m.gainMax);
    EXPECT_EQ(s.gainDef, 100);
    EXPECT_EQ(s.expoMin, m.expo[0]);
    EXPECT_EQ(s.expoMax, m.expo[1]);
    EXPECT_EQ(s.expoDef, m.expo[2]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.wbGain[k], m.wb[k]) << k;
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(s.colorMatrix[k], m.matrix[k]) << k;

    // The values of every row of the group.
    EXPECT_EQ(s.model.maxfanspeed, 0u);
    EXPECT_EQ(s.pidgroup, 1);    // auxword
    EXPECT_EQ(s.reserved3, 3u);  // auxvalue
    EXPECT_EQ(s.extTable, nullptr);
    EXPECT_EQ(s.lowpowertime, 0u);
    EXPECT_EQ(s.defres, 0);
    EXPECT_EQ(s.defpixelformat, 0);
    EXPECT_EQ(s.deflownoise, 0);
    EXPECT_EQ(s.defhighfullwell, 0);
    EXPECT_EQ(s.deflowpower, 0);
    EXPECT_EQ(s.deftec, 0);
    EXPECT_EQ(s.modeByteB, 1);  // the fan off at close
    EXPECT_EQ(s.field, 1);
    EXPECT_EQ(s.defdenoise, 0);
    EXPECT_EQ(s.modeByteD, 100);  // denoise maximum
    EXPECT_EQ(s.defAntiShutter, 0);
    EXPECT_EQ(s.defReadoutMode, 0);
    EXPECT_EQ(s.deftriggercancelmode, 0);
    EXPECT_EQ(s.defCDS, 0);
    EXPECT_EQ(s.maxRoiN, 0);
    EXPECT_EQ(s.defusm, 0);
    EXPECT_EQ(s.deffanspeed, 0);
    EXPECT_EQ(s.modeWordA, 500);                // sharpening maximum
    EXPECT_EQ(s.modeWords.first, uint32_t{1});  // HDR factor 1, offset 0
    EXPECT_EQ(s.modeWords.second, 0);           // HDR threshold
    EXPECT_EQ(s.modeWordB, 0);                  // voltage bias minimum,
    EXPECT_EQ(s.voltagebias, 0);                // maximum
    EXPECT_EQ(s.defvoltagebias, 0);             // and default
    EXPECT_EQ(s.deftectarget, 100);
    EXPECT_EQ(s.tecTargetMin, -500);
    EXPECT_EQ(s.tecTargetMax, 400);
    EXPECT_EQ(s.triggerTimeout[0], 102);
    EXPECT_EQ(s.triggerTimeout[1], 4000);
    EXPECT_EQ(s.triggerTimeout[2], 8000);
  }
}

// The completion: the resolutions copied into the record and their maxima,
// the bit depth, block size, frame buffer and published resolution count.
// A 12-bit row's buffer holds two bytes a sample: one byte a sample and
// 8 KiB would leave a full 12-bit frame short by almost half.
TEST(Group11Rows, Completion) {
  for (const Row& r : Rows()) {
    const ModelValues& m = *r.m;
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << m.model);
    const ModelSlot& s = r.Slot();
    uint32_t w = 0, h = 0;
    for (size_t k = 0; k < kMaxResolutions; ++k) {
      const bool listed = k < m.resolutions.size();
      EXPECT_EQ(s.model.res[k].width, listed ? m.resolutions[k].width : 0u) << k;
      EXPECT_EQ(s.model.res[k].height, listed ? m.resolutions[k].height : 0u) << k;
      EXPECT_EQ(s.legacy.res[k].width, s.model.res[k].width) << k;
      if (listed) w = std::max(w, m.resolutions[k].width), h = std::max(h, m.resolutions[k].height);
    }
    EXPECT_EQ(s.maxWidth, w);
    EXPECT_EQ(s.maxHeight, h);
    EXPECT_EQ(s.bitdepth, m.bitdepth);
    EXPECT_EQ(s.blockSize, m.blockKiB[r.twin] * 1024);
    EXPECT_EQ(s.frameBytes, m.frameBytes);
    EXPECT_GE(s.frameBytes, w * h * (m.bitdepth > 8 ? 2 : 1));  // a whole frame fits
    EXPECT_EQ(s.defectnum, m.resolutionNumber);
    EXPECT_EQ(s.legacy.name, s.model.name);
    EXPECT_EQ(s.legacy.preview, m.preview);
    EXPECT_EQ(s.legacy.still, m.still);
  }
}

// A row whose model has no camera object yet is listed, but its open stops
// at the row and leaves E_NOTIMPL as the thread's last error.
TEST(Group11Rows, RowsWithoutACameraObjectRefuseTheOpen) {
  for (const Row& r : Rows()) {
    const ModelSlot& s = r.Slot();
    if (s.factory != NoCameraObjectYet) continue;
    SCOPED_TRACE(testing::Message() << "model " << r.m->model << ", pid 0x" << std::hex << s.pid[0]);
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

}  // namespace catalogue_rows_test
}  // namespace vantrel
