#pragma once
// What a frame window shows for a while on top of the model for other libraries: geometrical elements
// one by one, each in its mode, and the show attribute of an element or a part switched on or off.
// Hiding one element shows the others again, each in its own mode.
#include <vector>

#include "KVOHandle.h"
#include "KVOIDruDisplayer.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOWoxDisplayer;

class KVO_EXPORT KVOEDruDisplayerOnKVOFrmWindow : public KVOIDruDisplayer {
  KVO_DECLARE_CLASS
 public:
  KVOEDruDisplayerOnKVOFrmWindow();
  ~KVOEDruDisplayerOnKVOFrmWindow() override;
  KVOEDruDisplayerOnKVOFrmWindow(const KVOEDruDisplayerOnKVOFrmWindow&) = delete;
  KVOEDruDisplayerOnKVOFrmWindow& operator=(const KVOEDruDisplayerOnKVOFrmWindow&) = delete;

  // Mode 0 highlights, mode 1 marks.
  HRESULT ShowElement(const KVOBaseUnknown_var& element, int mode) override;
  HRESULT HideElement(const KVOBaseUnknown_var& element) override;
  HRESULT HideAll() override;
  // Write the element's show attribute (E_FAIL for what is neither a geometrical element nor a part).
  HRESULT HideByProperties(const KVOBaseUnknown_var& object) override;
  HRESULT ShowByProperties(const KVOBaseUnknown_var& object) override;

 private:
  // The displayer's mode for an element's mode; modes the window does not know leave it as it is.
  void TakeModeOf(int elementMode);
  static HRESULT WriteShow(const KVOBaseUnknown_var& object, int show);

  KVOClassHandle<KVOWoxDisplayer> _displayer;
  KVOListValKVOBaseUnknown_var _shown;
  std::vector<int> _modes;  // one per shown element, at the same place
};
