#pragma once
// The frame's activation interface of an object that can be UI-active (a part, a part container, a
// sketch under edition): the workshop and default command the frame shows while it is, its contextual
// menu, and the editor's drag source and drop target. The editor runs the activation (see
// KVOFrmEditor::SetUIActiveObject); refreshes about an activation carry this identifier.
#include "KVOInterface.h"
#include "KVOString.h"

class KVOCCPDropSource;
class KVOCmdContainer;
class KVOFrmDropTarget;
class KVOPathElement;

#define KVOIUIActivate_METHODS(M)                                 \
  M(KVOString, GetWorkshop, (), (), )                             \
  M(KVOString, GetDefaultCommand, (), (), )                       \
  M(KVOCmdContainer*, GetContextualMenu, (), (), )                \
  M(HRESULT, UIActivate, (KVOPathElement & path), (path), )       \
  M(HRESULT, UIDeactivate, (), (), )                              \
  M(int, IsActive, (), (), )                                      \
  M(int, GetGlobalUndo, (), (), )                                 \
  M(KVOBaseUnknown*, GetDocument, (), (), )                       \
  M(void, SetDocument, (KVOBaseUnknown * document), (document), ) \
  M(void, SetDropSource, (KVOCCPDropSource * source), (source), ) \
  M(KVOCCPDropSource*, GetDropSource, (), (), )                   \
  M(void, SetDropTarget, (KVOFrmDropTarget * target), (target), ) \
  M(KVOFrmDropTarget*, GetDropTarget, (), (), )                   \
  M(HRESULT, ChangePathToActivate, (KVOPathElement * path), (path), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUIActivate, KVOBaseUnknown)
