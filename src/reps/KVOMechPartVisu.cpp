#include "KVOMechPartVisu.h"

#include "KVO3DBagRep.h"

KVO_IMPLEMENT_CLASS(KVOMechPartVisu, Implementation, KVOQXVisu)

KVOMechPartVisu::KVOMechPartVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {}

KVORep* KVOMechPartVisu::BuildRep() {
  return BuildBagOfVisuChildren();
}
