/*
 * Turns a removal aimed at the tree node into a removal in the model. The node object leads to its
 * external views through KVODocumentExternalViewsNavigObject::ExternalViewsOf, and the feature
 * behind those views goes into the list.
 */
#include "KVODocumentExternalViewsCCP.h"

#include "KVODocumentExternalViewsNavigObject.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_META(KVODocumentExternalViewsCCP, DataExtension, ObjectCCP_SPEC::MetaObject(),
                   &KVODocumentExternalViewsCCP::CreateItself, "levExternalViews_Rep")
KVO_TIE(KVOICutAndPastable, KVODocumentExternalViewsCCP)

KVOBaseUnknown* KVODocumentExternalViewsCCP::CreateItself() {
  return new KVODocumentExternalViewsCCP;
}

int KVODocumentExternalViewsCCP::BoundaryRemove(KVOListValKVOBaseUnknown_var& toFill,
                                                const KVOListValKVOBaseUnknown_var*, const KVOFormat*) {
  KVOIDocumentExternalViews_var views = KVODocumentExternalViewsNavigObject::ExternalViewsOf(GetImpl(0));
  // GetImpl is asked of the views, not of this extension, so their own feature is appended; if
  // either is null, toFill stays as it came.
  if (KVOISpecObject_var feature = views ? views->GetImpl(1) : nullptr)
    toFill.Append(KVOBaseUnknown_var(feature.get()));
  return 0;
}
