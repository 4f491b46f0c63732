#pragma once
// The part-infrastructure preferences: three booleans that let a command sent from the tree build its
// path in the context of the UI-active object. The first operation names the event the controller
// publishes on every change (a KVOSysSettingCtrlNotif); each read fills its value and answers S_OK, or
// E_FAIL leaving the value untouched.
#include "KVOInterface.h"

#define KVOIDruPartInfrastructurePreferencesAtt_METHODS(M)                 \
  M(const char*, GetChangeEventName, (), (), )                             \
  M(HRESULT, GetEditInAssemblyContext, (unsigned char& value), (value), )  \
  M(HRESULT, SetEditInAssemblyContext, (unsigned char value), (value), )   \
  M(HRESULT, GetKeepLinkWithSelection, (unsigned char& value), (value), )  \
  M(HRESULT, SetKeepLinkWithSelection, (unsigned char value), (value), )   \
  M(HRESULT, GetContextualCommandPaths, (unsigned char& value), (value), ) \
  M(HRESULT, SetContextualCommandPaths, (unsigned char value), (value), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPartInfrastructurePreferencesAtt, KVOBaseUnknown)
