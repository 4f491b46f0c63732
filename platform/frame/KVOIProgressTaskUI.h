#pragma once
// The progress of a task the frame runs (KVOTaskController): a bar with its range and value, a comment,
// the object worked on, and whether the user asked to interrupt. IsInterrupted answers S_OK with the flag
// (1: interrupt); a failing query counts as an interruption for the task.
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOIProgressTaskUI_METHODS(M)                              \
  M(HRESULT, SetRange, (int min, int max), (min, max), )           \
  M(HRESULT, SetValue, (int value), (value), )                     \
  M(HRESULT, SetComment, (const KVOUnicodeString& text), (text), ) \
  M(HRESULT, SetObject, (const KVOUnicodeString& text), (text), )  \
  M(HRESULT, IsInterrupted, (int& flag), (flag), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProgressTaskUI, KVOBaseUnknown)
