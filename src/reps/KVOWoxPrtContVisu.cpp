/*
 * Builds the envelope registered for "KVOPrtCont" and gives it a KVOMechPVGVisu letter without
 * asking for a diagnosis, unlike the part's envelope. The letter takes the same interface
 * identifier as the envelope, which is the 3D geometry one by default.
 */
#include "KVOWoxPrtContVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMechPVGVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxPrtContVisu, DataExtension, KVOWoxVisu, "KVOPrtCont")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOWoxPrtContVisu)

KVOWoxPrtContVisu::KVOWoxPrtContVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {
  auto* letter = new KVOMechPVGVisu(this, visuIID);
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}

KVOWoxPrtContVisu::KVOWoxPrtContVisu()
    : KVOWoxPrtContVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOBaseUnknown* KVOWoxPrtContVisu::CreateItself() {
  return new KVOWoxPrtContVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView));
}
