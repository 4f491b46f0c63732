/*
 * Sends the colour and opacity of a face-colour feature again when its geometry or inputs change.
 * IAmModified tries SendColorProperties first and falls back on the base reaction when that
 * answers 0. The faces are looked up in the representative of the feature's father, and each gets
 * its own KVOModifyVisProperties through the father's model events.
 */
#include "KVOMfBRepNotifier.h"

#include "KVOError.h"
#include "KVOIMfBRep.h"
#include "KVOIModelEvents.h"
#include "KVOIProperty.h"
#include "KVOIVisProperties.h"
#include "KVOIVisuRepresentative.h"
#include "KVOMfViewDefs.h"
#include "KVOModifyVisProperties.h"
#include "KVOPathElement.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBRepNotifier, CodeExtension, KVOMechFeatNotifier, "FeatureRSUR")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMfBRepNotifier)

HRESULT KVOMfBRepNotifier::IAmModified(const KVOQXModify& kind) {
  if ((kind == KVOQXModifyGeometry || kind == KVOQXModifyInputs) && SendColorProperties() == 1) return S_OK;
  return KVOMechFeatNotifier::IAmModified(kind);
}

int KVOMfBRepNotifier::SendColorProperties() {
  KVOBaseUnknown* feature = Feature();
  KVOIProperty_var property(feature);
  if (!property || !property->HasProperty("FeatureForColor")) return 0;

  // The coloured feature, and the feature that represents it in the viewers.
  KVOISpecObject_var coloured = KVOWoxObjectQueries::FatherOf(feature);
  KVOISpecObject_var representative;
  if (KVOIVisuRepresentative_var visu = coloured.get()) {
    KVOBaseUnknown *rep = nullptr, *body = nullptr;
    const HRESULT rc = visu->GetRepresentative(&rep, &body, KVOUnicodeString(MfUnsetView));
    // Both pointers are attached before the result is tested, so their references are released
    // even when the call fails and the representative stays null.
    KVOBaseUnknown_var heldRep, heldBody;
    heldRep.Attach(rep);  // both out values come with a reference
    heldBody.Attach(body);
    if (rc == S_OK) representative = rep;
  }
  KVOIModelEvents_var events(coloured.get());
  KVOIMfBRep_var brep(feature);
  // The answer is 1 although nothing was sent, which keeps IAmModified from adding the base
  // reaction for a colour feature.
  if (!representative || !events || !brep) return 1;

  KVOTry {
    KVOListValKVOBaseUnknown_var faces;
    brep->ListDesignatedObjects(faces, representative.get());
    if (faces.Size() == 0) return 1;
    KVOIVisProperties_var properties(feature);
    if (!properties) return 1;
    KVOVisPropertiesValues values;
    properties->GetPropertiesAtt(values, KVOVPColor, KVOVPMesh, 0, 0);
    properties->GetPropertiesAtt(values, KVOVPOpacity, KVOVPMesh, 0, 0);
    properties = NULL_var;
    for (int i = 1; i <= faces.Size(); ++i) {
      if (!faces[i]) continue;
      KVOPathElement path(faces[i]->GetImpl(1));
      KVOModifyVisProperties colour(events->GetImpl(0), path, KVOVPMesh, KVOVPAllPropertyType, values);
      events->Dispatch(colour);
    }
  }
  // The loop is not resumed after an error: the faces before it have had their colour sent, the
  // later ones have not.
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
  return 1;
}
