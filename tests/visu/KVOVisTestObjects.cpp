/*
 * Supplies the model objects the visu tests run on: it declares two late types, attaches the
 * extensions to the base one and builds their reps. A node's rep is built by asking each child for
 * its rep through KVOI3DGeoVisu, so building works down the tree until it meets leaves. Counters
 * in the extensions let tests see how often they were called.
 */
#include "KVOVisTestObjects.h"

namespace {
// The initialiser runs during static initialisation, so the types are declared before any test
// body creates an object. VisTestLeaf names VisTestNode as its base, and the extensions below are
// declared for that base alone.
const bool kTypes = [] {
  KVOMetaClass::DeclareLateType("VisTestNode");
  KVOMetaClass::DeclareLateType("VisTestLeaf", "VisTestNode");
  return true;
}();
}  // namespace

KVO_IMPLEMENT_EXTENSION(VisTestVisu, DataExtension, KVOExtIVisu, "VisTestNode")
KVO_TIE_CHAINED(KVOI3DGeoVisu, VisTestVisu)
KVO_IMPLEMENT_EXTENSION(VisTestModelEvents, DataExtension, KVOExtIModelEvents, "VisTestNode")
KVO_BOA(KVOIModelEvents, VisTestModelEvents)
KVO_IMPLEMENT_EXTENSION(VisTestVisProperties, DataExtension, KVOExtIVisProperties, "VisTestNode")
KVO_BOA(KVOIVisProperties, VisTestVisProperties)

KVORep* VisTestVisu::BuildRep() {
  ++builds;
  auto* node = dynamic_cast<VisTestNode*>(GetVisuObject());
  if (node && node->IsAKindOf("VisTestLeaf")) return new KVOSurfacicRep(node->cellId);
  auto* bag = new KVO3DBagRep;
  if (node)
    for (const KVOBaseUnknown_var& child : node->children) {
      KVOI3DGeoVisu_var visu(child.get());
      if (visu && visu->GiveRep()) bag->AddChild(visu->GiveRep());
    }
  return bag;
}

KVOIVisPropertiesAbstract* VisTestVisProperties::GetPropertyOwner(int, int, unsigned) {
  ++ownerAsked;
  if (!owner) return nullptr;
  void* out = nullptr;
  if (FAILED(owner->QueryInterface(IID_KVOIVisProperties, &out))) return nullptr;
  return static_cast<KVOIVisProperties*>(out);  // the caller's reference
}

VisTestVisu* VisuOf(KVOBaseUnknown* object) {
  KVOI3DGeoVisu_var visu(object);
  return KVOImplAs<VisTestVisu>(visu.get());
}
