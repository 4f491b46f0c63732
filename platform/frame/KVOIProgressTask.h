#pragma once
// A task the frame runs with a progress dialog (KVOTaskController::Schedule): the work, given the
// progress to report to and the caller's data, and the catalog and icon of the dialog.
#include "KVOInterface.h"
#include "KVOString.h"

class KVOIProgressTaskUI;

#define KVOIProgressTask_METHODS(M)                                            \
  M(HRESULT, PerformTask, (KVOIProgressTaskUI * ui, void* data), (ui, data), ) \
  M(HRESULT, GetCatalogName, (KVOString * name), (name), )                     \
  M(HRESULT, GetIcon, (KVOString * icon), (icon), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProgressTask, KVOBaseUnknown)
