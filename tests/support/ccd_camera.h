// A CCD camera opened on a simulated board on the simulator's virtual clock,
// its writes read back from the transcript: 'F' FPGA registers (request
// 0x0D), 'T' front-end registers in the five-byte form and 'S' in the form
// of the setup fields (request 0x08), 'L' the legacy start step
// (request 0x01), 'R' the FIFO reset (request 0x2A); and the expected writes
// parsed from the documentation's notation.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/ccd_transcripts.h"
#include "support/cmos_camera.h"

namespace vantrel::test {

// A camera opened with open parameters after its path.
class ParamCamera {
 public:
  ParamCamera(uint16_t product, const char* params, void (*tweak)(VsimConfig&) = nullptr) {
    VsimConfig config{};
    vsim_default_config(product, &config);
    if (tweak) tweak(config);
    id = vsim_add(&config);
    char text[120];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d%s", product, id, params);
    const std::string narrow(text);
    handle = Nerilux_Open(std::u16string(narrow.begin(), narrow.end()).c_str());
  }
  ~ParamCamera() {
    if (handle) Impl()->Delete();
    if (id) vsim_unplug(id);
  }
  ParamCamera(const ParamCamera&) = delete;
  ParamCamera& operator=(const ParamCamera&) = delete;
  BaseImpl* Impl() const { return static_cast<BaseImpl*>(reinterpret_cast<ICam*>(handle)); }
  int id = 0;
  HNerilux handle = nullptr;
};

// A camera started, then set to speed index `speed` without reprogramming
// (the fixed-timing cameras read it at their next exposure), its transcript
// cleared.
inline void StartedAtSpeed(CmosCamera& cam, uint16_t speed) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Pl().speed = speed;
  cam.Clear();
}

// Product identifiers of the CCD cameras, by internal name.
constexpr uint16_t kExccd00300kma = 0x8306, kExccd00300kmb = 0x8307, kExccd00300kmc = 0x8309, kExccd00300kpa = 0x830A,
                   kExccd00430kma = 0x804D, kExccd00430kmb = 0x804C, kExccd00430kpa = 0x804B, kExccd00430kpb = 0x804A,
                   kExccd00430kpc = 0x805A, kExccd01400kpa = 0x814D;

// One write: kind, register and value; 'P' a pause of `value` ms, 'X' any
// writes up to the next expected one.
struct Wr {
  char kind;
  uint16_t reg;
  uint32_t value;
  bool operator==(const Wr& o) const { return kind == o.kind && reg == o.reg && value == o.value; }
};
inline std::ostream& operator<<(std::ostream& os, const Wr& w) {
  char text[40];
  std::snprintf(text, sizeof text, "%c 0x%03X = 0x%X", w.kind, w.reg, w.value);
  return os << text;
}
struct StampedWr {
  Wr write;
  uint64_t timeUs;
};

inline std::vector<StampedWr> CcdWrites(const CmosCamera& cam) {
  std::vector<StampedWr> out;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0D) out.push_back({{'F', r.index, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_AFE) out.push_back({{r.length ? 'T' : 'S', r.index, r.code}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x01) out.push_back({{'L', 0, r.value}, r.timeUs});
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x2A) out.push_back({{'R', 0, 0}, r.timeUs});
  }
  return out;
}
inline std::vector<Wr> Plain(const std::vector<StampedWr>& w) {
  std::vector<Wr> out;
  for (const StampedWr& s : w) out.push_back(s.write);
  return out;
}

// "{NAME}" replaced by `value` everywhere.
inline std::string With(std::string text, const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values) {
    const std::string key = "{" + name + "}";
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  }
  return text;
}
inline std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// Rows of `kind` from "reg = value; a..b = value; pause n" text.
inline std::vector<Wr> Parse(const std::string& text, char kind) {
  std::vector<Wr> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    start = end + 1;
    unsigned a = 0, b = 0, v = 0;
    if (std::sscanf(item.c_str(), " pause %u", &v) == 1) {
      out.push_back({'P', 0, v});
    } else if (std::sscanf(item.c_str(), " %x..%x = %x", &a, &b, &v) == 3) {
      for (unsigned r = a; r <= b; ++r) out.push_back({kind, static_cast<uint16_t>(r), v});
    } else if (std::sscanf(item.c_str(), " %x = %x", &a, &v) == 2) {
      out.push_back({kind, static_cast<uint16_t>(a), v});
    } else {
      ADD_FAILURE() << "unreadable item: " << item;
    }
  }
  return out;
}
inline void Append(std::vector<Wr>& to, const std::vector<Wr>& rows) { to.insert(to.end(), rows.begin(), rows.end()); }

// Expected rows in order; a pause at least its length of virtual time
// between its neighbours; 'X' skips to the next expected row.
inline void ExpectWrites(const std::vector<StampedWr>& actual, const std::vector<Wr>& expected) {
  size_t a = 0;
  uint64_t last = 0;
  uint32_t pauseDue = 0;
  for (size_t e = 0; e < expected.size(); ++e) {
    const Wr& want = expected[e];
    if (want.kind == 'P') {
      pauseDue += want.value;
      continue;
    }
    if (want.kind == 'X') {
      const Wr& next = expected.at(e + 1);
      while (a < actual.size() && !(actual[a].write == next)) ++a;
      continue;
    }
    ASSERT_LT(a, actual.size()) << "missing row " << e << ": " << want;
    ASSERT_EQ(want, actual[a].write) << "row " << e;
    if (pauseDue) {
      EXPECT_GE(actual[a].timeUs - last, pauseDue * 1000ull) << "pause before row " << e;
    }
    pauseDue = 0;
    last = actual[a].timeUs;
    ++a;
  }
  EXPECT_EQ(a, actual.size()) << "writes after the expected ones, first: "
                              << (a < actual.size() ? actual[a].write : Wr{'-', 0, 0});
}

}  // namespace vantrel::test
