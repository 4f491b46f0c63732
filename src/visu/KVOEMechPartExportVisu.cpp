/*
 * Takes display modes off around the export of a part and puts them back afterwards. The base's
 * Attach and Detach drive this through the hooks: AfterAttach records which modes are on and, if
 * SwitchingTest agrees, writes them off, and BeforeDetach hands over to Restore. _switchedOff ties
 * the two halves together: Restore does nothing unless it is set and clears it, so the destructor,
 * the destroyed state and the end of a series can call Restore without checking what happened
 * before.
 */
#include "KVOEMechPartExportVisu.h"

#include <algorithm>

#include "KVOIDruExportVisu.h"
#include "KVOIModelEvents.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIPrtPart.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOModify.h"
#include "KVOViewer.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOEMechPartExportVisu, DataExtension, KVOExtIExportVisu, "MechanicalPart")
KVO_TIE(KVOIDruExportVisu, KVOEMechPartExportVisu)

KVOEMechPartExportVisu::~KVOEMechPartExportVisu() {
  Restore(false);
}

void KVOEMechPartExportVisu::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                                  const KVOSysChangeComponentStateContext* ctx) {
  // The part goes: its settings and the viewer come back, but no refresh of it is asked for.
  if (newState == KVOComponentStateDestroyed) Restore(false);
  KVOExtIExportVisu::ChangeComponentState(oldState, newState, ctx);
}

// Pairs each inherited flag with the setting it records, so that AfterAttach and Restore walk the
// same table. Flags 1, 0, 1 write 0 to the first and third modes, later 1 to those two, and leave
// the second as the user had it.
std::array<KVOEMechPartExportVisu::Mode, 3> KVOEMechPartExportVisu::Modes() {
  return {{{&_onlyCurrentSolidSwitched, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentSolidMode,
            &KVOIDruProPartInfrastructureSettingAtt::SetOnlyCurrentSolidMode},
           {&_onlyCurrentBodySwitched, &KVOIDruPartInfrastructureSettingAtt::GetOnlyCurrentBodyMode,
            &KVOIDruProPartInfrastructureSettingAtt::SetOnlyCurrentBodyMode},
           {&_futureGeometrySwitched, &KVOIDruPartInfrastructureSettingAtt::GetFutureGeometryMode,
            &KVOIDruProPartInfrastructureSettingAtt::SetFutureGeometryMode}}};
}

KVORep* KVOEMechPartExportVisu::GetRep() {
  if (KVOIWoxPartModelEventManagement_var events = ExtendedObject()) events->FlushPendingEvents();
  return KVOExtIExportVisu::GetRep();
}

HRESULT KVOEMechPartExportVisu::EndSeries() {
  // A series of one keeps its modes off over its detach; the series' end gives them back.
  Restore(true);
  return KVOExtIExportVisu::EndSeries();
}

HRESULT KVOEMechPartExportVisu::BeforeAttach() {
  KVOIPrdVisuPreInit_var preInit(ExtendedObject());
  if (!preInit) return E_FAIL;
  preInit->PreInit(0);
  return S_OK;
}

HRESULT KVOEMechPartExportVisu::AfterAttach() {
  // The counter moves only within a series. The first attach makes it 1 and goes on to switch, the
  // second makes it 2 and returns here, and from 3 on each attach goes on again.
  if (_inSeries && ++_seriesCounter == 2) return S_OK;
  // Modes still off from an export before (a series left open) now read off: reading them again would
  // lose what is to be restored.
  if (_switchedOff) return S_OK;
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  bool any = false;
  for (const Mode& m : Modes()) {
    *m.flag = KVOWoxObjectQueries::IsOn(settings, m.read) ? 1 : 0;
    any = any || *m.flag;
  }
  if (!any) return S_OK;
  _switchingAllowed = SwitchingTest();
  // Flags may be 1 here although nothing was written; _switchedOff, still false, keeps Restore
  // from acting on them.
  if (!_switchingAllowed) return E_FAIL;
  KVOIDruProPartInfrastructureSettingAtt_var writes(settings.get());
  for (const Mode& m : Modes())
    if (*m.flag && writes) (writes.get()->*m.write)(0);
  _switchedOff = true;
  Refresh();
  _locked = KVOViewer::GetCurrentViewer();
  if (_locked) _locked->LockDrawRequest(1);
  return S_OK;
}

HRESULT KVOEMechPartExportVisu::BeforeDetach() {
  if (!_switchingAllowed) return E_FAIL;
  if (_inSeries && _seriesCounter == 1) return S_OK;
  Restore(true);
  return S_OK;
}

void KVOEMechPartExportVisu::Restore(bool refresh) {
  if (!_switchedOff) return;
  // Cleared first, so that a further call, even one made during the refresh below, returns at
  // once.
  _switchedOff = false;
  KVOIDruProPartInfrastructureSettingAtt_var writes(KVOWoxObjectQueries::PartInfrastructureSettings().get());
  for (const Mode& m : Modes())
    if (*m.flag && writes) (writes.get()->*m.write)(1);
  if (refresh) Refresh();
  // The viewer locked, not the one current now; unless it went meanwhile.
  KVOViewer* locked = _locked;
  _locked = nullptr;
  // The saved pointer is only compared with the live viewers and is not dereferenced unless found
  // among them.
  const std::vector<KVOViewer*>& alive = KVOViewer::GetViewers();
  if (locked && std::find(alive.begin(), alive.end(), locked) != alive.end()) locked->LockDrawRequest(0);
}

void KVOEMechPartExportVisu::Refresh() {
  KVOIModelEvents_var events(ExtendedObject());
  if (!events) return;
  KVOModify modify(ExtendedObject(), IID_KVOBaseUnknown, 1);
  events->Dispatch(modify);
}

// With flags 1, 0, 0 and a solid set directly under the part as current feature the answer is 0.
// Flags 1, 1, 0, no current feature, or a set whose visual parent is another body give 1.
int KVOEMechPartExportVisu::SwitchingTest() {
  if (!_onlyCurrentSolidSwitched || _onlyCurrentBodySwitched || _futureGeometrySwitched) return 1;
  KVOIPrtPart_var part(ExtendedObject());
  KVOISpecObject_var current = part ? part->GetCurrentFeature() : KVOISpecObject_var();
  if (!current ||
      (!KVOWoxObjectQueries::IsSolidSet(current.get()) && !KVOWoxObjectQueries::IsSurfaceSet(current.get())))
    return 1;
  KVOISpecObject_var parent = KVOWoxObjectQueries::VisuParentOf(current.get());
  return parent && KVOWoxObjectQueries::IsExactly(parent.get(), "MechanicalPart") ? 0 : 1;
}
