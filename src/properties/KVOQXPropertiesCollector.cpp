/*
 * Gathers the colours and opacities of displayed geometry into a list of records, one geometry to
 * a record as far as the lookup can tell. Ask makes a collector for one request, and Enter sends
 * the object to the element or the body path, which hand children and parents on to each other
 * through HandOn. Colours come from the element itself, its B-Rep nodes and its face colour
 * features; all pass through FindOrAdd and Writable, where priorities decide who may write. The
 * set of objects being collected stops cycles, and the process-wide propagation setting is shared
 * with other code.
 */
#include "KVOQXPropertiesCollector.h"

#include "KVOBrpScope.h"
#include "KVOCallOnExit.h"
#include "KVOCell.h"
#include "KVOColorFeatures.h"
#include "KVOEGeomProperties.h"
#include "KVOEToolProperties.h"
#include "KVOError.h"
#include "KVOGofSetServices.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDescendants.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIMfGeometryAccess.h"
#include "KVOIMfRsur.h"
#include "KVOIMfViewResult.h"
#include "KVOINamingPart.h"
#include "KVOIQXProperties.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOMfGNServices.h"
#include "KVOMfTopoServices.h"
#include "KVOMfViewDefs.h"
#include "KVOPathElement.h"
#include "KVOQXGeometryWithProperties.h"
#include "KVOQXServicesForVisu.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukViewServices.h"

namespace {
// Ends a platform error here after flushing it. What the step stored before the error stays, so
// callers test their variables afterwards.
template <class F>
void Flushing(F step) {
  KVOTry {
    step();
  }
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
}

// The propagation from the root body is process-wide: whatever an entry does to it, it is as it was
// when the entry ends.
[[nodiscard]] auto KeepPropagation() {
  const int on = KVOQXServicesForVisu::GetPropagationFromRootBody() == 0 ? 1 : 0;
  return KVOCallOnExit([on] { KVOQXServicesForVisu::SetPropagationFromRootBody(on); });
}

bool IsSolid(KVOBaseUnknown* object) {
  KVOIMf3DBehavior_var behaviour(object);
  return behaviour && SUCCEEDED(behaviour->IsASolid());
}

// The view the current window shows the object in, the default 3D view when it tells none.
KVOUnicodeString ViewOf(KVOBaseUnknown* object) {
  KVOUnicodeString view(MfDefault3DView);
  KVOISpecObject_var spec(object);
  if (spec) KVOZukViewServices::GetViewContextInCurrentWindow(spec.get(), view);
  return view;
}

// Uses GetResult where SourceResult uses GetViewResult, and the two must not be swapped: this one
// is the target whose cells get coloured, the other the source given to the naming and node
// services.
KVOISpecObject_var DisplayedResult(KVOBaseUnknown* feature, const KVOUnicodeString& view) {
  KVOIMfViewResult_var results(feature);
  return results ? results->GetResult(view) : NULL_var;
}

KVOISpecObject_var SourceResult(KVOBaseUnknown* feature, const KVOUnicodeString& view) {
  KVOIMfViewResult_var results(feature);
  return results ? results->GetViewResult(view) : NULL_var;
}

// The first topological object of that class the result holds.
KVOBaseUnknown_var FirstOfClass(KVOBaseUnknown* result, const char* className) {
  KVOISpecObject_var spec(result);
  KVOListValKVOBaseUnknown_var objects;
  if (spec) spec->ListObjectsOfClass(className, objects);
  // These lists count from 1. An object that is no spec object leaves the list empty and gives
  // null.
  return objects.Size() ? objects[1] : NULL_var;
}

// Tells whether the object's properties come from the element implementation, the one HandOn
// enters as an element.
bool IsOurElement(KVOBaseUnknown* object) {
  KVOIQXProperties_var properties(object);
  return KVOImplAs<KVOEGeomProperties>(properties.get()) != nullptr;
}

struct Colour {
  unsigned r = 0, g = 0, b = 0, a = 0;
};

Colour ColourOf(const KVOVisPropertiesValues& values) {
  Colour c;
  values.GetColor(c.r, c.g, c.b);
  values.GetOpacity(c.a);
  return c;
}
}  // namespace

HRESULT KVOQXPropertiesCollector::Ask(KVOBaseUnknown* object, bool body, KVORawCollPV** list, int mode,
                                      unsigned pass, unsigned filter, KVOBrpBucketTable* table) {
  // Any mode but 0 and 1 is refused before the list is created, so *list is then left as it was.
  if (!list || (mode != 0 && mode != 1)) return E_FAIL;
  // A new list stays with the caller even when collecting fails; a list passed in is added to, not
  // emptied.
  if (!*list) *list = new KVORawCollPV;
  KVOQXPropertiesCollector collector(**list, mode, pass, filter, table);
  return collector.Enter(object, body);
}

HRESULT KVOQXPropertiesCollector::Enter(KVOBaseUnknown* object, bool body) {
  KVOBaseUnknown* identity = KVOIdentityOf(object);
  // An object met again while it is still being collected is refused, which breaks loops between a
  // body and its children.
  if (!identity || !_collecting.insert(identity).second) return E_FAIL;
  // Taken out again on every return, so the object can be collected later by another route. The
  // set holds the current chain, not all that was seen.
  KVOCallOnExit left([this, identity] { _collecting.erase(identity); });
  return body ? CollectBody(object) : CollectElement(object);
}

HRESULT KVOQXPropertiesCollector::HandOn(KVOBaseUnknown* object) {
  KVOIQXProperties_var properties(object);
  if (!properties) return E_FAIL;
  // Our two implementations are entered directly, which keeps the same position index and the same
  // set against loops.
  if (KVOImplAs<KVOEGeomProperties>(properties.get())) return Enter(object, false);
  if (KVOImplAs<KVOEToolProperties>(properties.get())) return Enter(object, true);
  // Another implementation gets the address of a local pointer to our list, so its records land
  // among ours.
  KVORawCollPV* list = &_list;
  return properties->GetGeometriesWithProperties(&list, _mode, _pass, _filter, _table);
}

KVOQXGeometryWithProperties* KVOQXPropertiesCollector::FindOrAdd(const KVOBaseUnknown_var& geometry,
                                                                 short priority, bool& added) {
  added = false;
  if (!geometry) return nullptr;
  // The tag is used just with a table; without one, records are found by the identity of their
  // geometry.
  const int tag = static_cast<int>(KVOMfTopoServices::GetTag(geometry.get()));
  if (_list.Size() > 0) {
    if (_table) {
      const int position = _table->Find(tag);
      // The position counts when it lies in the list and holds a record. If the table gives 5 for
      // a list of 3, a new record is appended as the fourth and the tag is entered with 4.
      if (position >= 1 && position <= _list.Size() && _list[position])
        return static_cast<KVOQXGeometryWithProperties*>(_list[position]);
    } else {
      // The first record of the geometry, as a walk of the list from its start would find it.
      for (; _indexed < _list.Size(); ++_indexed)
        if (auto* record = static_cast<KVOQXGeometryWithProperties*>(_list[_indexed + 1]))
          _positions.try_emplace(KVOIdentityOf(record->GetGeometry().get()), _indexed + 1);
      // The loop above has caught up with records appended since the last lookup, ours or another
      // implementation's: with 3 indexed and 5 in the list, it adds positions 4 and 5. The first
      // record of a geometry keeps its place.
      auto found = _positions.find(KVOIdentityOf(geometry.get()));
      if (found != _positions.end()) return static_cast<KVOQXGeometryWithProperties*>(_list[found->second]);
    }
  }
  auto* record = new KVOQXGeometryWithProperties(geometry, priority, 1);
  _list.Append(record);
  if (_table) {
    // Comes after the append, as the new size is the position of the record.
    _table->Insert(tag, _list.Size());
    // Set just with a table; Boolean depends on this to tell new records from old ones.
    added = true;
  }
  return record;
}

KVOVisPropertiesValues* KVOQXPropertiesCollector::Writable(KVOQXGeometryWithProperties* record,
                                                           short priority) {
  // A record of higher priority is closed to the caller, while at equal priority the later writer
  // wins. Priority 2 refuses a writer of 1; priority 1 lets a writer of 2 in and becomes 2.
  if (!record || record->GetPriority() > priority) return nullptr;
  KVOVisPropertiesValues* values = record->GetProperty(1);
  if (!values) {
    values = new KVOVisPropertiesValues;
    record->SetProperty(1, values);
  }
  record->SetPriority(priority);
  return values;
}

HRESULT KVOQXPropertiesCollector::Own(KVOBaseUnknown* element, KVOBaseUnknown* displayed) {
  KVOIVisProperties_var properties(element);
  // Fails when the displayed result holds no geometry, and CollectElement then skips node and face
  // colours too.
  if (!FirstOfClass(displayed, "KVOGeometry") || !properties) return E_FAIL;
  KVOPathElement none;
  int geomType = 0;
  unsigned index = 0;
  if (FAILED(properties->GetSubTypeFromPath(none, KVOVPColor, geomType, index))) return E_FAIL;
  KVOVisPropertiesValues values;
  const HRESULT colour = properties->GetPropertiesAtt(values, KVOVPColor, geomType, 0, 0);
  const HRESULT opacity = properties->GetPropertiesAtt(values, KVOVPOpacity, geomType, 0, 0);
  if (FAILED(colour) || FAILED(opacity)) return E_FAIL;
  // Standard values alone need no record, yet this is a success, so nodes and faces are still
  // read. If either value is not standard, both are written.
  if (colour == KVO_VIS_STANDARD_VALUE_ONLY && opacity == KVO_VIS_STANDARD_VALUE_ONLY) return S_OK;
  KVOIMfGeometryAccess_var access(displayed);
  KVOListValKVOBaseUnknown_var cells;
  // The cells read before a platform error are coloured all the same.
  if (access) Flushing([&] { access->GetCells(cells); });
  const Colour c = ColourOf(values);
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    // Only cells of dimension 2, the faces, take the element's colour; edges and vertices are
    // passed over.
    if (!cell || cell->GetDimension() != 2) continue;
    bool added = false;
    if (KVOVisPropertiesValues* held = Writable(FindOrAdd(cells[i], Element, added), Element)) {
      held->SetColor(c.r, c.g, c.b, 0);
      held->SetOpacity(c.a, 0);
    }
  }
  return S_OK;
}

HRESULT KVOQXPropertiesCollector::Nodes(KVOBaseUnknown* element, KVOBaseUnknown* displayed,
                                        const KVOUnicodeString& view) {
  if (!displayed) return E_FAIL;
  KVOClassHandle<KVOBrpScope> scope;
  Flushing([&] { scope = KVOMfGNServices::GetScope(element, nullptr, 0); });
  // Having no node colours is not a failure, hence the positive code. A platform error in the
  // scope lookup also ends here.
  if (!scope || !scope->HasVisualProperty()) return 1;
  KVOISpecObject_var source = SourceResult(element, view);
  if (!source) return E_FAIL;
  KVOListValKVOBaseUnknown_var geometries;
  KVORawCollPV* values = nullptr;
  int force = 0;
  const HRESULT hr =
      KVOGofVisPropServices::GetColorsOnNodes(source.get(), displayed, geometries, values, force);
  // The value objects are ours, whatever happens below.
  KVOCallOnExit freed([&values] {
    if (!values) return;
    for (int i = 1; i <= values->Size(); ++i) delete static_cast<KVOVisPropertiesValues*>((*values)[i]);
    delete values;
  });
  if (FAILED(hr) || !values) return E_FAIL;
  // Values and geometries are matched by position, so the walk stops at the end of the shorter
  // list.
  for (int i = 1; i <= values->Size() && i <= geometries.Size(); ++i) {
    auto* node = static_cast<KVOVisPropertiesValues*>((*values)[i]);
    bool added = false;
    KVOVisPropertiesValues* held = node ? Writable(FindOrAdd(geometries[i], Node, added), Node) : nullptr;
    if (!held) continue;
    // Only colour and opacity are taken over; other properties on the node stay out of the record.
    held->CopyProperty(*node, KVOVPColor);
    held->CopyProperty(*node, KVOVPOpacity);
  }
  return S_OK;
}

HRESULT KVOQXPropertiesCollector::FaceColors(KVOBaseUnknown* element, KVOBaseUnknown* displayed) {
  if (!displayed) return E_FAIL;
  KVOIMechanicalProperties_var activity(element);
  // The face colours of an inactive element are left out, and that counts as success.
  if (activity && activity->IsInactive()) return S_OK;
  KVOIDescendants_var descendants(element);
  if (!descendants) return E_FAIL;
  KVOListValKVOISpecObject_var features;
  descendants->GetDirectChildren("KVOIMfRsur", features);
  KVOIGeometricalElement_var geometry(displayed);
  KVOClassHandle<KVOBrpScope> scope = geometry ? geometry->GetBRepScope() : KVOClassHandle<KVOBrpScope>();
  // Used to tell a node's own colour from the standard one. It stays all zero when the displayed
  // result has no vis properties.
  Colour standard;
  if (KVOIVisProperties_var shown{displayed}) {
    KVOVisPropertiesValues values;
    shown->GetStandardProperties(values, KVOVPColor, KVOVPMesh);
    shown->GetStandardProperties(values, KVOVPOpacity, KVOVPMesh);
    standard = ColourOf(values);
  }
  for (int i = 1; i <= features.Size(); ++i) {
    KVOBaseUnknown* feature = features[i].get();
    KVOIVisProperties_var properties(feature);
    if (!properties || !KVOColorFeatures::IsColorFeature(feature)) continue;
    KVOVisPropertiesValues read;
    KVOIVisPropertiesAbstract_var colourOwner, opacityOwner;
    properties->GetPropertiesAtt(read, KVOVPColor, KVOVPMesh, 0, 0);
    // The owner call names no property type, so each one must directly follow the read it belongs
    // to. Reading both values first would blur which owner goes with which.
    colourOwner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
    properties->GetPropertiesAtt(read, KVOVPOpacity, KVOVPMesh, 0, 0);
    opacityOwner.Attach(properties->GetPropertyOwner(KVOVPRead, KVOVPMesh, 0));
    Colour face = ColourOf(read);

    KVOIMfRsur_var rsur(feature);
    KVOListValKVOBaseUnknown_var cells;
    KVOTry {
      if (rsur) rsur->GetCellsInResult(displayed, cells);
    }
    KVOCatch(KVOError, error) {
      error->Flush();
      // Cells gathered before the error are dropped, so that the list holds just what the fallback
      // finds.
      cells.RemoveAll();
      KVOGofVisPropServices::SolveBrepFeatureIfFailed(element, feature, cells);
    }
    KVOEndTry;
    // Goes from the last cell to the first, and the order matters because face can change on the
    // way. If cell 3 of 3 has a red node and cells 2 and 1 have standard nodes, all three become
    // red.
    for (int c = cells.Size(); c >= 1; --c) {
      bool added = false;
      KVOVisPropertiesValues* held = Writable(FindOrAdd(cells[c], FaceColor, added), FaceColor);
      // A cell closed by priority is skipped before its node is read, so it cannot change the
      // colour carried on.
      if (!held) continue;
      KVOVisPropertiesValues node;
      bool nodeRead = false, hasNode = false;
      // Nodes matter just when a read had an owner; without a scope, hasNode stays false.
      if ((colourOwner || opacityOwner) && scope) {
        KVOListValKVOBaseUnknown_var nodes;
        if (SUCCEEDED(scope->FindNodesAssociatedToObject(cells[c].get(), nodes)) && nodes.Size()) {
          hasNode = true;
          nodeRead = KVOGofVisPropServices::GetVisPropertiesFromNode(nodes[1].get(), node) == S_OK;
        }
      }
      const Colour n = ColourOf(node);
      // Without an owner the feature's own colour is written. With one, a cell needs a node to be
      // coloured; lacking it, the record keeps the colour it had.
      if (!colourOwner) {
        held->SetColor(face.r, face.g, face.b, 0);
      } else if (hasNode) {
        // A node colour that differs from the standard stands for the face on the cells still to come.
        if (nodeRead && node.IsSet(KVOVPColor) &&
            (n.r != standard.r || n.g != standard.g || n.b != standard.b)) {
          face.r = n.r, face.g = n.g, face.b = n.b;
        }
        held->SetColor(face.r, face.g, face.b, 0);
      }
      // Opacity follows the same rule on its own, so a cell may take its colour from the feature
      // and its opacity from a node. With a standard of 255, a node of 128 is carried on to later
      // cells.
      if (!opacityOwner) {
        held->SetOpacity(face.a, 0);
      } else if (hasNode) {
        if (nodeRead && node.IsSet(KVOVPOpacity) && n.a != standard.a) face.a = n.a;
        held->SetOpacity(face.a, 0);
      }
    }
  }
  return S_OK;
}

HRESULT KVOQXPropertiesCollector::Boolean(KVOBaseUnknown* solid, KVOINamingPart* naming,
                                          KVOBaseUnknown* target, const KVOUnicodeString& view) {
  KVOIVisProperties_var properties(solid);
  if (!target || !properties) return E_FAIL;
  KVOVisPropertiesValues values, standardValues;
  if (FAILED(properties->GetPropertiesAtt(values, KVOVPAllPropertyType, KVOVPMesh, 0, 0))) return E_FAIL;
  properties->GetStandardProperties(standardValues, KVOVPAllPropertyType, KVOVPMesh);
  const Colour c = ColourOf(values), s = ColourOf(standardValues);
  // One differing channel is enough: 200 against 210 in red alone makes the solid changed.
  const bool changed = c.r != s.r || c.g != s.g || c.b != s.b || c.a != s.a;
  // In mode 0 an unchanged solid leaves no trace. Mode 1 goes on, so that its cells can get new
  // records with the standard colour.
  if (_mode == 0 && !changed) return S_OK;
  KVOISpecObject_var source = SourceResult(solid, view);
  if (!source) return E_FAIL;
  KVOListValKVOBaseUnknown_var cells;
  // Finds the cells of the target that stem from the solid's source result. Without naming the
  // list stays empty and the call still succeeds.
  if (naming) naming->GetCellsFromSource(source.get(), target, cells);
  for (int i = 1; i <= cells.Size(); ++i) {
    bool added = false;
    KVOQXGeometryWithProperties* record = FindOrAdd(cells[i], Element, added);
    // Without a change an existing record keeps what it holds; without a tag table no record is new.
    if (!record || (!added && !changed)) continue;
    if (KVOVisPropertiesValues* held = Writable(record, Element)) {
      held->SetColor(c.r, c.g, c.b, 0);
      held->SetOpacity(c.a, 0);
    }
  }
  return S_OK;
}

HRESULT KVOQXPropertiesCollector::Contribute(KVOBaseUnknown* solid, KVOINamingPart* naming,
                                             KVOBaseUnknown* target, const KVOUnicodeString& view) {
  KVOBaseUnknown* identity = KVOIdentityOf(solid);
  // Shares the set with Enter, so features that aggregate each other do not recurse without end.
  if (!identity || !_collecting.insert(identity).second) return E_FAIL;
  KVOCallOnExit left([this, identity] { _collecting.erase(identity); });
  // A failure here also stops the nodes, the face colours and the aggregated features; failures of
  // those later steps are ignored.
  if (FAILED(Boolean(solid, naming, target, view))) return E_FAIL;
  Nodes(solid, target, view);
  FaceColors(solid, target);
  KVOBaseUnknown* impl = solid->GetImpl(1);
  // The features a boolean operation aggregates are not followed from here.
  if (impl && impl->IsAKindOf("BooleanOperation")) return S_OK;
  KVOIMfAgregatedTool_var aggregating(solid);
  KVOListValKVOISpecObject_var* aggregated = nullptr;
  if (!aggregating || aggregating->GetAgregatedFeatures(&aggregated) != S_OK || !aggregated) return S_OK;
  // The target stays the same at every depth, so nested features colour cells of the one displayed
  // result.
  for (int i = 1; i <= aggregated->Size(); ++i)
    if (IsOurElement((*aggregated)[i].get())) Contribute((*aggregated)[i].get(), naming, target, view);
  delete aggregated;
  return S_OK;
}

HRESULT KVOQXPropertiesCollector::CollectElement(KVOBaseUnknown* element) {
  // An object without 3D behaviour gives nothing to collect.
  if (!KVOIMf3DBehavior_var(element)) return E_FAIL;
  if (IsSolid(element)) {
    // A solid shows through the body it lies in; a geometrical set shows no solid.
    KVOISpecObject* parentRaw = nullptr;
    if (FAILED(KVOWoxVisuTree::GetVisuParent(element, parentRaw, KVOUnicodeString(MfUnsetView), nullptr)))
      return E_FAIL;
    KVOISpecObject_var parent;
    parent.Attach(parentRaw);  // handed over with a reference
    if (!parent || KVOGofSetServices::IsAGS(parent.get()) == S_OK) return E_FAIL;
    return HandOn(parent.get());
  }
  // Needs a name: a temporary would end at once and put the setting back before the reads. It must
  // also precede the change below, as it reads the setting first.
  auto kept = KeepPropagation();
  if (_mode == 0) KVOQXServicesForVisu::SetPropagationFromRootBody(1);
  const KVOUnicodeString view = ViewOf(element);
  KVOISpecObject_var displayed = DisplayedResult(element, view);
  // Nodes and face colours are added after the element's own colour, and just when that step
  // succeeded.
  if (displayed && SUCCEEDED(Own(element, displayed.get()))) {
    Nodes(element, displayed.get(), view);
    FaceColors(element, displayed.get());
  }
  // Counts the whole list, so records already there from an earlier request also make this a
  // success.
  return _list.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT KVOQXPropertiesCollector::OnFeatureResult(KVOBaseUnknown* body, KVOBaseUnknown* feature,
                                                  const KVOListValKVOBaseUnknown_var* sources) {
  const KVOUnicodeString view = ViewOf(body);
  if (!feature) return E_FAIL;
  KVOISpecObject_var target = DisplayedResult(feature, view);
  // Not written to; it serves as a test that the feature's displayed result holds a body that can
  // be shown.
  KVOI3DGeoVisu_var shown(FirstOfClass(target.get(), "KVOBody").get());
  if (!shown || !sources || sources->Size() == 0) return E_FAIL;
  KVOIMechanicalFeature_var mechanical(body);
  // Naming comes from the part of the body, not of the feature; a body without a part ends the
  // step.
  KVOINamingPart_var naming(mechanical ? mechanical->GetPart().get() : nullptr);
  if (!naming) return E_FAIL;
  for (int i = 1; i <= sources->Size(); ++i)
    if (IsOurElement((*sources)[i].get())) Contribute((*sources)[i].get(), naming, target.get(), view);
  return _list.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT KVOQXPropertiesCollector::CollectBody(KVOBaseUnknown* body) {
  KVOBaseUnknown_var tool = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body), 0);
  if (!tool) return E_FAIL;
  // Tells whether the body shows itself or is shown through another tool, such as the one
  // GetToolForBoolean returns in its place.
  const bool ownTool = KVOIdentityOf(tool.get()) == KVOIdentityOf(body);

  // Stands when GetCurrentVisuIID leaves it unchanged.
  IID visuIID = IID_KVOI3DGeoVisu;
  KVOWoxMultiViewer::GetCurrentVisuIID(visuIID);
  KVOBaseUnknown_var visu;
  void* itf = nullptr;
  if (body->QueryInterface(visuIID, &itf) == S_OK)
    visu.Attach(KVOUnknownOfInterface(visuIID, itf));  // takes over the query's reference
  // With another visualisation both lists are null and the view is unset; the code below copes
  // with null lists.
  auto* envelope = KVOImplAs<KVOWoxToolVisuAbstract>(visu.get());
  KVOListValKVOBaseUnknown_var* visible = envelope ? envelope->ReadListOfVisibleChildren() : nullptr;
  KVOListValKVOBaseUnknown_var* mainSolids = envelope ? envelope->ReadListOfMainSolids() : nullptr;
  const KVOUnicodeString view = envelope ? envelope->GetView() : KVOUnicodeString(MfUnsetView);
  // Nothing visible ends the work with a positive code, but just when the body is its own tool;
  // otherwise the main solid may still give colours.
  if ((!visible || visible->Size() == 0) && ownTool) return 1;

  const bool solidSet = KVOGofSetServices::IsASolidSet(body) == S_OK;
  KVOBaseUnknown_var mainSolid;
  if (solidSet)
    if (KVOISolidToolVisu_var solids{tool.get()}) solids->GetMainSolid(mainSolid, view);
  auto kept = KeepPropagation();

  // The solids whose colours are mapped onto each visible solid further down. Null makes
  // OnFeatureResult fail, and the loop goes on with the next child.
  const KVOListValKVOBaseUnknown_var* sources = mainSolids;
  if (!ownTool && solidSet && mainSolid) {
    KVOListValKVOBaseUnknown_var* made = nullptr;
    if (!mainSolids)
      KVOWoxServicesForLinearBody::GetAllSolidChildren(body, &made);
    else if (mainSolids->Size() == 0)
      KVOWoxServicesForLinearBody::GetAllSolidChildren(body, &mainSolids);
    // The list made here is preferred; the envelope's own serves when none was made.
    const KVOListValKVOBaseUnknown_var* mapped = made ? made : mainSolids;
    if (mapped && mapped->Size()) OnFeatureResult(body, mainSolid.get(), mapped);
    // Only this list is ours to delete; the envelope's lists are left alone. The sources are
    // cleared so that the loop below cannot use the freed list.
    if (made) {
      delete made;
      sources = nullptr;
    }
  }
  for (int i = 1; visible && i <= visible->Size(); ++i) {
    KVOBaseUnknown* child = (*visible)[i].get();
    // A child without these properties has no way to give colours.
    if (!child || !KVOIQXProperties_var(child)) continue;
    // Sets are handed on under any filter. Solids of a solid set need filter 0 or 1, other
    // children 0 or 2; under filter 2 such a solid falls through to the last branch.
    if (KVOGofSetServices::IsASolidSet(child) == S_OK || KVOGofSetServices::IsASurfaceSet(child, 0) == S_OK)
      HandOn(child);
    else if (solidSet && IsSolid(child) && (_filter == 0 || _filter == 1))
      OnFeatureResult(body, child, sources);
    else if (_filter == 0 || _filter == 2)
      HandOn(child);
  }
  // Failures of single children are not passed up, and an empty list is a success here, unlike in
  // CollectElement.
  return S_OK;
}
