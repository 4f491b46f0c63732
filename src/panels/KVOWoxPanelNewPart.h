#pragma once
// The panel that names a new part before its window opens and, when asked for, offers the creation
// options of a new part: hybrid design, a geometrical set, an ordered geometrical set, and whether to show
// the panel again. OK writes the options back to the part-infrastructure settings, adapts the new part's
// bodies and sets to them and opens the window under the name; Cancel or closing the panel gives the new
// document up. The panel ends itself once closed.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"

class KVODlgCheckButton;
class KVODlgEditor;
class KVODocument;
class KVOFrmEditor;
class KVOPartEdit;

class KVO_EXPORT KVOWoxPanelNewPart : public KVOFrmDialog {
 public:
  KVOWoxPanelNewPart(KVOPartEdit* documentEdit, KVOFrmEditor* editor, KVODocument* document, int options);
  ~KVOWoxPanelNewPart() override;

  // The panel's texts are in the catalog named after it.
  KVOString GetResourceFilename(int level) const override;

  // The rule for the name of a new part or shape, which becomes its file name with the suffix: not empty,
  // neither ':' nor '!', and a file name of its own ("..", '/', '\\' and control characters are not).
  static bool IsAcceptedName(const KVOUnicodeString& name, const char* suffix);
  // The box that tells the user a name was refused.
  static void TellRefusedName();
  // The new document given up, as Cancel or closing a name panel does, and the panel closed for good.
  static void GiveUp(KVODialog* panel, KVODocument* document);

  int GetOptions() const { return _options; }

  void OnOK(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnCancel(KVOCommand*, KVONotification*, KVOCommandClientData);
  void OnHybridModified(KVOCommand*, KVONotification*, KVOCommandClientData);

 private:
  void BuildOptions(KVODialog* frame);
  void ReadSettings();
  // Writes the options to the settings and adapts the part; false when the settings cannot be reached.
  bool ApplyOptions();
  void Close();

  KVOPartEdit* _documentEdit;
  KVOFrmEditor* _editor;
  KVODlgEditor* _nameEditor = nullptr;
  KVODocument* _document;
  unsigned char _options;
  KVODlgCheckButton* _openBody = nullptr;
  KVODlgCheckButton* _orderedSet = nullptr;
  KVODlgCheckButton* _displayPanel = nullptr;
  KVODlgCheckButton* _hybridBody = nullptr;
};
