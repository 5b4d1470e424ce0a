#include "measure_commands.h"

#include "measure/shape.h"

OxCommand::OxCommand(OxShapeEditor* m, OxShape* s, QUndoCommand* parent) : QUndoCommand(parent), manager(m), shape(s) {}

OxCommand::OxCommand(OxShapeEditor* m, const QList<OxShape*>& list, QUndoCommand* parent)
    : QUndoCommand(parent), manager(m), shapes(list) {}

// Frees only what this command took out of the list and what is still out
// of it, so no shape is freed twice or left without an owner.
OxCommand::~OxCommand() {
  if (!m_holding) return;
  QList<OxShape*> held = shapes;
  if (shape) held.append(shape);
  for (OxShape* s : held)
    if (manager->indexOf(s) < 0) delete s;
}

AddShapeCommand::AddShapeCommand(OxShapeEditor* m, OxShape* s, QUndoCommand* parent) : OxCommand(m, s, parent) {}

void AddShapeCommand::redo() {
  manager->insertShape(shape, -1);
  setHolding(false);
}

void AddShapeCommand::undo() {
  manager->removeShape(shape);
  setHolding(true);
}

RemoveShapeCommand::RemoveShapeCommand(OxShapeEditor* m, const QList<OxShape*>& list, const QList<int>& rows,
                                       QUndoCommand* parent)
    : OxCommand(m, list, parent), m_rows(rows) {}

void RemoveShapeCommand::redo() {
  manager->removeRows(m_rows);
  setHolding(true);
}

void RemoveShapeCommand::undo() {
  for (int i = 0; i < shapes.size() && i < m_rows.size(); ++i) manager->insertShape(shapes[i], m_rows[i]);
  setHolding(false);
}

RemoveAllShapesCommand::RemoveAllShapesCommand(OxShapeEditor* m, const QList<OxShape*>& list, QUndoCommand* parent)
    : OxCommand(m, list, parent) {}

void RemoveAllShapesCommand::redo() {
  manager->removeAllShapes();
  setHolding(true);
}

void RemoveAllShapesCommand::undo() {
  manager->restoreShapes(shapes);
  setHolding(false);
}

#define OX_DEFINE_SET_COMMAND(Name, T, before)                                   \
  Name::Name(OxShapeEditor* m, OxShape* s, const T& after, QUndoCommand* parent) \
      : OxSetCommand(m, s, s ? T(before) : T(), after, parent) {}

OX_DEFINE_SET_COMMAND(SetColorCommand, QColor, s->penColor)
OX_DEFINE_SET_COMMAND(SetLabelDiffCommand, QPointF, m->savedLabelOffset())
OX_DEFINE_SET_COMMAND(SetLockCommand, bool, s->locked)
OX_DEFINE_SET_COMMAND(SetNameCommand, QString, s->name)
OX_DEFINE_SET_COMMAND(SetPtsCommand, QList<QPointF>, s->savedPoints)
OX_DEFINE_SET_COMMAND(SetStyleCommand, int, s->penStyle)
OX_DEFINE_SET_COMMAND(SetTextCommand, QString, s->text())
OX_DEFINE_SET_COMMAND(SetVisibleCommand, bool, s->visible)
OX_DEFINE_SET_COMMAND(SetWidthCommand, int, s->penWidth)

#undef OX_DEFINE_SET_COMMAND
