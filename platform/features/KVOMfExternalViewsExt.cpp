/*
 * Reads the views and the tree node object of a document from two attributes.
 */
#include "KVOMfExternalViewsExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfExternalViewsExt, CodeExtension, KVOBaseUnknown, "ExternalViews")
KVO_BOA(KVOIDocumentExternalViews, KVOMfExternalViewsExt)

HRESULT KVOMfExternalViewsExt::GetExternalViews(KVOListValKVOBaseUnknown_var& views) {
  // Views are added to what the list already holds.
  for (KVOSpecFeature* view : Feature()->GetFeatureListAttr("Views"))
    views.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(view)));
  return S_OK;
}

HRESULT KVOMfExternalViewsExt::GetNodeObject(KVOBaseUnknown** node) {
  // On success the caller owns one reference to the node.
  return QueryFeature(Feature()->GetFeatureAttr("Representative"), IID_KVOBaseUnknown,
                      reinterpret_cast<void**>(node));
}
