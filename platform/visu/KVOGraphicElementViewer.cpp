/*
 * Defines the identifier of KVOViewer, which the viewer element answers in its queries.
 */
#include "KVOGraphicElementViewer.h"

#include "KVOInterface.h"

KVO_DEFINE_IID_ONLY(KVOViewer, "{BD342A56-41A0-43BD-9F3F-A838046269C7}")
KVO_IMPLEMENT_CLASS(KVOGraphicElementViewer, Implementation, KVOBaseUnknown)

KVOGraphicElementViewer::~KVOGraphicElementViewer() = default;
