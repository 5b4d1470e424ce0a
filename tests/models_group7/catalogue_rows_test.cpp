// The catalogue rows of model group 7 as the product sheets give them, found
// by their product identifiers: each model's USB 3 row and its USB 2.0 twin,
// which differs in name, identifier and link bit.
#include <gtest/gtest.h>

#include <string>

#include "device/catalogue.h"
#include "models/group07/catalogue_rows.h"

namespace vantrel {
namespace catalogue_rows_test {

// Turns a UTF-16 catalogue name into a plain string so it can be compared with the narrow literals
// in the tables. Each unit is cut down to one char, so the result is faithful for ASCII names
// only; a unit such as 0x0141 would come out as 0x41, the letter A.
std::string Narrow(const char16_t* text) {
  std::string out;
  // The pointer is tested before it is read, so a null name gives an empty string and the
  // comparison fails with a readable message instead of a crash. The loop stops at the zero
  // terminator, which is not copied.
  for (; text && *text; ++text) out.push_back(static_cast<char>(*text));
  return out;
}

// Sets the pattern that the table-driven tests below follow: look up the slot by product
// identifier, stop if there is none, compare the fields one by one, and after the loop ask once
// about the internal name that the rows share.
TEST(Group7Rows, EveryFieldOfEachRow) {
  const struct {
    uint16_t pid;
    const char* name;
    // The field needs 64 bits, since 0x1081002459 has bit 36 set. The two flags of a pair differ
    // by a fixed step: take away 0x40 and add 0x100, so 0x2459 at the low end becomes 0x2519.
    uint64_t flag;  // as the sheet gives it (completion may add implied bits)
  } rows[] = {
      {0x1201, "MTR3CMOS12290KMA", 0x1081002459},
      {0x1202, "MTR3CMOS12290KMA(USB2.0)", 0x1081002519},
  };
  for (const auto& r : rows) {
    // Adds the row's name to each failure reported in this pass of the loop; without it a failing
    // check would give only its line, which is the same for both rows.
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    // ASSERT rather than EXPECT, because the lines after it read through the pointer. A failure
    // returns from the whole test, so the rows after the one not found go unchecked in that run.
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos12290kma", s->internalName);
    // Compares only the bits that the sheet names: masking the slot's flags with r.flag drops any
    // added bits, so a missing bit fails and an extra one passes. Bits that must be absent
    // therefore need a check of their own, as in the next line.
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    // The bitwise test binds tighter than the conditional, so this reads as (r.flag & 0x40) ?
    // 0x100 : 0x40 and picks the link bit that the row must not have. For 0x1081002459 bit 0x40 is
    // set, so 0x100 has to be clear; for 0x1081002519 it is the other way round.
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    // Agrees with the two resTable entries read below. EXPECT lets the test go on after a failure,
    // so those reads happen whatever this count turns out to be.
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    // Compared as floats with gtest's tolerance of four units in the last place; the literals
    // carry the f suffix so that both sides are rounded to float in the same way.
    EXPECT_FLOAT_EQ(3.45f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(3.45f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->gainDef);
    EXPECT_EQ(20u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    // Entry 0 is the full frame and entry 1 is half of it each way, 4096 x 3000 against 2048 x
    // 1500. The position in the table is part of what is tested, so reordering the entries breaks
    // the test even if the sizes stay the same.
    EXPECT_EQ(4096u, s->resTable[0].width);
    EXPECT_EQ(3000u, s->resTable[0].height);
    EXPECT_EQ(24u, s->resTable[0].fps);
    EXPECT_EQ(2048u, s->resTable[1].width);
    EXPECT_EQ(1500u, s->resTable[1].height);
    EXPECT_EQ(47u, s->resTable[1].fps);
  }
  // Asked once, outside the loop, because the question goes by internal name and both rows share
  // one. This model must not be counted as simulator only, whereas the next one must.
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos12290kma"));
}

TEST(Group7Rows, Mtr3cmos12290kmbRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x14B6, "MTR3CMOS12290KMB", 0x45083082479},
      {0x14B7, "MTR3CMOS12290KMB(USB2.0)", 0x45083082539},
  };
  // Each line is width, height and frame rate. The sizes are the full frame, its half and its
  // quarter (4096 / 4 = 1024, 3000 / 4 = 750), but the rate does not keep growing: both smaller
  // sizes stay at 100.
  const uint32_t sizes[3][3] = {{4096, 3000, 28}, {2048, 1500, 100}, {1024, 750, 100}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos12290kmb", s->internalName);
    // The flags here reach bit 42, so the mask and the slot's field both have to stay 64 bits
    // wide; cut to 32 bits, the comparison would lose the upper part, 0x450.
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(9u, s->model.maxspeed);
    // The default speed equals the highest one for this model. That is not a general rule: among
    // the board ISP cameras below, some have a highest speed of 4 and a default of 2.
    EXPECT_EQ(9u, s->defspeed);
    EXPECT_EQ(3u, s->model.still);
    // Goes with bit 0x20 of the flags, the bin/skip choice, which 0x479 at the low end of this row
    // contains. The MTR3CMOS05010KPA rows lack that bit, and their test expects 0 here.
    EXPECT_EQ(1u, s->defskip);
    EXPECT_FLOAT_EQ(2.74f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.74f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(12u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(2000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos12290kmb"));
}

TEST(Group7Rows, Mtr3cmos20220kpaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x1233, "MTR3CMOS20220KPA", 0x81002041},
      {0x1234, "MTR3CMOS20220KPA(USB2.0)", 0x81002101},
  };
  // The fourth column is pitchNum. The widths cannot be worked out from it: 5200 / 2 is 2600 and
  // 5200 / 3 is about 1733, yet the rows give 2592 and 1728. The heights do divide exactly, 3888 /
  // 2 = 1944 and 3888 / 3 = 1296, so change the table by the sheet and not by arithmetic.
  const uint32_t sizes[3][4] = {{5200, 3888, 6, 1}, {2592, 1944, 15, 2}, {1728, 1296, 30, 3}};
  // Nine values, read as three lines of three. Each line adds up to 1, for example 1.926617 -
  // 0.440986 - 0.485631 = 1, which is a quick way to spot a mistyped digit when the numbers are
  // edited.
  const double matrix[9] = {1.926617,  -0.440986, -0.485631, -0.37096, 2.223381,
                            -0.852421, -0.032924, -0.576148, 1.609072};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos20220kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    // A separate check, because the masked comparison above would still pass if the monochrome bit
    // 0x10 had been set by mistake.
    EXPECT_EQ(0u, s->model.flag & 0x10);  // colour
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(1.2f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(1.2f, s->model.ypixsz);
    // The same byte is 4 in the rows marked monochrome, so this value and the clear 0x10 bit have
    // to change together if a row is ever turned from colour to monochrome.
    EXPECT_EQ(3u, s->modeByteA);  // GRBG
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(1500u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(50000u, s->expoDef);
    // The middle gain is 256 in every white balance set of these tests; only the outer two differ
    // from model to model.
    EXPECT_EQ(460u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(398u, s->wbGain[2]);
    // EXPECT_DOUBLE_EQ allows four units in the last place, far less than the sixth decimal, so
    // the catalogue has to carry the same digits as the table and not a rounded copy.
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
      // Checks the fourth column against the same entry as the size and the rate, so 1728 x 1296
      // must come with pitchNum 3 and not merely appear somewhere in the table.
      EXPECT_EQ(sizes[i][3], s->resTable[i].pitchNum);
    }
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos20220kpa"));
}

// The colour cameras with a board ISP: rows by product identifier with
// their sheet's fields, the colour data alike in both rows of a model.
TEST(Group7Rows, ColourCamerasWithTheBoardIsp) {
  // One line for each product identifier, not for each model: the colour data is written out again
  // for the USB 2.0 twin, so a change to a model has to be made in both of its lines. The fields
  // are filled by position, and a new one must go in at the same place in each line.
  const struct {
    uint16_t pid;
    const char* name;
    const char* internal;
    uint64_t flag;
    uint32_t maxSpeed, still;
    float pixel;
    // The value cg is 1 exactly in the lines whose flags contain 0x4000000, the conversion gain
    // bit: 0x85041449 has it and 0x1081042449 does not. Keep the two in step when adding a row.
    uint8_t mosaic, cg;
    uint32_t expoMin;
    // Room for two sizes. A line that lists only one leaves the second filled with zeros by
    // aggregate initialisation, and the loop below relies on that to count them.
    uint32_t res[2][3];  // width, height, frame rate
    uint32_t wb[3];
    double matrix[9];
  } rows[] = {
      // clang-format off
      {0x11D0, "MTR3ISPM01560KPA", "mtr3ispm01560kpa", 0x1081042449, 2, 2, 3.45f, 1, 0, 100,
       {{1440, 1080, 160}, {720, 540, 320}}, {456, 256, 493},
       {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.50277}},
      {0x11D1, "MTR3ISPM01560KPA(USB2.0)", "mtr3ispm01560kpa", 0x1081042509, 2, 2, 3.45f, 1, 0, 100,
       {{1440, 1080, 160}, {720, 540, 320}}, {456, 256, 493},
       {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.50277}},
      {0x1304, "MTR3ISPM02070KPA", "mtr3ispm02070kpa", 0x85041449, 2, 0, 5.8f, 2, 1, 14,
       {{1920, 1080, 96}}, {486, 256, 450},
       {1.211029, -0.4629, 0.251871, -0.188668, 1.084888, 0.10378, 0.154563, -0.67925, 1.524686}},
      {0x1305, "MTR3ISPM02070KPA(USB2.0)", "mtr3ispm02070kpa", 0x85041509, 2, 0, 5.8f, 2, 1, 14,
       {{1920, 1080, 96}}, {486, 256, 450},
       {1.211029, -0.4629, 0.251871, -0.188668, 1.084888, 0.10378, 0.154563, -0.67925, 1.524686}},
      {0x1388, "MTR3ISPM08290KPA", "mtr3ispm08290kpa", 0x85442449, 4, 2, 2.9f, 1, 1, 13,
       {{3840, 2160, 45}, {1920, 1080, 60}}, {458, 256, 474},
       {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}},
      {0x1389, "MTR3ISPM08290KPA(USB2.0)", "mtr3ispm08290kpa", 0x85442509, 4, 2, 2.9f, 1, 1, 13,
       {{3840, 2160, 45}, {1920, 1080, 60}}, {458, 256, 474},
       {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}},
      // clang-format on
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ(r.internal, s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(r.maxSpeed, s->model.maxspeed);
    // Fixed at 2 for the whole table, even where the highest speed is 4, as for 0x1388: these
    // cameras do not default to their top speed.
    EXPECT_EQ(2u, s->defspeed);
    // Kept apart from the preview count, since the two can differ: the rows of 0x1304 and 0x1305
    // have one preview size and a still value of 0.
    EXPECT_EQ(r.still, s->model.still);
    EXPECT_FLOAT_EQ(r.pixel, s->model.xpixsz);
    EXPECT_FLOAT_EQ(r.pixel, s->model.ypixsz);
    EXPECT_EQ(r.mosaic, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(r.cg, s->defcg);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(r.expoMin, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    // A zero width in the second entry means that the line has one size only. {{1920, 1080, 96}}
    // gives a count of 1, while {{1440, 1080, 160}, {720, 540, 320}} gives 2. The same count must
    // match the slot's preview value and bounds the loop, so no resTable entry beyond the listed
    // sizes is read.
    const uint32_t count = r.res[1][0] ? 2 : 1;
    EXPECT_EQ(count, s->model.preview);
    ASSERT_NE(nullptr, s->resTable);
    for (uint32_t i = 0; i < count; ++i) {
      EXPECT_EQ(r.res[i][0], s->resTable[i].width);
      EXPECT_EQ(r.res[i][1], s->resTable[i].height);
      EXPECT_EQ(r.res[i][2], s->resTable[i].fps);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.wb[i], s->wbGain[i]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(r.matrix[i], s->colorMatrix[i]);
    // The start-up programs are known in part.
    EXPECT_TRUE(Group07SimulatorOnly(r.internal));
  }
}

// The later colour cameras with a board ISP, by product identifier with
// their sheet's fields; both rows of a model alike but for the name, the
// identifier and the link bit.
TEST(Group7Rows, LaterColourCamerasWithTheBoardIsp) {
  // Laid out like the table above, but the highest speed is gone, being 2 in each of these rows,
  // while the default exposure and the simulator answer have become columns because they vary.
  const struct {
    uint16_t pid;
    const char* name;
    // The internal name tells apart rows that share a display name. 0x111C and 0x114C are both
    // MTR3ISPM05010KPA, but the second belongs to mtr3ispm05010kpa_r2, and its smaller size is
    // 1224 wide, not 1216.
    const char* internal;
    uint64_t flag;
    uint32_t still;
    float pixel;
    uint8_t mosaic;
    uint32_t expoMin, expoDef;
    // The second size need not be a reduced copy of the first: mtr3ispm03150kpb lists 2048 x 1536
    // and then 1920 x 1080, both at 50.
    uint32_t res[2][3];  // width, height, frame rate
    uint32_t wb[3];
    double matrix[9];
    // False only for the two rows of mtr3ispm02070kpb. The answer belongs to the internal name, so
    // both rows of a pair must hold the same value, or one of them fails.
    bool simulatorOnly;
  } rows[] = {
      // clang-format off
      {0x11C0, "MTR3ISPM02070KPB", "mtr3ispm02070kpb", 0x81041449, 0, 3.75f, 0, 30, 5000,
       {{1920, 1080, 125}}, {459, 256, 471},
       {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226, 1.542445}, false},
      {0x11C1, "MTR3ISPM02070KPB(USB2.0)", "mtr3ispm02070kpb", 0x81041509, 0, 3.75f, 0, 30, 5000,
       {{1920, 1080, 125}}, {459, 256, 471},
       {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226, 1.542445}, false},
      {0x1138, "MTR3ISPM03150KPA", "mtr3ispm03150kpa", 0x1081042449, 2, 3.45f, 1, 20, 10000,
       {{2048, 1536, 53}, {1024, 768, 85}}, {456, 256, 493},
       {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.50277}, true},
      {0x1139, "MTR3ISPM03150KPA(USB2.0)", "mtr3ispm03150kpa", 0x1081042509, 2, 3.45f, 1, 20, 10000,
       {{2048, 1536, 53}, {1024, 768, 85}}, {456, 256, 493},
       {1.237851, -0.25444, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.50277}, true},
      {0x113A, "MTR3ISPM03150KPB", "mtr3ispm03150kpb", 0x81442049, 0, 2.5f, 3, 244, 10000,
       {{2048, 1536, 50}, {1920, 1080, 50}}, {466, 256, 448},
       {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}, true},
      {0x113B, "MTR3ISPM03150KPB(USB2.0)", "mtr3ispm03150kpb", 0x81442109, 0, 2.5f, 3, 244, 10000,
       {{2048, 1536, 50}, {1920, 1080, 50}}, {466, 256, 448},
       {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489, -0.689408, 1.535918}, true},
      {0x111C, "MTR3ISPM05010KPA", "mtr3ispm05010kpa", 0x1081042449, 2, 3.45f, 1, 20, 10000,
       {{2448, 2048, 35}, {1216, 1024, 50}}, {448, 256, 493},
       {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}, true},
      {0x111D, "MTR3ISPM05010KPA(USB2.0)", "mtr3ispm05010kpa", 0x1081042509, 2, 3.45f, 1, 20, 10000,
       {{2448, 2048, 35}, {1216, 1024, 50}}, {448, 256, 493},
       {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}, true},
      {0x114C, "MTR3ISPM05010KPA", "mtr3ispm05010kpa_r2", 0x1081042449, 2, 3.45f, 1, 20, 10000,
       {{2448, 2048, 35}, {1224, 1024, 50}}, {448, 256, 493},
       {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}, true},
      {0x114D, "MTR3ISPM05010KPA(USB2.0)", "mtr3ispm05010kpa_r2", 0x1081042509, 2, 3.45f, 1, 20, 10000,
       {{2448, 2048, 35}, {1224, 1024, 50}}, {448, 256, 493},
       {1.502132, -0.405212, -0.09692, -0.30404, 1.659722, -0.355681, 0.142064, -0.673373, 1.531308}, true},
      // clang-format on
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ(r.internal, s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(r.still, s->model.still);
    EXPECT_FLOAT_EQ(r.pixel, s->model.xpixsz);
    EXPECT_FLOAT_EQ(r.pixel, s->model.ypixsz);
    EXPECT_EQ(r.mosaic, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    // None of these rows has the conversion gain bit 0x4000000 in its flags, and so the default
    // stays 0 and needs no column.
    EXPECT_EQ(0u, s->defcg);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(r.expoMin, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(r.expoDef, s->expoDef);
    // Works as in the test above: the rows of mtr3ispm02070kpb leave the second size zero and
    // count as 1, the others as 2.
    const uint32_t count = r.res[1][0] ? 2 : 1;
    EXPECT_EQ(count, s->model.preview);
    ASSERT_NE(nullptr, s->resTable);
    for (uint32_t i = 0; i < count; ++i) {
      EXPECT_EQ(r.res[i][0], s->resTable[i].width);
      EXPECT_EQ(r.res[i][1], s->resTable[i].height);
      EXPECT_EQ(r.res[i][2], s->resTable[i].fps);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.wb[i], s->wbGain[i]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(r.matrix[i], s->colorMatrix[i]);
    EXPECT_EQ(r.simulatorOnly, Group07SimulatorOnly(r.internal));
  }
}

TEST(Group7Rows, Mtr3cmos46370kma) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x12E6, "MTR3CMOS46370KMA", 0x87402459},
      {0x12E7, "MTR3CMOS46370KMA(USB2.0)", 0x87402519},
  };
  // The first bound is deduced from the list, but the loop below runs to a written 4 and the
  // preview and still checks expect 4 as well. A size added or removed here means changing all of
  // these.
  const uint32_t sizes[][3] = {{8256, 5616, 8}, {4128, 2808, 30}, {2048, 1080, 30}, {1360, 720, 30}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos46370kma", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(4u, s->model.preview);
    EXPECT_EQ(4u, s->model.still);
    // Half the 4.63 expected from the second board version further down. The flags of the two
    // boards are the same, so the pixel size is one of the fields that keep their rows apart.
    EXPECT_FLOAT_EQ(2.315f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.315f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(1u, s->defcg);      // high conversion gain
    // Not 0 as for the board ISP models, whose tests check this field in two places below; the
    // default belongs to the model and does not follow from its being monochrome.
    EXPECT_EQ(1u, s->defblacklevel);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(4000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos46370kma"));
}

TEST(Group7Rows, Mtr3cmos07840kpa) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x1314, "MTR3CMOS07840KPA", 0x87044449},
      {0x1315, "MTR3CMOS07840KPA(USB2.0)", 0x87044509},
  };
  // The middle size is twice the smallest each way (2 x 688 = 1376), but it is not half of the
  // largest, which would be 1400.
  const uint32_t sizes[][3] = {{2800, 2800, 30}, {1376, 1376, 140}, {688, 688, 140}};
  // The same nine values, and the same white balance gains, stand in the next test for
  // mtr3cmos10290kpa. The copies are separate, so a change to one leaves the other as it was.
  const double matrix[9] = {1.636122,  -0.283151, -0.352971, -0.384706, 1.974871,
                            -0.590165, 0.051587,  -0.559986, 1.508398};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos07840kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(3u, s->model.preview);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(4.63f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(4.63f, s->model.ypixsz);
    EXPECT_EQ(2u, s->modeByteA);  // BGGR
    EXPECT_EQ(1u, s->curve);
    // The flags 0x87044449 contain the conversion gain bit 0x4000000, which is what gives this
    // default a meaning; the next model lacks the bit and expects 0.
    EXPECT_EQ(1u, s->defcg);  // high conversion gain
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
    EXPECT_EQ(517u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(432u, s->wbGain[2]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos07840kpa"));
}

TEST(Group7Rows, Mtr3cmos10290kpa) {
  const struct {
    uint16_t pid;
    const char* name;
    // The column named other holds the link bit that the row must not have, written out instead of
    // being worked out from flag: 0x100 for the USB 3 row and 0x40 for its twin.
    uint64_t flag, other;
  } rows[] = {
      {0x11E4, "MTR3CMOS10290KPA", 0x81042449, 0x100},
      {0x11E5, "MTR3CMOS10290KPA(USB2.0)", 0x81042509, 0x40},
  };
  // The first entry is not the widest: 3704 x 2778 comes before 4096 x 2160, though it has more
  // pixels, about 10.3 million against 8.8 million. Code or tests that take entry 0 must not
  // assume that it has the greatest width.
  const uint32_t sizes[][3] = {{3704, 2778, 30}, {4096, 2160, 40}, {2760, 2072, 34}, {2048, 1080, 65}, {1360, 720, 85}};
  const double matrix[9] = {1.636122,  -0.283151, -0.352971, -0.384706, 1.974871,
                            -0.590165, 0.051587,  -0.559986, 1.508398};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos10290kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    // Joins two bits that must be clear into one mask, which for the USB 3 row is 0x4000100. The
    // masked comparison above cannot see either of them, because neither is in r.flag.
    EXPECT_EQ(0u, s->model.flag & (r.other | 0x4000000));  // no conversion gain
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(5u, s->model.preview);
    EXPECT_EQ(5u, s->model.still);
    EXPECT_FLOAT_EQ(4.63f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(4.63f, s->model.ypixsz);
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(0u, s->defcg);
    EXPECT_EQ(100u, s->gainMin);
    // Well above the 5000 of mtr3cmos07840kpa, although pixel size, colour matrix and white
    // balance are the same in both, so the gain limit must not be copied along with the colour
    // data.
    EXPECT_EQ(16000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
    EXPECT_EQ(517u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(432u, s->wbGain[2]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos10290kpa"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

// Adds to the same gtest suite from a reopened namespace. TEST builds a class from the suite and
// test names, so a test name used twice here would not compile.
TEST(Group7Rows, Mtr3cmos19850kmaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x11DE, "MTR3CMOS19850KMA", 0x81002059},
      {0x11DF, "MTR3CMOS19850KMA(USB2.0)", 0x81002119},
  };
  // Entry 1, 4080 x 2160, is not a fraction of the full 5440 x 3648 frame, while the two after it
  // are near a half and a third. The colour model of the same number, tested below, has three
  // sizes and no such entry.
  const uint32_t sizes[4][3] = {{5440, 3648, 17}, {4080, 2160, 40}, {2736, 1824, 50}, {1824, 1216, 60}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos19850kma", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(4u, s->model.preview);
    EXPECT_EQ(4u, s->model.still);
    EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.4f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    // Four times the 15000000 that the colour model mtr3cmos19850kpa is expected to have, so the
    // two do not share their exposure limits.
    EXPECT_EQ(60000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
    }
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos19850kma"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

// Written without a table because the model has a single row. The lookup and the null check come
// first here too, since everything after them reads through the pointer.
TEST(Group7Rows, Mtr3cmos06290kmaRow) {
  const ModelSlot* s = FindModelSlot(0x136E);
  ASSERT_NE(nullptr, s);
  EXPECT_EQ("MTR3CMOS06290KMA", Narrow(s->model.name));
  EXPECT_STREQ("mtr3cmos06290kma", s->internalName);
  // The constant appears twice on purpose: as the mask it picks out the named bits, and as the
  // expected value it demands that all of them are set. Its low digits, 0x419, contain neither
  // 0x40 nor 0x100, which the next check confirms in the slot.
  EXPECT_EQ(0x82083001419u, s->model.flag & 0x82083001419u);
  EXPECT_EQ(0u, s->model.flag & 0x0C00000000000140u);  // no link bit: one row, no USB 2.0 twin
  // The next identifier is not its twin (a camera of a later group may hold it).
  const ModelSlot* next = FindModelSlot(0x136F);
  // A missing neighbour passes at once, and the short circuit keeps the null pointer from being
  // read. The conversion to std::string makes this a comparison of text; two const char pointers
  // would be compared by address and could differ even for equal names.
  EXPECT_TRUE(next == nullptr || std::string(next->internalName) != s->internalName);
  EXPECT_EQ(2u, s->model.maxspeed);
  EXPECT_EQ(2u, s->defspeed);
  EXPECT_EQ(2u, s->model.preview);
  EXPECT_EQ(2u, s->model.still);
  EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
  EXPECT_EQ(4u, s->modeByteA);
  EXPECT_EQ(100u, s->lightSourceMax);
  EXPECT_EQ(100u, s->gainMin);
  EXPECT_EQ(5000u, s->gainMax);
  EXPECT_EQ(8u, s->expoMin);
  EXPECT_EQ(15000000u, s->expoMax);
  EXPECT_EQ(10000u, s->expoDef);
  ASSERT_NE(nullptr, s->resTable);
  EXPECT_EQ(3072u, s->resTable[0].width);
  EXPECT_EQ(2048u, s->resTable[0].height);
  EXPECT_EQ(1536u, s->resTable[1].width);
  EXPECT_EQ(1024u, s->resTable[1].height);
  EXPECT_EQ(60u, s->resTable[1].fps);
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos06290kma"));
}

// The colour cameras of the 3072 x 2048 sensor of 2.4 um pixels: one
// colour matrix, each board its own flags, speeds, limits and rates.
TEST(Group7Rows, ColourCamerasOfTheSixMegapixelSensor) {
  // Kept outside the rows because all four internal names share it; the white balance gains stay
  // in the rows, since the mtr3cmos06290kpb pair has its own.
  constexpr double kMatrix[9] = {1.575507,  -0.44845, -0.127056, -0.282863, 1.76596,
                                 -0.483097, 0.107493, -0.632901, 1.525408};
  // The internal name mtr3cmos06290kpar2 covers four products: two variants, each with a USB 3 and
  // a USB 2.0 row. In this group the twin is not the next line, and 0x134B pairs with 0x134C,
  // 0x15D5 with 0x15D6.
  const struct {
    uint16_t pid;
    const char* name;
    const char* internal;
    uint64_t flag;
    uint32_t maxSpeed;
    uint8_t mosaic;
    // Only the mtr3cmos06290kpb rows have the short upper limit of 2000000 and the default of
    // 94000. The order matters, because the checks below read the entries by index.
    uint32_t expo[3];  // least, most, default
    uint32_t fps[2];
    uint32_t wb[3];
  } rows[] = {
      // clang-format off
      {0x4000, "MTR3CMOS06290KPB", "mtr3cmos06290kpb", 0x81004041, 2, 3, {244, 2000000, 94000}, {15, 25}, {514, 256, 414}},
      {0x4001, "MTR3CMOS06290KPB(USB2.0)", "mtr3cmos06290kpb", 0x81004101, 2, 3, {244, 2000000, 94000}, {15, 25},
       {514, 256, 414}},
      {0x1217, "MTR3CMOS06290KPA", "mtr3cmos06290kpa", 0x83441049, 2, 1, {8, 15000000, 10000}, {59, 59}, {516, 256, 418}},
      {0x1218, "MTR3CMOS06290KPA(USB2.0)", "mtr3cmos06290kpa", 0x83441109, 2, 1, {8, 15000000, 10000}, {59, 59},
       {516, 256, 418}},
      {0x111A, "MTR3ISPM06290KPA", "mtr3ispm06290kpa", 0x81442049, 2, 3, {244, 15000000, 10000}, {30, 38}, {516, 256, 418}},
      {0x111B, "MTR3ISPM06290KPA(USB2.0)", "mtr3ispm06290kpa", 0x81442109, 2, 3, {244, 15000000, 10000}, {30, 38},
       {516, 256, 418}},
      {0x134B, "MTR3CMOS06290KPA", "mtr3cmos06290kpar2", 0x4083441049, 9, 1, {8, 15000000, 10000}, {60, 60},
       {516, 256, 418}},
      {0x15D5, "MTR3CMOS06290KPA", "mtr3cmos06290kpar2", 0x40C3441049, 9, 1, {8, 15000000, 10000}, {60, 60},
       {516, 256, 418}},
      {0x134C, "MTR3CMOS06290KPA(USB2.0)", "mtr3cmos06290kpar2", 0x4083441109, 9, 1, {8, 15000000, 10000}, {60, 60},
       {516, 256, 418}},
      {0x15D6, "MTR3CMOS06290KPA(USB2.0)", "mtr3cmos06290kpar2", 0x40C3441109, 9, 1, {8, 15000000, 10000}, {60, 60},
       {516, 256, 418}},
      // clang-format on
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ(r.internal, s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(r.maxSpeed, s->model.maxspeed);
    // Compares the default with the same column as the maximum, so each camera in this table
    // defaults to its top speed, be it 2 or 9.
    EXPECT_EQ(r.maxSpeed, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.4f, s->model.ypixsz);
    EXPECT_EQ(r.mosaic, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(r.expo[0], s->expoMin);
    EXPECT_EQ(r.expo[1], s->expoMax);
    EXPECT_EQ(r.expo[2], s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    EXPECT_EQ(3072u, s->resTable[0].width);
    EXPECT_EQ(2048u, s->resTable[0].height);
    // The rates are columns because the sizes are the same for all rows. They need not rise for
    // the smaller size: 0x1217 expects 59 for both, while 0x4000 goes from 15 to 25.
    EXPECT_EQ(r.fps[0], s->resTable[0].fps);
    EXPECT_EQ(1536u, s->resTable[1].width);
    EXPECT_EQ(1024u, s->resTable[1].height);
    EXPECT_EQ(r.fps[1], s->resTable[1].fps);
    // The index is added to the message, since the line alone would not say which of the three
    // gains is wrong.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.wb[i], s->wbGain[i]) << i;
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(kMatrix[i], s->colorMatrix[i]) << i;
    EXPECT_TRUE(Group07SimulatorOnly(r.internal));
    // The second variant of the later revision (the one with RGB888 from the board).
    EXPECT_EQ((r.flag & 0x40000000) ? 2u : 1u, s->pidgroup);
  }
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

TEST(Group7Rows, Mtr3cmos12000kpa) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x4002, "MTR3CMOS12000KPA", 0x81002041},
      {0x4003, "MTR3CMOS12000KPA(USB2.0)", 0x81002101},
  };
  // The second size is not a half of the first: 2048 is more than 4000 / 2, and still its pitchNum
  // is 2. Take both columns from the sheet.
  const uint32_t sizes[2][4] = {{4000, 3000, 7, 1}, {2048, 1080, 30, 2}};
  const double matrix[9] = {1.623962,  -0.55733, -0.066632, -0.269737, 1.727136,
                            -0.457399, 0.125178, -0.725899, 1.600721};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos12000kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(0u, s->model.flag & 0x10);  // colour
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(1.85f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(1.85f, s->model.ypixsz);
    EXPECT_EQ(3u, s->modeByteA);  // GRBG
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    // These three exposure values are the same as those of the mtr3cmos06290kpb rows, 244, 2000000
    // and 94000, and not the 15000000 and 10000 of most other models.
    EXPECT_EQ(244u, s->expoMin);
    EXPECT_EQ(2000000u, s->expoMax);
    EXPECT_EQ(94000u, s->expoDef);
    EXPECT_EQ(520u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(413u, s->wbGain[2]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
      EXPECT_EQ(sizes[i][3], s->resTable[i].pitchNum);
    }
  }
  // The set-up table is known in part.
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos12000kpa"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel

namespace vantrel {
namespace catalogue_rows_test {

// The second board version keeps the first's display name under its own
// products and internal name.
TEST(Group7Rows, Mtr3cmos46370kmaSecondBoard) {
  // The flags are equal to those of the first board, so they cannot tell the boards apart. The
  // identifier leads to the right slot, and the internal name with its _r2 ending proves that it
  // is the second board's.
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x1343, "MTR3CMOS46370KMA", 0x87402459},
      {0x1344, "MTR3CMOS46370KMA(USB2.0)", 0x87402519},
  };
  // The list is not sorted by size: 4080 x 2808 stands before 7408 x 5556. Nor does pitchNum
  // follow the width, as 4080 and 3696 still have 1 while 2048 has 2 and 1360 has 3. All eight
  // lines must keep their positions.
  const uint32_t sizes[][4] = {{8176, 5616, 8, 1},  {4080, 2808, 9, 1},  {7408, 5556, 30, 1}, {3696, 2778, 36, 1},
                               {8176, 4320, 10, 1}, {4096, 2160, 34, 1}, {2048, 1080, 62, 2}, {1360, 720, 86, 3}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos46370kma_r2", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(8u, s->model.preview);
    EXPECT_EQ(8u, s->model.still);
    EXPECT_FLOAT_EQ(4.63f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(4.63f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);  // monochrome
    EXPECT_EQ(1u, s->defcg);      // high conversion gain
    EXPECT_EQ(1u, s->defblacklevel);
    EXPECT_EQ(100u, s->gainMin);
    // The first board's limit is 4000; this and the pixel size, 4.63 against 2.315, are not
    // carried over between the boards.
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
      EXPECT_EQ(sizes[i][3], s->resTable[i].pitchNum);
    }
  }
  // The mode lists are known in part.
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos46370kma_r2"));
}

TEST(Group7Rows, Mtr3cmos19850kpaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x1110, "MTR3CMOS19850KPA", 0x81002041},
      {0x1111, "MTR3CMOS19850KPA(USB2.0)", 0x81002101},
  };
  // No column for pitchNum here, because it is simply the position plus one. The smaller widths
  // are slightly more than an exact share, 2736 against 5440 / 2 = 2720, while the heights divide
  // evenly, 3648 / 2 = 1824.
  const uint32_t sizes[3][3] = {{5440, 3648, 6}, {2736, 1824, 16}, {1824, 1216, 21}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos19850kpa", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(3u, s->model.preview);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(2.4f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.4f, s->model.ypixsz);
    EXPECT_EQ(1u, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(264u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    EXPECT_EQ(502u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(436u, s->wbGain[2]);
    // Two of the nine entries are sampled: the first, and index 7, which is the middle of the
    // third line when the matrix is read as three by three.
    EXPECT_DOUBLE_EQ(1.376664, s->colorMatrix[0]);
    EXPECT_DOUBLE_EQ(-0.578624, s->colorMatrix[7]);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(sizes[i][2], s->resTable[i].fps);
      // The cast makes both sides unsigned, since i + 1 is an int and comparing it with an
      // unsigned field would bring a sign comparison warning from inside gtest.
      EXPECT_EQ(static_cast<uint32_t>(i + 1), s->resTable[i].pitchNum);
    }
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3cmos19850kpa"));
}

TEST(Group7Rows, Mtr3cmos20210kmbRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x14BA, "MTR3CMOS20210KMB", 0x45083082479},
      {0x14BB, "MTR3CMOS20210KMB(USB2.0)", 0x45083082539},
  };
  // Only width and height, as one rate of 17 holds for all three sizes and is written into the
  // loop. The smaller sizes fall just short of an exact division: 4496 / 2 = 2248 against 2240,
  // and 4496 / 4 = 1124 against 1120.
  const uint32_t sizes[3][2] = {{4496, 4496}, {2240, 2240}, {1120, 1120}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos20210kmb", s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    EXPECT_EQ(9u, s->model.maxspeed);
    EXPECT_EQ(9u, s->defspeed);
    EXPECT_EQ(3u, s->model.preview);
    EXPECT_EQ(3u, s->model.still);
    EXPECT_FLOAT_EQ(2.74f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.74f, s->model.ypixsz);
    EXPECT_EQ(4u, s->modeByteA);
    // Zero for this monochrome model, where the colour models that check the field expect 1.
    EXPECT_EQ(0u, s->curve);
    EXPECT_EQ(1u, s->defskip);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(30u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(2000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sizes[i][0], s->resTable[i].width);
      EXPECT_EQ(sizes[i][1], s->resTable[i].height);
      EXPECT_EQ(17u, s->resTable[i].fps);
      // The chain of conditionals gives 1, 2 and 4 for i = 0, 1 and 2, so the last step is a
      // doubling and not the 3 that a plain count would give.
      EXPECT_EQ(i == 0 ? 1u : i == 1 ? 2u : 4u, s->resTable[i].pitchNum);
    }
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos20210kmb"));
}

TEST(Group7Rows, Mtr3cmos05010kpaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x14B0, "MTR3CMOS05010KPA", 0x450830C2449},
      {0x14B1, "MTR3CMOS05010KPA(USB2.0)", 0x450830C2509},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3cmos05010kpa", s->internalName);
    // Establishes the bits that must be set; the check after it covers those that must be clear.
    // Its mask is 0x130 for the USB 3 row and 0x70 for the twin. The parentheses around its
    // conditional matter: without them 0x30 would be joined to the condition, which would then be
    // true for both rows.
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    // Neither monochrome nor a bin/skip choice; the row's other link bit clear.
    EXPECT_EQ(0u, s->model.flag & (0x30u | (r.flag & 0x40 ? 0x100 : 0x40)));
    EXPECT_EQ(9u, s->model.maxspeed);
    EXPECT_EQ(9u, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(2.74f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.74f, s->model.ypixsz);
    EXPECT_EQ(1u, s->modeByteA);
    EXPECT_EQ(1u, s->curve);
    // Zero because the row has no bin/skip choice, in contrast to the two KMB models, which have
    // bit 0x20 and expect 1.
    EXPECT_EQ(0u, s->defskip);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(12u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(2000u, s->expoDef);
    EXPECT_EQ(592u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(497u, s->wbGain[2]);
    // Three entries, indices 0, 5 and 8, sample each line of the three by three matrix once.
    EXPECT_DOUBLE_EQ(1.487655, s->colorMatrix[0]);
    EXPECT_DOUBLE_EQ(-0.345297, s->colorMatrix[5]);
    EXPECT_DOUBLE_EQ(1.510368, s->colorMatrix[8]);
    ASSERT_NE(nullptr, s->resTable);
    EXPECT_EQ(2448u, s->resTable[0].width);
    EXPECT_EQ(2048u, s->resTable[0].height);
    EXPECT_EQ(63u, s->resTable[0].fps);
    // Narrower than half of 2448, which would be 1224, while the height is exactly half. Even so,
    // the entry has pitchNum 2.
    EXPECT_EQ(1216u, s->resTable[1].width);
    EXPECT_EQ(1024u, s->resTable[1].height);
    EXPECT_EQ(208u, s->resTable[1].fps);
    EXPECT_EQ(2u, s->resTable[1].pitchNum);
  }
  EXPECT_TRUE(Group07SimulatorOnly("mtr3cmos05010kpa"));
}

// The 3840 x 2160 colour cameras with the board's ISP whose boards come in
// generations: each pair of rows by identifier, the sheet's fields alike in
// both but for the name and the link bit.
TEST(Group7Rows, ColourCamerasOfTwoBoardGenerations) {
  const struct {
    // Unlike the other tables, one line stands for a pair of rows. The USB 2.0 row's name and
    // flags are derived in the loop, so the data of a model is written once and the twins cannot
    // drift apart in the table.
    uint16_t usb3, usb2;
    const char* internal;
    uint64_t flag;  // the USB 3 row's
    uint32_t maxSpeed, fps[2];
    float pixel;
    uint8_t cg;
    uint32_t expoMin, wb[3];
    double matrix[9];
  } models[] = {
      // clang-format off
      {0x116C, 0x116D, "mtr3ispm08290kpb", 0x81042049, 2, {32, 65}, 1.62f, 0, 20, {508, 256, 435},
       {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729, -0.590243, 1.509514}},
      {0x11FA, 0x11FB, "mtr3ispm08290kpc", 0x81442449, 2, {35, 60}, 2.0f, 0, 13, {501, 256, 429},
       {1.600189, -0.309887, -0.290302, -0.336682, 1.809908, -0.473225, 0.051532, -0.530182, 1.47865}},
      {0x12CB, 0x12CC, "mtr3ispm08290kpd", 0x85042449, 4, {45, 60}, 2.9f, 1, 50, {441, 256, 414},
       {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652, 1.546966}},
      // clang-format on
  };
  for (const auto& m : models) {
    SCOPED_TRACE(m.internal);
    // Runs the same checks for both identifiers of the pair. An ASSERT that fails in here returns
    // from the test as a whole, not just from the inner loop.
    for (const uint16_t pid : {m.usb3, m.usb2}) {
      const ModelSlot* s = FindModelSlot(pid);
      ASSERT_NE(nullptr, s);
      const bool usb3 = pid == m.usb3;
      std::string name = Narrow(s->model.name);
      // Brings the display name to lower case, so that it can be compared with the internal name.
      // The cast to unsigned char is required: std::tolower is undefined for a negative value
      // other than EOF, and a plain char may be negative.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The suffix is written in lower case because the whole display name has been lowered:
      // MTR3ISPM08290KPB(USB2.0) has to become mtr3ispm08290kpb(usb2.0).
      EXPECT_EQ(std::string(m.internal) + (usb3 ? "" : "(usb2.0)"), name);
      EXPECT_STREQ(m.internal, s->internalName);
      // For the twin, 0x40 is taken out and 0x100 put in: 0x81042049 becomes 0x81042109. The
      // comparison is exact within the low 32 bits, so an extra bit there fails, unlike in the
      // masked checks above; bits from 32 upwards are cut off and may hold anything.
      EXPECT_EQ(usb3 ? m.flag : (m.flag & ~uint64_t{0x40}) | 0x100, s->model.flag & 0xFFFFFFFF);
      EXPECT_EQ(m.maxSpeed, s->model.maxspeed);
      EXPECT_EQ(2u, s->defspeed);
      EXPECT_EQ(2u, s->model.preview);
      EXPECT_EQ(2u, s->model.still);
      EXPECT_FLOAT_EQ(m.pixel, s->model.xpixsz);
      EXPECT_FLOAT_EQ(m.pixel, s->model.ypixsz);
      EXPECT_EQ(1u, s->modeByteA);  // RGGB
      EXPECT_EQ(1u, s->curve);
      EXPECT_EQ(m.cg, s->defcg);
      EXPECT_EQ(0u, s->defblacklevel);
      EXPECT_EQ(100u, s->gainMin);
      EXPECT_EQ(5000u, s->gainMax);
      EXPECT_EQ(100u, s->gainDef);
      EXPECT_EQ(m.expoMin, s->expoMin);
      EXPECT_EQ(15000000u, s->expoMax);
      EXPECT_EQ(10000u, s->expoDef);
      ASSERT_NE(nullptr, s->resTable);
      for (uint32_t i = 0; i < 2; ++i) {
        // Shifting by the index halves the size for entry 1: 3840 x 2160, then 1920 x 1080. This
        // works because each model in the table has the same two sizes; one with others would need
        // its own columns.
        EXPECT_EQ(3840u >> i, s->resTable[i].width);
        EXPECT_EQ(2160u >> i, s->resTable[i].height);
        EXPECT_EQ(m.fps[i], s->resTable[i].fps);
      }
      for (int i = 0; i < 3; ++i) EXPECT_EQ(m.wb[i], s->wbGain[i]);
      for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(m.matrix[i], s->colorMatrix[i]);
    }
    EXPECT_TRUE(Group07SimulatorOnly(m.internal));
  }
}

// Both boards: one display name, their own ids, internal names and colours.
TEST(Group7Rows, Mtr3ispm08290kpe) {
  // The matrices are named arrays, as each is used by two rows. The rows keep only pointers to
  // them, so they must be declared before the table and live as long as it does.
  const double first[9] = {1.611897,  -0.658491, 0.046593,  -0.504979, 1.968176,
                           -0.463197, 0.070467,  -0.932281, 1.861814};
  const double second[9] = {1.371747,  -0.237484, -0.134263, -0.215809, 1.295295,
                            -0.079486, 0.066861,  -0.456892, 1.390031};
  const struct {
    uint16_t pid;
    const char* name;
    const char* internal;
    uint64_t flag;
    uint32_t wb[3];
    // A pointer carries no length, so the loop below that reads nine entries depends on each array
    // having nine.
    const double* matrix;
  } rows[] = {
      {0x13A9, "MTR3ISPM08290KPE", "mtr3ispm08290kpe", 0x85442049, {491, 256, 466}, first},
      {0x13AA, "MTR3ISPM08290KPE(USB2.0)", "mtr3ispm08290kpe", 0x85442109, {491, 256, 466}, first},
      {0x14A9, "MTR3ISPM08290KPE", "mtr3ispm08290kpe_r2", 0x85442049, {454, 256, 479}, second},
      {0x14AA, "MTR3ISPM08290KPE(USB2.0)", "mtr3ispm08290kpe_r2", 0x85442109, {454, 256, 479}, second},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ(r.internal, s->internalName);
    EXPECT_EQ(r.flag, s->model.flag & r.flag);
    EXPECT_EQ(0u, s->model.flag & (r.flag & 0x40 ? 0x100 : 0x40));
    // Needed on its own, because the masked comparison would let an added 0x400 pass. The low
    // digits 0x049 and 0x109 of the rows show that the sheet leaves it out.
    EXPECT_EQ(0u, s->model.flag & 0x400);  // no temperature
    EXPECT_EQ(4u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(2.0f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(2.0f, s->model.ypixsz);
    EXPECT_EQ(1u, s->defcg);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(100u, s->gainDef);
    EXPECT_EQ(13u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    EXPECT_EQ(3840u, s->resTable[0].width);
    EXPECT_EQ(2160u, s->resTable[0].height);
    EXPECT_EQ(45u, s->resTable[0].fps);
    EXPECT_EQ(1920u, s->resTable[1].width);
    EXPECT_EQ(1080u, s->resTable[1].height);
    EXPECT_EQ(60u, s->resTable[1].fps);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.wb[i], s->wbGain[i]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(r.matrix[i], s->colorMatrix[i]);
  }
  // The two boards have separate internal names, so each is asked about by itself; the answer for
  // one would say nothing about the other.
  EXPECT_TRUE(Group07SimulatorOnly("mtr3ispm08290kpe"));
  EXPECT_TRUE(Group07SimulatorOnly("mtr3ispm08290kpe_r2"));
}

// The 4096 x 2160 colour camera with the board ISP and the sensor's black
// level: the sheet's flags in full.
TEST(Group7Rows, Mtr3ispm08850kpaRows) {
  const struct {
    uint16_t pid;
    const char* name;
    uint64_t flag;
  } rows[] = {
      {0x116A, "MTR3ISPM08850KPA", 0x1081442449},
      {0x116B, "MTR3ISPM08850KPA(USB2.0)", 0x1081442509},
  };
  const double matrix[9] = {1.311367,  -0.238358, -0.073009, -0.215008, 1.23695,
                            -0.021942, 0.107952,  -0.574389, 1.466437};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ModelSlot* s = FindModelSlot(r.pid);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(r.name, Narrow(s->model.name));
    EXPECT_STREQ("mtr3ispm08850kpa", s->internalName);
    // No mask here: the slot's flags must equal the sheet's in all 64 bits. An extra bit fails as
    // well as a missing one, which also covers the other link bit and the monochrome bit without
    // further checks. A change that adds implied bits to this model has to update these constants.
    EXPECT_EQ(r.flag, s->model.flag);
    EXPECT_EQ(2u, s->model.maxspeed);
    EXPECT_EQ(2u, s->defspeed);
    EXPECT_EQ(2u, s->model.preview);
    EXPECT_EQ(2u, s->model.still);
    EXPECT_FLOAT_EQ(3.45f, s->model.xpixsz);
    EXPECT_FLOAT_EQ(3.45f, s->model.ypixsz);
    EXPECT_EQ(1u, s->modeByteA);  // RGGB
    EXPECT_EQ(1u, s->curve);
    EXPECT_EQ(0u, s->defcg);
    EXPECT_EQ(0u, s->defblacklevel);
    EXPECT_EQ(100u, s->gainMin);
    EXPECT_EQ(5000u, s->gainMax);
    EXPECT_EQ(20u, s->expoMin);
    EXPECT_EQ(15000000u, s->expoMax);
    EXPECT_EQ(10000u, s->expoDef);
    ASSERT_NE(nullptr, s->resTable);
    EXPECT_EQ(4096u, s->resTable[0].width);
    EXPECT_EQ(2160u, s->resTable[0].height);
    EXPECT_EQ(34u, s->resTable[0].fps);
    EXPECT_EQ(2048u, s->resTable[1].width);
    EXPECT_EQ(1080u, s->resTable[1].height);
    EXPECT_EQ(60u, s->resTable[1].fps);
    EXPECT_EQ(454u, s->wbGain[0]);
    EXPECT_EQ(256u, s->wbGain[1]);
    EXPECT_EQ(502u, s->wbGain[2]);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(matrix[i], s->colorMatrix[i]);
  }
  EXPECT_FALSE(Group07SimulatorOnly("mtr3ispm08850kpa"));
}

}  // namespace catalogue_rows_test
}  // namespace vantrel
