#pragma once
// The sensors behind the extension unit of nine camera models: gain in
// percent (100 = unity), exposure time in microseconds and the two flips,
// each turned into the sensor's own registers and exposure block. A model
// answers items 5, 6, 21 and 22 and leaves every other item to the unit.

#include <QString>
#include <memory>

#include "camera/v4l2/uvc_xu.h"

class OxXuModel : public OXSCMOSXUV4L2 {
 protected:
  struct Ranges {
    int expMin, expMax, expDef, gainMin, gainMax, gainDef;
  };
  explicit OxXuModel(Ranges ranges, HRESULT otherItems = NX_E_NOTIMPL) : m_ranges(ranges), m_otherItems(otherItems) {}

  HRESULT getModelRange(int item, int* min, int* max, int* def) override;
  HRESULT setModelValue(int item, int value) override;
  HRESULT getModelValue(int item, int* out) override;

  virtual HRESULT setExposure(int microseconds) = 0;
  virtual HRESULT getExposure(int* microseconds) = 0;
  virtual HRESULT setGain(int percent) = 0;
  virtual HRESULT getGain(int* percent) = 0;
  virtual HRESULT setFlip(int item, bool on) = 0;
  virtual HRESULT getFlip(int item, int* on) = 0;

 public:
  // A failed step that ends the operation is issued once more; the second
  // attempt's result counts.
  HRESULT read16Checked(int address, uint16_t* out);
  HRESULT read8Checked(int address, uint8_t* out);
  HRESULT write16Checked(int address, int value);
  HRESULT write8Checked(int address, int value);
  HRESULT getBlockChecked(void* data, uint16_t size);

 private:
  Ranges m_ranges;
  HRESULT m_otherItems;
};

// The model object for a device path, chosen by the first product id found in
// it; null for a device without one.
std::unique_ptr<OXSCMOSXUV4L2> createXuModel(const QString& devicePath);
