/*
 * Gives a selected face a property set with a single entry, filled in the constructor from the
 * words catalog, while a precondition decides which objects get it.
 */
#include "KVOBrpObjProperty.h"

#include "KVOGofVisPropOwner.h"
#include "KVOIBRepAccess.h"
#include "KVOMfBRepServices.h"
#include "KVOMsgCatalog.h"
#include "KVOZOLTVisuInternalServices.h"

KVO_IMPLEMENT_EXTENSION(KVOBrpObjProperty, DataExtension, KVOEOmbProperty, "KVORSurImpl")
KVO_BOA_IF(KVOIProperty, KVOBrpObjProperty, KVOBrpObjPropertyPrecond)

KVOBrpObjProperty::KVOBrpObjProperty() {
  define_property("Identifier",
                  CORBAAny(KVOMsgCatalog::BuildMessage("KVOZOLTwords", "Surface", nullptr, 0, "")));
}

int KVOBrpObjPropertyPrecond(KVOBaseUnknown* object, const IID* iid) {
  KVOIBRepAccess_var access(object);
  if (!access || !KVOMfBRepServices::SpecContainerAuthorized(object)) return 0;
  if (!iid || !(*iid == IID_KVOIProperty)) return 0;
  KVOGofVisPropOwner owner;
  // The owner found is not used: it only matters that a feature for the visual properties can be
  // reached from the face.
  return SUCCEEDED(KVOZOLTVisuInternalServices::GetFeatureForVisProperties(access, owner, 0, 0)) ? 1 : 0;
}
