/*
 * Has the 3D elements below a set look up their visualisation parents again, with one entry point
 * for any set and a stricter one for geometrical sets.
 */
#include "KVOWoxVisuLifeManagement.h"

#include "KVOGofSetServices.h"
#include "KVOIDescendants.h"
#include "KVOIHYXTool.h"
#include "KVOIWoxVisuLife.h"

HRESULT KVOWoxVisuLifeManagement::RefreshFatherOfSetSubElement(const KVOISpecObject_var& set) {
  if (KVOGofSetServices::IsASet(set) != S_OK) return E_INVALIDARG;
  KVOIDescendants_var descendants(set);
  if (!descendants) return E_FAIL;
  KVOListValKVOISpecObject_var elements;
  descendants->GetAllChildren("KVOI3DGeometricalElement", elements);
  // Elements without a visualisation life are passed over, and the answer is still S_OK.
  for (int i = 1; i <= elements.Size(); ++i)
    if (KVOIWoxVisuLife_var life = elements[i].get()) life->RefreshVisuParent();
  return S_OK;
}

// An object with the interface must still pass the set test of the other method.
HRESULT KVOWoxVisuLifeManagement::RefreshFatherOfOrderedGeometricalSetSubElement(KVOBaseUnknown* object) {
  if (!KVOIHYXTool_var(object)) return E_INVALIDARG;
  return RefreshFatherOfSetSubElement(KVOISpecObject_var(object));
}
