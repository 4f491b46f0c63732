#pragma once
// A window that shows an object in 3D, for one view: its graphic viewer shows the object through the
// window's visualisation interface (KVOI3DGeoVisu unless given), and shows it again through the new
// one when that changes.
#include <memory>

#include "KVOFrmWindow.h"
#include "KVOIID.h"

class KVOViewer;

class KVOFrmGraphAnd3DWindow : public KVOFrmWindow {
  KVO_DECLARE_CLASS
 public:
  // The identifier is copied. The object is held weakly (the viewer holds it while it shows it); null
  // shows nothing.
  KVOFrmGraphAnd3DWindow(const KVOString& name, KVOFrmEditor* editor, KVOBaseUnknown* object = nullptr,
                         const IID* visuIID = nullptr, const KVOUnicodeString& viewName = KVOUnicodeString());
  ~KVOFrmGraphAnd3DWindow() override;

  const IID& GetVisuIID() const { return _visuIID; }
  void SetVisuIID(const IID& iid);
  const KVOUnicodeString& GetViewName() const { return _viewName; }
  void SetViewName(const KVOUnicodeString& name) { _viewName = name; }

  // Owned by the window; never null.
  KVOViewer* GetViewer() const override { return _viewer.get(); }
  // The object the window is on, or null once it is gone.
  KVOBaseUnknown* GetShownObject() const;

  // On the same object, for the same view and interface.
  KVOFrmWindow* DuplicateWindow() override;

 private:
  IID _visuIID;
  KVOUnicodeString _viewName;
  KVOBaseUnknown_WR _object;
  std::unique_ptr<KVOViewer> _viewer;
};
