/*
 * Turns the Master and Name attributes of a B-Rep feature into cells, and makes such features from
 * accesses. No cell found is stored: each query searches the result by name again, so its answer
 * follows the model as it stands. ListDesignatedObjects and GetCellsInResult go through
 * GetCellsInGeometry, which throws a KVOError when no cell bears the name, while GetFirstCell and
 * GetDisplayElement answer null. The creators write the same two attributes the queries read, so
 * both sides must change together.
 */
#include "KVOMfBRepFeatureExt.h"

#include "KVOBRepDecode.h"
#include "KVOCell.h"
#include "KVOError.h"
#include "KVOKind.h"
#include "KVOMfBRepAccessExt.h"
#include "KVOMfModel.h"
#include "KVOMfResultExt.h"

namespace {
// A feature without the attribute gives an empty name, not an error.
std::string NameOf(KVOSpecFeature* f) {
  const KVOSpecAttribute* a = f->FindAttribute("Name");
  return a ? a->stringValue : std::string();
}
}  // namespace

namespace {
int IsFace(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "FeatureRSUR"_kind);
}
int IsEdge(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "FeatureREDGE"_kind);
}
// A face, edge or vertex feature, or an axis feature under the feature that carries it (not a body or a
// set).
int IsCarried(KVOBaseUnknown* o, const IID*) {
  if (IsFace(o, nullptr) || IsEdge(o, nullptr) || KVOSpecFeature::IsFeatureOfType(o, "FeatureRVERTEX"_kind))
    return 1;
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  // An axis with no father is not carried, and so has no KVOIMfBRep.
  KVOSpecFeature* father = f && f->IsSubTypeOf("FeatureAXIS"_kind) ? f->GetFatherFeature() : nullptr;
  return father && !KVOMfModel::IsContainerLike(father);
}
}  // namespace

// A vertex or a carried axis gets KVOIMfBRep alone; the face and edge interfaces each depend on
// one type.
KVO_IMPLEMENT_EXTENSION(KVOMfBRepFeatureExt, CodeExtension, KVOBaseUnknown, "FeatureRSUR", "FeatureREDGE",
                        "FeatureRVERTEX", "FeatureAXIS")
KVO_BOA_IF(KVOIMfBRep, KVOMfBRepFeatureExt, IsCarried)
KVO_BOA_IF(KVOIMfRsur, KVOMfBRepFeatureExt, IsFace)
KVO_BOA_IF(KVOIMfRedge, KVOMfBRepFeatureExt, IsEdge)

KVOISpecObject_var KVOMfBRepFeatureExt::GetCarryingFeature() {
  KVOSpecFeature* f = Feature();
  // The father comes first because it can differ from Master, as when a creator was given one;
  // without a father the designated feature stands in.
  KVOSpecFeature* carrier = f->GetFatherFeature() ? f->GetFatherFeature() : f->GetFeatureAttr("Master");
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(carrier));
}

HRESULT KVOMfBRepFeatureExt::ListDesignatedObjects(KVOListValKVOBaseUnknown_var& objects,
                                                   KVOBaseUnknown* resultFeature) {
  KVOSpecFeature* r = KVOSpecFeature::From(resultFeature);
  if (!r) return E_INVALIDARG;
  KVOListValKVOBaseUnknown_var cells;
  // Throws when no cell bears the name, so nothing has been appended to objects by then.
  GetCellsInGeometry(resultFeature, cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    objects.Append(KVOBaseUnknown_var(KVOBRepAccessOf(r, cell->GetCellName(), cell->GetDimension())));
  }
  return S_OK;
}

HRESULT KVOMfBRepFeatureExt::GetCellsInGeometry(KVOBaseUnknown* geometry,
                                                KVOListValKVOBaseUnknown_var& cells) {
  KVOBaseUnknown_var body = KVOMfResultExt::BodyOf(geometry);
  // The caller's list may already hold cells, so success is judged by growth: 3 before and 5 after
  // means two were found, 3 after means none and throws.
  int before = cells.Size();
  KVOMfBRepAccessExt::CellsNamed(body.get(), NameOf(Feature()), cells);
  if (cells.Size() == before)
    throw new KVOError(KVOUnicodeString("the cell " + NameOf(Feature()) + " is not in that result"));
  return S_OK;
}

KVOBRepElementKind KVOMfBRepFeatureExt::GetElementKind() {
  return KVOBRepElementKindOf(Feature());
}

KVOBaseUnknown_var KVOMfBRepFeatureExt::GetFirstCell() {
  KVOSpecFeature* master = Feature()->GetFeatureAttr("Master");
  KVOListValKVOBaseUnknown_var cells;
  // Only the master's own result is searched; a missing master or an unmatched name leaves the
  // list empty and gives null.
  if (master) KVOMfBRepAccessExt::CellsNamed(master->GetResult(), NameOf(Feature()), cells);
  return cells.Size() ? cells[1] : NULL_var;
}

int KVOMfBRepFeatureExt::IsRelatedTo(KVOBaseUnknown* object) {
  KVOSpecFeature* other = KVOIMfBRep_var(object) ? KVOSpecFeature::From(object) : nullptr;
  KVOSpecFeature* master = Feature()->GetFeatureAttr("Master");
  // Both must have a Master: two features without one are not related, even under equal names.
  return other && master && other->GetFeatureAttr("Master") == master && NameOf(other) == NameOf(Feature())
             ? 1
             : 0;
}

KVOISpecObject_var KVOMfBRepFeatureExt::GetDesignatedFeature() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Master")));
}

KVOBaseUnknown_var KVOMfBRepFeatureExt::GetDisplayElement() {
  KVOSpecFeature* master = Feature()->GetFeatureAttr("Master");
  KVOCell_var cell(GetFirstCell());
  if (!master || !cell) return NULL_var;
  return KVOBaseUnknown_var(KVOBRepAccessOf(master, cell->GetCellName(), cell->GetDimension()).get());
}

HRESULT KVOMfBRepFeatureExt::GetCellsInResult(KVOBaseUnknown* result, KVOListValKVOBaseUnknown_var& cells) {
  return GetCellsInGeometry(result, cells);
}

int KVOMfBRepFeatureExt::IsSameFace(KVOIRSur* face) {
  if (!face) return 0;
  int same = 0;
  // Asking an access for a feature that is gone can throw; the error is flushed and same stays 0,
  // so such a face is simply a different one.
  KVOTry {
    KVOISpecObject_var feature = face->GetFeature();
    same = feature.get() == static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Master")) &&
           std::string(face->GetFaceName(1).c_str()) == NameOf(Feature());
  }
  KVOCatch(KVOError, e) {
    e->Flush();
  }
  KVOEndTry;
  return same;
}

namespace {
KVOSpecFeature* CreateOfType(KVOIBRepAccess* access, KVOSpecFeature* father, const char* lateType) {
  if (!access) return nullptr;
  KVOSpecFeature* master = KVOSpecFeature::From(access->GetFeature().get());
  if (!master) return nullptr;
  // With no father given, the new feature becomes a child of the very feature it designates.
  KVOSpecFeature* f = KVOMfModel::CreateFeature(father ? father : master, lateType, "", nullptr);
  if (!f) return nullptr;
  f->SetFeatureAttr("Master", master);
  f->SetStringAttr("Name", std::string(access->GetFaceName(1).c_str()));
  return f;
}
}  // namespace

KVOSpecFeature* KVOMfBRepFeatureExt::CreateDesignating(KVOIBRepAccess* access, KVOSpecFeature* father) {
  KVOSpecFeature* a = KVOSpecFeature::From(access);
  if (!a) return nullptr;
  const struct {
    const char* access;
    const char* feature;
  } kinds[] = {
      {"KVORSurImpl", "FeatureRSUR"}, {"KVOREdgeImpl", "FeatureREDGE"}, {"KVOFVertexImpl", "FeatureRVERTEX"}};
  // The access's type picks the feature's type: a KVOREdgeImpl passes over the first row and
  // yields a FeatureREDGE. An axis or extremity access matches no row and gives null.
  for (const auto& k : kinds)
    if (a->IsSubTypeOf(k.access)) return CreateOfType(access, father, k.feature);
  return nullptr;
}

KVOSpecFeature* KVOMfBRepFeatureExt::Create(KVOIBRepAccess* face, KVOSpecFeature* father) {
  if (!face) return nullptr;
  KVOSpecFeature* master = KVOSpecFeature::From(face->GetFeature().get());
  if (!master) return nullptr;
  // The type is fixed here, whatever the access is, so the caller must pass a face;
  // CreateDesignating is the one that chooses by kind.
  KVOSpecFeature* f = KVOMfModel::CreateFeature(father ? father : master, "FeatureRSUR", "", nullptr);
  if (!f) return nullptr;
  f->SetFeatureAttr("Master", master);
  f->SetStringAttr("Name", std::string(face->GetFaceName(1).c_str()));
  return f;
}
