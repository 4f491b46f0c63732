/*
 * Reads, sets and resets the colour and opacity of one selected face, whose values live elsewhere:
 * on a colour feature made for the face, on the feature that owns it, or on the modeler's nodes. A
 * read goes through these sources until one gives a real value. A set gets its colour feature
 * created when none is found, and a reset removes that feature once it is empty. Temporary and
 * forced colours take another path, through the envelope of the face's owner, and then send
 * events. The colour feature and the node flag outlive a call, so one call can affect the next.
 */
#include "KVOESelectObjVisProperties.h"

#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOCleaner.h"
#include "KVOColorFeatures.h"
#include "KVODocument.h"
#include "KVOEMechFeatVisProperties.h"
#include "KVOError.h"
#include "KVOGofActivityServices.h"
#include "KVOGofBRepAttributeServices.h"
#include "KVOGofColorOnNodeServices.h"
#include "KVOGofVisPropServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIContainer.h"
#include "KVOIDruTemporaryVisProperties.h"
#include "KVOIFaceForceColor.h"
#include "KVOILinkableObject.h"
#include "KVOIMf3DBehavior.h"
#include "KVOIMfBRep.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtVisPropManager.h"
#include "KVOIRSur.h"
#include "KVOIVisuRepresentative.h"
#include "KVOMfBRepServices.h"
#include "KVOMfGNServices.h"
#include "KVOMfProceduralServices.h"
#include "KVOMfViewDefs.h"
#include "KVOMfVisuModes.h"
#include "KVOModifyVisProperties.h"
#include "KVOPathElement.h"
#include "KVOSOVisuEvents.h"
#include "KVOWoxGeomVisuAbstract.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOESelectObjVisProperties, DataExtension, KVOExtIVisProperties, "KVORSurImpl")
KVO_BOA(KVOIVisProperties, KVOESelectObjVisProperties)
KVO_TIE_IF(KVOIDruTemporaryVisProperties, KVOESelectObjVisProperties, BrpObjectTemporaryVisPropertiesPrecond)
KVO_TIE_IF(KVOIFaceForceColor, KVOESelectObjVisProperties, BrpObjectFaceForceColorPrecond)

int BrpObjectTemporaryVisPropertiesPrecond(KVOBaseUnknown* object, const IID* iid) {
  // The interface is granted object by object: a null or different iid gives 0, and so does an
  // object that does not answer KVOIRSur.
  if (!iid || !(*iid == IID_KVOIDruTemporaryVisProperties)) return 0;
  return KVOWoxObjectQueries::Answers<KVOIRSur>(object) ? 1 : 0;
}

int BrpObjectFaceForceColorPrecond(KVOBaseUnknown* object, const IID* iid) {
  if (!iid || !(*iid == IID_KVOIFaceForceColor)) return 0;
  return KVOWoxObjectQueries::Answers<KVOIRSur>(object) ? 1 : 0;
}

KVOESelectObjVisProperties::KVOESelectObjVisProperties()
    : _ownerState(OwnerUnresolved), _ownerIsColorFeature(0), _nodeColorFound(0) {}

HRESULT KVOESelectObjVisProperties::FillRecord(KVOGofVisPropOwner& record) {
  KVOIBRepAccess_var access(Face());
  if (!access) return E_FAIL;
  return KVOZOLTVisuInternalServices::GetFeatureForVisProperties(access, record, 1, 0);
}

HRESULT KVOESelectObjVisProperties::IsGeomTypeDefined(int& geomType) {
  // The owner is looked up on the first call only. The outcome is kept in _ownerState, failure
  // included, and any result other than S_OK counts as no owner.
  if (_ownerState == OwnerUnresolved) {
    KVOGofVisPropOwner record;
    _ownerState = FillRecord(record) == S_OK ? OwnerFound : OwnerNone;
  }
  if (_ownerState == OwnerNone) return E_FAIL;
  return geomType == KVOVPGlobalType || geomType == KVOVPMesh ? S_OK : E_FAIL;
}

HRESULT KVOESelectObjVisProperties::GetSubTypeFromPath(KVOPathElement&, KVOVisPropertyType type,
                                                       int& geomType, unsigned& index) {
  index = 0;
  if (type != KVOVPColor && type != KVOVPOpacity) return E_FAIL;
  geomType = KVOVPMesh;
  return S_OK;
}

HRESULT KVOESelectObjVisProperties::GetStandardProperties(KVOVisPropertiesValues& values,
                                                          KVOVisPropertyType type, int geomType) {
  return KVOExtIVisProperties::GetStandardProperties(values, type, geomType);
}

// The owner type in the record decides where to look. With KVOGofFaceAndGlobalOwners the
// aggregated features are searched, and sameConnexity picks the narrower search; otherwise the
// search runs under the record's face owner and the flag has no effect. Null means no colour
// feature.
KVOISpecObject_var KVOESelectObjVisProperties::FindColorFeature(const KVOGofVisPropOwner& record,
                                                                bool sameConnexity) {
  KVOIRSur_var face(Face());
  if (!face) return NULL_var;
  if (record.GetOwnerType() == KVOGofFaceAndGlobalOwners)
    return sameConnexity ? KVOGofVisPropServices::FindInAgregatedWithSameConnexity(face)
                         : KVOGofVisPropServices::FindInAllAgregated(face);
  KVOISpecObject_var found;
  KVOFlushingErrors(
      [&] { found = KVOColorFeatures::FindUnder(record.GetOwnerForFaceVisProperties().get(), face); });
  return found;
}

// Fills _colorFeature for a set (create true) or a reset (create false). A feature already held is
// kept without a new search, and when the record or the face cannot be had the member stays null,
// which callers must check.
void KVOESelectObjVisProperties::ResolveColorFeature(bool create) {
  if (!_colorFeature.IsNull()) return;
  KVOGofVisPropOwner record;
  KVOIRSur_var face(Face());
  if (FAILED(FillRecord(record)) || !face) return;
  KVOISpecObject_var found;
  // A search that creates nothing always looks: a colour feature made before a reload, or through
  // another selection object of the face, must still be found to be reset.
  if (KVOMfVisuModes::CheckForDuplicates() || !create) found = FindColorFeature(record, true);
  // When creating with CheckForDuplicates() off, no search was made, so found is null here and a
  // new feature is made.
  if (!found && create) {
    KVOBaseUnknown* father = record.GetOwnerType() == KVOGofShapeOwner
                                 ? static_cast<KVOBaseUnknown*>(record.GetOwnerForFaceVisProperties().get())
                                 : nullptr;
    KVOGofVisPropServices::CreateFtrBRepForColor(face, found, father);
  }
  if (found) _colorFeature = found.get();
}

// Returns the vis properties of the object in charge with one reference for the caller, or null. A
// read takes the colour feature already held, then one found for the face, then the record's
// global owner; it does not store what it finds in _colorFeature. A set accepts only the colour
// feature and creates it if needed. Any other action gets null.
KVOIVisProperties* KVOESelectObjVisProperties::ResolveOwner(int action, const KVOGofVisPropOwner* record) {
  _ownerIsColorFeature = 0;
  KVOBaseUnknown_var candidate;
  if (action == KVOVPRead) {
    candidate = _colorFeature.Get();
    if (candidate) {
      _ownerIsColorFeature = 1;
    } else {
      // Declared outside the test below because record may point to it until the global owner has
      // been read.
      KVOGofVisPropOwner filled;
      if (!record) {
        if (FAILED(FillRecord(filled))) return nullptr;
        record = &filled;
      }
      if (KVOISpecObject_var found = FindColorFeature(*record, false)) {
        candidate = found.get();
        _ownerIsColorFeature = 1;
      } else {
        candidate = record->GetOwnerForGlobalVisProperties().get();
      }
    }
  } else if (action == KVOVPSet) {
    ResolveColorFeature(true);
    candidate = _colorFeature.Get();
  }
  KVOIVisProperties_var owner(candidate.get());
  return owner ? owner.Detach() : nullptr;
}

KVOIVisPropertiesAbstract* KVOESelectObjVisProperties::GetPropertyOwner(int action, int, unsigned) {
  // A value just read from the nodes belongs to no owner object, so none is named. This depends on
  // the last read, which sets or clears the flag.
  if (_nodeColorFound && action == KVOVPRead) return nullptr;
  return ResolveOwner(action, nullptr);
}

// Tells a value that was really set from a default. Null properties, a type other than colour,
// opacity or all, and a failed standard lookup all count as no difference, which makes
// ReadProperties ignore the node value.
bool KVOESelectObjVisProperties::DiffersFromStandard(KVOVisPropertyType type, KVOIVisProperties* properties,
                                                     const KVOVisPropertiesValues& values) {
  if (!properties || (type != KVOVPColor && type != KVOVPOpacity && type != KVOVPAllPropertyType))
    return false;
  KVOVisPropertiesValues standard;
  if (FAILED(properties->GetStandardProperties(standard, type, KVOVPMesh))) return false;
  return KVOColorFeatures::Differs(values, standard, type);
}

// Reads the value from the face's own node. An active master feature supplies the scope to read
// in; with an inactive one the scope that created the node is used instead.
HRESULT KVOESelectObjVisProperties::ReadNodeColor(KVOVisPropertiesValues& values, KVOVisPropertyType type) {
  KVOIBRepAccess_var access(Face());
  KVOBaseUnknown_var node;
  KVOISpecObject_var feature;
  if (access)
    KVOFlushingErrors([&] {
      node = access->GetNode();
      feature = access->GetFeature();
    });
  KVOBrpObject* brp = KVOBrpObject::From(node.get());
  if (!brp || !feature) return E_FAIL;
  KVOISpecObject_var master = KVOMfProceduralServices::GetMasterFeature(feature.get(), 0);
  int active = 0;
  KVOGofActivityServices::ActivityStatus(master.get(), active);
  KVOClassHandle<KVOBrpScope> scope;
  if (active != 0)
    KVOFlushingErrors([&] { scope = KVOMfGNServices::GetScope(master.get(), nullptr, 0); });
  else
    scope = brp->GetCreatingScope();
  HRESULT hr = KVOGofColorOnNodeServices::GetColorOnNode(node.get(), scope.get(), values);
  // Colour and opacity carry separate priorities. Only kColorOnFace raises the flag; with another
  // priority the value is still returned, but GetPropertyOwner goes on to name an owner.
  const int priority = type == KVOVPOpacity ? brp->GetOpacityPriority() : brp->GetColorPriority();
  if (hr == S_OK && priority == KVOBrpObject::kColorOnFace) _nodeColorFound = 1;
  return hr;
}

HRESULT KVOESelectObjVisProperties::GetPropertiesAtt(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                     int geomType, unsigned index, int mode) {
  return ReadProperties(values, type, geomType, index, mode, nullptr);
}

// The order of the steps decides which value wins. With COLORS_ON_NODES on, the node's answer for
// colour or opacity is final, even a failure. Otherwise the colour feature comes first, then the
// nodes of the owning feature, then the owner itself with its fallbacks. The record is optional
// and spares a lookup when the caller already has one.
HRESULT KVOESelectObjVisProperties::ReadProperties(KVOVisPropertiesValues& values, KVOVisPropertyType type,
                                                   int geomType, unsigned index, int mode,
                                                   const KVOGofVisPropOwner* record) {
  // A flag left from an earlier read would make GetPropertyOwner return null for a value that now
  // comes from an owner.
  _nodeColorFound = 0;
  // A copy is passed because IsGeomTypeDefined takes its argument by reference and geomType is
  // still needed further down.
  int defined = geomType;
  if (KVOGofColorOnNodeServices::COLORS_ON_NODES() && (type == KVOVPColor || type == KVOVPOpacity) &&
      SUCCEEDED(IsGeomTypeDefined(defined)))
    return ReadNodeColor(values, type);

  KVOIVisProperties_var owner;
  // Attach takes over the reference that ResolveOwner hands out; a plain assignment would add
  // another and leak the first.
  owner.Attach(ResolveOwner(KVOVPRead, record));
  if (!owner) return E_FAIL;
  HRESULT hr = E_FAIL;
  if (_ownerIsColorFeature) {
    // The local read ignores owners, so a colour feature with no value of its own does not pass
    // off an inherited one as its own.
    if (auto* colour = KVOImplAs<KVOEMechFeatVisProperties>(owner.get()))
      hr = colour->GetLocalPropertiesAtt(values, type, geomType, index, mode);
    if (hr == S_OK) return S_OK;
    // Nothing of its own on the colour feature: the feature that owns the face answers.
    KVOGofVisPropOwner filled;
    // Any record ResolveOwner filled was local to that call, so it is filled again here unless the
    // caller supplied one.
    if (!record) {
      if (FAILED(FillRecord(filled))) return E_FAIL;
      record = &filled;
    }
    // From here on owner is the feature that owns the face, as it already is when no colour
    // feature was found.
    owner = record->GetOwnerForGlobalVisProperties().get();
    if (!owner) return E_FAIL;
  }
  KVOISpecObject_var feature(owner.get());
  KVOClassHandle<KVOBrpScope> scope;
  KVOFlushingErrors([&] { scope = KVOMfGNServices::GetScope(feature.get(), nullptr, 0); });
  defined = geomType;
  // Node values are asked for only when the feature's scope says it has visual properties.
  if (scope && scope->HasVisualProperty() && SUCCEEDED(IsGeomTypeDefined(defined))) {
    hr = KVOGofVisPropServices::GetVisPropertiesFromNodes(Face(), feature.get(), values);
    if (SUCCEEDED(hr)) {
      _nodeColorFound = 1;
      // A node colour equal to the standard one does not count as set. If the nodes give exactly
      // the standard colour, DiffersFromStandard is false, the flag drops back to 0 and hr becomes
      // E_FAIL, so the read goes on to the owner below.
      if (!DiffersFromStandard(type, owner, values)) {
        _nodeColorFound = 0;
        hr = E_FAIL;
      }
    }
  }
  // A standard value is not accepted as the answer yet, since a later source may hold one that was
  // really set.
  if (SUCCEEDED(hr) && hr != KVO_VIS_STANDARD_VALUE_ONLY) return hr;

  // For a simplified face this answer is final, and the owner is not asked.
  if (SUCCEEDED(KVOGofVisPropServices::IsASimplifiedFace(Face())))
    return KVOGofVisPropServices::GetColorOnSimplif(feature.get(), Face(), type, geomType, values);
  // KVO_VIS_STANDARD_VALUE_ONLY from the owner opens two fallbacks: a solid's transformation
  // feature, then the B-Rep for a covering. Each runs only while hr still has that code, so a real
  // colour found by the first is not overwritten by the second. If neither applies, the caller
  // receives the standard-only code.
  hr = owner->GetPropertiesAtt(values, type, geomType, index, mode);
  KVOIMf3DBehavior_var behaviour(feature.get());
  if (hr == KVO_VIS_STANDARD_VALUE_ONLY && behaviour && SUCCEEDED(behaviour->IsASolid()) &&
      KVOGofVisPropServices::IsATransformationFeature(feature.get()))
    hr =
        KVOGofVisPropServices::GetColorOnTransformationFeature(feature.get(), Face(), type, geomType, values);
  KVOBaseUnknown_var covering;
  if (hr == KVO_VIS_STANDARD_VALUE_ONLY &&
      SUCCEEDED(KVOGofVisPropServices::GetBRepForCovering(Face(), covering)))
    if (KVOIVisProperties_var coveringProperties{covering.get()})
      hr = coveringProperties->GetPropertiesAtt(values, type, geomType, 0, 0);
  return hr;
}

// Outside a transaction the value is taken off the colour feature and off the node of a datum. An
// open transaction only records the request, and only for colour; opacity and the other types are
// reset at once.
HRESULT KVOESelectObjVisProperties::ResetPropertiesAtt(KVOVisPropertyType type, int geomType, unsigned index,
                                                       int mode) {
  KVOBaseUnknown* face = Face();
  if (KVOIBRepAccess_var(face) && type == KVOVPColor) {
    KVOILinkableObject_var part(KVOMfBRepServices::GetPart(face).get());
    KVOIPrtVisPropManager_var manager(part ? static_cast<KVOBaseUnknown*>(part->GetDocument()) : nullptr);
    // Here 0 means that a transaction is open, not false.
    if (manager && manager->IsInTransaction() == 0) {
      // Inside a graphic-property transaction the colour comes off with the others at its end.
      manager->SetFaceAction(2);
      manager->AddFaceColor(KVOBaseUnknown_var(face), KVOVisPropertiesValues());
      return S_OK;
    }
  }
  // Both removals are tried whatever the first one gives, and one success is enough. A datum face
  // with no colour feature gives E_FAIL here and S_OK on the next line, so the caller gets S_OK.
  const HRESULT colourFeature = ResetColorFeatureProperty(type, geomType, index, mode);
  const HRESULT datum = KVOGofBRepAttributeServices::RemoveColorOnNodeIfFeatureIsADatum(face, nullptr, type);
  return datum == S_OK || SUCCEEDED(colourFeature) ? S_OK : E_FAIL;
}

HRESULT KVOESelectObjVisProperties::ResetColorFeatureProperty(KVOVisPropertyType type, int geomType,
                                                              unsigned index, int mode) {
  if (geomType != KVOVPMesh) return E_FAIL;
  // Passing false keeps a reset from creating a feature merely to empty it.
  ResolveColorFeature(false);
  KVOBaseUnknown_var feature = _colorFeature.Get();
  if (!feature) return E_FAIL;
  // The nodes are cleared while the feature still exists, because the steps below may remove it.
  if (KVOGofColorOnNodeServices::COLORS_ON_NODES() && KVOIMfBRep_var(feature.get()) &&
      KVOColorFeatures::IsColorFeature(feature.get()) &&
      (type == KVOVPColor || type == KVOVPOpacity || type == KVOVPAllPropertyType))
    KVOGofColorOnNodeServices::ResetColorOnBRepFeatureNodes(feature.get(), type);
  KVOIVisProperties_var properties(feature.get());
  if (!properties) return S_OK;
  const HRESULT hr = properties->ResetPropertiesAtt(type, KVOVPMesh, index, mode);
  // 1 is a success code too, so SUCCEEDED could not tell it from S_OK, which leaves the feature in
  // place.
  if (hr != 1) return hr;
  // The colour feature holds nothing any more: it goes.
  _colorFeature = nullptr;
  // The local variable still holds the feature, so clearing the member first does not lose it.
  return FAILED(KVOColorFeatures::Remove(feature.get())) ? E_FAIL : hr;
}

// Gathers what adding or removing a shown value needs, each step building on the one before: the
// record gives the owner, the owner its envelope, and the face its feature and name. On failure
// the structure may be only partly filled, so callers leave at once.
HRESULT KVOESelectObjVisProperties::Prepare(Shown& shown) {
  KVOIBRepAccess_var access(Face());
  if (!access || FAILED(KVOZOLTVisuInternalServices::GetFeatureForVisProperties(access, shown.record, 1, 1)))
    return E_FAIL;
  shown.owner = shown.record.GetOwnerForFaceVisProperties().get();
  KVOI3DGeoVisu_var visu(shown.owner.get());
  shown.envelope = KVOImplAs<KVOWoxGeomVisuAbstract>(visu.get());
  if (!shown.envelope) return E_FAIL;
  KVOFlushingErrors([&] { shown.feature = access->GetFeature(); });
  if (!shown.feature) return E_FAIL;
  shown.name = KVOUnicodeString(access->GetFaceName(1).c_str());
  return S_OK;
}

// Shared by temporary and forced colours. The events go out only after the envelope has accepted
// the face, so receivers are not told of a value that was refused.
HRESULT KVOESelectObjVisProperties::SetShownValue(KVOVisPropertiesValues& values, KVOVisPropertyType type) {
  Shown shown;
  if (FAILED(Prepare(shown)) ||
      FAILED(shown.envelope->AddFaceForTemporaryVisProperties(shown.name, shown.feature, values, type)))
    return E_FAIL;
  NotifyFaces(shown.owner.get(), values, type);
  return S_OK;
}

// Whatever notifyOnly says, the face is first taken off the envelope. The flag only chooses the
// message: true sends one temporary-colour event for the owner, false reads the face's value back
// and sends it for the face's cells.
HRESULT KVOESelectObjVisProperties::ResetShownValue(bool notifyOnly) {
  Shown shown;
  KVOVisPropertyType type = KVOVPAllPropertyType;
  if (FAILED(Prepare(shown)) ||
      FAILED(shown.envelope->RemoveFaceForTemporaryVisProperties(shown.name, shown.feature, type)))
    return E_FAIL;
  if (notifyOnly) {
    if (KVOIModelEvents_var events{shown.owner.get()}) {
      KVOClassHandle<KVOWoxModifyTemporaryColor> change(new KVOWoxModifyTemporaryColor(shown.owner.get()));
      events->Dispatch(*change.get());
    }
    return S_OK;
  }
  // The face shows its own value again.
  KVOVisPropertiesValues values;
  // Reusing the record from Prepare avoids a second owner lookup if the read has to go past the
  // colour feature already held.
  ReadProperties(values, type, KVOVPMesh, 0, 0, &shown.record);
  NotifyFaces(shown.owner.get(), values, type);
  return S_OK;
}

HRESULT KVOESelectObjVisProperties::SetTemporaryVisProperties(KVOVisPropertiesValues* values,
                                                              KVOVisPropertyType type, int geomType) {
  // The geometry type is only checked, not passed on, since the change events are always built for
  // KVOVPMesh.
  if (!values || (geomType != KVOVPGlobalType && geomType != KVOVPMesh)) return E_FAIL;
  return SetShownValue(*values, type);
}

HRESULT KVOESelectObjVisProperties::ResetTemporaryVisProperties(unsigned char notifyOnly) {
  return ResetShownValue(notifyOnly != 0);
}

void KVOESelectObjVisProperties::SetForcedColor(unsigned red, unsigned green, unsigned blue) {
  KVOVisPropertiesValues values;
  values.SetColor(red, green, blue, 0);
  SetShownValue(values, KVOVPColor);
}

// Only mode 1 limits the reset to the owner's event; any other value also has the face's own value
// read back and sent.
void KVOESelectObjVisProperties::ResetForcedColor(int mode) {
  ResetShownValue(mode == 1);
}

// Sends the value for each cell of the face to the part's event receivers. The owner's
// representative gives the shown object and its body; the object's container leads to the part
// that dispatches, and the body yields the cells. If a link in this chain is missing, nothing is
// sent.
void KVOESelectObjVisProperties::NotifyFaces(KVOBaseUnknown* owner, const KVOVisPropertiesValues& values,
                                             KVOVisPropertyType type) {
  KVOIVisuRepresentative_var representative(owner);
  KVOBaseUnknown *shownRaw = nullptr, *bodyRaw = nullptr;
  if (!representative ||
      FAILED(representative->GetRepresentative(&shownRaw, &bodyRaw, KVOUnicodeString(MfUnsetView))))
    return;
  KVOBaseUnknown_var shown, body;
  shown.Attach(shownRaw);  // both handed over with a reference
  body.Attach(bodyRaw);
  if (!shown || !body) return;
  KVOISpecObject_var spec(shown.get());
  KVOBaseUnknown_var container;
  if (spec) container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var partContainer(container.get());
  KVOISpecObject_var part = partContainer ? partContainer->GetPart() : NULL_var;
  KVOIModelEvents_var events(part.get());
  if (!events) return;
  KVOIBRepAccess_var access(Face());
  KVOListValKVOBaseUnknown_var cells;
  if (access) KVOFlushingErrors([&] { access->GetCellsInBody(body.get(), 5, cells); });
  std::vector<KVOClassHandle<KVOModifyVisProperties>> changes;
  // The cell list is counted from 1 up to and including Size(), unlike the vector, whose first
  // change is at index 0.
  for (int i = 1; i <= cells.Size(); ++i)
    changes.emplace_back(
        new KVOModifyVisProperties(body.get(), KVOPathElement(cells[i].get()), KVOVPMesh, type, values));
  // A single change needs no group. A face with three cells in the body gives three changes, which
  // are put into one KVOSOVisuEvents and sent by one Dispatch.
  if (changes.size() == 1) {
    events->Dispatch(*changes[0].get());
    return;
  }
  // A face with no cell in this body sends nothing, not even an empty group.
  if (changes.empty()) return;
  KVOClassHandle<KVOSOVisuEvents> group(new KVOSOVisuEvents);
  for (const auto& change : changes) group->AddEvent(change.get());
  events->Dispatch(*group.get());
  // Receivers may still use them until the transaction ends.
  for (const auto& change : changes) KVOCleaner::DeleteOnTransactionEnd(change.get());
}
