#pragma once
// A window that shows a document in 3D through one visualisation interface, for one view.
#include "KVOFrmWindow.h"
#include "KVOIID.h"

class KVOFrmGraphAnd3DWindow : public KVOFrmWindow {
  KVO_DECLARE_CLASS
 public:
  // The identifier is copied; the default is that of KVOI3DGeoVisu.
  KVOFrmGraphAnd3DWindow(const KVOString& name, KVOFrmEditor* editor, const IID* visuIID = nullptr,
                         const KVOUnicodeString& viewName = KVOUnicodeString());
  ~KVOFrmGraphAnd3DWindow() override;

  const IID& GetVisuIID() const { return _visuIID; }
  void SetVisuIID(const IID& iid) { _visuIID = iid; }
  const KVOUnicodeString& GetViewName() const { return _viewName; }
  void SetViewName(const KVOUnicodeString& name) { _viewName = name; }

 private:
  IID _visuIID;
  KVOUnicodeString _viewName;
};
