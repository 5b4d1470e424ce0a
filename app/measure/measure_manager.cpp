/*
 * Selecting a tool also resets the drawing stage, and listeners learn of tool 1 and of update
 * requests through postMeasureMsg, with codes 3 and 1.
 */
#include "measure_manager.h"

OxMeasureManager::OxMeasureManager(QObject* parent) : QObject(parent) {}

void OxMeasureManager::setTool(int tool) {
  m_tool = tool;
  m_stage = (tool == 23 || tool == 24) ? 2 : 0;
  // Tool and stage are set before the signal, so a directly connected slot reads the new values.
  if (tool == 1) emit postMeasureMsg(eMMsg(3), 0, 0);
}

void OxMeasureManager::requestUpdate() { emit postMeasureMsg(eMMsg(1), 0, 0); }

void OxMeasureManager::resetShapes() { m_undoStack.clear(); }

void OxMeasureManager::deleteSelectedShapes() {}

void OxMeasureManager::moveSelectedShapes(int direction, int step) {
  (void)direction;
  (void)step;
}

void OxMeasureManager::paint(QPainter* painter) { (void)painter; }
