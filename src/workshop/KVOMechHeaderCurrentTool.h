#pragma once
// The current-body header: a combo of the bodies of the UI-active part. Closed, it shows the current
// body; dropped down, every visible public body, the current one selected; choosing one makes it the
// current body. It follows the part, its current body and the editor's UI activation.
#include "KVOBaseUnknown_WR.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOMechComboHeader.h"

class KVO_EXPORT KVOMechHeaderCurrentTool : public KVOMechComboHeader {
  KVO_DECLARE_CLASS
 public:
  explicit KVOMechHeaderCurrentTool(const KVOString& name);
  ~KVOMechHeaderCurrentTool() override;

  static constexpr int ShortMode = 1;
  static constexpr int FullMode = 0;
  void Refresh(int mode);

  KVOBaseUnknown* GetPartImpl() const { return _partImpl.get(); }
  KVOBaseUnknown* GetToolImpl() const { return _toolImpl.get(); }

  void OnComboSelect(KVODlgCombo* combo) override;
  void OnComboDrop(KVODlgCombo* combo) override;
  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;

 private:
  // The visible public bodies that show as lines, in the order of the lines.
  static HRESULT ListedBodies(KVOListValKVOISpecObject_var& bodies);
  void Follow(KVOBaseUnknown_var& followed, KVOBaseUnknown* object);
  void OnEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOBaseUnknown_var _partImpl;
  KVOBaseUnknown_var _toolImpl;
  // The editor subscribed to, which need not be current when the header goes.
  KVOBaseUnknown_WR _editor;
};
