/*
 * Declares how a body's main solid is read and replaced for a named view.
 */
#pragma once
// A body's main solid, one per view.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

// Neither method returns a status, so a caller has only the handle filled by GetMainSolid to test.
#define KVOISolidToolVisu_METHODS(M)                                                                 \
  M(void, GetMainSolid, (KVOBaseUnknown_var & solid, const KVOUnicodeString& view), (solid, view), ) \
  M(void, SetMainSolid, (const KVOBaseUnknown_var& solid, const KVOUnicodeString& view), (solid, view), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISolidToolVisu, KVOBaseUnknown)
