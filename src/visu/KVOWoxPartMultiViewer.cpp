/*
 * Holds the view name of a part and a restore flag that it stores for others without acting on it.
 * A change of view advances the structure stamp first and then, if asked, sends a modification of
 * the part so that listeners refresh.
 */
#include "KVOWoxPartMultiViewer.h"

#include "KVOHandle.h"
#include "KVOIModelEvents.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOStructureStamp.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxPartMultiViewer, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIWoxPartMultiViewer, KVOWoxPartMultiViewer)

KVOWoxPartMultiViewer::KVOWoxPartMultiViewer() : _view(MfUnsetView) {}

KVOWoxPartMultiViewer::~KVOWoxPartMultiViewer() = default;

void KVOWoxPartMultiViewer::SetView(const KVOUnicodeString& view, int mode) {
  // Setting the current view again does nothing, not even a refresh in mode 1.
  if (_view == view) return;
  _view = view;
  // Advanced whatever the mode, and before the dispatch, so that listeners already meet the new
  // stamp and view.
  KVOStructureStamp::Advance();
  if (mode != 1) return;
  KVOBaseUnknown* part = ExtendedObject();
  KVOIModelEvents_var events(part);
  if (!events) return;
  KVOClassHandle<KVOModify> refresh(new KVOModify(part, KVOBaseUnknown::ClassId(), 1));
  events->Dispatch(*refresh.get());
}

// Advances the stamp even if no view was set, sends no modification and leaves the restore flag as
// it is.
void KVOWoxPartMultiViewer::ResetView() {
  _view = MfUnsetView;
  KVOStructureStamp::Advance();
}

const KVOUnicodeString& KVOWoxPartMultiViewer::GetView() {
  return _view;
}

void KVOWoxPartMultiViewer::SetViewToRestore(unsigned char flag) {
  _viewToRestore = flag;
}

unsigned char KVOWoxPartMultiViewer::IsViewToRestore() {
  return _viewToRestore;
}
