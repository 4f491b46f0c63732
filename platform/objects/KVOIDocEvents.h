#pragma once
// The names of the events a document dispatches on its callback manager (KVODocEvents), asked of the
// document itself, so that a subscriber needs no knowledge of how the names are made.
#include "KVOCallbackManager.h"
#include "KVOInterface.h"

#define KVOIDocEvents_METHODS(M)                                \
  M(KVOCallbackEvent, GetAfterUndoRedoEventName, (), (), )      \
  M(KVOCallbackEvent, GetBeforeModificationEventName, (), (), ) \
  M(KVOCallbackEvent, GetUpdateAfterEventName, (), (), )        \
  M(KVOCallbackEvent, GetPasteEventName, (), (), )              \
  M(KVOCallbackEvent, GetRedrawPartNodesEventName, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocEvents, KVOBaseUnknown)
