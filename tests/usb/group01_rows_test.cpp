// The catalogue rows of model group 1: every member of every row as the
// product sheets give it, found in its slot and by its product identifiers,
// and the rules the rows share.
#include "models/group01/catalogue_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/catalogue.h"

namespace vantrel {
namespace {

// The rows of group 1 as the product sheets give them, one entry per model
// in registration order: a model with a USB 2.0 identifier has a second row
// right after its first, the same but for the link bit (bit 8 in place of
// bit 6) and the block size.
struct Res {
  // The ratio is stated, not derived from the sizes: for 0x14E5, 960 x 1200 has ratio 1 while 960
  // x 600 has ratio 2. An all-zero Res stands for an unused resolution entry.
  uint32_t width, height, fps, ratio;
};

// Bayer order codes; monochrome rows have their own.
constexpr uint8_t kGbrg = 0, kRggb = 1, kGrbg = 3, kMono = 4;

// One entry describes a model, and ExpectRow derives the expected USB 2.0 row from it. A member
// that differs between the two rows therefore needs its own place here, as the identifier and the
// block size have. Entries are paired with kLimits by position, so both tables must change
// together.
struct Identity {
  uint16_t pid, usb2Pid, secondPid;  // usb2Pid 0: one row; secondPid: the one row's other identifier
  // Needs 64 bits: many models set bits above the low 32, such as 0x1081482459. The legacy record
  // is expected to hold just the low half, here 0x81482459.
  uint64_t flag;                     // the first row's, after completion
  uint32_t maxspeed;
  // Kept apart from the maximum because the two can differ: 0x400C starts at 1 with a maximum of
  // 2.
  uint8_t defspeed;
  uint32_t still;
  uint8_t bitdepth;
  uint8_t bayer;
  // Two values, since pixels need not be square: 0x804D has 8.6 by 8.3.
  float xpixsz, ypixsz;
  // Taken from the table as it stands, because no single formula covers it. For 0x132A, 720 x 540
  // at one byte is 388800 and the entry is 8192 larger; for 0x1152, 1920 x 1200 at two bytes is
  // 4608000 and the entry is 16384 larger. 0x804C has the same size and bit depth as 0x804D, yet
  // 928944 against 440536.
  uint32_t frameBytes;
  // For a model with one row the second number is never read.
  uint32_t blockSize[2];  // first row, USB 2.0 row
  // The number of entries is itself an expected value, the preview count, and it may not exceed
  // the 16 places ExpectRow walks through.
  std::vector<Res> res;   // width, height, nominal frame rate, binning ratio
};

// clang-format off
const Identity kIdentity[] = {
    {0x132A, 0, 0, 0x80000011, 4, 4, 0, 8, kMono, 2.9f, 2.9f, 396992, {262144, 262144},
     {{720, 540, 50, 1}}},
    {0x110F, 0, 0, 0x81000029, 2, 2, 0, 8, kRggb, 3.75f, 3.75f, 1236992, {262144, 262144},
     {{1280, 960, 27, 1}, {640, 480, 54, 2}}},
    {0x1106, 0, 0, 0x80000009, 2, 2, 0, 8, kRggb, 2.9f, 2.9f, 2081792, {262144, 262144},
     {{1920, 1080, 17, 1}}},
    {0x1107, 0, 0, 0x80000009, 2, 2, 3, 8, kRggb, 2.5f, 2.5f, 3153920, {262144, 262144},
     {{2048, 1536, 10, 1}, {1920, 1080, 15, 1}, {1600, 1200, 15, 1}}},
    {0x1381, 0, 0, 0x81000009, 2, 2, 4, 8, kRggb, 2.5f, 2.5f, 3153920, {262144, 262144},
     {{2048, 1536, 10, 1}, {1920, 1080, 20, 1}, {1600, 1200, 20, 1}, {1024, 768, 20, 1}}},
    {0x1208, 0, 0, 0x81000009, 2, 2, 2, 8, kRggb, 2.0f, 2.0f, 5047040, {262144, 262144},
     {{2592, 1944, 7, 1}, {1296, 972, 27, 2}}},
    {0x128C, 0, 0, 0x80000009, 2, 2, 3, 8, kRggb, 2.4f, 2.4f, 5047040, {262144, 262144},
     {{2592, 1944, 6, 1}, {1280, 960, 26, 2}, {640, 480, 30, 4}}},
    {0x1108, 0, 0, 0x80000009, 2, 2, 2, 8, kRggb, 2.4f, 2.4f, 5316608, {262144, 262144},
     {{3072, 1728, 6, 1}, {1280, 720, 35, 2}}},
    {0x117D, 0, 0, 0x81000009, 2, 2, 4, 8, kRggb, 1.62f, 1.62f, 6643712, {262144, 262144},
     {{3072, 2160, 6, 1}, {2592, 1944, 6, 1}, {3072, 1728, 6, 1}, {2160, 2160, 6, 1}}},
    {0x117C, 0, 0x1220, 0x81000009, 2, 2, 2, 8, kRggb, 1.62f, 1.62f, 8302592, {262144, 262144},
     {{3840, 2160, 4, 1}, {1920, 1080, 16, 2}}},
    {0x117E, 0x117F, 0, 0x1081482459, 2, 2, 0, 12, kMono, 6.9f, 6.9f, 793984, {262144, 262144},
     {{720, 540, 300, 1}}},
    {0x1180, 0x1181, 0, 0x1081482449, 2, 2, 0, 12, kRggb, 6.9f, 6.9f, 793984, {262144, 262144},
     {{720, 540, 300, 1}}},
    {0x1152, 0x1153, 0, 0x1081082059, 2, 2, 0, 12, kMono, 5.86f, 5.86f, 4624384, {524288, 262144},
     {{1920, 1200, 60, 1}}},
    {0x400C, 0x400D, 0, 0x81082041, 2, 1, 0, 12, kGrbg, 3.75f, 3.75f, 4624384, {524288, 262144},
     {{1920, 1200, 30, 1}, {960, 600, 65, 2}}},
    {0x1154, 0x1155, 0, 0x1081082049, 2, 2, 0, 12, kRggb, 5.86f, 5.86f, 4624384, {524288, 262144},
     {{1920, 1200, 60, 1}}},
    {0x1150, 0x1151, 0, 0x81084051, 2, 2, 0, 14, kMono, 2.4f, 2.4f, 12599296, {524288, 262144},
     {{3072, 2048, 15, 1}, {1536, 1024, 25, 2}}},
    {0x1100, 0x1101, 0, 0x81084041, 2, 2, 0, 14, kGrbg, 2.4f, 2.4f, 12599296, {524288, 262144},
     {{3072, 2048, 15, 1}, {1536, 1024, 25, 2}}},
    {0x114E, 0x114F, 0, 0x81492241, 2, 2, 3, 12, kRggb, 2.4f, 2.4f, 39706624, {524288, 262144},
     {{5440, 3648, 18, 1}, {2736, 1824, 26, 2}, {1824, 1216, 26, 3}}},
    {0x8306, 0, 0, 0x1080000012, 1, 1, 0, 8, kMono, 5.6f, 5.6f, 315392, {262144, 262144},
     {{640, 480, 15, 1}}},
    {0x8307, 0, 0, 0x1080080012, 1, 1, 0, 8, kMono, 5.6f, 5.6f, 315392, {262144, 262144},
     {{640, 480, 15, 1}}},
    {0x8309, 0, 0, 0x1080082012, 3, 3, 0, 12, kMono, 5.6f, 5.6f, 630784, {262144, 262144},
     {{640, 480, 15, 1}}},
    {0x830A, 0, 0, 0x1080082002, 3, 3, 0, 12, kGbrg, 5.6f, 5.6f, 630784, {262144, 262144},
     {{640, 480, 15, 1}}},
    {0x804D, 0, 0, 0x1080080014, 1, 1, 0, 8, kMono, 8.6f, 8.3f, 440536, {95744, 95744},
     {{748, 578, 25, 1}}},
    {0x804C, 0, 0, 0x1080080014, 1, 1, 0, 8, kMono, 8.6f, 8.3f, 928944, {95744, 95744},
     {{748, 578, 25, 1}}},
    {0x804B, 0, 0, 0x1100080004, 1, 1, 0, 8, kRggb, 8.6f, 8.3f, 925952, {95744, 95744},
     {{748, 576, 25, 1}}},
    {0x804A, 0, 0, 0x1100080004, 1, 1, 0, 8, kRggb, 8.6f, 8.3f, 925952, {95744, 95744},
     {{748, 576, 25, 1}}},
    {0x805A, 0, 0, 0x1300080004, 3, 3, 0, 12, kRggb, 8.6f, 8.3f, 925952, {95744, 95744},
     {{748, 576, 25, 1}}},
    {0x814D, 0, 0, 0x1080082002, 3, 3, 0, 12, kRggb, 6.45f, 6.45f, 2801664, {262144, 262144},
     {{1360, 1024, 15, 1}}},
    {0x1495, 0x1496, 0, 0x83492649, 2, 2, 0, 12, kRggb, 2.4f, 2.4f, 39706624, {524288, 262144},
     {{5440, 3648, 18, 1}, {4096, 2160, 40, 1}, {2736, 1824, 48, 2}, {1824, 1216, 60, 3}}},
    {0x14D0, 0x14D1, 0, 0x40083682249, 2, 2, 0, 12, kRggb, 4.0f, 4.0f, 4163584, {524288, 262144},
     {{1920, 1080, 105, 1}, {960, 540, 105, 2}}},
    {0x14AB, 0x14AC, 0, 0x40083682259, 2, 2, 0, 12, kMono, 4.0f, 4.0f, 4163584, {524288, 262144},
     {{1920, 1080, 155, 1}, {960, 540, 190, 2}}},
    {0x14C2, 0x14C3, 0, 0x40087682259, 2, 2, 0, 12, kMono, 2.9f, 2.9f, 4163584, {524288, 262144},
     {{1920, 1080, 140, 1}}},
    {0x1487, 0x1488, 0, 0x40887688249, 2, 2, 0, 16, kRggb, 2.9f, 2.9f, 4163584, {524288, 262144},
     {{1920, 1080, 105, 1}, {960, 540, 105, 2}}},
    {0x14AE, 0x14AF, 0, 0x40887688249, 2, 2, 0, 16, kRggb, 2.0f, 2.0f, 16605184, {524288, 262144},
     {{3840, 2160, 47, 1}, {1920, 1080, 70, 2}}},
    {0x14BC, 0x14BD, 0, 0x40887688259, 2, 2, 0, 16, kMono, 2.0f, 2.0f, 16605184, {524288, 262144},
     {{3840, 2160, 47, 1}, {1920, 1080, 70, 2}}},
    {0x14C8, 0x14C9, 0, 0x40083682249, 2, 2, 0, 12, kGrbg, 1.45f, 1.45f, 16605184, {524288, 262144},
     {{3840, 2160, 47, 1}, {1920, 1080, 75, 2}}},
    {0x14FF, 0, 0, 0x85682209, 2, 2, 0, 12, kRggb, 2.9f, 2.9f, 4163584, {262144, 262144},
     {{1920, 1080, 16, 1}}},
    {0x1500, 0, 0, 0x85682219, 2, 2, 0, 12, kMono, 2.9f, 2.9f, 4163584, {262144, 262144},
     {{1920, 1080, 16, 1}}},
    {0x150F, 0x1510, 0, 0x45087182459, 9, 9, 0, 12, kMono, 9.0f, 9.0f, 3536384, {524288, 262144},
     {{1600, 1100, 98, 1}}},
    {0x1511, 0x1512, 0, 0x40045087182459, 9, 9, 0, 12, kMono, 9.0f, 9.0f, 3536384, {524288, 262144},
     {{1600, 1100, 180, 1}}},
    {0x14E5, 0x14E6, 0, 0x45083582079, 9, 9, 0, 12, kMono, 5.86f, 5.86f, 4624384, {524288, 262144},
     {{1920, 1200, 82, 1}, {960, 1200, 128, 1}, {480, 1200, 128, 1}, {1920, 600, 128, 1},
      {960, 600, 128, 2}, {480, 600, 128, 1}, {1920, 300, 128, 1}, {960, 300, 128, 1},
      {480, 300, 128, 4}}},
    {0x13BD, 0x13BE, 0, 0x5083182059, 9, 9, 0, 12, kMono, 5.86f, 5.86f, 4624384, {524288, 262144},
     {{1920, 1200, 30, 1}}},
    {0x14D9, 0x14DA, 0, 0x45087182459, 9, 9, 0, 12, kMono, 4.5f, 4.5f, 5684992, {524288, 262144},
     {{1936, 1464, 121, 1}, {960, 732, 121, 2}}},
    {0x14D5, 0x14D6, 0, 0x5083182459, 9, 9, 0, 12, kMono, 3.45f, 3.45f, 10043392, {524288, 262144},
     {{2448, 2048, 71, 1}, {1224, 1024, 71, 2}}},
    {0x1513, 0x1514, 0, 0x45087182459, 9, 9, 0, 12, kMono, 4.5f, 4.5f, 14096384, {524288, 262144},
     {{3200, 2200, 51, 1}, {1600, 1100, 51, 2}}},
    {0x1522, 0x1523, 0, 0x20045083182459, 9, 9, 3, 12, kMono, 3.45f, 3.45f, 24592384, {524288, 262144},
     {{4096, 3000, 28, 1}, {2048, 1500, 100, 2}, {1008, 750, 100, 4}}},
};
// clang-format on

struct Limits {
  // The model's first identifier, repeated so that the test can prove both tables are in step
  // before it uses an entry.
  uint16_t pid;
  // Only the maximum varies; the minimum and the default gain are 100 in all rows of the group.
  uint16_t gainMax;
  // Unsigned 32 bits are needed: 3600000000, the maximum for 0x804D, is beyond a signed int. The
  // default lies between minimum and maximum in each entry.
  uint32_t expoMin, expoMax, expoDef;
  uint8_t curve, defcg;
  // The first is nonzero for two models only, 8 for 0x1511 and 4 for 0x14E5.
  uint16_t maxRoiN, blackLevel;
  // Nonzero only for 0x114E and 0x1495, which also have a default fan speed of 1.
  uint32_t maxfanspeed;
  uint16_t deffanspeed;
  // Zero up to 0x1500; the entries from 0x150F on have 3 or 4.
  uint32_t ioctrol;
};

// clang-format off
const Limits kLimits[] = {
    {0x132A, 10000, 105, 5000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x110F, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x1106, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x1107, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x1381, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x1208, 5000, 100, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x128C, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x1108, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x117D, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x117C, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x117E, 5000, 100, 1000000000, 1000, 0, 0, 0, 1, 0, 0, 0},
    {0x1180, 5000, 100, 1000000000, 1000, 0, 0, 0, 0, 0, 0, 0},
    {0x1152, 5000, 25, 1000000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x400C, 5000, 25, 1000000000, 94000, 0, 0, 0, 0, 0, 0, 0},
    {0x1154, 5000, 25, 1000000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x1150, 5000, 244, 1000000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x1100, 5000, 244, 1000000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x114E, 5000, 264, 1000000000, 10000, 0, 0, 0, 0, 1, 1, 0},
    {0x8306, 500, 126, 240000000, 12000, 0, 0, 0, 0, 0, 0, 0},
    {0x8307, 500, 126, 240000000, 12000, 0, 0, 0, 0, 0, 0, 0},
    {0x8309, 500, 19, 240000000, 12000, 0, 0, 0, 0, 0, 0, 0},
    {0x830A, 500, 19, 240000000, 12000, 1, 0, 0, 0, 0, 0, 0},
    {0x804D, 500, 203, 3600000000, 50000, 0, 0, 0, 0, 0, 0, 0},
    {0x804C, 500, 203, 3600000000, 50000, 0, 0, 0, 0, 0, 0, 0},
    {0x804B, 500, 203, 3600000000, 50000, 0, 0, 0, 0, 0, 0, 0},
    {0x804A, 500, 203, 3600000000, 50000, 0, 0, 0, 0, 0, 0, 0},
    {0x805A, 500, 203, 3600000000, 50000, 0, 0, 0, 0, 0, 0, 0},
    {0x814D, 500, 126, 240000000, 12000, 1, 0, 0, 0, 0, 0, 0},
    {0x1495, 5000, 264, 1000000000, 10000, 0, 0, 0, 0, 1, 1, 0},
    {0x14D0, 15000, 50, 900000000, 10000, 1, 0, 0, 0, 0, 0, 0},
    {0x14AB, 15000, 50, 900000000, 10000, 0, 0, 0, 1, 0, 0, 0},
    {0x14C2, 15000, 100, 1000000000, 10000, 0, 1, 0, 1, 0, 0, 0},
    {0x1487, 15000, 100, 1000000000, 10000, 0, 1, 0, 0, 0, 0, 0},
    {0x14AE, 15000, 100, 1000000000, 10000, 0, 1, 0, 0, 0, 0, 0},
    {0x14BC, 15000, 100, 1000000000, 10000, 0, 1, 0, 1, 0, 0, 0},
    {0x14C8, 15000, 100, 1000000000, 10000, 0, 0, 0, 0, 0, 0, 0},
    {0x14FF, 5000, 105, 1000000000, 10000, 0, 1, 0, 0, 0, 0, 0},
    {0x1500, 5000, 105, 1000000000, 10000, 0, 1, 0, 1, 0, 0, 0},
    {0x150F, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 0, 3},
    {0x1511, 5000, 1, 15000000, 2000, 0, 1, 8, 0, 0, 0, 3},
    {0x14E5, 4800, 15, 15000000, 2000, 0, 0, 4, 1, 0, 0, 3},
    {0x13BD, 4800, 42, 15000000, 2000, 0, 0, 0, 0, 0, 0, 3},
    {0x14D9, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 0, 3},
    {0x14D5, 5000, 15, 15000000, 2000, 0, 0, 0, 0, 0, 0, 4},
    {0x1513, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 0, 3},
    {0x1522, 5000, 20, 15000000, 10000, 0, 0, 0, 0, 0, 0, 4},
};
// clang-format on

// Members that stand apart from the values every row shares.
struct Further {
  uint16_t pid;
  // The initial values are the common case, so a model needs a branch in FurtherOf only where it
  // departs from them. Two names differ from the row's own: zeroOffset is compared with rawOffset,
  // and fields with field.
  uint8_t defres = 0, defpixelformat = 0, defskip = 0, zeroOffset = 0, fields = 1;
  // Compared with the row's reserved3.
  uint32_t aeStep = 3;
  // Two 16-bit numbers in one word; the common value 1 is a low half of 1 and a high half of 0.
  uint32_t modeFirst = 1;  // low half, high half
  uint16_t modeSecond = 0;
};

// Starts from the common values and changes what the model has of its own. The key is the model's
// first identifier, which ExpectRow passes for the USB 2.0 row too: row 0x1512 is looked up as
// 0x1511, and a case for 0x1512 would never be reached.
Further FurtherOf(uint16_t pid) {
  Further f;
  f.pid = pid;
  switch (pid) {
    case 0x110F:
      f.defskip = 1;
      break;
    case 0x128C:
      f.defres = 1;
      break;
    case 0x804D:
    case 0x804C:
      f.fields = 2;
      break;
    case 0x804B:
    case 0x804A:
    case 0x805A:
      f.defpixelformat = 9, f.fields = 2;
      break;
    case 0x14D0:
    case 0x14AB:
      f.aeStep = 8;
      break;
    case 0x1511:
      // The shift binds tighter than the or, so this is 393 + 47 * 65536 = 3080585.
      f.modeFirst = 393u | 47u << 16, f.modeSecond = 4000;
      break;
    case 0x14E5:
      f.defskip = 1, f.zeroOffset = 1;
      break;
    default:
      break;
  }
  return f;
}

// Found by identifier, not by position, so unlike the two tables above the order of entries is
// free.
struct Colour {
  uint16_t pid;
  // The middle gain is 256 in every entry, and the neutral entries have 256 in all three places.
  uint32_t wb[3];
  // Element 3 * r + c is row r, column c. For 0x110F the first row gives 1.435878 - 0.262339 -
  // 0.173539 = 1, so equal inputs pass through at their level.
  std::array<double, 9> matrix;  // row by row
};

// The identity matrix, which leaves colours as they are. It is still stored data, unlike the zeros
// of a monochrome row.
constexpr std::array<double, 9> kNeutral = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Every colour row; monochrome rows store neither and keep zeros.
// clang-format off
const Colour kColour[] = {
    {0x110F, {457, 256, 457},
     {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605, -0.607669, 1.510064}},
    {0x1106, {450, 256, 450},
     {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635, -0.683079, 1.537444}},
    {0x1107, {466, 256, 448},
     {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}},
    {0x1381, {466, 256, 448},
     {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}},
    {0x1208, {512, 256, 395},
     {0.982777, -0.274711, 0.291934, -0.17684, 1.129312, 0.047528, 0.06142, -0.443626, 1.382207}},
    {0x128C, {516, 256, 418},
     {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493, -0.632901, 1.525408}},
    {0x1108, {516, 256, 418},
     {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493, -0.632901, 1.525408}},
    {0x117D, {502, 256, 427},
     {1.797477, -0.398887, -0.398589, -0.339945, 2.074218, -0.734273, 0.080677, -0.698487, 1.61781}},
    {0x117C, {508, 256, 435},
     {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729, -0.590243, 1.509514}},
    {0x1180, {256, 256, 256}, kNeutral},
    {0x400C, {256, 256, 256}, kNeutral},
    {0x1154, {256, 256, 256}, kNeutral},
    {0x1100, {256, 256, 256}, kNeutral},
    {0x114E, {256, 256, 256}, kNeutral},
    {0x830A, {256, 256, 256}, kNeutral},
    {0x804B, {298, 256, 480},
     {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785, -0.279399, 1.354184}},
    {0x804A, {298, 256, 480},
     {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785, -0.279399, 1.354184}},
    {0x805A, {256, 256, 256}, kNeutral},
    {0x814D, {317, 256, 384},
     {1.267239, -0.312888, -0.028034, -0.093572, 1.189703, -0.1849, 0.078343, -0.444512, 1.24067}},
    {0x1495, {256, 256, 256}, kNeutral},
    {0x14D0, {256, 256, 256}, kNeutral},
    {0x1487, {256, 256, 256}, kNeutral},
    {0x14AE, {256, 256, 256}, kNeutral},
    {0x14C8, {256, 256, 256}, kNeutral},
    {0x14FF, {256, 256, 256}, kNeutral},
};
// clang-format on

// Every member of one row against the sheets.
void ExpectRow(const ModelSlot& s, const Identity& id, const Limits& lim, bool usb2) {
  // These are the two link bits: the second row of a model has the USB 3 bit cleared and the other
  // one set.
  constexpr uint64_t kUsb3 = 0x40, kUsb3OverUsb2 = 0x100;
  // For 0x400C the flag 0x81082041 becomes 0x81082101 in its second row.
  const uint64_t flag = usb2 ? (id.flag & ~kUsb3) | kUsb3OverUsb2 : id.flag;
  EXPECT_EQ(s.pid[0], usb2 ? id.usb2Pid : id.pid);
  // The other identifier belongs to the first row alone; a USB 2.0 row answers to one identifier.
  EXPECT_EQ(s.pid[1], usb2 ? 0 : id.secondPid);
  EXPECT_EQ(s.pid[2], 0);
  EXPECT_EQ(s.pidgroup, 1);
  EXPECT_NE(s.model.name, nullptr);
  EXPECT_EQ(s.model.flag, flag);
  EXPECT_EQ(s.model.maxspeed, id.maxspeed);
  EXPECT_EQ(s.defspeed, id.defspeed);
  const uint32_t n = static_cast<uint32_t>(id.res.size());
  EXPECT_EQ(s.model.preview, n);
  // With bit 0x20 set, each resolution after the first counts twice: 0x110F has two and reports 3,
  // and 0x14E5 has nine and reports 17. Without the bit the count is plain n.
  EXPECT_EQ(s.defectnum, (flag & 0x20) ? 2 * n - 1 : n) << "the reported preview count";
  EXPECT_EQ(s.model.still, id.still);
  uint32_t maxWidth = 0, maxHeight = 0;
  // Goes through all 16 places, not just n, so that a leftover size behind the last real
  // resolution is noticed.
  for (uint32_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(testing::Message() << "resolution " << i);
    const Res r = i < n ? id.res[i] : Res{};
    EXPECT_EQ(s.model.res[i].width, r.width);
    EXPECT_EQ(s.model.res[i].height, r.height);
    EXPECT_EQ(s.legacy.res[i].width, r.width);
    EXPECT_EQ(s.legacy.res[i].height, r.height);
    // The rate table is read only for real resolutions; nothing here says that it has entries
    // beyond n.
    if (i >= n) continue;
    // A failure here leaves ExpectRow at once, since the next lines follow the pointer. The
    // remaining members of this row then go unchecked, but the calling test goes on to the next
    // row.
    ASSERT_NE(s.resTable, nullptr);
    EXPECT_EQ(s.resTable[i].width, r.width);
    EXPECT_EQ(s.resTable[i].height, r.height);
    EXPECT_EQ(s.resTable[i].fps, r.fps);
    // The binning ratio is stored as a fraction over 1, so ratio 2 is expected as 2 and 1.
    EXPECT_EQ(s.resTable[i].pitchNum, r.ratio);
    EXPECT_EQ(s.resTable[i].pitchDen, 1u);
    // Width and height are maximised separately, so the result does not depend on the order of the
    // resolutions or on one entry holding both.
    maxWidth = std::max(maxWidth, r.width);
    maxHeight = std::max(maxHeight, r.height);
  }
  EXPECT_EQ(s.maxWidth, maxWidth);
  EXPECT_EQ(s.maxHeight, maxHeight);
  EXPECT_EQ(s.bitdepth, id.bitdepth);
  // The row keeps its colour order code in modeByteA, with 4 for monochrome.
  EXPECT_EQ(s.modeByteA, id.bayer);
  EXPECT_FLOAT_EQ(s.model.xpixsz, id.xpixsz);
  EXPECT_FLOAT_EQ(s.model.ypixsz, id.ypixsz);
  EXPECT_EQ(s.frameBytes, id.frameBytes);
  EXPECT_EQ(s.blockSize, id.blockSize[usb2 ? 1 : 0]);

  EXPECT_EQ(s.gainMin, 100);
  EXPECT_EQ(s.gainMax, lim.gainMax);
  EXPECT_EQ(s.gainDef, 100);
  EXPECT_EQ(s.expoMin, lim.expoMin);
  EXPECT_EQ(s.expoMax, lim.expoMax);
  EXPECT_EQ(s.expoDef, lim.expoDef);
  EXPECT_EQ(s.curve, lim.curve);
  EXPECT_EQ(s.defcg, lim.defcg);
  EXPECT_EQ(s.maxRoiN, lim.maxRoiN);
  EXPECT_EQ(s.defblacklevel, lim.blackLevel);
  EXPECT_EQ(s.model.maxfanspeed, lim.maxfanspeed);
  EXPECT_EQ(s.deffanspeed, lim.deffanspeed);
  EXPECT_EQ(s.model.ioctrol, lim.ioctrol);

  // Taken from the first identifier for both rows, which also makes the test demand that twin rows
  // agree in these members.
  const Further f = FurtherOf(id.pid);
  EXPECT_EQ(s.defres, f.defres);
  EXPECT_EQ(s.defpixelformat, f.defpixelformat);
  EXPECT_EQ(s.defskip, f.defskip);
  EXPECT_EQ(s.rawOffset, f.zeroOffset);
  EXPECT_EQ(s.field, f.fields);
  EXPECT_EQ(s.reserved3, f.aeStep);
  EXPECT_EQ(s.modeWords.first, f.modeFirst);
  EXPECT_EQ(s.modeWords.second, f.modeSecond);

  // The values every row of the group shares.
  EXPECT_EQ(s.lowpowertime, 0u);
  EXPECT_EQ(s.deflownoise, 0);
  EXPECT_EQ(s.defhighfullwell, 0);
  EXPECT_EQ(s.deflowpower, 0);
  EXPECT_EQ(s.deftec, 0);
  EXPECT_EQ(s.modeByteB, 1);
  EXPECT_EQ(s.modeByteC, 0);
  EXPECT_EQ(s.defdenoise, 0);
  EXPECT_EQ(s.modeByteD, 100);
  EXPECT_EQ(s.defAntiShutter, 0);
  EXPECT_EQ(s.defReadoutMode, 0);
  EXPECT_EQ(s.deftriggercancelmode, 0);
  EXPECT_EQ(s.defCDS, 0);
  EXPECT_EQ(s.modeByteE, 0);
  EXPECT_EQ(s.defusm, 0);
  EXPECT_EQ(s.modeWordA, 500);
  EXPECT_EQ(s.levelA, 0);
  EXPECT_EQ(s.modeWordB, 0);
  EXPECT_EQ(s.voltagebias, 0);
  EXPECT_EQ(s.defvoltagebias, 0);
  // The default target must stay inside the range of the next two lines, -500 to 400.
  EXPECT_EQ(s.deftectarget, 100);
  EXPECT_EQ(s.tecTargetMin, -500);
  EXPECT_EQ(s.tecTargetMax, 400);
  EXPECT_EQ(s.levelPair[0], 0);
  EXPECT_EQ(s.levelPair[1], 0);
  EXPECT_EQ(s.lightSourceMax, 0);
  EXPECT_EQ(s.heatMax, 0);
  EXPECT_EQ(s.defheat, 0);
  EXPECT_EQ(s.triggerTimeout[0], 102);
  EXPECT_EQ(s.triggerTimeout[1], 4000);
  EXPECT_EQ(s.triggerTimeout[2], 8000);

  // Stays null when the model has no colour entry, and the comparisons below then expect zeros.
  const Colour* c = nullptr;
  for (const Colour& k : kColour)
    if (k.pid == id.pid) c = &k;
  // Works both ways: a colour model without an entry in kColour fails, and so does a monochrome
  // model that has one.
  EXPECT_EQ(c != nullptr, id.bayer != kMono) << "colour data exactly for the colour rows";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.wbGain[i], c ? c->wb[i] : 0u) << i;
  // The zeros matter for monochrome rows: an identity matrix there would fail on its three
  // diagonal ones.
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(s.colorMatrix[i], c ? c->matrix[i] : 0.0) << i;

  // Compares the pointers, not the text: both records must refer to the same string.
  EXPECT_EQ(s.legacy.name, s.model.name);
  // The cast drops the bits above 32, so two flags that differ only there look alike in the legacy
  // record.
  EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(flag));
  EXPECT_EQ(s.legacy.maxspeed, id.maxspeed);
  EXPECT_EQ(s.legacy.preview, n);
  EXPECT_EQ(s.legacy.still, id.still);
}

// Walks the models and the catalogue slots side by side. A model takes one slot, or two if it has
// a USB 2.0 identifier, so the slot number runs ahead of the model number: 46 models, 24 of them
// with a second row, fill 70 slots. A row added, dropped or moved in the catalogue shifts the ones
// after it and shows up as a mismatch from that slot on.
TEST(Group01Rows, EveryRowAsTheSheetsGiveItInSlotOrder) {
  // The loop below indexes both tables up to 46, so a table of another length must not compile.
  static_assert(sizeof(kIdentity) / sizeof(kIdentity[0]) == 46, "every model of the group");
  static_assert(sizeof(kLimits) / sizeof(kLimits[0]) == 46, "every model of the group");
  const ModelCatalogue& cat = Catalogue();
  // Group 1 is expected to start at slot 0 of the whole catalogue.
  size_t slot = 0;
  for (size_t m = 0; m < 46; ++m) {
    const Identity& id = kIdentity[m];
    ASSERT_EQ(kLimits[m].pid, id.pid) << "the tables list the models in one order";
    // The first row comes before its USB 2.0 twin; swapping the two would break the slot order.
    for (bool usb2 : {false, true}) {
      if (usb2 && !id.usb2Pid) continue;
      const uint16_t pid = usb2 ? id.usb2Pid : id.pid;
      SCOPED_TRACE(testing::Message() << "row " << slot << ", pid 0x" << std::hex << pid);
      // Stops before a slot of another group would be judged as part of this one.
      ASSERT_LT(slot, kGroup01RowCount);
      const ModelSlot& s = cat.slot(slot++);
      ASSERT_TRUE(s.used());
      // Compares addresses, so the search must lead to this very slot. An identifier that another
      // slot claimed first would fail here, even if both rows had equal contents.
      EXPECT_EQ(FindModelSlot(pid), &s);
      if (!usb2 && id.secondPid) {
        EXPECT_EQ(FindModelSlot(id.secondPid), &s);
      }
      ExpectRow(s, id, kLimits[m], usb2);
    }
  }
  // The loop sees only slots the tables ask for; this catches extra rows at the end of the group.
  EXPECT_EQ(slot, kGroup01RowCount);
}

// Two identifiers of one row lead to one slot, while the two rows of a twin pair are separate
// slots with the same internal name and limits but different display names.
TEST(Group01Rows, SecondIdentifierAndTwinRows) {
  EXPECT_EQ(FindModelSlot(0x1220), FindModelSlot(0x117C));
  const ModelSlot* usb3 = FindModelSlot(0x1152);
  const ModelSlot* usb2 = FindModelSlot(0x1153);
  // Both pointers are followed below, so the test ends here if either lookup fails.
  ASSERT_TRUE(usb3 && usb2);
  EXPECT_STREQ(usb3->internalName, usb2->internalName);
  // The names are copied into strings because comparing the bare pointers would only compare
  // addresses.
  EXPECT_NE(std::u16string(usb3->model.name), std::u16string(usb2->model.name));
  EXPECT_EQ(usb3->expoMin, usb2->expoMin);
  EXPECT_EQ(usb3->gainMax, usb2->gainMax);
}

// Repeats the unusual values as literals at their identifiers. The walk over the slots goes
// through the tables and FurtherOf, so a mistake made in both a table and a row would pass there
// and still fail here.
TEST(Group01Rows, ModelConstants) {
  const ModelSlot* m40 = FindModelSlot(0x1511);
  ASSERT_NE(m40, nullptr);
  EXPECT_EQ(m40->maxRoiN, 8);
  EXPECT_EQ(m40->modeWords.first, 393u | (47u << 16));
  EXPECT_EQ(m40->modeWords.second, 4000);
  const ModelSlot* m41 = FindModelSlot(0x14E5);
  EXPECT_EQ(m41->defskip, 1);
  EXPECT_EQ(m41->rawOffset, 1);
  const ModelSlot* m25 = FindModelSlot(0x804B);
  EXPECT_EQ(m25->defpixelformat, 9);
  EXPECT_EQ(m25->field, 2);
  EXPECT_EQ(m25->wbGain[2], 480u);
  // Index 8 is the last element of the third row, so this also fixes the row-by-row layout.
  EXPECT_DOUBLE_EQ(m25->colorMatrix[8], 1.354184);
  const ModelSlot* mono = FindModelSlot(0x132A);
  EXPECT_EQ(mono->modeByteA, 4);
  EXPECT_EQ(mono->colorMatrix[0], 0.0);  // monochrome rows store no colour data
  EXPECT_EQ(FindModelSlot(0x128C)->defres, 1);
  EXPECT_EQ(FindModelSlot(0x14D0)->reserved3, 8u);
  EXPECT_EQ(FindModelSlot(0x110F)->triggerTimeout[1], 4000);
}

// Counts distinct names by putting them into sets, where repeated ones fall together.
TEST(Group01Rows, NamesFollowTheCatalogueRules) {
  std::set<std::u16string> names;
  std::set<std::string> classes;
  std::map<std::string, ModelFactory> factories;
  for (const ModelSlot& row : kGroup01Rows) {
    names.insert(row.model.name);
    classes.insert(row.internalName);
    // Both rows of one model build the same object, or neither builds one yet.
    const auto known = factories.emplace(row.internalName, row.factory).first;
    // emplace keeps an entry that is already there, so for a second row this is the factory of the
    // first one. Two null factories count as equal.
    EXPECT_EQ(known->second, row.factory) << row.internalName;
  }
  // 70 rows; three groups of models share a display name (2, 3 and 2 models).
  EXPECT_EQ(names.size(), 70u - 1 - 2 - 1);
  // One internal name per model: the 24 second rows add none, 70 - 24 = 46.
  EXPECT_EQ(classes.size(), 46u);
  // One of the shared display names; the string on the left makes this a comparison of text.
  EXPECT_EQ(std::u16string(FindModelSlot(0x1107)->model.name), FindModelSlot(0x1381)->model.name);
}

}  // namespace
}  // namespace vantrel
