// The test interface of the simulator (vantrel_sim.h).
#include <algorithm>
#include <cstring>

#include "device.h"
#include "registry.h"
#include "uevent.h"

using vsim::Device;

extern "C" {

// A device plugged in or unplugged here tells the system so, as a real one
// does (see uevent.cpp).
int vsim_add(const VsimConfig* config) {
  // A null config adds no device: the id stays 0, and that 0 is still handed to AnnounceDevice and
  // returned to the caller.
  const int id = config ? vsim::AddDevice(*config) : 0;
  vsim::AnnounceDevice("add", id);
  return id;
}
int vsim_add_spec(const char* spec) {
  const int id = vsim::AddDeviceSpec(spec);
  vsim::AnnounceDevice("add", id);
  return id;
}
void vsim_reset(void) { vsim::RemoveAll(); }

// Arms one fault on a device. The two per-kind families are ranges of VSIM_KINDS codes each, so
// they are tested first and the switch sees just the single codes. Returns 1 when the fault was
// stored, 0 for an unknown id or code.
int vsim_fault(int id, int fault, uint32_t value, uint32_t count) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  vsim::Faults& f = d->faults;
  if (fault >= VSIM_FAULT_NTH && fault < VSIM_FAULT_NTH + VSIM_KINDS) {
    vsim::Faults::OfKind& k = f.kinds[fault - VSIM_FAULT_NTH];
    // `value` counts from 1 and `before` is how many pass first: 3 stores 2. Both 0 and 1 store 0,
    // which also keeps the unsigned subtraction from wrapping.
    k.before = value ? value - 1 : 0;
    k.count = count;
    // Threads waiting on `changed` have to look again, as the state they wait on was altered under
    // the lock.
    d->changed.notify_all();
    return 1;
  }
  if (fault >= VSIM_FAULT_TO && fault < VSIM_FAULT_TO + VSIM_KINDS) {
    // The offset into the range picks the same `kinds` entry as the family above, but fills other
    // fields, so one kind can hold both forms at once.
    vsim::Faults::OfKind& k = f.kinds[fault - VSIM_FAULT_TO];
    k.reg = value;
    k.regCount = count;
    d->changed.notify_all();
    return 1;
  }
  // Which arguments matter depends on the code: some take `value` and `count`, some just one of
  // them. The busy and node-denied faults are switches, set by a nonzero `value` and cleared by 0.
  switch (fault) {
    case VSIM_FAULT_CONTROL:
      f.controlError = value;
      f.controlCount = count;
      break;
    case VSIM_FAULT_BULK_TIMEOUT:
      f.timeoutCount = count;
      break;
    case VSIM_FAULT_BLOCK_LENGTH:
      f.shortBy = value;
      f.shortCount = count;
      break;
    case VSIM_FAULT_UNPLUG_AFTER:
      f.unplugAfter = value;
      break;
    case VSIM_FAULT_BUSY:
      f.busy = value != 0;
      break;
    case VSIM_FAULT_NODE_DENIED:
      d->nodeDenied = value != 0;
      break;
    case VSIM_FAULT_MARKER:
      f.markerCount = count;
      break;
    case VSIM_FAULT_CONTROL_AT:
      f.atIndex = value;
      f.atCount = count;
      break;
    case VSIM_FAULT_GONE_IN_RESET:
      f.failRead = true;
      break;
    case VSIM_FAULT_LAST_BLOCK_SHORT:
      f.lastShortBy = value;
      f.lastShortCount = count;
      break;
    default:
      // An unknown code leaves before the notify, with nothing changed.
      return 0;
  }
  d->changed.notify_all();
  return 1;
}

int vsim_unplug(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  {
    // The lock ends with this block, so the removal is announced without the device's mutex held
    // and after `present` is already false.
    std::lock_guard<std::mutex> lock(d->mutex);
    d->present = false;
    d->disabled = false;
    d->changed.notify_all();
  }
  vsim::AnnounceDevice("remove", id);
  return 1;
}

// Returns the number of records held, not the number copied: with 10 records and a `max` of 4,
// four are copied and 10 comes back. A null `out` just asks for the size.
uint32_t vsim_transcript(int id, VsimRecord* out, uint32_t max) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  const auto count = static_cast<uint32_t>(d->transcript.size());
  if (out) std::copy_n(d->transcript.begin(), std::min(count, max), out);
  return count;
}

void vsim_clear_transcript(int id) {
  if (Device* d = vsim::FindDevice(id)) {
    std::lock_guard<std::mutex> lock(d->mutex);
    d->transcript.clear();
  }
}

int vsim_register(int id, uint16_t reg, uint16_t* value) {
  Device* d = vsim::FindDevice(id);
  if (!d || !value) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  *value = d->registers[reg];
  return 1;
}

int vsim_board_temperature(int id, int16_t* tenths) {
  Device* d = vsim::FindDevice(id);
  if (!d || !tenths) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  *tenths = static_cast<int16_t>(vsim::BoardTenths(*d));
  return 1;
}

int vsim_mosaic_register(int id, uint32_t sensor, uint16_t reg, uint8_t* value) {
  Device* d = vsim::FindDevice(id);
  // `reg` must stay inside one sensor's block; a larger one would land in the next sensor's bytes
  // and still pass the size test below.
  if (!d || !value || reg >= vsim::kMosaicSensorBytes) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  // Widened to size_t before the multiplication, so that a large `sensor` isn't multiplied in 32
  // bits.
  const size_t at = size_t{sensor} * vsim::kMosaicSensorBytes + reg;
  if (at >= d->mosaicSensors.size()) return 0;
  *value = d->mosaicSensors[at];
  return 1;
}

int vsim_set_register(int id, uint16_t reg, uint16_t value) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  d->registers[reg] = value;
  // Runs after the store, so the cooling code finds the new value in place.
  vsim::CoolingSetByHand(*d, reg);
  // Just where the chip is read from the sensor does a write to its chip register mark the id as
  // set by hand.
  if (d->config.chipRead == VSIM_CHIP_SENSOR && reg == d->config.chipRegister) d->sensorChipByHand = true;
  return 1;
}

int vsim_trigger_input(int id, uint32_t line) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return vsim::IoTriggerInput(*d, line);
}

int vsim_fpga_register(int id, uint16_t reg, uint32_t* value) {
  Device* d = vsim::FindDevice(id);
  if (!d || !value) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  *value = d->fpga[reg];
  return 1;
}

int vsim_memory(int id, int defect, uint32_t address, void* data, uint32_t length, int write) {
  Device* d = vsim::FindDevice(id);
  if (!d || !data) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  // 0 selects the EEPROM and 2 to 5 the memories named here; any other nonzero value falls to the
  // defect memory. The reference is used under the lock until the copy is done.
  std::vector<uint8_t>& memory = defect == 5   ? d->curve
                                 : defect == 4 ? vsim::UpdateFlash(*d, true)
                                 : defect == 3 ? vsim::UpdateFlash(*d, false)
                                 : defect == 2 ? vsim::BoardFlash(*d)
                                 : defect      ? vsim::DefectMemory(*d)
                                               : d->eeprom;
  // Compared by subtraction because address + length could wrap in 32 bits: 0xFFFFFFF0 + 0x20
  // gives 0x10. A length of 0 at the very end passes.
  if (address > memory.size() || length > memory.size() - address) return 0;
  if (write)
    std::memcpy(memory.data() + address, data, length);
  else
    std::memcpy(data, memory.data() + address, length);
  return 1;
}

uint32_t vsim_pending_reads(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return static_cast<uint32_t>(d->reads.size() + d->heldReads.size());
}

int vsim_board_paused(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  // A board told to hold after its frame counts as paused already.
  return d->paused || d->holdAfterFrame ? 1 : 0;
}

int vsim_focus_steps(int id, int32_t* position, uint32_t* pulses) {
  Device* d = vsim::FindDevice(id);
  if (!d || !d->config.focusStepRegister) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  // Either pointer may be null when the caller wants just the other value.
  if (position) *position = d->focusSteps;
  if (pulses) *pulses = d->focusPulses;
  return 1;
}

// Copies the newest times, up to `max`, in their stored order: of 10 held and a `max` of 4, the
// last four. The return value is the device's frame number, not the number of times copied.
uint32_t vsim_frame_times(int id, uint64_t* out, uint32_t max) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  const size_t n = std::min<size_t>(max, d->frameTimes.size());
  if (out) std::copy(d->frameTimes.end() - static_cast<std::ptrdiff_t>(n), d->frameTimes.end(), out);
  return d->frameNumber;
}

uint64_t vsim_frame_wait_us(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  if (!d->pacing) return 0;
  // A nonzero CCD due time takes precedence over the paced stream's next frame.
  const uint64_t now = vsim::NowUs(), next = d->ccd.frameDueUs ? d->ccd.frameDueUs : d->nextFrameUs;
  // The times are unsigned, so a frame already due must give 0 rather than a wrapped difference:
  // next 5000 and now 3200 give 1800, next 3000 gives 0.
  return next > now ? next - now : 0;
}

uint64_t vsim_frame_time_us(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return vsim::FrameTimeUs(*d);
}

double vsim_live_light(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return vsim::LiveLight(*d);
}

uint32_t vsim_frame_bytes(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return vsim::FrameBytes(vsim::FrameGeometry(*d));
}

uint32_t vsim_unprocessed_frames(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return d->unprocessedFrames;
}

int vsim_packets_carry_window(int id) {
  Device* d = vsim::FindDevice(id);
  // -1 keeps an unknown id apart from an answer of 0.
  if (!d) return -1;
  std::lock_guard<std::mutex> lock(d->mutex);
  return vsim::PacketsCarryWindow(*d, vsim::FrameGeometry(*d));
}

uint32_t vsim_misframed_frames(int id) {
  Device* d = vsim::FindDevice(id);
  if (!d) return 0;
  std::lock_guard<std::mutex> lock(d->mutex);
  return d->misframedFrames;
}

int vsim_render_frame(int id, uint32_t number, void* buffer, uint32_t length) {
  Device* d = vsim::FindDevice(id);
  if (!d || !buffer) return 0;
  // A unique_lock, since the lock is dropped for the rendering and taken again for the masks.
  // Geometry, scene, lines and gain are read in one hold, so they belong to the same device state.
  std::unique_lock<std::mutex> lock(d->mutex);
  const VsimConfig geometry = vsim::FrameGeometry(*d);
  const vsim::SceneWindow scene = vsim::FrameWindow(*d, geometry);
  const uint32_t lines = vsim::ProgrammedLines(*d);
  const double gain = vsim::ProgrammedGain(*d);
  lock.unlock();
  // Checked before anything is written; a buffer too short for the frame is left untouched.
  if (length < vsim::FrameBytes(geometry)) return 0;
  vsim::RenderFrame(geometry, scene, number, static_cast<uint8_t*>(buffer), length, lines, gain);
  // The regions and bands read, as the stream leaves them.
  auto* samples = static_cast<uint8_t*>(buffer) + vsim::MarkerBytes(geometry);
  // The masks read the device itself, so they need the lock again; they work with the geometry
  // taken earlier, which matches the layout of the rendered buffer.
  lock.lock();
  vsim::MaskRegions(*d, geometry, samples, length);
  vsim::MaskRowBands(*d, geometry, samples, length);
  return 1;
}

}  // extern "C"
