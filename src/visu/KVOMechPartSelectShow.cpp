#include "KVOMechPartSelectShow.h"

#include "KVOIProduct.h"
#include "KVOIPrtPart.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartSelectShow, DataExtension, KVOExtISelectShow, "MechanicalPart")
KVO_TIE(KVOISelectShow, KVOMechPartSelectShow)

KVOBaseUnknown* KVOMechPartSelectShow::GetElement(KVOPathElement* path) {
  KVOBaseUnknown* part = GetImpl(0);
  if (!path) return part;
  if (path->SearchObject(KVOIProduct::ClassName())) {
    // In an assembly: a pick that ends on the part being edited is the part's.
    KVOBaseUnknown* leaf = path->GetLeafElement();
    if (KVOIPrtPart_var(leaf)) {
      if (!KVOZOLTServices::Editor()) return part;
      KVOPathElement active = KVOZOLTServices::UIActivePath();
      KVOBaseUnknown* activeLeaf = active.GetLeafElement();
      if (KVOIPrtPart_var(activeLeaf) && KVOWoxObjectQueries::Same(activeLeaf, part)) return part;
    }
  }
  if (!path->FindElement(part)) return part;
  if (KVOBaseUnknown* below = path->NextChildElement()) return below;
  // The part is the leaf: the product instance above it decides.
  path->FindElement(part);
  KVOISelectShow_var above(path->NextFatherElement());
  return above ? above->GetElement(path) : part;
}
