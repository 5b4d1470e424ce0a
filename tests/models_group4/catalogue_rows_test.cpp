// The catalogue rows of model group 4 as the product sheets give them: every
// row in its slot order right after group 3's, found by its product
// identifier, completed with the block size, frame buffer and bit depth the
// sheets state; rows whose camera object is not built yet are listed but
// refuse the open.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "device/catalogue.h"
#include "host/overlapped.h"
#include "models/group01/catalogue_rows.h"
#include "models/group02/catalogue_rows.h"
#include "models/group03/catalogue_rows.h"
#include "models/group04/catalogue_rows.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

// The rows registered before group 4's.
constexpr size_t kBefore = kGroup01RowCount + kGroup02RowCount + kGroup03RowCount;

// What tells one row of a model from another.
struct RowCase {
  const char* model;  // the sheet's number of the model
  uint16_t pid;
  uint64_t flag;  // as stored
  uint32_t ioLines;
  uint16_t variant;
};

constexpr RowCase kRows[] = {
    {"17.01", 0x1542, 0x44083988059, 4, 1},     {"17.01", 0x1543, 0x44083988119, 4, 1},
    {"17.02", 0x154E, 0x54087188059, 4, 1},     {"17.02", 0x154F, 0x54087188119, 4, 1},
    {"17.03", 0x1544, 0x440839C8049, 4, 1},     {"17.03", 0x1545, 0x440839C8109, 4, 1},
    {"17.04", 0x1550, 0x540871C8049, 4, 1},     {"17.04", 0x1551, 0x540871C8109, 4, 1},
    {"17.05", 0x15E9, 0x44083582059, 4, 1},     {"17.05", 0x15EA, 0x44083582119, 4, 1},
    {"17.06", 0x151C, 0x40083183459, 4, 1},     {"17.06", 0x151D, 0x40083183519, 4, 1},
    {"17.07", 0x158F, 0x44087588059, 4, 1},     {"17.07", 0x1590, 0x44087588119, 4, 1},
    {"17.08", 0x15E5, 0x88871B84D9, 4, 1},      {"17.08", 0x15E6, 0x88871B8599, 4, 1},
    {"17.09", 0x15B8, 0x4C0870B24D9, 0, 1},     {"17.09", 0x15B9, 0x4C0870B2599, 0, 1},
    {"17.10", 0x15AC, 0x400831B24D9, 4, 1},     {"17.10", 0x15AD, 0x400831B2599, 4, 1},
    {"17.11", 0x15D1, 0x180876B44C9, 0, 1},     {"17.11", 0x15D2, 0x180876B4589, 0, 1},
    {"17.12", 0x14FD, 0xC0871B24D9, 4, 1},      {"17.12", 0x159A, 0xC0870B24D9, 0, 2},
    {"17.12", 0x14FE, 0xC0871B2599, 4, 1},      {"17.12", 0x159B, 0xC0870B2599, 0, 2},
    {"17.13", 0x1529, 0x5C087DB84D9, 4, 1},     {"17.13", 0x152A, 0x5C087DB8599, 4, 1},
    {"17.14", 0x152D, 0x58087FB84D9, 4, 1},     {"17.14", 0x152E, 0x58087FB8599, 4, 1},
    {"17.15", 0x1527, 0x800180871B24D9, 4, 1},  {"17.15", 0x1528, 0x800180871B2599, 4, 1},
    {"17.16", 0x159E, 0xC0871B24D9, 4, 1},      {"17.16", 0x15A0, 0xC0870B24D9, 0, 2},
    {"17.16", 0x159F, 0xC0871B2599, 4, 1},      {"17.16", 0x15A1, 0xC0870B2599, 0, 2},
    {"17.17", 0x15CA, 0xC0834B84D1, 0, 1},      {"17.17", 0x15CB, 0xC0834B8591, 0, 1},
    {"17.18", 0x15C8, 0x1200040871B44D9, 4, 1}, {"17.18", 0x15C9, 0x1200040871B4599, 4, 1},
    {"17.19", 0x15B6, 0x490831B14D9, 4, 1},     {"17.19", 0x15B7, 0x490831B1599, 4, 1},
    {"17.20", 0x15AA, 0x1200040871B44D9, 4, 1}, {"17.20", 0x15AB, 0x1200040871B4599, 4, 1},
    {"17.21", 0x15A6, 0x1200050871B44D9, 4, 1}, {"17.21", 0x15A7, 0x1200050871B4599, 4, 1},
    {"17.22", 0x155E, 0x50875B24D9, 4, 1},      {"17.22", 0x155F, 0x50875B2599, 4, 1},
    {"17.23", 0x1562, 0x20045087582459, 3, 1},  {"17.23", 0x1563, 0x20045087582519, 3, 1},
    {"17.24", 0x155A, 0x1200040871B44D9, 4, 1}, {"17.24", 0x155B, 0x1200040871B4599, 4, 1},
    {"17.25", 0x15CC, 0x1200040871B44D9, 4, 1}, {"17.25", 0x15CD, 0x1200040871B4599, 4, 1},
    {"17.26", 0x15E7, 0x200040831B44D9, 4, 1},  {"17.26", 0x15E8, 0x200040831B4599, 4, 1},
    {"17.27", 0x15BE, 0xD0871B24D1, 4, 1},      {"17.27", 0x15BF, 0xD0871B2591, 4, 1},
    {"17.28", 0x1548, 0x450875B24D9, 3, 1},     {"17.28", 0x1549, 0x450875B2599, 3, 1},
    {"17.29", 0x1535, 0x45087582459, 3, 1},     {"17.29", 0x1536, 0x45087582519, 3, 1},
    {"17.30", 0x1531, 0x50875B24D9, 4, 1},      {"17.30", 0x1532, 0x50875B2599, 4, 1},
    {"17.31", 0x1533, 0x50875B24D9, 4, 1},      {"17.31", 0x1534, 0x50875B2599, 4, 1},
    {"17.32", 0x1564, 0x81000001, 0, 1},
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

}  // namespace
}  // namespace vantrel
