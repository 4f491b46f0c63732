#pragma once
// A 3D window with a specification tree beside the scene.
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOHandle.h"

class KVONavigBox;

class KVOFrmNavigGraphicWindow : public KVOFrmGraphAnd3DWindow {
  KVO_DECLARE_CLASS
 public:
  // The tree shows treeRoot, or the editor's document when it is null.
  KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor, KVOBaseUnknown* treeRoot = nullptr,
                           const IID* visuIID = nullptr,
                           const KVOUnicodeString& viewName = KVOUnicodeString());
  ~KVOFrmNavigGraphicWindow() override;

  // Owned by the window.
  KVONavigBox* GetNavigBox() const { return _box.get(); }

 private:
  KVOClassHandle<KVONavigBox> _box;
};
