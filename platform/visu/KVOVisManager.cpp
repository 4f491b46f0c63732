/*
 * Carries notifications from model objects to the reps that show them, and finds the visualisation
 * that builds, releases or decodes a rep. A delivery climbs from a dispatcher through its fathers,
 * lets their owners receive it, collects the interfaces the listening viewpoints show, then has
 * the object's visualisations modify the reps they have. Deliveries may nest: _depth counts the
 * levels, each level has its own interface list, and the final cleanup waits for the outermost
 * one.
 */
#include "KVOVisManager.h"

#include <algorithm>

#include "KVO3DViewpoint.h"
#include "KVOCallOnExit.h"
#include "KVOCleaner.h"
#include "KVODeliveryTarget.h"
#include "KVOExtIVisu.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIAlias.h"
#include "KVOIModelEvents.h"
#include "KVOModelEntityNotification.h"
#include "KVONotificationDispatcher.h"
#include "KVOPickPath.h"
#include "KVOSOVisuEvents.h"
#include "KVOViewer.h"
#include "KVOVisuIIDRegistry.h"

KVOVisManager* KVOVisManager::GetVisManager() {
  static KVOVisManager manager;
  return &manager;
}

namespace {
KVOIVisu_var VisuOf(const KVOModelIdentificator& id, const IID& iid) {
  // The general interface stands for the 3D one here, so asking for IID_KVOIVisu finds the 3D
  // visualisation.
  const IID& wanted = iid == IID_KVOIVisu ? IID_KVOI3DGeoVisu : iid;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(id.GetId(), wanted));  // handed over with one reference
  return visu;
}
}  // namespace

KVORep* KVOVisManager::BuildRep(const KVOModelIdentificator& id, const IID& iid) {
  const KVOIVisu_var visu = VisuOf(id, iid);
  return visu ? visu->GiveRep() : nullptr;
}

void KVOVisManager::UnreferenceRep(const KVOModelIdentificator& id, const IID& iid) {
  if (const KVOIVisu_var visu = VisuOf(id, iid)) visu->UnreferenceRep();
}

HRESULT KVOVisManager::AttachTo(const KVOPathElement* path, KVO3DViewpoint* viewpoint,
                                const std::vector<IID>& iids, void*, int, int, int, int, int) {
  if (!path || !viewpoint) return E_INVALIDARG;
  KVOBaseUnknown* leaf = path->GetLeafElement();
  if (!leaf) return E_FAIL;
  bool any = false;
  // Attach stands left of the || so that it runs for each interface. The other way round, the
  // first success would skip the rest.
  for (const IID& iid : iids) any = SUCCEEDED(viewpoint->Attach(leaf, iid)) || any;
  return any ? S_OK : E_FAIL;
}

HRESULT KVOVisManager::DetachFrom(const KVOPathElement* path, KVO3DViewpoint* viewpoint,
                                  const std::vector<IID>& iids, int) {
  if (!path || !viewpoint) return E_INVALIDARG;
  KVOBaseUnknown* leaf = path->GetLeafElement();
  bool any = false;
  // Detach also stands first, so one success does not leave the remaining interfaces attached.
  for (const IID& iid : iids) any = SUCCEEDED(viewpoint->Detach(leaf, iid)) || any;
  return any ? S_OK : E_FAIL;
}

HRESULT KVOVisManager::DecodeNextGraphicElement(const KVOPickPath& pick, KVOPathElement& path,
                                                const IID& iid) {
  KVORep* rep = pick.GetCurrentRep();
  KVOBaseUnknown* object = rep ? rep->GetIdentificator().GetId() : nullptr;
  const IID& wanted = iid == IID_KVOIVisu ? IID_KVOI3DGeoVisu : iid;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, wanted));  // handed over with one reference
  return visu ? visu->DecodeGraphic(pick, path) : E_FAIL;
}

// The only way in that records. A group therefore makes one record, not one for each event in it,
// and DeliverToListeners makes none.
HRESULT KVOVisManager::Deliver(KVONotification& notification, KVONotificationDispatcher* from) {
  RecordDispatch(notification);
  return DeliverFrom(notification, from, true);
}

void KVOVisManager::RecordDispatch(KVONotification& notification) {
  if (!_recording) return;
  DispatchRecord record{notification.IsA(), "", ""};
  if (auto* entity = dynamic_cast<KVOModelEntityNotification*>(&notification)) {
    record.arguments = entity->DescribeArguments();
    if (KVOBaseUnknown* object = entity->GetObject()) {
      KVOIAlias_var alias(object);
      record.object = alias ? alias->GetAlias().str() : "";
      // Without an alias, or with an empty one, the object is recorded by its class.
      if (record.object.empty()) record.object = object->GetImpl(0)->IsA();
    }
  }
  _records.push_back(std::move(record));
}

// Reaches just the viewpoints listening to this dispatcher: no father is climbed to and no owner
// receives the notification.
HRESULT KVOVisManager::DeliverToListeners(KVONotification& notification,
                                          KVONotificationDispatcher* dispatcher) {
  return DeliverFrom(notification, dispatcher, false);
}

HRESULT KVOVisManager::DeliverFrom(KVONotification& notification, KVONotificationDispatcher* from,
                                   bool climb) {
  if (!from) return E_INVALIDARG;
  ++_depth;
  KVOCallOnExit end([this] {
    // A nested delivery stops here: from depth 2 the count falls to 1, and the cleanup is left to
    // the outer delivery, which may still be using what it would release.
    if (--_depth > 0) return;
    // End of the outermost delivery, however it ends: what was only waiting for it may go now.
    KVORep::ReleaseDetachedReps();
    KVOCleaner::EndTransaction();
  });
  static const KVOMetaClass* const groupMeta = KVOSOVisuEvents::MetaObject();
  if (notification.IsAKindOf(groupMeta)) {
    auto& group = static_cast<KVOSOVisuEvents&>(notification);
    // Events count from 1. Each makes a full delivery of its own before the next starts, so owners
    // receive the events in group order and not the group itself.
    for (int i = 1; i <= group.GetNbEvents(); ++i) DeliverOne(*group.GetEvent(i), from, climb);
  } else {
    DeliverOne(notification, from, climb);
  }
  return S_OK;
}

void KVOVisManager::DeliverOne(KVONotification& notification, KVONotificationDispatcher* from, bool climb) {
  // Each delivery level has its own list: a reaction may deliver again before this one is done.
  if (_iidsByDepth.size() < static_cast<std::size_t>(_depth)) _iidsByDepth.resize(_depth);
  std::vector<IID>& iids = _iidsByDepth[_depth - 1];
  // The list is kept between deliveries at the same depth, so what the last one collected must go.
  iids.clear();
  auto collect = [&iids](KVONotificationDispatcher* d) {
    for (KVO3DViewpoint* viewpoint : d->GetListeners()) viewpoint->CollectIIDs(d, iids);
  };
  if (climb) {
    // Every dispatcher the notification reaches, each once (connections may join again higher up).
    std::vector<KVONotificationDispatcher*> reached{from};
    // Walked by index because the list grows during the walk, which would invalidate iterators. If
    // from has fathers A and B that share a father C, it becomes from, A, B, C.
    for (std::size_t i = 0; i < reached.size(); ++i)
      for (KVONotificationDispatcher* father : reached[i]->GetFathers())
        if (std::find(reached.begin(), reached.end(), father) == reached.end()) reached.push_back(father);
    // The route is settled before any owner is told, so connections changed by a reaction do not
    // alter who this delivery reaches.
    for (KVONotificationDispatcher* d : reached) {
      d->GetOwner()->Receive(notification);
      collect(d);
    }
  } else {
    collect(from);
  }
  // Classes of this library, asked on every delivery.
  static const KVOMetaClass* const entityMeta = KVOModelEntityNotification::MetaObject();
  static const KVOMetaClass* const adapterMeta = KVOExtIVisu::MetaObject();
  // Without an interested viewpoint, or for a notification about no model entity, there is no rep
  // to modify. Owners met on a climb have received it by now.
  if (iids.empty() || !notification.IsAKindOf(entityMeta)) return;
  KVOBaseUnknown* object = static_cast<KVOModelEntityNotification&>(notification).GetObject();
  if (!object) return;
  KVOBaseUnknown_var keep(object);  // a reaction may drop the notification's last other holder
  for (const IID& iid : iids) {
    KVOIVisu_var visu;
    visu.Attach(KVODeliveryTarget::Find(object, iid));  // each hands one reference over
    // The registry is asked only when the delivery target finds nothing for this interface.
    if (!visu) visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, iid));
    if (!visu) continue;
    // Adapters are told apart by kind first: the cast is for them only.
    KVOBaseUnknown* impl = visu->GetImpl(1);
    auto* adapter = impl && impl->IsAKindOf(adapterMeta) ? dynamic_cast<KVOExtIVisu*>(impl) : nullptr;
    const bool hasRep = adapter ? adapter->HasRep() : visu->GetRep() != nullptr;
    // A visualisation without a rep has nothing to modify, so it is skipped and not counted.
    if (hasRep) {
      ++_deliveries;
      visu->ModifyRep(notification);
    }
  }
}

HRESULT KVOVisManager::GeneratePathElementFromPickPath(const KVOPickPath& pick, KVOGraphicPathElement& path,
                                                       KVOViewer* viewer) {
  // The pick's own viewer goes before the one given, which serves only a pick that names none.
  if (pick.HasViewer()) viewer = pick.GetViewer();
  KVOGraphicPathElement decoded;
  // A decoding that succeeds but yields no element counts as a failure too, and path is then left
  // untouched.
  if (!viewer || FAILED(viewer->Pick(pick, decoded)) || decoded.GetSize() == 0) return E_FAIL;
  path = decoded;
  return S_OK;
}
