#pragma once
// The node extension of mechanical features and of the part container. Each refresh shows the node's
// icon, its masks (a body's own first, then the one its visualisation graph chooses, then, for the
// container, those of the document's icon providers), its current mark, and opens or collapses it by
// the settings. Expanding the container's node while B-Rep expansion is on switches its document to the
// edit load mode; the part's node under it then comes back expanded.
#include "KVOBaseUnknown_WR.h"
#include "KVONodeExtensionWithShortHelp.h"

class KVONotification;

class KVO_EXPORT KVOPrtGraphModify : public KVONodeExtensionWithShortHelp {
  KVO_DECLARE_CLASS
 public:
  // The icon is "I_" and the node's type without its "_node" ending.
  KVOPrtGraphModify();
  explicit KVOPrtGraphModify(const KVOUnicodeString& iconName);
  KVOPrtGraphModify(const KVOPrtGraphModify& other);
  KVOPrtGraphModify& operator=(const KVOPrtGraphModify& other);
  ~KVOPrtGraphModify() override;

  void UpdateElem(KVONavigInstance* instance) override;
  void ProcessAfterExpand() override;
  using KVONodeExtension::GetExpansionMode;
  HRESULT GetExpansionMode(ExpansionMode& mode) override;
  virtual void GetLook(KVONavigInstance*, KVOUnicodeString&, KVOUnicodeString&, int&) {}

  const KVOUnicodeString& GetIconName() const { return _iconName; }
  const KVOUnicodeString& GetMaskName() const { return _maskName; }

 private:
  void CallBack(const char*, void*, KVONotification*, void*, int);

  // The father of the container node just expanded, until the part's node under it is refreshed. Weak:
  // a node that goes meanwhile is never taken for a later one.
  static KVOBaseUnknown_WR _instanceToExpand;

  KVOUnicodeString _iconName;
  KVOUnicodeString _maskName;
  int _collapsedOnce = 0;
};
