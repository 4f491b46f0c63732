/*
 * Builds a notice box by asking the frame for its main window at construction and passing name and
 * style through to KVODlgNotify.
 */
#include "KVOFrmNotify.h"

#include "KVOApplicationFrame.h"

KVO_IMPLEMENT_CLASS(KVOFrmNotify, Implementation, KVODlgNotify)

KVOFrmNotify::KVOFrmNotify(const char* name, unsigned int style)
    : KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), name, style) {}

KVOFrmNotify::~KVOFrmNotify() = default;
