#pragma once
// The panel that shows a body being inserted into another, named by the boolean operation that will
// join them, or a plain reorder without one. Other libraries' move commands open it and fill the texts.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"

class KVODlgCheckButton;
class KVODlgEditor;

class KVO_EXPORT KVOPrtMergFeat : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  enum OpInt { None = 0, Assemble = 1, Intersect = 2, Remove = 3, Add = 4 };

  // The operation's name, matched exactly ("ASSEMBLE", "INTERSECT", "REMOVE", "ADD"); any other is None.
  explicit KVOPrtMergFeat(const KVOString& operation);
  ~KVOPrtMergFeat() override;

  // Builds and shows the panel on the moved element's text; the flag is kept as 1 when given 1, else 0.
  void InitPanel(const KVOUnicodeString& movedElement, int flag);
  // Appends a line to the location field.
  void SetLoc(const KVOUnicodeString& location);
  OpInt Operation() const { return _operation; }
  int GetFlag() const { return _flag; }
  // Offered only for a plain reorder while children may be moved along; null otherwise.
  KVODlgCheckButton* GetCheckChildren() const { return _checkChildren; }
  void EditObjects(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

 private:
  KVODlgEditor* _moved = nullptr;
  KVODlgEditor* _location = nullptr;
  KVODlgCheckButton* _checkChildren = nullptr;
  int _flag = 0;
  OpInt _operation = None;
};
