#pragma once
// What the frame asks a document for when it opens it for editing: its editor, made once and answered
// again while it lives; null when the document cannot be edited (the reasons are the session's
// save-load errors).
#include "KVOInterface.h"

class KVOFrmEditor;

#define KVOIEditor_METHODS(M) M(KVOFrmEditor*, RequestEditor, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIEditor, KVOBaseUnknown)
