// The model catalogue: 2048 model slots in static storage, each
// holding a model's factory, its public record `CamModel`, its USB product
// identifiers and its per-model constants, plus the dense list of pointers to
// the public records of the used slots.
//
// The catalogue only holds rows; it knows no model. The library's start-up
// hands it the model groups' arrays (RegisterCatalogueGroups), which it
// registers once, group by group in order, before anything reads it; the
// network and frame-grabber transports add rows at run time with
// ModelCatalogue::Add. Nothing removes a row.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "base/model_flags.h"
#include "nerilux.h"

namespace vantrel {

class Implcfg;  // the per-camera configuration store (api/implcfg.h)
struct ICam;    // the camera object's interface

// ---------------------------------------------------------------------------
// Public records. Hosts read CamModel and CamModelV1 through the exports, so
// their layout is an interface: fields in this order, natural alignment, no
// packing. Wide texts are UTF-16 (nx_wchar of nerilux.h). Once nerilux.h
// defines them (NERILUX_MODEL_RECORDS), these are its types.

constexpr unsigned kMaxResolutions = 16;

#ifdef NERILUX_MODEL_RECORDS
// nerilux.h holds the records for hosts; the library's records are exactly
// those (classes rather than aliases, so `struct CamModel;` declarations stay
// valid; a CamModel* converts to the export's NxModel* implicitly).
using Resolution = ::NxResolution;
struct CamModel : ::NxModel {};
struct CamModelV1 : ::NxModelV1 {};
#else
struct Resolution {
  uint32_t width;
  uint32_t height;
};

struct CamModel {
  const char16_t* name;  // display name; null marks a free slot
  uint64_t flag;         // modelflag bits (base/model_flags.h)
  uint32_t maxspeed;     // highest speed level; 0 = no speed setting
  uint32_t preview;      // number of preview resolutions (rows of resTable, at most 16)
  uint32_t still;        // number of still resolutions
  uint32_t maxfanspeed;  // highest fan speed; 0 = no fan control
  uint32_t ioctrol;      // number of I/O lines; 0 = no I/O control
  float xpixsz;          // pixel pitch in micrometres
  float ypixsz;
  Resolution res[kMaxResolutions];  // filled from resTable by ModelSlot::Finish
};

// The legacy record of Nerilux_Enum's CamDeviceV1 entries.
struct CamModelV1 {
  const char16_t* name;
  uint32_t flag;  // low 32 bits of CamModel.flag after completion
  uint32_t maxspeed;
  uint32_t preview;
  uint32_t still;
  Resolution res[kMaxResolutions];
};
#endif

// The 64-bit layouts (Windows x64 and Linux x86-64 alike).
static_assert(sizeof(void*) != 8 ||
                  (offsetof(CamModel, flag) == 8 && offsetof(CamModel, maxspeed) == 16 &&
                   offsetof(CamModel, xpixsz) == 36 && offsetof(CamModel, res) == 44 && sizeof(CamModel) == 176),
              "CamModel layout is an interface");
static_assert(sizeof(void*) != 8 ||
                  (offsetof(CamModelV1, flag) == 8 && offsetof(CamModelV1, res) == 24 && sizeof(CamModelV1) == 152),
              "CamModelV1 layout is an interface");
static_assert(sizeof(Resolution) == 8, "Resolution is two 32-bit values");

// One resolution mode of a model (one row of ModelSlot::resTable).
struct ResolutionRow {
  uint32_t width;
  uint32_t height;
  uint32_t fps;       // nominal frame rate; 0 = not given (read as 25)
  uint32_t pitchNum;  // pixel size = xpixsz (ypixsz) x pitchNum / pitchDen x software-binning factor
  uint32_t pitchDen;
};

// Builds the camera object of one model: device path, the per-camera store
// prepared for this open (the object owns it from then on), the slot's
// record. Returns the ICam handle or null; may throw.
using ModelFactory = ICam* (*)(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

// ---------------------------------------------------------------------------
// One catalogue row. An aggregate of plain data, zero when free. Rows are
// written as constexpr data (start from ModelRow() below) and copied into a
// slot by ModelCatalogue::Add / Register.
struct ModelSlot {
  ModelFactory factory;  // null in rows added at run time by the transports
  CamModel model;
  uint16_t pid[3];                // USB product identifiers under vendor 0x0547; unused entries 0
  uint16_t pidgroup;              // per-model constant (1 in most rows)
  const char* internalName;       // narrow internal name ("cls"; OpenUsb trace)
  const ResolutionRow* resTable;  // model.preview rows
  const void* extTable;           // per-model data read by model code only
  uint32_t defectnum;             // computed: stored defect tables
  uint32_t maxWidth;              // computed: largest width over resTable
  uint32_t maxHeight;             // computed: largest height over resTable
  uint32_t frameBytes;            // raw frame buffer bytes; computed when 0
  uint32_t blockSize;             // USB bulk block size; computed when 0 (not for network kinds)
  uint32_t reserved3;             // per-model constant (3 in most rows; group 1: auto-exposure step interval)
  uint32_t lowpowertime;          // default low-power delay, microseconds
  uint8_t defres;
  uint8_t defpixelformat;
  uint8_t modeByteA;  // per-model constant 0..4 (group 1: Bayer order code, 4 = mono)
  uint8_t curve;      // non-zero: the model accepts a tone curve
  uint8_t deflownoise;
  uint8_t defhighfullwell;
  uint8_t deflowpower;
  uint8_t deftec;
  uint8_t defskip;
  uint8_t modeByteB;  // per-model constant (1 in most rows)
  uint8_t modeByteC;  // per-model constant 0 or 1
  uint8_t rawOffset;  // 0 or 1: subtracted from every sample when enabled
  uint8_t field;      // fields per frame; 1 for progressive sensors
  uint8_t bitdepth;   // computed: native sample depth in bits
  uint8_t defdenoise;
  uint8_t modeByteD;  // per-model constant (100 in most rows)
  uint8_t defcg;
  uint8_t defspeed;
  uint8_t defAntiShutter;
  uint8_t defReadoutMode;
  uint8_t deftriggercancelmode;
  uint8_t defCDS;
  uint8_t modeByteE;  // per-model constant (0 in most rows)
  uint16_t maxRoiN;   // put_RoiN's maximum; 0 = no multi-ROI
  uint16_t defusm;
  uint16_t modeWordA;  // per-model constant (500 in most rows)
  uint16_t deffanspeed;
  uint16_t levelA;  // per-model constant (group 1: default TEC voltage)
  struct {
    uint32_t first;   // per-model constant (1 in most rows)
    uint16_t second;  // per-model constant (0 in most rows)
  } modeWords;
  uint16_t defblacklevel;  // in 8-bit units; scaled to the depth with kBlackLevel
  uint16_t modeWordB;      // per-model constant (0 in most rows)
  uint16_t voltagebias;    // non-zero: the model has a voltage-bias setting
  uint16_t defvoltagebias;
  int32_t deftectarget;  // 0.1 degree Celsius
  int32_t tecTargetMin;
  int32_t tecTargetMax;
  uint16_t levelPair[2];  // per-model constant, both halves equal
  double colorMatrix[9];  // row by row; identity by default (ModelRow)
  uint32_t wbGain[3];     // red, green, blue in 1/256
  uint16_t gainMin;       // percent (100 = 1.0)
  uint16_t gainMax;
  uint16_t gainDef;
  uint16_t lightSourceMax;  // option 67 (kLight)
  uint16_t heatMax;         // option 55 (kHeat)
  uint16_t defheat;
  uint32_t expoMin;  // microseconds
  uint32_t expoMax;
  uint32_t expoDef;
  uint16_t triggerTimeout[3];
  CamModelV1 legacy;  // filled by Finish

  // Completes the slot: resolutions, maxima, frame
  // and block sizes, bit depth, derived flag bits, defect-table count and the
  // legacy record. highBitDevice: some pixel format of the device has more
  // than 8 bits per sample (run-time rows; a static row asks for it with a
  // depth of 16, see Register).
  void Finish(bool highBitDevice);

  bool used() const { return model.name != nullptr; }
  bool HasPid(uint16_t id) const { return id != 0 && (pid[0] == id || pid[1] == id || pid[2] == id); }
};

// The native sample depth in bits of a model of these flags: 16 for a
// device with a deeper format than its flags name, else its deepest raw
// format's (8 when it has none). The simulator reads it too.
constexpr uint8_t NativeSampleDepth(uint64_t flags, bool highBitDevice) {
  namespace f = modelflag;
  if (highBitDevice || (flags & f::kRaw16)) return 16;
  if (flags & f::kRaw14) return 14;
  if (flags & (f::kRaw12 | f::kGmcy12 | f::kRaw12Pack)) return 12;
  if (flags & f::kRaw11) return 11;
  if (flags & (f::kRaw10 | f::kRaw10Pack)) return 10;
  return 8;
}

static_assert(sizeof(void*) != 8 || sizeof(ModelSlot) == 584, "ModelSlot is 584 bytes on 64-bit hosts");

// A row with every field zero except the identity colour matrix; the start of
// every constexpr row:  constexpr ModelSlot kRow = [] { ModelSlot s = ModelRow(); ...; return s; }();
constexpr ModelSlot ModelRow() {
  ModelSlot s{};
  s.colorMatrix[0] = s.colorMatrix[4] = s.colorMatrix[8] = 1.0;
  return s;
}

// The slot that holds a record (the record must be the `model` of a ModelSlot,
// as every pointer that the catalogue hands out is).
inline const ModelSlot* SlotOf(const CamModel* model) {
  if (!model) return nullptr;
  return reinterpret_cast<const ModelSlot*>(reinterpret_cast<const char*>(model) - offsetof(ModelSlot, model));
}

// One group's rows, in the order of the group's catalogue.
struct ModelGroupRows {
  const ModelSlot* first = nullptr;
  size_t count = 0;

  const ModelSlot* begin() const { return first; }
  const ModelSlot* end() const { return first + count; }
  size_t size() const { return count; }
  const ModelSlot& operator[](size_t i) const { return first[i]; }
  const ModelSlot& back() const { return first[count - 1]; }
};

struct ModelGroup {
  const char* name;  // "group 1" ... "group 21", "accessories"
  ModelGroupRows rows;
};

// ---------------------------------------------------------------------------
class ModelCatalogue {
 public:
  static constexpr size_t kSlots = 2048;
  static constexpr uint16_t kVendor = 0x0547;

  constexpr ModelCatalogue() = default;
  ModelCatalogue(const ModelCatalogue&) = delete;
  ModelCatalogue& operator=(const ModelCatalogue&) = delete;

  // Static registration: copy the row into the first free slot, complete it
  // with Finish(false) and publish it. Null when all slots are in use (nothing
  // is written). A row written with a depth of 16 asks for the completion of
  // a device with formats of more than 8 bits (Finish(true)); the completion
  // computes every other row's depth.
  const ModelSlot* Register(const ModelSlot& row) { return Add(row, row.bitdepth == 16); }
  // Registers every group's rows, group by group, each array from its first
  // row to its last (each call registers them again). Returns the number of
  // rows registered.
  size_t RegisterGroups(const ModelGroup* groups, size_t count);
  // Run-time addition (network and frame-grabber transports): as Register but
  // completed with Finish(highBitDevice). The transports pass a null factory.
  // The row's pointers (name, resTable, internalName ...) must stay valid
  // until the library unloads. Safe against concurrent readers and writers.
  const ModelSlot* Add(const ModelSlot& row, bool highBitDevice);

  // The first slot, in slot order, one of whose three product identifiers is
  // pid; null for pid 0 or when none matches.
  const ModelSlot* FindSlot(uint16_t pid) const;
  // Nerilux_get_Model: null unless vid is 0x0547 and pid non-zero; else the
  // record of FindSlot(pid).
  const CamModel* Find(uint16_t vid, uint16_t pid) const;
  // Nerilux_all_Model: the used slots' records in slot order, null-terminated.
  const CamModel* const* All() const { return list_; }

  size_t size() const { return used_.load(std::memory_order_acquire); }
  const ModelSlot& slot(size_t i) const { return slots_[i]; }

  // CfgUsbBlockSize step 3: scales the block size of every used
  // slot without network bits (unit 1024 with kUsb3, else 512; the old size
  // stays when the scaled one is below the unit). 100 and percentages outside
  // 10..1000 change nothing. Start-up only: not safe against readers.
  void ScaleBlockSizes(uint32_t percent);

 private:
  ModelSlot slots_[kSlots]{};
  // One entry more than the slots, so the list stays null-terminated when
  // all 2048 slots are used.
  const CamModel* list_[kSlots + 1]{};
  std::atomic<uint32_t> used_{0};
  std::mutex writer_;
};

// The process-wide catalogue that the library uses. Empty until the groups
// are handed in.
ModelCatalogue& Catalogue();

// Fills the process-wide catalogue with the groups' rows, once: later calls
// register nothing and return 0. Start-up makes this call before anything
// reads the catalogue and before the configuration's "UsbBlockSize" scales
// the rows, so the static rows take the first slots, in the groups' order.
size_t RegisterCatalogueGroups(const ModelGroup* groups, size_t count);

// Nerilux_get_Model semantics on the process-wide catalogue.
const CamModel* FindModel(uint16_t vid, uint16_t pid);
// Nerilux_all_Model: the null-terminated record list of the process-wide catalogue.
const CamModel* const* AllModels();
// The process-wide slot of a USB product identifier (USB discovery and open).
const ModelSlot* FindModelSlot(uint16_t pid);
// CfgUsbBlockSize's walk on the process-wide catalogue (start-up installs it
// with SetUsbBlockSizeScaler of base/dllcfg.h).
void ScaleUsbBlockSizes(uint32_t percent);

}  // namespace vantrel
