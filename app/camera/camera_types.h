#pragma once
// Small enumerations that the camera, the panels and the live view share.

#include <QMetaType>
#include <array>

// A software trigger command of the capture panels.
enum eTriggerType : int { kTriggerStop = 0, kTriggerSingle = 1, kTriggerSequence = 2, kTriggerLoop = 3 };
Q_DECLARE_METATYPE(eTriggerType)

// The regions of interest drawn on the live view.
enum eAuxRectType : int { kAuxRectWhiteBalance = 1, kAuxRectBlackBalance = 2, kAuxRectExposure = 3 };
Q_DECLARE_METATYPE(eAuxRectType)

// The I/O-line trigger settings of the trigger options, as the settings store
// keeps them.
struct TriggerOption {
  std::array<int, 16> values{};
};

// The live processes a camera runs on its frames (OxCamera::startProcessing):
// stitching and extended depth of field.
enum eAdvMode : int { kAdvStitch = 0, kAdvEdf = 1 };
Q_DECLARE_METATYPE(eAdvMode)

// The camera kinds that OxCamera::type reports.
enum CameraKind : int { kCameraBase = 0, kCameraLibrary = 1, kCameraSecondLib = 2, kCameraDirectShow = 3 };
