/*
 * Walks the features of the document's part container and appends those that pass the interface
 * test. A document without that container gives E_FAIL, while one without links gives S_OK and
 * appends nothing.
 */
#include "KVODocExternalLinks.h"

#include "KVODocument.h"
#include "KVOISynchronize.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_EXTENSION(KVODocExternalLinks, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIExternalLinks, KVODocExternalLinks)

HRESULT KVODocExternalLinks::ListLinks(KVOListValKVOBaseUnknown_var& links) {
  auto* document = dynamic_cast<KVODocument*>(ExtendedObject());
  KVOSpecContainer* spec = document ? document->GetSpecContainerImpl() : nullptr;
  if (!spec) return E_FAIL;
  for (KVOSpecFeature* f : spec->FeaturesInModelOrder())
    if (KVOISynchronize_var(static_cast<KVOISpecObject*>(f)))
      links.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return S_OK;
}
