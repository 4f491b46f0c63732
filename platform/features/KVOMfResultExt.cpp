/*
 * Answers questions about a feature's result by reducing features and results to one topological
 * body and reading cells from it; BodyOf does that reduction for the other methods. The view
 * methods form a chain: GetResult picks the feature whose result is shown, GetResultObject turns
 * it into a body, and GetCellsInView searches that body for the cells matching an object, handing
 * whole results on to GetCellsFromSource. The class adds no fields of its own, so an answer
 * reflects the model at the time of the call.
 */
#include "KVOMfResultExt.h"

#include <set>
#include <string>
#include <utility>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOIMfRsur.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOMfProceduralServices.h"

namespace {
int IsPart(KVOBaseUnknown* o, const IID*) {
  return o && o->IsAKindOf("MechanicalPart"_kind);
}
int IsBodyOrSet(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalSet"_kind);
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfResultExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet",
                        "Sketch")
KVO_BOA(KVOIGeometricalElement, KVOMfResultExt)
KVO_BOA(KVOIMfGeometryAccess, KVOMfResultExt)
KVO_BOA(KVOIMfViewResult, KVOMfResultExt)
KVO_BOA_IF(KVOINamingPart, KVOMfResultExt, IsPart)
KVO_BOA_IF(KVOIBodyRequest, KVOMfResultExt, IsBodyOrSet)

KVOBaseUnknown_var KVOMfResultExt::BodyOf(KVOBaseUnknown* result) {
  if (KVOBody_var body = result) return KVOBaseUnknown_var(body);
  KVOSpecFeature* f = KVOSpecFeature::From(result);
  // The result is tested as a body before it is returned, so a feature whose result is something
  // else gives null, like one without a result.
  return f && KVOBody_var(f->GetResult()) ? KVOBaseUnknown_var(f->GetResult()) : NULL_var;
}

KVOBaseUnknown_var KVOMfResultExt::GetBodyResult() {
  return BodyOf(static_cast<KVOISpecObject*>(Feature()));
}

KVOISpecObject_var KVOMfResultExt::GetResultFeature() {
  return KVOMfProceduralServices::GetFeatResultOut(static_cast<KVOISpecObject*>(Feature()));
}

KVOClassHandle<KVOBrpScope> KVOMfResultExt::GetBRepScope() {
  return KVOBrpScope::Of(KVOSpecFeature::From(GetResultFeature().get()));
}

HRESULT KVOMfResultExt::GetCells(KVOListValKVOBaseUnknown_var& cells) {
  // A failed compute leaves the previous result on the feature, so without this test the cells of
  // an outdated body would be returned as if they were current.
  if (Feature()->GetUpdateErrorObject())
    throw new KVOError(KVOUnicodeString("the feature has no valid result: its update failed"));
  KVOBody_var body(GetBodyResult());
  return body ? body->GetAllCells(cells, -1) : E_FAIL;
}

KVOISpecObject_var KVOMfResultExt::GetViewResult(const KVOUnicodeString&) {
  return Feature()->GetResult() ? KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature())) : NULL_var;
}

KVOISpecObject_var KVOMfResultExt::GetResult(const KVOUnicodeString&) {
  // A feature of a body is shown in the body's result; one of a geometrical set in its own.
  for (KVOSpecFeature* f = Feature(); f && !f->IsSubTypeOf("MechanicalPart"_kind);
       f = f->GetFatherFeature()) {
    // A body without a result feature does not end the climb: the search goes on with its father.
    if (KVOMfModel::IsBody(f))
      if (KVOISpecObject_var out = KVOMfProceduralServices::GetFeatResultOut(static_cast<KVOISpecObject*>(f)))
        return out;
    // A set that is not a body stops the climb, so a feature in a geometrical set placed under a
    // body is answered with its own result, not the body's.
    if (KVOMfModel::IsSet(f) && !KVOMfModel::IsBody(f)) break;
  }
  return GetViewResult(KVOUnicodeString());
}

KVOBaseUnknown_var KVOMfResultExt::GetResultObject(const KVOUnicodeString& view) {
  return BodyOf(GetResult(view).get());
}

HRESULT KVOMfResultExt::GetCellsInView(KVOBaseUnknown* object, const KVOUnicodeString& view,
                                       KVOListValKVOBaseUnknown_var& cells) {
  KVOBody_var body(GetResultObject(view));
  if (!body || !object) return E_FAIL;
  // The branches below append to a list that may already hold cells, so success is measured by
  // growth: a list that comes in with 3 cells and leaves with 3 gives E_FAIL.
  int before = cells.Size();
  if (KVOIBRepAccess_var access = object)
    access->GetCellsInBody(body, 5, cells);
  else if (KVOIMfRsur_var face = object)
    face->GetCellsInResult(body, cells);
  else if (KVOCell_var cell = object) {
    // The match is by name, and what is appended is the shown body's own cell rather than the one
    // passed in.
    if (KVOBaseUnknown_var same = body->FindCell(cell->GetCellName())) cells.Append(same);
  } else if (BodyOf(object)) {
    // A result: the cells shown that come from it, all of them when it is the result shown.
    GetCellsFromSource(object, body, cells);
  }
  return cells.Size() > before ? S_OK : E_FAIL;
}

HRESULT KVOMfResultExt::GetCellsFromSource(KVOBaseUnknown* source, KVOBaseUnknown* target,
                                           KVOListValKVOBaseUnknown_var& cells) {
  KVOBody_var from(BodyOf(source)), to(BodyOf(target));
  if (!from || !to) return E_INVALIDARG;
  KVOListValKVOBaseUnknown_var sourceCells, targetCells;
  from->GetAllCells(sourceCells, -1);
  to->GetAllCells(targetCells, -1);
  // A cell comes from the source when it is the node of one of the source's cells.
  std::set<std::pair<KVOSpecFeature*, std::string>> fromSource;
  // The key pairs creator and name, so equal names given by two features stay apart. With source
  // cells (A, f1) and (A, f2) and target cells (A, f2) and (B, f1), just the target's (A, f2) is
  // appended.
  for (int j = 1; j <= sourceCells.Size(); ++j)
    if (KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(sourceCells[j].get()))
      fromSource.emplace(node->GetCreator(), node->GetCellName());
  for (int i = 1; i <= targetCells.Size(); ++i) {
    KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(targetCells[i].get());
    if (node && fromSource.count({node->GetCreator(), node->GetCellName()})) cells.Append(targetCells[i]);
  }
  // Finding no match still gives S_OK; GetCellsInView therefore ignores this code and compares
  // list sizes.
  return S_OK;
}

HRESULT KVOMfResultExt::GetResults(const KVOUnicodeString& view, KVOListValKVOBaseUnknown_var& results) {
  if (view.IsEmpty()) return E_INVALIDARG;
  KVOSpecFeature* f = Feature();
  if (KVOMfModel::IsBody(f)) {
    if (KVOISpecObject_var out = KVOMfProceduralServices::GetFeatResultOut(static_cast<KVOISpecObject*>(f)))
      results.Append(KVOBaseUnknown_var(out));
    return S_OK;
  }
  // For anything but a body the direct children are listed, without going deeper; those without a
  // result are left out.
  for (KVOSpecFeature* child : f->GetChildren())
    if (child->GetResult()) results.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(child)));
  return S_OK;
}
