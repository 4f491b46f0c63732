#pragma once
// How the frame edits a document once it has its editor: the window it opens first (already handed to
// the layout; null while a panel asks for something first, which opens the window later), the path it
// makes UI-active, the document's tree kept in step, stale update errors cleared, and an image of the
// document (a KVORasterImage with one reference, or null).
#include "KVOInterface.h"
#include "KVOPathElement.h"

class KVOFrmEditor;
class KVOFrmWindow;
class KVORasterImage;

#define KVOIDocumentEdit_METHODS(M)                                                                          \
  M(HRESULT, RefreshPartGraph, (), (), )                                                                     \
  M(void, ClearUpdateErrors, (), (), )                                                                       \
  M(KVOFrmWindow*, OpenDefaultWindow, (KVOFrmEditor * editor), (editor), )                                   \
  M(KVORasterImage*, RenderImage, (unsigned short format, int width, int height), (format, width, height), ) \
  M(KVOPathElement, GetPathToActivate, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocumentEdit, KVOBaseUnknown)
