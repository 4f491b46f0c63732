/*
 * Gives callers read access to the part-infrastructure settings through one interface with no
 * write operation. A caller can read the current values, then listen for the event named by
 * GetChangeEventName and read again when it comes. Values come back through a reference argument
 * and success through the HRESULT, so the two must be looked at together. For some settings a
 * second operation, with the same name plus "Info", fills a KVOSettingInfo instead of the bare
 * value.
 */
#pragma once
// Reads of the part-infrastructure settings, in slot order. The first operation names the event the
// controller publishes on every change (a KVODruPartInfrastructureNotification); each read fills its
// value and answers S_OK, or E_FAIL leaving the value untouched. The information of a setting is the one
// its change notification carries, with the setting's lock ('r' when read-only). The infrastructure
// option is meant to be 0, 1 or 2; a read gives what is stored.
#include "KVOInterface.h"
#include "KVOSettingInfo.h"

// Each M entry holds result type, name, typed parameters, bare arguments and an empty last field;
// parameter and argument names must agree. Add new entries at the end: one put in the middle
// shifts the slot of those after it. Keep // comments out of the list, as the trailing backslash
// would pull the next entry into them. A failed read changes nothing, so a caller that sets value
// to 1 and gets E_FAIL still holds 1. Update mode, switch-update mode and infrastructure option
// are int, the other values unsigned char.
#define KVOIDruPartInfrastructureSettingAtt_METHODS(M)                                    \
  M(const char*, GetChangeEventName, (), (), )                                            \
  M(HRESULT, GetOnlyCurrentSolidMode, (unsigned char& value), (value), )                  \
  M(HRESULT, GetOnlyCurrentBodyMode, (unsigned char& value), (value), )                   \
  M(HRESULT, GetFutureGeometryMode, (unsigned char& value), (value), )                    \
  M(HRESULT, GetParameterDisplayMode, (unsigned char& value), (value), )                  \
  M(HRESULT, GetConstraintsAndParametersUnderGeometry, (unsigned char& value), (value), ) \
  M(HRESULT, GetExternalReferencesNodeInTree, (unsigned char& value), (value), )          \
  M(HRESULT, GetConstraintsNodeInTree, (unsigned char& value), (value), )                 \
  M(HRESULT, GetParametersNodeInTree, (unsigned char& value), (value), )                  \
  M(HRESULT, GetRelationsNodeInTree, (unsigned char& value), (value), )                   \
  M(HRESULT, GetHybridDesignMode, (unsigned char& value), (value), )                      \
  M(HRESULT, GetUpdateMode, (int& value), (value), )                                      \
  M(HRESULT, GetStopUpdateOnError, (unsigned char& value), (value), )                     \
  M(HRESULT, GetUpdateFollowUpDisplay, (unsigned char& value), (value), )                 \
  M(HRESULT, GetSynchronizeLinksBeforeUpdate, (unsigned char& value), (value), )          \
  M(HRESULT, GetUpdateLinkedExternalReferences, (unsigned char& value), (value), )        \
  M(HRESULT, GetShowFeatureInputsInTree, (unsigned char& value), (value), )               \
  M(HRESULT, GetExpandBodiesInTree, (unsigned char& value), (value), )                    \
  M(HRESULT, GetConstraintsNodeInTreeInfo, (KVOSettingInfo & info), (info), )             \
  M(HRESULT, GetKeepLinkWithSelectedObject, (unsigned char& value), (value), )            \
  M(HRESULT, GetConfirmLinkCreation, (unsigned char& value), (value), )                   \
  M(HRESULT, GetRestrictSelectionToPublications, (unsigned char& value), (value), )       \
  M(HRESULT, GetAggregatedElementSelection, (unsigned char& value), (value), )            \
  M(HRESULT, GetSwitchUpdateMode, (int& value), (value), )                                \
  M(HRESULT, GetOnlyCurrentSolidModeInfo, (KVOSettingInfo & info), (info), )              \
  M(HRESULT, GetOnlyCurrentBodyModeInfo, (KVOSettingInfo & info), (info), )               \
  M(HRESULT, GetFutureGeometryModeInfo, (KVOSettingInfo & info), (info), )                \
  M(HRESULT, GetAggregatedElementSelectionInfo, (KVOSettingInfo & info), (info), )        \
  M(HRESULT, GetSwitchUpdateModeInfo, (KVOSettingInfo & info), (info), )                  \
  M(HRESULT, GetCreateGeometricalSetMode, (unsigned char& value), (value), )              \
  M(HRESULT, GetCreateOrderedGeometricalSetMode, (unsigned char& value), (value), )       \
  M(HRESULT, GetNewPartPanelMode, (unsigned char& value), (value), )                      \
  M(HRESULT, GetInfrastructureOption, (int& value), (value), )                            \
  M(HRESULT, GetHybridDesignModeInfo, (KVOSettingInfo & info), (info), )                  \
  M(HRESULT, GetCreateGeometricalSetModeInfo, (KVOSettingInfo & info), (info), )          \
  M(HRESULT, GetCreateOrderedGeometricalSetModeInfo, (KVOSettingInfo & info), (info), )   \
  M(HRESULT, GetNewPartPanelModeInfo, (KVOSettingInfo & info), (info), )                  \
  M(HRESULT, GetInfrastructureOptionInfo, (KVOSettingInfo & info), (info), )              \
  M(HRESULT, GetKeepLinkWithSelectedObjectInfo, (KVOSettingInfo & info), (info), )        \
  M(HRESULT, GetConfirmLinkCreationInfo, (KVOSettingInfo & info), (info), )               \
  M(HRESULT, GetUpdateModeInfo, (KVOSettingInfo & info), (info), )

// The list above must be defined before this line expands. The identifier set in the .cpp stands
// for this exact set and order of operations, so code that uses the interface has to be rebuilt
// when the list changes.
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPartInfrastructureSettingAtt, KVOBaseUnknown)
