#include "measure_bar.h"

#include <QComboBox>

#include "shell/dpi.h"
#include "shell/lang.h"

namespace {

void selectClamped(QComboBox* box, int index) {
  if (box->count() == 0) return;
  box->setCurrentIndex(qBound(0, index, box->count() - 1));
}

}  // namespace

OxMeasureBar::OxMeasureBar() {
  setIconSize(QSize(g_toolIconSize, g_toolIconSize));
  m_magnify = new QComboBox(this);
  m_magnify->addItem("NA");
  m_unit = new QComboBox(this);
  m_unit->addItems({"px", "nm", langText("ids_abbrum"), "mm", "cm", "m", "inch"});
  addWidget(m_unit);
  addWidget(m_magnify);
  addSeparator();
  m_layer = addAction(QIcon(":/images/measure/layernorm.svg"), "Layer Mode");
  setLayerMode(true);
  connect(m_magnify, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxMeasureBar::curMagnifyChanged);
  connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxMeasureBar::curUnitChanged);
  connect(m_layer, &QAction::triggered, this, &OxMeasureBar::onLayerClicked);
}

void OxMeasureBar::setMagnifications(const QList<Calibration>& calibrations) {
  QSignalBlocker block(m_magnify);
  m_magnify->clear();
  m_magnify->addItem("NA");
  for (const Calibration& c : calibrations) m_magnify->addItem(c.magnification);
}

void OxMeasureBar::setMagnificationIndex(const int& index) { selectClamped(m_magnify, index); }

void OxMeasureBar::setUnitIndex(const int& index) { selectClamped(m_unit, index); }

void OxMeasureBar::setLayerMode(const bool& layer) {
  m_layerMode = layer;
  m_layer->setIcon(QIcon(layer ? ":/images/measure/layernorm.svg" : ":/images/measure/layerburn.svg"));
  m_layer->setToolTip(layer ? "Layer Mode" : "Burn Mode");
}

void OxMeasureBar::setShapeActionsEnabled(bool on) { m_layer->setEnabled(on); }

void OxMeasureBar::onLayerClicked() {
  setLayerMode(!m_layerMode);
  emit saveWithLayer(m_layerMode);
}
