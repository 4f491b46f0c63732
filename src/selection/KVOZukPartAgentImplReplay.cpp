// The replay of a pick made in a passive context: the agents keep a copy of the notification that
// carried it and, once the context is active and the value is stored, pick again against the new
// representations.
#include <algorithm>
#include <vector>

#include "KVOActivate.h"
#include "KVOCommand.h"
#include "KVOFeatureAgent.h"
#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementViewer.h"
#include "KVOGraphicPathElement.h"
#include "KVOMultiSel.h"
#include "KVOMultiSelEvent.h"
#include "KVOPickPath.h"
#include "KVOPickPathList.h"
#include "KVOSO.h"
#include "KVOViewer.h"
#include "KVOViewerEvent.h"
#include "KVOViewpoint.h"
#include "KVOVisManager.h"
#include "KVOVizViewer.h"
#include "KVOZukPartAgentImpl.h"

namespace {
constexpr int kMaxPicks = 1000000;
constexpr int kClickStyle = 0;
constexpr int kRectangleStyle = 2;

// The element of the path that answers the identifier, as the class that answers it; null when none.
template <class Element>
KVOClassHandle<Element> FindHeld(const KVOPathElement& path, const IID& iid) {
  void* out = nullptr;
  KVOClassHandle<Element> found;
  if (path.FindElement(iid, &out) == S_OK && out) found.Attach(static_cast<Element*>(out));  // takes over
  return found;
}
}  // namespace

void KVOZukPartAgentImpl::DecodeNotification(KVOCommand* sender, KVONotification* notification) {
  if (_copy && _copy.get() != notification) InitNotifs();
  // The replayed copy itself comes back: it is not copied again.
  if (_copy || !notification) {
    _contextActivated = 0;
    return;
  }
  KVOClassHandle<KVOVueNotification> copy;
  if (notification->IsAKindOf(KVOActivate::MetaObject())) {
    copy = KVOClassHandle<KVOVueNotification>(new KVOActivate);
  } else if (notification->IsAKindOf(KVOMultiSel::MetaObject())) {
    copy = KVOClassHandle<KVOVueNotification>(new KVOMultiSel);
  } else {
    _contextActivated = 0;
    return;
  }
  _notifyingCommand = sender;
  auto* vue = dynamic_cast<KVOVueNotification*>(notification);
  KVOBaseUnknown* data = vue ? vue->GetDataNotification() : nullptr;
  if (auto* click = dynamic_cast<KVOViewerEvent*>(data)) {
    KVOClassHandle<KVOViewerEvent> event(new KVOViewerEvent(*click));
    copy->SetDataNotification(event.get());
  } else if (auto* several = dynamic_cast<KVOMultiSelEvent*>(data)) {
    KVOClassHandle<KVOMultiSelEvent> event(new KVOMultiSelEvent(several->GetViewer()));
    const KVOPickPathList& picks = several->GetPickPathList();
    event->GetPickPathList().SetMaxPickLimit(picks.GetMaxPickLimit());
    for (int i = 1; i <= picks.GetSize(); ++i) event->GetPickPathList().AddPath(picks.GetPath(i));
    copy->SetDataNotification(event.get());
  }
  _copy = copy;
  _contextActivated = 0;
}

void KVOZukPartAgentImpl::StoreValue() {
  KVOFeatureAgent& agent = *_agent;
  agent.DisplayMessage(nullptr);
  _keepLinkAnswer = NotAsked;
  agent.KVOPathElementAgent::StoreValue();
  // Taken out first: the replay selects again, and nothing of this store is kept past it.
  std::vector<KVOClassHandle<KVOPathElement>> kept;
  kept.swap(_selectionSetPaths);
  if (!_contextActivated) {
    _lastResent = nullptr;
    return;
  }
  // Sent once already: the replay found a passive context again, and is not sent a second time.
  if (_copy && _lastResent == _copy.get()) {
    agent.SetValuationState(KVOAcquisitionAgent::Unvalued);
    return;
  }
  KVOBaseUnknown_var notifier = _notifyingCommand.Get();
  auto* sender = dynamic_cast<KVOCommand*>(notifier.get());
  if (!_copy || !sender) return;
  // Held while it travels: a programmatic selection on the way lets the agent's copy go.
  KVOClassHandle<KVOVueNotification> copy = _copy;
  if (copy->IsAKindOf(KVOMultiSel::MetaObject()))
    if (auto* event = dynamic_cast<KVOMultiSelEvent*>(copy->GetDataNotification()))
      PickRectangleAgain(*event);
  if (sender->IsAKindOf("KVOCSOAgent")) {
    SelectSelectionSetAgain(kept);
    _contextActivated = 0;
    return;
  }
  agent.SetValuationState(KVOAcquisitionAgent::Unvalued);
  // The agent hears it again through the command tree, from inside this store.
  sender->SendNotification(agent.GetFather(), copy.get());
  if (_copy.get() == copy.get()) _lastResent = copy.get();
  _contextActivated = 0;
}

void KVOZukPartAgentImpl::PickRectangleAgain(KVOMultiSelEvent& event) {
  KVOPickPathList& picks = event.GetPickPathList();
  KVOVizViewer* viewer = nullptr;
  KVOMathPoint2Df low, high;
  for (int i = 1; i <= picks.GetSize(); ++i) {
    KVORepPath* reps = picks.GetPath(i);
    KVOViewpoint* viewpoint = reps->GetViewpoint();
    auto* pick = dynamic_cast<KVOPickPath*>(reps);
    const KVOMathPointf point = pick ? pick->GetMatrix().Apply(pick->GetIntersection()) : KVOMathPointf();
    if (!viewer && viewpoint) viewer = viewpoint->GetVizViewer();
    KVOMathPoint2Df pixel(0.f, 0.f);
    ComputePixel(viewpoint, point, pixel);
    if (i == 1) {
      low = high = pixel;
      continue;
    }
    low = KVOMathPoint2Df(std::min(low.x, pixel.x), std::min(low.y, pixel.y));
    high = KVOMathPoint2Df(std::max(high.x, pixel.x), std::max(high.y, pixel.y));
  }
  // Without a viewer to pick in, the user's picks are replayed as they are rather than emptied.
  if (!viewer) return;
  KVOPickPathList found;
  found.SetMaxPickLimit(kMaxPicks);
  viewer->Pick(found, kRectangleStyle, low, high.x - low.x, high.y - low.y);
  std::vector<KVOClassHandle<KVORepPath>> distinct;
  for (int i = 1; i <= found.GetSize(); ++i) {
    KVORepPath* reps = found.GetPath(i);
    bool seen = false;
    for (const KVOClassHandle<KVORepPath>& d : distinct) seen = seen || d.get() == reps;
    if (!seen) distinct.emplace_back(reps);
  }
  picks.Reset();
  // Every path found is kept.
  picks.SetMaxPickLimit(std::max(picks.GetMaxPickLimit(), static_cast<int>(distinct.size())));
  for (const KVOClassHandle<KVORepPath>& reps : distinct) picks.AddPath(reps.get());
}

void KVOZukPartAgentImpl::SelectSelectionSetAgain(const std::vector<KVOClassHandle<KVOPathElement>>& paths) {
  KVOFeatureAgent& agent = *_agent;
  KVOClassHandle<KVOSO> picked(new KVOSO);
  KVOVisManager* vis = KVOVisManager::GetVisManager();
  for (const KVOClassHandle<KVOPathElement>& path : paths) {
    auto* graphic = dynamic_cast<KVOGraphicPathElement*>(path.get());
    if (!graphic) continue;
    auto point = FindHeld<KVOGraphicElementIntersection>(*graphic, KVOGraphicElementIntersection::ClassId());
    auto element = FindHeld<KVOGraphicElementViewer>(*graphic, KVOViewer::ClassId());
    KVOViewer* viewer = element ? element->GetViewer() : nullptr;
    KVOPickPathList found;
    found.SetMaxPickLimit(kMaxPicks);
    if (point && viewer) {
      KVOMathPoint2Df pixel(0.f, 0.f);
      ComputePixel(viewer->GetMain3DViewpoint(), KVOMathPointf(point->x, point->y, point->z), pixel);
      const auto side = static_cast<float>(viewer->GetPickWindowSize());
      viewer->Pick(found, kClickStyle, pixel, side, side);
    }
    // Held whether or not the pick finds anything.
    KVOClassHandle<KVOGraphicPathElement> again(new KVOGraphicPathElement(*graphic));
    again->Empty();
    auto* first = dynamic_cast<KVOPickPath*>(found.GetPath(1));
    if (vis && first && SUCCEEDED(vis->GeneratePathElementFromPickPath(*first, *again.get(), viewer)))
      picked->AddElement(again.get());
  }
  if (agent.GetBehavior() & KVOAcquisitionAgent::MultipleAcquisition) {
    agent.SetListOfValuesToSelect(picked.get());
  } else if (picked->GetSize() == 1) {
    agent.SetValueToSelect(dynamic_cast<KVOPathElement*>(picked->GetElement(1)));
  }
  agent.SetValuationState(KVOAcquisitionAgent::Valued);
  agent.KVOPathElementAgent::StoreValue();
}

void KVOZukPartAgentImpl::InitNotifs() {
  _copy = KVOClassHandle<KVOVueNotification>();
  _notifyingCommand = nullptr;
  _lastResent = nullptr;
  _contextActivated = 0;
}

HRESULT KVOZukPartAgentImpl::ComputePixel(KVOViewpoint* viewpoint, const KVOMathPointf& point,
                                          KVOMathPoint2Df& pixel) {
  if (!viewpoint) return E_FAIL;
  KVOVizViewer* viewer = viewpoint->GetVizViewer();
  if (!viewer) return S_OK;
  KVOSupport& support = viewer->GetSupport();
  float width = 0.f, height = 0.f;
  support.GetWidthAndHeight(width, height);
  viewpoint->ComputeProjection(point, pixel, width, height, support.GetMMPerUnit(), support.GetRatioWH());
  return S_OK;
}
