/*
 * Builds the envelope registered for "MechanicalPart" in the default 3D view. The base constructor
 * runs before ChooseLetter, which needs the interface identifier stored there to make the letter.
 */
#include "KVOWoxPartVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxPartVisu, DataExtension, KVOWoxPartVisuAbstract, "MechanicalPart")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOWoxPartVisu)

KVOWoxPartVisu::KVOWoxPartVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxPartVisuAbstract(visuIID, viewName) {
  ChooseLetter();
}

KVOWoxPartVisu::KVOWoxPartVisu() : KVOWoxPartVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOBaseUnknown* KVOWoxPartVisu::CreateItself() {
  return new KVOWoxPartVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView));
}
