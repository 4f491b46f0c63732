#include "KVOMechToolVisu.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOBagRepBuilder.h"
#include "KVOCallOnExit.h"
#include "KVOEnv.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIModelEvents.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISketch.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIZukShowManage.h"
#include "KVOInterfaceCast.h"
#include "KVOKind.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOMmSpecRelations.h"
#include "KVOModifyVisProperties.h"
#include "KVOOmbMonitor.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOSetRepFeatureId.h"
#include "KVOSpecNewEvents.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxAnnotationManager.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisu.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOMechToolVisu, Implementation, KVOQXVisu)

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

// Object-modeler monitor counters.
constexpr int kMainBuilds = 21;
constexpr int kLinearBuilds = 22;
constexpr int kAttributeApplications = 23;
constexpr int kShowType = 7;  // the show attribute among vis-property types
constexpr int kNoShow = 1;

// A feature that answers this interface is never shown in a body's rep.
const IID kNeverInBodyRep = {0xF4A2D390, 0x3DDC, 0x11D3, {0xA9, 0x29, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}};

// Read when the library loads: a geometrical set in no show then gets a rep without children.
const bool kNoRepForNoShowBody = KVOGetEnvValue("NO_REP_FOR_NS_BODY", nullptr) == 0;

// Held for the process from the first body letter on.
const KVOIDruPartInfrastructureSettingAtt_var& Settings() {
  static const KVOIDruPartInfrastructureSettingAtt_var settings = PartInfrastructureSettings();
  return settings;
}

bool Setting(SettingRead read) {
  return IsOn(Settings(), read);
}

const KVOUnicodeString& UnsetView() {
  static const KVOUnicodeString unset(MfUnsetView);
  return unset;
}

bool IsSimulationView(const KVOUnicodeString& view) {
  return view == KVOUnicodeString(MfViewForSimulation);
}

bool IsOrderedSet(KVOBaseUnknown* o) {
  return o && KVOGofSetServices::IsAnOrderedSet(o, 0) == S_OK;
}
bool IsGS(KVOBaseUnknown* o) {
  return o && KVOGofSetServices::IsAGS(o, 0) == S_OK;
}
bool IsOGS(KVOBaseUnknown* o) {
  return o && KVOGofSetServices::IsAnOGS(o, 0) == S_OK;
}

bool Answers(KVOBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || object->QueryInterface(iid, &out) != S_OK || !out) return false;
  KVOBaseUnknown_var held;
  held.Attach(KVOUnknownOfInterface(iid, out));  // the query's reference
  return true;
}

// The body envelope and body letter behind an object's visualisation of that interface, or null.
KVOWoxToolVisuAbstract* ToolEnvelopeOf(KVOBaseUnknown* object, const IID& iid) {
  return EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(object, iid));
}
KVOMechToolVisu* ToolLetterOf(KVOBaseUnknown* object, const IID& iid) {
  KVOWoxToolVisuAbstract* envelope = ToolEnvelopeOf(object, iid);
  KVOQXVisu* letter = envelope ? envelope->GetLetter() : nullptr;
  return letter && letter->IsAKindOf(KVOMechToolVisu::MetaObject()) ? static_cast<KVOMechToolVisu*>(letter)
                                                                    : nullptr;
}
KVOMechGeomVisu* GeomLetterOf(KVOBaseUnknown* object, const IID& iid) {
  auto* envelope = EnvelopeOf<KVOWoxGeomVisuAbstract>(VisuOf(object, iid));
  KVOQXVisu* letter = envelope ? envelope->GetLetter() : nullptr;
  return letter && letter->IsAKindOf(KVOMechGeomVisu::MetaObject()) ? static_cast<KVOMechGeomVisu*>(letter)
                                                                    : nullptr;
}
// Whether the object's geometry letter holds the geometry of its result.
bool ShowsGeometry(KVOBaseUnknown* object, const IID& iid) {
  KVOMechGeomVisu* letter = GeomLetterOf(object, iid);
  return letter && (letter->GetFlags() & KVOMechGeomVisu::ShowsResult);
}

void MarkNotUpToDate(KVOBaseUnknown* object, const IID& iid) {
  if (KVOIVisu_var visu = VisuOf(object, iid)) visu->SetRepNotUpToDate();
}

List& Made(List*& list) {
  if (!list) list = new List;
  return *list;
}
void Empty(List* list) {
  if (list) list->RemoveAll();
}
bool Holds(const List* list, const KVOBaseUnknown_var& element) {
  return list && element && list->Locate(element) > 0;
}
void AppendOnce(List*& list, const KVOBaseUnknown_var& element) {
  if (element && !Holds(list, element)) Made(list).Append(element);
}
// Removes every entry of what from list; entries are compared by the object they stand for.
void RemoveAll(List* list, const List& what) {
  if (!list || list->Size() == 0 || what.Size() == 0) return;
  KVOSysSimpleHashTable gone(what.Size());
  for (const KVOBaseUnknown_var& element : what) gone.Insert(KVOIdentityOf(element.get()));
  for (int i = list->Size(); i >= 1; --i)
    if (gone.Locate(KVOIdentityOf((*list)[i].get()))) list->RemovePosition(i);
}

// A set of objects by identity, for the lookups a walk makes at every step.
class ObjectSet {
 public:
  void Insert(KVOBaseUnknown* object) {
    if (KVOBaseUnknown* id = KVOIdentityOf(object)) _table.Insert(id);
  }
  bool Holds(KVOBaseUnknown* object) const {
    KVOBaseUnknown* id = KVOIdentityOf(object);
    return id && _table.Locate(id);
  }

 private:
  KVOSysSimpleHashTable _table;
};

KVOISpecObject_var VisuParentIn(KVOBaseUnknown* object, const KVOUnicodeString& view) {
  KVOISpecObject* parent = nullptr;
  KVOISpecObject_var held;
  if (SUCCEEDED(KVOWoxVisuTree::GetVisuParent(object, parent, view)) && parent)
    held.Attach(parent);  // handed over with one reference
  return held;
}

bool IsPartClass(KVOBaseUnknown* object) {
  return IsExactly(object, "MechanicalPart");
}

HRESULT ReadProperties(KVOBaseUnknown* object, KVOVisPropertiesValues& values, int type, int geomType) {
  KVOIVisProperties_var properties(object);
  if (!properties) return E_FAIL;
  return properties->GetPropertiesAtt(values, static_cast<KVOVisPropertyType>(type), geomType, 0, 0);
}
}  // namespace

// ---- life ----

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope) : KVOMechToolVisu(envelope, IID_KVOI3DGeoVisu) {}

KVOMechToolVisu::KVOMechToolVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {
  if (KVOIWoxVisuLife_var life(Body()); life) life->Subscribe(1);
  Settings();
}

KVOMechToolVisu::~KVOMechToolVisu() {
  DeleteLists();
}

KVOWoxToolVisuAbstract* KVOMechToolVisu::ToolEnvelope() const {
  KVOWoxVisu* envelope = GetEnvelope();
  return envelope && envelope->IsAKindOf(KVOWoxToolVisuAbstract::MetaObject())
             ? static_cast<KVOWoxToolVisuAbstract*>(envelope)
             : nullptr;
}

void KVOMechToolVisu::EmptyLists() {
  for (List* list : {_visibleChildren, _mainSolids, _secondarySolids, _allChildren, _insertedChildren})
    Empty(list);
}

void KVOMechToolVisu::DeleteLists() {
  for (List** list :
       {&_visibleChildren, &_mainSolids, &_secondarySolids, &_allChildren, &_insertedChildren}) {
    delete *list;
    *list = nullptr;
  }
}

void KVOMechToolVisu::ReleaseLetterData() {
  _annotationManager = KVOClassHandle<KVOWoxAnnotationManager>();
  DeleteLists();
  if (_auxiliaryBag) {
    _auxiliaryBag->Empty();
    _auxiliaryBag->Destroy();
    _auxiliaryBag = KVOClassHandle<KVO3DBagRep>();
  }
  SetMainSolidInView(NULL_var, UnsetView());
  // The letter followed main solids in every view the part showed, not only in the envelope's: none of
  // them may call it once it is gone.
  RemoveAllCallbacks();
  _followed.clear();
}

void KVOMechToolVisu::BeforeSetVisuRep() {
  if (!HasRep()) _flags |= Pending;
}

// ---- main build ----

KVORep* KVOMechToolVisu::BuildRep() {
  KVOZOLTServices hold(Body());
  KVOBagRepBuilder builder(GetVisuIID());
  KVO3DBagRep* bag = builder.GetBag();
  // Nobody holds the new bag yet: a build that throws must not leave it behind.
  KVOCallOnExit drop([bag] { bag->Destroy(); });
  BuildBodyRep(bag);
  KVOSetRepFeatureId(Body(), bag);
  drop.Dismiss();
  return bag;
}

KVORep* KVOMechToolVisu::GetRep() {
  KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
  if (!envelope) return KVOQXVisu::GetRep();
  const ZOLTBuildStatus saved = envelope->GetBuildStatus();
  envelope->SetBuildStatus(ZOLTBuildSkipGS);
  KVOCallOnExit restore([envelope, saved] { envelope->SetBuildStatus(saved); });
  return KVOQXVisu::GetRep();
}

void KVOMechToolVisu::CompleteBag(KVO3DBagRep* bag) {
  if (!bag) return;
  _flags |= BuildingOutside;
  KVOCallOnExit clear([this] { _flags &= ~BuildingOutside; });
  BuildBodyRep(bag);
}

int KVOMechToolVisu::BuildBodyRep(KVO3DBagRep* bag) {
  if (!bag) return 0;
  if (!GetEnvelope()) return -1;
  KVOBaseUnknown* body = Body();
  if (KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(body))) return 0;
  const int surface = IsSurfaceSet(body) ? 1 : 0;
  if (surface && IsOrderedSet(body)) return BuildLinearBodyRep(bag);

  const KVOUnicodeString view = GetView();
  KVOISpecObject_var current;
  if (IsSimulationView(view))
    current = KVOISpecObject_var(KVOWoxSimulationServices::GetSimulatedObject().get());
  else
    current = KVOZOLTServices(body).CurrentFeature();
  // Lists and bag go together: a build that finds nothing to show leaves both as they were.
  if (!current) return 0;
  EmptyLists();
  KVOOmbMonitor::Add(kMainBuilds, 1);
  ResetAuxiliaryBags(1);

  KVOBagRepBuilder builder(bag, GetVisuIID());
  const int outside = (_flags & BuildingOutside) ? 1 : 0;
  if (!outside) builder.RemoveAllChildren();
  const int solidSet = IsSolidSet(body) ? 1 : 0;
  const int parameters = Setting(&KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode) ? 1 : 0;
  int showFeatures = 1;
  List sketches;
  {
    ChangeBuildNesting(1);
    // Every later attribute application of the process waits for this counter to come back to 0.
    KVOCallOnExit unnest([] { ChangeBuildNesting(0); });
    const int onlyCurrentBody =
        (surface || solidSet) && Setting(&KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentBodyMode) ? 1
                                                                                                       : 0;
    const int onlyCurrentSolid =
        !onlyCurrentBody && Setting(&KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode) ? 1 : 0;
    const int inEdition = IsPartInEdition();

    ObjectSet pointing;
    if (!Answers<KVOISketch>(current.get()) && Answers<KVOIMechanicalTool>(body)) {
      std::unique_ptr<List> pointers(KVOMmSpecRelations::GetPointingElements(
          current.get(), IID_KVOIShapeFeatureBody, KVOMmAttributeLink));
      if (pointers)
        for (const KVOBaseUnknown_var& p : *pointers) pointing.Insert(p.get());
      else
        pointing.Insert(FatherOf(current.get()).get());
    }
    const int operated = KVOQXServicesForVisu::IsAnOperatedTool(body);
    const KVOISpecObject_var representative = GetCurrentInBody(current);
    int collectMainSolids = 0;
    ComputeVisibility(view, surface, operated, current, representative, onlyCurrentSolid, onlyCurrentBody,
                      showFeatures, collectMainSolids);

    List candidates;
    if (!(surface && IsHiddenNoShowBody())) {
      ComputeAllChildren(view);
      // A child's refresh may recompute or empty _AllChildren while the walk goes on.
      const List children = _allChildren ? *_allChildren : List();
      ObjectSet resultsShown;
      int reached = 0;
      for (const KVOBaseUnknown_var& child : children) {
        if (!child) continue;
        KVOISpecObject_var spec(child.get());
        if (!spec) {
          builder.AddChildRep(child.get());
          continue;
        }
        if (Answers(child.get(), kNeverInBodyRep)) continue;
        const bool isCurrent = Same(child.get(), current.get());
        if (!isCurrent && Same(child.get(), representative.get())) reached = 1;
        int taken = 0;
        if (!surface && IsSolidFeature(child.get())) {
          if (pointing.Holds(child.get())) {
            reached = 1;
            taken = 1;
            if (!outside && Same(child.get(), representative.get())) {
              if (KVOIVisu_var visu = VisuOf(child.get(), IID_KVOI3DGeoVisu))
                visu->ModifyRep(KVOWoxModifyGeom(child.get()));
              builder.AddChildRep(child.get());
            }
          }
          if (KVOZOLTVisuInternalServices::IsUnresolved(spec.get())) {
            reached = 1;
            taken = 1;
          } else if (!reached && collectMainSolids) {
            candidates.Append(child);
            taken = 1;
          }
          if (!outside) {
            // The solid features of a body share its result: it is shown once.
            const KVOBaseUnknown_var result = GetResultObject(child.get(), view);
            if (result) {
              taken = 1;
              if (!resultsShown.Holds(result.get())) {
                resultsShown.Insert(result.get());
                builder.AddChildRep(result.get());
              }
            }
          }
        } else {
          const bool nested = IsSolidSet(child.get()) || IsSurfaceSet(child.get());
          if (nested || showFeatures) {
            if (nested) MarkNotUpToDate(child.get(), IID_KVOI3DGeoVisu);
            if (parameters && Answers<KVOISketch>(child.get())) sketches.Append(child);
            const bool annotation = Answers<KVOIDimGraphicalAnnotation>(child.get());
            bool passes = !annotation || inEdition;
            if (passes && inEdition && parameters && Answers<KVOIDimDimensionStyle>(child.get()))
              passes =
                  KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(child));
            if (outside && !annotation) passes = false;
            if (passes && builder.AddChildRep(child.get())) {
              Made(_visibleChildren).Append(child);
              taken = 1;
            }
          }
        }
        if (isCurrent && !reached) {
          if (Answers<KVOISketch>(current.get())) {
            KVOIZukShowManage_var manage(body);
            reached = manage && manage->IsElementToManage(current.get()) ? 1 : 0;
          } else {
            reached = 1;
          }
        }
        if (onlyCurrentBody && !taken)
          if (auto* geometry = EnvelopeOf<KVOWoxGeomVisuAbstract>(VisuOf(child.get(), GetVisuIID())))
            if (geometry->GetGraphicAttributesStream() == 1) geometry->ResetGraphicAttributesStream();
      }
    }

    if (!outside && !surface) {
      if (KVOISolidToolVisu_var perView(body); perView) {
        KVOBaseUnknown_var stored;
        perView->GetMainSolid(stored, view);
        const KVOBaseUnknown_var mainSolid(SelectMainSolid(view, bag, stored, candidates).get());
        perView->SetMainSolid(mainSolid, view);
        if (mainSolid) Made(_visibleChildren).Append(mainSolid);
      }
      if (candidates.Size() > 0) {
        Made(_mainSolids).Append(candidates);
        _flags &= ~MainSolidsStale;
        KVOBaseUnknown_var tool;
        HandOverMainSolid(view, 0, candidates[candidates.Size()], tool);
      }
    }
  }
  if (!showFeatures) return 1;
  AddAnnotations(view, bag, NULL_var, &KVOBagRepBuilder::AddChildRep, 1);
  if (parameters)
    for (const KVOBaseUnknown_var& sketch : sketches)
      AddChildrenOfKind(1, bag, sketch, &KVOBagRepBuilder::AddChildRep);
  return 1;
}

void KVOMechToolVisu::ComputeVisibility(const KVOUnicodeString& view, int surface, int operated,
                                        const KVOISpecObject_var& current,
                                        const KVOISpecObject_var& representative, int onlyCurrentSolid,
                                        int onlyCurrentBody, int& showFeatures, int& collectMainSolids) {
  showFeatures = 1;
  collectMainSolids = 0;
  KVOBaseUnknown* body = Body();
  const int simulation = IsSimulationView(view) ? 1 : 0;
  auto booleanTool = [&] {
    return KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body), simulation);
  };
  if (onlyCurrentBody) {
    showFeatures = Same(current.get(), body) ? 1 : 0;
    if (!showFeatures) {
      if (surface) {
        for (KVOISpecObject_var parent = VisuParentIn(body, UnsetView());
             parent && IsSurfaceSet(parent.get()); parent = VisuParentIn(parent.get(), UnsetView()))
          if (Same(parent.get(), current.get())) {
            showFeatures = 1;
            break;
          }
      } else if (!representative) {
        const KVOBaseUnknown_var tool = booleanTool();
        if (tool) {
          if (IsSolidSet(current.get()) && Same(current.get(), tool.get())) {
            showFeatures = 1;
          } else {
            KVOISpecObject_var up = VisuParentIn(current.get(), UnsetView());
            while (up && !IsSolidSet(up.get())) up = VisuParentIn(up.get(), UnsetView());
            showFeatures = up && Same(up.get(), tool.get()) ? 1 : 0;
          }
        }
      } else {
        showFeatures = IsCurrentInBody(current);
      }
    }
  }
  if (surface || !showFeatures) return;
  if (onlyCurrentSolid) {
    const KVOIMechanicalTool_var top = GetTopMechanicalTool(body);
    if (top && Same(top.get(), GetTopMechanicalTool(current.get()).get())) {
      collectMainSolids = IsCurrentInBody(current) == 1 ? 1 : 0;
      return;
    }
  }
  if (!operated) {
    collectMainSolids = 1;
  } else {
    collectMainSolids = Same(booleanTool().get(), body) ? 1 : 0;
  }
}

int KVOMechToolVisu::IsCurrentInBody(const KVOISpecObject_var& current) {
  if (!GetEnvelope() || !current) return 0;
  KVOBaseUnknown* body = Body();
  if (IsSolidSet(current.get()) && !IsSurfaceSet(current.get())) return Same(current.get(), body) ? 1 : 0;
  KVOISpecObject_var up = VisuParentIn(current.get(), UnsetView());
  while (up && !IsSolidSet(up.get()) && !IsSurfaceSet(up.get())) up = VisuParentIn(up.get(), UnsetView());
  return up && Same(up.get(), body) ? 1 : 0;
}

KVOISpecObject_var KVOMechToolVisu::GetCurrentInBody(const KVOISpecObject_var& current) {
  if (!GetEnvelope() || !current) return NULL_var;
  KVOBaseUnknown* body = Body();
  if (Same(current.get(), body)) return current;
  KVOISpecObject_var below = current;
  for (KVOISpecObject_var parent = VisuParentIn(below.get(), UnsetView()); parent;
       parent = VisuParentIn(below.get(), UnsetView())) {
    if (IsPartClass(parent.get())) return NULL_var;
    if (Same(parent.get(), body)) return below;
    below = parent;
  }
  return NULL_var;
}

KVOIMechanicalTool_var KVOMechToolVisu::GetTopMechanicalTool(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOIMechanicalTool_var top(object);
  if (!top) top = KVOIMechanicalTool_var(KVOZOLTServices(object).VisuFather(IID_KVOIMechanicalTool).get());
  while (top) {
    KVOIMechanicalTool_var above(KVOZOLTServices(top.get()).VisuFather(IID_KVOIMechanicalTool).get());
    if (!above || Same(above.get(), top.get())) break;
    top = above;
  }
  return top;
}

int KVOMechToolVisu::IsSolidFeature(KVOBaseUnknown* object) {
  // Bodies pass the modeler's solid test too, but a nested body is shown as a body, not as a solid.
  return IsASolid(object) && !IsSolidSet(object) && !IsSurfaceSet(object) ? 1 : 0;
}

bool KVOMechToolVisu::IsHiddenNoShowBody() {
  if (!kNoRepForNoShowBody) return false;
  KVOVisPropertiesValues values;
  int show = 0;
  return SUCCEEDED(ReadProperties(Body(), values, kShowType, 0)) && SUCCEEDED(values.GetShowAttr(show)) &&
         show == kNoShow;
}

HRESULT KVOMechToolVisu::ComputeAllChildren(const KVOUnicodeString& view) {
  Empty(_allChildren);
  _flags &= ~AllChildrenStale;
  List children;
  if (FAILED(KVOGofToolForVisu::GetVisuChildren(Body(), children, view, 0))) return E_FAIL;
  Made(_allChildren).Append(children);
  return S_OK;
}

KVOListValKVOBaseUnknown_var* KVOMechToolVisu::GetListOfAllChildren() {
  if (_flags & AllChildrenStale) ComputeAllChildren(GetView());
  return _allChildren;
}

void KVOMechToolVisu::SortVisibleChildren() {
  if (!_visibleChildren || !_allChildren || _visibleChildren->Size() == 0 || _allChildren->Size() == 0)
    return;
  KVOSysSimpleHashTable visible(_visibleChildren->Size());
  for (const KVOBaseUnknown_var& child : *_visibleChildren) visible.Insert(KVOIdentityOf(child.get()));
  _visibleChildren->RemoveAll();
  for (const KVOBaseUnknown_var& child : *_allChildren) {
    if (_visibleChildren->Size() == visible.Size()) break;
    if (visible.Locate(KVOIdentityOf(child.get()))) _visibleChildren->Append(child);
  }
}

void KVOMechToolVisu::TruncateMainSolids(const KVOBaseUnknown_var& lastSolid) {
  List* solids = nullptr;
  KVOWoxServicesForLinearBody::GetAllSolidChildren(Body(), &solids);
  std::unique_ptr<List> all(solids);
  Made(_mainSolids).RemoveAll();
  const int at = all && lastSolid ? all->Locate(lastSolid) : 0;
  if (at <= 0) return;
  for (int i = 1; i <= at; ++i) _mainSolids->Append((*all)[i]);
  _flags &= ~MainSolidsStale;
}

void KVOMechToolVisu::AddSecondarySolid(const KVOBaseUnknown_var& solid) {
  AppendOnce(_secondarySolids, solid);
}

KVOISpecObject_var KVOMechToolVisu::SelectMainSolid(const KVOUnicodeString&, KVO3DBagRep* bag,
                                                    const KVOBaseUnknown_var& stored,
                                                    const List& candidates) {
  if (stored) Unfollow(stored.get());
  KVOBagRepBuilder builder(bag, GetVisuIID());
  KVOISpecObject_var chosen;
  for (int i = candidates.Size(); i >= 1 && !chosen; --i) {
    KVOBaseUnknown* candidate = candidates[i].get();
    KVOISpecObject_var spec(candidate);
    KVOIVisu_var visu = VisuOf(candidate, GetVisuIID());
    if (!spec || !visu) continue;
    visu->SetRepNotUpToDate();
    builder.AddChildRep(candidate);
    if (ShowsGeometry(candidate, GetVisuIID())) chosen = spec;
  }
  if (chosen) Follow(chosen.get());
  return chosen;
}

void KVOMechToolVisu::Follow(KVOBaseUnknown* solid) {
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()})
    AddCallback(solid, event, KVO_CALLBACK_METHOD(KVOMechToolVisu::OnMainSolidUpdate));
}

void KVOMechToolVisu::Unfollow(KVOBaseUnknown* solid) {
  RemoveCallbacksOn(solid, KVOSpecNewEvents::UpdateEvent());
  RemoveCallbacksOn(solid, KVOSpecNewEvents::UpdateStampEvent());
}

void KVOMechToolVisu::SetMainSolidInView(const KVOBaseUnknown_var& solid, const KVOUnicodeString& view) {
  KVOISolidToolVisu_var perView(Body());
  if (!perView) return;
  KVOUnicodeString target = view;
  if (target == UnsetView() && GetEnvelope()) target = GetEnvelope()->GetCurrentInMultiView();
  KVOBaseUnknown_var old;
  perView->GetMainSolid(old, target);
  if (old) Unfollow(old.get());
  perView->SetMainSolid(solid, target);
  if (solid) Follow(solid.get());
}

void KVOMechToolVisu::SetMainSolidInView(KVOMechToolVisu* letter, const KVOBaseUnknown_var& solid,
                                         const KVOUnicodeString& view) {
  if (letter) letter->SetMainSolidInView(solid, view);
}

void KVOMechToolVisu::OnMainSolidUpdate(KVOCallbackEvent event, void* publisher,
                                        KVONotification* notification, KVOSubscriberData data,
                                        KVOCallback callback) {
  ++_solidEvents;
  if (KVOWoxToolVisuAbstract* envelope = ToolEnvelope()) {
    envelope->UpdateListenerCB(event, publisher, notification, data, callback);
    return;
  }
  KVOIModelEvents_var events(Body());
  if (!events) return;
  KVOWoxModifyAttribute refresh(this, KVOWoxChildrenType1);
  events->Dispatch(refresh);
}

void KVOMechToolVisu::FollowUpdatesOf(KVOBaseUnknown* feature) {
  if (!feature) return;
  KVOBaseUnknown* identity = feature->GetImpl(0);
  std::erase_if(_followed, [](const KVOBaseUnknown_WR& followed) { return followed.IsNull(); });
  for (const KVOBaseUnknown_WR& followed : _followed)
    if (followed.Raw() == identity) return;
  _followed.emplace_back(identity);
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()})
    AddCallback(identity, event, KVO_CALLBACK_METHOD(KVOMechToolVisu::OnFollowedUpdate));
}

void KVOMechToolVisu::OnFollowedUpdate(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                                       KVOSubscriberData data, KVOCallback callback) {
  if (KVOWoxToolVisuAbstract* envelope = ToolEnvelope())
    envelope->UpdateListenerCB(event, publisher, notification, data, callback);
}

int KVOMechToolVisu::HandOverMainSolid(const KVOUnicodeString& view, int booleanCase,
                                       const KVOBaseUnknown_var& solid, KVOBaseUnknown_var& booleanTool) {
  KVOBaseUnknown* body = Body();
  const KVOBaseUnknown_var top = KVOWoxShapeBodyServices::GetTopShapeBody(body, nullptr);
  // A body that is its own top shape body hands nothing over: it would empty its own lists.
  if (!top || Same(top.get(), body)) return 0;
  KVOWoxToolVisuAbstract* topEnvelope = ToolEnvelopeOf(top.get(), GetVisuIID());
  if (!topEnvelope) return 0;
  int result = 0;
  if (solid) {
    List* topVisible = topEnvelope->ReadListOfVisibleChildren();
    if (Holds(topVisible, solid)) {
      topVisible->RemoveValue(solid);
      result = 1;
    } else {
      if (IsShownByParent(view) == 0) return 1;
      if (!booleanCase) {
        result = 1;
      } else {
        booleanTool = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body),
                                                                     IsSimulationView(view) ? 1 : 0);
        result = Same(booleanTool.get(), body) ? 1 : 0;
      }
    }
    if (booleanCase && result == 0) {
      if (_visibleChildren) _visibleChildren->RemoveValue(solid);
    } else {
      topEnvelope->AddSecondarySolid(solid);
    }
  }
  if (List* topSolids = topEnvelope->ReadListOfMainSolids()) {
    if (_mainSolids) {
      RemoveAll(topSolids, *_mainSolids);
    } else {
      List* solids = nullptr;
      KVOWoxServicesForLinearBody::GetAllSolidChildren(body, &solids);
      std::unique_ptr<List> all(solids);
      if (all) RemoveAll(topSolids, *all);
    }
  }
  return solid ? result : 0;
}

int KVOMechToolVisu::IsShownByParent(const KVOUnicodeString& view) {
  const KVOISpecObject_var parent = VisuParentIn(Body(), view);
  KVOWoxToolVisuAbstract* envelope = parent ? ToolEnvelopeOf(parent.get(), GetVisuIID()) : nullptr;
  List* visible = envelope ? envelope->ReadListOfVisibleChildren() : nullptr;
  return visible ? visible->Locate(KVOBaseUnknown_var(Body())) : 0;
}

void KVOMechToolVisu::AddAnnotations(const KVOUnicodeString& view, KVO3DBagRep* bag,
                                     const KVOBaseUnknown_var& feature, BuilderFunction function,
                                     int showChildren) {
  if (!bag || !function) return;
  if (!_annotationManager)
    _annotationManager = KVOClassHandle<KVOWoxAnnotationManager>(new KVOWoxAnnotationManager);
  KVOWoxAnnotationManager* manager = _annotationManager.get();
  KVOBagRepBuilder builder(bag, GetVisuIID());
  KVOBaseUnknown_var target = feature ? feature : manager->GetFeature();
  if (!target) return;
  if (!feature && manager->GiveRep()) {
    builder.AddChildRep(manager);
    return;
  }
  auto* managerRep = dynamic_cast<KVO3DBagRep*>(manager->GetRep());
  if (!managerRep) return;
  const bool adding = function == &KVOBagRepBuilder::AddChildRep;
  if (adding) {
    manager->SetFeature(target);
    builder.AddChildRep(manager);
  } else {
    manager->SetFeature(NULL_var);
  }
  AddChildrenOfKind(4, managerRep, target, function);
  if (!showChildren) return;
  if (adding) {
    manager->ReleaseChildren();
    manager->ShowChildrenOfSketchBasedShape(view);
  }
  if (List* children = manager->GetChildren()) {
    const List shown = *children;
    KVOBagRepBuilder inManager(managerRep, GetVisuIID());
    for (const KVOBaseUnknown_var& child : shown) {
      AddChildrenOfKind(4, managerRep, child, function);
      (inManager.*function)(child.get());
    }
  }
  if (!adding) manager->ReleaseChildren();
}

void KVOMechToolVisu::ResetAuxiliaryBags(int keep) {
  if (_auxiliaryBag) {
    _auxiliaryBag->Empty();
    if (!keep) {
      _auxiliaryBag->Destroy();
      _auxiliaryBag = KVOClassHandle<KVO3DBagRep>();
    }
  }
  KVOBaseUnknown* body = Body();
  KVOIDescendants_var descendants(body);
  if (!descendants || !IsOGS(body)) return;
  KVOListValKVOISpecObject_var nested;
  descendants->GetAllChildren("KVOIHYXTool", nested);
  for (int i = 1; i <= nested.Size(); ++i) {
    KVOBaseUnknown* set = nested[i].get();
    if (!IsOGS(set) || Same(set, body)) continue;
    if (KVOMechToolVisu* letter = ToolLetterOf(set, GetVisuIID())) letter->ResetAuxiliaryBags(0);
  }
}

KVO3DBagRep* KVOMechToolVisu::GetAuxiliaryBag() {
  if (!_auxiliaryBag) _auxiliaryBag = KVOClassHandle<KVO3DBagRep>(new KVO3DBagRep);
  return _auxiliaryBag.get();
}

// ---- ordered surface sets ----

int KVOMechToolVisu::BuildLinearBodyRep(KVO3DBagRep* bag) {
  if (!bag) return 0;
  KVOOmbMonitor::Add(kLinearBuilds, 1);
  ResetAuxiliaryBags(1);
  EmptyLists();
  KVOBaseUnknown* body = Body();
  if (kNoRepForNoShowBody) {
    KVOVisPropertiesValues values;
    int show = 0;
    if (SUCCEEDED(ReadProperties(body, values, kShowType, 0)) && SUCCEEDED(values.GetShowAttr(show)) &&
        show == kNoShow)
      return 0;
  }
  KVOBagRepBuilder builder(bag, GetVisuIID());
  const int outside = (_flags & BuildingOutside) ? 1 : 0;
  if (!outside) builder.RemoveAllChildren();
  const KVOUnicodeString view = GetView();
  const int parameters = Setting(&KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode) ? 1 : 0;
  {
    ChangeBuildNesting(1);
    KVOCallOnExit unnest([] { ChangeBuildNesting(0); });
    const int inEdition = IsPartInEdition();
    const int onlyCurrentBody = Setting(&KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentBodyMode) ? 1 : 0;
    const int onlyCurrentSolid =
        !onlyCurrentBody && Setting(&KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode) ? 1 : 0;
    int mode = BuildAlways;
    if (onlyCurrentBody) mode |= BuildOnlyCurrentBody;
    if (onlyCurrentSolid) mode |= BuildOnlyCurrentSolid;
    if (Setting(&KVOIDruPartInfrastructureSettingAtt::GetFutureGeometryMode)) mode |= BuildFuture;
    if (parameters || outside) mode |= BuildParameters;
    const KVOBaseUnknown_var simulated =
        IsSimulationView(view) ? KVOWoxSimulationServices::GetSimulatedObject() : KVOBaseUnknown_var();
    List *annotations = nullptr, *drawings = nullptr;
    const HRESULT listed = KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
        body, &_visibleChildren, view, mode, &_mainSolids, &_allChildren, &annotations, &drawings,
        simulated.get(), 0);
    std::unique_ptr<List> ownAnnotations(annotations), ownDrawings(drawings);
    _flags &= ~(AllChildrenStale | MainSolidsStale);
    if (FAILED(listed)) {
      if (IsSolidSet(body)) SetMainSolidInView(NULL_var, view);
    } else {
      if (!outside && _visibleChildren) {
        const int solidsShown = AreSolidsShown(view);
        KVOBaseUnknown_var mainSolid;
        List newlyShown;
        for (int i = 1; i <= _visibleChildren->Size(); ++i) {
          // A copy: the entry must keep naming the child whatever ShowLinearChild reports.
          KVOBaseUnknown_var child = (*_visibleChildren)[i];
          if (!child) continue;
          if (!KVOISpecObject_var(child.get())) {
            builder.AddChildRep(child.get());
          } else if (IsSolidSet(child.get())) {
            MarkNotUpToDate(child.get(), GetVisuIID());
            builder.AddChildRep(child.get());
          } else {
            const int solid = IsSolidFeature(child.get());
            if (solid && !solidsShown) continue;
            KVOBaseUnknown_var shown = child;
            if (SUCCEEDED(ShowLinearChild(view, builder, shown, newlyShown)) && solid) mainSolid = shown;
          }
        }
        SetMainSolidInView(mainSolid, view);
        Made(_visibleChildren).Append(newlyShown);
      }
      if (parameters && drawings)
        for (const KVOBaseUnknown_var& sketch : *drawings)
          AddChildrenOfKind(1, bag, sketch, &KVOBagRepBuilder::AddChildRep);
      if ((inEdition || parameters) && annotations)
        for (const KVOBaseUnknown_var& annotation : *annotations) {
          if (parameters && Answers<KVOIDimDimensionStyle>(annotation.get()) &&
              !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(annotation)))
            continue;
          builder.AddChildRep(annotation.get());
        }
    }
  }
  AddAnnotations(view, bag, NULL_var, &KVOBagRepBuilder::AddChildRep, 1);
  return 1;
}

void KVOMechToolVisu::ShowWithConstraints(KVOBagRepBuilder& builder, KVOBaseUnknown* child) {
  KVOIVisu_var visu =
      child && child->IsAKindOf("GeometricalElement3D"_kind) ? VisuOf(child, GetVisuIID()) : KVOIVisu_var();
  if (!visu) {
    builder.AddChildRep(child);
    return;
  }
  visu->ModifyRep(KVOWoxRemoveConstraint(child));
  builder.AddChildRep(child);
  visu->ModifyRep(KVOWoxAppendConstraint(child));
}

HRESULT KVOMechToolVisu::ShowLinearChild(const KVOUnicodeString&, KVOBagRepBuilder& builder,
                                         KVOBaseUnknown_var& child, List& newlyShown) {
  if (!child) return E_FAIL;
  const KVOBaseUnknown_var first = child;
  ShowWithConstraints(builder, child.get());
  if (Answers<KVOISketch>(child.get()) || !Answers<KVOI3DGeometricalElement>(child.get()) ||
      !KVOISpecObject_var(child.get()))
    return S_OK;
  KVOWoxCheckRecursion guard;
  // Made at the first main input: a walk down a long chain asks at every step.
  std::unique_ptr<ObjectSet> children, visible;
  while (child) {
    auto* envelope = EnvelopeOf<KVOWoxVisu>(VisuOf(child.get(), GetVisuIID()));
    if (!envelope) return E_FAIL;
    KVOQXVisu* letter = envelope->GetLetter();
    const bool empty = envelope->IsAKindOf(KVOWoxGeomVisuAbstract::MetaObject()) && letter &&
                       letter->IsAKindOf(KVOMechGeomVisu::MetaObject()) &&
                       !(static_cast<KVOMechGeomVisu*>(letter)->GetFlags() & KVOMechGeomVisu::ShowsResult);
    if (!empty) return S_OK;
    if (!Same(child.get(), first.get())) {
      builder.RemoveChildRep(child.get());
      newlyShown.RemoveValue(child);
    }
    KVOIInputDescription_var description(child.get());
    if (!description) return E_FAIL;
    int kind = 0;
    KVOISpecObject_var input;
    if (FAILED(description->GetFeatureType(kind)) || kind != 1 || FAILED(description->GetMainInput(input)) ||
        !input) {
      child = NULL_var;
      break;
    }
    const KVOBaseUnknown_var next(input.get());
    if (FAILED(guard.AreDataValid(next))) return E_FAIL;
    if (!children) {
      children = std::make_unique<ObjectSet>();
      if (const List* all = GetListOfAllChildren())
        for (const KVOBaseUnknown_var& c : *all) children->Insert(c.get());
      visible = std::make_unique<ObjectSet>();
      if (_visibleChildren)
        for (const KVOBaseUnknown_var& v : *_visibleChildren) visible->Insert(v.get());
    }
    if (children->Holds(next.get()) && !visible->Holds(next.get()) && !Holds(&newlyShown, next)) {
      child = next;
      ShowWithConstraints(builder, child.get());
      newlyShown.Append(child);
    } else {
      child = NULL_var;
    }
  }
  return E_FAIL;
}

int KVOMechToolVisu::AreSolidsShown(const KVOUnicodeString& view) {
  KVOBaseUnknown* body = Body();
  if (!IsSolidSet(body)) return 0;
  if (!KVOQXServicesForVisu::IsAnOperatedTool(body)) {
    KVOISpecObject_var spec(body);
    if (!spec) return 0;
    const KVOISpecObject_var father = FatherOf(body);
    return !father || IsPartClass(father.get()) ? 1 : 0;
  }
  if (!_visibleChildren || !_mainSolids || _mainSolids->Size() == 0) return 0;
  KVOBaseUnknown_var tool;
  int result = HandOverMainSolid(view, 1, (*_mainSolids)[_mainSolids->Size()], tool);
  if (!tool)
    tool = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body),
                                                          IsSimulationView(view) ? 1 : 0);
  if (result == 1 && !Same(tool.get(), body)) {
    KVOIMechanicalProperties_var properties(KVOQXServicesForVisu::GetBooleanOperation(body).get());
    if (properties && properties->IsInactive()) result = 0;
  }
  return result;
}

// ---- graphic attributes ----

void KVOMechToolVisu::SetGraphicAttribut() {
  KVOBaseUnknown* body = Body();
  if (!IsBuildFree() && !IsSurfaceSet(body)) return;
  KVOOmbMonitor::Add(kAttributeApplications, 1);
  KVOBaseUnknown_var mainSolid;
  int upToDate = 1, stream = 0;
  if (IsSolidSet(body)) {
    if (KVOISolidToolVisu_var perView(body); perView) perView->GetMainSolid(mainSolid, GetView());
    ShowUpdateState(GetView(), mainSolid, upToDate, stream);
  }
  PropagateGraphicAttribut(mainSolid, upToDate, stream, KVOWoxChildrenType0, _visibleChildren, _mainSolids);
  _flags &= ~Pending;
  ApplyVisProperties(0, nullptr);
  SetGraphicMaterial();
}

void KVOMechToolVisu::ApplyGraphicAttribut(KVOWoxChildrenType type, int mode,
                                           const KVOBaseUnknown_var& element, const List* children,
                                           List* solids) {
  KVOOmbMonitor::Add(kAttributeApplications, 1);
  KVOBaseUnknown* body = Body();
  KVOBaseUnknown_var mainSolid;
  int upToDate = 1, stream = 0;
  KVOISolidToolVisu_var perView;
  KVOBaseUnknown_var remembered;
  bool stored = false;
  if (IsSolidSet(body) && type != KVOWoxChildrenType2) perView = KVOISolidToolVisu_var(body);
  // The element stands for the main solid during this call only, whatever the call meets.
  KVOCallOnExit giveBack([&] {
    if (stored) perView->SetMainSolid(remembered, GetView());
  });
  if (perView) {
    perView->GetMainSolid(mainSolid, GetView());
    if (mode == 0) {
      remembered = mainSolid;
      perView->SetMainSolid(element, GetView());
      stored = true;
      mainSolid = element;
    }
    ShowUpdateState(GetView(), mainSolid, upToDate, stream);
  }
  if (mode == 0)
    PropagateGraphicAttribut(mainSolid, upToDate, stream, type, children, solids);
  else
    PropagateGraphicAttribut(mainSolid, upToDate, stream, type, _visibleChildren, _mainSolids);
  _flags &= ~Pending;
}

void KVOMechToolVisu::RefreshAfterModification(KVOWoxChildrenType type) {
  if (type != KVOWoxChildrenType0) {
    ApplyGraphicAttribut(type, 1, NULL_var, nullptr, nullptr);
    ApplyVisProperties(0, nullptr);
    SetGraphicMaterial();
    return;
  }
  KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
  if (!envelope) {
    SetGraphicAttribut();
    return;
  }
  const ZOLTPropagationStatus saved = envelope->GetPropagationStatus();
  envelope->SetPropagationStatus(ZOLTPropagateAll);
  KVOCallOnExit restore([envelope, saved] { envelope->SetPropagationStatus(saved); });
  SetGraphicAttribut();
}

void KVOMechToolVisu::ShowUpdateState(const KVOUnicodeString& view, const KVOBaseUnknown_var& mainSolid,
                                      int& upToDate, int& stream) {
  KVOBaseUnknown* body = Body();
  if (!IsSolidSet(body)) return;
  if (!HasRep() && !IsSimulationView(view)) return;
  KVOISpecObject_var solid(mainSolid.get());
  if (!solid) return;
  if (!solid->IsUpToDate()) {
    if (KVOZOLTVisuInternalServices::SynchronizeGraphicProperties()) upToDate = 0;
  } else if (_flags & Pending) {
    if (auto* geometry = EnvelopeOf<KVOWoxGeomVisuAbstract>(VisuOf(solid.get(), GetVisuIID()))) {
      stream = geometry->GetGraphicAttributesStream();
      if (stream == 1) geometry->ResetGraphicAttributesStream();
    }
    if (stream) return;
  }
  const KVOISpecObject_var result = GetResult(solid.get(), UnsetView());
  if (!result) return;
  List bodies;
  result->ListObjectsOfClass("KVOBody", bodies);
  if (bodies.Size() == 0 || !bodies[1]) return;
  KVOI3DGeoVisu_var geometry(bodies[1].get());
  KVOIVisProperties_var properties(body);
  if (!properties) return;
  const bool nodes = KVOGofColorOnNodeServices::COLORS_ON_NODES() != 0;
  KVOVisPropertiesValues faces, edges;
  if (upToDate) {
    properties->GetPropertiesAtt(faces, KVOVPAllPropertyType, KVOVPMesh, 0, 0);
    if (nodes && geometry)
      KVOGofVisPropServices::RefreshSolid3DView(body, geometry.get(), solid.get(), faces);
  } else {
    unsigned red = 255, green = 0, blue = 0;
    KVOGetUpdateNeededRGB(red, green, blue);
    faces.SetColor(red, green, blue, 0);
    properties->GetPropertiesAtt(faces, KVOVPOpacity, KVOVPMesh, 0, 0);
  }
  properties->GetPropertiesAtt(edges, KVOVPAllPropertyType, KVOVPEdge, 0, 0);
  if (!geometry) return;
  const KVOPathElement none;
  if (!(nodes && upToDate))
    geometry->ModifyRep(KVOModifyVisProperties(this, none, KVOVPMesh, KVOVPAllPropertyType, faces));
  geometry->ModifyRep(KVOModifyVisProperties(this, none, KVOVPEdge, KVOVPAllPropertyType, edges));
}

void KVOMechToolVisu::PropagateGraphicAttribut(const KVOBaseUnknown_var& mainSolid, int upToDate, int stream,
                                               KVOWoxChildrenType type, const List* children,
                                               const List* solids) {
  KVOBaseUnknown* body = Body();
  const KVOWoxChildrenType solidType = upToDate ? type : KVOWoxChildrenType3;
  List sets;
  if (!IsSolidSet(body)) {
    if (type == KVOWoxChildrenType1) return;
    if (children) sets = *children;
  } else {
    if (type != KVOWoxChildrenType2 && !stream) {
      if (solids && solids->Size() > 0) {
        RefreshListAttributes(*solids, solidType);
      } else {
        const KVOBaseUnknown_var tool =
            KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body), 0);
        if (tool && !Same(tool.get(), body)) {
          List* all = nullptr;
          KVOWoxServicesForLinearBody::GetAllSolidChildren(body, &all);
          std::unique_ptr<List> owned(all);
          if (owned && owned->Size() > 0) RefreshListAttributes(*owned, solidType);
        }
      }
    }
    if (!children) return;
    List own, operated;
    for (const KVOBaseUnknown_var& child : *children) {
      if (!child || Same(child.get(), mainSolid.get())) continue;
      if (IsSolidSet(child.get())) {
        const KVOBaseUnknown_var tool = KVOZOLTVisuInternalServices::GetToolForBoolean(child, 0);
        (!tool || Same(tool.get(), child.get()) ? own : operated).Append(child);
      } else {
        sets.Append(child);
      }
    }
    if (type != KVOWoxChildrenType1 && stream) RefreshListAttributes(operated, KVOWoxChildrenType2);
    RefreshListAttributes(own, type == KVOWoxChildrenType2 ? KVOWoxChildrenType2 : solidType);
    if (type == KVOWoxChildrenType1) return;
  }
  for (const KVOBaseUnknown_var& child : sets) {
    KVOIVisu_var visu;
    if (CanPropagateTo(child, visu)) RefreshIfAllowed(child, visu, type);
  }
}

void KVOMechToolVisu::RefreshIfAllowed(const KVOBaseUnknown_var& child, const KVOIVisu_var& visu,
                                       KVOWoxChildrenType type) {
  KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
  if (!envelope || !IsGS(child.get()) || envelope->GetBuildStatus() != ZOLTBuildSkipGS)
    RefreshChildAttributes(visu, type);
  if (IsSurfaceSet(child.get()))
    if (auto* childEnvelope = EnvelopeOf<KVOWoxToolVisuAbstract>(visu))
      childEnvelope->SetPropagationStatus(ZOLTPropagateTools);
}

void KVOMechToolVisu::RefreshListAttributes(const List& list, KVOWoxChildrenType type) {
  for (const KVOBaseUnknown_var& element : list) {
    if (!element) continue;
    if (KVOIVisu_var visu = VisuOf(element.get(), GetVisuIID())) RefreshIfAllowed(element, visu, type);
  }
}

void KVOMechToolVisu::RefreshChildAttributes(const KVOIVisu_var& visu, KVOWoxChildrenType type) {
  if (!visu) return;
  KVOBaseUnknown* object = visu->GetImpl(0);
  if (!Answers<KVOISketch>(object)) {
    visu->ModifyRep(KVOWoxModifyAttribute(object, type));
    return;
  }
  KVOIVisProperties_var properties(object);
  if (!properties) return;
  KVOPathElement onSketch;
  onSketch.AddChildElement(object);
  for (int geomType : {0, 3}) {
    KVOVisPropertiesValues values;
    if (SUCCEEDED(properties->GetPropertiesAtt(values, KVOVPAllPropertyType, geomType, 0, 0)))
      visu->ModifyRep(KVOModifyVisProperties(object, onSketch, geomType, KVOVPAllPropertyType, values));
  }
}

int KVOMechToolVisu::CanPropagateTo(const KVOBaseUnknown_var& child, KVOIVisu_var& visu) {
  visu = KVOIVisu_var();
  if (!GetEnvelope() || !child) return 0;
  visu = VisuOf(child.get(), GetVisuIID());
  KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
  if (!envelope) return visu ? 1 : 0;
  auto* childEnvelope = EnvelopeOf<KVOWoxToolVisuAbstract>(visu);
  switch (envelope->GetPropagationStatus()) {
    case ZOLTPropagateAll:
      if (visu && childEnvelope && IsSurfaceSet(child.get()))
        childEnvelope->SetPropagationStatus(ZOLTPropagateAll);
      return visu ? 1 : 0;
    case ZOLTPropagateSets:
      if (!IsSolidSet(child.get()) && !IsSurfaceSet(child.get())) return 0;
      return visu ? 1 : 0;
    default:
      if (child->IsAKindOf("MechanicalTool"_kind)) return visu ? 1 : 0;
      if (!visu || !IsSurfaceSet(child.get())) return 0;
      if (childEnvelope) childEnvelope->SetPropagationStatus(ZOLTPropagateSets);
      return 1;
  }
}
