/*
 * Serves bodies and sets through a KVOMechToolVisu letter and can build a body as it stands for
 * the simulation of one feature. During that build a second, temporary letter answers in place of
 * the standing one, because GetLetter is overridden and BodyLetter goes through it.
 * SimulateCurrentFeature sets up the temporary letter and the part's simulation view and undoes
 * both on the way out. GetRepForSimulation keeps the resulting rep in the envelope so that its
 * caller can borrow it.
 */
#include "KVOWoxToolVisuAbstract.h"

#include "KVO3DBagRep.h"
#include "KVOCallOnExit.h"
#include "KVOError.h"
#include "KVOGofSetServices.h"
#include "KVOIModelEvents.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxSimulationServices.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOWoxToolVisuAbstract, Implementation, KVOWoxVisu)

KVOWoxToolVisuAbstract::KVOWoxToolVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {}

KVOWoxToolVisuAbstract::~KVOWoxToolVisuAbstract() {
  ReleaseSimulationLetter();
}

// Does nothing when no simulation is running, so the destructor, the state change and the end of a
// simulation can all call it.
void KVOWoxToolVisuAbstract::ReleaseSimulationLetter() {
  if (!_simulationLetter) return;
  KVOQXVisu* letter = _simulationLetter;
  // Cleared before the letter is taken down, so that a call to GetLetter from within the release
  // gets the standing letter and not the one going away.
  _simulationLetter = nullptr;
  letter->ReleaseLetterData();
  letter->Release();  // the envelope's reference
}

KVOQXVisu* KVOWoxToolVisuAbstract::GetLetter() const {
  return _simulationLetter ? _simulationLetter : KVOWoxVisu::GetLetter();
}

void KVOWoxToolVisuAbstract::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                                  const KVOSysChangeComponentStateContext* ctx) {
  // The simulation letter and rep go before the base class handles the destruction, while the
  // envelope is still whole.
  if (newState == KVOComponentStateDestroyed) {
    ReleaseSimulationLetter();
    _simulationRep = KVOClassHandle<KVORep>();
  }
  KVOWoxVisu::ChangeComponentState(oldState, newState, ctx);
}

// Null for a missing letter or one of another class; the list readers then answer null and the
// other forwarding methods do nothing. During a simulation they reach the temporary letter.
KVOMechToolVisu* KVOWoxToolVisuAbstract::BodyLetter() const {
  KVOQXVisu* letter = GetLetter();
  return letter && letter->IsAKindOf(KVOMechToolVisu::MetaObject()) ? static_cast<KVOMechToolVisu*>(letter)
                                                                    : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::ReadListOfVisibleChildren() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->ReadListOfVisibleChildren() : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::ReadListOfMainSolids() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->ReadListOfMainSolids() : nullptr;
}

KVOListValKVOBaseUnknown_var* KVOWoxToolVisuAbstract::GetListOfAllChildren() {
  KVOMechToolVisu* letter = BodyLetter();
  return letter ? letter->GetListOfAllChildren() : nullptr;
}

void KVOWoxToolVisuAbstract::AddSecondarySolid(const KVOBaseUnknown_var& solid) {
  if (KVOMechToolVisu* letter = BodyLetter()) letter->AddSecondarySolid(solid);
}

void KVOWoxToolVisuAbstract::ApplyGraphicAttribut(int childrenType, int mode,
                                                  const KVOBaseUnknown_var& element,
                                                  KVOListValKVOBaseUnknown_var* children,
                                                  KVOListValKVOBaseUnknown_var** solids) {
  // The solids list is passed on by its own pointer, one level less than it is received, so the
  // letter can fill the list but not replace it.
  if (KVOMechToolVisu* letter = BodyLetter())
    letter->ApplyGraphicAttribut(static_cast<KVOWoxChildrenType>(childrenType), mode, element, children,
                                 solids ? *solids : nullptr);
}

void KVOWoxToolVisuAbstract::FollowUpdatesOf(KVOBaseUnknown* feature) {
  if (KVOMechToolVisu* letter = BodyLetter()) letter->FollowUpdatesOf(feature);
}

void KVOWoxToolVisuAbstract::UpdateListenerCB(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                              KVOCallback) {
  // In mode 4 an update sends no refresh from here.
  if (KVOMfVisuModes::GetVisuEventsMode() == 4) return;
  KVOIModelEvents_var events(GetImpl(0));
  if (!events) return;
  // The body itself is the object to refresh, and the event is dispatched on the body's own model
  // events.
  KVOWoxModifyAttribute refresh(GetImpl(0), KVOWoxChildrenType1);
  events->Dispatch(refresh);
}

HRESULT KVOWoxToolVisuAbstract::SimulateCurrentFeature(const KVOBaseUnknown_var& simulated, KVORep** rep) {
  if (!simulated) return E_FAIL;
  // A set that is not solid has nothing to simulate. This is a success, but rep is left untouched,
  // so the caller must set it to null beforehand.
  if (KVOGofSetServices::IsASolidSet(GetImpl(0)) != S_OK) return S_OK;
  KVOIWoxPartMultiViewer_var viewer;
  {
    // The services are needed only to reach the part; the block ends them before the build starts.
    KVOZOLTServices services(GetImpl(0));
    viewer = KVOIWoxPartMultiViewer_var(services.Part().get());
  }
  if (!viewer) return E_FAIL;
  auto* letter = new KVOMechToolVisu(this, GetVisuIID());
  letter->AddRef();  // the envelope's reference
  // From here on GetLetter answers the temporary letter, so calls that come back to the envelope
  // during the build meet it and not the standing one.
  _simulationLetter = letter;
  // Read before the view is switched, or the restore below would put the simulation view back
  // instead of the user's.
  const KVOUnicodeString saved = viewer->GetView();
  viewer->SetView(KVOUnicodeString(MfViewForSimulation), 0);
  // A build that throws must leave neither the simulation view on the part (every later build of the
  // part would take it) nor the temporary letter answering for the body.
  KVOCallOnExit restore([this, &viewer, &saved] {
    ReleaseSimulationLetter();
    viewer->SetView(saved, 0);
  });
  // Stored before BuildRep, so that the object can be asked for during the build. Nothing in this
  // method clears it afterwards.
  KVOWoxSimulationServices::SetSimulatedObject(simulated);
  // Declared after restore and so destroyed before it: the handle lets go of the rep while the
  // temporary letter still stands.
  KVOClassHandle<KVORep> built;
  // The simulation is asked outside the viewers' guards: a platform error ends it as a failure.
  KVOTry {
    built = KVOClassHandle<KVORep>(letter->BuildRep());
    letter->SetGraphicAttribut();
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    // The build may have succeeded and SetGraphicAttribut failed, in which case a rep exists and
    // must be destroyed here.
    if (built) built->Destroy();
    return E_FAIL;
  }
  KVOEndTry;
  // A build without a rep is still a success, so a caller that wants the rep has to test the
  // pointer as well as the result.
  if (!built) return S_OK;
  // A caller that passes no rep wants the build to run, not its result, so the rep is then
  // destroyed instead of handed over.
  if (rep) {
    *rep = built.get();
    (*rep)->AddRef();  // the caller's reference from now on
  } else if (auto* bag = dynamic_cast<KVO3DBagRep*>(built.get())) {
    // Emptied first, so that the children are no longer in the bag when it is destroyed. A
    // feature's own rep may be asked for right after this call, as the simulation services do.
    bag->Empty();
    bag->Destroy();
  } else {
    built->Destroy();
  }
  return S_OK;
}

HRESULT KVOWoxToolVisuAbstract::GetRepForSimulation(KVORep*& rep) {
  rep = nullptr;
  if (KVOGofSetServices::IsASolidSet(GetImpl(0)) == S_OK) {
    KVORep* built = nullptr;
    // Both tests are needed, since the simulation can succeed without giving a rep.
    if (FAILED(SimulateCurrentFeature(KVOBaseUnknown_var(this), &built)) || !built) return E_FAIL;
    // Takes the place of the rep of the simulation before. A caller should not count on the
    // borrowed pointer after the next call or once the body is destroyed.
    _simulationRep.Attach(built);  // the caller's reference, kept here for the caller
    rep = built;
  } else {
    // A set that is not solid shows its ordinary rep, and nothing is kept in _simulationRep.
    rep = KVOWoxVisu::GetRep();
  }
  return rep ? S_OK : E_FAIL;
}
