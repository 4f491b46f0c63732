#pragma once
// A notification of the dialog toolkit. Its kind is a late type under "KVODlgNotification", so agents
// and callbacks test it with IsAKindOf(kind) and IsA() gives the kind. The kinds of a control's value
// changes derive from ValueChanged, and the activations of buttons, items and list rows from Activate.
#include "KVONotification.h"

class KVODlgNotification : public KVONotification {
 public:
  static KVOMetaClass* MetaObject();
  static const char* ClassName() { return "KVODlgNotification"; }

  // The kinds the toolkit sends.
  static constexpr const char* OK = "KVODlgOKNotification";
  static constexpr const char* Cancel = "KVODlgCancelNotification";
  static constexpr const char* Apply = "KVODlgApplyNotification";
  static constexpr const char* Preview = "KVODlgPreviewNotification";
  static constexpr const char* WindowClose = "KVODlgWindowCloseNotification";
  static constexpr const char* Visibility = "KVODlgVisibilityNotification";
  static constexpr const char* Activate = "KVODlgActivateNotification";
  static constexpr const char* PushButtonActivate = "KVODlgPushBActivateNotification";
  static constexpr const char* MenuItemActivate = "KVODlgMenuIActivateNotification";
  static constexpr const char* ListActivate = "KVODlgListActivateNotification";
  static constexpr const char* ValueChanged = "KVODlgValueChangedNotification";
  static constexpr const char* ListSelect = "KVODlgListSelectNotification";
  static constexpr const char* CheckStateChange = "KVODlgCheckStateChangeNotification";
  static constexpr const char* RadioSelect = "KVODlgRadioSelectNotification";
  static constexpr const char* ComboSelect = "KVODlgComboSelectNotification";
  static constexpr const char* ComboDrop = "KVODlgComboDropNotification";
  static constexpr const char* ComboModify = "KVODlgComboModifyNotification";
  static constexpr const char* EditorModify = "KVODlgEditorModifyNotification";

  // An unknown kind becomes a late type directly under KVODlgNotification.
  explicit KVODlgNotification(const char* kind);
  ~KVODlgNotification() override = default;

  KVOMetaClass* GetMetaObject() const override { return _kind; }

 private:
  KVOMetaClass* _kind;
};
