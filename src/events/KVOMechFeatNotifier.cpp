/*
 * Turns state changes of a mechanical feature into redraws of tree nodes and notifications on
 * model events. The methods typically redraw first, then build a notification and pass it to
 * SendEvent or DispatchOn. SendEvent holds the mode test: in events mode 4 it lets deletions
 * through and drops the rest with S_OK. DispatchOn has no such test, so a method using it directly
 * must check the mode itself unless it sends a deletion. IChangeCurrent is the widest case: it
 * works out which bodies the old and new current features affect and refreshes those.
 */
#include "KVOMechFeatNotifier.h"

#include <string_view>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOCallbackManager.h"
#include "KVOCreate.h"
#include "KVODelete.h"
#include "KVODocument.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOICst.h"
#include "KVOICstChanged.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIHYXTool.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOIMechanicalTool.h"
#include "KVOIModelEvents.h"
#include "KVOINavigElement.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIRedrawEvent.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISketch.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOIVisProperties.h"
#include "KVOInit.h"
#include "KVOKeySetOstrel.h"
#include "KVOKind.h"
#include "KVOLayer.h"
#include "KVOLayerNumber.h"
#include "KVOMfVisuModes.h"
#include "KVOMmSpecRelations.h"
#include "KVOModify.h"
#include "KVOModifyShowAttribut.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOPartDoc.h"
#include "KVOQueryByName.h"
#include "KVOVisPropertiesValues.h"
#include "KVOWoxAppend.h"
#include "KVOWoxChangeCurrent.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifyNow.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxNotifier.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxRemove.h"
#include "KVOWoxShapeBodyServices.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTVisuInternalServices.h"
#include "KVOZukCmdServices.h"

KVO_IMPLEMENT_CLASS(KVOMechFeatNotifier, Implementation, KVOBaseUnknown)

using namespace KVOWoxObjectQueries;

namespace {
constexpr int kEventsModeDeletionsOnly = 4;

void Redraw(KVOBaseUnknown* object) {
  if (!object) return;
  KVOIRedrawEvent_var redraw(object);
  if (redraw) redraw->Redraw();
}

// Redraws the object's tree node; the answer of the query for it.
HRESULT RedrawOf(KVOBaseUnknown* object) {
  void* out = nullptr;
  HRESULT rc = object->QueryInterface(IID_KVOIRedrawEvent, &out);
  if (FAILED(rc)) return rc;
  KVOIRedrawEvent_var redraw;
  redraw.Attach(static_cast<KVOIRedrawEvent*>(out));  // the query's reference
  redraw->Redraw();
  return S_OK;
}

// Reports whether the object has model events, not how the dispatch went: a failed query gives its
// own code, and the result of Dispatch is not passed on.
HRESULT DispatchOn(KVOBaseUnknown* object, KVONotification& notification) {
  if (!object) return E_FAIL;
  void* out = nullptr;
  HRESULT rc = object->QueryInterface(IID_KVOIModelEvents, &out);
  if (FAILED(rc)) return rc;
  KVOIModelEvents_var events;
  events.Attach(static_cast<KVOIModelEvents*>(out));  // the query's reference
  events->Dispatch(notification);
  return S_OK;
}

// The object as a body, or its nearest visualisation father that is one.
KVOBaseUnknown_var BodyOf(KVOBaseUnknown* object) {
  if (!object) return NULL_var;
  if (KVOIBasicTool_var tool = object) return KVOBaseUnknown_var(tool.get());
  return KVOZOLTServices(object).VisuFather(IID_KVOIBasicTool);
}

const char* TypeNameOf(KVOBaseUnknown* object) {
  KVOBaseUnknown* impl = object ? object->GetImpl(1) : nullptr;
  // The empty string stands in for a missing object, so callers can build a string_view from the
  // result without a null test.
  return impl ? impl->IsA() : "";
}

// The first object answering KVOIBasicTool on the chain of the object and its specification fathers.
KVOBaseUnknown_var FirstToolUp(KVOBaseUnknown* object) {
  KVOBaseUnknown_var at(object);
  // The bound ends the walk if the specification fathers form a cycle; the answer is then null, as
  // when no tool is found.
  for (int hops = 0; at && hops < 256; ++hops) {
    if (KVOIBasicTool_var tool = at.get()) return at;
    at = FatherOf(at);
  }
  return NULL_var;
}

void AppendUnique(std::vector<KVOBaseUnknown_var>& list, const KVOBaseUnknown_var& object) {
  if (!object) return;
  // Compared with IsEqual rather than by pointer. The first occurrence stays, so the order of the
  // list is kept.
  for (const auto& kept : list)
    if (kept->IsEqual(object)) return;
  list.push_back(object);
}
}  // namespace

bool KVOMechFeatNotifier::EventsModeIs4() {
  return KVOMfVisuModes::GetVisuEventsMode() == kEventsModeDeletionsOnly;
}

HRESULT KVOMechFeatNotifier::SendEvent(KVONotification& notification) {
  // The cast also accepts classes derived from KVODelete. A dropped notification gives S_OK, so
  // callers cannot tell it from one that was sent.
  if (EventsModeIs4() && !dynamic_cast<KVODelete*>(&notification)) return S_OK;
  return DispatchOn(Feature(), notification);
}

// The constraints on the element an imported feature brings in must follow a change of its inputs.
void KVOMechFeatNotifier::TellImportedElementConstraints(KVOBaseUnknown* feature) {
  if (!KVOIMechanicalImportInternal_var(feature)) return;
  KVOISpecAttrAccess_var access = feature;
  KVOISpecAttrKey_var key =
      KVOKeySetOstrel::GetKeyGeometricalElement3DFromExternalSpecification(access.get());
  if (!key) return;
  KVOISpecObject_var element;
  element.Attach(access->GetSpecObject(key.get(), 1));
  if (KVOICstChanged_var changed = element.get()) changed->Changed(nullptr);
}

HRESULT KVOMechFeatNotifier::IAmModified(const KVOQXModify& kind) {
  KVOBaseUnknown* feature = Feature();
  // The representer is told in every mode and for every kind; a representer that points back at a
  // feature being told already would recurse without end. The features being told are chained through
  // the frames telling them: a thread_local with a destructor would keep the library from unloading.
  struct Telling {
    KVOBaseUnknown* identity;
    const Telling* outer;
  };
  static thread_local const Telling* telling = nullptr;
  KVOBaseUnknown_var represented =
      KVOZOLTVisuInternalServices::GetRepresentedObject(KVOBaseUnknown_var(feature));
  // An object that represents itself is not told, since that would call this same method again.
  if (represented && represented->GetImpl(1) != feature->GetImpl(1)) {
    KVOBaseUnknown* identity = represented->GetImpl(0);
    bool met = false;
    // Example: A tells the object B it represents, and B in turn represents A. While B runs, the
    // chain holds A, so A is not told again and B goes on to its own switch.
    for (const Telling* t = telling; t && !met; t = t->outer) met = t->identity == identity;
    if (!met)
      if (KVOIQXNotifier_var notifier = represented.get()) {
        // This entry lives on the stack, so it must be unlinked before the frame ends, even when
        // the call throws. The guard is declared after it and therefore runs before it is
        // destroyed.
        const Telling self{feature->GetImpl(0), telling};
        telling = &self;
        KVOCallOnExit restore([&self] { telling = self.outer; });
        notifier->IAmModified(kind);
      }
  }

  switch (kind) {
    // A new name touches the tree node alone, so this case works in every events mode and sends no
    // notification.
    case KVOQXModifyName: {
      return RedrawOf(feature);
    }
    case KVOQXModifyNow: {
      if (EventsModeIs4()) return S_OK;
      KVOWoxModifyNow now(feature);
      return SendEvent(now);
    }
    case KVOQXModifyGeometry:
    case KVOQXModifyInputs: {
      if (EventsModeIs4()) return S_OK;
      // An object answering KVOIMfBRep gets neither a refresh nor the import handling below, and
      // this is not reported as a failure.
      if (KVOAnswersInterface(feature, "KVOIMfBRep")) return S_OK;
      // A constraint's refresh names the constraint but is dispatched on its part when there is
      // one. Without a part it goes through the constraint's own model events, and then the result
      // of the dispatch is returned.
      if (KVOICst_var constraint = feature) {
        KVOModify modify(feature, IID_KVOIQXNotifier, 1);
        KVOIPrtPart_var part = KVOZOLTServices(feature).Part();
        if (part) {
          DispatchOn(part, modify);
          return S_OK;
        }
        return SendEvent(modify);
      }
      // Done before the refresh is decided, so the constraints of an imported element are told
      // even when the feature itself gets no refresh.
      if (kind == KVOQXModifyInputs) TellImportedElementConstraints(feature);
      bool refresh = false;
      // 3D geometry is refreshed unless it is a sketch. The type test below runs when this one
      // says no, so a sketch whose type derives from MechanicalElement or MechanicalSet is still
      // refreshed.
      if (KVOI3DGeometricalElement_var geometry = feature) refresh = !KVOISketch_var(feature);
      if (!refresh) {
        KVOBaseUnknown* impl = feature->GetImpl(1);
        refresh =
            impl && (impl->IsAKindOf("MechanicalElement"_kind) || impl->IsAKindOf("MechanicalSet"_kind));
      }
      if (refresh) {
        // A geometry change is announced by its own notification type, whereas an inputs change is
        // sent as a general modification of the object.
        if (kind == KVOQXModifyGeometry) {
          KVOWoxModifyGeom geom(feature);
          DispatchOn(feature, geom);
        } else {
          KVOModify modify(feature, IID_KVOBaseUnknown, 1);
          DispatchOn(feature, modify);
        }
      }
      return S_OK;
    }
    default:
      return S_OK;
  }
}

HRESULT KVOMechFeatNotifier::IAmDeleted() {
  KVOBaseUnknown* feature = Feature();
  // The parent nodes are redrawn rather than the feature's own, and before the deletion is sent. A
  // boolean operation also has its part redrawn. The deletion passes SendEvent in mode 4 too.
  RedrawParentNodes();
  if (KVOIPrtBooleanOperation_var boolean = feature) Redraw(KVOZOLTServices(feature).Part());
  KVODelete deletion(feature);
  return SendEvent(deletion);
}

HRESULT KVOMechFeatNotifier::IChangeActivity(const int&) {
  KVOBaseUnknown* feature = Feature();
  // Redrawn before the mode is tested, so the tree follows the change even in mode 4.
  Redraw(feature);
  if (EventsModeIs4()) return S_OK;
  KVOModify modify(feature, IID_KVOBaseUnknown, 1);
  return SendEvent(modify);
}

HRESULT KVOMechFeatNotifier::IChangeHideStatus(const int& hidden) {
  KVOBaseUnknown* feature = Feature();
  Redraw(feature);
  if (EventsModeIs4()) return S_OK;
  // Any non-zero status is brought to 1: hidden = 0 gives attribute 0, hidden = 5 gives attribute
  // 1.
  KVOModifyShowAttribut show(feature, hidden ? KVOShowAttribut(1) : KVOShowAttribut(0), 1, 0);
  return SendEvent(show);
}

HRESULT KVOMechFeatNotifier::IChangeErrorStatus(const int& status) {
  KVOBaseUnknown* feature = Feature();
  Redraw(feature);
  if (EventsModeIs4()) return S_OK;
  if (KVOIModelEvents_var events = feature) {
    KVOModify modify(feature, IID_KVOBaseUnknown, 1);
    events->Dispatch(modify);
    return S_OK;
  }
  // An object without model events leaves the matter to its father's notifier, which may pass it
  // further up in the same way. That notifier's answer is not returned: E_FAIL means that this
  // object itself has no father.
  KVOBaseUnknown_var father = FatherOf(feature);
  if (!father) return E_FAIL;
  if (KVOIQXNotifier_var notifier = father.get()) notifier->IChangeErrorStatus(status);
  return S_OK;
}

HRESULT KVOMechFeatNotifier::IChangeVisuStatus(const int& status) {
  if (EventsModeIs4()) return S_OK;
  KVOBaseUnknown* feature = Feature();
  if (!KVOIMechanicalTool_var(feature)) return S_OK;
  KVOBaseUnknown_var father = FatherOf(feature);
  if (!father) return S_OK;
  // The append or removal names the father as parent but is sent from the feature's own model
  // events. In both cases a solid refresh follows, and its result is the one returned.
  if (status) {
    KVOWoxAppend append(father, feature);
    SendEvent(append);
  } else {
    KVOWoxRemove remove(father, feature);
    SendEvent(remove);
  }
  KVOWoxModifySolid solids(feature, KVOWoxChildrenType1);
  return SendEvent(solids);
}

HRESULT KVOMechFeatNotifier::IHaveADestroyedTopologicalBody(const KVOBody_var& body) {
  if (!body) return S_OK;
  KVODelete deletion(body.get());
  // Dispatched without SendEvent, which makes no difference to the mode, as a deletion is let
  // through in any case.
  DispatchOn(GetImpl(1), deletion);
  return S_OK;
}

HRESULT KVOMechFeatNotifier::IChangeDisplayStatus(const KVOBaseUnknown* displayed, KVOQXDisplayMode mode) {
  if (EventsModeIs4()) return S_OK;
  // Handled before the null test, so the end of a display may come without an object; EndDisplay
  // then decides whether that matters.
  if (mode == KVOQXDisplayEnd) return EndDisplay(displayed);
  if (!displayed) return E_FAIL;
  KVOBaseUnknown* feature = Feature();
  // On gives 1 and whatever else arrives gives 2. The end mode has left above, and comes back as
  // KVOQXDisplayOther when EndDisplay calls again.
  const unsigned displayMode = mode == KVOQXDisplayOn ? 1 : 2;
  KVOBaseUnknown_var owner = KVOZOLTVisuInternalServices::GetRepresentedObject(KVOBaseUnknown_var(feature));
  // A sketch as owner is replaced by the visualisation parent of the feature, not of the sketch.
  // If the feature has no such parent, the sketch stays the owner.
  if (owner && KVOISketch_var(owner.get()))
    if (KVOBaseUnknown_var parent = VisuParentOf(feature)) owner = parent;
  KVOWoxDisplayParameter display(owner, const_cast<KVOBaseUnknown*>(displayed), displayMode, nullptr);
  SendEvent(display);
  return S_OK;
}

HRESULT KVOMechFeatNotifier::EndDisplay(const KVOBaseUnknown* displayed) {
  if (IsOn(PartInfrastructureSettings(), &KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode))
    return S_OK;
  // The qualified name runs this class's version even where a derived notifier has its own. The
  // mode passed is not the end mode, so the two methods call each other once and stop; a null
  // object gives E_FAIL here.
  return KVOMechFeatNotifier::IChangeDisplayStatus(displayed, KVOQXDisplayOther);
}

HRESULT KVOMechFeatNotifier::IChangeCurrent(const KVOISpecObject* previous, const KVOISpecObject* next) {
  if (previous == next) return S_OK;
  auto* a = const_cast<KVOISpecObject*>(previous);
  auto* b = const_cast<KVOISpecObject*>(next);
  // The nodes of both features are redrawn in every events mode; either feature may be null.
  if (a) Redraw(a->GetImpl(1));
  if (b) Redraw(b->GetImpl(1));
  KVOBaseUnknown* part = Feature();

  if (!EventsModeIs4()) {
    const KVOBaseUnknown_var ta = BodyOf(a);
    const KVOBaseUnknown_var tb = BodyOf(b);
    const KVOIDruPartInfrastructureSettingAtt_var settings = PartInfrastructureSettings();
    const bool onlyBody = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentBodyMode);
    const bool onlySolid = IsOn(settings, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode);
    const bool limited = onlyBody || onlySolid;
    int light = -1;  // decided when first needed
    auto lightAllowed = [&] {
      if (light < 0) {
        light = 1;
        // Without a display limit the light refresh is allowed at once. With one, both features
        // must lie in the same tool, and that tool directly under a MechanicalPart: two features
        // of one such body give 1, features of two different bodies give 0.
        if (limited) {
          KVOBaseUnknown_var ka = FirstToolUp(a);
          KVOBaseUnknown_var kb = FirstToolUp(b);
          light = ka && kb && std::string_view(TypeNameOf(FatherOf(ka))) == "MechanicalPart" &&
                          std::string_view(TypeNameOf(FatherOf(kb))) == "MechanicalPart" && ka->IsEqual(kb)
                      ? 1
                      : 0;
        }
      }
      return light == 1;
    };
    // During such an undo the light refresh is ruled out below, whatever lightAllowed would
    // answer.
    const bool underUndoReorder = KVOZukCmdServices::IsPartOnUndoReorder(KVOBaseUnknown_var(part)) != 0;
    auto refreshTop = [&](const KVOBaseUnknown_var& top, bool lightRefresh) {
      // The light form announces just the change of current object. The full form asks for a
      // modification of the whole top body, naming no element and no inputs.
      if (lightRefresh) {
        KVOWoxChangeCurrent change(top);
        DispatchOn(top, change);
      } else {
        KVOWoxModifyInLinearBody linear(top, NULL_var, KVOZukModified, NULL_var, NULL_var);
        DispatchOn(top, linear);
      }
    };

    std::vector<KVOBaseUnknown_var> refresh;
    // Two missing bodies count as the same, while one missing body counts as a change.
    const bool sameBody = (!ta && !tb) || (ta && tb && ta->IsEqual(tb));
    if (sameBody) {
      KVOBaseUnknown_var top = ta ? KVOWoxShapeBodyServices::GetTopShapeBody(ta, nullptr) : NULL_var;
      // A top shape body is refreshed at once, and one without model events is left alone. If
      // there is no top at all, the body is queued when it is a mechanical tool or when only the
      // current body is shown.
      if (top && KVOIModelEvents_var(top.get())) {
        refreshTop(top, !underUndoReorder && lightAllowed());
      } else if (!top && ta && (KVOIMechanicalTool_var(ta.get()) || onlyBody)) {
        refresh.push_back(ta);
      }
    } else {
      int decided = -1;  // the first body with a top shape body decides for both
      const KVOBaseUnknown_var bodies[2] = {ta, tb};
      KVOISpecObject* const features[2] = {a, b};
      for (int i = 0; i < 2; ++i) {
        const KVOBaseUnknown_var& body = bodies[i];
        KVOBaseUnknown_var top = body ? KVOWoxShapeBodyServices::GetTopShapeBody(body, nullptr) : NULL_var;
        if (top) {
          // Skipped without deciding, so the other body can still make the choice between light
          // and full.
          if (!KVOIModelEvents_var(top.get())) continue;
          // Example: if the old body allows the light form, decided becomes 1 and the new body's
          // top is refreshed lightly too, without a second test.
          if (decided < 0) decided = !underUndoReorder && lightAllowed() ? 1 : 0;
          refreshTop(top, decided == 1);
          continue;
        }
        KVOBaseUnknown_var outer = BodyOf(features[i]);
        // Climbs to the outermost enclosing body, as that is the one to refresh. With C inside B
        // inside A, outer goes from C to B to A and stops where no father is left; the bound
        // guards against a cycle.
        for (int hops = 0; outer && hops < 256; ++hops) {
          KVOBaseUnknown_var up = KVOZOLTServices(outer).VisuFather(IID_KVOIBasicTool);
          if (!up) break;
          outer = up;
        }
        if (outer && (KVOIMechanicalTool_var(outer.get()) || (onlyBody && KVOIHYXTool_var(outer.get()))))
          refresh.push_back(outer);
      }
    }

    // Bodies shown through a sketch of the new and of the old current feature.
    for (KVOISpecObject* sketch : {b, a}) {
      if (!sketch || !KVOISketch_var(sketch)) continue;
      // The list belongs to this loop and is deleted after use; its elements count from 1. A
      // sketch with nothing pointing at it through such links may give null.
      KVOListValKVOBaseUnknown_var* pointing =
          KVOMmSpecRelations::GetPointingElements(sketch, IID_KVOIShapeFeatureBody, KVOMmAttributeLink);
      if (!pointing) continue;
      for (int i = 1; i <= pointing->Size(); ++i)
        if (KVOBaseUnknown_var body = KVOZOLTServices((*pointing)[i]).Father(IID_KVOIMechanicalTool))
          refresh.push_back(body);
      delete pointing;
    }
    // Old and new bodies may share an outermost body, and sketches may lead to the same one again.
    // Each body is therefore refreshed once, in the order it was first queued.
    std::vector<KVOBaseUnknown_var> unique;
    for (const auto& body : refresh) AppendUnique(unique, body);
    for (const auto& body : unique) {
      KVOIModelEvents_var events(body.get());
      if (!events) continue;
      // A solid set has its solids refreshed; other bodies are told that the current object
      // changed.
      if (KVOGofSetServices::IsASolidSet(body) == S_OK) {
        KVOWoxModifySolid solids(body, KVOWoxChildrenType1);
        events->Dispatch(solids);
      } else {
        KVOWoxChangeCurrent change(body);
        events->Dispatch(change);
      }
    }
  }

  // Placed outside the mode test, so command availability is announced in mode 4 as well, provided
  // the current object really changed.
  if (KVOCallbackManager* manager = GetDefaultCallbackManager(part))
    manager->DispatchCallbacks(KVOWoxNotifier::CommandAvailability(), nullptr);
  return S_OK;
}

HRESULT KVOMechFeatNotifier::SendCreateEvent() {
  if (EventsModeIs4()) return S_OK;
  KVOBaseUnknown* feature = Feature();
  // The creation names both the feature and its visualisation parent, so without a parent nothing
  // can be sent. In mode 4 the method has already returned S_OK and does not look for one.
  KVOBaseUnknown_var parent = VisuParentOf(feature);
  if (!parent) return E_FAIL;
  KVOCreate creation(feature, parent, 0);
  return SendEvent(creation);
}

HRESULT KVOMechFeatNotifier::SendTopShapeBodyModifyNotif(const KVOBaseUnknown_var& element,
                                                         KVOZukModifyMode mode,
                                                         const KVOBaseUnknown_var& firstInput,
                                                         const KVOBaseUnknown_var& secondInput) {
  if (EventsModeIs4()) return S_OK;
  // The notification goes through the model events of the top shape body, not those of the
  // feature. Either one missing gives E_FAIL.
  KVOBaseUnknown_var top = KVOWoxShapeBodyServices::GetTopShapeBody(Feature(), nullptr);
  KVOIModelEvents_var events(top.get());
  if (!events) return E_FAIL;
  KVOWoxModifyInLinearBody linear(top, element, mode, firstInput, secondInput);
  events->Dispatch(linear);
  return S_OK;
}

HRESULT KVOMechFeatNotifier::RedrawNode() {
  return RedrawOf(Feature());
}

HRESULT KVOMechFeatNotifier::RedrawParentNodes() {
  KVOBaseUnknown* object = GetImpl(1);
  KVOListPtr<KVONavigController>* controllers = KVONavigController::_ControllerList;
  if (!controllers || controllers->Size() == 0) return S_OK;
  // A redraw may open or close a tree: the controllers are taken before any is asked.
  std::vector<KVONavigController*> snapshot;
  for (int i = 1; i <= controllers->Size(); ++i) snapshot.push_back((*controllers)[i]);
  for (KVONavigController* controller : snapshot) {
    if (!controller) continue;
    KVOListValKVOBaseUnknown_var* elements = controller->GetAssociatedElements(object);
    if (!elements) continue;
    for (int i = 1; i <= elements->Size(); ++i) {
      KVOINavigElement_var element((*elements)[i]);
      KVONavigInstance* instance = element ? element->GetAssociatedInstance() : nullptr;
      KVONavigInstance* father = instance ? instance->GetFather() : nullptr;
      // The father's reference is redrawn, since that is the node listing this object. An object
      // shown at the root of a tree has no father instance and is passed over.
      if (father) Redraw(father->GetReference());
    }
    delete elements;
  }
  return S_OK;
}

HRESULT KVOMechFeatNotifier::Connect() {
  KVOBaseUnknown_var parent = VisuParentOf(Feature());
  // A missing parent gives null events too, so both cases end in E_FAIL. The parent then chooses
  // in ConnectTo how to follow this feature, and its answer is not passed back.
  KVOIModelEvents_var events(parent.get());
  if (!events) return E_FAIL;
  events->ConnectTo(GetImpl(1));
  return S_OK;
}

HRESULT KVOMechFeatNotifier::ApplyLayerVisProperty(const KVOIVisProperties* given) {
  KVOIVisProperties_var properties;
  // Properties handed in take precedence; a null argument means those of the feature itself.
  if (given)
    properties = const_cast<KVOIVisProperties*>(given);
  else
    properties = KVOIVisProperties_var(Feature());
  if (!properties) return E_FAIL;
  PutOnLayer(properties, CurrentLayerNumber());
  return S_OK;
}

int KVOMechFeatNotifier::CurrentLayerNumber() {
  KVOLayer* current = KVOLayer::GetCurrentLayer();
  // Without a current layer the element is explicitly put on the "none" layer, rather than left on
  // the one it had.
  return current ? current->GetNumber() : KVOLayerNumber::GetNoneLayerNumber();
}

void KVOMechFeatNotifier::PutOnLayer(KVOIVisProperties* properties, int layer) {
  KVOVisPropertiesValues values;
  values.SetLayer(layer);
  // The KVOVPLayer argument limits the change to the layer, so the other values in the fresh
  // KVOVisPropertiesValues are not meant to be applied.
  properties->SetPropertiesAtt(values, KVOVPLayer, 0, 0, 0);
}

int KVOMechFeatNotifier::AfterInit() {
  KVOILinkableObject_var linkable(Feature());
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  // Every step of this chain may come out null, and then the answer is 0. It is 1 only for a
  // KVOPartDoc that reports itself initialized, so other kinds of document also give 0.
  KVOInit_var init(document);
  auto* partDoc = init ? dynamic_cast<KVOPartDoc*>(init->GetImpl(1)) : nullptr;
  return partDoc && partDoc->IsInitialized() ? 1 : 0;
}
