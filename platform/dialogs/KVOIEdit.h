#pragma once
// The edition of an object from the tree: Activate gives the command that edits the object the path
// leads to (with one reference for the caller), or null; the two panels edit it inside another
// dialog, or are null when it has none.
#include "KVOInterface.h"
#include "KVOString.h"

class KVOCommand;
class KVODialog;
class KVODlgFrame;
class KVOPathElement;

#define KVOIEdit_METHODS(M)                                   \
  M(KVOCommand*, Activate, (KVOPathElement * path), (path), ) \
  M(KVODlgFrame*, GetInPanelEditor, (), (), )                 \
  M(KVODlgFrame*, GetPanelItem, (KVODialog * father, KVOString name), (father, name), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEdit, KVOBaseUnknown)
