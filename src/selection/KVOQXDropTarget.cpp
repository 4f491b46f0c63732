#include "KVOQXDropTarget.h"

KVO_IMPLEMENT_CLASS(KVOQXDropTarget, Implementation, KVOCCPDropTarget)

KVOQXDropTarget::KVOQXDropTarget(KVOFrmEditor* editor) : KVOCCPDropTarget(editor) {}
