#include "KVOWoxAnnotationManager.h"

#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOUILevelManager.h"
#include "KVOZOLTVisuInternalServices.h"

namespace {
HRESULT DescendantsAnswering(const KVOBaseUnknown_var& feature, const char* interfaceName,
                             KVOListValKVOBaseUnknown_var& found) {
  found.RemoveAll();
  KVOIDescendants_var descendants(feature);
  if (!descendants) return E_FAIL;
  KVOListValKVOISpecObject_var all;
  descendants->GetAllChildren(interfaceName, all);
  for (int i = 1; i <= all.Size(); ++i)
    if (all[i]) found.Append(KVOBaseUnknown_var(all[i].get()));
  return S_OK;
}
}  // namespace

HRESULT KVOWoxAnnotationManager::GetDimensionStyles(const KVOBaseUnknown_var& feature,
                                                    KVOListValKVOBaseUnknown_var& styles) {
  if (FAILED(DescendantsAnswering(feature, "KVOIDimDimensionStyle", styles))) return E_FAIL;
  if (KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN)) return S_OK;
  for (int i = styles.Size(); i >= 1; --i)
    if (!KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(styles[i])))
      styles.RemovePosition(i);
  return S_OK;
}

HRESULT KVOWoxAnnotationManager::GetGraphicalAnnotations(const KVOBaseUnknown_var& feature,
                                                         KVOListValKVOBaseUnknown_var& annotations) {
  return DescendantsAnswering(feature, "KVOIDimGraphicalAnnotation", annotations);
}
