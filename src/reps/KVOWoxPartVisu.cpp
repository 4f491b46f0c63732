#include "KVOWoxPartVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMechPartVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxPartVisu, DataExtension, KVOWoxVisu, "MechanicalPart")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOWoxPartVisu)

KVOWoxPartVisu::KVOWoxPartVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {
  auto* letter = new KVOMechPartVisu(this, visuIID);
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}

KVOWoxPartVisu::KVOWoxPartVisu() : KVOWoxPartVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOBaseUnknown* KVOWoxPartVisu::CreateItself() {
  return new KVOWoxPartVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView));
}
