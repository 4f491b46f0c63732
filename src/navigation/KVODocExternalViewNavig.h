#pragma once
// A navigation that another library builds around a document's external views so that they can stand
// in a tree: texts and panels come from the external views themselves, children and activation from the
// object their representative stands for.
#include "KVOIDocumentExternalViews.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOString.h"

class KVOCommand;
class KVODialog;
class KVODlgFrame;
class KVOPathElement;

class KVO_EXPORT KVODocExternalViewNavig : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVODocExternalViewNavig(KVOIDocumentExternalViews_var views);
  ~KVODocExternalViewNavig() override;

  // Only a caller that holds the external views builds one: null.
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // Each null when what it asks does not answer.
  KVOCommand* Activate(KVOPathElement* path);
  KVODlgFrame* GetInPanelEditor();
  KVODlgFrame* GetPanelItem(KVODialog* father, KVOString name);
  KVOListValKVOUnicodeString* GetIdentificators();
  KVOListValKVOBaseUnknown_var* GetChildren();

 private:
  // What the held object's representative stands for, queried for I; null when any step fails.
  template <class I>
  KVOHandle<I> Represented() const;

  KVOIDocumentExternalViews_var _views;
};
