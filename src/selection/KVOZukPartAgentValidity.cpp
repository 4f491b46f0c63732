// Whether a pick may be an input of the feature under edit: not built after it (future geometry), not
// absorbed before it (no longer drawn), and not aggregated when the settings refuse aggregated elements.
#include "KVODocument.h"
#include "KVOGofAbsorptionServices.h"
#include "KVOGofErrors.h"
#include "KVOGofOrderingServices.h"
#include "KVOGofSetServices.h"
#include "KVOIAlias.h"
#include "KVOIBRepAccess.h"
#include "KVOIContainer.h"
#include "KVOIDruContextualManager.h"
#include "KVOIDruOrderedLink.h"
#include "KVOILinkableObject.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfLoadMode.h"
#include "KVOIObjectToContainer.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOMsgCatalog.h"
#include "KVOSelectionInternals.h"
#include "KVOUILevelManager.h"
#include "KVOZukPartAgent.h"

namespace {
const char* const kCatalog = "OstrelError";
constexpr int kEditLoadMode = 3;

KVOUnicodeString AliasOf(KVOBaseUnknown* object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias() : KVOUnicodeString();
}

// 1 when the object says it is contextual.
bool IsContextual(KVOBaseUnknown* object) {
  KVOIDruContextualManager_var manager(object);
  return manager && manager->IsContextual() == 1;
}

// The part of the part container that holds the object.
KVOISpecObject_var PartHolding(KVOBaseUnknown* object) {
  KVOHandle<KVOIContainer> container;
  if (KVOISpecObject_var spec(object); spec)
    container.Attach(spec->GetFeatContainer());  // handed over with one reference
  else if (KVOIObjectToContainer_var toContainer(object); toContainer)
    container.Attach(toContainer->GetContainer());  // handed over with one reference
  KVOIPrtContainer_var parts(container.get());
  return parts ? parts->GetPart() : KVOISpecObject_var();
}
}  // namespace

// Returns 0 when allowed, 1 with a message when refused, and an error code when a query fails. A
// pick that cannot be compared, because it lies in another document, outside a part or in a
// document not loaded for edit, is allowed. The tests share one result, so the absorption test can
// replace the verdict and message of the order test.
HRESULT KVOZukPartAgent::IsSelectionValid(KVOPathElement* path, const KVOBaseUnknown_var& edited,
                                          const KVOUnicodeString& attribute, KVOUnicodeString& message,
                                          const KVOBaseUnknown_var& current,
                                          KVODruRelativePosition position) {
  if (!path) return KVOGofErrors::RegisterFailure();
  message = KVOUnicodeString();
  // The current feature, when given, sets the place in the order; the edited one still decides
  // about ordered links and the name in the message.
  KVOBaseUnknown_var reference = current ? current : edited;
  bool derived = false;
  // With a current feature, position 0 is worked out: 2 when that feature is a set, 4 when not.
  // The second case is recorded in derived, so that a 4 passed by the caller can be told apart
  // from it below.
  if (current && position == 0) {
    position = KVOGofSetServices::IsASet(current.get()) == S_OK ? 2 : 4;
    derived = position == 4;
  }
  KVOILinkableObject_var referenceLink(reference.get());
  if (!referenceLink) return KVOGofErrors::RegisterFailure();
  KVOILinkableObject_var pathLink = KVOSelection::FindOnPath<KVOILinkableObject>(path);
  if (!pathLink) return KVOGofErrors::RegisterCode(S_OK);

  KVODocument* document = referenceLink->GetDocument();
  KVOIMfLoadMode_var loadMode(document ? static_cast<KVOBaseUnknown*>(document) : nullptr);
  if (!document || document != pathLink->GetDocument() || !loadMode ||
      loadMode->GetLoadMode() != kEditLoadMode)
    return KVOGofErrors::RegisterCode(S_OK);

  KVOISpecObject_var referencePart = PartHolding(reference.get());
  KVOIPrtPart_var part(referencePart.get());
  if (!part || !KVOSelection::FindOnPath<KVOIPrtPart>(path)) return KVOGofErrors::RegisterCode(S_OK);

  KVOBaseUnknown_var selected;
  // For a B-Rep pick the feature stands in for the cell when its IsASolid fails; otherwise, or
  // without that interface, the leaf itself is compared.
  if (KVOIBRepAccess_var access = KVOSelection::FindOnPath<KVOIBRepAccess>(path); access) {
    KVOISpecObject_var feature = access->GetFeature();
    KVOIMf3DBehavior_var behavior(feature.get());
    selected = behavior && FAILED(behavior->IsASolid()) ? KVOBaseUnknown_var(feature.get())
                                                        : KVOBaseUnknown_var(path->GetLeafElement());
  } else {
    selected = KVOBaseUnknown_var(KVOSelection::FindOnPath<KVOISpecObject>(path).get());
  }

  HRESULT result = S_OK;
  // A contextual pick skips both the order and the absorption test. When the edited feature is
  // contextual, the part's current feature becomes the reference instead.
  if (!IsContextual(selected.get())) {
    if (IsContextual(edited.get())) reference = KVOBaseUnknown_var(part->GetCurrentFeature().get());
    int order = 0;
    if (SUCCEEDED(KVOGofOrderingServices::ComparePosition(selected.get(), reference.get(), order))) {
      // A positive order puts the pick after the reference. Order 0 passes with position 0, 2 or 4
      // but is refused with position 1.
      if (order > 0 || (order == 0 && position == 1)) {
        const KVOUnicodeString name = AliasOf(edited ? edited.get() : reference.get());
        message = KVOMsgCatalog::BuildMessage(kCatalog, "MfErrSelFutureGeometry", &name, 1);
        result = 1;
      }
      KVOIDruOrderedLink_var ordered(edited.get());
      // Absorption is left untested only when the edited feature knows ordered links and this
      // attribute is not one of them.
      if (!ordered || ordered->IsOrderedLink(attribute.CastToCharPtr()) == 1) {
        // An edited feature without a current one gives 0, and no edited feature gives 1. With
        // both, position 2 or a derived 4 gives 1, while a 4 passed by the caller gives 0.
        const int flag = edited && (!current || (position != 2 && !derived)) ? 0 : 1;
        KVOBaseUnknown_var absorber;
        const HRESULT absorbed =
            KVOGofAbsorptionServices::IsAbsorbedBefore(selected.get(), reference.get(), flag, absorber);
        // S_FALSE is the plain no. S_OK without an absorber is treated like a failed query and
        // gives E_FAIL.
        if (absorbed == S_OK && absorber) {
          const KVOUnicodeString name = AliasOf(absorber.get());
          message = KVOMsgCatalog::BuildMessage(kCatalog, "MfErrSelNotDrawnGeometry", &name, 1);
          result = 1;
        } else if (absorbed != S_FALSE) {
          result = E_FAIL;
        }
      }
    }
  }

  // Tested last and only on a pick that has passed so far, so an earlier refusal keeps its
  // message.
  if (result == S_OK && KVOUILevelManager::AggregatedSelection()) {
    KVOIDruPartInfrastructureSettingAtt_var settings = KVOSelection::PartInfrastructureSettings();
    if (!settings) return KVOGofErrors::RegisterCode(S_OK);
    // Preset to allowed, so a call that writes nothing does not refuse the pick; its return code
    // still becomes the result.
    unsigned char aggregatedAllowed = 1;
    result = settings->GetAggregatedElementSelection(aggregatedAllowed);
    KVOIDruContextualManager_var manager(selected.get());
    if (aggregatedAllowed == 0 && manager) {
      int aggregated = 0;
      if (FAILED(manager->IsAggregated(aggregated))) {
        result = E_FAIL;
      } else if (aggregated) {
        message = KVOMsgCatalog::BuildMessage(kCatalog, "MfErrSelAggreagatedFeature");
        result = 1;
      }
    }
  }
  return KVOGofErrors::RegisterCode(result);
}
