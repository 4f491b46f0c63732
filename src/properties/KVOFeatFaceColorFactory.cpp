/*
 * Colours one face through a colour feature kept under the feature that carries the face. The
 * colour feature for the designated face is looked up first and a duplicate is made only when none
 * is found, so colouring a face again reuses it. The colour is then set on its mesh properties and
 * moved to the vis properties.
 */
#include "KVOFeatFaceColorFactory.h"

#include "CORBAAny.h"
#include "KVOColorFeatures.h"
#include "KVOError.h"
#include "KVOIDescendants.h"
#include "KVOIFeaturize.h"
#include "KVOIMeshGraphicProperties.h"
#include "KVOIMfBRep.h"
#include "KVOIProperty.h"
#include "KVOIRSur.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatFaceColorFactory, DataExtension, KVOBaseUnknown, "FeatureRSUR")
KVO_BOA(KVOIFaceColorFactory, KVOFeatFaceColorFactory)

KVOISpecObject_var KVOFeatFaceColorFactory::FindOrCreateColorFeature() {
  KVOBaseUnknown* self = GetImpl(0);
  KVOIMfBRep_var brep(self);
  KVOISpecObject_var holder = brep ? brep->GetCarryingFeature() : NULL_var;
  KVOIDescendants_var children(holder.get());
  if (!children) return NULL_var;
  // The face the feature designates in the holder's result; a face no longer there has no colour
  // feature to find.
  KVOListValKVOBaseUnknown_var faces;
  KVOTry {
    brep->ListDesignatedObjects(faces, holder.get());
  }
  KVOCatch(KVOError, error) {
    error->Flush();
    faces.RemoveAll();
  }
  KVOEndTry;
  // Lists count from 1; an empty one gives a null face, which skips the search and leads to a new
  // duplicate.
  KVOIRSur_var face(faces.Size() ? faces[1].get() : nullptr);
  if (face)
    if (KVOISpecObject_var found = KVOColorFeatures::FindUnder(holder.get(), face.get())) return found;

  KVOIFeaturize_var featurize(self);
  KVOISpecObject_var copy = featurize ? featurize->Featurize(MfDuplicateFeature) : NULL_var;
  KVOIProperty_var property(copy.get());
  if (!property || FAILED(children->Append(copy.get()))) return NULL_var;
  // The value is empty: the presence of the property is the mark.
  property->define_property(KVOColorFeatures::kProperty, CORBAAny());
  return copy;
}

HRESULT KVOFeatFaceColorFactory::CreateFaceColor(int red, int green, int blue) {
  KVOISpecObject_var colour = FindOrCreateColorFeature();
  // A null colour feature also ends here, as a null mesh. The colour components are not checked;
  // the facecolors command limits them to 0 to 255 beforehand.
  KVOIMeshGraphicProperties_var mesh(colour.get());
  if (!mesh) return E_FAIL;
  mesh->SetColor(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue));
  // The modeler reads a face's colour from the colour feature's vis properties.
  mesh->MigrateToVisProperties(0);
  return S_OK;
}
