// The catalogue rows of a model written as data: a Model starts from the
// values every row shares and takes the model's own by name, in the order the
// row holds them; Row() gives its row, or its USB 2.0 twin's. Each model
// group builds its array of rows from its entries, in the order of the places
// their headers give them (Placed).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/model_flags.h"
#include "device/catalogue.h"

namespace vantrel::modelrows {

namespace f = modelflag;

struct ColourData {
  uint32_t wb[3];  // red, green, blue in 1/256
  double matrix[9];
};

// A resolution's own exposure range and default, in microseconds, for the
// models whose rows leave the global limits at 0: they run at the range of
// the resolution they stream.
struct ExposureRange {
  uint32_t min, max, def;
};

// Mosaic order codes of the raw frame; 4 marks a monochrome sensor.
constexpr uint8_t kGBRG = 0, kRGGB = 1, kBGGR = 2, kGRBG = 3, kMono = 4;

// What every board with I/O lines offers: a window in hardware, 8-bit raw
// frames, software and line triggers, frame memory and hardware events.
constexpr uint64_t kIoLineBoard = f::kVariant0 | f::kRoiHardware | f::kRaw8 | f::kTriggerSoftware |
                                  f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kLensPorts;

// Unity white balance and the identity matrix.
constexpr ColourData kNeutral = {{256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};

// One model: the values that every row of the catalogue shares, then the
// model's own, set by name in the order the row holds them.
class Model {
  // A copy with `set` applied (defined before its uses, for every compiler's
  // constant evaluation).
  template <typename Set>
  constexpr Model With(Set&& set) const {
    Model m = *this;
    set(m);
    return m;
  }

 public:
  // The setters keep their one-line form: a setter is one assignment.
  // clang-format off
  constexpr Model(const char16_t* name, const char* internalName) : name_(name), cls_(internalName) {}

  // One row with one or two product identifiers.
  constexpr Model Usb(uint16_t pid, uint16_t secondPid = 0) const {
    return With([&](Model& m) { m.pid_ = pid; m.pid2_ = secondPid; });
  }
  // A second product identifier of the row and of its twin.
  constexpr Model SecondIds(uint16_t pid, uint16_t twinPid) const {
    return With([&](Model& m) { m.alt_ = pid; m.alt2_ = twinPid; });
  }
  // A product identifier of the row and of its twin in the last of the three
  // places, for a row that leaves the second place empty.
  constexpr Model ThirdIds(uint16_t pid, uint16_t twinPid) const {
    return With([&](Model& m) { m.third_ = pid; m.third2_ = twinPid; });
  }
  // A USB 3.0 row and its USB 2.0 twin.
  constexpr Model Usb3(uint16_t pid, uint16_t usb2Pid, const char16_t* usb2Name) const {
    return With([&](Model& m) { m.pid_ = pid; m.pid2_ = usb2Pid; m.name2_ = usb2Name; });
  }
  // The same camera listed under another display name.
  constexpr Model Named(const char16_t* name) const { return With([&](Model& m) { m.name_ = name; }); }
  constexpr Model Flags(uint64_t flags) const { return With([&](Model& m) { m.s_.model.flag = flags; }); }
  // Adds flag bits to those set so far.
  constexpr Model MoreFlags(uint64_t flags) const { return With([&](Model& m) { m.s_.model.flag |= flags; }); }
  // The model on a USB 2.0 link as a row of its own, for a model whose rows
  // are not each followed by their twin.
  constexpr Model OverUsb2(const char16_t* usb2Name) const {
    return With([&](Model& m) {
      m.name_ = usb2Name;
      m.s_.model.flag = (m.s_.model.flag & ~f::kUsb3) | f::kUsb3OverUsb2;
    });
  }
  // The USB 2.0 twin's flags where they differ from the link swap that Row()
  // makes (twins on the faster USB links).
  constexpr Model TwinFlags(uint64_t flags) const {
    return With([&](Model& m) { m.flags2_ = flags; m.ownTwinFlags_ = true; });
  }
  constexpr Model Speed(uint8_t max, uint8_t def) const {
    return With([&](Model& m) { m.s_.model.maxspeed = max; m.s_.defspeed = def; });
  }
  template <size_t N>
  constexpr Model Resolutions(const ResolutionRow (&rows)[N]) const {
    return With([&](Model& m) { m.s_.resTable = rows; m.s_.model.preview = N; });
  }
  constexpr Model Stills(uint8_t n) const { return With([&](Model& m) { m.s_.model.still = n; }); }
  // Highest and default fan speed.
  constexpr Model Fan(uint8_t max) const {
    return With([&](Model& m) { m.s_.model.maxfanspeed = max; m.s_.deffanspeed = max; });
  }
  constexpr Model IoLines(uint8_t n) const { return With([&](Model& m) { m.s_.model.ioctrol = n; }); }
  constexpr Model PixelSize(float x, float y) const {
    return With([&](Model& m) { m.s_.model.xpixsz = x; m.s_.model.ypixsz = y; });
  }
  constexpr Model PixelSize(float xy) const { return PixelSize(xy, xy); }
  constexpr Model FrameBytes(uint32_t bytes) const { return With([&](Model& m) { m.s_.frameBytes = bytes; }); }
  constexpr Model BlockSize(uint32_t bytes) const { return With([&](Model& m) { m.s_.blockSize = bytes; }); }
  // Auto-exposure acts on every n-th frame that shows another exposure.
  constexpr Model AeStep(uint32_t n) const { return With([&](Model& m) { m.s_.reserved3 = n; }); }
  constexpr Model DefaultResolution(uint8_t res) const { return With([&](Model& m) { m.s_.defres = res; }); }
  constexpr Model PixelFormat(uint8_t format) const {
    return With([&](Model& m) { m.s_.defpixelformat = format; });
  }
  constexpr Model Mosaic(uint8_t order) const { return With([&](Model& m) { m.s_.modeByteA = order; }); }
  constexpr Model Curve() const { return With([&](Model& m) { m.s_.curve = 1; }); }
  // Starts in skip (not bin) sampling.
  constexpr Model Skipping() const { return With([&](Model& m) { m.s_.defskip = 1; }); }
  constexpr Model ZeroOffset() const { return With([&](Model& m) { m.s_.rawOffset = 1; }); }
  constexpr Model Fields(uint8_t n) const { return With([&](Model& m) { m.s_.field = n; }); }
  constexpr Model ConversionGain(uint8_t def) const { return With([&](Model& m) { m.s_.defcg = def; }); }
  // The most rectangles put_RoiN takes.
  constexpr Model Regions(uint16_t max) const { return With([&](Model& m) { m.s_.maxRoiN = max; }); }
  constexpr Model ModelWords(uint32_t first, uint16_t second) const {
    return With([&](Model& m) { m.s_.modeWords.first = first; m.s_.modeWords.second = second; });
  }
  // Cooler on by default and its voltage limit (the limit's range is the
  // limit alone).
  constexpr Model Tec(bool on, uint16_t voltageMax) const {
    return With([&](Model& m) {
      m.s_.deftec = on ? 1 : 0;
      m.s_.levelA = voltageMax;
      m.s_.levelPair[0] = m.s_.levelPair[1] = voltageMax;
    });
  }
  // The cooler's voltage limit's range where it is wider than its default.
  constexpr Model TecVoltageRange(uint16_t min, uint16_t max) const {
    return With([&](Model& m) { m.s_.levelPair[0] = min; m.s_.levelPair[1] = max; });
  }
  constexpr Model TecTarget(int32_t tenths) const { return With([&](Model& m) { m.s_.deftectarget = tenths; }); }
  // The lowest TEC target a host may set, where it is not the shared one.
  constexpr Model TecTargetMin(int32_t tenths) const {
    return With([&](Model& m) { m.s_.tecTargetMin = tenths; });
  }
  constexpr Model Heat(uint16_t max, uint16_t def) const {
    return With([&](Model& m) { m.s_.heatMax = max; m.s_.defheat = def; });
  }
  // HDR factor K, offset B and threshold, held as the record's three
  // consecutive 16-bit defaults.
  constexpr Model HdrDefaults(uint16_t k, uint16_t b, uint16_t threshold) const {
    return ModelWords(uint32_t{k} | uint32_t{b} << 16, threshold);
  }
  constexpr Model LowNoise() const { return With([&](Model& m) { m.s_.deflownoise = 1; }); }
  // The low-power mode's start value and the exposure time from which it
  // applies.
  constexpr Model LowPower(bool on, uint32_t fromUs) const {
    return With([&](Model& m) {
      m.s_.deflowpower = on ? 1 : 0;
      m.s_.lowpowertime = fromUs;
    });
  }
  // Starts with the anti-shutter setting on.
  constexpr Model AntiShutter() const { return With([&](Model& m) { m.s_.defAntiShutter = 1; }); }
  constexpr Model Cds(uint8_t def) const { return With([&](Model& m) { m.s_.defCDS = def; }); }
  // A fan that keeps running when the camera closes.
  constexpr Model FanRunsAtClose() const { return With([&](Model& m) { m.s_.modeByteB = 0; }); }
  // The row's byte that the pipeline's tone-table and white-balance-gain
  // update reads, set.
  constexpr Model LutWbUpdate() const { return With([&](Model& m) { m.s_.modeByteC = 1; }); }
  // The range and default of the sensor's voltage bias.
  constexpr Model VoltageBias(uint16_t min, uint16_t max, uint16_t def) const {
    return With([&](Model& m) {
      m.s_.modeWordB = min;
      m.s_.voltagebias = max;
      m.s_.defvoltagebias = def;
    });
  }
  constexpr Model HardwareVariant(uint16_t n) const { return With([&](Model& m) { m.s_.pidgroup = n; }); }
  constexpr Model BlackLevel(uint16_t level) const { return With([&](Model& m) { m.s_.defblacklevel = level; }); }
  constexpr Model Colour(const ColourData& c) const {
    return With([&](Model& m) {
      for (int i = 0; i < 9; ++i) m.s_.colorMatrix[i] = c.matrix[i];
      for (int i = 0; i < 3; ++i) m.s_.wbGain[i] = c.wb[i];
    });
  }
  constexpr Model LightSource(uint16_t max) const { return With([&](Model& m) { m.s_.lightSourceMax = max; }); }
  constexpr Model MaxGain(uint16_t percent) const { return With([&](Model& m) { m.s_.gainMax = percent; }); }
  constexpr Model Exposure(uint32_t min, uint32_t max, uint32_t def) const {
    return With([&](Model& m) { m.s_.expoMin = min; m.s_.expoMax = max; m.s_.expoDef = def; });
  }
  // The completion takes the device for one with formats of more than 8
  // bits a sample: its depth is 16 whatever raw formats its flags name.
  constexpr Model HighBitDevice() const { return With([&](Model& m) { m.s_.bitdepth = 16; }); }
  // The trigger's time-out figures where they are not the shared ones.
  constexpr Model TriggerTimeout(uint16_t first, uint16_t second, uint16_t third) const {
    return With([&](Model& m) {
      m.s_.triggerTimeout[0] = first;
      m.s_.triggerTimeout[1] = second;
      m.s_.triggerTimeout[2] = third;
    });
  }
  constexpr Model Factory(ModelFactory create) const { return With([&](Model& m) { m.s_.factory = create; }); }
  // A model whose start-up programs are known only in part: the rows not
  // known are never sent, so it runs against the simulator only.
  constexpr Model SimulatorOnly() const { return With([&](Model& m) { m.simulatorOnly_ = true; }); }
  constexpr bool OnlySimulated() const { return simulatorOnly_; }
  constexpr const char* InternalName() const { return cls_; }

  constexpr bool Twin() const { return name2_ != nullptr; }
  // The model's row, or with `usb2` its USB 2.0 twin's.
  constexpr ModelSlot Row(bool usb2) const {
    ModelSlot s = s_;
    s.model.name = usb2 ? name2_ : name_;
    if (usb2) s.model.flag = ownTwinFlags_ ? flags2_ : (s.model.flag & ~f::kUsb3) | f::kUsb3OverUsb2;
    s.pid[0] = usb2 ? pid2_ : pid_;
    s.pid[1] = Twin() ? (usb2 ? alt2_ : alt_) : pid2_;
    s.pid[2] = usb2 ? third2_ : third_;
    s.internalName = cls_;
    return s;
  }

  // clang-format on

 private:
  // The values shared by all rows of the group; a monochrome row keeps no
  // colour matrix.
  static constexpr ModelSlot Shared() {
    ModelSlot s{};
    s.pidgroup = 1;
    s.reserved3 = 3;
    s.modeByteB = 1;
    s.field = 1;
    s.modeByteD = 100;
    s.modeWordA = 500;
    s.modeWords.first = 1;
    s.deftectarget = 100;
    s.tecTargetMin = -500;
    s.tecTargetMax = 400;
    s.gainMin = 100;
    s.gainDef = 100;
    s.triggerTimeout[0] = 102;
    s.triggerTimeout[1] = 4000;
    s.triggerTimeout[2] = 8000;
    return s;
  }

  const char16_t* name_;
  const char16_t* name2_ = nullptr;
  const char* cls_;
  uint16_t pid_ = 0, pid2_ = 0;
  uint16_t alt_ = 0, alt2_ = 0;
  uint16_t third_ = 0, third2_ = 0;
  bool simulatorOnly_ = false;
  bool ownTwinFlags_ = false;
  uint64_t flags2_ = 0;
  ModelSlot s_ = Shared();
};

// A catalogue entry and its place in its group. A group's rows follow their
// entries' places, which each model's header names beside its entries, so a
// new model takes a free place between its neighbours and no list names it.
struct Placed {
  uint16_t place;
  Model entry = Model(nullptr, nullptr);
};

// The entries of a group's lists in the order of their places.
template <size_t... N>
constexpr std::array<Placed, (N + ...)> InPlaceOrder(const Placed (&... lists)[N]) {
  std::array<Placed, (N + ...)> all{};
  size_t n = 0;
  auto add = [&](const auto& list) {
    for (const Placed& p : list) all[n++] = p;
  };
  (add(lists), ...);
  // A selection sort: one exchange per place, the entries being large.
  for (size_t i = 0; i < n; ++i) {
    size_t first = i;
    for (size_t j = i + 1; j < n; ++j)
      if (all[j].place < all[first].place) first = j;
    if (first == i) continue;
    const Placed p = all[i];
    all[i] = all[first];
    all[first] = p;
  }
  return all;
}

// True when no two of the ordered entries share a place.
template <size_t N>
constexpr bool PlacesDiffer(const std::array<Placed, N>& ordered) {
  for (size_t i = 1; i < N; ++i)
    if (ordered[i].place == ordered[i - 1].place) return false;
  return true;
}

// The number of rows of the ordered entries (two for a model with a twin).
template <size_t N>
constexpr size_t RowCount(const std::array<Placed, N>& ordered) {
  size_t n = 0;
  for (const Placed& p : ordered) n += p.entry.Twin() ? 2 : 1;
  return n;
}

// The rows of the ordered entries, each twin after its model.
template <size_t Rows, size_t N>
constexpr std::array<ModelSlot, Rows> BuildRows(const std::array<Placed, N>& ordered) {
  std::array<ModelSlot, Rows> rows{};
  size_t i = 0;
  for (const Placed& p : ordered) {
    rows[i++] = p.entry.Row(false);
    if (p.entry.Twin()) rows[i++] = p.entry.Row(true);
  }
  return rows;
}

// True when the entries hold a simulator-only model of this internal name.
template <size_t N>
bool SimulatorOnlyIn(const std::array<Placed, N>& ordered, const char* internalName) {
  if (!internalName) return false;
  for (const Placed& p : ordered)
    if (p.entry.OnlySimulated() && std::strcmp(p.entry.InternalName(), internalName) == 0) return true;
  return false;
}

}  // namespace vantrel::modelrows
