/*
 * Shows a mechanical feature as a bag of representations: FillRep puts in either the child towards
 * the current feature or the geometries of the result, and ModifyRep refills or recolours the bag
 * as notifications arrive. Colours of single cells go as notifications to the visualisation of the
 * body that shows them, addressed by a path on the cell. Picks take the way back: DecodeGraphic
 * turns a picked cell into an element and its feature, and BuildSubElementPath turns such a path
 * into representations. The _flags member carries state between the calls: what the bag shows,
 * whether constraints were handled, and whether cell colours may be left out once.
 */
#include "KVOMechGeomVisu.h"

#include <algorithm>
#include <memory>

#include "KVO3DBagRep.h"
#include "KVOBRepDecode.h"
#include "KVOBRepDecodeAxis.h"
#include "KVOBRepDecodeExtremity.h"
#include "KVOBagRepBuilder.h"
#include "KVOBody.h"
#include "KVOBrpScope.h"
#include "KVOCallOnExit.h"
#include "KVOCell.h"
#include "KVOCone.h"
#include "KVOCylinder.h"
#include "KVOEGeom3DVisProperties.h"
#include "KVOEMechFeatVisProperties.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOGeometry.h"
#include "KVOGofAbsorptionServices.h"
#include "KVOGofActivityServices.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofSetServices.h"
#include "KVOGofToolForVisu.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIBasicTool.h"
#include "KVOIBuildSubPathElement.h"
#include "KVOIColorFace.h"
#include "KVOIDecodeMethod.h"
#include "KVOIDescendants.h"
#include "KVOIFVertexAccess.h"
#include "KVOIFeatureStateTest.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfAgregatedTool.h"
#include "KVOIMfAxis.h"
#include "KVOIMfBRep.h"
#include "KVOIMfViewResult.h"
#include "KVOIModelEvents.h"
#include "KVOIMultiVisuPersistent.h"
#include "KVOINamingPart.h"
#include "KVOIPathAccess.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIREdgeAccess.h"
#include "KVOIRSur.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISlaveGeometry.h"
#include "KVOISolidToolVisu.h"
#include "KVOISpecVisible.h"
#include "KVOISurfacicGraphicProperties.h"
#include "KVOIVisProperties.h"
#include "KVOIVisuRepresentative.h"
#include "KVOIWoxVisuLife.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMfGNServices.h"
#include "KVOMfViewDefs.h"
#include "KVOModifyReloadVisProperties.h"
#include "KVOModifyShowAttribut.h"
#include "KVOModifyVisProperties.h"
#include "KVOModifyVisuMode.h"
#include "KVOOmbMonitor.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVORawCollPV.h"
#include "KVORepPath.h"
#include "KVORevolutionSurface.h"
#include "KVOSetRepFeatureId.h"
#include "KVOSphere.h"
#include "KVOTorus.h"
#include "KVOWoxAppendConstraint.h"
#include "KVOWoxCheckRecursion.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyShowAttribut.h"
#include "KVOWoxModifyVisProperties.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemoveConstraint.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisu.h"
#include "KVOWoxVisuManage.h"
#include "KVOWoxVisuManageInternal.h"
#include "KVOWoxVisuTree.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"
#include "ORVIXPublication.h"

KVO_IMPLEMENT_CLASS(KVOMechGeomVisu, Implementation, KVOQXVisu)

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

// Applications of graphic attributes by a letter, for the object modeler's monitor.
constexpr int kAttributeApplications = 23;

const KVOUnicodeString& UnsetView() {
  static const KVOUnicodeString unset(MfUnsetView);
  return unset;
}

bool ColorsOnNodes() {
  return KVOGofColorOnNodeServices::COLORS_ON_NODES() != 0;
}

// Read once for the process.
bool FunctionalColorsActivated() {
  static const bool activated = KVOGetEnvValue("FM_COLOR_ACTIVATED", nullptr) == 0;
  return activated;
}

// An object that is no KVOISpecObject counts as not up to date, while in IsDeactivated one without
// mechanical properties counts as active.
bool IsUpToDate(KVOBaseUnknown* feature) {
  KVOISpecObject_var spec(feature);
  return spec && spec->IsUpToDate();
}

bool IsDeactivated(KVOBaseUnknown* feature) {
  KVOIMechanicalProperties_var properties(feature);
  return properties && properties->IsInactive();
}

// A null visualisation drops the change silently, so callers can pass the result of a lookup
// without testing it.
void SendVisProperties(const KVOIVisu_var& visu, KVOBaseUnknown* object, const KVOPathElement& path,
                       int geomType, KVOVisPropertyType type, const KVOVisPropertiesValues& values) {
  if (!visu) return;
  KVOModifyVisProperties change(object, path, geomType, type, values);
  visu->ModifyRep(change);
}

// A reference handed over by an accessor, held by a handle.
KVOIVisProperties_var Adopted(KVOIVisProperties* properties) {
  // Attach takes over the reference instead of adding one, so the caller must not release the
  // pointer afterwards. Calling this and dropping the result releases the reference, which
  // ApplyColorsOnNodes uses for the temporary owner.
  KVOIVisProperties_var held;
  if (properties) held.Attach(properties);
  return held;
}

// Body refreshes a boolean operation's attribute application sent and that have not come back yet: a
// brother's refresh that reaches the operation again stops there.
std::vector<KVOBaseUnknown*>& PropagatingBooleans() {
  // One list for all the letters of the process: a loop of refreshes runs through the letters of
  // several features, so a member of one letter could not see it.
  static std::vector<KVOBaseUnknown*> propagating;
  return propagating;
}
}  // namespace

KVOMechGeomVisu::KVOMechGeomVisu(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {
  if (KVOIWoxVisuLife_var life(Feature()); life) life->Subscribe(7);
  ReplayVisuModes();
}

KVOMechGeomVisu::~KVOMechGeomVisu() {
  FreeTemporaryFaces();
}

// The pointer is set to null because both ReleaseLetterData and the destructor come here, and the
// second call must find nothing to delete.
void KVOMechGeomVisu::FreeTemporaryFaces() {
  delete _temporaryFaces;
  _temporaryFaces = nullptr;
}

void KVOMechGeomVisu::ReleaseLetterData() {
  FreeTemporaryFaces();
}

// Reads the held representation and not GetRep: GetRep calls this method while the representation
// is stale, so the two would call each other without end. The answer is null when nothing is held
// or when what is held is no 3D bag.
KVO3DBagRep* KVOMechGeomVisu::Bag() {
  return HasRep() ? dynamic_cast<KVO3DBagRep*>(GetHeldRep()) : nullptr;
}

// ---- build and refresh ----

void KVOMechGeomVisu::ReplayVisuModes() {
  KVOIMultiVisuPersistent_var persistent(Feature());
  if (!persistent) return;
  KVORawCollPV* iids = nullptr;
  const HRESULT listed = persistent->GetVisuIntfList(iids);
  // The identifiers point into the part's table: only the collection is ours.
  std::unique_ptr<KVORawCollPV> owned(iids);
  if (listed != S_OK || !iids) return;
  // The mode belongs to the whole visualisation manager, so it is saved before Rebuild is set, and
  // the exit action puts it back also on the early return below, when there is no path or no event
  // interface.
  const KVOWoxVisuManage::VisuMode saved =
      static_cast<KVOWoxVisuManage::VisuMode>(KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
  KVOCallOnExit restore([saved] { KVOWoxVisuManage::SetVisuMode(saved); });
  KVOIPathAccess_var access(Feature());
  KVOClassHandle<KVOPathElement> path;
  if (access) path.Attach(access->GetPath());  // a new path for us
  KVOIModelEvents_var events(Feature());
  if (!path || !events) return;
  for (int i = 1; i <= iids->Size(); ++i) {
    auto* iid = static_cast<const IID*>((*iids)[i]);
    if (!iid) continue;
    KVOModifyVisuMode replay(Feature(), *iid, 1, path.get());
    events->Dispatch(replay);
  }
}

// A deleted feature gets no representation. Otherwise the bag is returned even when FillRep found
// nothing to show, because ModifyRep refills the bag already held and can put nothing in without
// one.
KVORep* KVOMechGeomVisu::BuildRep() {
  if (KVOIWoxVisuLife_var life(Feature()); life && life->IsDeleted()) return nullptr;
  KVOBagRepBuilder builder(GetVisuIID());
  KVO3DBagRep* bag = builder.GetBag();
  FillRep(bag);
  KVOSetRepFeatureId(Feature(), bag);
  return bag;
}

// Empties the bag and fills it one of three ways: an unresolved shape shows neither child nor
// result, a feature that is no boolean operation shows its child towards the current feature when
// that has a representation to add, and the rest shows its result. ShowsResult and
// ShowsChildTowardsCurrent are therefore not both set on return. The answer is 1 only when result
// geometries were added.
int KVOMechGeomVisu::FillRep(KVO3DBagRep* bag) {
  if (!bag) return 0;
  KVOBaseUnknown* feature = Feature();
  KVOBagRepBuilder builder(bag, GetVisuIID());
  builder.RemoveAllChildren();
  _flags &= ~ShowsChildTowardsCurrent;
  if (IsAShape(feature) && KVOZOLTVisuInternalServices::IsUnresolved(KVOISpecObject_var(feature).get())) {
    _flags &= ~ShowsResult;
  } else {
    bool towards = false;
    if (!KVOIPrtBooleanOperation_var(feature)) {
      KVOZOLTServices services(feature);
      KVOISpecObject_var child = services.ChildTowardsCurrentFeature();
      if (child && builder.AddChildRep(child.get())) {
        _flags = (_flags | ShowsChildTowardsCurrent) & ~ShowsResult;
        towards = true;
      }
    }
    if (!towards) {
      if (AddResultGeometries(bag) > 0)
        _flags |= ShowsResult;
      else
        _flags &= ~ShowsResult;
    }
  }
  int filled = 0;
  if (_flags & ShowsResult) {
    if (KVOIWoxVisuLife_var life(feature); life) life->SubscribeToUpdate(1);
    filled = 1;
  }
  // Emptying the bag at the start also took out the representations of constraints and parameters,
  // so they are put back whichever way was taken.
  AddConstraintsAndParameters(bag);
  return filled;
}

// Answers how many geometries were added, which FillRep uses to decide whether the feature shows a
// result. Zero also stands for a deactivated solid that is not set to keep its result, a feature
// whose state test refuses display, and a missing result.
int KVOMechGeomVisu::AddResultGeometries(KVO3DBagRep* bag) {
  KVOBaseUnknown* feature = Feature();
  if (IsASolid(feature) && IsDeactivated(feature) &&
      KVOGofActivityServices::GetSolidDeactivateWithResult(feature) == 0)
    return 0;
  if (KVOIFeatureStateTest_var state(feature); state && FAILED(state->IsDisplayable())) return 0;
  KVOISpecObject_var result = GetResult(nullptr, UnsetView());
  if (!result) return 0;
  List geometries;
  result->ListObjectsOfClass("KVOGeometry", geometries);
  KVOISurfacicGraphicProperties_var own(feature);
  KVOBagRepBuilder builder(bag, GetVisuIID());
  int added = 0;
  for (const KVOBaseUnknown_var& geometry : geometries) {
    if (!geometry) continue;
    // The feature's surfacic properties are copied to the geometry before its representation is
    // asked for, so that a representation built by that request finds them in place.
    if (own)
      if (KVOISurfacicGraphicProperties_var drawn(geometry); drawn) drawn->SetValue(own.get());
    added += builder.AddChildRep(geometry.get());
  }
  return added;
}

void KVOMechGeomVisu::AddConstraintsAndParameters(KVO3DBagRep* bag) {
  if (!bag) return;
  // Set before the tests below, so that it means "dealt with" and not "shown": with the setting
  // off or no visual parent, a later KVOWoxAppendConstraint does not start the search again.
  // KVOWoxRemoveConstraint clears it, and FillRep comes here whatever its state.
  _flags |= ConstraintsHandled;
  if (!IsOn(PartInfrastructureSettings(),
            &KVOIDruPartInfrastructureSettingAtt::GetConstraintsAndParametersUnderGeometry))
    return;
  KVOBaseUnknown* feature = Feature();
  KVOISpecObject* parentRaw = nullptr;
  if (FAILED(KVOWoxVisuTree::GetVisuParent(feature, parentRaw, GetView())) || !parentRaw) return;
  KVOISpecObject_var parent;
  parent.Attach(parentRaw);  // the reference the visualisation tree handed over
  List listed;
  listed.Append(KVOBaseUnknown_var(feature));
  // Only under a solid set or an ordered set do the inputs the feature takes out of the display
  // bring their constraints along. When the walk meets a cycle the list falls back to the feature
  // alone, so the result needs no test here.
  if (KVOGofSetServices::IsASolidSet(parent.get()) == S_OK ||
      KVOGofSetServices::IsAnOrderedSet(parent.get(), 0) == S_OK) {
    KVOWoxCheckRecursion guard;
    CollectInputsToRemove(KVOBaseUnknown_var(feature), listed, guard);
  }
  // Two passes over the same objects, so that the children of kind 3 of all of them are handed
  // over ahead of the first of kind 1.
  for (const KVOBaseUnknown_var& object : listed)
    AddChildrenOfKind(3, bag, object, &KVOBagRepBuilder::AddChildRep);
  for (const KVOBaseUnknown_var& object : listed)
    AddChildrenOfKind(1, bag, object, &KVOBagRepBuilder::AddChildRep);
}

HRESULT KVOMechGeomVisu::CollectInputsToRemove(const KVOBaseUnknown_var& object, List& list,
                                               KVOWoxCheckRecursion& guard) {
  if (!object) return E_FAIL;
  // Only a walk that comes back to an input on its own chain is a cycle; an input two features share is
  // listed once. A cycle takes back what this walk listed, and keeps what the list held before.
  const int before = list.Size();
  List chain;
  if (SUCCEEDED(CollectInputsOnChain(object, list, guard, chain))) return S_OK;
  while (list.Size() > before) list.RemovePosition(list.Size());
  return E_FAIL;
}

// Walks depth first; chain holds the way down from the start and list the inputs found so far. If
// F has inputs A and B, and B has input A, the list goes from F to F, A, B: the second A is
// skipped. If A had F as its input, F would be found on the chain and the walk would fail. The
// chain is not unwound on failure, since the caller then drops it.
HRESULT KVOMechGeomVisu::CollectInputsOnChain(const KVOBaseUnknown_var& object, List& list,
                                              KVOWoxCheckRecursion& guard, List& chain) {
  chain.Append(object);
  List inputs;
  KVOGofToolForVisu::FindInputsToRemoveFromVisualization(object.get(), inputs, 0);
  for (const KVOBaseUnknown_var& input : inputs) {
    if (!input) continue;
    // This test must come before the one on the list. Inputs on the chain were listed before the
    // walk went below them, so with the order turned round a cycle would pass for a shared input
    // and be skipped without notice.
    if (chain.Locate(input) > 0 || FAILED(guard.AreDataValid(input))) return E_FAIL;
    if (list.Locate(input) > 0) continue;
    list.Append(input);
    if (FAILED(CollectInputsOnChain(input, list, guard, chain))) return E_FAIL;
  }
  chain.RemovePosition(chain.Size());
  return S_OK;
}

// A stale bag is emptied before the base class is asked, so the children of the former result are
// gone by the time its GetRep runs.
KVORep* KVOMechGeomVisu::GetRep() {
  if (HasRep() && !KVOExtIVisu::IsRepUpToDate()) {
    KVOBagRepBuilder stale(Bag(), GetVisuIID());
    stale.RemoveAllChildren();
  }
  return KVOExtIVisu::GetRep();
}

void KVOMechGeomVisu::RemoveConstraintReps() {
  KVO3DBagRep* bag = Bag();
  const KVOListPtrKVORep* children = bag ? bag->GetChildren() : nullptr;
  if (!children) return;
  // Goes from the last child to the first, because RemoveChild shortens the list being read and a
  // forward walk would skip the child that moves up. Children are told apart only by their object:
  // one that answers as a geometry stays.
  for (int i = children->Size(); i >= 1; --i) {
    KVORep* child = (*children)[i];
    if (child && !KVOGeometry_var(child->GetIdentificator().GetId())) bag->RemoveChild(child);
  }
}

// Sorts the notification by its class, first match first, and hands what is left to the base
// class. An answer of 1 means it was dealt with here. The tests are dynamic casts, so a
// notification class derived from one tested earlier takes that earlier branch.
int KVOMechGeomVisu::ModifyRep(const KVONotification& notification) {
  const KVONotification* n = &notification;
  if (dynamic_cast<const KVOWoxModifyGeom*>(n)) {
    // The colours must follow the filling: they are applied to the representations in the bag, and
    // FillRep has just replaced those.
    FillRep(Bag());
    SetGraphicAttribut();
    return 1;
  }
  if (dynamic_cast<const KVOWoxAppendConstraint*>(n)) {
    if (!(_flags & ConstraintsHandled)) AddConstraintsAndParameters(Bag());
    return 1;
  }
  if (dynamic_cast<const KVOWoxRemoveConstraint*>(n)) {
    _flags &= ~ConstraintsHandled;
    RemoveConstraintReps();
    return 1;
  }
  if (auto* display = dynamic_cast<const KVOWoxDisplayParameter*>(n);
      display && Same(display->GetObject(), Feature())) {
    // An odd display mode adds the parameter's representation and an even one removes it: 1 and 3
    // add, 0 and 2 remove. A notification about another object does not enter this branch and goes
    // on to the tests below.
    ApplyToChildren(
        Bag(), display->GetParameter().get(),
        display->GetDisplayMode() % 2 ? &KVOBagRepBuilder::AddChildRep : &KVOBagRepBuilder::RemoveChildRep);
    return 1;
  }
  if (auto* attribute = dynamic_cast<const KVOWoxModifyAttribute*>(n)) {
    ApplyAttributeRefresh(attribute->GetChildrenType());
    return 1;
  }
  const KVOUnicodeString view = GetView();
  // Gives the linear body services the first chance at a vis change; a count above zero means they
  // dealt with it and nothing more is done here. It is called in the branches below only, so other
  // notifications do not pay for it.
  auto impacts = [&] {
    return KVOWoxServicesForLinearBody::ManageAllVisPropertiesImpacts(GetEnvelope(), notification,
                                                                      GetVisuIID(), view) > 0;
  };
  if (auto* vis = dynamic_cast<const KVOModifyVisProperties*>(n)) {
    // The KVOWox kind of this notification skips the linear body services and is applied directly;
    // the show branch below makes the same distinction.
    if (!dynamic_cast<const KVOWoxModifyVisProperties*>(n) && impacts()) return 1;
    // A change of anything but show reapplies all the attributes and does not look at the values
    // sent. Show is left to the base class at the end.
    if (vis->GetPropertyType() != KVOVPShow) {
      SetGraphicAttribut();
      return 1;
    }
  } else if (dynamic_cast<const KVOModifyShowAttribut*>(n)) {
    if (!dynamic_cast<const KVOWoxModifyShowAttribut*>(n) && impacts()) return 1;
  } else if (dynamic_cast<const KVOModifyReloadVisProperties*>(n)) {
    if (impacts()) return 1;
  }
  return KVOQXVisu::ModifyRep(notification);
}

// Does for a bag that was not filled by FillRep what goes with the filling: the subscription to
// updates and the constraints. A solid also makes itself known to its visual parent, which then
// follows its updates and takes it as main solid in this view, as far as the parent has the
// interfaces for it.
void KVOMechGeomVisu::CompleteBag(KVO3DBagRep* bag) {
  if (!bag) return;
  KVOBaseUnknown* feature = Feature();
  if (KVOIWoxVisuLife_var life(feature); life) life->SubscribeToUpdate(1);
  if (IsASolid(feature)) {
    KVOISpecObject* parentRaw = nullptr;
    if (SUCCEEDED(KVOWoxVisuTree::GetVisuParent(feature, parentRaw, GetView())) && parentRaw) {
      KVOISpecObject_var parent;
      parent.Attach(parentRaw);  // the reference the visualisation tree handed over
      if (KVOIBasicTool_var(parent.get()))
        if (auto* body = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(parent.get(), GetVisuIID())))
          body->FollowUpdatesOf(feature);
      if (KVOISolidToolVisu_var solids(parent.get()); solids)
        solids->SetMainSolid(KVOBaseUnknown_var(feature), GetView());
    }
  }
  AddConstraintsAndParameters(bag);
}

// When a representation comes in while none is held, the flag lets the next application of
// attributes leave out the colours of single cells. With a representation already held the flag
// stays as it is.
void KVOMechGeomVisu::BeforeSetVisuRep() {
  if (!HasRep()) _flags |= AttributesFromStream;
}

// ---- graphic attributes ----

void KVOMechGeomVisu::SetGraphicAttribut() {
  // The working view holds only for the time of this call. The exit action puts the unset view
  // back whichever way the methods below return, and they have many early returns.
  SetWorkingView(GetView());
  KVOCallOnExit unset([this] { SetWorkingView(UnsetView()); });
  if (IsASolid(Feature()))
    ApplyFeatureAttributes();
  else
    ApplyElementAttributes();
}

void KVOMechGeomVisu::ResetGraphicAttributesStream() {
  SetGraphicAttribut();
  // The flag has to be cleared after the application, which reads it. Clearing it here also covers
  // the cases where the application returned before reaching its own reset, for example when
  // IsBuildFree answers false.
  _flags &= ~AttributesFromStream;
}

// Type 3 is the short refresh for a solid: the bag's own attributes and the material, with no cell
// colours and nothing sent to brothers or tools. The other types run the full application, and an
// element that is no solid gets its full one in both cases.
void KVOMechGeomVisu::ApplyAttributeRefresh(int childrenType) {
  if (childrenType != 3) {
    SetGraphicAttribut();
    return;
  }
  SetWorkingView(GetView());
  KVOCallOnExit unset([this] { SetWorkingView(UnsetView()); });
  if (IsASolid(Feature())) {
    ApplyVisProperties(1, nullptr);
    SetGraphicMaterial();
    _flags &= ~AttributesFromStream;
  } else {
    ApplyElementAttributes();
  }
}

// Applies the solid's attributes in order of rising priority: the bag's own, the solid's colour on
// its cells, node colours, colours of colour features, and last the temporary ones of single
// faces. A cell can get several of them, so changing the order changes which colour comes last.
// With colours on nodes, only the temporary ones are sent to cells from here.
void KVOMechGeomVisu::ApplyFeatureAttributes() {
  KVOBaseUnknown* feature = Feature();
  if (!IsBuildFree() || !feature) return;
  ApplyVisProperties(1, nullptr);
  SetGraphicMaterial();
  if (_flags & AttributesFromStream) {
    _flags &= ~AttributesFromStream;
    return;
  }
  KVOOmbMonitor::Add(kAttributeApplications);
  const bool boolean = feature->IsAKindOf("BooleanOperation");
  // Comes before the test for an up to date and active feature, so a boolean operation that fails
  // that test still has its brothers refreshed.
  if (boolean) PropagateAttributeRefresh(Towards::Brothers);
  if (!IsUpToDate(feature) || IsDeactivated(feature)) return;
  KVOBaseUnknown_var representative, body;
  GetRepresentative(representative, body);
  if (!representative || !body) return;
  KVOIVisu_var bodyVisu = VisuOf(body.get(), IID_KVOI3DGeoVisu);
  if (!bodyVisu) return;
  KVOISpecObject_var viewResult = GetViewResult(nullptr, UnsetView());
  // The two results differ in purpose: the view result above is the solid's own, the source of the
  // cells, while this one belongs to the representative in the current view and is where those
  // cells are looked for.
  KVOISpecObject_var result = GetResult(representative.get(), GetView());
  if (!viewResult || !result) return;
  if (!boolean && !ColorsOnNodes()) {
    ApplyOwnColorOnCells(viewResult.get(), representative.get(), result.get(), bodyVisu);
    PropagateAttributeRefresh(Towards::Tools);
  }
  if (!ColorsOnNodes()) {
    if (HasScopeVisualProperty())
      ApplyColorsOnNodes(viewResult.get(), representative.get(), result.get(), bodyVisu);
    ApplyFaceColors(representative, body);
  }
  ApplyTemporaryFaceProperties(representative.get(), bodyVisu);
}

// Has three ways out. An element that is not up to date, with synchronisation on, gets its update
// colour and the bag's attributes and stops. One whose attributes came with its representation has
// already got them at the top and stops. The rest goes through the base class, then node colours,
// face colours and temporary ones.
void KVOMechGeomVisu::ApplyElementAttributes() {
  if (_flags & AttributesFromStream) {
    ApplyVisProperties(0, nullptr);
    SetGraphicMaterial();
  }
  KVOBaseUnknown* feature = Feature();
  if (!feature) return;
  if (!IsUpToDate(feature) && KVOZOLTVisuInternalServices::SynchronizeGraphicProperties()) {
    _flags &= ~AttributesFromStream;
    KVOOmbMonitor::Add(kAttributeApplications);
    int geomType = 0;
    KVOVisPropertiesValues values;
    if (!KVOZOLTVisuInternalServices::IsShapeUnderConstruction(feature) &&
        SUCCEEDED(GetValuesWithUpdateColor(geomType, values))) {
      // Lines go through SetLineGraphicAttribute, which reaches all the geometries in the bag.
      // Other geometry types go to the visualisation that GetResultGeomVisu finds, which is that
      // of the first geometry of the result.
      if (geomType == KVOVPLine) {
        if (KVORep* rep = Bag()) SetLineGraphicAttribute(rep, KVOVPAllPropertyType, values);
      } else {
        SendVisProperties(GetResultGeomVisu(), feature, KVOPathElement(), geomType, KVOVPAllPropertyType,
                          values);
      }
    }
    ApplyVisProperties(0, nullptr);
    return;
  }
  if (_flags & AttributesFromStream) {
    _flags &= ~AttributesFromStream;
    return;
  }
  KVOOmbMonitor::Add(kAttributeApplications);
  KVOExtIVisu::SetGraphicAttribut();
  KVOBaseUnknown_var representative, body;
  KVOIVisu_var bodyVisu;
  if (ColorsOnNodes() || HasScopeVisualProperty()) {
    GetRepresentative(representative, body);
    if (!representative || !body) return;
    bodyVisu = VisuOf(body.get(), IID_KVOI3DGeoVisu);
    ApplyColorsOnNodes(representative.get(), representative.get(), representative.get(), bodyVisu);
  }
  // The two handles may still be empty here. ApplyFaceColors takes them by reference and looks
  // them up only when there are colour features, so the tests further down can reuse what it
  // found.
  if (!ColorsOnNodes()) ApplyFaceColors(representative, body);
  if (!_temporaryFaces || _temporaryFaces->empty()) return;
  if (!representative) GetRepresentative(representative, body);
  if (!representative || !body) return;
  if (!bodyVisu) bodyVisu = VisuOf(body.get(), IID_KVOI3DGeoVisu);
  ApplyTemporaryFaceProperties(representative.get(), bodyVisu);
}

// Applies show, pick and low intensity, and with keepLayer 0 also layer and rendering. Solids pass
// 1 and so keep the layer and rendering they have; elements pass 0. Without properties handed
// over, the feature's own are used.
void KVOMechGeomVisu::ApplyVisProperties(int keepLayer, KVOIVisProperties* properties) {
  KVOIVisProperties_var held = Adopted(properties);  // the caller handed its reference over
  KVORep* rep = Bag();
  if (!rep) return;
  if (!held) held = Feature();
  if (!held) return;
  auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(held.get());
  if (!geometry) {
    held->AddRef();  // the base releases what it is given
    KVOQXVisu::ApplyVisProperties(keepLayer, held.get());
    return;
  }
  KVOVisPropertiesValues values;
  // An owner implemented by KVOEMechFeatVisProperties is asked for its local values; the others
  // are asked through the general interface. A failed read leaves the matching attribute of the
  // representation untouched.
  auto read = [&](const KVOIVisProperties_var& owner, KVOVisPropertyType type) {
    if (auto* local = KVOImplAs<KVOEMechFeatVisProperties>(owner.get()))
      return SUCCEEDED(local->GetLocalPropertiesAtt(values, type, 0, 0, 0));
    return SUCCEEDED(owner->GetPropertiesAtt(values, type, 0, 0, 0));
  };
  // Show and layer may be owned by different objects, so the owner is asked for per type. When
  // none is designated, the properties being applied stand in. Pick and low intensity follow the
  // owner of show, and rendering follows the owner of the layer.
  auto ownerOf = [&](KVOVisPropertyType type) {
    KVOIVisProperties_var owner = Adopted(geometry->GetOwner(type, 0));
    return owner ? owner : held;
  };
  const KVOIVisProperties_var shown = ownerOf(KVOVPShow);
  if (!rep->IsShowFree() && read(shown, KVOVPShow)) SetShowGraphicAttribute(rep, values);
  if (read(shown, KVOVPPick)) SetPickGraphicAttribute(rep, values);
  if (read(shown, KVOVPLowInt)) SetLowIntGraphicAttribute(rep, values);
  if (keepLayer) return;
  const KVOIVisProperties_var layered = ownerOf(KVOVPLayer);
  if (read(layered, KVOVPLayer)) SetLayerGraphicAttribute(rep, values);
  if (read(layered, KVOVPRendering)) SetRenderingGraphicAttribute(rep, values);
}

// Answers true as soon as the representation has children, even when none of them is a geometry
// and nothing was sent. The four setters below therefore turn to the base class only for a
// representation without children.
bool KVOMechGeomVisu::ForwardGeomTypeAttribute(KVORep* rep, int geomType, KVOVisPropertyType type,
                                               KVOVisPropertiesValues& values) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  if (!children || children->Size() == 0) return false;
  // A snapshot: a geometry's visualisation may change our bag while it takes the attribute.
  std::vector<KVOClassHandle<KVORep>> reps;
  for (KVORep* child : *children) {
    // The snapshot ends at the first null child; it does not skip over it.
    if (!child) break;
    reps.emplace_back(child);
  }
  for (const KVOClassHandle<KVORep>& child : reps) {
    KVOBaseUnknown* object = child->GetIdentificator().GetId();
    if (!KVOGeometry_var(object)) continue;
    SendVisProperties(VisuOf(object, IID_KVOI3DGeoVisu), object, KVOPathElement(), geomType, type, values);
  }
  return true;
}

HRESULT KVOMechGeomVisu::SetMeshGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                 KVOVisPropertiesValues& values) {
  if (ForwardGeomTypeAttribute(rep, KVOVPMesh, type, values)) return S_OK;
  return KVOQXVisu::SetMeshGraphicAttribute(rep, type, values);
}

HRESULT KVOMechGeomVisu::SetPointGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                  KVOVisPropertiesValues& values) {
  if (ForwardGeomTypeAttribute(rep, KVOVPPoint, type, values)) return S_OK;
  return KVOQXVisu::SetPointGraphicAttribute(rep, type, values);
}

HRESULT KVOMechGeomVisu::SetLineGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                 KVOVisPropertiesValues& values) {
  if (ForwardGeomTypeAttribute(rep, KVOVPLine, type, values)) return S_OK;
  return KVOQXVisu::SetLineGraphicAttribute(rep, type, values);
}

HRESULT KVOMechGeomVisu::SetEdgeGraphicAttribute(KVORep* rep, KVOVisPropertyType type,
                                                 KVOVisPropertiesValues& values) {
  if (ForwardGeomTypeAttribute(rep, KVOVPEdge, type, values)) return S_OK;
  return KVOQXVisu::SetEdgeGraphicAttribute(rep, type, values);
}

// Sends the colours of nodes to the body's visualisation, but only where they differ from a
// reference taken from the source's own properties. The nodes and records lists run in parallel:
// record i belongs to node i.
void KVOMechGeomVisu::ApplyColorsOnNodes(KVOBaseUnknown* source, KVOBaseUnknown* notified,
                                         KVOBaseUnknown* result, const KVOIVisu_var& bodyVisu) {
  List nodes;
  KVORawCollPV* records = nullptr;
  int force = 0;
  const HRESULT found = KVOGofVisPropServices::GetColorsOnNodes(source, result, nodes, records, force);
  // Whatever came back is ours, also from a lookup that failed half-way.
  auto freeRecords = [&records] {
    if (!records) return;
    for (int i = 1; i <= records->Size(); ++i) delete static_cast<KVOVisPropertiesValues*>((*records)[i]);
    delete records;
    records = nullptr;
  };
  KVOCallOnExit release(freeRecords);
  if (FAILED(found) || !records) return;
  KVOVisPropertiesValues reference;
  KVOIVisProperties_var sourceProperties(source);
  if (!sourceProperties) {
    // Without usable properties of the source the reference is black with opacity 0, so a node
    // with any other colour or opacity is sent.
    reference.SetColor(0, 0, 0);
    reference.SetOpacity(0);
  } else {
    KVOPathElement none;
    int geomType = 0;
    unsigned number = 0;
    if (FAILED(sourceProperties->GetSubTypeFromPath(none, KVOVPColor, geomType, number))) {
      reference.SetColor(0, 0, 0);
      reference.SetOpacity(0);
    } else if (!ColorsOnNodes()) {
      sourceProperties->GetStandardProperties(reference, KVOVPAllPropertyType, geomType);
    } else if (auto* geometry = KVOImplAs<KVOEGeom3DVisProperties>(sourceProperties.get())) {
      KVOIVisProperties* temporary = nullptr;
      // With a temporary owner in force, the source's attributes may show that owner's values, so
      // the standard ones are compared instead. Without one, the attributes themselves are the
      // reference.
      if (FAILED(geometry->GetTemporaryOwner(temporary, 0)))
        sourceProperties->GetPropertiesAtt(reference, KVOVPAllPropertyType, geomType, 0, 0);
      else
        sourceProperties->GetStandardProperties(reference, KVOVPAllPropertyType, geomType);
      Adopted(temporary);
    }
  }
  unsigned refRed = 0, refGreen = 0, refBlue = 0, refOpacity = 0;
  reference.GetColor(refRed, refGreen, refBlue);
  reference.GetOpacity(refOpacity);
  // The lists may differ in length, so only the common part is read: 3 nodes and 2 records give i
  // = 2, then 1. Records beyond that are left for the exit action to delete.
  for (int i = std::min(nodes.Size(), records->Size()); i >= 1; --i) {
    // The record moves into a handle and its slot is set to null, because the exit action deletes
    // whatever the list still holds and would otherwise delete it a second time.
    std::unique_ptr<KVOVisPropertiesValues> record(static_cast<KVOVisPropertiesValues*>((*records)[i]));
    (*records)[i] = nullptr;
    if (!record) continue;
    unsigned red = 0, green = 0, blue = 0, opacity = 0;
    const bool hasColor = SUCCEEDED(record->GetColor(red, green, blue));
    const bool hasOpacity = SUCCEEDED(record->GetOpacity(opacity));
    KVOVisPropertiesValues change;
    // The force flag covers colour but not opacity. With a reference of 255,0,0 at opacity 255, a
    // record of 255,0,0 at 128 sends KVOVPOpacity alone; with force it sends both as
    // KVOVPAllPropertyType. A record equal to the reference sends nothing without force, and
    // KVOVPColor with it.
    const bool color = hasColor && (force || red != refRed || green != refGreen || blue != refBlue);
    const bool opaque = hasOpacity && opacity != refOpacity;
    if (color) change.SetColor(red, green, blue);
    if (opaque) change.SetOpacity(opacity);
    if (!color && !opaque) continue;
    const KVOVisPropertyType type = color && opaque ? KVOVPAllPropertyType
                                    : color         ? KVOVPColor
                                                    : KVOVPOpacity;
    SendVisProperties(bodyVisu, notified, KVOPathElement(nodes[i].get()), KVOVPMesh, type, change);
  }
}

// The representative and its body are looked up only when there is at least one colour feature
// below this one, and are left in the caller's handles. Handles already filled by the caller are
// used as they are.
void KVOMechGeomVisu::ApplyFaceColors(KVOBaseUnknown_var& representative, KVOBaseUnknown_var& body) {
  KVOIDescendants_var descendants(Feature());
  if (!descendants) return;
  KVOListValKVOISpecObject_var colors;
  descendants->GetAllChildren("KVOIColorFace", colors);
  if (colors.Size() == 0) return;
  if (!representative || !body) GetRepresentative(representative, body);
  if (!representative || !body) return;
  for (int i = 1; i <= colors.Size(); ++i)
    if (KVOIColorFace_var color(colors[i].get()); color)
      color->ApplyFaceColors(KVOISpecObject_var(representative.get()), KVOBaseUnknown_var(body));
}

// Tells whether the feature's mesh colour has to be sent to its cells: 1 when it differs from what
// the parent shows, 0 when it is the same or the feature has no properties. When no parent can be
// found to compare with, the answer is 1, so the colour is sent. The values are filled in whenever
// the answer is 1.
int KVOMechGeomVisu::HasOwnColor(KVOVisPropertiesValues& values) {
  KVOBaseUnknown* feature = Feature();
  KVOIVisProperties_var properties(feature);
  if (!properties) return 0;
  bool father = false;
  // A solid to connect takes its colour from the set it belongs to.
  if ((FunctionalColorsActivated() || ColorsOnNodes()) && feature->IsAKindOf("FunctionalSolidToConnect")) {
    properties = FatherOf(feature).get();
    if (!properties) return 0;
    father = true;
  }
  properties->GetPropertiesAtt(values, KVOVPAllPropertyType, KVOVPMesh, 0, 0);
  // The colour here is already that of the set, so comparing it with the parent would say nothing
  // about the solid.
  if (father) return 1;
  KVOISpecObject* parentRaw = nullptr;
  if (FAILED(KVOWoxVisuTree::GetVisuParent(feature, parentRaw, GetView())) || !parentRaw) return 1;
  KVOISpecObject_var parent;
  parent.Attach(parentRaw);  // the reference the visualisation tree handed over
  KVOBaseUnknown_var shownBy(parent.get());
  // An aggregated tool is passed over and the comparison made with its own visual parent. If that
  // is a solid set, the tool for its boolean operation takes its place below.
  if (KVOIMfAgregatedTool_var(parent.get())) {
    KVOISpecObject* grandRaw = nullptr;
    if (FAILED(KVOWoxVisuTree::GetVisuParent(parent.get(), grandRaw, GetView())) || !grandRaw) return 1;
    KVOISpecObject_var grand;
    grand.Attach(grandRaw);
    shownBy = KVOBaseUnknown_var(grand.get());
  }
  if (KVOGofSetServices::IsASolidSet(shownBy.get()) == S_OK)
    shownBy = KVOZOLTVisuInternalServices::GetToolForBoolean(shownBy, 0);
  KVOIVisProperties_var parentProperties(shownBy);
  if (!parentProperties) return 1;
  KVOVisPropertiesValues theirs;
  parentProperties->GetPropertiesAtt(theirs, KVOVPAllPropertyType, KVOVPMesh, 0, 0);
  unsigned r1 = 0, g1 = 0, b1 = 0, o1 = 0, r2 = 0, g2 = 0, b2 = 0, o2 = 0;
  values.GetColor(r1, g1, b1);
  values.GetOpacity(o1);
  theirs.GetColor(r2, g2, b2);
  theirs.GetOpacity(o2);
  // Values that could not be read stay 0 on either side. With 200,0,0 on both sides, opacities of
  // 255 and 255 answer 0, and 128 and 255 answer 1.
  return r1 != r2 || g1 != g2 || b1 != b2 || o1 != o2 ? 1 : 0;
}

// Finds the cells of the shown result that come from this solid's own result and sends one
// notification per cell with all the properties. Nothing is sent when the solid's colour is the
// same as its parent's.
void KVOMechGeomVisu::ApplyOwnColorOnCells(KVOBaseUnknown* viewResult, KVOBaseUnknown* representative,
                                           KVOBaseUnknown* result, const KVOIVisu_var& bodyVisu) {
  KVOVisPropertiesValues values;
  if (!HasOwnColor(values)) return;
  KVOBaseUnknown* feature = Feature();
  if ((FunctionalColorsActivated() || ColorsOnNodes()) && feature->IsAKindOf("MainFunctionalSetSolid"))
    return;
  KVOIMechanicalFeature_var mechanical(feature);
  KVOINamingPart_var naming(mechanical ? mechanical->GetPart().get() : nullptr);
  if (!naming) return;
  List cells;
  naming->GetCellsFromSource(viewResult, result, cells);
  for (const KVOBaseUnknown_var& cell : cells)
    SendVisProperties(bodyVisu, representative, KVOPathElement(cell.get()), KVOVPMesh, KVOVPAllPropertyType,
                      values);
}

// Refreshes the solid sets that depend on this feature's colours: a boolean operation goes to its
// visual brothers, another solid to the tool that aggregates it. A feature that aggregates nothing
// stops here.
void KVOMechGeomVisu::PropagateAttributeRefresh(Towards towards) {
  KVOBaseUnknown* feature = Feature();
  List targets;
  if (towards == Towards::Brothers) {
    KVOWoxVisuTree::GetFirstLevelVisuBrothers(KVOBaseUnknown_var(feature), targets, GetView());
  } else {
    KVOIMfAgregatedTool_var aggregated(feature);
    if (!aggregated) return;
    if (KVOISpecObject_var tool = aggregated->GetAgregatedTool(); tool)
      targets.Append(KVOBaseUnknown_var(tool.get()));
  }
  auto& propagating = PropagatingBooleans();
  // The implementation pointer serves as key, so that the feature is recognised again whichever
  // interface or handle the returning refresh came through. The exit action takes it off the list
  // when the loop ends, which lets the next refresh pass.
  KVOBaseUnknown* identity = feature->GetImpl(0);
  if (std::find(propagating.begin(), propagating.end(), identity) != propagating.end()) return;
  propagating.push_back(identity);
  KVOCallOnExit done([&propagating, identity] { std::erase(propagating, identity); });
  List sent;
  for (const KVOBaseUnknown_var& target : targets) {
    // Targets that are no solid sets are left out, and a set that is listed twice is refreshed
    // once.
    if (!target || KVOGofSetServices::IsASolidSet(target.get()) != S_OK || sent.Locate(target) > 0) continue;
    sent.Append(target);
    KVOIVisu_var visu = VisuOf(target.get(), GetVisuIID());
    if (!visu) continue;
    KVOWoxModifyAttribute refresh(target.get(), KVOWoxChildrenType(0));
    visu->ModifyRep(refresh);
  }
}

// Fills both handles or leaves both empty, so testing either would do. Only S_OK counts as found;
// another success code leaves them empty.
void KVOMechGeomVisu::GetRepresentative(KVOBaseUnknown_var& representative, KVOBaseUnknown_var& body) {
  representative = NULL_var;
  body = NULL_var;
  KVOIVisuRepresentative_var represented(Feature());
  if (!represented) return;
  KVOBaseUnknown* feature = nullptr;
  KVOBaseUnknown* shape = nullptr;
  const HRESULT found = represented->GetRepresentative(&feature, &shape, GetView());
  // Both pointers go into handles before the result is tested, so the references are given back
  // also when the call failed or filled only one of them.
  KVOBaseUnknown_var heldFeature, heldShape;
  heldFeature.Attach(feature);  // both handed over with a reference
  heldShape.Attach(shape);
  if (found != S_OK || !heldFeature || !heldShape) return;
  representative = heldFeature;
  body = heldShape;
}

// Takes the first geometry of the result and ignores further ones. Picks, highlight paths and the
// update colour all go through it, and a null answer tells them there is no geometry to work on.
KVOIVisu_var KVOMechGeomVisu::GetResultGeomVisu() {
  KVOISpecObject_var result = GetResult(nullptr, UnsetView());
  if (!result) return KVOIVisu_var();
  List geometries;
  result->ListObjectsOfClass("KVOGeometry", geometries);
  if (geometries.Size() == 0 || !geometries[1]) return KVOIVisu_var();
  return VisuOf(geometries[1].get(), IID_KVOI3DGeoVisu);
}

bool KVOMechGeomVisu::HasScopeVisualProperty() {
  KVOClassHandle<KVOBrpScope> scope = KVOMfGNServices::GetScope(Feature());
  return scope && scope->HasVisualProperty();
}

// ---- temporary per-face properties ----

HRESULT KVOMechGeomVisu::AddFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                          const KVOISpecObject_var& feature,
                                                          KVOVisPropertiesValues& values,
                                                          KVOVisPropertyType type) {
  if (!_temporaryFaces) _temporaryFaces = new std::vector<TemporaryFace>;
  KVOBaseUnknown_WR target(feature.get());
  // A second request for the same face and feature is merged into its record. If the face was
  // recorded with KVOVPColor and now gets KVOVPOpacity, the opacity is copied beside the colour
  // and the type becomes KVOVPAllPropertyType, so that both are sent from then on.
  for (TemporaryFace& record : *_temporaryFaces) {
    if (record.face != face || !(record.feature == target)) continue;
    if (type == KVOVPColor || type == KVOVPAllPropertyType) record.values.CopyProperty(values, KVOVPColor);
    if (type == KVOVPOpacity || type == KVOVPAllPropertyType)
      record.values.CopyProperty(values, KVOVPOpacity);
    if (record.type != type) record.type = KVOVPAllPropertyType;
    return S_OK;
  }
  _temporaryFaces->push_back({face, target, values, type});
  return S_OK;
}

// Hands back the type that had been recorded, which after a merge can be wider than the last one
// added. When there is no matching record the answer is E_FAIL and the type is left as it was.
HRESULT KVOMechGeomVisu::RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                             const KVOISpecObject_var& feature,
                                                             KVOVisPropertyType& type) {
  if (!_temporaryFaces) return E_FAIL;
  KVOBaseUnknown_WR target(feature.get());
  for (auto it = _temporaryFaces->begin(); it != _temporaryFaces->end(); ++it) {
    if (it->face != face || !(it->feature == target)) continue;
    type = it->type;
    _temporaryFaces->erase(it);
    return S_OK;
  }
  return E_FAIL;
}

// Decodes the stored text against the feature recorded with it and keeps the first cell found. An
// error raised while decoding is flushed and gives null, so one face that can no longer be decoded
// does not keep the others from being coloured.
KVOBaseUnknown_var KVOMechGeomVisu::DecodeFaceRecord(const TemporaryFace& record) {
  KVOIGeometricalElement_var element(record.feature.Get());
  if (!element) return NULL_var;
  KVOBaseUnknown_var access;
  KVOTry {
    List cells = KVOBRepDecode(record.face.str().c_str(), element.get());
    if (cells.Size() > 0) access = KVOBaseUnknown_var(KVOIBRepAccess_var(cells[1].get()));
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    access = NULL_var;
  }
  KVOEndTry;
  return access;
}

void KVOMechGeomVisu::ApplyTemporaryFaceProperties(KVOBaseUnknown* representative,
                                                   const KVOIVisu_var& bodyVisu) {
  if (!_temporaryFaces || !representative || !bodyVisu) return;
  KVOBaseUnknown_var body = GetResultObject(representative, GetView());
  // A copy: a notification sent may add or remove records.
  const std::vector<TemporaryFace> records = *_temporaryFaces;
  for (const TemporaryFace& record : records) {
    KVOIBRepAccess_var access(DecodeFaceRecord(record));
    if (!access) continue;
    // If the search raises an error the list is emptied, so a partial list of cells is not
    // coloured, and the loop goes on with the next record.
    List cells;
    KVOTry {
      access->GetCellsInBody(body.get(), 5, cells);
    }
    KVOCatch(KVOError, error) {
      error->Flush();
      cells.RemoveAll();
    }
    KVOEndTry;
    for (const KVOBaseUnknown_var& cell : cells)
      SendVisProperties(bodyVisu, representative, KVOPathElement(cell.get()), KVOVPMesh, record.type,
                        record.values);
  }
}

// ---- pick decoding and highlight paths ----

namespace {
// Picks in that interactive context decode no B-Rep element.
constexpr int kNoBRepContext = 3;
// The mode a feature builds its sub path in for a pick.
constexpr int kPickSubPath = 1;

// Gives the test for one surface class the plain function type that the table below stores.
template <class I>
bool IsSurfaceOf(KVOBaseUnknown* surface) {
  return Answers<I>(surface);
}

// What a face of revolution brings beside it in a path, by the kind of its surface, first match wins.
struct SurfaceMember {
  // One row decides both answers: a sphere brings its extremity and no axis, a cylinder its axis
  // and no extremity, the others both. Since the search stops at the first match, a row for a
  // special kind of surface belongs before that of a more general one.
  bool (*is)(KVOBaseUnknown*);
  bool extremity, axis;
};
const SurfaceMember kSurfaceMembers[] = {
    {&IsSurfaceOf<KVOSphere>, true, false},
    {&IsSurfaceOf<KVOCylinder>, false, true},
    {&IsSurfaceOf<KVOCone>, true, true},
    {&IsSurfaceOf<KVOTorus>, true, true},
    {&IsSurfaceOf<KVORevolutionSurface>, true, true},
};

// A path on the cell alone, for the geometry's visualisation to walk from its top.
HRESULT PathsOfCells(const List& cells, KVOIVisu* geometry, bool highlight, KVORepPath& reps) {
  // One cell with a path is enough for success; cells without one are passed over. With an empty
  // list the answer is E_FAIL, which callers rely on to tell that nothing was found.
  int found = 0;
  for (const KVOBaseUnknown_var& cell : cells) {
    if (!cell) continue;
    KVOPathElement path(cell.get());
    if (SUCCEEDED(KVOQXVisu::VisuPath(geometry, highlight, path, reps))) ++found;
  }
  return found ? S_OK : E_FAIL;
}

// The answer is null when there is no object, no parent or the search fails. When a path is given,
// it receives what lies between the object and its parent.
KVOISpecObject_var VisuParentWithPath(KVOBaseUnknown* object, const KVOUnicodeString& view,
                                      KVOPathElement* path) {
  KVOISpecObject* raw = nullptr;
  if (!object || FAILED(KVOWoxVisuTree::GetVisuParent(object, raw, view, path)) || !raw) return NULL_var;
  KVOISpecObject_var parent;
  parent.Attach(raw);  // the reference the visualisation tree handed over
  return parent;
}

// Appends the elements of the path, from its leaf up to its top.
void AppendFromLeaf(const KVOPathElement& from, KVOPathElement& to) {
  // A path collected while climbing has the nearest parent first and the highest last, whereas the
  // path being filled runs from the top down. Reading backwards turns it round: a climb through P
  // and then G adds G and then P.
  for (int i = from.GetSize(); i >= 1; --i) to.AddChildElement(from.GetElement(i));
}
}  // namespace

// Adds brothers to the current element of the path, so the caller must first have made the face
// current. A surface outside the table adds nothing, and an extremity or axis that cannot be
// decoded is left out.
void KVOMechGeomVisu::AddSurfaceElements(KVOBaseUnknown* face, KVOPathElement& path) {
  KVOIBRepAccess_var access(face);
  if (!access) return;
  const KVOBaseUnknown_var surface = access->GetGeometry();
  for (const SurfaceMember& member : kSurfaceMembers) {
    if (!member.is(surface.get())) continue;
    if (member.extremity)
      if (KVOIBRepAccess_var extremity = KVOBRepDecodeExtremity(face))
        path.AddBrotherElement(extremity.get());
    if (member.axis)
      if (KVOIBRepAccess_var axis = KVOBRepDecodeAxis(face)) path.AddBrotherElement(axis.get());
    return;
  }
}

// Turns a topological cell into an element of the model. When the result is a geometrical element
// its scope is used for decoding, otherwise the view result. An error is flushed and leaves null,
// like a missing scope, and DecodeGraphic then fails the pick.
KVOBaseUnknown_var KVOMechGeomVisu::DecodeCell(KVOBaseUnknown* cell) {
  KVOISpecObject_var viewResult = GetViewResult(nullptr, UnsetView());
  if (!viewResult) return NULL_var;
  KVOISpecObject_var result = GetResult(nullptr, UnsetView());
  KVOIGeometricalElement_var shown(result.get());
  KVOIBRepAccess_var access;
  KVOFlushingErrors([&] {
    if (!shown) {
      access = KVOBRepDecode(cell, KVOIGeometricalElement_var(viewResult.get()).get());
    } else {
      KVOClassHandle<KVOBrpScope> scope = shown->GetBRepScope();
      if (scope) access = KVOBRepDecode(cell, scope.get());
    }
  });
  return KVOBaseUnknown_var(access.get());
}

// Chooses the feature a pick should designate, in three steps: the answer of the feature's own
// decode method or else the letter's feature, then the father in place of a solid it stands for,
// then the first visible feature. Each step starts from what the one before chose.
KVOBaseUnknown_var KVOMechGeomVisu::GetDecodedFeature(KVOBaseUnknown* access) {
  KVOBaseUnknown_var candidate;
  if (KVOIDecodeMethod_var method(Feature()); method) {
    KVOBaseUnknown* decoded = nullptr;
    const HRESULT hr = method->DecodeElement(access, &decoded);
    KVOBaseUnknown_var held;
    held.Attach(decoded);  // handed over with one reference
    if (SUCCEEDED(hr)) candidate = held;
  }
  if (!candidate) candidate = EnvelopeFeature();
  if (!candidate) return NULL_var;
  if (IsExactly(candidate.get(), "Solid") || IsASolid(candidate.get())) {
    if (KVOISpecObject_var father = FatherOf(candidate.get()); father) {
      // Where the solid has slave information, that alone decides whether the father takes its
      // place. Without it, both solid and father must be shape feature bodies.
      KVOISlaveGeometry_var slave(candidate);
      if (slave
              ? slave->IsSlave() != 0
              : Answers<KVOIShapeFeatureBody>(candidate.get()) && Answers<KVOIShapeFeatureBody>(father.get()))
        candidate = KVOBaseUnknown_var(father.get());
    }
  }
  if (KVOISpecVisible_var visible(candidate); visible) {
    KVOISpecObject_var first;
    first.Attach(visible->GetFirstVisibleFeature(0));  // handed over with one reference
    // The visible feature is taken only when it is another object and a mechanical feature;
    // otherwise the candidate stays.
    if (first && !Same(first.get(), candidate.get()) && Answers<KVOIMechanicalFeature>(first.get()))
      candidate = KVOBaseUnknown_var(first.get());
  }
  return candidate;
}

// Adds the decoded feature to the path, below the visual parents that separate it from the level
// of the letter's feature. If D lies under P, P under G, and the letter's feature also under G,
// with nothing else between, the path gets P and then D; G itself is not added.
void KVOMechGeomVisu::AppendDecodedFeature(KVOBaseUnknown* decoded, KVOBaseUnknown* self,
                                           KVOPathElement& path) {
  const KVOUnicodeString view = GetView();
  KVOPathElement between;
  KVOISpecObject_var parent = VisuParentWithPath(decoded, view, &between);
  // A feature without a visual parent cannot be placed in the tree, so the letter's own feature
  // goes into the path instead.
  if (!parent) {
    path.AddChildElement(self);
    return;
  }
  KVOBaseUnknown* shown = decoded;
  if (!Same(decoded, self)) {
    if (KVOISpecObject_var selfParent = VisuParentOf(self); selfParent) {
      // Climb from the decoded feature's parent to the letter's feature's: what lies between them goes
      // into the path above it. A climb that never meets it shows the letter's own feature.
      KVOPathElement collected;
      Visited climbed;
      bool met = false;
      // The set of levels already climbed ends the loop when the visual parents lead back to one
      // of them; that counts as not having met the parent.
      for (KVOISpecObject_var level = parent; level && climbed.insert(KVOIdentityOf(level.get())).second;) {
        if (Same(level.get(), selfParent.get())) {
          met = true;
          break;
        }
        between.MoveElementsTo(collected);
        collected.AddChildElement(level.get());
        level = VisuParentWithPath(level.get(), view, &between);
      }
      if (met) {
        between.MoveElementsTo(collected);
        AppendFromLeaf(collected, path);
      } else {
        shown = self;
      }
    }
  }
  AppendFromLeaf(between, path);
  path.AddChildElement(shown);
}

// Goes from the picked representation to a cell, from the cell to a B-Rep element, and from the
// element to the feature to select. The path receives the parents, the feature and last the
// element. Picks that lead to neither a body nor a cell are left to the base class.
HRESULT KVOMechGeomVisu::DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path) {
  KVOBaseUnknown* self = EnvelopeFeature();
  const bool cells = pick.GetInteractiveContext() != kNoBRepContext;
  KVOBaseUnknown_var decoded, element;
  if (cells) {
    KVOBaseUnknown_var leaf;
    {
      KVOIVisu_var geometry = GetResultGeomVisu();
      if (!geometry) return KVOExtIVisu::DecodeGraphic(pick, path);
      KVOPickPath below(pick);
      // The pick path starts at this letter's representation, while the geometry decodes from its
      // own, so a copy is moved one level down and the original stays usable for the base class.
      below.NextChildRep();
      KVOPathElement fresh;
      if (SUCCEEDED(geometry->DecodeGraphic(below, fresh))) leaf = fresh.GetLeafElement();
    }
    // A pick on the body as a whole names no cell to decode, so the path gets the letter's feature
    // alone.
    if (Answers<KVOBody>(leaf.get()) && self) return path.AddChildElement(self), S_OK;
    if (!Answers<KVOCell>(leaf.get())) return KVOExtIVisu::DecodeGraphic(pick, path);
    element = DecodeCell(leaf.get());
    if (!element) return E_FAIL;
    KVOFlushingErrors([&] { decoded = GetDecodedFeature(element.get()); });
    // An element whose feature could not be found, or whose search raised an error, is still
    // selected, under the letter's own feature.
    if (!decoded) decoded = self;
  } else {
    decoded = self;
  }
  if (!decoded) return KVOExtIVisu::DecodeGraphic(pick, path);
  auto addElement = [&] {
    if (!element) return;
    path.AddChildElement(element.get());
    if (!Answers<KVOIRSur>(element.get())) return;
    // AddSurfaceElements adds beside the current element, so the face just added has to be made
    // current first.
    path.FindElement(element.get());
    AddSurfaceElements(element.get(), path);
  };
  if (KVOIBuildSubPathElement_var builds(decoded); builds) {
    KVOPathElement sub;
    // A feature that builds its own sub path replaces the placing in the visual tree done below.
    // The elements are added in the order it gives them, and the decoded element goes last. If it
    // refuses, nothing of its sub path is added and the element is left out too.
    if (SUCCEEDED(builds->BuildSubPathElement(pick, path, sub, kPickSubPath))) {
      for (int i = 1; i <= sub.GetSize(); ++i) path.AddChildElement(sub.GetElement(i));
      if (cells) addElement();
    }
    return S_OK;
  }
  if (!cells) {
    KVOPathElement between;
    VisuParentWithPath(decoded.get(), GetView(), &between);
    AppendFromLeaf(between, path);
    path.AddChildElement(decoded.get());
    return S_OK;
  }
  AppendDecodedFeature(decoded.get(), self, path);
  addElement();
  return S_OK;
}

HRESULT KVOMechGeomVisu::BuildRepPath(const KVOPathElement& path, KVORepPath& reps) {
  return BuildSubElementPath(path, reps, false);
}

HRESULT KVOMechGeomVisu::BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps) {
  return BuildSubElementPath(path, reps, true);
}

// Picks a way by the kind of the path's leaf: sub-elements, bodies and B-Rep features are turned
// into cells and then into paths of the geometry's visualisation, and the rest goes to
// AdapterPath. Both entries above share it, so a plain path and a highlight differ only in the
// flag passed on.
HRESULT KVOMechGeomVisu::BuildSubElementPath(const KVOPathElement& path, KVORepPath& reps, bool highlight) {
  // Kept apart because the searches below move the current element of the copy; it is made current
  // again before each call of AdapterPath.
  KVOBaseUnknown* current = path.CurrentElement();
  KVOPathElement copy(path);
  // A publication at the end of the path has no cells of its own, so it is taken off and the
  // element before it is shown.
  if (Answers<ORVIXPublication>(copy.GetLeafElement())) copy.RemoveLeafElement();
  KVORep* own = GetHeldRep();
  auto hasNoChildren = [&] {
    const KVOListPtrKVORep* children = own ? own->GetChildren() : nullptr;
    return !children || children->Size() == 0;
  };
  KVOIVisu_var geometry = GetResultGeomVisu();
  KVOBaseUnknown_var target;
  bool reached = false;
  if (geometry) {
    copy.FindElement(current);
    if (KVOBaseUnknown* below = copy.GetChildOfCurrent()) {
      KVOBaseUnknown* leaf = copy.GetLeafElement();
      target = Same(leaf, below) ? below : leaf;
      reached = true;
    } else {
      // A path that ends at this feature has no target. Only a solid goes on; its target stays
      // null, so none of the tests on the target's kind takes it and it ends in the AdapterPath
      // call at the bottom.
      reached = IsASolid(Feature());
    }
  }
  if (!reached) {
    KVOISpecObject_var feature(Feature());
    if (feature && feature->IsSubTypeOf("HYXLaw")) {
      reps.Empty();
      return E_FAIL;
    }
    copy.FindElement(current);
    const HRESULT hr = AdapterPath(highlight, copy, reps);
    // An own representation without children has nothing to draw, so it is taken out when the path
    // goes on to something below it.
    if (own && hasNoChildren() && copy.GetChildOfCurrent()) reps.RemoveRep(own);
    return hr;
  }
  // The cell paths built below come after this letter's own representation, so it is put in first.
  // Ways that end without a result empty the list again.
  AddRepOnce(reps, own);
  KVOBaseUnknown* x = target.get();
  if (Answers<KVOIRSur>(x) || Answers<KVOIREdgeAccess>(x) || Answers<KVOIFVertexAccess>(x))
    return BuildPathsOfSubElement(x, geometry.get(), highlight, reps, GetView());
  if (Answers<KVOIShapeFeatureBody>(x)) {
    if (IsDeactivated(x)) {
      reps.Empty();
      return E_FAIL;
    }
    // Unlike the two other builders of cell paths, BuildPathsOfBody leaves the list as it is on
    // failure, so it is emptied here.
    const HRESULT hr = BuildPathsOfBody(x, geometry.get(), highlight, reps);
    if (FAILED(hr)) reps.Empty();
    return hr;
  }
  // An axis may answer as a B-Rep feature too, so it is kept out here and goes to AdapterPath.
  if (!Answers<KVOIMfAxis>(x) && Answers<KVOIMfBRep>(x))
    return BuildPathsOfBRepCells(x, geometry.get(), highlight, reps);
  if (x && x->IsAKindOf("Behaviour")) {
    reps.Empty();
    return E_FAIL;
  }
  // AdapterPath is to work on the list without the representation put in above, so that one is
  // taken out first.
  if (own) reps.RemoveRep(own);
  copy.FindElement(current);
  const HRESULT hr = AdapterPath(highlight, copy, reps);
  if (own && hasNoChildren()) reps.RemoveRep(own);
  return hr;
}

// Asks the feature that owns the element, not the letter's feature, for the cells that show the
// element in this view. When no cell gives a path the whole list is emptied, including the
// representation the caller put in, so that a failure highlights nothing.
HRESULT KVOMechGeomVisu::BuildPathsOfSubElement(KVOBaseUnknown* element, KVOIVisu* geometry, bool highlight,
                                                KVORepPath& reps, const KVOUnicodeString& view) {
  KVOIBRepAccess_var access(element);
  if (!access || !geometry) return E_FAIL;
  KVOISpecObject_var feature = access->GetFeature();
  KVOIMfViewResult_var results(feature.get());
  if (!results) return E_FAIL;
  List cells;
  results->GetCellsInView(element, view, cells);
  if (SUCCEEDED(PathsOfCells(cells, geometry, highlight, reps))) return S_OK;
  reps.Empty();
  return E_FAIL;
}

HRESULT KVOMechGeomVisu::BuildPathsOfBRepCells(KVOBaseUnknown* feature, KVOIVisu* geometry, bool highlight,
                                               KVORepPath& reps) {
  KVOIMfBRep_var brep(feature);
  List cells;
  if (brep) KVOFlushingErrors([&] { brep->ListDesignatedObjects(cells, nullptr); });
  // The designated objects may include things that are no cells. They are removed from the last to
  // the first, so that the positions still to be read do not shift.
  for (int i = cells.Size(); i >= 1; --i)
    if (!Answers<KVOCell>(cells[i].get())) cells.RemovePosition(i);
  if (SUCCEEDED(PathsOfCells(cells, geometry, highlight, reps))) return S_OK;
  reps.Empty();
  return E_FAIL;
}

// Finds the result that the letter shows in this view and starts the walk through the body's
// children with a new set of visited objects. The same result is used at all levels, since the
// cells to highlight are those on screen.
HRESULT KVOMechGeomVisu::BuildPathsOfBody(KVOBaseUnknown* body, KVOIVisu* geometry, bool highlight,
                                          KVORepPath& reps) {
  if (!body) return E_FAIL;
  const KVOUnicodeString view = GetView();
  KVOISpecObject_var result = GetResult(nullptr, view);
  if (!result) return E_FAIL;
  Visited visited;
  return BuildPathsOfObject(view, body, result.get(), geometry, highlight, reps, visited);
}

HRESULT KVOMechGeomVisu::BuildPathsOfObject(const KVOUnicodeString& view, KVOBaseUnknown* object,
                                            KVOBaseUnknown* result, KVOIVisu* geometry, bool highlight,
                                            KVORepPath& reps, Visited& visited) {
  if (!object || !result) return E_FAIL;
  // An object met a second time answers E_FAIL, so children that lead back to their parent end the
  // walk, and an object reached by two ways gives its cells once. The other way has already
  // counted it if it had any.
  if (!visited.insert(KVOIdentityOf(object)).second) return E_FAIL;
  List children;
  if (GetPathChildren(object, view, children) == 1) {
    // The children's cells are preferred. When none of the children gives a path, the object is
    // not given up: its own cells are looked for below.
    const HRESULT hr = BuildPathsOfChildren(view, children, result, geometry, highlight, reps, visited);
    if (SUCCEEDED(hr)) return hr;
  }
  KVOISpecObject_var viewResult = GetViewResult(object, view);
  if (!viewResult) return E_FAIL;
  KVOIMf3DBehavior_var behaviour(object);
  if (Answers<KVOIMechanicalImportInternal>(object) || (behaviour && SUCCEEDED(behaviour->IsADatum()))) {
    KVOBaseUnknown_var absorbing;
    // Both answers must be exactly S_FALSE: the import or datum is neither absorbed nor absorbing,
    // so it is displayed by its own visualisation. If that has a representation the object counts
    // as found, and no cells of the shown result are added for it.
    if (KVOGofAbsorptionServices::GetAbsorbing(object, absorbing, 0, nullptr) == S_FALSE &&
        KVOGofAbsorptionServices::IsAbsorbing(object, nullptr) == S_FALSE)
      if (KVOIVisu_var own = VisuOf(object, IID_KVOI3DGeoVisu); own && own->GiveRep()) return S_OK;
  }
  KVOIMfViewResult_var results(viewResult.get());
  List cells;
  if (results) results->GetCellsInView(result, view, cells);
  return PathsOfCells(cells, geometry, highlight, reps);
}

// One child with a path is enough. The others are still walked, because each may add its own cells
// to the list.
HRESULT KVOMechGeomVisu::BuildPathsOfChildren(const KVOUnicodeString& view, const List& children,
                                              KVOBaseUnknown* result, KVOIVisu* geometry, bool highlight,
                                              KVORepPath& reps, Visited& visited) {
  if (!result || children.Size() == 0) return E_FAIL;
  int found = 0;
  for (const KVOBaseUnknown_var& child : children)
    if (child && SUCCEEDED(BuildPathsOfObject(view, child.get(), result, geometry, highlight, reps, visited)))
      ++found;
  return found ? S_OK : E_FAIL;
}

// Finds the objects whose cells stand for this one: the features an aggregating tool holds, or
// else the visual children of those of its visual brothers that are solid sets. An answer of 0
// tells the caller to use the object's own cells.
int KVOMechGeomVisu::GetPathChildren(KVOBaseUnknown* object, const KVOUnicodeString& view, List& children) {
  children.RemoveAll();
  if (KVOIMfAgregatedTool_var aggregated(object); aggregated) {
    KVOListValKVOISpecObject_var* tools = nullptr;
    if (SUCCEEDED(aggregated->GetAgregatedFeatures(&tools)) && tools) {
      std::unique_ptr<KVOListValKVOISpecObject_var> owned(tools);  // the caller's list
      for (int i = 1; i <= tools->Size(); ++i)
        if ((*tools)[i]) children.Append(KVOBaseUnknown_var((*tools)[i].get()));
      // An aggregating tool answers 1 even with no features in it, and its brothers are not looked
      // at. The walk over the empty list then fails, and BuildPathsOfObject goes on to the
      // object's own cells.
      return 1;
    }
  }
  List brothers;
  KVOWoxVisuTree::GetAllVisuBrothers(KVOBaseUnknown_var(object), brothers, view);
  for (const KVOBaseUnknown_var& brother : brothers) {
    if (!brother || KVOGofSetServices::IsASolidSet(brother.get()) != S_OK) continue;
    List shown;
    if (SUCCEEDED(KVOGofToolForVisu::GetVisuChildren(brother.get(), shown, view))) children.Append(shown);
  }
  return children.Size() > 0 ? 1 : 0;
}
