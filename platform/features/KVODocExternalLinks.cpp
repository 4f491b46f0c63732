#include "KVODocExternalLinks.h"

#include <vector>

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
  // Depth first without recursion, each feature before its children.
  std::vector<KVOSpecFeature*> stack(spec->GetRoots().rbegin(), spec->GetRoots().rend());
  while (!stack.empty()) {
    KVOSpecFeature* f = stack.back();
    stack.pop_back();
    KVOBaseUnknown* object = static_cast<KVOISpecObject*>(f);
    if (KVOISynchronize_var(object)) links.Append(KVOBaseUnknown_var(object));
    stack.insert(stack.end(), f->GetChildren().rbegin(), f->GetChildren().rend());
  }
  return S_OK;
}
