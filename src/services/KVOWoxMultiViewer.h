#pragma once
// Multi-view services: names and visualisation identifiers of views, the identifiers of the current
// and of all windows, and the view a part keeps for a single window.
#include <list>

#include "KVOIID.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"
#include "KVOWoxMultiViewMode.h"

class KVO_EXPORT KVOWoxMultiViewer {
 public:
  // From the view's customisation; E_FAIL, outputs untouched, when the view has none.
  static HRESULT GetViewInfos(const KVOUnicodeString& view, KVOUnicodeString& displayName, IID& visuIID);
  // The window manager's answers; E_FAIL, outputs untouched, without a window manager.
  static HRESULT GetCurrentVisuIID(IID& visuIID);
  // Replaces the list by the identifiers of the current window and of the other views shown.
  static HRESULT GelAllVisuIID(std::list<IID>& visuIIDs);
  // Invalidates the reps of the object's visualisation children in the part's old view, then stores
  // the new view on the part.
  static void SetViewForSingleWindow(const KVOBaseUnknown* object, const KVOUnicodeString& view,
                                     KVOWoxMultiViewMode mode);
  // The part's view becomes MfUnsetView: every window shows its own view.
  static void SwitchToMultiViewMode(const KVOBaseUnknown* object);
  // S_OK with the part's view; E_FAIL, view untouched, without part or multi-viewer.
  static HRESULT ReadViewOnPart(const KVOBaseUnknown* object, KVOUnicodeString& view);

 private:
  static void InvalidateAllRepsInView(const KVOBaseUnknown* object, const KVOUnicodeString& view);
  static KVOISpecObject_var GetMechanicalPart(const KVOBaseUnknown* object);
};
