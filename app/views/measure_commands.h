#pragma once
// The undo commands of the shape edits of one canvas. Each keeps the value
// before and after its edit and hands it to one operation of the manager,
// which changes the shape and posts the messages. A command that has taken
// shapes out of the manager's list holds them until it puts them back, and
// frees them when it is destroyed still holding them; no other command ever
// frees a shape.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

#include "measure_manager.h"

class OxCommand : public QUndoCommand {
 public:
  OxCommand(OxMeasureManager* manager, OxShape* shape, QUndoCommand* parent);
  OxCommand(OxMeasureManager* manager, const QList<OxShape*>& shapes, QUndoCommand* parent);
  ~OxCommand() override;
  int id() const override { return -1; }
  bool mergeWith(const QUndoCommand*) override { return false; }
  OxShape* target() const { return shape; }

 protected:
  // Whether the command's last step took its shapes out of the list.
  void setHolding(bool holding) { m_holding = holding; }

  OxMeasureManager* manager;
  OxShape* shape = nullptr;
  QList<OxShape*> shapes;

 private:
  bool m_holding = false;
};

class AddShapeCommand : public OxCommand {
 public:
  AddShapeCommand(OxMeasureManager* manager, OxShape* shape, QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;
};

class RemoveShapeCommand : public OxCommand {
 public:
  RemoveShapeCommand(OxMeasureManager* manager, const QList<OxShape*>& shapes,
                     const QList<int>& rows, QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;

 private:
  QList<int> m_rows;
};

class RemoveAllShapesCommand : public OxCommand {
 public:
  RemoveAllShapesCommand(OxMeasureManager* manager, const QList<OxShape*>& shapes,
                         QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;
};

// A command that sets one value of one shape: T is the value's type, and
// the setter the manager's operation that applies it.
template <typename T, void (OxMeasureManager::*Setter)(OxShape*, const T&)>
class OxSetCommand : public OxCommand {
 public:
  OxSetCommand(OxMeasureManager* manager, OxShape* shape, const T& before, const T& after,
               QUndoCommand* parent)
      : OxCommand(manager, shape, parent), m_before(before), m_after(after) {}
  void undo() override { (manager->*Setter)(shape, m_before); }
  void redo() override { (manager->*Setter)(shape, m_after); }

 private:
  T m_before;
  T m_after;
};

// The value before the edit is read from the shape (or, for the label
// offset, from the manager) when the command is made.
#define OX_DECLARE_SET_COMMAND(Name, T, Setter)                                      \
  class Name : public OxSetCommand<T, &OxMeasureManager::Setter> {                   \
   public:                                                                           \
    Name(OxMeasureManager* manager, OxShape* shape, const T& after,                  \
         QUndoCommand* parent = nullptr);                                            \
  };

OX_DECLARE_SET_COMMAND(SetColorCommand, QColor, setShapeColor)
OX_DECLARE_SET_COMMAND(SetLabelDiffCommand, QPointF, setShapeLabelOffset)
OX_DECLARE_SET_COMMAND(SetLockCommand, bool, setShapeLocked)
OX_DECLARE_SET_COMMAND(SetNameCommand, QString, setShapeName)
OX_DECLARE_SET_COMMAND(SetPtsCommand, QList<QPointF>, setShapePoints)
OX_DECLARE_SET_COMMAND(SetStyleCommand, int, setShapeStyle)
OX_DECLARE_SET_COMMAND(SetTextCommand, QString, setShapeText)
OX_DECLARE_SET_COMMAND(SetVisibleCommand, bool, setShapeVisible)
OX_DECLARE_SET_COMMAND(SetWidthCommand, int, setShapeWidth)

#undef OX_DECLARE_SET_COMMAND
