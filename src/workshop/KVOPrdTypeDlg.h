#pragma once
// The dialog that asks the user for the part number of a new part: a label and a text field in a frame,
// on the application's main window, with OK and Cancel, Cancel the default.
#include "KVODlgDialog.h"
#include "KVOInterface.h"

class KVODlgEditor;

class KVO_EXPORT KVOPrdTypeDlg : public KVODlgDialog {
 public:
  KVOPrdTypeDlg();
  ~KVOPrdTypeDlg() override;

  // Its texts are in the catalog named after it.
  KVOString GetResourceFilename(int level) const override;

  // The first line of the text field; empty without one.
  KVOUnicodeString GetPartNumber() const;

 private:
  KVODlgEditor* _editor;  // a child of the dialog, which owns it
};
