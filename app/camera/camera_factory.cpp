/*
 * Turns the device lists of three sources into names, and a chosen index into a camera object.
 * Each enumeration refills a table in Devices and createCamera looks the index up there, so an
 * index holds only until that kind is listed again. The library list has to be made before the
 * video-class one, which leaves out devices found in it. The library or second-library record a
 * camera is made from is copied aside, and the later questions about model, flags and presence
 * read that copy.
 */
#include "camera/camera_factory.h"

#include <QVector>
#include <array>
#include <cstring>

#include "camera/camera_types.h"
#include "camera/palvo/ncamera.h"
#include "camera/ucamera/model_record.h"
#include "camera/ucamera/ucamera.h"
#include "camera/v4l2/scamera.h"
#include "camera/v4l2/scmos_device.h"
#include "camera/v4l2/supported_devices.h"
#include "common/sdk_table.h"

namespace {
// Where a second-library device record keeps its capability word.
constexpr size_t kSecondFlagsOffset = 644;

// A zero-terminated UTF-16 name of at most 64 units.
QString recordName(const CamWchar* text) {
  // The limit of 64 ends the scan even when the field holds no terminator.
  int n = 0;
  while (n < 64 && text[n] != 0) ++n;
  return QString::fromUtf16(text, n);
}

QString secondRecordName(const PalvoDevice& record) {
  return QString::fromUtf8(record.displayName, int(strnlen(record.displayName, 128)));
}
}  // namespace

// The records of the last enumeration of each kind, and the copies handed to
// the cameras made last.
struct OxCameraFactory::Devices {
  std::array<CamDevice, kMaxLibraryDevices> library{};
  int libraryCount = 0;
  CamDevice currentLibrary{};
  std::array<PalvoDevice, kMaxSecondDevices> second{};
  PalvoDevice currentSecond{};
  // Video-class cameras: the manager, made by the first enumeration, and the
  // devices it listed last.
  OXSCMOSCAMERA* scmosManager = nullptr;
  QVector<ScmosDeviceEntry> scmos;

  // createCamera passes this pointer to video-class cameras, but ownership stays here.
  ~Devices() { delete scmosManager; }

  unsigned enumSecond() {
    // The reported count is capped at the table's size, because callers index the table with it.
    return qMin<unsigned>(sdkCall<kSlotPalvoEnum>(second.data(), kMaxSecondDevices), kMaxSecondDevices);
  }
};

OxCameraFactory::OxCameraFactory() : m_devices(std::make_unique<Devices>()) {}

// Defined here, where Devices is a complete type, as unique_ptr needs in order to delete it.
OxCameraFactory::~OxCameraFactory() = default;

QStringList OxCameraFactory::enumLibraryCameras() {
  Devices& d = *m_devices;
  d.library.fill(CamDevice{});
  const unsigned found = sdkCall<kSlotDllEnumCamera>(d.library.data());
  d.libraryCount = int(qMin<unsigned>(found, kMaxLibraryDevices));
  QStringList names;
  for (int i = 0; i < d.libraryCount; ++i) names << recordName(d.library[i].displayName);
  return names;
}

int OxCameraFactory::libraryCameraCount() const { return m_devices->libraryCount; }

QStringList OxCameraFactory::enumVideoClassCameras() {
  Devices& d = *m_devices;
  if (!d.scmosManager) d.scmosManager = new OXSCMOSCAMERAV4L2;
  d.scmos.clear();
  for (const ScmosDeviceEntry& entry : d.scmosManager->enumDevices()) {
    // Takes the second of the fields separated by '#', so "a#b#c" gives "b", which is then sought
    // in the library devices' identifiers, ignoring case.
    const QString id = entry.path.section('#', 1, 1);
    bool listed = false;
    for (int i = 0; i < d.libraryCount && !listed; ++i)
      listed = recordName(d.library[i].identifier).contains(id, Qt::CaseInsensitive);
    if (!listed) d.scmos.append(entry);
  }
  QStringList names;
  for (const ScmosDeviceEntry& entry : d.scmos) names << entry.name;
  return names;
}

// Each record listed passes through the current second-library device, which
// a camera made later gets a copy of.
QStringList OxCameraFactory::enumSecondLibraryCameras() {
  Devices& d = *m_devices;
  const unsigned m = d.enumSecond();
  QStringList names;
  for (unsigned i = 0; i < m; ++i) {
    d.currentSecond = d.second[i];
    names << secondRecordName(d.second[i]);
  }
  return names;
}

OxCamera* OxCameraFactory::createCamera(int kind, int index) {
  Devices& d = *m_devices;
  if (kind == kCameraDirectShow && index >= 0 && index < d.scmos.size())
    return new OxSCamera(d.scmosManager, d.scmos[index]);
  if (kind == kCameraSecondLib && index >= 0 && index < kMaxSecondDevices) {
    d.currentSecond = d.second[size_t(index)];
    return new OxNCamera(d.currentSecond);
  }
  if (kind != kCameraLibrary) return nullptr;
  if (index < 0 || index >= d.libraryCount) return nullptr;
  // Copied because the next enumeration blanks the table.
  d.currentLibrary = d.library[size_t(index)];
  return new OxUCamera(d.currentLibrary);
}

bool OxCameraFactory::secondLibraryDeviceListed() {
  Devices& d = *m_devices;
  // This refills the table but leaves currentSecond alone, so the identity sought is still that of
  // the device picked before; enumSecondLibraryCameras would overwrite it.
  const unsigned n = d.enumSecond();
  bool present = false;
  for (unsigned i = 0; i < n && !present; ++i)
    present = strncmp(d.second[i].identity, d.currentSecond.identity, 128) == 0;
  return present;
}

bool OxCameraFactory::currentModelHasIoLines() const {
  const CamDevice& device = m_devices->currentLibrary;
  // A null model, as before a library camera has been made, answers false without a lookup.
  return device.model && readModelInfo(device.model).ioLines != 0;
}

uint32_t OxCameraFactory::secondLibraryFlags() const {
  uint32_t flags = 0;
  // Reads bytes 644 to 647, so the record must be at least 648 bytes long; memcpy needs no aligned
  // address, unlike a read through a cast pointer.
  std::memcpy(&flags, reinterpret_cast<const char*>(&m_devices->currentSecond) + kSecondFlagsOffset, sizeof flags);
  return flags;
}
