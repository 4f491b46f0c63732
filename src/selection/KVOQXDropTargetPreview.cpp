// What the cursor shows while features are dragged over reps: whether the object under it takes the
// drop, and for a form feature built on a sketch, its shape placed at the point under the cursor and
// turned so that its direction follows the surface normal there.
#include "BagPourDragAndDrop.h"
#include "KVO3DRep.h"
#include "KVOError.h"
#include "KVOFrmEditor.h"
#include "KVOGofSetServices.h"
#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementNormale.h"
#include "KVOHSO.h"
#include "KVOIASketchBasedShape.h"
#include "KVOIContainer.h"
#include "KVOIDruDragAndDrop.h"
#include "KVOIMf3DBehavior2.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISketch.h"
#include "KVOISpecAttrAccess.h"
#include "KVOMathPlane.h"
#include "KVOMfGraphServices.h"
#include "KVOMfLateTypes.h"
#include "KVOPlane.h"
#include "KVOQXDropTarget.h"
#include "KVOSelectionInternals.h"
#include "KVOZOLTServices.h"

namespace {
using KVOSelection::FindOnPath;

KVOMathVector Normalized(KVOMathVector v) {
  return SUCCEEDED(v.Normalize()) ? v : KVOMathVector(1, 0, 0);
}

KVOMathVector Of(const KVOGraphicElement3f& e) {
  return KVOMathVector(e.x, e.y, e.z);
}

KVOMathPointf Floats(const KVOMathVector& v) {
  return KVOMathPointf(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

// Whether the part of the feature's container lists it among the part's reference features.
bool IsReferenceFeature(KVOISpecObject* feature) {
  KVOIContainer* raw = feature ? feature->GetFeatContainer() : nullptr;
  KVOIPrtContainer_var container(raw);
  if (raw) raw->Release();  // the handle keeps its own
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  KVOIPrtPart_var prtPart(part.get());
  KVOListValKVOBaseUnknown_var references;
  if (prtPart) prtPart->ListReferencePlanes(references);
  for (int i = 1; i <= references.Size(); ++i)
    if (KVOSelection::SameObject(references[i].get(), feature)) return true;
  return false;
}

// The handle that owns a key answered with the caller's reference.
KVOHandle<KVOISpecAttrKey> Owned(KVOISpecAttrKey* key) {
  KVOHandle<KVOISpecAttrKey> owned;
  owned.Attach(key);
  return owned;
}

// Where the centre of the dragged rep lies in the sketch's plane: two reals on the feature, u then v.
void RecordPlacement(KVOISpecObject* dragged, const KVOMathVector& centre) {
  KVOISpecAttrAccess_var attributes(dragged);
  if (!attributes) return;
  KVOHandle<KVOISpecAttrKey> key = Owned(attributes->GetAttrKey("_TmpTransfo"));
  if (!key)
    key = Owned(attributes->CreateAttribute("_TmpTransfo", tk_list, 7, 0));
  else
    attributes->ResetAttribute(key.get());
  KVOIASketchBasedShape_var shape(dragged);
  KVOISketch_var sketch(shape ? shape->GetProfile().get() : nullptr);
  if (!sketch || !key) return;
  KVOMathPoint origin;
  KVOMathVector h, v;
  sketch->GetAbsolutePosition(origin, h, v);
  const KVOMathVector o(origin);
  // The coordinates are measured along the unit axes of the plane the centre is projected on.
  h = Normalized(h);
  v = Normalized(v);
  KVOMathVector normal = h.Cross(v);
  KVOMathVector q = centre;
  if (SUCCEEDED(normal.Normalize())) q = centre - normal * (centre - o).Dot(normal);
  // Index 0 appends: u takes the first place, v the second.
  attributes->SetListDouble(key.get(), (q - o).Dot(h), 0);
  attributes->SetListDouble(key.get(), (q - o).Dot(v), 0);
}
}  // namespace

HRESULT KVOQXDropTarget::DragOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                                     unsigned long allowedEffects, unsigned long& effect) {
  HRESULT hr = KVOCCPDropTarget::DragOverRep(dialog, keyState, path, allowedEffects, effect);
  KVOIMechanicalCCP_var ccp;
  KVO3DRep* rep = nullptr;
  FindDraggedObject(GetEditor(), ccp, rep);
  if (!ccp) return hr;
  KVOISpecObject_var dragged(ccp.get());
  if (IsReferenceFeature(dragged.get())) {
    effect = EffectNone;
    return hr;
  }
  KVOPathElement* over = GetCurrentDropPath();
  KVOISpecObject_var destination = KVOSelection::FeatureOnPath(over);
  if (!destination) return hr;
  KVOListValKVOBaseUnknown_var selected;
  int contextual = 0;
  KVOBaseUnknown_var selectedLeaf;
  KVOFrmEditor* editor = CollectSelectedFeatures(selected, contextual, selectedLeaf);
  KVOIDruDragAndDrop_var own(selected.Size() ? selected[1].get() : nullptr);
  if (own && !(keyState & KeyControl)) {
    KVOError* error = nullptr;
    if (own->IsElementValidForDrop(over, error) != S_OK) effect = EffectNone;
    KVOFlushError(error);
    return hr;
  }
  if (!ccp->CanBeDroppedOn(over)) {
    effect = EffectNone;
    return hr;
  }
  if (dragged && dragged->IsSubTypeOf(MfFormFeature) && rep && KVOIASketchBasedShape_var(dragged.get())) {
    ShowPreview(editor, over, dragged.get(), rep, destination.get());
    return hr;
  }
  KVOIMf3DBehavior2_var behaviour(ccp.get());
  if (behaviour && behaviour->IsASpecialShape() == S_OK) {
    KVOISpecObject_var tool = KVOMfGraphServices::GetFirstPublicToolFather(destination.get());
    if (KVOGofSetServices::IsAGSOrAnOGS(destination.get(), 0) == S_OK &&
        KVOGofSetServices::IsAGSOrAnOGS(tool.get(), 0) == S_OK)
      effect = EffectNone;
  }
  return hr;
}

void KVOQXDropTarget::ShowPreview(KVOFrmEditor* editor, KVOPathElement* path, KVOISpecObject* dragged,
                                  KVO3DRep* rep, KVOISpecObject* destination) const {
  auto point = FindOnPath<KVOGraphicElementIntersection>(path);
  if (!point) return;
  KVOMathVector normal;
  if (KVOPlane_var plane = FindOnPath<KVOPlane>(path)) {
    normal = Normalized(KVOMathVector(plane->GetMathPlane().GetNormal()));
  } else if (auto picked = FindOnPath<KVOGraphicElementNormale>(path)) {
    normal = Of(*picked.get());  // as picked
  } else {
    return;
  }
  const float* c = rep->GetBoundingElement().GetCenter();
  const KVOMathVector centre(c[0], c[1], c[2]);
  const KVOMathVector move = Of(*point.get()) - centre;
  KVO4x4Matrix matrix(Floats(move), KVOMathPointf(), Floats(centre));
  KVOIMechanicalCCP_var ccp(dragged);
  KVOFlushingErrors([&] {
    KVOMathVector direction;
    if (!ccp || FAILED(ccp->GetDirection(direction)) || direction.IsParallel(normal)) return;
    const KVOMathVector axis = Normalized(direction.Cross(normal));
    matrix = KVO4x4Matrix(Floats(move), Floats(axis * direction.AngleTo(normal)), Floats(centre));
  });
  RecordPlacement(dragged, centre);

  KVOClassHandle<KVOPathElement> preview(new KVOPathElement);
  KVOIPrtPart_var part = KVOZOLTServices(destination).Part();
  if (part) preview->AddChildElement(part.get());
  KVOClassHandle<BagPourDragAndDrop> bag(new BagPourDragAndDrop(matrix, rep));
  preview->AddChildElement(bag.get());
  if (KVOHSO* highlighted = editor ? editor->GetHSO() : nullptr) {
    highlighted->Empty();
    highlighted->AddElement(preview.get());
  }
}
