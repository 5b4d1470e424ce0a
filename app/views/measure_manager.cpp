#include "measure_manager.h"

const CanvasGeometry OxMeasureManager::kNoGeometry;

OxMeasureManager::OxMeasureManager(QObject* parent) : QObject(parent) {}

void OxMeasureManager::setTool(int tool) {
  m_tool = tool;
  m_stage = (tool == 23 || tool == 24) ? 2 : 0;
  if (tool == 1) emit postMeasureMsg(eMMsg(3));
}

void OxMeasureManager::requestUpdate() { emit postMeasureMsg(eMMsg(1), 0); }

void OxMeasureManager::resetShapes() { m_undoStack.clear(); }

void OxMeasureManager::deleteSelectedShapes() {}

void OxMeasureManager::moveSelectedShapes(int direction, int step) {
  (void)direction;
  (void)step;
}

void OxMeasureManager::paint(QPainter* painter) { (void)painter; }

// Without shapes there is nothing to pick, drag or draw.
void OxMeasureManager::mousePressEvent(QMouseEvent*, const QPointF&) {}
void OxMeasureManager::mouseMoveEvent(const QPointF&) {}
void OxMeasureManager::mouseReleaseEvent(QMouseEvent*, const QPointF&) {}
bool OxMeasureManager::mouseDoubleClickEvent(QMouseEvent*, const QPointF&) { return false; }
