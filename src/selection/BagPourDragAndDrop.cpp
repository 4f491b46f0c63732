/*
 * Places a dragged rep by putting it under a bag that carries the drop matrix, so the rep's own
 * placement stays as it is. A null rep leaves the bag empty.
 */
#include "BagPourDragAndDrop.h"

#include "KVO3DRep.h"
#include "KVOI3DGeoVisu.h"

KVO_IMPLEMENT_CLASS(BagPourDragAndDrop, Implementation, KVOExtIVisu)
KVO_TIE(KVOI3DGeoVisu, BagPourDragAndDrop)

BagPourDragAndDrop::BagPourDragAndDrop(const KVO4x4Matrix& matrix, KVORep* rep) : _bag(new KVO3DBagRep) {
  _bag->SetMatrix(matrix);
  if (auto* shown = dynamic_cast<KVO3DRep*>(rep)) shown->ComputeBoundingElement(1);
  if (rep) _bag->AddChild(rep);
}

BagPourDragAndDrop::~BagPourDragAndDrop() {
  // Set first, so that IsNull already answers 1 while the rep and bag are being let go.
  _destroyed = 1;
  UnreferenceRep();
  _bag->Destroy();
  _bag = KVOClassHandle<KVO3DBagRep>();
}
