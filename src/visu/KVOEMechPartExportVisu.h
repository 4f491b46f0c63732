#pragma once
// The part's export visualisation. With flag 4 the part's visualisation is pre-initialised first (it
// may then come from the document's cached stream). With flag 2 the display modes only current solid,
// only current body and future geometry are switched off while the part is attached, the part's reps
// refreshed and the current viewer's draws locked; the detach restores them. In a series the first
// export keeps them off over its detach and the second restores them; from the third on each export
// switches and restores.
//
// Whatever an export left switched off is also restored, and the viewer it locked (that one, whichever
// is current then) unlocked, when a series ends and when the export visualisation goes, so that no
// way out leaves the user's settings off or a viewer locked.
#include <array>

#include "KVOExtIExportVisu.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"

class KVOViewer;

class KVO_EXPORT KVOEMechPartExportVisu : public KVOExtIExportVisu {
  KVO_DECLARE_CLASS
 public:
  KVOEMechPartExportVisu() = default;
  ~KVOEMechPartExportVisu() override;
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  // Delivers the part's pending refreshes first.
  KVORep* GetRep() override;
  HRESULT EndSeries() override;

 protected:
  HRESULT AfterAttach() override;
  HRESULT BeforeDetach() override;
  HRESULT BeforeAttach() override;

 private:
  // A display mode an export switches, with the flag that says it did.
  struct Mode {
    int* flag;
    HRESULT (KVOIDruPartInfrastructureSettingAtt::*read)(unsigned char&);
    HRESULT (KVOIDruProPartInfrastructureSettingAtt::*write)(unsigned char);
  };
  std::array<Mode, 3> Modes();
  // 0 when only the only-current-solid mode is on and the current feature is a solid or surface set
  // shown directly under the part: switching would change nothing.
  int SwitchingTest();
  void Refresh();
  // Switches back on what this export switched off, and unlocks the viewer it locked.
  void Restore(bool refresh);

  bool _switchedOff = false;  // the modes flagged are off and _locked is locked, by this export
  KVOViewer* _locked = nullptr;
};
