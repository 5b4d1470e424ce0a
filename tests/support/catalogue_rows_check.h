// The checks of a model group's catalogue rows against the product sheets,
// for the groups whose rows carry their own cooling, fan, heater, format
// and region defaults: every row registered in slot order and found by its
// product identifier, every field, the completion's figures, the names and
// twins, and the refused open of the rows whose camera object is not built
// yet. A group's test holds its sheet as a table of ModelValues and runs
// each check over it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "device/catalogue.h"
#include "host/overlapped.h"
#include "models/registry.h"
#include "nerilux.h"
#include "usb/discovery.h"

namespace vantrel::rowcheck {

// One model of the sheet and its one or two rows.
struct ModelValues {
  const char* model;  // the model's display name (its internal name where two share one)
  uint16_t pid[2];    // first row, USB 2.0 twin (0: none)
  uint64_t flag[2];   // the final flags of each row
  // What the completion makes of the row: bit depth, block size of each row,
  // frame buffer bytes.
  uint8_t bitdepth;
  uint32_t blockKiB[2];
  uint32_t frameBytes;
  uint32_t speed, preview, still, fan, ioLines;
  float pixel;  // micrometres, both ways
  uint16_t gainMax;
  uint32_t expo[3];
  uint8_t mosaic, curve, cg, pixelFormat, lowNoise, tecOn, fanOffAtClose, antiShutter;
  uint16_t regions, tecVoltage;
  uint16_t heat[2];  // highest level, default
  uint16_t black;
  uint16_t hdr[3];  // factor K, offset B, threshold
  int32_t tecTarget;
  uint32_t wb[3];  // all zero for a monochrome model
  double matrix[9];
  std::vector<ResolutionRow> resolutions;
  // What some groups' sheets set apart from the model's other values: a
  // default speed below the highest (kHighestSpeed: the highest), a start in
  // skip sampling, a row's second product identifier and hardware variant,
  // and the trigger's time-out figures.
  uint8_t defSpeed = kHighestSpeed;
  uint8_t skip = 0;
  uint16_t secondPid = 0;
  uint16_t variant = 1;
  uint16_t triggerTimeout[3] = {102, 4000, 8000};
  // The rows registered between the first row and its USB 2.0 twin (the
  // model's other variants' first rows, whose twins follow in the same order).
  uint8_t twinGap = 0;
  // The low-power mode's start value and the exposure from which it applies.
  uint32_t lowPowerUs = 0;
  uint8_t lowPower = 0;
  // The cooler's voltage limit's range where it is wider than the default
  // (0, 0: the default alone), and the record's reserved word.
  uint16_t tecVoltageRange[2] = {0, 0};
  uint32_t reserved = 3;
  // A USB 2.0 twin's own second product identifier (0: none), the fields a
  // frame is read in, the pixel's height where it is not its width (0:
  // square), a block size that is no whole number of KiB (0: blockKiB's),
  // the default resolution.
  uint16_t twinSecondPid = 0;
  uint8_t fields = 1;
  float pixelHeight = 0;
  uint32_t blockBytes = 0;
  uint8_t defRes = 0;
  // The identifier in the last of a row's three places, of the first row and
  // of its twin (0: none).
  uint16_t thirdPid[2] = {0, 0};
  // What the older groups' sheets set on a few rows: the correlated double
  // sampling default, the cooler target's range, the voltage bias (minimum,
  // maximum, default), the light source's highest level, the raw offset, and
  // an internal name that another row of the library holds too (a later
  // registration of a model under its earlier name).
  uint8_t cds = 0;
  int32_t tecTargetRange[2] = {-500, 400};
  uint16_t voltageBias[3] = {0, 0, 0};
  uint16_t lightSourceMax = 0;
  uint8_t rawOffset = 0;
  bool sharedInternalName = false;
  // The record's third per-model mode byte.
  uint8_t modeByteC = 0;

  static constexpr uint8_t kHighestSpeed = 0xFF;
};

// One row of the group: its place in the group, its model, which of the
// model's rows.
struct Row {
  size_t index;
  const ModelValues* m;
  int twin;      // 0 the first row, 1 the USB 2.0 twin
  size_t first;  // the index of the model's first row
};

struct Group {
  const ModelValues* models;
  size_t modelCount;
  size_t before;  // the rows registered ahead of the group's
  size_t rowCount;
  // For a group whose rows are not registered in the order of Rows() (the
  // USB 3.0 rows of a model's hardware variants before their USB 2.0 rows):
  // the place in the group of each of its rows (null: the same order).
  const size_t* places = nullptr;

  size_t SlotIndex(const Row& r) const { return before + (places ? places[r.index] : r.index); }
  const ModelSlot& Slot(const Row& r) const { return Catalogue().slot(SlotIndex(r)); }
  // In slot order: each model's first row at the first free place, its
  // twin right after it or `twinGap` rows further on.
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    std::vector<bool> taken;
    const auto place = [&](size_t at, const ModelValues* m, int twin, size_t first) {
      if (taken.size() <= at) taken.resize(at + 1, false);
      taken[at] = true;
      rows.push_back({at, m, twin, first});
    };
    size_t next = 0;
    for (size_t i = 0; i < modelCount; ++i) {
      while (next < taken.size() && taken[next]) ++next;
      place(next, &models[i], 0, next);
      if (models[i].pid[1]) place(next + 1 + models[i].twinGap, &models[i], 1, next);
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
    return rows;
  }
};

inline void CheckRegistered(const Group& g) {
  const std::vector<Row> rows = g.Rows();
  ASSERT_EQ(rows.size(), g.rowCount);
  for (const Row& r : rows) {
    const uint16_t pid = r.m->pid[r.twin];
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << r.m->model << ", pid 0x" << std::hex
                                    << pid);
    const ModelSlot& s = g.Slot(r);
    ASSERT_TRUE(s.used());
    EXPECT_EQ(AllModels()[g.SlotIndex(r)], &s.model);  // the pointer list at the same index
    EXPECT_EQ(s.pid[0], pid);
    const uint16_t second = r.twin ? r.m->twinSecondPid : r.m->secondPid;
    EXPECT_EQ(s.pid[1], second);
    const uint16_t third = r.m->thirdPid[r.twin];
    EXPECT_EQ(s.pid[2], third);
    EXPECT_EQ(FindModelSlot(pid), &s);  // no other row of the library holds the identifier
    if (second) {
      EXPECT_EQ(FindModelSlot(second), &s);
    }
    if (third) {
      EXPECT_EQ(FindModelSlot(third), &s);
      EXPECT_EQ(FindModel(0x0547, third), &s.model);
    }
    EXPECT_EQ(FindModel(0x0547, pid), &s.model);
    EXPECT_EQ(s.model.flag, r.m->flag[r.twin]);
    EXPECT_EQ(s.legacy.flag, static_cast<uint32_t>(r.m->flag[r.twin]));
  }
}

// A twin shares its model's internal name, factory and resolution table; its
// display name is the first row's and "(USB2.0)", bit 8 in place of bit 6
// (its identifier is the sheet's, checked with the rows). The rows of one
// model's hardware variants (listed one after another under one model name)
// share the first's internal name, factory and resolution table. No internal
// name is another model's.
inline void CheckNamesAndPairs(const Group& g) {
  std::set<std::string> internalNames;
  const Row* variantsFirst = nullptr;
  for (const Row& r : g.Rows()) {
    SCOPED_TRACE(testing::Message() << "model " << r.m->model << ", row " << r.twin);
    const ModelSlot& s = g.Slot(r);
    ASSERT_NE(s.internalName, nullptr);
    ASSERT_NE(s.factory, nullptr);
    ASSERT_NE(s.model.name, nullptr);
    if (!r.twin && variantsFirst && std::string(variantsFirst->m->model) == r.m->model) {
      const ModelSlot& first = g.Slot(*variantsFirst);
      EXPECT_STREQ(s.internalName, first.internalName);
      EXPECT_EQ(s.factory, first.factory);
      EXPECT_EQ(s.resTable, first.resTable);
      continue;
    }
    if (!r.twin) variantsFirst = &r;
    if (r.twin) {
      const ModelSlot& first = g.Slot({r.first, r.m, 0, r.first});
      EXPECT_STREQ(s.internalName, first.internalName);
      EXPECT_EQ(s.factory, first.factory);
      EXPECT_EQ(s.resTable, first.resTable);
      EXPECT_EQ(std::u16string(s.model.name), std::u16string(first.model.name) + u"(USB2.0)");
      EXPECT_EQ(s.model.flag ^ first.model.flag, modelflag::kUsb3 | modelflag::kUsb3OverUsb2);
      continue;
    }
    if (!r.m->sharedInternalName) {
      EXPECT_TRUE(internalNames.insert(s.internalName).second) << s.internalName;
      for (size_t j = 0; j < g.before; ++j) EXPECT_STRNE(s.internalName, Catalogue().slot(j).internalName) << j;
    }
    EXPECT_EQ(std::u16string(s.model.name).find(u"USB2.0"), std::u16string::npos);
    // A row of its own is on neither link bit.
    if (!r.m->pid[1]) {
      EXPECT_EQ(s.model.flag & (modelflag::kUsb3 | modelflag::kUsb3OverUsb2), 0u);
    }
  }
}

inline void CheckEveryField(const Group& g) {
  for (const Row& r : g.Rows()) {
    const ModelValues& m = *r.m;
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << m.model);
    const ModelSlot& s = g.Slot(r);
    EXPECT_EQ(s.model.maxspeed, m.speed);
    EXPECT_EQ(s.defspeed, m.defSpeed == ModelValues::kHighestSpeed ? m.speed : m.defSpeed);
    EXPECT_EQ(s.model.preview, m.preview);
    EXPECT_EQ(s.model.still, m.still);
    EXPECT_EQ(s.model.maxfanspeed, m.fan);
    EXPECT_EQ(s.deffanspeed, m.fan);
    EXPECT_EQ(s.model.ioctrol, m.ioLines);
    EXPECT_EQ(s.model.xpixsz, m.pixel);
    EXPECT_EQ(s.model.ypixsz, m.pixelHeight ? m.pixelHeight : m.pixel);
    EXPECT_EQ(s.modeByteA, m.mosaic);
    EXPECT_EQ(s.curve, m.curve);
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
    EXPECT_EQ(s.defcg, m.cg);
    EXPECT_EQ(s.defpixelformat, m.pixelFormat);
    EXPECT_EQ(s.deflownoise, m.lowNoise);
    EXPECT_EQ(s.deftec, m.tecOn);
    EXPECT_EQ(s.modeByteB, m.fanOffAtClose);
    EXPECT_EQ(s.defAntiShutter, m.antiShutter);
    EXPECT_EQ(s.maxRoiN, m.regions);
    EXPECT_EQ(s.levelA, m.tecVoltage);  // "tec voltage max": the default
    const bool range = m.tecVoltageRange[0] || m.tecVoltageRange[1];
    EXPECT_EQ(s.levelPair[0], range ? m.tecVoltageRange[0] : m.tecVoltage);  // and its range, the default alone
    EXPECT_EQ(s.levelPair[1], range ? m.tecVoltageRange[1] : m.tecVoltage);  // unless wider
    EXPECT_EQ(s.heatMax, m.heat[0]);
    EXPECT_EQ(s.defheat, m.heat[1]);
    EXPECT_EQ(s.defblacklevel, m.black);
    EXPECT_EQ(s.modeWords.first, uint32_t{m.hdr[0]} | uint32_t{m.hdr[1]} << 16);  // HDR factor and offset
    EXPECT_EQ(s.modeWords.second, m.hdr[2]);                                      // HDR threshold
    EXPECT_EQ(s.deftectarget, m.tecTarget);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.wbGain[k], m.wb[k]) << k;
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(s.colorMatrix[k], m.matrix[k]) << k;

    EXPECT_EQ(s.pidgroup, m.variant);
    EXPECT_EQ(s.defskip, m.skip);
    EXPECT_EQ(s.triggerTimeout[0], m.triggerTimeout[0]);
    EXPECT_EQ(s.triggerTimeout[1], m.triggerTimeout[1]);
    EXPECT_EQ(s.triggerTimeout[2], m.triggerTimeout[2]);

    // The values of every row of the group but the few the sheets set apart.
    EXPECT_EQ(s.reserved3, m.reserved);
    EXPECT_EQ(s.extTable, nullptr);
    EXPECT_EQ(s.lowpowertime, m.lowPowerUs);
    EXPECT_EQ(s.defres, m.defRes);
    EXPECT_EQ(s.defhighfullwell, 0);
    EXPECT_EQ(s.deflowpower, m.lowPower);
    EXPECT_EQ(s.rawOffset, m.rawOffset);
    EXPECT_EQ(s.field, m.fields);
    EXPECT_EQ(s.defdenoise, 0);
    EXPECT_EQ(s.modeByteD, 100);  // denoise maximum
    EXPECT_EQ(s.defReadoutMode, 0);
    EXPECT_EQ(s.deftriggercancelmode, 0);
    EXPECT_EQ(s.defCDS, m.cds);
    EXPECT_EQ(s.modeByteE, 0);  // lane
    EXPECT_EQ(s.modeByteC, m.modeByteC);
    EXPECT_EQ(s.defusm, 0);
    EXPECT_EQ(s.modeWordA, 500);                 // sharpening maximum
    EXPECT_EQ(s.modeWordB, m.voltageBias[0]);    // voltage bias minimum,
    EXPECT_EQ(s.voltagebias, m.voltageBias[1]);  // maximum
    EXPECT_EQ(s.defvoltagebias, m.voltageBias[2]);
    EXPECT_EQ(s.tecTargetMin, m.tecTargetRange[0]);
    EXPECT_EQ(s.tecTargetMax, m.tecTargetRange[1]);
    EXPECT_EQ(s.lightSourceMax, m.lightSourceMax);
  }
}

// The completion: the resolutions copied into the record and their maxima,
// the bit depth, block size, frame buffer and defect-table count.
inline void CheckCompletion(const Group& g) {
  for (const Row& r : g.Rows()) {
    const ModelValues& m = *r.m;
    SCOPED_TRACE(testing::Message() << "row " << r.index + 1 << ", model " << m.model);
    const ModelSlot& s = g.Slot(r);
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
    EXPECT_EQ(s.blockSize, m.blockBytes ? m.blockBytes : m.blockKiB[r.twin] * 1024);
    EXPECT_EQ(s.frameBytes, m.frameBytes);
    // A model that bins and skips keeps a table for each readout of each
    // reduced resolution.
    EXPECT_EQ(s.defectnum, (m.flag[r.twin] & modelflag::kBinSkip) ? 2 * m.preview - 1 : m.preview);
    EXPECT_EQ(s.legacy.name, s.model.name);
    EXPECT_EQ(s.legacy.preview, m.preview);
    EXPECT_EQ(s.legacy.still, m.still);
  }
}

// The rows the catalogue holds ahead of the group named `name`: every group
// before it.
inline size_t RowsBeforeGroup(const char* name) {
  size_t count = 0, before = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  for (size_t i = 0; i < count && std::string(groups[i].name) != name; ++i) before += groups[i].rows.size();
  return before;
}

// Each colour matrix's rows sum to 1 (to the sheet's six places); a
// monochrome model keeps none.
inline void CheckColourMatricesKeepTheLevel(const Group& g) {
  for (size_t i = 0; i < g.modelCount; ++i) {
    const ModelValues& m = g.models[i];
    SCOPED_TRACE(m.model);
    for (int row = 0; row < 3; ++row) {
      const double sum = m.matrix[3 * row] + m.matrix[3 * row + 1] + m.matrix[3 * row + 2];
      EXPECT_NEAR(sum, m.mosaic == 4 ? 0.0 : 1.0, 1e-6 + 1e-12) << row;
    }
  }
}

// Each model's names as its first row holds them: the display name, the
// internal name, and whether the model runs against the simulator only (its
// start-up programs known only in part).
struct ModelNames {
  uint16_t pid;
  const char* display;
  const char* internal;
  bool simulatorOnly;
};

inline void CheckModelNames(const ModelNames* names, size_t count, bool (*simulatorOnly)(const char*)) {
  for (size_t i = 0; i < count; ++i) {
    const ModelNames& n = names[i];
    SCOPED_TRACE(testing::Message() << "model " << n.display << ", pid 0x" << std::hex << n.pid);
    const ModelSlot* s = FindModelSlot(n.pid);
    ASSERT_NE(s, nullptr);
    const std::u16string display(s->model.name);
    EXPECT_EQ(std::string(display.begin(), display.end()), n.display);
    EXPECT_STREQ(s->internalName, n.internal);
    EXPECT_EQ(simulatorOnly(s->internalName), n.simulatorOnly);
  }
}

// Two models of a group share a display name exactly where the sheet gives
// them one (a later revision, or a pair the sheet names as one).
inline void CheckSharedDisplayNames(const ModelNames* names, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    for (size_t k = 0; k < count; ++k) {
      if (k == i) continue;
      SCOPED_TRACE(testing::Message() << names[i].internal << " and " << names[k].internal);
      const ModelSlot* a = FindModelSlot(names[i].pid);
      const ModelSlot* b = FindModelSlot(names[k].pid);
      ASSERT_TRUE(a && b);
      EXPECT_EQ(std::string(names[i].display) == names[k].display,
                std::u16string(a->model.name) == std::u16string(b->model.name));
    }
  }
}

// A row whose model has no camera object yet is listed, but its open stops
// at the row and leaves E_NOTIMPL as the thread's last error.
inline void CheckRowsWithoutACameraObjectRefuseTheOpen(const Group& g) {
  for (const Row& r : g.Rows()) {
    const ModelSlot& s = g.Slot(r);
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

}  // namespace vantrel::rowcheck
