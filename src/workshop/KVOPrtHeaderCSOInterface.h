#pragma once
// A header available for the current selection when the selected object, or the feature in its path,
// fits the command: with one object, the filter's answer for its path, or without a filter whether
// the deepest feature of the path answers the accepted interface (a path without a feature always
// fits); with several, the multi-selection flag alone; with none, never; without a selection set,
// always. In a comparison window whose side 1 the user works in, side 1's selection set decides.
#include "KVOCommandHeaderWithCSO.h"
#include "KVOIID.h"
#include "KVOInterface.h"

class KVOWoxFilter;

class KVO_EXPORT KVOPrtHeaderCSOInterface : public KVOCommandHeaderWithCSO {
  KVO_DECLARE_CLASS
 public:
  KVOPrtHeaderCSOInterface(const KVOString& name, const KVOString& library, const KVOString& className,
                           void* argument, const IID& accepted, int multiSelection);
  // The filter is copied; none given, any single object fits.
  KVOPrtHeaderCSOInterface(const KVOString& name, const KVOString& library, const KVOString& className,
                           void* argument, const KVOWoxFilter* filter, int multiSelection);
  ~KVOPrtHeaderCSOInterface() override;

  const IID& GetAcceptedInterface() const { return _acceptedInterface; }
  // The header's own copy; null without a filter.
  const KVOWoxFilter* GetFilter() const { return _filter; }
  int GetMultiSelection() const { return _multiSelection; }

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;
  void CheckSelection(KVOCSO* selection) override;

 private:
  // Zero with a filter, so that an object never answers it.
  IID _acceptedInterface{};
  KVOWoxFilter* _filter = nullptr;
  int _multiSelection;
};
