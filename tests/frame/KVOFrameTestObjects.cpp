/*
 * Makes the two kinds of model object by their late type names, ties a surfacic rep to the first
 * kind through KVOI3DGeoVisu, and turns callbacks into lines of text that tests compare.
 */
#include "KVOFrameTestObjects.h"

#include "KVOExtIVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOSONotification.h"
#include "KVOSurfacicRep.h"
#include "KVOUndoNotification.h"

namespace {
// Runs at static initialisation, so both names are declared before a test body makes an object of
// them.
const bool kTypes = [] {
  KVOMetaClass::DeclareLateType("FrmTestShape");
  KVOMetaClass::DeclareLateType("FrmTestPlain");
  return true;
}();

class FrmTestVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVOSurfacicRep(7); }
};
}  // namespace

KVO_IMPLEMENT_EXTENSION(FrmTestVisu, DataExtension, KVOExtIVisu, "FrmTestShape")
KVO_TIE_CHAINED(KVOI3DGeoVisu, FrmTestVisu)

KVOBaseUnknown* NewFrmShape() {
  return new KVOObject("FrmTestShape");
}
KVOBaseUnknown* NewFrmPlain() {
  return new KVOObject("FrmTestPlain");
}

void FrmEventLog::Listen(KVOBaseUnknown* publisher, KVOCallbackEvent event) {
  AddCallback(publisher, event, KVO_CALLBACK_METHOD(FrmEventLog::OnEvent));
}

void FrmEventLog::OnEvent(KVOCallbackEvent event, void*, KVONotification* notification, KVOSubscriberData,
                          KVOCallback) {
  std::string line = event;
  if (auto* so = dynamic_cast<KVOSONotification*>(notification)) {
    // GetChange() indexes this table and must stay within 0 to 4: change 2 gives "event:removed".
    static const char* kChanges[] = {"", "added", "removed", "emptied", "series"};
    line += std::string(":") + kChanges[so->GetChange()];
  } else if (auto* undo = dynamic_cast<KVOUndoNotification*>(notification)) {
    line += ":" + std::to_string(undo->GetTransaction());
  }
  lines.push_back(line);
}
