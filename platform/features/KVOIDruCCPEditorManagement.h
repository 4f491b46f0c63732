#pragma once
// The editor's view of a copy or paste, asked by the feature modeler's copy and paste code of its
// services object: whether an editor exists (1 when none), the target path of a paste (kind 1), of a
// reference feature (kind 2, for the interface named) or of the selection (kind 3), as a new path for
// the caller or null; the editor's local axis system; the current copy/paste type.
#include "KVOInterface.h"
#include "KVOPathElement.h"
#define KVOIDruCCPEditorManagement_METHODS(M)                                            \
  M(int, NoCurrentEditor, (), (), )                                                      \
  M(KVOPathElement*, GetTargetPath,                                                      \
    (int kind, const KVOBaseUnknown_var& container, const char* interfaceName,           \
     const KVOBaseUnknown_var& reference),                                               \
    (kind, container, interfaceName, reference), )                                       \
  M(HRESULT, SetLocalAxisSystem, (const KVOBaseUnknown_var& axisSystem), (axisSystem), ) \
  M(int, GetCCPType, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDruCCPEditorManagement, KVOBaseUnknown)
