#include "KVOFrmGraphAnd3DWindow.h"

#include "KVOI3DGeoVisu.h"

KVO_IMPLEMENT_CLASS(KVOFrmGraphAnd3DWindow, Implementation, KVOFrmWindow)

KVOFrmGraphAnd3DWindow::KVOFrmGraphAnd3DWindow(const KVOString& name, KVOFrmEditor* editor,
                                               const IID* visuIID, const KVOUnicodeString& viewName)
    : KVOFrmWindow(name, editor), _visuIID(visuIID ? *visuIID : IID_KVOI3DGeoVisu), _viewName(viewName) {}

KVOFrmGraphAnd3DWindow::~KVOFrmGraphAnd3DWindow() = default;
