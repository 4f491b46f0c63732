/*
 * Builds the envelope registered for six types of bodies and sets, with a KVOMechToolVisu letter.
 * This is its standing letter: the base class can put a temporary one in front of it during a
 * simulation. A type missing from the registration does not get this envelope through it.
 */
#include "KVOWoxToolVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxToolVisu, DataExtension, KVOWoxToolVisuAbstract, "MechanicalTool", "HYXTool",
                        "HYXWSupportSet", "ToolBox", "HybridBody", "MechanicalVisuSet")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOWoxToolVisu)

KVOWoxToolVisu::KVOWoxToolVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxToolVisuAbstract(visuIID, viewName) {
  auto* letter = new KVOMechToolVisu(this, visuIID);
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}

KVOWoxToolVisu::KVOWoxToolVisu() : KVOWoxToolVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOBaseUnknown* KVOWoxToolVisu::CreateItself() {
  return new KVOWoxToolVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView));
}
