#pragma once
// A toolbar, a menu or a sub-menu: its items hang from its first child, and a toolbar is shown in
// views (visibility, position) given in order.
#include <utility>
#include <vector>

#include "KVOCmdAccess.h"

class KVOCmdContainer : public KVOCmdAccess {
  KVO_DECLARE_CLASS
 public:
  KVOCmdContainer(const KVOString& name, int persistence);
  ~KVOCmdContainer() override;

  // The chain under the container, released with it; the former first child stays wherever it is
  // linked.
  void SetChild(KVOCmdAccess* child) { _child = child; }
  KVOCmdAccess* GetChild() const { return _child; }
  // Puts the item in the chain under the container after the item named anchor and after those added
  // at that anchor before, so items added at one anchor keep their order; the item takes the anchor's
  // name as its anchor name. Without an item of that name it ends the chain. The container releases it
  // with the chain. E_INVALIDARG for null.
  HRESULT AddChild(KVOCmdAccess* item, const KVOString& anchor);
  void AddView(int visibility, int position);
  const std::vector<std::pair<int, int>>& GetViews() const { return _views; }

 protected:
  void DumpLine(std::ostream& out) const override;
  void DumpBelow(std::ostream& out, int depth) const override;
  virtual const char* Kind() const { return "container"; }

 private:
  KVOCmdAccess* _child = nullptr;
  std::vector<std::pair<int, int>> _views;
};
