/*
 * Reaches the document through the part's linkable side, asks it for its fast visualisation, and
 * hands that the part's feature container to fill.
 */
#include "KVOPrtShapePreInit.h"

#include "KVODocument.h"
#include "KVOIContainer.h"
#include "KVOILinkableObject.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIQXFastVisualization.h"
#include "KVOISpecObject.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtShapePreInit, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIPrdVisuPreInit, KVOPrtShapePreInit)

int KVOPrtShapePreInit::PreInit(int) {
  if (_preInitialised) return 1;
  // Set before the work starts, so a first call that fails below with 0 is not tried again: the
  // next call stops at the test above.
  _preInitialised = 1;
  KVOILinkableObject_var linkable(GetImpl(0));
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document || document->IsUnderRemoval()) return 0;
  KVOIQXFastVisualization_var fast(static_cast<KVOBaseUnknown*>(static_cast<KVOIProviders*>(document)));
  if (!fast) return 0;
  KVOISpecObject_var part(GetImpl(0));
  KVOBaseUnknown_var container;
  if (part) container.Attach(part->GetFeatContainer());  // handed over with one reference
  return fast->LoadAndMapCache(KVOBaseUnknown_var(container.get())) == S_OK ? 1 : 0;
}
