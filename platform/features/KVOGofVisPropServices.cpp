/*
 * Finds the colours and other vis properties of faces, and the features that carry them, from a
 * face's cells, the feature its access names and the feature that created its first cell. CellsOf,
 * FeatureOf and CreatorOf turn a raised KVOError into an empty result, so their callers test for
 * null or an empty list; GetSameConnexityFeature reads the access directly and lets the error
 * through. The searches for a colour feature share one static index, filled holder by holder and
 * emptied when the structure stamp has moved. RefreshSolid3DView sends the values for the whole
 * body first, then for single cells what GetColorsOnNodes matched between the source's nodes and
 * the displayed body.
 */
#include "KVOGofVisPropServices.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOCell.h"
#include "KVOError.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIMfRsur.h"
#include "KVOIVisProperties.h"
#include "KVOKind.h"
#include "KVOMfBRepFeatureExt.h"
#include "KVOMfModel.h"
#include "KVOMfProceduralServices.h"
#include "KVOMfResultExt.h"
#include "KVOModifyVisProperties.h"
#include "KVOSpecFeature.h"
#include "KVOStructureStamp.h"

namespace {
using Node = KVOClassHandle<KVOBrpObject>;

// The cells of the face, or none when it designates nothing.
KVOListValKVOBaseUnknown_var CellsOf(KVOIBRepAccess* access) {
  KVOListValKVOBaseUnknown_var cells;
  if (!access) return cells;
  KVOTry {
    access->GetCells(cells);
  }
  KVOCatch(KVOError, e) {
    e->Flush();
  }
  KVOEndTry;
  // After an error this is whatever had been put in the list before the raise.
  return cells;
}

KVOSpecFeature* FeatureOf(KVOIBRepAccess* access) {
  // Set before the try block, so a raise leaves null as the answer.
  KVOSpecFeature* f = nullptr;
  if (!access) return f;
  KVOTry {
    f = KVOSpecFeature::From(access->GetFeature().get());
  }
  KVOCatch(KVOError, e) {
    e->Flush();
  }
  KVOEndTry;
  return f;
}

// The feature that made the face's first cell.
KVOSpecFeature* CreatorOf(KVOIBRepAccess* access) {
  // A null access needs no test of its own, since CellsOf gives no cells for it. Only the first
  // cell is asked, so a face whose cells have several makers is credited to the first.
  KVOListValKVOBaseUnknown_var cells = CellsOf(access);
  Node node = cells.Size() ? KVOBrpObject::OfCell(cells[1].get()) : Node();
  return node ? node->GetCreator() : nullptr;
}

// A face as a colour feature designates it: the feature whose result holds it and its name there.
struct FaceKey {
  const KVOSpecFeature* master;
  std::string name;
};
// Searched by a view of the face's name, so that a search copies nothing.
struct FaceKeyView {
  const KVOSpecFeature* master;
  std::string_view name;
};
struct FaceKeyHash {
  using is_transparent = void;
  // Both overloads must give the same hash for the same face, which is why the one for FaceKey
  // goes through this one. If they differed, a search by view would miss stored keys.
  size_t operator()(const FaceKeyView& k) const noexcept {
    return std::hash<std::string_view>()(k.name) ^
           (std::hash<const void*>()(k.master) * 0x9E3779B97F4A7C15ull);
  }
  size_t operator()(const FaceKey& k) const noexcept { return (*this)(FaceKeyView{k.master, k.name}); }
};
// The map accepts a FaceKeyView in find only because both this type and the hash declare
// is_transparent.
struct FaceKeyEqual {
  using is_transparent = void;
  // The view points into the key's own string, so it must not outlive the key.
  static FaceKeyView View(const FaceKey& k) { return {k.master, k.name}; }
  static FaceKeyView View(const FaceKeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    return View(a).master == View(b).master && View(a).name == View(b).name;
  }
};
using ColourFeatures = std::unordered_map<FaceKey, KVOSpecFeature*, FaceKeyHash, FaceKeyEqual>;

// The colour features of each holder asked about, by the face they designate (the first in child
// order wins), for one position of the structure stamp. Raw pointers only: any removal moves the stamp,
// and the index is then dropped before anything in it is used again.
struct ColourIndex {
  // Starting at 0 does no harm even if the current stamp is 0, because no holder has been indexed
  // yet.
  unsigned stamp = 0;
  std::unordered_map<const KVOSpecFeature*, ColourFeatures> holders;
};

// The reference stays good while other holders are added, since an unordered_map does not move its
// elements when it grows. It ends with the next clear, so it must not be kept across a change of
// structure.
const ColourFeatures& ColourFeaturesOf(KVOSpecFeature* holder) {
  // Never destroyed: it holds no reference, and features may outlive static destruction.
  static auto* index = new ColourIndex;
  // Has to come before any lookup: the keys are addresses, and a new feature may be given the
  // address of a removed one.
  if (index->stamp != KVOStructureStamp::Current()) {
    index->holders.clear();
    index->stamp = KVOStructureStamp::Current();
  }
  // The entry is made even when the holder turns out to have no colour feature, so an empty result
  // is remembered too and the children are not walked again.
  auto [it, made] = index->holders.try_emplace(holder);
  if (made)
    for (KVOSpecFeature* child : holder->GetChildren())
      if (child->IsSubTypeOf("FeatureRSUR"_kind) && child->HasProperty("FeatureForColor")) {
        const KVOSpecAttribute* name = child->FindAttribute("Name");
        // A child without a Name is filed under the empty name, and one without a Master under
        // null, which no search asks for because ColourFeatureUnder returns first. An entry
        // already there is left as it is, which makes the first child win.
        it->second.try_emplace(FaceKey{child->GetFeatureAttr("Master"), name ? name->stringValue : ""},
                               child);
      }
  return it->second;
}

KVOISpecObject_var ColourFeatureUnder(KVOSpecFeature* holder, KVOIRSur* face) {
  // The master is always the feature the access names, whichever holder is searched. A null
  // holder, a null face and an access that designates nothing all end in null here.
  KVOSpecFeature* master = holder && face ? FeatureOf(face) : nullptr;
  if (!master) return NULL_var;
  const KVOString name = face->GetFaceName(1);
  const ColourFeatures& features = ColourFeaturesOf(holder);
  // The view refers to the local name, which lives until the search is done.
  auto found = features.find(FaceKeyView{master, name.c_str()});
  return found == features.end() ? NULL_var : KVOISpecObject_var(static_cast<KVOISpecObject*>(found->second));
}

HRESULT ReadVisProperties(KVOSpecFeature* f, int type, int geomType, KVOVisPropertiesValues& values) {
  KVOIVisProperties_var vp(static_cast<KVOISpecObject*>(f));
  if (!vp) return E_FAIL;
  return vp->GetPropertiesAtt(values, KVOVisPropertyType(type), geomType, 0, 0);
}

// "Face:(F3;1)" gives "Face:(F3;": the kind and the feature that made the cell.
std::string MakerPrefix(const std::string& name) {
  // Only what follows the last semicolon is cut, so "a;b;c" gives "a;b;". A name without a
  // semicolon gives an empty prefix, which SolveBrepFeatureIfFailed takes as a failure.
  size_t semicolon = name.rfind(';');
  return semicolon == std::string::npos ? std::string() : name.substr(0, semicolon + 1);
}
}  // namespace

int KVOGofVisPropServices::HasAMixedBody(KVOBaseUnknown* element) {
  KVOBody_var body(KVOMfResultExt::BodyOf(element));
  if (!body) return 0;
  KVOListValKVOBaseUnknown_var cells;
  body->GetAllCells(cells, -1);
  std::map<KVOSpecFeature*, int> highest;  // the highest dimension each maker gives
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    Node node = KVOBrpObject::OfCell(cells[i].get());
    if (!cell || !node) continue;
    // Each maker starts at -1, so that even a point, of dimension 0, raises it. emplace leaves an
    // existing entry alone and h refers to it either way.
    int& h = highest.emplace(node->GetCreator(), -1).first->second;
    if (cell->GetDimension() > h) h = cell->GetDimension();
  }
  bool surface = false, wire = false;
  // Makers are judged by their highest cell, so the edges of a surface do not count as wire. A pad
  // with faces and edges has 2 and alone gives 0; beside a sketch whose highest is 1, both flags
  // are set and the answer is 1.
  for (const auto& [maker, h] : highest) (h >= 2 ? surface : wire) = true;
  return surface && wire ? 1 : 0;
}

HRESULT KVOGofVisPropServices::GetVisPropertiesFromNodes(KVOBaseUnknown* face, KVOBaseUnknown* feature,
                                                         KVOVisPropertiesValues& values) {
  KVOIBRepAccess_var access(face);
  KVOClassHandle<KVOBrpScope> scope = KVOBrpScope::Of(KVOSpecFeature::From(feature));
  if (!access || !scope) return E_FAIL;
  KVOListValKVOBaseUnknown_var cells = CellsOf(access);
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOListValKVOBaseUnknown_var nodes;
    scope->FindNodesAssociatedToObject(cells[i].get(), nodes);
    // The first node that can be read ends the search, so values of several nodes or cells are not
    // combined.
    for (int j = 1; j <= nodes.Size(); ++j)
      if (SUCCEEDED(GetVisPropertiesFromNode(nodes[j].get(), values))) return S_OK;
  }
  return E_FAIL;
}

HRESULT KVOGofVisPropServices::GetVisPropertiesFromNode(KVOBaseUnknown* node,
                                                        KVOVisPropertiesValues& values) {
  KVOBrpObject* n = KVOBrpObject::From(node);
  return n ? n->ReadVisProperties(values) : E_INVALIDARG;
}

HRESULT KVOGofVisPropServices::IsASimplifiedFace(KVOBaseUnknown*) {
  return E_FAIL;
}

int KVOGofVisPropServices::IsATransformationFeature(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f && (f->IsSubTypeOf("Pattern"_kind) || f->IsSubTypeOf("Symmetry"_kind)) ? 1 : 0;
}

HRESULT KVOGofVisPropServices::GetColorOnTransformationFeature(KVOBaseUnknown* feature, KVOBaseUnknown* face,
                                                               int type, int geomType,
                                                               KVOVisPropertiesValues& values) {
  KVOIBRepAccess_var access(face);
  KVOSpecFeature* maker = CreatorOf(access);
  // A cell created by Pad1 and reached through Symmetry1 passes and takes Pad1's own properties;
  // one created by Symmetry1 stops here.
  if (!maker || maker == KVOSpecFeature::From(feature)) return E_FAIL;
  return ReadVisProperties(maker, type, geomType, values);
}

HRESULT KVOGofVisPropServices::GetBRepForCovering(KVOBaseUnknown* face, KVOBaseUnknown_var& covering) {
  KVOIBRepAccess_var access(face);
  KVOSpecFeature* maker = CreatorOf(access);
  // When the maker is the feature the access already names, there is nothing to go back to, and
  // covering is left unchanged.
  if (!maker || maker == FeatureOf(access)) return E_FAIL;
  covering = static_cast<KVOISpecObject*>(maker);
  return S_OK;
}

HRESULT KVOGofVisPropServices::GetColorOnSimplif(KVOBaseUnknown* feature, KVOBaseUnknown*, int type,
                                                 int geomType, KVOVisPropertiesValues& values) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  return f ? ReadVisProperties(f, type, geomType, values) : E_FAIL;
}

KVOISpecObject_var KVOGofVisPropServices::FindInAllAgregated(KVOBaseUnknown* face) {
  KVOIRSur_var rsur(face);
  if (!rsur) return NULL_var;
  // The feature the access names is searched before the maker, so its colour feature wins when
  // both have one. The second search changes only the holder: it still looks for a colour feature
  // whose Master is the access's feature.
  if (KVOISpecObject_var found = ColourFeatureUnder(FeatureOf(rsur), rsur)) return found;
  return ColourFeatureUnder(CreatorOf(rsur), rsur);
}

KVOISpecObject_var KVOGofVisPropServices::FindColorFeatureUnder(KVOBaseUnknown* holder,
                                                                KVOBaseUnknown* face) {
  KVOIRSur_var rsur(face);
  return ColourFeatureUnder(KVOSpecFeature::From(holder), rsur);
}

KVOISpecObject_var KVOGofVisPropServices::FindInAgregatedWithSameConnexity(KVOBaseUnknown* face) {
  KVOIRSur_var rsur(face);
  return rsur ? ColourFeatureUnder(FeatureOf(rsur), rsur) : NULL_var;
}

HRESULT KVOGofVisPropServices::CreateFtrBRepForColor(KVOBaseUnknown* face, KVOISpecObject_var& newFeature,
                                                     KVOBaseUnknown* father) {
  KVOIRSur_var rsur(face);
  if (!rsur || !FeatureOf(rsur)) return E_FAIL;
  KVOSpecFeature* f = KVOMfBRepFeatureExt::Create(rsur, KVOSpecFeature::From(father));
  if (!f) return E_FAIL;
  // ColourFeaturesOf only indexes children with this property, so without it the new feature would
  // not be found as the face's colour.
  f->SetProperty("FeatureForColor");
  newFeature = static_cast<KVOISpecObject*>(f);
  return S_OK;
}

HRESULT KVOGofVisPropServices::RefreshSolid3DView(KVOBaseUnknown* body, KVOI3DGeoVisu* geomVisu,
                                                  KVOBaseUnknown* mainSolid,
                                                  const KVOVisPropertiesValues& values) {
  if (!geomVisu || !mainSolid) return E_INVALIDARG;
  KVOBaseUnknown* shown = geomVisu->GetImpl(0);
  // Notifications carry the caller's body when there is one, while cells are always matched
  // against the body actually shown.
  KVOBaseUnknown* named = body ? body : shown;
  // Sent ahead of the notifications for single cells, so that those have the last word on their
  // faces.
  geomVisu->ModifyRep(
      KVOModifyVisProperties(named, KVOPathElement(), KVOVPMesh, KVOVPAllPropertyType, values));
  if (!KVOGofColorOnNodeServices::COLORS_ON_NODES()) return S_OK;
  KVOListValKVOBaseUnknown_var cells;
  KVORawCollPV* held = nullptr;
  int force = 0;
  // Without node colours the refresh is still complete, as the values for the whole body have gone
  // out already. A failed call leaves held null, so there is nothing to free.
  if (FAILED(GetColorsOnNodes(mainSolid, shown, cells, held, force)) || !held) return S_OK;
  for (int i = 1; i <= held->Size(); ++i) {
    auto* node = static_cast<KVOVisPropertiesValues*>((*held)[i]);
    // Starts from the body's values and lays over them only what the node sets. If the body is red
    // and opaque and the node sets just blue, the face becomes blue and stays opaque.
    KVOVisPropertiesValues merged = values;
    for (int type = KVOVPColor; type < KVOVPAllPropertyType; ++type)
      if (node->IsSet(KVOVisPropertyType(type))) merged.CopyProperty(*node, KVOVisPropertyType(type));
    if (i <= cells.Size() && cells[i])
      geomVisu->ModifyRep(KVOModifyVisProperties(named, KVOPathElement(cells[i].get()), KVOVPMesh,
                                                 KVOVPAllPropertyType, merged));
    // Each copy and then the list belong to this method, so the copy is freed even when its cell
    // got no notification.
    delete node;
  }
  delete held;
  return S_OK;
}

HRESULT KVOGofVisPropServices::GetColorsOnNodes(KVOBaseUnknown* source, KVOBaseUnknown* displayed,
                                                KVOListValKVOBaseUnknown_var& geometries,
                                                KVORawCollPV*& values, int& force) {
  // Both outputs are reset at once, but geometries is only appended to. Entry i of the two lists
  // belongs together only if the caller passes geometries in empty.
  force = 0;
  values = nullptr;
  KVOClassHandle<KVOBrpScope> scope = KVOBrpScope::Of(KVOSpecFeature::From(source));
  if (!scope) return E_FAIL;
  KVOBody_var shown(KVOMfResultExt::BodyOf(displayed ? displayed : source));
  values = new KVORawCollPV;
  // The source has a scope but nothing is displayed: this succeeds with an empty list, which the
  // caller still has to delete.
  if (!shown) return S_OK;
  for (int i = 1; i <= scope->GetNbNodes(); ++i) {
    Node node = scope->GetNode(i);
    KVOVisPropertiesValues read;
    if (FAILED(node->ReadVisProperties(read))) continue;
    KVOBaseUnknown_var cell = shown->FindCell(node->GetCellName().c_str());
    Node same = KVOBrpObject::OfCell(cell.get());
    // A matching name is not enough: the cell of the displayed body must also come from the same
    // feature, or the colour would land on another feature's face.
    if (!same || same->GetCreator() != node->GetCreator()) continue;
    // The cell and its values are appended in step, and nodes passed over add to neither list,
    // which keeps the positions equal.
    geometries.Append(cell);
    values->Append(new KVOVisPropertiesValues(read));
    if (node->GetColorPriority() == KVOBrpObject::kColorOnFace ||
        node->GetOpacityPriority() == KVOBrpObject::kColorOnFace)
      force = 1;
  }
  return S_OK;
}

HRESULT KVOGofVisPropServices::SolveBrepFeatureIfFailed(KVOBaseUnknown* element, KVOBaseUnknown* brepFeature,
                                                        KVOListValKVOBaseUnknown_var& cells) {
  KVOSpecFeature* b = KVOSpecFeature::From(brepFeature);
  KVOBody_var body(KVOMfResultExt::BodyOf(element));
  const KVOSpecAttribute* name = b ? b->FindAttribute("Name") : nullptr;
  // A lost "Face:(F3;1)" gives "Face:(F3;", which matches "Face:(F3;2)" but neither "Edge:(F3;1)"
  // nor "Face:(F4;1)".
  std::string prefix = name ? MakerPrefix(name->stringValue) : std::string();
  if (!body || prefix.empty()) return E_FAIL;
  KVOListValKVOBaseUnknown_var all;
  body->GetAllCells(all, -1);
  // Cells the caller had already collected are kept and do not count as a success.
  int before = cells.Size();
  for (int i = 1; i <= all.Size(); ++i)
    if (KVOCell_var c = all[i]; c && MakerPrefix(c->GetCellName()) == prefix) cells.Append(all[i]);
  return cells.Size() > before ? S_OK : E_FAIL;
}

HRESULT KVOGofVisPropServices::GetSameConnexityFeature(KVOBaseUnknown* face, KVOISpecObject_var& first,
                                                       KVOISpecObject_var& second) {
  KVOIBRepAccess_var access(face);
  if (!access) return E_INVALIDARG;
  KVOSpecFeature* g = KVOSpecFeature::From(access->GetFeature().get());  // may raise: passed on
  KVOSpecFeature* maker = CreatorOf(access);
  // The access's own feature stands in when the first cell has no known maker.
  first = static_cast<KVOISpecObject*>(maker ? maker : g);
  // The walk starts at the feature itself, so a body answers with itself, and it stops at the
  // nearest body above. If there is none, the feature remains the answer.
  KVOSpecFeature* shower = g;
  for (KVOSpecFeature* f = g; f; f = f->GetFatherFeature())
    if (KVOMfModel::IsBody(f)) {
      shower = f;
      break;
    }
  second = static_cast<KVOISpecObject*>(shower);
  return S_OK;
}
