/*
 * Builds and keeps up the bag rep of a body or geometrical set, with the child lists that describe
 * what the bag shows and one followed main solid per view. BuildBodyRep makes the bag and passes
 * ordered surface sets on to BuildLinearBodyRep. Refreshes enter through ModifyRep, which rebuilds
 * in place or changes the bag child by child. Those small steps need _visibleChildren to match the
 * bag and _allChildren to give the order, so most steps that cannot be taken end in a rebuild.
 * Attributes are spread afterwards from the same lists. Highlight and pick paths are worked out
 * last, from the stored main solids.
 */
#include "KVOMechToolVisu.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOAppendConstraint.h"
#include "KVOAppendToolConstraint.h"
#include "KVOBagRepBuilder.h"
#include "KVOCallOnExit.h"
#include "KVOEnv.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofListManager.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBRepAccess.h"
#include "KVOIBasicTool.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOIInputDescription.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMfBRep.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtContainer.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISketch.h"
#include "KVOISolidToolVisu.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOIWoxVisuLife.h"
#include "KVOIZukShowManage.h"
#include "KVOInterfaceCast.h"
#include "KVOKind.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMechGeomVisu.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfViewDefs.h"
#include "KVOMmSpecRelations.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOOmbMonitor.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVOQXServicesForVisu.h"
#include "KVORepPath.h"
#include "KVOSetRepFeatureId.h"
#include "KVOSpecNewEvents.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxAnnotationManager.h"
#include "KVOWoxAppend.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxChangeCurrent.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemove.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOWoxSimulationServices.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisu.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukViewServices.h"
#include "ORVIXPublication.h"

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

// The body envelope and body letter behind an object's visualisation of that interface, or null.
KVOWoxToolVisuAbstract* ToolEnvelopeOf(KVOBaseUnknown* object, const IID& iid) {
  return EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(object, iid));
}
// Null when the object has no body envelope, when the envelope has no letter, or when the letter
// is of another class. The class test is what makes the static_cast valid.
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

// The lists are created here at first need, so a list pointer may be null at any time before that;
// Empty, Holds and RemoveAll read null as an empty list.
List& Made(List*& list) {
  if (!list) list = new List;
  return *list;
}
void Empty(List* list) {
  if (list) list->RemoveAll();
}
// Locate counts from 1 and gives 0 for an absent element; a null element is never held.
bool Holds(const List* list, const KVOBaseUnknown_var& element) {
  return list && element && list->Locate(element) > 0;
}
void AppendOnce(List*& list, const KVOBaseUnknown_var& element) {
  if (element && !Holds(list, element)) Made(list).Append(element);
}
// Removes every entry of what from list; entries are compared by the object they stand for.
void RemoveAll(List* list, const List& what) {
  if (!list || list->Size() == 0 || what.Size() == 0) return;
  // The entries to drop are hashed by identity, so the cost grows with the sum of the two sizes
  // and not with their product.
  KVOSysSimpleHashTable gone(what.Size());
  for (const KVOBaseUnknown_var& element : what) gone.Insert(KVOIdentityOf(element.get()));
  // Walked from the end because removing a position shifts the later ones. Going forward through
  // a, b, c to drop a and b, the removal of a would put b at position 1 while the loop went on to
  // 2, and b would stay.
  for (int i = list->Size(); i >= 1; --i)
    if (gone.Locate(KVOIdentityOf((*list)[i].get()))) list->RemovePosition(i);
}

// A set of objects by identity, for the lookups a walk makes at every step.
class ObjectSet {
 public:
  // A null object is neither stored nor found, so two missing objects do not pass for the same one
  // in the lookups of the build.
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

// A failed call and a missing parent both come back as a null handle, which is what ends the
// climbing loops of the callers.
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

// An object without visualisation properties gives E_FAIL and leaves values untouched, so callers
// test the result before they read an attribute.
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
  // Called for its side effect: the first letter makes the shared settings handle that Setting()
  // reads from then on.
  Settings();
}

// Frees the lists, which are plain pointers owned by the letter. Callbacks and the solid stored
// for the view are dropped by ReleaseLetterData.
KVOMechToolVisu::~KVOMechToolVisu() {
  DeleteLists();
}

// Null when the letter sits behind an envelope of another class. Callers must expect that: build
// status, propagation status and listener updates exist only on the body envelope.
KVOWoxToolVisuAbstract* KVOMechToolVisu::ToolEnvelope() const {
  KVOWoxVisu* envelope = GetEnvelope();
  return envelope && envelope->IsAKindOf(KVOWoxToolVisuAbstract::MetaObject())
             ? static_cast<KVOWoxToolVisuAbstract*>(envelope)
             : nullptr;
}

// The list objects stay and only their content goes, so a pointer to one of them is still valid
// after a rebuild. The position index must go with the content, since its numbers would point at
// entries that are no longer there.
void KVOMechToolVisu::EmptyLists() {
  for (List* list : {_visibleChildren, _mainSolids, _secondarySolids, _allChildren, _insertedChildren})
    Empty(list);
  ForgetChildrenIndex();
  _visibleInOrder = false;
}

void KVOMechToolVisu::DeleteLists() {
  for (List** list :
       {&_visibleChildren, &_mainSolids, &_secondarySolids, &_allChildren, &_insertedChildren}) {
    // Deleting null does nothing and the pointer is cleared at once, so the destructor may run
    // this again after ReleaseLetterData.
    delete *list;
    *list = nullptr;
  }
  ForgetChildrenIndex();
  _visibleInOrder = false;
}

void KVOMechToolVisu::ReleaseLetterData() {
  _annotationManager = KVOClassHandle<KVOWoxAnnotationManager>();
  DeleteLists();
  // Emptied before it is destroyed: AddNestedBodyPath fills this bag with reps that their own
  // parents show too, and they must not go with it.
  if (_auxiliaryBag) {
    _auxiliaryBag->Empty();
    _auxiliaryBag->Destroy();
    _auxiliaryBag = KVOClassHandle<KVO3DBagRep>();
  }
  // The unset view is replaced by the envelope's current view inside SetMainSolidInView, so this
  // clears the stored solid of that one view.
  SetMainSolidInView(NULL_var, UnsetView());
  // The letter followed main solids in every view the part showed, not only in the envelope's: none of
  // them may call it once it is gone.
  RemoveAllCallbacks();
  // Cleared together with the callbacks: an entry left here would make FollowUpdatesOf take the
  // feature for connected and skip it.
  _followed.clear();
}

void KVOMechToolVisu::BeforeSetVisuRep() {
  // Set while there is no rep yet. ShowUpdateState reads the flag to decide whether the solid's
  // attribute stream is looked at, and the next application of attributes clears it.
  if (!HasRep()) _flags |= Pending;
}

// ---- main build ----

KVORep* KVOMechToolVisu::BuildRep() {
  KVOZOLTServices hold(Body());
  KVOBagRepBuilder builder(GetVisuIID());
  KVO3DBagRep* bag = builder.GetBag();
  // Nobody holds the new bag yet: a build that throws must not leave it behind.
  KVOCallOnExit drop([bag] { bag->Destroy(); });
  // The result is not looked at: when there is nothing to show, the caller still gets a bag, empty
  // and stamped, and not null.
  BuildBodyRep(bag);
  KVOSetRepFeatureId(Body(), bag);
  // Dismissed only after the stamping, the last step that could throw; from here on the bag
  // belongs to the caller.
  drop.Dismiss();
  return bag;
}

// While the base fetches the rep, the envelope's status tells RefreshIfAllowed to leave
// geometrical sets out of the spreading of attributes. The former status comes back on every way
// out, a throw included.
KVORep* KVOMechToolVisu::GetRep() {
  KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
  if (!envelope) return KVOQXVisu::GetRep();
  const ZOLTBuildStatus saved = envelope->GetBuildStatus();
  envelope->SetBuildStatus(ZOLTBuildSkipGS);
  KVOCallOnExit restore([envelope, saved] { envelope->SetBuildStatus(saved); });
  return KVOQXVisu::GetRep();
}

// Fills a bag that is not the letter's own. Under the flag the builders keep the children already
// in the bag, add neither solids nor a main solid, and let only annotations through among the
// other features.
void KVOMechToolVisu::CompleteBag(KVO3DBagRep* bag) {
  if (!bag) return;
  _flags |= BuildingOutside;
  KVOCallOnExit clear([this] { _flags &= ~BuildingOutside; });
  BuildBodyRep(bag);
}

// Answers 1 when the bag was built, 0 when there was nothing to build from, and -1 without an
// envelope; an ordered surface set gets the answer of BuildLinearBodyRep. A solid body stays in
// this build even when it is ordered.
int KVOMechToolVisu::BuildBodyRep(KVO3DBagRep* bag) {
  if (!bag) return 0;
  if (!GetEnvelope()) return -1;
  KVOBaseUnknown* body = Body();
  if (KVOZOLTVisuInternalServices::IsInternal(KVOBaseUnknown_var(body))) return 0;
  const int surface = IsSurfaceSet(body) ? 1 : 0;
  if (surface && IsOrderedSet(body)) return BuildLinearBodyRep(bag);

  // The feature that bounds the build is the simulated object in the simulation view and the
  // current feature in all others.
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
  // Keeps this body's own auxiliary bag, emptied, while the bags of ordered sets nested in an
  // ordered geometrical set are destroyed.
  ResetAuxiliaryBags(1);

  KVOBagRepBuilder builder(bag, GetVisuIID());
  const int outside = (_flags & BuildingOutside) ? 1 : 0;
  // An outside bag may already hold the children of others, so only the letter's own bag is
  // cleared.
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
    // The two display modes exclude each other: when only the current body is to be shown, the
    // current-solid setting is not read at all.
    const int onlyCurrentSolid =
        !onlyCurrentBody && Setting(&KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode) ? 1 : 0;
    const int inEdition = IsPartInEdition();

    // Holds the solid features that refer to the current one. Reaching such a feature ends the
    // gathering of main solids, because it builds on the current feature. When the modeler returns
    // no list, the father of the current feature stands in; a list that is returned but empty
    // leaves the set empty.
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
    // The child of this body through which the current feature is reached, or the current feature
    // itself when it is a direct child or the body. It is null when the current feature lies
    // elsewhere.
    const KVOISpecObject_var representative = GetCurrentInBody(current);
    int collectMainSolids = 0;
    ComputeVisibility(view, surface, operated, current, representative, onlyCurrentSolid, onlyCurrentBody,
                      showFeatures, collectMainSolids);

    // Solid features met up to the current place, in list order. SelectMainSolid tries them from
    // the last one back, so the order must not be changed.
    List candidates;
    if (!(surface && IsHiddenNoShowBody())) {
      ComputeAllChildren(view);
      // A child's refresh may recompute or empty _AllChildren while the walk goes on.
      const List children = _allChildren ? *_allChildren : List();
      ObjectSet resultsShown;
      // Goes up once the walk meets the current feature or the child that contains it, and then
      // stops the gathering of candidates. With solids S1, S2, S3 and S2 current, S1 and S2 become
      // candidates. With a sketch under S2 current, S2 is only the representative: the flag rises
      // before S2 is looked at and S1 is the sole candidate.
      int reached = 0;
      for (const KVOBaseUnknown_var& child : children) {
        if (!child) continue;
        KVOISpecObject_var spec(child.get());
        // What is not a specification object has no place in the feature order, so it goes
        // straight into the bag, without filters and without an entry in the visible list.
        if (!spec) {
          builder.AddChildRep(child.get());
          continue;
        }
        if (Answers(child.get(), kNeverInBodyRep)) continue;
        const bool isCurrent = Same(child.get(), current.get());
        if (!isCurrent && Same(child.get(), representative.get())) reached = 1;
        // Tells whether the child was dealt with in this pass; only the stream reset of the
        // current-body mode at the end of the loop reads it.
        int taken = 0;
        if (!surface && IsSolidFeature(child.get())) {
          if (pointing.Holds(child.get())) {
            reached = 1;
            taken = 1;
            // The solid through which the current feature is reached is shown for itself, and its
            // geometry is refreshed first so that the rep added matches the present state.
            if (!outside && Same(child.get(), representative.get())) {
              if (KVOIVisu_var visu = VisuOf(child.get(), IID_KVOI3DGeoVisu))
                visu->ModifyRep(KVOWoxModifyGeom(child.get()));
              builder.AddChildRep(child.get());
            }
          }
          // An unresolved solid closes the gathering as the current feature does: neither it nor a
          // solid after it can become the main solid.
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
          // Nested bodies and sets go in even when this body's own features are hidden, since the
          // current body may be one of them or lie inside one. Those with a letter of this class
          // decide in their own build what they show.
          const bool nested = IsSolidSet(child.get()) || IsSurfaceSet(child.get());
          if (nested || showFeatures) {
            if (nested) MarkNotUpToDate(child.get(), IID_KVOI3DGeoVisu);
            if (parameters && Answers<KVOISketch>(child.get())) sketches.Append(child);
            const bool annotation = Answers<KVOIDimGraphicalAnnotation>(child.get());
            // Annotations need the part to be in edition, and with parameters displayed a
            // dimension must also be one that is to be displayed. For an outside bag everything
            // but an annotation is refused after these tests.
            bool passes = !annotation || inEdition;
            if (passes && inEdition && parameters && Answers<KVOIDimDimensionStyle>(child.get()))
              passes =
                  KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(child));
            if (outside && !annotation) passes = false;
            // The child is recorded only when the bag took it: later steps remove and reorder by
            // this list and rely on it matching the bag.
            if (passes && builder.AddChildRep(child.get())) {
              Made(_visibleChildren).Append(child);
              taken = 1;
            }
          }
        }
        // Done after the child was handled, so that a current solid is still a candidate itself. A
        // current sketch closes the gathering only when the body's show manager has it to manage.
        if (isCurrent && !reached) {
          if (Answers<KVOISketch>(current.get())) {
            KVOIZukShowManage_var manage(body);
            reached = manage && manage->IsElementToManage(current.get()) ? 1 : 0;
          } else {
            reached = 1;
          }
        }
        // In current-body mode a child that was not taken loses a pending attribute stream, so it
        // is not applied when the child is shown later.
        if (onlyCurrentBody && !taken)
          if (auto* geometry = EnvelopeOf<KVOWoxGeomVisuAbstract>(VisuOf(child.get(), GetVisuIID())))
            if (geometry->GetGraphicAttributesStream() == 1) geometry->ResetGraphicAttributesStream();
      }
    }

    if (!outside && !surface) {
      if (KVOISolidToolVisu_var perView(body); perView) {
        KVOBaseUnknown_var stored;
        perView->GetMainSolid(stored, view);
        // SelectMainSolid moves the callbacks from the stored solid to the chosen one, so the
        // result is stored directly; SetMainSolidInView would move them a second time.
        const KVOBaseUnknown_var mainSolid(SelectMainSolid(view, bag, stored, candidates).get());
        perView->SetMainSolid(mainSolid, view);
        if (mainSolid) Made(_visibleChildren).Append(mainSolid);
      }
      // The list takes all candidates, also those after the chosen solid that turned out to be
      // empty. The last candidate, and not the chosen one, is handed to the top body.
      if (candidates.Size() > 0) {
        Made(_mainSolids).Append(candidates);
        _flags &= ~MainSolidsStale;
        KVOBaseUnknown_var tool;
        HandOverMainSolid(view, 0, candidates[candidates.Size()], tool);
      }
    }
  }
  // With the features hidden, annotations and sketch parameters stay out as well, yet the build
  // counts as done.
  if (!showFeatures) return 1;
  AddAnnotations(view, bag, NULL_var, &KVOBagRepBuilder::AddChildRep, 1);
  if (parameters)
    for (const KVOBaseUnknown_var& sketch : sketches)
      AddChildrenOfKind(1, bag, sketch, &KVOBagRepBuilder::AddChildRep);
  return 1;
}

// Works out two answers: showFeatures for the features that are not solids, and collectMainSolids
// for the search of a main solid. Both are set on every path, so the caller's former values do not
// matter.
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
        // A surface set is shown when one of the sets above it is current. The climb stops at the
        // first parent that is no surface set, so a current body further up does not count.
        for (KVOISpecObject_var parent = VisuParentIn(body, UnsetView());
             parent && IsSurfaceSet(parent.get()); parent = VisuParentIn(parent.get(), UnsetView()))
          if (Same(parent.get(), current.get())) {
            showFeatures = 1;
            break;
          }
      } else if (!representative) {
        // The current feature is not inside this body, but the body may be operated by the one
        // that holds it. The features are then shown when the nearest solid set at or above the
        // current feature is the tool of that boolean operation.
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
  // Surface sets have no main solid, and a body with hidden features does not look for one.
  if (surface || !showFeatures) return;
  if (onlyCurrentSolid) {
    const KVOIMechanicalTool_var top = GetTopMechanicalTool(body);
    // In current-solid mode, among the bodies under the same top body as the current feature, only
    // the one that holds it directly gathers solids. Bodies under another top body fall through to
    // the ordinary rule below.
    if (top && Same(top.get(), GetTopMechanicalTool(current.get()).get())) {
      collectMainSolids = IsCurrentInBody(current) == 1 ? 1 : 0;
      return;
    }
  }
  if (!operated) {
    collectMainSolids = 1;
  } else {
    // An operated body gathers its own solids only when the boolean search names the body itself;
    // otherwise another body shows the result.
    collectMainSolids = Same(booleanTool().get(), body) ? 1 : 0;
  }
}

// Only the nearest set above the current feature counts, which is stricter than GetCurrentInBody.
// With a point in a surface set G directly under body B, this answers 0 for B, while
// GetCurrentInBody answers G for B.
int KVOMechToolVisu::IsCurrentInBody(const KVOISpecObject_var& current) {
  if (!GetEnvelope() || !current) return 0;
  KVOBaseUnknown* body = Body();
  if (IsSolidSet(current.get()) && !IsSurfaceSet(current.get())) return Same(current.get(), body) ? 1 : 0;
  KVOISpecObject_var up = VisuParentIn(current.get(), UnsetView());
  while (up && !IsSolidSet(up.get()) && !IsSurfaceSet(up.get())) up = VisuParentIn(up.get(), UnsetView());
  return up && Same(up.get(), body) ? 1 : 0;
}

// Climbs from the current feature and remembers the last object passed, so that the direct child
// of the body is known when the body is met.
KVOISpecObject_var KVOMechToolVisu::GetCurrentInBody(const KVOISpecObject_var& current) {
  if (!GetEnvelope() || !current) return NULL_var;
  KVOBaseUnknown* body = Body();
  if (Same(current.get(), body)) return current;
  KVOISpecObject_var below = current;
  for (KVOISpecObject_var parent = VisuParentIn(below.get(), UnsetView()); parent;
       parent = VisuParentIn(below.get(), UnsetView())) {
    // The part is the end of the climb: whatever the parent chain holds above it, this body was
    // not on the way.
    if (IsPartClass(parent.get())) return NULL_var;
    if (Same(parent.get(), body)) return below;
    below = parent;
  }
  return NULL_var;
}

KVOIMechanicalTool_var KVOMechToolVisu::GetTopMechanicalTool(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  KVOIMechanicalTool_var top(object);
  // A feature that is no tool itself starts from the nearest tool above it.
  if (!top) top = KVOIMechanicalTool_var(KVOZOLTServices(object).VisuFather(IID_KVOIMechanicalTool).get());
  while (top) {
    KVOIMechanicalTool_var above(KVOZOLTServices(top.get()).VisuFather(IID_KVOIMechanicalTool).get());
    // A tool reported as its own father ends the climb; without this test the loop would not end.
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
  // Properties that cannot be read count as shown, so a failed read does not hide a set.
  return SUCCEEDED(ReadProperties(Body(), values, kShowType, 0)) && SUCCEEDED(values.GetShowAttr(show)) &&
         show == kNoShow;
}

// A failure leaves the list empty, or null if it was never made, and callers have to accept both.
// The index is dropped along with the old content.
HRESULT KVOMechToolVisu::ComputeAllChildren(const KVOUnicodeString& view) {
  Empty(_allChildren);
  ForgetChildrenIndex();
  _flags &= ~AllChildrenStale;
  List children;
  if (FAILED(KVOGofToolForVisu::GetVisuChildren(Body(), children, view, 0))) return E_FAIL;
  Made(_allChildren).Append(children);
  return S_OK;
}

// Recomputes only after a notification marked the children stale. The pointer is the letter's own
// list and may be null.
KVOListValKVOBaseUnknown_var* KVOMechToolVisu::GetListOfAllChildren() {
  if (_flags & AllChildrenStale) ComputeAllChildren(GetView());
  return _allChildren;
}

// Puts the visible children into the order of all children; entries that are not among all
// children drop out. With c, a visible and all children a, b, c, d, the result is a, c, and the
// walk stops before d because both have been found.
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
  _visibleInOrder = true;
}

// Keeps the solids up to and including the given one: from S1, S2, S3 with S2 as last, S1 and S2
// remain. A null or unknown solid leaves the list empty and the stale flag as it was.
void KVOMechToolVisu::TruncateMainSolids(const KVOBaseUnknown_var& lastSolid) {
  List* solids = nullptr;
  KVOWoxServicesForLinearBody::GetAllSolidChildren(Body(), &solids);
  // The service hands over a list of its making, so it is owned here and freed on each return.
  std::unique_ptr<List> all(solids);
  Made(_mainSolids).RemoveAll();
  const int at = all && lastSolid ? all->Locate(lastSolid) : 0;
  if (at <= 0) return;
  for (int i = 1; i <= at; ++i) _mainSolids->Append((*all)[i]);
  _flags &= ~MainSolidsStale;
}

// Solids kept apart here return to the visible children at the next step-by-step move of the
// current feature.
void KVOMechToolVisu::AddSecondarySolid(const KVOBaseUnknown_var& solid) {
  AppendOnce(_secondarySolids, solid);
}

// Tries the candidates from the last one back until one holds geometry. If S3 of S1, S2, S3 is
// empty, S3 and S2 are added to the bag, S2 is chosen and S1 is not touched. When none qualifies,
// the answer is null and no solid is followed.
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
    // Added before the test below, since the flag that ShowsGeometry reads describes a rep that
    // has been built.
    builder.AddChildRep(candidate);
    if (ShowsGeometry(candidate, GetVisuIID())) chosen = spec;
  }
  if (chosen) Follow(chosen.get());
  return chosen;
}

// Must name the same events as Unfollow, or a replaced solid would go on refreshing this body.
void KVOMechToolVisu::Follow(KVOBaseUnknown* solid) {
  for (KVOCallbackEvent event : {KVOSpecNewEvents::UpdateEvent(), KVOSpecNewEvents::UpdateStampEvent()})
    AddCallback(solid, event, KVO_CALLBACK_METHOD(KVOMechToolVisu::OnMainSolidUpdate));
}

void KVOMechToolVisu::Unfollow(KVOBaseUnknown* solid) {
  RemoveCallbacksOn(solid, KVOSpecNewEvents::UpdateEvent());
  RemoveCallbacksOn(solid, KVOSpecNewEvents::UpdateStampEvent());
}

// Replaces the solid stored for one view and moves the callbacks with it. Setting the same solid
// again is harmless: it is unfollowed first, so it ends up with one subscription per event.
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
  // The envelope, when there is one, decides on the refresh. Otherwise the body's model events
  // carry an attribute refresh of type 1, which stops at the solids and nested bodies and leaves
  // the other children alone.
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
  // Dead entries go first: a new feature may be given the address of one that is gone, and the
  // comparison of raw pointers below would then take it for followed.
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

// Gives this body's solid over to its top shape body, so that the top body does not count the
// solid as its own. Answers 1 when the solid may be shown by this body and 0 when it may not, or
// when there is no top body or no solid. It changes lists of both bodies, so it is not a mere
// question.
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
    // A solid the top body lists as visible moves from there to its secondary solids, which
    // settles the answer without asking about the boolean operation.
    List* topVisible = topEnvelope->ReadListOfVisibleChildren();
    if (Holds(topVisible, solid)) {
      topVisible->RemoveValue(solid);
      result = 1;
    } else {
      // When the parent does not show this body, nothing is moved: the lists of both bodies stay
      // as they are.
      if (IsShownByParent(view) == 0) return 1;
      if (!booleanCase) {
        result = 1;
      } else {
        // The tool is filled in on this path alone; AreSolidsShown looks it up itself when it
        // comes back null.
        booleanTool = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body),
                                                                     IsSimulationView(view) ? 1 : 0);
        result = Same(booleanTool.get(), body) ? 1 : 0;
      }
    }
    // An operated body whose solid is shown elsewhere drops it from its own visible children; in
    // the other cases the top body keeps it as secondary.
    if (booleanCase && result == 0) {
      if (_visibleChildren) _visibleChildren->RemoveValue(solid);
    } else {
      topEnvelope->AddSecondarySolid(solid);
    }
  }
  // Done with or without a solid: what belongs to this body leaves the main solids of the top
  // body. Without a list of main solids, all solid children of the body are taken instead.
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

// Answers the body's position in its parent's visible list, and 0 when it is absent or the parent
// has no body envelope or no list.
int KVOMechToolVisu::IsShownByParent(const KVOUnicodeString& view) {
  const KVOISpecObject_var parent = VisuParentIn(Body(), view);
  KVOWoxToolVisuAbstract* envelope = parent ? ToolEnvelopeOf(parent.get(), GetVisuIID()) : nullptr;
  List* visible = envelope ? envelope->ReadListOfVisibleChildren() : nullptr;
  return visible ? visible->Locate(KVOBaseUnknown_var(Body())) : 0;
}

// Shows or removes annotations through one manager, which remembers the feature they belong to.
// With a feature given, the manager is set up for it or cleared. Without one, the remembered
// feature is used, and nothing happens if there is none.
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
  // After a rebuild emptied the bag, the manager's rep is still there and only has to be put back.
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
  // Children left from an earlier feature are released first, so that the loop below shows only
  // those of the present one.
  if (adding) {
    manager->ReleaseChildren();
    manager->ShowChildrenOfSketchBasedShape(view);
  }
  if (List* children = manager->GetChildren()) {
    // A copy, because the calls in the loop may change the manager's own list.
    const List shown = *children;
    KVOBagRepBuilder inManager(managerRep, GetVisuIID());
    for (const KVOBaseUnknown_var& child : shown) {
      AddChildrenOfKind(4, managerRep, child, function);
      (inManager.*function)(child.get());
    }
  }
  // When removing, the children are released after the loop, which still needs them to find the
  // reps to take out.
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
  // Only ordered geometrical sets go on to the sets nested in them; for other bodies the work ends
  // with their own bag.
  if (!descendants || !IsOGS(body)) return;
  // Walking every descendant at each step of the current feature would cost the whole set: the nested
  // ordered sets are kept while the children stay as they were.
  if (!_nestedOrderedSetsKnown || (_flags & AllChildrenStale)) {
    _nestedOrderedSets.clear();
    KVOListValKVOISpecObject_var sets;
    // The body itself is left out of the list: its letter would otherwise call itself again in the
    // loop below.
    descendants->GetAllChildren("KVOIHYXTool", sets);
    for (int i = 1; i <= sets.Size(); ++i)
      if (IsOGS(sets[i].get()) && !Same(sets[i].get(), body)) _nestedOrderedSets.emplace_back(sets[i].get());
    // A list made while the children are stale is used once but not marked as known, so the next
    // call makes it again.
    _nestedOrderedSetsKnown = !(_flags & AllChildrenStale);
  }
  const std::vector<KVOBaseUnknown_WR> nested = _nestedOrderedSets;
  for (const KVOBaseUnknown_WR& set : nested)
    if (KVOBaseUnknown_var held = set.Get())
      if (KVOMechToolVisu* letter = ToolLetterOf(held.get(), GetVisuIID())) letter->ResetAuxiliaryBags(0);
}

// Made at first use and kept by the letter; ResetAuxiliaryBags empties it before each build.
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
    // The settings become bits of one mode, from which the service selects the children; this
    // build therefore has no walk of its own like the one in BuildBodyRep.
    int mode = BuildAlways;
    if (onlyCurrentBody) mode |= BuildOnlyCurrentBody;
    if (onlyCurrentSolid) mode |= BuildOnlyCurrentSolid;
    if (Setting(&KVOIDruPartInfrastructureSettingAtt::GetFutureGeometryMode)) mode |= BuildFuture;
    if (parameters || outside) mode |= BuildParameters;
    const KVOBaseUnknown_var simulated =
        IsSimulationView(view) ? KVOWoxSimulationServices::GetSimulatedObject() : KVOBaseUnknown_var();
    List *annotations = nullptr, *drawings = nullptr;
    // One call fills the visible children, the main solids and all children, which is why both
    // stale flags drop together. The annotation and drawing lists belong to this call and are
    // freed at its end.
    const HRESULT listed = KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
        body, &_visibleChildren, view, mode, &_mainSolids, &_allChildren, &annotations, &drawings,
        simulated.get(), 0);
    std::unique_ptr<List> ownAnnotations(annotations), ownDrawings(drawings);
    _flags &= ~(AllChildrenStale | MainSolidsStale);
    if (FAILED(listed)) {
      if (IsSolidSet(body)) SetMainSolidInView(NULL_var, view);
    } else {
      if (!outside && _visibleChildren) {
        // Asked once, before the loop: through HandOverMainSolid it can take the last main solid
        // out of _visibleChildren, which would shift the entries under the running index.
        const int solidsShown = AreSolidsShown(view);
        KVOBaseUnknown_var mainSolid;
        // Gathered apart and appended after the loop, since inputs added to _visibleChildren at
        // once would be visited and shown again.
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
            // A solid shown later replaces an earlier one, so the last becomes the main solid.
            // ShowLinearChild may have put an input in the child's place, and then the input is
            // the one recorded.
            if (SUCCEEDED(ShowLinearChild(view, builder, shown, newlyShown)) && solid) mainSolid = shown;
          }
        }
        // Also called with null: when no solid was shown, the solid of the former build must not
        // stay followed.
        SetMainSolidInView(mainSolid, view);
        Made(_visibleChildren).Append(newlyShown);
        // The service lists them in the order of all children; inputs shown in their place are not.
        _visibleInOrder = newlyShown.Size() == 0;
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

// For geometrical elements the constraints are taken off first and put on once the element is in
// the bag, so an element shown again starts without any. Other children are simply added.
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

// Shows a child and, while what it shows is empty, its main input in its place. If C comes from B
// and B from A, and C and B are empty, C stays in the bag, B is added and removed again, and A is
// shown: child becomes A and newlyShown holds A alone. E_FAIL means that no geometry was found to
// stand for the child.
HRESULT KVOMechToolVisu::ShowLinearChild(const KVOUnicodeString&, KVOBagRepBuilder& builder,
                                         KVOBaseUnknown_var& child, List& newlyShown) {
  if (!child) return E_FAIL;
  const KVOBaseUnknown_var first = child;
  ShowWithConstraints(builder, child.get());
  // Sketches and objects without 3D geometry are done once they are in the bag; the search for an
  // input concerns geometrical elements only.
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
    // Emptiness is known only for geometry letters of this kind; any other letter counts as
    // showing something and ends the walk.
    const bool empty = envelope->IsAKindOf(KVOWoxGeomVisuAbstract::MetaObject()) && letter &&
                       letter->IsAKindOf(KVOMechGeomVisu::MetaObject()) &&
                       !(static_cast<KVOMechGeomVisu*>(letter)->GetFlags() & KVOMechGeomVisu::ShowsResult);
    if (!empty) return S_OK;
    // An empty input leaves the bag and the list again, while the child the walk began with stays,
    // because the visible list names it.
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
    // Main inputs that lead back to an element already passed would keep this loop going; the
    // guard breaks it off.
    if (FAILED(guard.AreDataValid(next))) return E_FAIL;
    if (!children) {
      children = std::make_unique<ObjectSet>();
      if (const List* all = GetListOfAllChildren())
        for (const KVOBaseUnknown_var& c : *all) children->Insert(c.get());
      visible = std::make_unique<ObjectSet>();
      if (_visibleChildren)
        for (const KVOBaseUnknown_var& v : *_visibleChildren) visible->Insert(v.get());
    }
    // An input is shown in place of the child only if it belongs to this set and is not visible
    // yet. The two sets are filled once per walk, so inputs added during the walk are looked up in
    // newlyShown.
    if (children->Holds(next.get()) && !visible->Holds(next.get()) && !Holds(&newlyShown, next)) {
      child = next;
      ShowWithConstraints(builder, child.get());
      newlyShown.Append(child);
    } else {
      // The input is already visible or belongs to another set: the walk ends, and the caller gets
      // a null child with E_FAIL.
      child = NULL_var;
    }
  }
  return E_FAIL;
}

int KVOMechToolVisu::AreSolidsShown(const KVOUnicodeString& view) {
  KVOBaseUnknown* body = Body();
  if (!IsSolidSet(body)) return 0;
  // A body that is not operated shows its solids when it stands directly under the part or has no
  // father; inside another body it does not.
  if (!KVOQXServicesForVisu::IsAnOperatedTool(body)) {
    KVOISpecObject_var spec(body);
    if (!spec) return 0;
    const KVOISpecObject_var father = FatherOf(body);
    return !father || IsPartClass(father.get()) ? 1 : 0;
  }
  // Needs the lists the linear build has just filled; without a main solid there is nothing to
  // decide on.
  if (!_visibleChildren || !_mainSolids || _mainSolids->Size() == 0) return 0;
  KVOBaseUnknown_var tool;
  // The boolean case may remove the solid from the visible children here, so callers must not hold
  // an index into that list.
  int result = HandOverMainSolid(view, 1, (*_mainSolids)[_mainSolids->Size()], tool);
  if (!tool)
    tool = KVOZOLTVisuInternalServices::GetToolForBoolean(KVOBaseUnknown_var(body),
                                                          IsSimulationView(view) ? 1 : 0);
  // The solid would be shown although another body is the tool of the operation: an inactive
  // operation then hides it.
  if (result == 1 && !Same(tool.get(), body)) {
    KVOIMechanicalProperties_var properties(KVOQXServicesForVisu::GetBooleanOperation(body).get());
    if (properties && properties->IsInactive()) result = 0;
  }
  return result;
}

// ---- graphic attributes ----

void KVOMechToolVisu::SetGraphicAttribut() {
  KVOBaseUnknown* body = Body();
  // During a build a solid body waits, since the solids the attributes go to may not be there yet.
  // Surface sets go on, as they have no such solids.
  if (!IsBuildFree() && !IsSurfaceSet(body)) return;
  KVOOmbMonitor::Add(kAttributeApplications, 1);
  KVOBaseUnknown_var mainSolid;
  int upToDate = 1, stream = 0;
  if (IsSolidSet(body)) {
    if (KVOISolidToolVisu_var perView(body); perView) perView->GetMainSolid(mainSolid, GetView());
    ShowUpdateState(GetView(), mainSolid, upToDate, stream);
  }
  // Uses the lists left by the last build, so a build must come before this and not after.
  PropagateGraphicAttribut(mainSolid, upToDate, stream, KVOWoxChildrenType0, _visibleChildren, _mainSolids);
  // Cleared after ShowUpdateState has read it, because the attribute stream of a solid is looked
  // at only while the flag is up.
  _flags &= ~Pending;
  ApplyVisProperties(0, nullptr);
  SetGraphicMaterial();
}

// In mode 0 the attributes go to the children and solids given by the caller, with element in the
// role of the main solid. In other modes they go to the letter's own lists. Type 2 leaves the
// solids out, so the stored main solid is not read for it.
void KVOMechToolVisu::ApplyGraphicAttribut(KVOWoxChildrenType type, int mode,
                                           const KVOBaseUnknown_var& element, const List* children,
                                           List* solids) {
  KVOOmbMonitor::Add(kAttributeApplications, 1);
  KVOBaseUnknown* body = Body();
  KVOBaseUnknown_var mainSolid;
  int upToDate = 1, stream = 0;
  KVOISolidToolVisu_var perView;
  // Declared before the exit action on purpose: locals are destroyed in reverse order, so these
  // are still alive when the former solid is put back.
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

// Type 0 runs the full application, with the envelope set to reach every child for its duration;
// it does nothing for a solid body while a build is running. The other types go straight to the
// lists and do not ask whether a build is running.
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

// Colours the faces and edges of the main solid and reports two things to
// PropagateGraphicAttribut: upToDate falls to 0 for a solid that waits for an update, and stream
// is set when the solid brings its own attributes.
void KVOMechToolVisu::ShowUpdateState(const KVOUnicodeString& view, const KVOBaseUnknown_var& mainSolid,
                                      int& upToDate, int& stream) {
  KVOBaseUnknown* body = Body();
  if (!IsSolidSet(body)) return;
  // Without a rep there is nothing to colour yet; the simulation view goes on all the same.
  if (!HasRep() && !IsSimulationView(view)) return;
  KVOISpecObject_var solid(mainSolid.get());
  if (!solid) return;
  if (!solid->IsUpToDate()) {
    // A solid that is out of date is reported only when graphic properties are to be synchronized;
    // otherwise it keeps the ordinary colours.
    if (KVOZOLTVisuInternalServices::SynchronizeGraphicProperties()) upToDate = 0;
  } else if (_flags & Pending) {
    // At the first application a stream on the solid is taken over, and a stream of 1 is reset so
    // that it counts once. A solid with a stream is left as it is, since the body's properties
    // would paint over it.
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
  // Only the first body of the result is coloured; a result without one has no geometry to
  // address.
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
    // Red stands unless the call below puts another colour in its place. The opacity is then read
    // from the body into the same values, so a transparent body stays transparent in the update
    // colour.
    unsigned red = 255, green = 0, blue = 0;
    KVOGetUpdateNeededRGB(red, green, blue);
    faces.SetColor(red, green, blue, 0);
    properties->GetPropertiesAtt(faces, KVOVPOpacity, KVOVPMesh, 0, 0);
  }
  properties->GetPropertiesAtt(edges, KVOVPAllPropertyType, KVOVPEdge, 0, 0);
  if (!geometry) return;
  const KVOPathElement none;
  // With colours on nodes and a solid that is up to date, RefreshSolid3DView has already dealt
  // with the faces, and only the edges are sent.
  if (!(nodes && upToDate))
    geometry->ModifyRep(KVOModifyVisProperties(this, none, KVOVPMesh, KVOVPAllPropertyType, faces));
  geometry->ModifyRep(KVOModifyVisProperties(this, none, KVOVPEdge, KVOVPAllPropertyType, edges));
}

// Passes attributes on in a fixed order: the solids, the nested bodies, then the remaining
// children. Type 1 stops before the remaining children and type 2 skips this body's own solids.
void KVOMechToolVisu::PropagateGraphicAttribut(const KVOBaseUnknown_var& mainSolid, int upToDate, int stream,
                                               KVOWoxChildrenType type, const List* children,
                                               const List* solids) {
  KVOBaseUnknown* body = Body();
  // A main solid that waits for an update turns the type into 3 for the solids and for the nested
  // bodies that stand for themselves; the remaining children still get the type asked for.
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
        // No main solids are listed. If another body is the tool of the operation, the solids of
        // this one are shown there, so all its solid children are refreshed.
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
      // The main solid is among the visible children as well, but ShowUpdateState has coloured it
      // already.
      if (!child || Same(child.get(), mainSolid.get())) continue;
      if (IsSolidSet(child.get())) {
        // Nested bodies are split by the boolean search: those without a tool, or that are their
        // own tool, and those operated by another body. The latter are refreshed only when the
        // main solid carries a stream.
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

// Leaves geometrical sets alone while GetRep has set the skipping status. The status of a surface
// set falls back to tools only, refreshed or not, which undoes what CanPropagateTo raised for this
// one pass.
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

// A sketch gets its own properties, sent per geometry type with a path that holds the sketch
// alone; a type that cannot be read is left out. Any other object gets an attribute notification
// and passes it on itself.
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

// Decides by the envelope's propagation status whether a child is reached. With all, any child
// that has a visualisation passes and surface sets inherit the status. With sets, only nested
// bodies and sets pass. Otherwise mechanical tools and surface sets pass, and the sets are limited
// to their own nested sets. visu may be filled even when the answer is 0.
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

// ---- refresh notifications ----

namespace {
using Function = KVOQXVisu::BuilderFunction;
constexpr Function kAdd = &KVOBagRepBuilder::AddChildRep;
constexpr Function kRemove = &KVOBagRepBuilder::RemoveChildRep;

KVOListValKVOBaseUnknown_var HiddenInputsOf(KVOBaseUnknown* element) {
  List inputs;
  if (element) KVOGofToolForVisu::FindInputsToRemoveFromVisualization(element, inputs, 0);
  return inputs;
}

bool IsSketch(KVOBaseUnknown* object) {
  return Answers<KVOISketch>(object);
}
}  // namespace

// Null when no rep is held or when it is no bag; it does not build one, so refreshes of a body not
// yet shown cost nothing here.
KVO3DBagRep* KVOMechToolVisu::HeldBag() const {
  return dynamic_cast<KVO3DBagRep*>(GetHeldRep());
}

void KVOMechToolVisu::RebuildInPlace() {
  // BuildBodyRep hands ordered geometrical sets to BuildLinearBodyRep itself: a body is rebuilt by the
  // builder that built it first, whatever refresh asks.
  if (KVO3DBagRep* bag = HeldBag()) BuildBodyRep(bag);
}

// The attributes come second because they are spread along the lists that the rebuild has just
// filled.
void KVOMechToolVisu::RebuildFully() {
  RebuildInPlace();
  RefreshAfterModification(KVOWoxChildrenType0);
}

// Sorts a notification by class and answers 1 for what is handled here. What is not about this
// body, and what only needs the lists kept in step, goes on to the base at the end. The rep is not
// made for the occasion: without one, the rebuilds do nothing.
int KVOMechToolVisu::ModifyRep(const KVONotification& notification) {
  if (!GetEnvelope()) return 0;
  // A move of the current feature leaves the body's children as they are: recomputing them at every
  // step would make a sweep through a long set quadratic.
  if (!dynamic_cast<const KVOWoxChangeCurrent*>(&notification)) _flags |= AllChildrenStale;
  KVOBaseUnknown* body = Body();
  KVO3DBagRep* rep = HeldBag();
  auto* entity = dynamic_cast<const KVOModelEntityNotification*>(&notification);
  const bool aboutBody = entity && Same(entity->GetObject(), body);

  if (auto* n = dynamic_cast<const KVOAppendConstraint*>(&notification)) {
    if (aboutBody) {
      // One bit of the mode chooses between adding and removing, the other tells whether the
      // children of the feature follow.
      const KVOZukConstraintMode mode = n->GetConstraintMode();
      AddAnnotations(GetView(), rep, n->GetGeometricalElement(),
                     (mode & KVOZukConstraintAdd) ? kAdd : kRemove, (mode & KVOZukConstraintFlag) ? 1 : 0);
      return 1;
    }
  } else if (auto* n = dynamic_cast<const KVOAppendToolConstraint*>(&notification)) {
    if (aboutBody) {
      ApplyToolConstraints(body, n->GetMode() ? kRemove : kAdd, GetVisuIID(), rep);
      return 1;
    }
  } else if (dynamic_cast<const KVOWoxDisplayParameter*>(&notification)) {
    return OnDisplayParameter(notification);
  } else if (dynamic_cast<const KVOWoxChangeCurrent*>(&notification)) {
    // A zero answer from the ordered case means that the body was rebuilt, and the attributes must
    // then be applied to the new content. After a step the changed children have been refreshed
    // already.
    if (!IsOrderedSet(body)) {
      RebuildInPlace();
    } else if (OnChangeCurrentInOrderedSet(rep) != 0) {
      return 1;
    }
    RefreshAfterModification(KVOWoxChildrenType0);
    return 1;
  } else if (auto* n = dynamic_cast<const KVOWoxModifySolid*>(&notification)) {
    RebuildInPlace();
    RefreshAfterModification(n->GetChildrenType());
    return 1;
  } else if (dynamic_cast<const KVOWoxModifyInLinearBody*>(&notification)) {
    return OnModifyInLinearBody(notification);
  } else if (auto* n = dynamic_cast<const KVOWoxModifyAttribute*>(&notification)) {
    RefreshAfterModification(n->GetChildrenType());
    return 1;
  } else if (auto* n = dynamic_cast<const KVOModifyVisProperties*>(&notification)) {
    // A change of show goes past the letter base to the general visualisation, since it concerns
    // the body's rep as a whole and not its children.
    if (n->GetPropertyType() == KVOVPShow) return KVOExtIVisu::ModifyRep(notification);
    RefreshAfterModification(KVOWoxChildrenType0);
    return 1;
  } else if (dynamic_cast<const KVOModifyReloadVisProperties*>(&notification)) {
    KVOWoxToolVisuAbstract* envelope = ToolEnvelope();
    if (!envelope) return KVOQXVisu::ModifyRep(notification);
    const ZOLTPropagationStatus saved = envelope->GetPropagationStatus();
    // Reloaded properties must reach children at every depth, so the status is raised for the call
    // and put back even if it throws.
    envelope->SetPropagationStatus(ZOLTPropagateAll);
    KVOCallOnExit restore([envelope, saved] { envelope->SetPropagationStatus(saved); });
    return KVOQXVisu::ModifyRep(notification);
  } else if (auto* n = dynamic_cast<const KVOModifyShowAttribut*>(&notification)) {
    // Only with sets in no show built without children does a change of show alter the content;
    // the base then still treats the attribute itself.
    if (kNoRepForNoShowBody && IsSurfaceSet(body)) {
      RebuildInPlace();
      if (n->GetShowAttribut() == 0) SetGraphicAttribut();
    }
  } else if (auto* n = dynamic_cast<const KVOWoxAppend*>(&notification)) {
    const KVOBaseUnknown_var child = n->GetChild();
    // The list is brought up to date before the base adds the rep; a child already listed is not
    // entered twice. It goes in at the end, so the order is no longer certain.
    if (child && !Holds(_visibleChildren, child)) {
      Made(_visibleChildren).Append(child);
      _visibleInOrder = false;
    }
  }
  if (auto* n = dynamic_cast<const KVOWoxRemove*>(&notification))
    if (_visibleChildren) _visibleChildren->RemoveValue(n->GetChild());
  return KVOQXVisu::ModifyRep(notification);
}

int KVOMechToolVisu::OnDisplayParameter(const KVONotification& notification) {
  const auto& n = static_cast<const KVOWoxDisplayParameter&>(notification);
  const KVOBaseUnknown_var parameter = n.GetParameter();
  if (!Same(n.GetObject(), Body()) || !parameter) return 0;
  const KVOBaseUnknown_var origin = n.GetOriginElement();
  // Without an origin the parameter goes into this body's own bag. With one, the request is sent
  // on to the element that shows the origin, this time without an origin, so the receiver puts it
  // into its own bag.
  if (!origin) {
    ApplyToChildren(HeldBag(), parameter.get(), n.GetDisplayMode() == 1 ? kAdd : kRemove);
    return 1;
  }
  const KVOBaseUnknown_var target = GetImpactTarget(GetView(), origin);
  if (!target) return 0;
  if (KVOIVisu_var visu = VisuOf(target.get(), GetVisuIID()))
    visu->ModifyRep(KVOWoxDisplayParameter(target.get(), parameter.get(), n.GetDisplayMode()));
  return 1;
}

// Answers the first object that the properties of the element have an impact on, and the element
// itself when there is none, so only a null element gives null.
KVOBaseUnknown_var KVOMechToolVisu::GetImpactTarget(const KVOUnicodeString& view,
                                                    const KVOBaseUnknown_var& element) {
  if (!element) return NULL_var;
  const KVOWoxImpactMode mode = KVOWoxServicesForLinearBody::WhichImpacts(element.get());
  if (mode == KVOWoxNoImpact) return element;
  List* impacted = nullptr;
  KVOWoxServicesForLinearBody::GetVisPropertiesImpacts(element.get(), &impacted, mode, 0, view);
  std::unique_ptr<List> owned(impacted);
  if (owned && owned->Size() > 0 && (*owned)[1]) return (*owned)[1];
  return element;
}

void KVOMechToolVisu::ApplyToolConstraints(KVOBaseUnknown* feature, Function function, const IID& visuIID,
                                           KVO3DBagRep* rep) {
  if (!feature || !function) return;
  // A nested set is passed without a rep and uses the one it already has. If it has none, there is
  // nothing to change and it is skipped.
  if (!rep) {
    KVOIVisu_var visu = VisuOf(feature, visuIID);
    rep = visu ? dynamic_cast<KVO3DBagRep*>(visu->GiveRep()) : nullptr;
    if (!rep) return;
  }
  KVOBagRepBuilder builder(rep, visuIID);
  // The parameter filter applies to adding only: a removal must also take out dimensions that were
  // shown before the setting changed.
  const bool parameters =
      function == kAdd && Setting(&KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
  KVOUnicodeString view(MfDefault3DView);
  KVOZukViewServices::GetViewContextInCurrentWindow(KVOISpecObject_var(feature).get(), view);
  List children;
  KVOGofToolForVisu::GetVisuChildren(feature, children, view, 0);
  for (const KVOBaseUnknown_var& child : children) {
    if (!KVOISpecObject_var(child.get())) continue;
    if (Answers<KVOIDimGraphicalAnnotation>(child.get())) {
      if (parameters && Answers<KVOIDimDimensionStyle>(child.get()) &&
          !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(child)))
        continue;
      (builder.*function)(child.get());
    } else if (IsSurfaceSet(child.get())) {
      // Each nested surface set works on its own bag, not on the bag of the set above it.
      ApplyToolConstraints(child.get(), function, visuIID, nullptr);
    }
  }
}

void KVOMechToolVisu::ForgetChildrenIndex() {
  _allPositions.clear();
  _solidSetPlaces.clear();
  _nestedOrderedSets.clear();
  _nestedOrderedSetsKnown = false;
}

// Positions count from 1, and 0 means absent. The index is made in one walk at the first question,
// together with the places of the nested bodies, so later lookups do not search the list.
int KVOMechToolVisu::PositionInAllChildren(const KVOBaseUnknown_var& element) {
  if (!element || !_allChildren) return 0;
  if (_allPositions.empty() && _allChildren->Size() > 0) {
    _allPositions.reserve(_allChildren->Size());
    _solidSetPlaces.clear();
    for (int i = 1; i <= _allChildren->Size(); ++i) {
      KVOBaseUnknown* child = (*_allChildren)[i].get();
      _allPositions.emplace(KVOIdentityOf(child), i);
      if (IsSolidSet(child)) _solidSetPlaces.push_back(i);
    }
  }
  const auto found = _allPositions.find(KVOIdentityOf(element.get()));
  if (found == _allPositions.end()) return 0;
  // The list is the letter's, but handed out: an entry no longer where it was makes the index anew.
  if (found->second > _allChildren->Size() || (*_allChildren)[found->second] != element) {
    // The list itself is searched for this one answer, and the emptied index is made again at the
    // next question.
    _allPositions.clear();
    return _allChildren->Locate(element);
  }
  return found->second;
}

const std::vector<int>& KVOMechToolVisu::SolidSetPlaces() {
  // Asks for the first child only to have the index made, which fills the places as well.
  if (_allPositions.empty() && _allChildren && _allChildren->Size() > 0)
    PositionInAllChildren((*_allChildren)[1]);
  return _solidSetPlaces;
}

// Searched from the end: what a step of the current feature asks of stands mostly where it moved.
int KVOMechToolVisu::IsVisible(const KVOBaseUnknown_var& element) const {
  return KVOGofListManager::QuickLocateFromEnd(_visibleChildren, element) > 0 ? 1 : 0;
}

// Removes by position, so the remaining children keep their order and _visibleInOrder stays true
// if it was.
int KVOMechToolVisu::TakeOutOfVisible(const KVOBaseUnknown_var& element) {
  const int at = KVOGofListManager::QuickLocateFromEnd(_visibleChildren, element);
  if (at) _visibleChildren->RemovePosition(at);
  return at ? 1 : 0;
}

// The current feature may lie deep inside a child. Of the feature and its fathers, the one that
// comes first in the list stands for it: with the feature at 7 and its father at 4, the answer is
// the child at 4. The service is asked only when none of them is listed.
HRESULT KVOMechToolVisu::StandingForCurrent(const KVOUnicodeString& view, KVOBaseUnknown_var& current) {
  int first = 0;
  KVOISpecObject_var up(current.get());
  // The limit ends the climb should the fathers form a ring.
  for (int hops = 0; up && hops < 256; ++hops) {
    if (const int at = PositionInAllChildren(KVOBaseUnknown_var(up.get())); at && (!first || at < first))
      first = at;
    KVOISpecObject_var father;
    father.Attach(up->GetFather());  // handed over with one reference
    up = father;
  }
  if (first) {
    current = (*_allChildren)[first];
    return S_OK;
  }
  return KVOGofToolForVisu::CheckCurrentInLinearBody(Body(), _allChildren, view, current);
}

// Moves the shown content from the old place of the current feature to the new one and touches
// only the children between them. Answers 1 when the step was taken, 0 when the body was rebuilt
// or the step could not be finished, and -1 without an envelope or a bag.
int KVOMechToolVisu::OnChangeCurrentInOrderedSet(KVO3DBagRep* rep) {
  if (!GetEnvelope()) return -1;
  KVOBaseUnknown* body = Body();
  // With future geometry shown, what lies after the current feature is visible too, so the last
  // visible child does not tell where the current feature was.
  if (Setting(&KVOIDruPartInfrastructureSettingAtt::GetFutureGeometryMode)) {
    RebuildInPlace();
    return 0;
  }
  if (!rep) return -1;
  // Only the linear build is followed step by step: the main build of a solid body shows its solids
  // through their common result and one main solid, which adding and removing children would not keep.
  if (!IsOrderedSet(body) || !IsSurfaceSet(body) || !_visibleChildren) {
    RebuildInPlace();
    return 0;
  }
  // From here on the lists change: a step that cannot be taken rebuilds, so that they describe the rep.
  auto rebuilt = [this] {
    RebuildInPlace();
    return 0;
  };
  const KVOUnicodeString view = GetView();
  if ((_flags & AllChildrenStale) && FAILED(ComputeAllChildren(view))) return rebuilt();
  // For a body, the main solids belong to the old place; they are emptied and marked, and
  // TruncateMainSolids lists them again up to the solid shown at the new place.
  if (_mainSolids && KVOGofSetServices::IsABody(body)) {
    if (_mainSolids->Size() > 0) _flags |= MainSolidsStale;
    _mainSolids->RemoveAll();
  }
  List& visible = *_visibleChildren;
  if (_secondarySolids && _secondarySolids->Size() > 0) {
    visible.Append(*_secondarySolids);
    _secondarySolids->RemoveAll();
    _visibleInOrder = false;
  }
  if (_insertedChildren && _insertedChildren->Size() > 0) {
    // Their reps go with them: the steps below show them again where the current feature reaches them,
    // and the bag would otherwise hold them twice, or after the current feature.
    KVOBagRepBuilder builder(rep, GetVisuIID());
    for (const KVOBaseUnknown_var& inserted : *_insertedChildren)
      if (IsVisible(inserted)) builder.RemoveChildRep(inserted.get());
    RemoveAll(_visibleChildren, *_insertedChildren);
    _insertedChildren->RemoveAll();
  }
  // The order is needed now: the old place of the current feature is read from the last visible
  // child.
  if (!_visibleInOrder) SortVisibleChildren();
  if (visible.Size() == 0) return rebuilt();
  ResetAuxiliaryBags(1);

  KVOBaseUnknown_var current(KVOZOLTServices(body).CurrentFeature().get());
  if (!current || FAILED(StandingForCurrent(view, current)) || !current) return rebuilt();
  if (!_allChildren) return 0;
  List nested;
  for (int place : SolidSetPlaces())
    if (IsVisible((*_allChildren)[place])) nested.Append((*_allChildren)[place]);
  const int oldPosition = PositionInAllChildren(visible[visible.Size()]);
  const int newPosition = PositionInAllChildren(current);
  if (oldPosition == 0 || newPosition == 0) return rebuilt();
  // The place has not changed, so the bag stays as it is; nested bodies are still told, because
  // the current feature may have moved inside one.
  if (oldPosition == newPosition) {
    NotifySolidsModified(nested);
    if (_flags & MainSolidsStale) TruncateMainSolids(current);
    return 1;
  }

  const List& all = *_allChildren;
  List additions, removals;
  auto takeOut = [this](const KVOBaseUnknown_var& element) { return TakeOutOfVisible(element) != 0; };
  if (newPosition < oldPosition) {
    // What the children up to the new place absorb, gathered only when a hidden input asks.
    List absorbed;
    bool gathered = false;
    // Elements that stay visible after the step; an input taken out together with its empty
    // consumer is shown again if it is among them.
    ObjectSet kept;
    bool hiddenAdded = false;
    const KVOBaseUnknown_var& atNew = all[newPosition];
    kept.Insert(atNew.get());
    // The child at the new place may have been hidden by a later one, which is now gone.
    if (!IsVisible(atNew)) additions.Append(atNew);
    for (int i = newPosition + 1; i <= oldPosition; ++i) {
      const KVOBaseUnknown_var& child = all[i];
      if (!child) continue;
      // Nested bodies and sets come and go with the place of the current feature, as the linear build
      // lists them, and hide nothing.
      if (IsSolidSet(child.get()) || IsSurfaceSet(child.get())) {
        if (takeOut(child)) {
          removals.Append(child);
          // A nested body that leaves the bag need not be told to refresh.
          nested.RemoveValue(child);
        }
        continue;
      }
      if (takeOut(child)) {
        removals.Append(child);
        KVOBaseUnknown_var input;
        // The removed child may have been empty and shown through one of its inputs, as
        // ShowLinearChild does, and then that input has to go with it.
        if (FindVisibleInput(child, input, nullptr) && input) {
          removals.Append(input);
          if (kept.Holds(input.get())) additions.Append(input);
        }
      }
      // What the removed children hid may come back. Take children A, B, C, D where C hides A, and
      // a move from D to B: C and D go, and A, at place 1 and hidden by nothing up to B, is shown
      // again. Inputs at or after the new place are left, as the first is handled above and the
      // others come too late.
      for (const KVOBaseUnknown_var& hidden : HiddenInputsOf(child.get())) {
        if (IsVisible(hidden)) {
          kept.Insert(hidden.get());
          continue;
        }
        const int at = PositionInAllChildren(hidden);
        if (at == 0 || at >= newPosition) continue;
        if (!gathered) {
          KVOGofToolForVisu::GetVisuAbsorption(all, newPosition, absorbed);
          gathered = true;
        }
        if (absorbed.Locate(hidden)) continue;
        additions.Append(hidden);
        hiddenAdded = true;
        // An input shown again still hides its own inputs, so these count as absorbed for the rest
        // of the walk.
        absorbed.Append(HiddenInputsOf(hidden.get()));
      }
    }
    if (hiddenAdded) additions.RemoveDuplicates();
  } else {
    const int inEdition = IsPartInEdition();
    const bool parameters = Setting(&KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
    for (int i = oldPosition + 1; i <= newPosition; ++i) {
      const KVOBaseUnknown_var& child = all[i];
      if (!child) continue;
      if (IsSolidSet(child.get()) || IsSurfaceSet(child.get())) {
        additions.Append(child);
        continue;
      }
      if (Answers<KVOIDimGraphicalAnnotation>(child.get())) {
        if (!inEdition) continue;
        if (parameters && Answers<KVOIDimDimensionStyle>(child.get()) &&
            !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(child)))
          continue;
      }
      additions.Append(child);
      // Going forward, each new child hides its inputs. From A to D through A, B, C, D where C
      // hides B, B is first noted as an addition and struck off again when C is met, so C and D
      // are added.
      for (const KVOBaseUnknown_var& hidden : HiddenInputsOf(child.get())) {
        if (takeOut(hidden)) {
          removals.Append(hidden);
          KVOBaseUnknown_var input;
          if (FindVisibleInput(hidden, input, _allChildren) && input) removals.Append(input);
        } else {
          additions.RemoveValue(hidden);
        }
      }
    }
  }
  // Additions that all come after the last visible child keep the list in order.
  int last = visible.Size() > 0 ? PositionInAllChildren(visible[visible.Size()]) : 0;
  // If the last visible child is at 4, additions at 5 and 6 keep the order; one at 3 makes the
  // next step sort first.
  for (const KVOBaseUnknown_var& added : additions) {
    const int at = PositionInAllChildren(added);
    if (at <= last) _visibleInOrder = false;
    last = at;
  }
  // Entered before the bag is changed, because ApplyChildChanges shows only those additions that
  // the visible list holds.
  visible.Append(additions);
  NotifySolidsModified(nested);
  ApplyChildChanges(view, rep, additions, removals);
  return 1;
}

// For an element whose rep is empty, follows the main inputs to the one visible in its place,
// takes it out of the visible list and returns it. The caller has to remove its rep. Nothing is
// changed when the answer is 0.
int KVOMechToolVisu::FindVisibleInput(const KVOBaseUnknown_var& element, KVOBaseUnknown_var& input,
                                      const List* list) {
  input = NULL_var;
  if (!element || !element->IsAKindOf("GeometricalElement3D"_kind)) return 0;
  KVOIVisu_var visu = VisuOf(element.get(), GetVisuIID());
  auto* geometry = EnvelopeOf<KVOWoxGeomVisuAbstract>(visu);
  if (!geometry) return 0;
  KVORep* shown = visu->GetRep();
  const KVOListPtrKVORep* children = shown ? shown->GetChildren() : nullptr;
  // A rep with children shows the element itself, so no input stands for it.
  if (children && children->Size() > 0) return 0;
  KVOWoxCheckRecursion guard;
  KVOBaseUnknown_var from = element;
  while (from) {
    KVOIInputDescription_var description(from.get());
    int kind = 0;
    KVOISpecObject_var main;
    if (!description || FAILED(description->GetFeatureType(kind)) || kind != 1 ||
        FAILED(description->GetMainInput(main)) || !main)
      return 0;
    const KVOBaseUnknown_var next(main.get());
    if (FAILED(guard.AreDataValid(next))) return 0;
    if (TakeOutOfVisible(next)) {
      input = next;
      return 1;
    }
    // The indexed lookup serves for the letter's own list or when no list is given; another list
    // is searched from end to end. The walk stops at an input outside the list.
    const bool listed = list == _allChildren || !list ? PositionInAllChildren(next) > 0 : Holds(list, next);
    if (!listed) return 0;
    from = next;
  }
  return 0;
}

int KVOMechToolVisu::OnModifyInLinearBody(const KVONotification& notification) {
  const auto& n = static_cast<const KVOWoxModifyInLinearBody&>(notification);
  const int mode = n.GetModifyMode();
  const KVOBaseUnknown_var element = n.GetElement();
  // As for a move of the current feature, only ordered geometrical sets are kept step by step.
  if (mode != KVOZukModified && IsSurfaceSet(Body())) {
    if (mode == KVOZukSolidGeometry) {
      // With the main solids marked stale, refreshing one element would leave the list of solids
      // wrong, so the body is rebuilt below; otherwise the element alone is renewed.
      if (!(_flags & MainSolidsStale)) return OnElementModified(element);
      _flags &= ~MainSolidsStale;
    } else if (SUCCEEDED(OnLinearBodyInsertion(element, mode))) {
      return 1;
    }
  }
  // Reached for a plain modification, for bodies that are no surface sets, and when the insertion
  // could not be followed.
  RebuildFully();
  return 1;
}

int KVOMechToolVisu::OnElementModified(const KVOBaseUnknown_var& element) {
  if (!element) return 1;
  if (!_visibleChildren) {
    RebuildFully();
    return 1;
  }
  // An element that is not shown needs no change in the bag.
  if (!IsVisible(element)) return 1;
  List inputs = HiddenInputsOf(element.get());
  // Leaves in the list only those inputs that were visible until now, since only they have a rep
  // to remove. Walked from the end because entries are removed on the way.
  for (int i = inputs.Size(); i >= 1; --i)
    if (!_visibleChildren->RemoveValue(inputs[i])) inputs.RemovePosition(i);
  if (inputs.Size() > 0) {
    KVOBaseUnknown_var managed;
    List ignored;
    // The part's event handler learns of the hidden inputs only when this element is the one it is
    // managing.
    if (SUCCEEDED(GetManagedObjectInShapeBody(managed, ignored)) && Same(managed.get(), element.get()))
      AddInputsToRemove(inputs, 0);
  }
  // The element is added although it is visible already: ShowLinearChild then shows it anew and
  // looks for an input if it has become empty.
  List add;
  add.Append(element);
  ApplyChildChanges(GetView(), HeldBag(), add, inputs);
  return 1;
}

// Follows an insertion or removal without a rebuild; E_FAIL tells the caller to rebuild instead.
// The part's event handler knows which object is being inserted and which inputs it hid.
HRESULT KVOMechToolVisu::OnLinearBodyInsertion(const KVOBaseUnknown_var& element, int mode) {
  KVOBaseUnknown_var managed;
  List inputs;
  if (FAILED(GetManagedObjectInShapeBody(managed, inputs)) || !managed) return E_FAIL;
  const KVOUnicodeString view = GetView();
  if (!Same(managed.get(), element.get())) {
    // An element other than the managed object is accepted only if that object is a surface set
    // and the element is among its noted inputs or its children.
    if (!IsSurfaceSet(managed.get())) return E_FAIL;
    if (!Holds(&inputs, element)) {
      List children;
      KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(managed.get(), children, view, 1, 1);
      if (!Holds(&children, element)) return E_FAIL;
    }
    if (mode == KVOZukChildRemoved) {
      RemoveVisibleChild(element);
      return S_OK;
    }
    InsertVisibleChild(element, nullptr);
    List alone;
    alone.Append(element);
    AddInputsToRemove(alone, 1);
    return S_OK;
  }
  if (IsSurfaceSet(element.get())) {
    List children;
    KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(element.get(), children, view, 1, 1);
    // A whole set was inserted: its children are entered one by one, each hiding its own inputs,
    // and the handler gets them all in one call.
    for (const KVOBaseUnknown_var& child : children) InsertVisibleChild(child, nullptr);
    if (children.Size() > 0) AddInputsToRemove(children, 0);
  } else {
    InsertVisibleChild(element, &inputs);
    AddInputsToRemove(inputs, 0);
  }
  return S_OK;
}

// The list carries inputs hidden earlier on the way in and those hidden now on the way out. With
// A, B given and B, C hidden by the element now, B stays hidden, C is removed, A is shown again,
// and the list comes back as B, C.
void KVOMechToolVisu::InsertVisibleChild(const KVOBaseUnknown_var& element, List* list) {
  if (!element) return;
  // With nothing visible there is no content to change step by step.
  if (!_visibleChildren || _visibleChildren->Size() == 0) {
    RebuildFully();
    return;
  }
  List toRemove, toAdd;
  const List hidden = HiddenInputsOf(element.get());
  const bool given = list && list->Size() > 0;
  if (!given) {
    toRemove = hidden;
  } else {
    for (const KVOBaseUnknown_var& input : hidden)
      if (!list->RemoveValue(input)) toRemove.Append(input);
    toAdd = *list;
  }
  if (list) {
    list->RemoveAll();
    list->Append(given ? hidden : toRemove);
  }
  RemoveAll(_visibleChildren, toRemove);
  _visibleChildren->Append(toAdd);
  // An element told again (its creation, then its main input) is shown once: its rep is in the bag.
  if (!IsVisible(element)) {
    _visibleChildren->Append(element);
    // Remembered so that the next move of the current feature can take it out again and show it
    // only where it is reached.
    Made(_insertedChildren).Append(element);
    toAdd.Append(element);
  }
  _visibleInOrder = false;
  ApplyChildChanges(GetView(), HeldBag(), toAdd, toRemove);
}

// The inputs the element had hidden are shown again in its place. They go to the end of the list,
// so the order is given up.
void KVOMechToolVisu::RemoveVisibleChild(const KVOBaseUnknown_var& element) {
  if (!element || !_visibleChildren || _visibleChildren->Size() == 0) return;
  List toRemove;
  if (_visibleChildren->RemoveValue(element)) toRemove.Append(element);
  const List toAdd = HiddenInputsOf(element.get());
  _visibleChildren->Append(toAdd);
  if (toAdd.Size() > 0) _visibleInOrder = false;
  ApplyChildChanges(GetView(), HeldBag(), toAdd, toRemove);
}

// Brings the bag in line with changes already made to _visibleChildren. Removals come first, so an
// element in both lists is taken out and shown afresh.
void KVOMechToolVisu::ApplyChildChanges(const KVOUnicodeString& view, KVO3DBagRep* rep, const List& add,
                                        const List& remove) {
  if (add.Size() == 0 && remove.Size() == 0) return;
  const bool parameters = Setting(&KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
  KVOBagRepBuilder builder(rep, GetVisuIID());
  bool solidRemoved = false;
  for (const KVOBaseUnknown_var& element : remove) {
    if (!element) continue;
    builder.RemoveChildRep(element.get());
    if (IsASolid(element.get())) solidRemoved = true;
    if (parameters && IsSketch(element.get())) AddChildrenOfKind(1, rep, element, kRemove);
  }
  if (add.Size() > 0 && !_visibleChildren) return;
  bool mainShown = false;
  KVOBaseUnknown_var mainSolid;
  List newlyShown;
  for (const KVOBaseUnknown_var& element : add) {
    // An addition that has left the visible list in the meantime is not shown.
    if (!element || !IsVisible(element)) continue;
    if (IsSolidSet(element.get())) {
      MarkNotUpToDate(element.get(), GetVisuIID());
      builder.AddChildRep(element.get());
      continue;
    }
    KVOBaseUnknown_var shown = element;
    if (SUCCEEDED(ShowLinearChild(view, builder, shown, newlyShown))) {
      if (IsASolid(element.get())) {
        // As in the linear build, the last solid shown becomes the main one, and it may be an
        // input standing for the element.
        mainSolid = shown;
        mainShown = true;
      } else if (shown) {
        RefreshChildAttributes(VisuOf(shown.get(), GetVisuIID()), KVOWoxChildrenType0);
      }
    }
    if (parameters && IsSketch(element.get())) AddChildrenOfKind(1, rep, element, kAdd);
  }
  if (newlyShown.Size() > 0) {
    _visibleChildren->Append(newlyShown);
    _visibleInOrder = false;
  }
  // Also needed when a solid was only removed: the null main solid then clears the stored one and
  // empties the list of main solids. The attribute refresh follows, because it reads both.
  if (solidRemoved || mainShown) {
    SetMainSolidInView(mainSolid, view);
    TruncateMainSolids(mainSolid);
    RefreshAfterModification(KVOWoxChildrenType1);
  }
  AddAnnotations(view, rep, NULL_var, kAdd, 1);
}

void KVOMechToolVisu::NotifySolidsModified(const List& solids) {
  if (solids.Size() == 0) return;
  const KVOIPrtContainer_var container = KVOZOLTServices(Body()).Container();
  const KVOISpecObject_var part = container ? container->GetPart() : NULL_var;
  KVOIModelEvents_var events(part.get());
  if (!events) return;
  auto* partEvents = KVOImplAs<KVOMechPartModelEvent>(events.get());
  // A copy: the nested bodies' rebuilds may change what the caller walks.
  const List each = solids;
  for (const KVOBaseUnknown_var& solid : each) {
    if (!solid) continue;
    // What waits for the nested body goes first: the refresh sent now is the one that counts, and under
    // buffering it must not be dropped with the others.
    if (partEvents) partEvents->RemovePendingNotifications(solid.get());
    KVOWoxModifySolid refresh(solid.get(), KVOWoxChildrenType1);
    events->Dispatch(refresh);
  }
}

HRESULT KVOMechToolVisu::GetManagedObjectInShapeBody(KVOBaseUnknown_var& managed, List& inputs) {
  managed = NULL_var;
  inputs.RemoveAll();
  // Only a body directly under the part is managed by the part's events. For any other, the
  // outputs stay empty and the answer is E_FAIL, which makes OnLinearBodyInsertion fall back to a
  // rebuild.
  const KVOISpecObject_var father = FatherOf(Body());
  if (!father || !IsPartClass(father.get())) return E_FAIL;
  KVOIWoxPartModelEventManagement_var management(father.get());
  auto* events = KVOImplAs<KVOMechPartModelEvent>(management.get());
  if (!events) return E_FAIL;
  events->GetManagedObjectInShapeBody(managed, inputs);
  return managed ? S_OK : E_FAIL;
}

// Passes the inputs to the part's event handler; append tells whether they join those already
// noted. A body that does not stand directly under the part is passed over silently.
void KVOMechToolVisu::AddInputsToRemove(const List& inputs, int append) {
  const KVOISpecObject_var father = FatherOf(Body());
  if (!father || !IsPartClass(father.get())) return;
  KVOIWoxPartModelEventManagement_var management(father.get());
  if (auto* events = KVOImplAs<KVOMechPartModelEvent>(management.get()))
    events->AddInputsToRemove(inputs, append);
}

// ---- rep paths, highlight and pick decoding ----

namespace {
// What the element a path leads to is, for its rep path.
enum class Reach { Unclassified, Geometry, SolidGeometry, NestedBody, NestedSet };
}  // namespace

HRESULT KVOMechToolVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return BuildPathThroughBody(path, reps, false);
}

HRESULT KVOMechToolVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return BuildPathThroughBody(path, reps, true);
}

// Turns a selection path into the reps to light up, starting with the body's own. It finds the
// element the path leads to, classes it, takes out of a copy what has no rep of its own, and
// leaves the rest to the main solid, a nested body or the general adapter.
HRESULT KVOMechToolVisu::BuildPathThroughBody(const KVOPathElement& path, KVORepPath& reps, bool highlight) {
  KVOBaseUnknown* body = GetEnvelope() ? Body() : nullptr;
  if (!body) return E_FAIL;
  AddRepOnce(reps, GetHeldRep());
  KVOPathElement copy(path);
  // A publication only names the element above it, so it is cut off before the leaf is read.
  if (Answers<ORVIXPublication>(copy.GetLeafElement())) copy.RemoveLeafElement();
  if (body->IsAKindOf("HYXWSupportSet") || body->IsAKindOf("ToolBox") ||
      body->IsAKindOf("MechanicalVisuSet")) {
    copy.FindElement(body);
    return AdapterPath(highlight, copy, reps);
  }
  // The element to reach, from the leaf.
  const int size = copy.GetSize();
  KVOBaseUnknown* leaf = copy.GetLeafElement();
  KVOBaseUnknown* above = copy.GetElement(size - 1);
  KVOBaseUnknown* reach = leaf;
  KVOBaseUnknown* brepFather = nullptr;
  const bool dimension = Answers<KVOIDimDimensionStyle>(leaf);
  // A boundary access or a dimension is reached through the element above it. For a boundary
  // feature the leaf stays the goal, but its father is noted so that it is not dropped below if it
  // is a boolean operation.
  if (Answers<KVOIBRepAccess>(leaf) || dimension)
    reach = above;
  else if (Answers<KVOIMfBRep>(leaf))
    brepFather = above;
  if (!reach) {
    reps.Empty();
    return E_FAIL;
  }
  const KVOBaseUnknown_var represented =
      KVOZOLTVisuInternalServices::GetRepresentedObject(KVOBaseUnknown_var(reach));
  KVOBaseUnknown* target = represented ? represented.get() : reach;
  Reach kind = Reach::Unclassified;
  if (Answers<KVOI3DGeometricalElement>(target) && !Answers<KVOISketch>(target))
    kind = IsASolid(target) ? Reach::SolidGeometry : Reach::Geometry;
  else if (IsSolidSet(target))
    kind = Reach::NestedBody;
  else if (IsSurfaceSet(target))
    kind = Reach::NestedSet;
  // What lies between the body and the leaf: boolean operations leave the path, sets add their reps.
  const bool ordered = KVOGofSetServices::IsAnOrderedSet(body, 0) == S_OK;
  // Stays 0 when the body is not on the path, and then nothing lies between. On a path of part,
  // body, operation, feature, the body is at 2, first becomes 3 and the operation alone is taken,
  // since the leaf is left out.
  int first = 0;
  for (int i = 1; i <= size && !first; ++i)
    if (Same(copy.GetElement(i), body)) first = i + 1;
  // Held apart from the path because dropping elements from the copy would shift the positions
  // still to be read.
  std::vector<KVOBaseUnknown_var> between;
  for (int i = first ? first : size; i < size; ++i) between.emplace_back(copy.GetElement(i));
  auto operationToDrop = [&](KVOBaseUnknown* x) {
    return Answers<KVOIPrtBooleanOperation>(x) && !Same(x, target) && !Same(x, brepFather);
  };
  for (const KVOBaseUnknown_var& element : between) {
    KVOBaseUnknown* x = element.get();
    const bool solidSet = IsSolidSet(x);
    bool drop = false;
    // In an unordered body, nested sets add their existing reps unless a solid is the goal. In an
    // ordered one, ordered sets are dropped, and nested bodies too unless the path leads to a
    // solid or a nested body.
    if (!ordered) {
      if (!solidSet && !IsSurfaceSet(x)) {
        drop = operationToDrop(x);
      } else if (kind != Reach::SolidGeometry) {
        if (KVOIVisu_var visu = VisuOf(x, GetVisuIID()); visu) AddRepOnce(reps, visu->GiveRep());
      }
    } else if (!solidSet) {
      drop = KVOGofSetServices::IsAnOGS(x, 0) == S_OK || operationToDrop(x);
    } else {
      drop = kind != Reach::SolidGeometry && kind != Reach::NestedBody;
    }
    if (drop) copy.RemoveElement(x);
  }
  if (dimension && kind != Reach::SolidGeometry) kind = Reach::Unclassified;
  HRESULT hr = E_FAIL;
  switch (kind) {
    case Reach::SolidGeometry:
    case Reach::Geometry:
      copy.FindElement(body);
      hr = kind == Reach::SolidGeometry ? AddMainSolidPath(leaf, copy, reps, highlight)
                                        : AdapterPath(highlight, copy, reps);
      break;
    case Reach::Unclassified: {
      copy.InitToLeafElement();
      KVOBaseUnknown* tool = nullptr;
      // Looks for the nearest tool above the leaf; if it is another than this body, its own
      // visualisation finishes the path.
      while ((tool = copy.NextFatherElement()) && !Answers<KVOIBasicTool>(tool)) {
      }
      if (tool && !Same(tool, body))
        if (KVOIVisu_var visu = VisuOf(tool, GetVisuIID()); visu) {
          copy.FindElement(tool);
          return VisuPath(visu.get(), highlight, copy, reps);
        }
      copy.FindElement(body);
      hr = AdapterPath(highlight, copy, reps);
      break;
    }
    case Reach::NestedBody:
    case Reach::NestedSet:
      copy.FindElement(body);
      hr = AddNestedBodyPath(target, copy, reps, highlight);
      break;
  }
  // A failed path must not light up a part of the way, so the reps gathered so far are given up.
  if (FAILED(hr)) reps.Empty();
  return hr;
}

// The faces and edges of a solid are shown by the main solid and not by the feature picked, so the
// path is built by the visualisation of the main solid of the body concerned.
HRESULT KVOMechToolVisu::AddMainSolidPath(KVOBaseUnknown* element, const KVOPathElement& path,
                                          KVORepPath& reps, bool highlight) {
  if (!element) return E_FAIL;
  const KVOUnicodeString view = GetView();
  KVOBaseUnknown_var mainSolid;
  if (!IsSolidSet(path.GetChildOfCurrent())) {
    if (KVOISolidToolVisu_var perView(Body()); perView) perView->GetMainSolid(mainSolid, view);
  } else {
    if (!GetEnvelope()) return E_FAIL;
    // The nearest solid set above the element that has a main solid, up to this body.
    KVOPathElement walk(path);
    walk.InitToLeafElement();
    KVOBaseUnknown* holder = nullptr;
    for (KVOBaseUnknown* x = walk.NextFatherElement(); x; x = walk.NextFatherElement()) {
      if (IsSolidSet(x))
        if (KVOISolidToolVisu_var perView(x); perView) {
          perView->GetMainSolid(mainSolid, view);
          if (mainSolid) {
            holder = x;
            break;
          }
        }
      if (Same(x, Body())) break;
    }
    // The main solid belongs to a nested body, so the reps on the way down are needed. For body B
    // holding N1 holding N2, with N2 as holder, N1 and N2 add theirs; B is left out, as its rep
    // went in first.
    if (mainSolid && holder && !Same(holder, Body())) {
      bool below = false;
      for (int i = 1; i <= path.GetSize(); ++i) {
        KVOBaseUnknown* x = path.GetElement(i);
        if (below && IsSolidSet(x))
          if (KVOIVisu_var visu = VisuOf(x, GetVisuIID()); visu) AddRepOnce(reps, visu->GiveRep());
        if (Same(x, holder)) break;
        below = below || Same(x, Body());
      }
    }
  }
  KVOIVisu_var visu = VisuOf(mainSolid.get(), GetVisuIID());
  if (!visu) return E_FAIL;
  // The main solid's visualisation gets the element alone: the bodies above it mean nothing to it.
  KVOPathElement only(element);
  return VisuPath(visu.get(), highlight, only, reps);
}

HRESULT KVOMechToolVisu::AddNestedBodyPath(KVOBaseUnknown* element, const KVOPathElement&, KVORepPath& reps,
                                           bool highlight) {
  if (!element || !GetEnvelope()) return E_FAIL;
  // The body's own rep is in the path already.
  if (Same(element, Body())) return S_OK;
  if (KVOGofSetServices::IsAnOrderedSet(Body(), 0) != S_OK) {
    if (KVOIVisu_var visu = VisuOf(element, GetVisuIID()); visu) AddRepOnce(reps, visu->GetRep());
    return S_OK;
  }
  List children;
  const HRESULT listed = KVOWoxShapeBodyServices::GetVisibleChildrenForTool(element, children, GetView());
  // A single visible child needs no bag of its own and is lit up directly.
  if (SUCCEEDED(listed) && children.Size() == 1) {
    KVOPathElement only(children[1].get());
    return AdapterPath(highlight, only, reps);
  }
  // A nested body of no body letter has no auxiliary bag: nothing goes into the path for it.
  KVO3DBagRep* bag = GetBodyAuxiliaryBag(element);
  if (!bag) return S_OK;
  // Only emptied: the reps in it are shown by their own parents too.
  for (int i = bag->GetChildren()->Size(); i >= 1; --i)
    if (KVORep* child = (*bag->GetChildren())[i]) bag->RemoveChild(child);
  // If the children could not be listed, the bag goes into the path empty, and the call still
  // succeeds.
  if (SUCCEEDED(listed))
    for (const KVOBaseUnknown_var& child : children)
      if (KVOIVisu_var visu = VisuOf(child.get(), GetVisuIID()); visu)
        if (KVORep* rep = visu->GiveRep()) bag->AddChild(rep);
  AddRepOnce(reps, bag);
  return S_OK;
}

// Null for an object whose letter is no body letter; otherwise the bag is made if the letter has
// none yet.
KVO3DBagRep* KVOMechToolVisu::GetBodyAuxiliaryBag(KVOBaseUnknown* object) {
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(object, GetVisuIID()));
  auto* letter = envelope ? dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter()) : nullptr;
  return letter ? letter->GetAuxiliaryBag() : nullptr;
}

HRESULT KVOMechToolVisu::IsHighlightValid(const KVOPathElement& path) {
  if (!GetEnvelope()) return E_FAIL;
  KVOPathElement copy(path);
  copy.FindElement(Body());
  // The question goes to the object below the body on the path if it has a visualisation of its
  // own; the general answer serves when there is none.
  if (KVOBaseUnknown* below = copy.GetChildOfCurrent()) {
    void* out = nullptr;
    if (below->QueryInterface(GetVisuIID(), &out) == S_OK && out) {
      KVOIVisu_var visu;
      visu.Attach(static_cast<KVOIVisu*>(out));  // the query's reference
      return visu->IsHighlightValid(copy);
    }
  }
  return KVOExtIVisu::IsHighlightValid(copy);
}

HRESULT KVOMechToolVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  if (!GetEnvelope()) return E_FAIL;
  KVOBaseUnknown* body = Body();
  // The operation goes onto the path before the body is added by the base, so it stands above the
  // body there.
  if (KeepBooleanInPath())
    if (KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(body); operation)
      path.AddChildElement(operation.get());
  if (!body->IsAKindOf("HybridBody")) return KVOExtIVisu::DecodeGraphic(pick, path);
  KVOPathElement copy(path);
  // The reference is the element above the leaf of the path so far. Unless it is an ordered
  // geometrical set, the sets in between are not added.
  copy.InitToLeafElement();
  KVOBaseUnknown* reference = copy.NextFatherElement();
  KVOISpecObject_var father = FatherOf(body);
  if (!Answers<KVOISpecObject>(reference) || KVOGofSetServices::IsAnOGS(reference, 1) != S_OK || !father)
    return KVOExtIVisu::DecodeGraphic(pick, path);
  // The sets between the reference set and the body, top down; the reference itself is on the path.
  std::vector<KVOISpecObject_var> collected;
  for (KVOISpecObject_var f = father; f && !Same(f.get(), reference); f = FatherOf(f.get()))
    if (KVOGofSetServices::IsAnOGS(f.get(), 0) == S_OK || f->IsAKindOf("HybridBody")) collected.push_back(f);
  // Gathered from the bottom up, so appended in reverse: if reference R holds S1, S1 holds S2 and
  // S2 holds the body, S2 and S1 were collected, and the path gets S1, then S2.
  for (auto it = collected.rbegin(); it != collected.rend(); ++it) path.AddChildElement(it->get());
  return KVOExtIVisu::DecodeGraphic(pick, path);
}
