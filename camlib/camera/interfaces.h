// The secondary interfaces of the camera object. Hosts reach the ones with an
// identifier through ICam::QueryInterface; ImplCallback and IAF are internal
// (no identifier, no IUnknown slots). Slot order is part of the library's
// interface: the number beside each operation is its slot.
#pragma once

#include <cstdint>

#include "camera/iunknown.h"
#include "device/cam_types.h"

namespace vantrel {

// {E978EEA0-A0FF-465F-AB35-65907B8C62AC}
// clang-format off
constexpr GUID IID_IStillImage = {0xE978EEA0, 0xA0FF, 0x465F,
                                  {0xAB, 0x35, 0x65, 0x90, 0x7B, 0x8C, 0x62, 0xAC}};
// clang-format on
// {E12D4B13-333F-4EAE-BC89-0446D1FC634D}
// clang-format off
constexpr GUID IID_ISerialNumber = {0xE12D4B13, 0x333F, 0x4EAE,
                                    {0xBC, 0x89, 0x04, 0x46, 0xD1, 0xFC, 0x63, 0x4D}};
// clang-format on
// {F58A8E13-175A-40DB-A2B2-41CA3407CB96}
// clang-format off
constexpr GUID IID_IInternal = {0xF58A8E13, 0x175A, 0x40DB,
                                {0xA2, 0xB2, 0x41, 0xCA, 0x34, 0x07, 0xCB, 0x96}};
// clang-format on
// {6462E923-5FB3-449B-BA1B-48A79FB80A8A}
// clang-format off
constexpr GUID IID_IPreset = {0x6462E923, 0x5FB3, 0x449B,
                              {0xBA, 0x1B, 0x48, 0xA7, 0x9F, 0xB8, 0x0A, 0x8A}};
// clang-format on
// {FC69B0C7-6140-4FE7-B385-473E5EA87887}
// clang-format off
constexpr GUID IID_IVersion = {0xFC69B0C7, 0x6140, 0x4FE7,
                               {0xB3, 0x85, 0x47, 0x3E, 0x5E, 0xA8, 0x78, 0x87}};
// clang-format on
// {29867037-78A9-432F-BF33-A3CFE0D6C9B3}
// clang-format off
constexpr GUID IID_IST4 = {0x29867037, 0x78A9, 0x432F,
                           {0xBF, 0x33, 0xA3, 0xCF, 0xE0, 0xD6, 0xC9, 0xB3}};
// clang-format on
// {5C87A638-4574-40D4-9E1D-69D70FCDB232}
// clang-format off
constexpr GUID IID_IUpdate = {0x5C87A638, 0x4574, 0x40D4,
                              {0x9E, 0x1D, 0x69, 0xD7, 0x0F, 0xCD, 0xB2, 0x32}};
// clang-format on

struct IStillImage : public IUnknown {
 public:
  virtual HRESULT put_StillSize(uint32_t width, uint32_t height) = 0;                        // 3
  virtual HRESULT get_StillSize(int32_t* width, int32_t* height) = 0;                        // 4
  virtual HRESULT put_eStillSize(uint32_t index) = 0;                                        // 5
  virtual HRESULT get_eStillSize(uint32_t* index) = 0;                                       // 6
  virtual HRESULT get_StillResolutionNumber() = 0;                                           // 7 (the count itself)
  virtual HRESULT get_StillResolution(uint32_t index, int32_t* width, int32_t* height) = 0;  // 8

 protected:
  ~IStillImage() = default;
};

struct ISerialNumber : public IUnknown {
 public:
  virtual HRESULT get_SerialNumber(char* out) = 0;  // 3
  virtual HRESULT get_ModelName(char* out) = 0;     // 4

 protected:
  ~ISerialNumber() = default;
};

struct IInternal : public IUnknown {
 public:
  virtual HRESULT get_NominalFrameRate() = 0;                                         // 3 (the rate itself)
  virtual HRESULT get_NominalFrameRateOf(uint32_t index) = 0;                         // 4 (the rate itself)
  virtual HRESULT GetHistogramN(HistogramCallback fn, void* ctx, int32_t count) = 0;  // 5
  virtual HRESULT put_ModeExpoTime(int32_t trigger, uint32_t time) = 0;               // 6
  virtual HRESULT get_ModeExpoTime(int32_t trigger, int32_t* time) = 0;               // 7
  virtual HRESULT put_PipelineByte(int32_t value) = 0;                                // 8
  virtual HRESULT get_PipelineByte(int32_t* value) = 0;                               // 9

 protected:
  ~IInternal() = default;
};

struct IPreset : public IUnknown {
 public:
  virtual HRESULT get_PresetCount() = 0;                                        // 3 (the count itself)
  virtual HRESULT get_PresetTableName(char16_t* out) = 0;                       // 4
  virtual HRESULT get_Preset(uint32_t index, PresetRecord* out) = 0;            // 5
  virtual HRESULT AddPreset(const char16_t* name, double x, double y) = 0;      // 6
  virtual HRESULT ApplyPreset(int32_t index) = 0;                               // 7
  virtual HRESULT ReplacePreset(uint32_t index, double x, double y) = 0;        // 8
  virtual HRESULT SetPresets(const PresetRecord* records, uint32_t count) = 0;  // 9

 protected:
  ~IPreset() = default;
};

// Notifications the device and pipeline layers send to the camera object.
struct ImplCallback {
 public:
  virtual void OnExpo() = 0;                                   // 0
  virtual void OnTempTint(int32_t temp, int32_t tint) = 0;     // 1
  virtual void OnWhiteBalanceGain(const int32_t gain[3]) = 0;  // 2
  virtual void OnChrome() = 0;                                 // 3
  virtual void OnBlackBalance(const uint16_t level[3]) = 0;    // 4
  virtual void OnFfcDone() = 0;                                // 5
  virtual void OnDfcDone() = 0;                                // 6
  virtual void OnFpncDone() = 0;                               // 7

 protected:
  ~ImplCallback() = default;
};

struct IVersion : public IUnknown {
 public:
  virtual HRESULT get_FwVersion(char* out) = 0;       // 3
  virtual HRESULT get_HwVersion(char* out) = 0;       // 4
  virtual HRESULT get_ProductionDate(char* out) = 0;  // 5
  virtual HRESULT get_FpgaVersion(char* out) = 0;     // 6
  virtual HRESULT get_Revision(uint16_t* out) = 0;    // 7

 protected:
  ~IVersion() = default;
};

struct IST4 : public IUnknown {
 public:
  virtual HRESULT ST4PlusGuide(uint32_t direction, uint32_t duration) = 0;  // 3
  virtual HRESULT ST4PlusGuideState() = 0;                                  // 4

 protected:
  ~IST4() = default;
};

struct IUpdate : public IUnknown {
 public:
  virtual HRESULT WriteBlock(uint32_t zone, const void* data, uint32_t length,
                             uint32_t address) = 0;   // 3
  virtual HRESULT IsBusy(uint32_t zone) = 0;          // 4
  virtual HRESULT SetProgramMode(uint32_t mode) = 0;  // 5
  virtual HRESULT ResetDevice() = 0;                  // 6
  virtual HRESULT Restart() = 0;                      // 7
  virtual HRESULT ReadBlock(uint32_t zone, void* buffer, uint32_t length,
                            uint32_t address) = 0;                  // 8
  virtual HRESULT Erase(uint32_t zone, uint32_t sector) = 0;        // 9
  virtual HRESULT bFWWrite(uint32_t length, const void* data) = 0;  // 10
  virtual HRESULT bFWRead(uint32_t length, void* buffer) = 0;       // 11
  virtual HRESULT WriteFirmwareImage(const void* file, uint32_t length, ProgressCallback fn,
                                     void* ctx) = 0;  // 12

 protected:
  ~IUpdate() = default;
};

// What the lens controller of a lens model uses to reach the camera.
struct IAF {
 public:
  virtual HRESULT WriteRegister(uint32_t reg, uint16_t value) = 0;                          // 0
  virtual HRESULT ReadRegister(uint32_t reg, uint16_t* value) = 0;                          // 1
  virtual HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) = 0;  // 2
  virtual HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) = 0;       // 3

 protected:
  ~IAF() = default;
};

}  // namespace vantrel
