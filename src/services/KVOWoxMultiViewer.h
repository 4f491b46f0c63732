#pragma once
// Multi-view services: names and visualisation identifiers of views, the identifiers of the current
// and of all windows, and the view a part keeps for a single window.
#include "KVOIID.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVORawCollPV.h"
#include "KVOTypes.h"
#include "KVOUnicodeString.h"
#include "KVOWoxMultiViewMode.h"

class KVO_EXPORT KVOWoxMultiViewer {
 public:
  // From the view's customisation; E_FAIL, outputs untouched, when the view has none.
  static HRESULT GetViewInfos(const KVOUnicodeString& view, KVOUnicodeString& displayName, IID& visuIID);
  // The window manager's answers; E_FAIL, outputs untouched, without a window manager.
  static HRESULT GetCurrentVisuIID(IID& visuIID);
  // Fills the list with one new IID per window: the caller deletes each and empties the list.
  static HRESULT GelAllVisuIID(KVORawCollPV& visuIIDs);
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
