#pragma once
// The part-infrastructure preferences: three booleans that let a command sent from the tree build its
// path in the context of the UI-active object, then the modes of the part editor's check buttons (datum,
// insert, grid filter, branch and C1 branch take 0, 1 or 2; add graph and sketch list are booleans). The
// first operation names the event the controller publishes on every change (a KVOSysSettingCtrlNotif);
// each mode also has an event of its own, published after it. Each read fills its value and answers
// S_OK, or E_FAIL leaving the value untouched; a write out of a mode's range answers E_INVALIDARG, and
// one not published changes the value without telling anyone.
#include "KVOInterface.h"

#define KVOIDruPartInfrastructurePreferencesAtt_METHODS(M)                           \
  M(const char*, GetChangeEventName, (), (), )                                       \
  M(HRESULT, GetEditInAssemblyContext, (unsigned char& value), (value), )            \
  M(HRESULT, SetEditInAssemblyContext, (unsigned char value), (value), )             \
  M(HRESULT, GetKeepLinkWithSelection, (unsigned char& value), (value), )            \
  M(HRESULT, SetKeepLinkWithSelection, (unsigned char value), (value), )             \
  M(HRESULT, GetContextualCommandPaths, (unsigned char& value), (value), )           \
  M(HRESULT, SetContextualCommandPaths, (unsigned char value), (value), )            \
  M(HRESULT, GetDatumMode, (int& value), (value), )                                  \
  M(HRESULT, SetDatumMode, (int value, bool publish), (value, publish), )            \
  M(const char*, GetDatumModeChangeEventName, (), (), )                              \
  M(HRESULT, GetInsertMode, (int& value), (value), )                                 \
  M(HRESULT, SetInsertMode, (int value, bool publish), (value, publish), )           \
  M(const char*, GetInsertModeChangeEventName, (), (), )                             \
  M(HRESULT, GetAddGraph, (unsigned char& value), (value), )                         \
  M(HRESULT, SetAddGraph, (unsigned char value, bool publish), (value, publish), )   \
  M(const char*, GetAddGraphChangeEventName, (), (), )                               \
  M(HRESULT, GetSketchList, (unsigned char& value), (value), )                       \
  M(HRESULT, SetSketchList, (unsigned char value, bool publish), (value, publish), ) \
  M(const char*, GetSketchListChangeEventName, (), (), )                             \
  M(HRESULT, GetGridFilter, (int& value), (value), )                                 \
  M(HRESULT, SetGridFilter, (int value, bool publish), (value, publish), )           \
  M(const char*, GetGridFilterChangeEventName, (), (), )                             \
  M(HRESULT, GetBranch, (int& value), (value), )                                     \
  M(HRESULT, SetBranch, (int value, bool publish), (value, publish), )               \
  M(const char*, GetBranchChangeEventName, (), (), )                                 \
  M(HRESULT, GetC1Branch, (int& value), (value), )                                   \
  M(HRESULT, SetC1Branch, (int value, bool publish), (value, publish), )             \
  M(const char*, GetC1BranchChangeEventName, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruPartInfrastructurePreferencesAtt, KVOBaseUnknown)
