#pragma once
// The non-modal panel that lists the features an update left in error, indented by depth, with their
// diagnosis. The selected rows are highlighted and their errors displayed; the buttons edit,
// deactivate, isolate, delete or upgrade them, each as the selection allows, and the contextual menu
// offers the tree and view commands. In a comparison window the selected feature is previewed on both
// sides. The update command selector makes it, hides it and destroys it.
#include "KVOFrmDialog.h"
#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOPathElement.h"
#include "KVOUpdateComparisonPreview.h"
#include "KVOWoxFilter.h"
#include "KVOZOLTForHL.h"

class KVOCSO;
class KVOHSO;
class KVOISO;
class KVODlgCheckButton;
class KVODlgContextualMenu;
class KVODlgEditor;
class KVODlgMultiList;
class KVODlgPushButton;
class KVOCommandHeader;
class KVOUpdateUI;

class KVO_EXPORT KVOPrtUpdatePanErr : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  explicit KVOPrtUpdatePanErr(KVOUpdateUI* driver);
  ~KVOPrtUpdatePanErr() override;

  KVOString GetResourceFilename(int level) const override;
  // Empties the current selection, ends the error displays of the selection and hides the panel.
  void HidePanel();

  // Edit's step on the selected path: a B-Rep element supported by a sketch but held by another
  // feature loses the element above it (the sketch it is shown below), which is not what is edited.
  static void TrimSketchSupport(KVOPathElement& path);

  // The width the next panel's diagnosis editor opens with.
  static int GetTextWidth() { return _textWidth; }
  static void SetTextWidth(int width) { _textWidth = width; }

 private:
  void Fill();
  // The selection step: takes the list's selected rows, displays their errors, and sets the buttons.
  void Select(bool preview);
  void Edit();
  void Delete();
  void Deactivate();
  void Isolate();
  void Upgrade();
  void Close();
  void EnableButtons(int edit, int deactivate, int isolate, int remove);
  void EndErrorDisplays();
  // The objects the representatives stand for (the representatives themselves when they stand for none).
  KVOListValKVOBaseUnknown_var Represented() const;
  // Gives the frame its selector back, then empties the selection sets and highlights the objects.
  void LeaveWith(const KVOListValKVOBaseUnknown_var& highlighted);
  // Starts the header's command with the argument, then puts the header's own argument back.
  static void StartWithArgument(KVOCommandHeader* header, const char* argument);
  void StoreTextWidth();
  void ResetPreviews();
  void Preview(const KVOBaseUnknown_var& feature);
  // The current editor's sets for the side the panel's features are on; null without an editor.
  static bool EditorSets(KVOUpdateComparisonPreview::Sets& sets);
  KVOUpdateComparisonPreview::Sets OtherSide() const;

  void OnClose(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnSelect(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnActivateRow(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnMenu(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnEdit(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnDelete(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnDeactivate(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnIsolate(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnUpgrade(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnUndoStarted(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                     KVOSubscriberData data, KVOCallback callback);

  KVOPathElement _path;
  KVOZOLTForHL _highlighter{KVOZOLTForHL::HSO};
  KVOClassHandle<KVOUpdateUI> _driver;
  KVODlgMultiList* _list = nullptr;
  KVODlgEditor* _editor = nullptr;
  KVODlgPushButton* _edit = nullptr;
  KVODlgPushButton* _inactive = nullptr;
  KVODlgPushButton* _isolate = nullptr;
  KVODlgPushButton* _delete = nullptr;
  KVODlgPushButton* _upgrade = nullptr;
  KVODlgCheckButton* _upgradeAll = nullptr;
  KVODlgContextualMenu* _menu = nullptr;
  KVOListValKVOBaseUnknown_var _representatives;
  KVOListValKVOBaseUnknown_var _errorFeatures;
  KVOListValKVOBaseUnknown_var _selection;
  KVOWoxFilter _filter;
  // The filter keeps the address of the identifiers it is given.
  IID _functionalBody{};
  KVOBaseUnknown_var _comparison;
  // The comparison window's other side, held: the window may go before the panel.
  KVOClassHandle<KVOCSO> _otherCSO;
  KVOClassHandle<KVOHSO> _otherHSO;
  KVOClassHandle<KVOISO> _otherISO;
  int _menuToggle = 0;
  KVOBaseUnknown_WR _undo;

  static int _textWidth;
};
