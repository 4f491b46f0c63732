#pragma once
// What a view shows: model objects, each through one visualisation interface. A viewpoint listens
// to the model events of what it shows, so their notifications reach its visualisations.
#include <vector>

#include "KVOHandle.h"
#include "KVOIID.h"

class KVONotificationDispatcher;
class KVORep;

class KVO3DViewpoint {
 public:
  KVO3DViewpoint() = default;
  ~KVO3DViewpoint();
  KVO3DViewpoint(const KVO3DViewpoint&) = delete;
  KVO3DViewpoint& operator=(const KVO3DViewpoint&) = delete;

  // Shows the object's rep for iid; attaching the same pair twice changes nothing.
  // E_INVALIDARG for null, E_FAIL when the object has no such visualisation.
  HRESULT Attach(KVOBaseUnknown* object, const IID& iid);
  HRESULT Detach(KVOBaseUnknown* object, const IID& iid);
  void DetachAll();

  struct Attachment {
    KVOBaseUnknown_var object;
    IID iid;
    KVONotificationDispatcher* dispatcher;  // null when the object has no model events
  };
  const std::vector<Attachment>& GetAttachments() const { return _attachments; }
  // The rep shown for an attachment (built when needed); null when there is none.
  static KVORep* RepOf(const Attachment& attachment);

  // The identifiers this viewpoint shows through the dispatcher.
  void CollectIIDs(const KVONotificationDispatcher* dispatcher, std::vector<IID>& iids) const;
  // The dispatcher goes (its object is being destroyed).
  void ForgetDispatcher(const KVONotificationDispatcher* dispatcher);

 private:
  std::vector<Attachment> _attachments;
};
