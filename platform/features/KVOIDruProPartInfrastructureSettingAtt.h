#pragma once
// Writes of the part-infrastructure settings. A write that changes the value publishes the change
// event of KVOIDruPartInfrastructureSettingAtt; S_OK, or E_FAIL when the value cannot be stored (a
// locked setting); E_INVALIDARG for an infrastructure option other than 0, 1 or 2.
#include "KVOInterface.h"

#define KVOIDruProPartInfrastructureSettingAtt_METHODS(M)                          \
  M(HRESULT, SetOnlyCurrentSolidMode, (unsigned char value), (value), )            \
  M(HRESULT, SetOnlyCurrentBodyMode, (unsigned char value), (value), )             \
  M(HRESULT, SetFutureGeometryMode, (unsigned char value), (value), )              \
  M(HRESULT, SetKeepLinkWithSelectedObject, (unsigned char value), (value), )      \
  M(HRESULT, SetConfirmLinkCreation, (unsigned char value), (value), )             \
  M(HRESULT, SetRestrictSelectionToPublications, (unsigned char value), (value), ) \
  M(HRESULT, SetAggregatedElementSelection, (unsigned char value), (value), )      \
  M(HRESULT, SetSwitchUpdateMode, (int value), (value), )                          \
  M(HRESULT, SetHybridDesignMode, (unsigned char value), (value), )                \
  M(HRESULT, SetCreateGeometricalSetMode, (unsigned char value), (value), )        \
  M(HRESULT, SetCreateOrderedGeometricalSetMode, (unsigned char value), (value), ) \
  M(HRESULT, SetNewPartPanelMode, (unsigned char value), (value), )                \
  M(HRESULT, SetInfrastructureOption, (int value), (value), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruProPartInfrastructureSettingAtt, KVOBaseUnknown)
