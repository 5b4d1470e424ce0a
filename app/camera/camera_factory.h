#pragma once
// OxCameraFactory: the cameras the application can open, of every kind. It
// lists the connected devices of each kind and builds the camera object for a
// list entry, so whoever opens a camera knows it only as an OxCamera; which
// class drives a device, and the device records it starts from, stay here.

#include <QStringList>
#include <cstdint>
#include <memory>

class OxCamera;

class OxCameraFactory {
 public:
  static constexpr int kMaxLibraryDevices = 128;
  static constexpr int kMaxSecondDevices = 64;

  OxCameraFactory();
  ~OxCameraFactory();
  OxCameraFactory(const OxCameraFactory&) = delete;
  OxCameraFactory& operator=(const OxCameraFactory&) = delete;

  // The display names of each kind's devices, in the order of their indexes.
  // The camera library's come first: a video-class device that is also one
  // of its cameras (the same vendor and product in its identifier) is listed
  // once, as the latter.
  QStringList enumLibraryCameras();
  QStringList enumVideoClassCameras();
  QStringList enumSecondLibraryCameras();
  int libraryCameraCount() const;

  // A new, closed camera of a kind (CameraKind) for the device at an index of
  // that kind's last list; null for an entry no camera stands for.
  OxCamera* createCamera(int kind, int index);

  // Lists the second library's devices again: whether the device of the
  // second-library camera made last is still among them.
  bool secondLibraryDeviceListed();
  // Whether the model of the camera-library device picked last has I/O lines.
  bool currentModelHasIoLines() const;
  // The capability word of the current second-library device: which exposure
  // and white-balance controls a camera of that library has.
  uint32_t secondLibraryFlags() const;

 private:
  struct Devices;
  std::unique_ptr<Devices> m_devices;
};
