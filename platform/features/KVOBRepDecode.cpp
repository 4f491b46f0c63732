/*
 * Turns a cell of a feature's result into a lasting access object in the document's B-Rep
 * container. The KVOBRepDecode forms differ in how they find the feature; those given a cell meet
 * in Decode, which checks the cell against the result, while the form by name looks the cell up
 * itself. Both routes end in KVOBRepAccessOfType, which searches the container before creating, so
 * that container is the shared state that makes repeated decodes agree. KVOBRepElementKindOf goes
 * the other way, from an access to its kind.
 */
#include "KVOBRepDecode.h"

#include <cstring>
#include <string>

#include "KVOBody.h"
#include "KVOBrpScope.h"
#include "KVOCell.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOIGeometricalElement.h"
#include "KVOKind.h"
#include "KVOMfProceduralServices.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

namespace {
// Anything but 2 or 1, even 3 or a negative number, gets the vertex type.
const char* LateTypeOf(int dimension) {
  return dimension == 2 ? "KVORSurImpl" : dimension == 1 ? "KVOREdgeImpl" : "KVOFVertexImpl";
}

KVOSpecFeature* FeatureOf(KVOIGeometricalElement* element) {
  if (!element) return nullptr;
  KVOISpecObject_var result = element->GetResultFeature();
  return KVOSpecFeature::From(result.get());
}

// The cell is matched by name, not by identity, so a cell of another body passes if the result has
// one of that name. A null feature yields no body and throws too.
KVOIBRepAccess_var Decode(KVOBaseUnknown* cell, KVOSpecFeature* feature, bool root = false) {
  KVOCell_var c(cell);
  KVOBody_var body(feature ? feature->GetResult() : nullptr);
  if (!c || !body) throw new KVOError(KVOUnicodeString("no cell or no result to decode it against"));
  if (!body->FindCell(c->GetCellName()))
    throw new KVOError(
        KVOUnicodeString(std::string("the cell ") + c->GetCellName() + " is not in the result"));
  return root ? KVOBRepRootAccessOf(feature, c->GetCellName(), c->GetDimension())
              : KVOBRepAccessOf(feature, c->GetCellName(), c->GetDimension());
}
}  // namespace

KVOBRepElementKind KVOBRepElementKindOf(KVOSpecFeature* feature) {
  struct Row {
    const KVOKind& type;
    KVOBRepElementKind kind;
  };
  // An axis is a line and an extremity a point, though both are found by the face they belong to.
  static const Row kRows[] = {
      {"KVORSurImpl"_kind, KVOBRepFace},        {"KVOREdgeImpl"_kind, KVOBRepEdge},
      {"KVOFVertexImpl"_kind, KVOBRepVertex},   {"KVOAxisImpl"_kind, KVOBRepEdge},
      {"KVOExtremityImpl"_kind, KVOBRepVertex}, {"FeatureRSUR"_kind, KVOBRepFace},
      {"FeatureREDGE"_kind, KVOBRepEdge},       {"FeatureRVERTEX"_kind, KVOBRepVertex},
      {"FeatureAXIS"_kind, KVOBRepEdge},
  };
  // Root accesses share one late type, so the kind comes from the stored dimension; a missing one
  // reads as -1 and is rejected. The cast relies on the enumerators being numbered by dimension.
  if (feature && feature->IsSubTypeOf("KVOBRepAccessRootImpl"_kind)) {
    const int dimension = feature->GetIntegerAttr("Dimension", -1);
    return dimension >= KVOBRepVertex && dimension <= KVOBRepFace ? static_cast<KVOBRepElementKind>(dimension)
                                                                  : KVOBRepNoElement;
  }
  for (const Row& row : kRows)
    if (feature && feature->IsSubTypeOf(row.type)) return row.kind;
  return KVOBRepNoElement;
}

KVOIBRepAccess_var KVOBRepAccessOf(KVOSpecFeature* feature, const char* cellName, int dimension) {
  return KVOBRepAccessOfType(feature, cellName, LateTypeOf(dimension));
}

// An access is identified by type, feature id and cell name together, so one face can have both a
// "KVORSurImpl" and a "KVOAxisImpl" access.
KVOIBRepAccess_var KVOBRepAccessOfType(KVOSpecFeature* feature, const char* cellName, const char* type) {
  KVODocument* doc = feature ? feature->GetDocument() : nullptr;
  if (!doc || !cellName || !type) return NULL_var;
  KVOSpecContainer* brep = doc->GetBRepContainerImpl();
  for (KVOSpecFeature* a : brep->GetRoots()) {
    const KVOSpecAttribute* name = a->FindAttribute("Name");
    if (!std::strcmp(a->GetType(), type) && a->GetIntegerAttr("MasterId") == int(feature->GetId()) && name &&
        name->stringValue == cellName)
      return KVOIBRepAccess_var(static_cast<KVOISpecObject*>(a));
  }
  KVOSpecFeature* a = brep->CreateFeature(type, "");
  if (!a) return NULL_var;
  // The search above walks only the roots: the access must be one for the next call to find it.
  brep->AddRoot(a);
  a->SetIntegerAttr("MasterId", int(feature->GetId()));
  a->SetStringAttr("Name", cellName);
  return KVOIBRepAccess_var(static_cast<KVOISpecObject*>(a));
}

KVOIBRepAccess_var KVOBRepRootAccessOf(KVOSpecFeature* feature, const char* cellName, int dimension) {
  KVOIBRepAccess_var access = KVOBRepAccessOfType(feature, cellName, "KVOBRepAccessRootImpl");
  // The dimension takes no part in the search, so it is written on a found access as well as on a
  // new one.
  if (KVOSpecFeature* made = KVOSpecFeature::From(access.get())) made->SetIntegerAttr("Dimension", dimension);
  return access;
}

KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* cell, KVOIGeometricalElement* element) {
  return Decode(cell, FeatureOf(element));
}

KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* cell, KVOBrpScope* scope) {
  return Decode(cell, scope ? scope->GetFeature() : nullptr);
}

KVOIBRepAccess_var KVOBRepDecode(KVOBaseUnknown* container, KVOBaseUnknown* cell, KVOBaseUnknown* body) {
  auto* spec = container ? dynamic_cast<KVOSpecContainer*>(container->GetImpl(0)) : nullptr;
  // Given the B-Rep container the accesses live in, the bodies are those of the document's features.
  const bool root = spec && spec->GetDocument() && spec == spec->GetDocument()->GetBRepContainerImpl();
  if (root) spec = spec->GetDocument()->GetSpecContainerImpl();
  KVOBaseUnknown_var wanted(body);
  KVOSpecFeature* holder = nullptr;
  if (spec && wanted)
    for (KVOSpecFeature* f : spec->AllFeatures())
      if (f->GetResult() && KVOBaseUnknown_var(f->GetResult()) == wanted) {
        // Bodies share their result with the feature that made it: designate that feature.
        holder = KVOSpecFeature::From(
            KVOMfProceduralServices::GetFeatResultOut(static_cast<KVOISpecObject*>(f)).get());
        break;
      }
  // When no feature holds the body, holder is still null and Decode throws.
  return Decode(cell, holder, root);
}

// Looks the name up before asking for an access, so a miss gives an empty list where the cell
// forms throw.
KVOListValKVOBaseUnknown_var KVOBRepDecode(const char* faceName, KVOIGeometricalElement* element) {
  KVOListValKVOBaseUnknown_var accesses;
  KVOSpecFeature* f = FeatureOf(element);
  KVOBody_var body(f ? f->GetResult() : nullptr);
  KVOCell_var cell(body && faceName ? body->FindCell(faceName) : NULL_var);
  if (cell) accesses.Append(KVOBaseUnknown_var(KVOBRepAccessOf(f, faceName, cell->GetDimension())));
  return accesses;
}
