#pragma once
// A 3D window with a specification tree beside the scene; the tree and the scene show one object.
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOHandle.h"

class KVONavigBox;

class KVOFrmNavigGraphicWindow : public KVOFrmGraphAnd3DWindow {
  KVO_DECLARE_CLASS
 public:
  // The tree and the viewer show object, or the editor's document when it is null.
  KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor, KVOBaseUnknown* object = nullptr,
                           const IID* visuIID = nullptr,
                           const KVOUnicodeString& viewName = KVOUnicodeString());
  ~KVOFrmNavigGraphicWindow() override;

  // Owned by the window.
  KVONavigBox* GetNavigBox() const { return _box.get(); }

  // On the same object, for the same view and interface, with a tree of its own.
  KVOFrmWindow* DuplicateWindow() override;

 private:
  KVOClassHandle<KVONavigBox> _box;
};
