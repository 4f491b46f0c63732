#pragma once
// The rep of a part or of its container for a caller outside any window, as for an export: the object is
// attached to the visualisation manager with a private viewpoint for the 3D visualisation interface,
// its rep taken, and detached again. Subclasses fill in the three hooks; here they do nothing (E_FAIL).
// Flags of Attach: 2 calls AfterAttach after attaching and BeforeDetach before detaching, 4 calls
// BeforeAttach before attaching.
#include <memory>
#include <vector>

#include "KVO3DViewpoint.h"
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"

class KVORep;

class KVO_EXPORT KVOExtIExportVisu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIExportVisu() = default;
  ~KVOExtIExportVisu() override;
  // Going to the destroyed state releases the viewpoint and the path without detaching them.
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  // KVOIDruExportVisu
  virtual HRESULT Attach(int flags);
  virtual HRESULT Detach();
  // The rep the object's 3D visualisation holds now, no reference for the caller; null when detached.
  virtual KVORep* GetRep();
  virtual void BeginSeries();
  virtual HRESULT EndSeries();
  // The export state: 1 from BeginSeries to EndSeries.
  int IsInSeries() const { return _inSeries; }

 protected:
  virtual HRESULT AfterAttach();
  virtual HRESULT BeforeDetach();
  virtual HRESULT BeforeAttach();

  int _seriesCounter = 0;
  int _inSeries = 0;
  int _switchingAllowed = 1;
  int _onlyCurrentSolidSwitched = 0;
  int _onlyCurrentBodySwitched = 0;
  int _futureGeometrySwitched = 0;
  int _attached = 0;
  std::vector<IID> _iids;
  std::unique_ptr<KVO3DViewpoint> _viewpoint;
  KVOClassHandle<KVOPathElement> _path;
  int _flags = 1;

 private:
  void ReleaseAttachment();
};
