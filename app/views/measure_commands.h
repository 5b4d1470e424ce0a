#pragma once
// The undo commands of the shape edits of one canvas. Each keeps the value
// before and after its edit and hands it to one operation of the canvas's
// shape editor (its measure manager), which changes the shape and posts the
// messages. A command that has taken shapes out of the editor's list holds
// them until it puts them back, and frees them when it is destroyed still
// holding them; no other command ever frees a shape.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUndoCommand>

class OxShape;

// The edits the undo commands apply to the shapes of one canvas, and what
// they read back; the canvas's measure manager implements them. Each edit
// ignores a null shape.
class OxShapeEditor {
 public:
  virtual int indexOf(OxShape* shape) const = 0;
  // The label offset the shape being dragged had before the drag.
  virtual QPointF savedLabelOffset() const = 0;

  virtual void insertShape(OxShape* s, int row) = 0;
  virtual void removeShape(OxShape* s) = 0;
  virtual void removeRows(QList<int> rows) = 0;
  virtual void removeAllShapes() = 0;
  virtual void restoreShapes(const QList<OxShape*>& list) = 0;
  virtual void setShapeColor(OxShape* s, const QColor& color) = 0;
  virtual void setShapeLabelOffset(OxShape* s, const QPointF& offset) = 0;
  virtual void setShapeLocked(OxShape* s, const bool& locked) = 0;
  virtual void setShapeName(OxShape* s, const QString& name) = 0;
  virtual void setShapePoints(OxShape* s, const QList<QPointF>& points) = 0;
  virtual void setShapeStyle(OxShape* s, const int& style) = 0;
  virtual void setShapeText(OxShape* s, const QString& text) = 0;
  virtual void setShapeVisible(OxShape* s, const bool& visible) = 0;
  virtual void setShapeWidth(OxShape* s, const int& width) = 0;

 protected:
  // Never deleted through the commands' pointer: the canvas owns it.
  ~OxShapeEditor() = default;
};

class OxCommand : public QUndoCommand {
 public:
  OxCommand(OxShapeEditor* manager, OxShape* shape, QUndoCommand* parent);
  OxCommand(OxShapeEditor* manager, const QList<OxShape*>& shapes, QUndoCommand* parent);
  ~OxCommand() override;
  int id() const override { return -1; }
  bool mergeWith(const QUndoCommand*) override { return false; }
  OxShape* target() const { return shape; }

 protected:
  // Whether the command's last step took its shapes out of the list.
  void setHolding(bool holding) { m_holding = holding; }

  OxShapeEditor* manager;
  OxShape* shape = nullptr;
  QList<OxShape*> shapes;

 private:
  bool m_holding = false;
};

class AddShapeCommand : public OxCommand {
 public:
  AddShapeCommand(OxShapeEditor* manager, OxShape* shape, QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;
};

class RemoveShapeCommand : public OxCommand {
 public:
  RemoveShapeCommand(OxShapeEditor* manager, const QList<OxShape*>& shapes, const QList<int>& rows,
                     QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;

 private:
  QList<int> m_rows;
};

class RemoveAllShapesCommand : public OxCommand {
 public:
  RemoveAllShapesCommand(OxShapeEditor* manager, const QList<OxShape*>& shapes, QUndoCommand* parent = nullptr);
  void undo() override;
  void redo() override;
};

// A command that sets one value of one shape: T is the value's type, and
// the setter the editor's operation that applies it.
template <typename T, void (OxShapeEditor::*Setter)(OxShape*, const T&)>
class OxSetCommand : public OxCommand {
 public:
  OxSetCommand(OxShapeEditor* manager, OxShape* shape, const T& before, const T& after, QUndoCommand* parent)
      : OxCommand(manager, shape, parent), m_before(before), m_after(after) {}
  void undo() override { (manager->*Setter)(shape, m_before); }
  void redo() override { (manager->*Setter)(shape, m_after); }

 private:
  T m_before;
  T m_after;
};

// The value before the edit is read from the shape (or, for the label
// offset, from the editor) when the command is made.
#define OX_DECLARE_SET_COMMAND(Name, T, Setter)                                                   \
  class Name : public OxSetCommand<T, &OxShapeEditor::Setter> {                                   \
   public:                                                                                        \
    Name(OxShapeEditor* manager, OxShape* shape, const T& after, QUndoCommand* parent = nullptr); \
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
