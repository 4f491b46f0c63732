#pragma once
// What a tree shows of an object: its icon, the mask that marks its state (written only when one
// applies, so the caller's text stays otherwise), whether it is up to date (1) and its part's current
// feature (1), and whether its node is collapsed in a context of the tree (0 to 2; the node
// extensions of the specification tree ask context 2).
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

using KVOVisuGraphContext = int;

#define KVOIVisuGraph_METHODS(M)                                                                 \
  M(HRESULT, GetIconName, (KVOUnicodeString & name), (name), )                                   \
  M(HRESULT, GetMaskName, (KVOUnicodeString & name), (name), )                                   \
  M(HRESULT, IsUpToDate, (int& upToDate), (upToDate), )                                          \
  M(HRESULT, IsCurrent, (int& current), (current), )                                             \
  M(HRESULT, IsCollapsed, (KVOVisuGraphContext context, int& collapsed), (context, collapsed), ) \
  M(HRESULT, SetCollapsed, (KVOVisuGraphContext context, int collapsed), (context, collapsed), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuGraph, KVOBaseUnknown)
