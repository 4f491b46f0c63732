#pragma once
// The base of node extensions: the data extensions of tree nodes (their late type is "<type>_node",
// see KVOGraphNode) that answer KVOINavigModify, KVOINavigNodeCtrl and KVOINavigElement (derived
// classes bind them, through ties or by themselves).
// The navigator calls them at these moments:
// - PutAssociatedInstance once, when the node is made;
// - UpdateElem at each display of the node: when it is made and at each redraw; SetDepth on the
//   controller during that call decides whether the node shows its children (0 collapsed, -1 expanded);
// - GetExpansionMode, then ProcessAfterExpand, when the user expands the node;
// - Select then ProcessAfterSelect when the user selects it (ProcessAfterExtSelect for an extended
//   selection), ProcessAfterAction on an action (a double-click), ProcessAfterMethod after a command of
//   its menu.
// The operations here are the navigator's defaults; the class is itself bound on KVOGraphNode, so a node
// whose type has no extension of its own gets them. The defaults do nothing beyond recording on the node
// what the navigator did (actions and expansions), keeping the selection and the mark on the node, and
// running UpdateElem for Update.
#include "KVOINavigElement.h"
#include "KVOINavigModify.h"
#include "KVOINavigNodeCtrl.h"
#include "KVOUnicodeString.h"

class KVOGraphNode;
class KVONavigController;
class KVONavigInstance;

class KVONodeExtension : public KVOINavigModify, public KVOINavigNodeCtrl, public KVOINavigElement {
  KVO_DECLARE_CLASS
 public:
  using ExpansionMode = KVONavigExpansionMode;

  KVONodeExtension();
  KVONodeExtension(const KVONodeExtension& other);
  KVONodeExtension& operator=(const KVONodeExtension& other);
  ~KVONodeExtension() override;

  void Update() override;
  void ProcessAfterSelect() override;
  void ProcessAfterExtSelect() override;
  void ProcessAfterAction() override;
  void ProcessAfterExpand() override;
  void ProcessAfterMethod() override;
  // The instance given when the node was made, else the node itself.
  KVONavigInstance* GetAssociatedInstance() override;
  void SetMarked(int mark) override;
  int GetMarked() override;
  void Dereference() override;
  void Undereference() override;
  void PutAssociatedInstance(KVONavigInstance* instance) override;
  // Mode 0. The interface's form calls this one.
  virtual HRESULT GetExpansionMode(ExpansionMode& mode) const;
  HRESULT GetExpansionMode(ExpansionMode& mode) override;
  void UpdateElem(KVONavigInstance* instance) override;
  void ModifyShortHelp(KVOUnicodeString& help) override;
  void Select(int on) override;
  int IsSelected() override;
  void Remove() override;
  // The father node, or null.
  KVOBaseUnknown* GetFatherContainer() override;
  // The controller of the node's tree, or null once the node is out of it.
  KVONavigController* GetController() override;

 protected:
  // The node this extends, or null for an extension not on a node.
  KVOGraphNode* GetNode();

 private:
  KVONavigInstance* _instance = nullptr;  // the node, or a part of the node's tree
};
