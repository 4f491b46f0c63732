#pragma once
// The node of a tree: a navigation instance that answers KVOIGraphNode. Its late type is the late type
// of the object it shows followed by "_node" ("Pad_node" for a "Pad"), under the node types of the
// object type's bases, so node extensions bind to node types as other extensions bind to object types;
// every node type derives from the class KVOGraphNode, whose own extension is the navigator's default
// (KVONodeExtension).
//
// A node belongs to the controller that made it until the controller lets it go; it then answers a null
// controller. It listens to the redraw event of its object (KVOIRedrawEvent) while it is in a tree.
#include <vector>

#include "KVOEventSubscriber.h"
#include "KVOIGraphNode.h"
#include "KVOINavigNodeCtrl.h"
#include "KVONavigInstance.h"

class KVONavigController;

class KVOGraphNode : public KVONavigInstance, public KVOIGraphNode, public KVOEventSubscriber {
  KVO_OWN_INTERFACES(KVOGraphNode, KVOBaseUnknown, KVOIGraphNode)
 public:
  struct Mask {
    KVOUnicodeString name;
    int values[3];
  };

  // The class: the base of every node type.
  static KVOMetaClass* MetaObject();
  static const char* ClassName() { return "KVOGraphNode"; }
  KVOMetaClass* GetMetaObject() const override { return _type; }
  // The node type of an object's type, declared on first need.
  static KVOMetaClass* NodeTypeOf(const KVOMetaClass* objectType);

  KVOGraphNode(KVOBaseUnknown* reference, KVONavigController* controller = nullptr);
  ~KVOGraphNode() override;

  // The pixmap names the navigator knows; isPixmapNameValid gives the name back when it is one of
  // them, else the empty text. Tests and the host add names; a reset forgets them all.
  static KVOUnicodeString isPixmapNameValid(const KVOUnicodeString& name);
  static void AddKnownPixmapName(const KVOUnicodeString& name);
  static void ResetKnownPixmapNames();

  // KVOIGraphNode
  void SetHighlight(int on) override { _highlighted = on != 0; }
  int GetHighlight() const override { return _highlighted ? 1 : 0; }
  void SetTexts(const KVOListValKVOUnicodeString& texts) override { KVONavigInstance::SetTexts(texts); }
  void SetTexts(KVOListValKVOUnicodeString&& texts) { KVONavigInstance::SetTexts(std::move(texts)); }
  void SetIconName(const KVOUnicodeString& name) override { _icon = name; }
  KVOUnicodeString GetIconName() const override { return _icon; }
  void RemoveAllMasks() override { _masks.clear(); }
  void AddMask(const KVOUnicodeString& name, int first, int second, int third) override;
  int GetMaskCount() const override { return static_cast<int>(_masks.size()); }
  KVOUnicodeString GetMaskName(int index) const override;
  int GetCurrentMark() const override { return _currentMark; }
  void SetCurrentMark(int mark) override;
  void SetUIActiveMark(int mark) override { _uiActiveMark = mark; }
  int GetUIActiveMark() const override { return _uiActiveMark; }
  void SetColorIndex(int index) override { _colorIndex = index; }
  int GetColorIndex() const override { return _colorIndex; }
  void SetBold(int on) override { _bold = on; }
  void SetUnderline(int on) override { _underline = on; }
  int IsInOtherContext() const override { return _otherContext ? 1 : 0; }

  const std::vector<Mask>& GetMasks() const { return _masks; }
  int GetBold() const { return _bold; }
  int GetUnderline() const { return _underline; }
  // How often the current mark was set.
  int GetCurrentMarkSets() const { return _markSets; }
  void SetInOtherContext(int on) { _otherContext = on != 0; }
  // Whether the user may pick the node; 1 at first.
  void SetSelectable(int on) { _selectable = on != 0; }
  int IsSelectable() const { return _selectable ? 1 : 0; }
  void SetSelected(int on) { _selected = on != 0; }
  int IsSelected() const { return _selected ? 1 : 0; }
  void SetShortHelp(const KVOUnicodeString& help) { _shortHelp = help; }
  const KVOUnicodeString& GetShortHelp() const { return _shortHelp; }

  // What the navigator did by default for the node: actions (a double-click) and expansions.
  int GetDefaultActionCount() const { return _defaultActions; }
  void CountDefaultAction() { ++_defaultActions; }
  int GetDefaultExpandCount() const { return _defaultExpands; }
  void CountDefaultExpand() { ++_defaultExpands; }

  // The tree's side of the node.
  KVONavigController* GetController() const { return _controller; }
  void SetController(KVONavigController* controller) { _controller = controller; }
  int IsExpanded() const { return _expanded ? 1 : 0; }
  void SetExpanded(int on) { _expanded = on != 0; }
  // The mode the node's extension gave at its last expansion.
  KVONavigExpansionMode GetExpansionMode() const { return _expansionMode; }
  void SetExpansionMode(KVONavigExpansionMode mode) { _expansionMode = mode; }

  // The callback of the object's redraw event.
  void OnRedraw(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                KVOSubscriberData data, KVOCallback callback);

 private:
  KVOMetaClass* _type;
  KVONavigController* _controller;
  KVOUnicodeString _icon;
  std::vector<Mask> _masks;
  int _currentMark = 0;
  int _markSets = 0;
  int _uiActiveMark = 0;
  int _colorIndex = 0;
  int _bold = 0;
  int _underline = 0;
  bool _otherContext = false;
  bool _selectable = true;
  bool _selected = false;
  bool _highlighted = false;
  bool _expanded = false;
  KVONavigExpansionMode _expansionMode = 0;
  int _defaultActions = 0;
  int _defaultExpands = 0;
  KVOUnicodeString _shortHelp;
};
