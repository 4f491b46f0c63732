/*
 * Turns the listed descendants of a mechanical element into its tree children, passing each
 * through its navigation filter when it has one; an element without the descendants interface gets
 * an empty list.
 */
#include "KVOMechaElemNavigObject.h"

#include "KVOINavigateFilter.h"
#include "KVOINewDescendants.h"

KVO_IMPLEMENT_EXTENSION(KVOMechaElemNavigObject, DataExtension, KVOPrtGraphNavig, "MechanicalElement")
KVO_BOA(KVOINavigateObject, KVOMechaElemNavigObject)

KVOListValKVOBaseUnknown_var* KVOMechaElemNavigObject::GetChildren() {
  auto* children = new KVOListValKVOBaseUnknown_var;
  KVOINewDescendants_var descendants(Navigated());
  KVOListValKVOISpecObject_var features;
  if (descendants) descendants->GetListedDescendants("_FtrList", "KVOISpecObject", features);
  for (const KVOISpecObject_var& feature : features) {
    KVOINavigateFilter_var filter(feature.get());
    // A feature without a filter is shown; the filter can only take features away.
    if (!filter || filter->IsShownUnder(this)) children->Append(KVOBaseUnknown_var(feature.get()));
  }
  return children;
}
