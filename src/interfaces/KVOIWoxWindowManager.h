#pragma once
// The program's window manager: one window per view of the current tool.
#include <list>

#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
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

// GelAllVisuIID fills a list of identifiers by value: nothing for the caller to free.
#define KVOIWoxWindowManager_METHODS(M)                                                           \
  M(int, IsMultiViewerActivated, (), (), )                                                        \
  M(HRESULT, GetAllViewNames, (KVOListValKVOUnicodeString * &names), (names), )                   \
  M(HRESULT, ActivateMultiViewerForTool,                                                          \
    (const KVOIMfViewManager* viewManager, const KVOUnicodeString& view), (viewManager, view), )  \
  M(HRESULT, SwitchViewInsideWindow,                                                              \
    (KVOFrmWindow * window, const KVOUnicodeString& view, const KVOIMfViewManager* viewManager),  \
    (window, view, viewManager), )                                                                \
  M(HRESULT, RemoveWindow, (const KVOUnicodeString& view, KVOWoxManageMode mode), (view, mode), ) \
  M(HRESULT, GetCurrentVisuIID, (IID & identifier), (identifier), )                               \
  M(HRESULT, GelAllVisuIID, (std::list<IID> & identifiers), (identifiers), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxWindowManager, KVOBaseUnknown)
