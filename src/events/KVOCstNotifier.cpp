/*
 * Redraws the body that holds a deleted constraint, then runs the base reaction; the father is
 * looked up first, while the constraint is still attached to it.
 */
#include "KVOCstNotifier.h"

#include "KVOIBasicTool.h"
#include "KVOIRedrawEvent.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOCstNotifier, CodeExtension, KVOMechFeatNotifier, "ConstraintPRT")
KVO_TIE(KVOIQXNotifier, KVOCstNotifier)

HRESULT KVOCstNotifier::IAmDeleted() {
  KVOISpecObject_var father = KVOWoxObjectQueries::FatherOf(Feature());
  KVOBaseUnknown* holder = father ? father->GetImpl(1) : nullptr;
  if (holder && KVOIBasicTool_var(holder))
    if (KVOIRedrawEvent_var redraw = holder) redraw->Redraw();
  return KVOMechFeatNotifier::IAmDeleted();
}
