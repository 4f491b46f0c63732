/*
 * Puts colours and opacities on B-Rep nodes, takes them off and reads them, and keeps a separate
 * record of them on the feature itself. The node setters and resets differ in the nodes they
 * collect and the priority they use: ResultNodes or BRepNodes builds the list, then Set or Reset
 * goes through it. The record functions touch no node; they share a list of six integers: colour
 * flag, red, green, blue, opacity flag, opacity. None of these functions consults the switch that
 * says whether colours are kept on nodes.
 */
#include "KVOGofColorOnNodeServices.h"

#include <string>
#include <vector>

#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOError.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIMfBRep.h"
#include "KVOMfProceduralServices.h"
#include "KVOSpecFeature.h"

namespace {
using Node = KVOClassHandle<KVOBrpObject>;

// Type 11 is a code and not a sum of bits, so it is mapped by hand to 3, the colour bit 1 plus the
// opacity bit 2. An unknown type gives 0.
unsigned short MaskOf(int type) {
  return type == 0 ? 1 : type == 1 ? 2 : type == 11 ? 3 : 0;
}

bool ValidType(int type) {
  return type == 0 || type == 1 || type == 11;
}

// The nodes come from the scope of the object's result, not from the object itself. Without a
// scope the loop condition stops before GetNbNodes is called, and nothing is added.
void AddScopeNodes(KVOBaseUnknown* object, std::vector<Node>& nodes) {
  KVOISpecObject_var out = KVOMfProceduralServices::GetFeatResultOut(object);
  KVOClassHandle<KVOBrpScope> scope = KVOBrpScope::Of(KVOSpecFeature::From(out.get()));
  for (int i = 1; scope && i <= scope->GetNbNodes(); ++i) nodes.push_back(scope->GetNode(i));
}

// The feature's own nodes come first, then those of its aggregated tool when withTool is set. A
// feature that aggregates no tool gives the same list either way.
std::vector<Node> ResultNodes(KVOBaseUnknown* feature, bool withTool) {
  std::vector<Node> nodes;
  AddScopeNodes(feature, nodes);
  if (KVOIMfAgregatedTool_var aggregating = feature; withTool && aggregating)
    if (KVOISpecObject_var tool = aggregating->GetAgregatedTool()) AddScopeNodes(tool, nodes);
  return nodes;
}

// Looks the face up in the geometry of the feature that the "Master" attribute refers to. An
// object that is no B-Rep feature, has no master or has lost its face gives an empty list, which
// Set and Reset answer with E_FAIL.
std::vector<Node> BRepNodes(KVOBaseUnknown* brepFeature) {
  std::vector<Node> nodes;
  KVOIMfBRep_var brep(brepFeature);
  KVOSpecFeature* f = KVOSpecFeature::From(brepFeature);
  KVOSpecFeature* master = f ? f->GetFeatureAttr("Master") : nullptr;
  if (!brep || !master) return nodes;
  KVOListValKVOBaseUnknown_var cells;
  KVOTry {
    brep->GetCellsInGeometry(static_cast<KVOISpecObject*>(master), cells);
  }
  KVOCatch(KVOError, e) {
    e->Flush();  // the face is gone: no node to colour
  }
  KVOEndTry;
  for (int i = 1; i <= cells.Size(); ++i)
    if (Node node = KVOBrpObject::OfCell(cells[i].get())) nodes.push_back(node);
  return nodes;
}

// The type is tested first, so a bad one gives E_INVALIDARG even when there are no nodes. Count
// and mask are added to and not cleared: the caller must initialise them, and can total several
// calls. S_OK says that there were nodes, not that they took the values: if SetVisProperties
// refuses every one, count and mask stay as they were.
HRESULT Set(const std::vector<Node>& nodes, KVOVisPropertiesValues& values, int type, int priority,
            unsigned& count, unsigned short& mask) {
  if (!ValidType(type)) return E_INVALIDARG;
  if (nodes.empty()) return E_FAIL;
  for (const Node& n : nodes)
    if (n->SetVisProperties(values, type, priority)) {
      ++count;
      mask |= MaskOf(type);
    }
  return S_OK;
}

// Checks in the same order as Set, so the same node list and type fail with the same code in both.
HRESULT Reset(const std::vector<Node>& nodes, int type, int priority) {
  if (!ValidType(type)) return E_INVALIDARG;
  for (const Node& n : nodes) n->ResetVisProperties(type, priority);
  return nodes.empty() ? E_FAIL : S_OK;
}

// Geometry type 0 gives "VisPropFeature:0". The record's setter, reset and getter must agree on
// this name, or they would miss each other's data.
std::string RecordName(int geomType) {
  return "VisPropFeature:" + std::to_string(geomType);
}
}  // namespace

HRESULT KVOGofColorOnNodeServices::SetColorOnToolNodes(KVOBaseUnknown* tool, KVOVisPropertiesValues& values,
                                                       unsigned& count, unsigned short& mask, int type, int) {
  return Set(ResultNodes(tool, false), values, type, KVOBrpObject::kColorOnFeature, count, mask);
}

HRESULT KVOGofColorOnNodeServices::SetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(
    KVOBaseUnknown* feature, KVOVisPropertiesValues& values, int type, unsigned& count,
    unsigned short& mask) {
  // The only setter that also collects the aggregated tool's nodes.
  return Set(ResultNodes(feature, true), values, type, KVOBrpObject::kColorOnFeature, count, mask);
}

HRESULT KVOGofColorOnNodeServices::SetColorOnAgregatingFeatureNodes(KVOBaseUnknown* feature,
                                                                    KVOVisPropertiesValues& values, int type,
                                                                    unsigned& count, unsigned short& mask) {
  // Leaves the nodes of the aggregated tool alone and does the same work as
  // SetColorOnFeatureNodes.
  return Set(ResultNodes(feature, false), values, type, KVOBrpObject::kColorOnFeature, count, mask);
}

HRESULT KVOGofColorOnNodeServices::SetColorOnFeatureNodes(KVOBaseUnknown* feature,
                                                          KVOVisPropertiesValues& values, int type,
                                                          unsigned& count, unsigned short& mask) {
  return Set(ResultNodes(feature, false), values, type, KVOBrpObject::kColorOnFeature, count, mask);
}

HRESULT KVOGofColorOnNodeServices::SetColorOnBRepFeatureNodes(KVOBaseUnknown* brepFeature,
                                                              KVOVisPropertiesValues& values, int type, int) {
  // Set needs these two, but the caller gets only the HRESULT.
  unsigned count = 0;
  unsigned short mask = 0;
  return Set(BRepNodes(brepFeature), values, type, KVOBrpObject::kColorOnFace, count, mask);
}

HRESULT KVOGofColorOnNodeServices::ResetColorOnToolNodes(KVOBaseUnknown* tool, int type, unsigned,
                                                         unsigned short) {
  return Reset(ResultNodes(tool, false), type, KVOBrpObject::kColorOnFeature);
}

HRESULT KVOGofColorOnNodeServices::ResetColorOnFeatureWhoWantsASetBehaviorButAreNotDeclaredAsSet(
    KVOBaseUnknown* feature, int type, unsigned, unsigned short) {
  // Has to collect the tool's nodes as the matching setter does, or their colours would stay
  // behind.
  return Reset(ResultNodes(feature, true), type, KVOBrpObject::kColorOnFeature);
}

HRESULT KVOGofColorOnNodeServices::ResetColorOnAgregatingFeatureNodes(KVOBaseUnknown* feature, int type,
                                                                      unsigned, unsigned short) {
  return Reset(ResultNodes(feature, false), type, KVOBrpObject::kColorOnFeature);
}

HRESULT KVOGofColorOnNodeServices::ResetColorOnFeatureNodes(KVOBaseUnknown* feature, int type, unsigned,
                                                            unsigned short) {
  return Reset(ResultNodes(feature, false), type, KVOBrpObject::kColorOnFeature);
}

HRESULT KVOGofColorOnNodeServices::ResetColorOnBRepFeatureNodes(KVOBaseUnknown* brepFeature, int type) {
  // Must name the priority that SetColorOnBRepFeatureNodes writes with, since a reset is made for
  // one priority.
  return Reset(BRepNodes(brepFeature), type, KVOBrpObject::kColorOnFace);
}

HRESULT KVOGofColorOnNodeServices::SetFeatureGraphicProperties(KVOBaseUnknown* feature,
                                                               KVOVisPropertiesValues& values, int type,
                                                               int geomType) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!f || !ValidType(type) || geomType < 0 || geomType >= KVOVPGeomTypeCount) return E_INVALIDARG;
  std::string name = RecordName(geomType);
  if (FAILED(f->DeclareAttribute(name, tk_list, tk_integer))) return E_FAIL;
  KVOSpecAttribute* a = f->FindAttribute(name);
  // A new or wrongly sized list becomes six zeros. One of the right size is kept, so setting the
  // opacity later does not wipe a colour recorded before.
  if (a->ints.size() != 6) a->ints.assign(6, 0);
  unsigned r, g, b, o;
  // Past ValidType, a type other than 1 is 0 or 11, both of which include the colour. Only the low
  // byte of each component is kept: 300 is stored as 44. The flag tells a recorded black (1, 0, 0,
  // 0) from no colour at all.
  if (type != 1 && SUCCEEDED(values.GetColor(r, g, b)))
    a->ints[0] = 1, a->ints[1] = int(r & 0xFF), a->ints[2] = int(g & 0xFF), a->ints[3] = int(b & 0xFF);
  if (type != 0 && SUCCEEDED(values.GetOpacity(o))) a->ints[4] = 1, a->ints[5] = int(o & 0xFF);
  a->valued = true;
  return S_OK;
}

HRESULT KVOGofColorOnNodeServices::ResetFeatureGraphicProperties(KVOBaseUnknown* feature, int type) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!f) return E_INVALIDARG;
  for (int g = 0; g < KVOVPGeomTypeCount; ++g) {
    KVOSpecAttribute* a = f->FindAttribute(RecordName(g));
    // A missing or wrongly sized record is passed over and not created. A cleared one stays on the
    // feature with its flags at 0, which GetFeatureGraphicProperties reads as holding nothing.
    if (!a || a->ints.size() != 6) continue;
    if (type == 0 || type == 11) a->ints[0] = a->ints[1] = a->ints[2] = a->ints[3] = 0;
    if (type == 1 || type == 11) a->ints[4] = a->ints[5] = 0;
  }
  return S_OK;
}

HRESULT KVOGofColorOnNodeServices::GetFeatureGraphicProperties(KVOBaseUnknown* feature,
                                                               KVOVisPropertiesValues& values, int geomType) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  const KVOSpecAttribute* a = f ? f->FindAttribute(RecordName(geomType)) : nullptr;
  // The size must be confirmed before the entries below are indexed.
  if (!a || a->kind != tk_list || a->ints.size() != 6) return E_FAIL;
  // Only flagged parts are written, so the rest of values keeps what the caller had in it. With
  // flags 0 and 1, the opacity alone is set and the answer is S_OK.
  if (a->ints[0]) values.SetColor(unsigned(a->ints[1]), unsigned(a->ints[2]), unsigned(a->ints[3]));
  if (a->ints[4]) values.SetOpacity(unsigned(a->ints[5]));
  return a->ints[0] || a->ints[4] ? S_OK : E_FAIL;
}

HRESULT KVOGofColorOnNodeServices::GetColorOnNode(KVOBaseUnknown* node, KVOBaseUnknown* scope,
                                                  KVOVisPropertiesValues& values) {
  KVOBrpObject* n = KVOBrpObject::From(node);
  if (!n) return E_INVALIDARG;
  if (auto* s = scope ? KVOImplAs<KVOBrpScope>(scope, 0) : nullptr) {
    KVOListValKVOBaseUnknown_var found;
    // Only the success of the search counts; the nodes it finds are not used.
    if (FAILED(s->FindNodesAssociatedToObject(n->GetCell(), found))) return E_FAIL;
  }
  return n->ReadVisProperties(values);
}
