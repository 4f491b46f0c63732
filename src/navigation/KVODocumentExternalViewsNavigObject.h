#pragma once
// The "External Views" node of the specification tree: the navigation of the object that stands in the
// tree for a document's external views (its representative). Its children are the views; activating it
// starts the edition of the external views on the path, rewritten to end at their edit interface.
#include "KVOIDocumentExternalViews.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVORedrawObject.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOCommand;
class KVODocument;
class KVODialog;
class KVODlgFrame;
class KVOPathElement;

class KVO_EXPORT KVODocumentExternalViewsNavigObject : public KVORedrawObject {
  KVO_DECLARE_CLASS
 public:
  KVODocumentExternalViewsNavigObject();
  ~KVODocumentExternalViewsNavigObject() override;

  static KVOBaseUnknown* CreateItself();

  // The external views the node object stands for, or null.
  static KVOIDocumentExternalViews_var ExternalViewsOf(KVOBaseUnknown* nodeObject);
  // The external views that extend the document's first root, or null.
  static KVOIDocumentExternalViews_var OfDocument(KVODocument* document);

  // KVOIEdit: null without a path or without the external views' edit interface; the path is rewritten
  // only once that interface is found.
  KVOCommand* Activate(KVOPathElement* path);
  KVODlgFrame* GetInPanelEditor() { return nullptr; }
  KVODlgFrame* GetPanelItem(KVODialog*, KVOString) { return nullptr; }
  // KVOINavigateObject: "External Views", and the views in their order (empty, never null, when they
  // cannot be reached).
  KVOListValKVOUnicodeString* GetIdentificators();
  KVOListValKVOBaseUnknown_var* GetChildren();
  // KVOIIcon: "I_ExternalView", which cannot be changed (the change is accepted and ignored).
  HRESULT GetIconName(KVOUnicodeString& name);
  HRESULT SetIconName(const KVOUnicodeString&) { return S_OK; }
};
