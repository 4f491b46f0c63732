#pragma once
// The visualisation's contextual manager: the path a contextual command works on (its selection). The
// first one made is the one GetContextualManager answers until it goes; the frame makes one.
#include "KVOHandle.h"
#include "KVOPathElement.h"

class KVOVisContextualManager : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOVisContextualManager();
  ~KVOVisContextualManager() override;
  KVOVisContextualManager(const KVOVisContextualManager&) = delete;
  KVOVisContextualManager& operator=(const KVOVisContextualManager&) = delete;

  // Null when none.
  static KVOVisContextualManager* GetContextualManager();

  // Holds the path; null clears the selection.
  void SetSelection(KVOPathElement* path) { _selection = KVOClassHandle<KVOPathElement>(path); }
  KVOPathElement* GetSelection() const { return _selection.get(); }

 private:
  KVOClassHandle<KVOPathElement> _selection;
};
