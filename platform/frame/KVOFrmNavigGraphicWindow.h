#pragma once
// A 3D window with a specification tree beside the scene; the tree and the scene show one object.
// Three construction options say how the window shows it:
//   tree        1 the window has its tree, the object as its root; 0 the scene only (no tree box);
//   immersive   1 the tree is drawn over the scene (the window's immersive flag); 0 beside it;
//   openLevels  -1 each node of the tree opens as it asks; 0 or more, the tree opens that many levels
//               under each root and closes the nodes below them.
// Another value of an option is taken as its nearest meaning (a non-zero flag is 1, a level below -1
// is -1). A duplicate keeps the options.
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOHandle.h"

class KVONavigBox;

class KVOFrmNavigGraphicWindow : public KVOFrmGraphAnd3DWindow {
  KVO_DECLARE_CLASS
 public:
  // The tree and the viewer show object, or the editor's document when it is null.
  KVOFrmNavigGraphicWindow(const KVOString& name, KVOFrmEditor* editor, KVOBaseUnknown* object = nullptr,
                           const IID* visuIID = nullptr,
                           const KVOUnicodeString& viewName = KVOUnicodeString(), int tree = 1,
                           int immersive = 0, int openLevels = -1);
  ~KVOFrmNavigGraphicWindow() override;

  // Owned by the window; null for a window without tree.
  KVONavigBox* GetNavigBox() const { return _box.get(); }
  int GetOpenLevels() const { return _openLevels; }

  // On the same object, for the same view and interface, with a tree of its own.
  KVOFrmWindow* DuplicateWindow() override;

 private:
  void OpenLevels();

  KVOClassHandle<KVONavigBox> _box;
  int _openLevels;
};
