/*
 * Fills a part's bag with its direct children, its measures and the objects that visualisation
 * providers supply, and keeps it current as constraints and parameters are shown or hidden.
 * BuildRep makes a new bag and CompleteBag adds to one made elsewhere; both go through
 * FillPartBag, with a flag to tell them apart. Notifications that concern annotations or
 * parameters change the bag in place, and the rest go to the base class. Fills can be repeated, so
 * one-time work such as registering a provider or connecting events is remembered in the letter.
 */
#include "KVOMechPartVisu.h"

#include <memory>

#include "KVO3DBagRep.h"
#include "KVOAppendConstraint.h"
#include "KVOBagRepBuilder.h"
#include "KVOCallOnExit.h"
#include "KVOCreateConstraint.h"
#include "KVODocument.h"
#include "KVOGeoFactory.h"
#include "KVOGeoFactoryProtected.h"
#include "KVOGofProviderServices.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOI3DVisuProvider.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIDimGraphicalAnnotation.h"
#include "KVOILinkableObject.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfViewManager.h"
#include "KVOIModelEvents.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIPartDoc.h"
#include "KVOIProviders.h"
#include "KVOIPrtPart.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOIWoxVisuLife.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"
#include "KVOObject.h"
#include "KVOSetRepFeatureId.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxObjectQueries.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOWoxVisu.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_CLASS(KVOMechPartVisu, Implementation, KVOQXVisu)

using namespace KVOWoxObjectQueries;

namespace {
using List = KVOListValKVOBaseUnknown_var;

// A feature that answers this interface is never shown in the part's rep.
const IID kNeverInPartRep = {0xF4A2D390, 0x3DDC, 0x11D3, {0xA9, 0x29, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B}};
// The 2D-layout provider, a type of another library: without it nothing is registered.
const char* const kLayoutProviderType = "KVOW7Mayout_3DVisuProvider";

bool ParameterDisplay() {
  return IsOn(PartInfrastructureSettings(), &KVOIDruPartInfrastructureSettingAtt::GetParameterDisplayMode);
}

// An object that is no dimension style is not refused, whatever the parameter settings say.
bool IsRefusedStyle(KVOBaseUnknown* object) {
  return Answers<KVOIDimDimensionStyle>(object) &&
         !KVOZOLTVisuInternalServices::IsParameterToBeDisplayed(KVOIDimDimensionStyle_var(object));
}

KVODocument* DocumentOf(KVOBaseUnknown* part) {
  KVOILinkableObject_var linkable(part);
  return linkable ? linkable->GetDocument() : nullptr;
}

// All descendants, or only the direct children.
List DescendantsOf(KVOBaseUnknown* part, const char* interfaceName, bool all = true) {
  List out;
  KVOIDescendants_var descendants(part);
  if (!descendants) return out;
  KVOListValKVOISpecObject_var found;
  if (all)
    descendants->GetAllChildren(interfaceName, found);
  else
    descendants->GetDirectChildren(interfaceName, found);
  for (const KVOISpecObject_var& f : found)
    if (f) out.Append(KVOBaseUnknown_var(f.get()));
  return out;
}
}  // namespace

KVOMechPartVisu::KVOMechPartVisu(KVOWoxVisu* envelope, const IID& visuIID) : KVOQXVisu(envelope, visuIID) {
  KVOBaseUnknown* part = GetImpl(0);
  KVOISpecObject_var spec(part);
  KVOIContainer_var container;
  if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
  if (container) {
    List members;
    container->ListMembersHere("KVOIContainer", members);
    // Taken only when there is exactly one inner container. With none or several the field stays
    // null and a fill adds no measures.
    if (members.Size() == 1) _measureContainer = members[1];
  }
  if (KVOIWoxVisuLife_var life(part); life) life->Subscribe(1);
  // Letters for another visualisation interface do not register the layout provider.
  if (visuIID == IID_KVOI3DGeoVisu) _flags |= LayoutProviderPending;
}

KVORep* KVOMechPartVisu::BuildRep() {
  KVOBaseUnknown* part = GetImpl(0);
  // The scale stays 1 when the document, its geometry container or the factory's protected
  // interface is not found.
  float scale = 1.0f;
  if (KVODocument* document = DocumentOf(part)) {
    KVOBaseUnknown_var compound = document->GetCompoundContainer();
    KVOBaseUnknown* geometry = compound ? document->FindContainer("BraskGeom") : nullptr;
    if (KVOGeoFactory_var factory(geometry); factory)
      if (KVOGeoFactoryProtected_var protectedFactory(factory.get()); protectedFactory)
        scale = static_cast<float>(protectedFactory->GetToleranceScale());
  }
  KVOBagRepBuilder builder(GetVisuIID(), scale);
  KVO3DBagRep* bag = builder.GetBag();
  // Nobody holds the new bag yet: a fill that throws must not leave it behind.
  KVOCallOnExit drop([bag] { bag->Destroy(); });
  FillPartBag(builder);
  // The bag is stamped once filled and still under the guard; after the dismissal it belongs to
  // the caller.
  KVOSetRepFeatureId(part, bag);
  drop.Dismiss();
  return bag;
}

void KVOMechPartVisu::CompleteBag(KVO3DBagRep* bag) {
  if (!bag) return;
  // Tells FillPartBag that the bag came from outside. The guard clears the flag on every way out,
  // an exception included, or later builds would leave out the part's ordinary features.
  _flags |= FillingOutside;
  KVOCallOnExit clear([this] { _flags &= ~FillingOutside; });
  KVOBagRepBuilder builder(bag, GetVisuIID());
  FillPartBag(builder);
}

int KVOMechPartVisu::FillPartBag(KVOBagRepBuilder& builder) {
  const int inEdition = IsPartInEdition();
  // The result is ignored, as having no view to restore does not stop the fill.
  RestorePartView();
  const bool parameters = ParameterDisplay();
  List features;
  if (SUCCEEDED(ListPartFeatures(features))) {
    for (const KVOBaseUnknown_var& feature : features) {
      KVOBaseUnknown* f = feature.get();
      if (!KVOISpecObject_var(f) || Answers(f, kNeverInPartRep)) continue;
      // Only a feature that has this interface and reports status 0 is left out; one without the
      // interface goes on to the next tests.
      if (KVOIMechanicalVisu_var visu(f); visu && visu->GetVisuStatus() == 0) continue;
      if (Answers<KVOIDimGraphicalAnnotation>(f)) {
        // An annotation needs the part in edition. The style test counts only while parameter
        // display is on: with it off, an annotation with a refused style is still added.
        if (!inEdition || (parameters && IsRefusedStyle(f))) continue;
      } else if (_flags & FillingOutside) {
        // In a bag from outside only annotations are added from the part's features; measures and
        // provider objects below are added in both cases.
        continue;
      }
      builder.AddChildRep(f);
    }
  }
  if (KVOIContainer_var measures(_measureContainer.get()); measures) {
    List listed;
    measures->ListMembersHere("KVOISiMeasure", listed);
    for (const KVOBaseUnknown_var& measure : listed) builder.AddChildRep(measure.get());
  }
  AddProviderChildren(builder);
  return 1;
}

HRESULT KVOMechPartVisu::ListPartFeatures(List& features) {
  features.RemoveAll();
  KVOIDescendants_var descendants(GetImpl(0));
  if (!descendants) return E_FAIL;
  // The part's own children: what bodies and sets hold is theirs to show, as their current feature
  // allows, and would otherwise be drawn and picked twice, or show through a body that hides it.
  KVOListValKVOISpecObject_var children;
  descendants->GetDirectChildren(nullptr, children);
  // Filtered into a new list: removing from the one walked costs a move of its tail at each removal.
  for (const KVOISpecObject_var& child : children)
    if (child && !child->IsSubTypeOf("PositionedMaterial")) features.Append(KVOBaseUnknown_var(child.get()));
  // An empty list is reported as a failure, which FillPartBag takes as no features before it goes
  // on with measures and providers.
  return features.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT KVOMechPartVisu::RestorePartView() {
  KVOBaseUnknown* part = GetImpl(0);
  KVOIWoxPartMultiViewer_var viewer(part);
  if (!viewer || !viewer->IsViewToRestore()) return E_FAIL;
  // The request is used up here, before the remaining checks, so the next fills do not set the
  // view again over one chosen since.
  viewer->SetViewToRestore(0);
  KVODocument* document = DocumentOf(part);
  if (!document) return E_FAIL;
  KVOUnicodeString view(MfDefault3DView);
  KVOIPartDoc_var partDoc(static_cast<KVOBaseUnknown*>(static_cast<KVOIDocRoots*>(document)));
  // A failure answer means the document is not new, so its view manager may hold a current view. A
  // new document, a missing manager or an empty name leaves the default 3D view.
  if (partDoc && FAILED(partDoc->IsNewDocument())) {
    if (KVOIPrtPart_var prtPart(part); prtPart) {
      KVOIMfViewManager_var manager(prtPart->GetViewManagerHolder().get());
      KVOUnicodeString named;
      if (manager && SUCCEEDED(manager->GetCurrentView(named)) && named.GetLengthInChar() > 0) view = named;
    }
  }
  // Mode 0: the part's view changes without a refresh.
  viewer->SetView(view, 0);
  return S_OK;
}

void KVOMechPartVisu::AddProviderChildren(KVOBagRepBuilder& builder) {
  KVOBaseUnknown* part = GetImpl(0);
  KVODocument* document = DocumentOf(part);
  if (!document) return;
  // Done once per letter. The flag is raised before the call, so a fill started by the activation
  // would not activate again; if the document lacks the interface, the next fill tries again.
  if (!(_flags & CachedVisuTriggered)) {
    if (KVOIPVGVisuAccess_var access(static_cast<KVOBaseUnknown*>(static_cast<KVOIDocRoots*>(document)));
        access) {
      _flags |= CachedVisuTriggered;
      access->ActivatePVGStream();
    }
  }
  KVOIProviders_var providers(static_cast<KVOBaseUnknown*>(static_cast<KVOIDocRoots*>(document)));
  if (!providers) return;
  // The flag is cleared whether or not the layout type could be made, so this is tried once. It
  // stays raised while the document has no provider interface, since the method has returned by
  // then.
  if (_flags & LayoutProviderPending) {
    const KVOBaseUnknown_var layout(new KVOObject(kLayoutProviderType));
    // The document keeps the object, which its interface does not.
    if (KVOI3DVisuProvider_var(layout.get())) providers->AddProvider(IID_KVOI3DVisuProvider, layout.get());
    _flags &= ~LayoutProviderPending;
  }
  List listed;
  KVOGofProviderServices::ListProvidersFromObject(part, IID_KVOI3DVisuProvider, listed);
  // The objects of all providers are gathered before the first is added to the bag.
  List kept;
  for (const KVOBaseUnknown_var& entry : listed) {
    KVOI3DVisuProvider_var provider(entry.get());
    if (!provider) continue;
    List* shown = nullptr;
    provider->GetChildren(this, &shown);
    // The provider hands over the list, which is freed here; a provider that gives none is passed
    // over.
    std::unique_ptr<List> owned(shown);
    if (!owned) continue;
    for (const KVOBaseUnknown_var& object : *owned)
      if (KVOI3DGeoVisu_var(object.get())) kept.Append(object);
  }
  KVOIModelEvents_var events(part);
  for (const KVOBaseUnknown_var& object : kept) {
    // An object the builder did not add gets no event connection.
    if (!builder.AddChildRep(object.get()) || !events) continue;
    // Every fill reaches the providers again: the part's events are connected to each object once.
    std::erase_if(_connected, [](const KVOBaseUnknown_WR& c) { return c.IsNull(); });
    // Entries of dead objects have just been dropped, so the raw comparison below meets live ones
    // only. If an object comes back in a second fill, its identity is found and ConnectTo is not
    // called again.
    KVOBaseUnknown* identity = KVOIdentityOf(object.get());
    bool connected = false;
    for (const KVOBaseUnknown_WR& c : _connected) connected = connected || c.Raw() == identity;
    if (connected) continue;
    events->ConnectTo(object.get());
    _connected.emplace_back(identity);
  }
}

// The tests run from the particular to the general: a branch that handles the notification returns
// 1, and what is left reaches the base.
int KVOMechPartVisu::ModifyRep(const KVONotification& notification) {
  auto* entity = dynamic_cast<const KVOModelEntityNotification*>(&notification);
  KVOBaseUnknown* part = GetImpl(0);
  // Exactly the platform's modification: its subclasses are the refreshes of particular changes.
  if (notification.GetMetaObject() == KVOModify::MetaObject() && entity && Same(entity->GetObject(), part)) {
    // A change of the part itself resets the auxiliary bags of the tools at any depth. It does not
    // return here, so the base still handles the modification.
    for (const KVOBaseUnknown_var& set : DescendantsOf(part, "KVOIHYXTool")) {
      if (KVOGofSetServices::IsAnOGS(set.get(), 0) == S_OK) continue;
      auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(VisuOf(set.get(), GetVisuIID()));
      KVOQXVisu* letter = envelope ? envelope->GetLetter() : nullptr;
      // The exact letter class is checked before the static cast, as a tool's envelope may hold
      // another kind of letter.
      if (letter && letter->IsAKindOf(KVOMechToolVisu::MetaObject()))
        static_cast<KVOMechToolVisu*>(letter)->ResetAuxiliaryBags(1);
    }
  }
  if (auto* n = dynamic_cast<const KVOCreateConstraint*>(&notification)) {
    // One new constraint is added to the rep already held, without refilling the bag.
    KVOBagRepBuilder builder(dynamic_cast<KVO3DBagRep*>(GetHeldRep()), GetVisuIID());
    builder.AddChildRep(n->GetChild());
    return 1;
  }
  if (auto* n = dynamic_cast<const KVOAppendConstraint*>(&notification)) {
    // Bit 0 of the mode decides for all the part's annotations at once: mode 3 adds them, mode 2
    // removes them.
    ApplyToAnnotations(
        dynamic_cast<KVO3DBagRep*>(GiveRep()), this,
        (n->GetConstraintMode() & 1) ? &KVOBagRepBuilder::AddChildRep : &KVOBagRepBuilder::RemoveChildRep);
    return 1;
  }
  if (auto* n = dynamic_cast<const KVOWoxDisplayParameter*>(&notification)) {
    // A parameter notification for another object falls through to the base.
    if (Same(n->GetObject(), part)) {
      // Only display mode 1 adds; another value, such as 0 or 2, removes.
      ApplyToChildren(
          dynamic_cast<KVO3DBagRep*>(GetHeldRep()), n->GetParameter().get(),
          n->GetDisplayMode() == 1 ? &KVOBagRepBuilder::AddChildRep : &KVOBagRepBuilder::RemoveChildRep);
      return 1;
    }
  }
  return KVOQXVisu::ModifyRep(notification);
}

// Applies one builder method, add or remove, to each of the part's direct annotations. Without a
// bag there is nothing to update.
void KVOMechPartVisu::ApplyToAnnotations(KVO3DBagRep* bag, KVOQXVisu* letter, BuilderFunction function) {
  if (!bag || !letter || !function) return;
  KVOBagRepBuilder builder(bag, IID_KVOI3DGeoVisu);
  // The part's own, as a fill shows them: those below its bodies and sets are theirs to show.
  const List annotations = DescendantsOf(GetImpl(0), "KVOIDimGraphicalAnnotation", false);
  // The setting is read only for an addition that has annotations to add. Removal ignores styles,
  // so an annotation added while parameter display was off can still be taken out after it is
  // switched on.
  const bool parameters =
      annotations.Size() > 0 && function == &KVOBagRepBuilder::AddChildRep && ParameterDisplay();
  for (const KVOBaseUnknown_var& annotation : annotations) {
    if (parameters && IsRefusedStyle(annotation.get())) continue;
    (builder.*function)(annotation.get());
  }
}
