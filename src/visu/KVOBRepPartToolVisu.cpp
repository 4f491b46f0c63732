#include "KVOBRepPartToolVisu.h"

#include "KVOExtIVisu.h"
#include "KVOZukUtils.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartToolVisu, OtherExtension, KVOExtIVisu, "KVOBRepPartToolNavigateObject")
KVO_TIE(KVOI3DGeoVisu, KVOBRepPartToolVisu)

namespace {
// The naming context of the sub-reps a body leaves in the part container's rep.
constexpr int kBodyContext = 1;
}  // namespace

KVORep* KVOBRepPartToolVisu::GiveRep() {
  KVOIBRepPartTool_var node(GetImpl(0));
  if (!node) return nullptr;
  KVOBaseUnknown_var object = node->GetObject();
  KVORep* containerRep = ContainerRepOf(object.get());
  return containerRep ? KVOZukUtils::RetrieveRep(containerRep, kBodyContext, node->GetRepId()) : nullptr;
}
