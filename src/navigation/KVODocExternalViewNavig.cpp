/*
 * Serves a tree node's edition and navigation requests by forwarding them. The panel and
 * identifier methods query the held external views directly, while Activate and GetChildren go
 * through Represented to reach the object behind them. No answer is cached, so each call repeats
 * its queries.
 */
#include "KVODocExternalViewNavig.h"

#include "KVOIEdit.h"
#include "KVOIExtension.h"
#include "KVOINavigateObject.h"
#include "KVOIRepresentative.h"

KVO_IMPLEMENT_META(KVODocExternalViewNavig, Implementation, KVOBaseUnknown::MetaObject(),
                   &KVODocExternalViewNavig::CreateItself)
KVO_TIE(KVOIEdit, KVODocExternalViewNavig)
KVO_TIE(KVOINavigateObject, KVODocExternalViewNavig)

KVODocExternalViewNavig::KVODocExternalViewNavig(KVOIDocumentExternalViews_var views)
    : _views(std::move(views)) {}

KVODocExternalViewNavig::~KVODocExternalViewNavig() = default;

template <class I>
KVOHandle<I> KVODocExternalViewNavig::Represented() const {
  // Stays null until the last query succeeds, so every early return hands back an empty handle.
  KVOHandle<I> result;
  KVOIExtension_var extension(_views.get());
  // Shared by both queries: the first reference is attached to its handle before the second query
  // overwrites the pointer.
  void* out = nullptr;
  if (!extension || FAILED(extension->QueryRepresentative(IID_KVOIRepresentative, &out, 1))) return result;
  KVOIRepresentative_var representative;
  representative.Attach(static_cast<KVOIRepresentative*>(out));  // the query's reference
  if (SUCCEEDED(representative->QueryRepresented(I::ClassId(), &out)))
    result.Attach(static_cast<I*>(out));  // the query's reference
  return result;
}

KVOCommand* KVODocExternalViewNavig::Activate(KVOPathElement* path) {
  KVOIEdit_var edit = Represented<KVOIEdit>();
  return edit ? edit->Activate(path) : nullptr;
}

KVODlgFrame* KVODocExternalViewNavig::GetInPanelEditor() {
  KVOIEdit_var edit(_views.get());
  return edit ? edit->GetInPanelEditor() : nullptr;
}

KVODlgFrame* KVODocExternalViewNavig::GetPanelItem(KVODialog* father, KVOString name) {
  KVOIEdit_var edit(_views.get());
  return edit ? edit->GetPanelItem(father, name) : nullptr;
}

KVOListValKVOUnicodeString* KVODocExternalViewNavig::GetIdentificators() {
  KVOINavigateObject_var navigation(_views.get());
  return navigation ? navigation->GetIdentificators() : nullptr;
}

KVOListValKVOBaseUnknown_var* KVODocExternalViewNavig::GetChildren() {
  // Null here covers both a failed step in Represented and an object without navigation.
  KVOINavigateObject_var navigation = Represented<KVOINavigateObject>();
  return navigation ? navigation->GetChildren() : nullptr;
}
