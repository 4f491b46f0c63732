#pragma once
// The program's window manager: one window per view of the current tool.
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVORawCollPV.h"
#include "KVOUnicodeString.h"

class KVOFrmWindow;
class KVOIMfViewManager;

// How the manager lets windows go (EraseAll 0-1, ManageCurrentView 2-3, RemoveWindow 4-5).
enum KVOWoxManageMode {
  KVOWoxKeepCurrentView = 0,
  KVOWoxEraseAllWindows = 1,
  KVOWoxNewTool = 2,
  KVOWoxSameTool = 3,
  KVOWoxRemoveByManager = 4,
  KVOWoxRemoveByWindow = 5,
};

// GelAllVisuIID fills a collection of IID pointers, each new: the caller deletes them and the list.
#define KVOIWoxWindowManager_METHODS(M)                                                           \
  M(int, IsMultiViewActive, (), (), )                                                             \
  M(HRESULT, GetAllViewNames, (KVOListValKVOUnicodeString * &names), (names), )                   \
  M(HRESULT, ActivateMultiViewerForTool,                                                          \
    (const KVOIMfViewManager* viewManager, const KVOUnicodeString& view), (viewManager, view), )  \
  M(HRESULT, SwitchViewInsideWindow,                                                              \
    (KVOFrmWindow * window, const KVOUnicodeString& view, const KVOIMfViewManager* viewManager),  \
    (window, view, viewManager), )                                                                \
  M(HRESULT, RemoveWindow, (const KVOUnicodeString& view, KVOWoxManageMode mode), (view, mode), ) \
  M(HRESULT, GetCurrentVisuIID, (IID & identifier), (identifier), )                               \
  M(HRESULT, GelAllVisuIID, (KVORawCollPV & identifiers), (identifiers), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxWindowManager, KVOBaseUnknown)
