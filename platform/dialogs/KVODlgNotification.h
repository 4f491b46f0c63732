#pragma once
// A notification of the dialog toolkit. Its kind is a late type under "KVODlgNotification", so agents
// and callbacks test it with IsAKindOf(kind) and IsA() gives the kind.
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
  static constexpr const char* Activate = "KVODlgActivateNotification";
  static constexpr const char* ValueChanged = "KVODlgValueChangedNotification";

  explicit KVODlgNotification(const char* kind);
  ~KVODlgNotification() override = default;

  KVOMetaClass* GetMetaObject() const override { return _kind; }

 private:
  KVOMetaClass* _kind;
};
