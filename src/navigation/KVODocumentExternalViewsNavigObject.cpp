/*
 * Answers the tree's questions about one node by going from the node object to the external views
 * it represents, afresh on each call, because no result is kept. ExternalViewsOf starts from the
 * node and serves Activate and GetChildren; OfDocument starts from the document and needs no node.
 * Both give a null handle when a step fails, which Activate turns into a null command and
 * GetChildren into an empty list.
 */
#include "KVODocumentExternalViewsNavigObject.h"

#include <memory>

#include "KVOCommand.h"
#include "KVODocument.h"
#include "KVOIDocRoots.h"
#include "KVOIEdit.h"
#include "KVOIExtendable.h"
#include "KVOIIcon.h"
#include "KVOINavigateObject.h"
#include "KVOIRepresentative.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_META(KVODocumentExternalViewsNavigObject, DataExtension, KVOBaseUnknown::MetaObject(),
                   &KVODocumentExternalViewsNavigObject::CreateItself, "levExternalViews_Rep")
KVO_TIE(KVOIEdit, KVODocumentExternalViewsNavigObject)
KVO_TIE(KVOINavigateObject, KVODocumentExternalViewsNavigObject)
KVO_TIE(KVOIRedrawEvent, KVODocumentExternalViewsNavigObject)
KVO_TIE(KVOIIcon, KVODocumentExternalViewsNavigObject)

KVODocumentExternalViewsNavigObject::KVODocumentExternalViewsNavigObject() = default;
KVODocumentExternalViewsNavigObject::~KVODocumentExternalViewsNavigObject() = default;

KVOBaseUnknown* KVODocumentExternalViewsNavigObject::CreateItself() {
  return new KVODocumentExternalViewsNavigObject;
}

KVOIDocumentExternalViews_var KVODocumentExternalViewsNavigObject::ExternalViewsOf(
    KVOBaseUnknown* nodeObject) {
  KVOIDocumentExternalViews_var views;
  KVOIRepresentative_var representative(nodeObject);
  void* out = nullptr;
  // out is read only after a successful query, so a failure leaves views null.
  if (representative && SUCCEEDED(representative->QueryRepresented(IID_KVOIDocumentExternalViews, &out)))
    views.Attach(static_cast<KVOIDocumentExternalViews*>(out));  // the query's reference
  return views;
}

KVOIDocumentExternalViews_var KVODocumentExternalViewsNavigObject::OfDocument(KVODocument* document) {
  KVOIDocumentExternalViews_var views;
  KVOIDocRoots_var roots(document);
  std::unique_ptr<KVOListValKVOBaseUnknown_var> list(roots ? roots->GiveDocRoots() : nullptr);
  // These lists count from 1, so [1] is the first root; an empty list gives a null root instead of
  // a bad index.
  KVOIExtendable_var root(list && list->Size() ? (*list)[1].get() : nullptr);
  void* out = nullptr;
  if (root && SUCCEEDED(root->GetExtension(IID_KVOIDocumentExternalViews, &out)))
    views.Attach(static_cast<KVOIDocumentExternalViews*>(out));  // the extension's reference
  return views;
}

KVOCommand* KVODocumentExternalViewsNavigObject::Activate(KVOPathElement* path) {
  if (!path) return nullptr;
  KVOIDocumentExternalViews_var views = ExternalViewsOf(GetImpl(0));
  KVOIEdit_var edit(views ? views->GetImpl(1) : nullptr);
  if (!edit) return nullptr;
  // The walk starts at the leaf, so the first element it gives is the node itself. That one is
  // swapped for the edit interface: root/part/node becomes root/part/edit. A path that gives no
  // leaf just gains the edit interface.
  path->InitToLeafElement();
  if (KVOBaseUnknown* leaf = path->NextFatherElement()) path->RemoveElement(leaf);
  path->AddChildElement(edit.get());
  return edit->Activate(path);
}

KVOListValKVOUnicodeString* KVODocumentExternalViewsNavigObject::GetIdentificators() {
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(KVOUnicodeString("External Views"));
  return texts;
}

KVOListValKVOBaseUnknown_var* KVODocumentExternalViewsNavigObject::GetChildren() {
  // Made before anything can fail, so there is a list to return on every path; the caller deletes
  // it.
  auto* children = new KVOListValKVOBaseUnknown_var;
  if (KVOIDocumentExternalViews_var views = ExternalViewsOf(GetImpl(0))) {
    // The views are gathered in a list of their own, so a failed GetExternalViews adds nothing to
    // children.
    KVOListValKVOBaseUnknown_var list;
    if (SUCCEEDED(views->GetExternalViews(list))) children->Append(list);
  }
  return children;
}

HRESULT KVODocumentExternalViewsNavigObject::GetIconName(KVOUnicodeString& name) {
  name = "I_ExternalView";
  return S_OK;
}
