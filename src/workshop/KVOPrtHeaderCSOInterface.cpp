/*
 * Works out whether a command header is available for the current selection. The check first picks
 * the selection set that counts, then goes by its number of objects. A single object is turned
 * into a path, which is put to the filter or searched for a feature to ask for the accepted
 * interface. One constructor stores that interface, the other its own copy of a given filter; both
 * set the same two contexts.
 */
#include "KVOPrtHeaderCSOInterface.h"

#include "KVOCSO.h"
#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOISpecObject.h"
#include "KVOIUdfComparisonWindow.h"
#include "KVOInterfaceCast.h"
#include "KVOPathElement.h"
#include "KVOWoxFilter.h"
#include "KVOZOLTPathAnalyse.h"

KVO_IMPLEMENT_CLASS(KVOPrtHeaderCSOInterface, Implementation, KVOCommandHeaderWithCSO)

namespace {
// In a comparison window the user works in side 1 of, that side's set stands for the editor's.
KVOCSO* SelectionShown(KVOCSO* selection) {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KVOIUdfComparisonWindow_var comparison(window);
  // The window is read only once the comparison handle is set; a null window gives a null handle,
  // and the test stops before using it.
  if (!comparison || window->GetViewer() != comparison->GetSideViewer(1)) return selection;
  return comparison->GetCSO(1);
}
}  // namespace

KVOPrtHeaderCSOInterface::KVOPrtHeaderCSOInterface(const KVOString& name, const KVOString& library,
                                                   const KVOString& className, void* argument,
                                                   const IID& accepted, int multiSelection)
    : KVOCommandHeaderWithCSO(name, library, className, argument, 0),
      _acceptedInterface(accepted),
      _multiSelection(multiSelection) {
  SetAvailability(ContextKind8, 1);
  SetAvailability(ContextKind16, 1);
}

KVOPrtHeaderCSOInterface::KVOPrtHeaderCSOInterface(const KVOString& name, const KVOString& library,
                                                   const KVOString& className, void* argument,
                                                   const KVOWoxFilter* filter, int multiSelection)
    : KVOCommandHeaderWithCSO(name, library, className, argument, 0),
      _filter(filter ? new KVOWoxFilter(*filter) : nullptr),
      _multiSelection(multiSelection) {
  SetAvailability(ContextKind8, 1);
  SetAvailability(ContextKind16, 1);
}

KVOPrtHeaderCSOInterface::~KVOPrtHeaderCSOInterface() {
  // Deleting null does nothing, which covers the headers built with an interface.
  delete _filter;
}

KVOString KVOPrtHeaderCSOInterface::GetResourceFile(int level) {
  static const KVOString own("KVOPrtHeaderCSOInterface");
  return level <= 0 ? own : KVOCommandHeaderWithCSO::GetResourceFile(level - 1);
}

KVOString KVOPrtHeaderCSOInterface::GetFW() {
  return KVO_FRAMEWORK;
}

void KVOPrtHeaderCSOInterface::CheckSelection(KVOCSO* selection) {
  KVOCSO* shown = SelectionShown(selection);
  bool available = true;
  if (shown) {
    const int count = shown->GetSize();
    if (count == 0) {
      available = false;
    } else if (count > 1) {
      available = _multiSelection != 0;
    } else {
      KVOBaseUnknown* element = shown->GetElement(1);
      auto* selected = dynamic_cast<KVOPathElement*>(element);
      // Both tests below work on a path, so an object selected without one gets a new path around
      // it.
      KVOClassHandle<KVOPathElement> path(selected ? selected : new KVOPathElement(element));
      if (_filter) {
        // The interface is tried only without a filter; when the search finds no feature, the
        // starting value true stands.
        available = _filter->FirstAcceptedFather(path.get()).get() != nullptr;
      } else if (KVOBaseUnknown_var feature = KVOZOLTPathAnalyse(path.get()).Search(IID_KVOISpecObject)) {
        // Null at the start, so that a refusal leaving it untouched releases nothing.
        void* answered = nullptr;
        available = feature->QueryInterface(_acceptedInterface, &answered) == S_OK;
        // A successful query hands over a reference. Only the answer matters here, so the
        // reference is given back at once; without this each check would leave one behind. The
        // interface is known only at run time, hence the conversion before the release.
        if (answered) KVOUnknownOfInterface(_acceptedInterface, answered)->Release();
      }
    }
  }
  if (available)
    BecomeAvailable();
  else
    BecomeUnavailable();
}
