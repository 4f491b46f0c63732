#pragma once
// Whether an object may be deleted or copied, asked of each object of the list a command is about to
// delete or copy: the answer is 1 (allowed) or 0 (refused, with the reason in msg); a refusal is an
// answer, so the result code stays S_OK.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"
#define KVOICCPable_METHODS(M)                                                                               \
  M(HRESULT, CanBeDeleted,                                                                                   \
    (const KVOListValKVOBaseUnknown_var& objects, int& answer, KVOUnicodeString& msg),                       \
    (objects, answer, msg), )                                                                                \
  M(HRESULT, CanBeCopied, (const KVOListValKVOBaseUnknown_var& objects, int& answer, KVOUnicodeString& msg), \
    (objects, answer, msg), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICCPable, KVOBaseUnknown)
