/*
 * Ignores the path and whatever the caller's variables held: both outputs are overwritten, and
 * S_OK comes with a null element.
 */
#include "KVOEMechaElemSelectShow.h"

KVO_IMPLEMENT_EXTENSION(KVOEMechaElemSelectShow, DataExtension, KVOExtISelectShow, "MechanicalElement",
                        "MechanicalSet")
KVO_TIE(KVOISelectShow, KVOEMechaElemSelectShow)

HRESULT KVOEMechaElemSelectShow::GetElementForHideShow(KVOPathElement*, KVOBaseUnknown*& element, int& flag) {
  element = nullptr;
  flag = 0;
  return S_OK;
}
