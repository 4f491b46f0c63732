/*
 * Builds the envelope registered for "GeometricalElement3D" and gives it its KVOMechGeomVisu
 * letter in the constructor. The default constructor and CreateItself both use the 3D geometry
 * interface and the default 3D view, so they end in the same state.
 */
#include "KVOWoxGeomVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxGeomVisu, DataExtension, KVOWoxGeomVisuAbstract, "GeometricalElement3D")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOWoxGeomVisu)

KVOWoxGeomVisu::KVOWoxGeomVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxGeomVisuAbstract(visuIID, viewName) {
  auto* letter = new KVOMechGeomVisu(this);
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}

KVOWoxGeomVisu::KVOWoxGeomVisu() : KVOWoxGeomVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOBaseUnknown* KVOWoxGeomVisu::CreateItself() {
  return new KVOWoxGeomVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView));
}
