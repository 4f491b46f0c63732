#pragma once
// The model events of a part: every refresh of the part's objects ends here. While buffering, refreshes
// wait in the pending list, a later equal one replacing an earlier one, and are delivered at the next
// idle moment, sorted and inside visualisation transactions; graphic-attribute refreshes that arrive
// during an update wait in the attribute list until the update is over.
#include <unordered_map>

#include "KVOBaseUnknown_WR.h"
#include "KVOIWoxModifyShowTransaction.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOMechPartPendingList.h"
#include "KVOSysSimpleHashTable.h"
#include "KVOWoxManageChildMode.h"

class KVOCommand;
class KVOMechPartIdleCommand;

class KVO_EXPORT KVOMechPartModelEvent : public KVOMechFeatModelEvent {
  KVO_DECLARE_CLASS
 public:
  // Buffering modes; any other value buffers and delivers as 1.
  enum { Immediate = 0, Buffered = 1, Hold = 2, DeletionsOnly = 3 };

  KVOMechPartModelEvent();
  ~KVOMechPartModelEvent() override;
  static KVOBaseUnknown* CreateItself();

  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  HRESULT Dispatch(KVONotification& notification) override;
  // From a child: vis-property refreshes are re-issued on the element that owns the property.
  HRESULT Receive(KVONotification& notification) override;

  // KVOIWoxPartModelEventManagement.
  HRESULT FlushPendingEvents();
  HRESULT SetBufferingMode(int mode);
  // The mode in effect: immediate while a delivery runs.
  int GetBufferingMode() const { return _bufferingMode; }

  // KVOIWoxModifyShowTransaction.
  void SetModifyShowMode(MWoxModifyShowMode mode);
  MWoxModifyShowMode GetModifyShowMode() { return _showMode; }

  void SetManagedObjectInShapeBody(KVOBaseUnknown* object, KVOWoxManageChildMode mode);
  void GetManagedObjectInShapeBody(KVOBaseUnknown_var& object, KVOListValKVOBaseUnknown_var& inputs) const;
  void AddInputsToRemove(const KVOListValKVOBaseUnknown_var& inputs, int append);
  void RemovePendingNotifications(KVOBaseUnknown* object);

  // What waits, for the commands and reports that show it.
  const KVOMechPartPendingList& GetPendingList() const { return _pending; }
  const KVOMechPartPendingList& GetAttributeList() const { return _attributes; }

  // 1 whole refresh, 9 whole refresh needed once per object, 2 graphic attributes, 4 other.
  int GetNotificationKind(const KVONotification* notification) const;
  // 1 body envelope, 2 geometry envelope, 0 other.
  static int GetVisuKind(KVOBaseUnknown* object);

 private:
  // Identities met by a delivery; open addressing, so a delivery allocates no node per object.
  using ObjectTable = KVOSysSimpleHashTable;
  // What arrival asks of a notification's class, asked once per class.
  struct Traits {
    bool classified = false;
    bool entity = false;
    bool deletion = false;
    bool attribute = false;  // waits for the end of an update
    bool modify = false;
    bool woxModify = false;
    bool visProperties = false;
    bool exactModify = false;
    bool linearBody = false;
    bool temporaryColor = false;
    int kind = 4;  // GetNotificationKind's answer, but for a linear-body refresh (its mode tells)
  };
  static Traits TraitsFor(const KVONotification& notification);
  const Traits& TraitsOf(const KVONotification& notification) const;
  // What an idle delivery learnt of each object's 3D visualisation: its kind, or -1 when it has none.
  int CachedVisuKind(KVOBaseUnknown* object);
  void ForgetVisuKinds();

  // While one lives, the part dispatches everything at once. A buffering mode set meanwhile takes effect
  // when the outermost one ends: restoring the mode of before would undo it.
  class ImmediateDispatch {
   public:
    explicit ImmediateDispatch(KVOMechPartModelEvent& events);
    ~ImmediateDispatch();
    ImmediateDispatch(const ImmediateDispatch&) = delete;
    ImmediateDispatch& operator=(const ImmediateDispatch&) = delete;

   private:
    KVOMechPartModelEvent& _events;
  };
  // An idle delivery under way: another one does not start.
  class IdleDelivery {
   public:
    explicit IdleDelivery(KVOMechPartModelEvent& events);
    ~IdleDelivery();
    IdleDelivery(const IdleDelivery&) = delete;
    IdleDelivery& operator=(const IdleDelivery&) = delete;

   private:
    KVOMechPartModelEvent& _events;
  };

  static void OnIdle(KVOCommand* client, void* data);
  void DeliverAtIdle();
  bool MergeNotification(KVONotification& notification, const Traits& traits);
  static bool MergeKeyOf(const KVONotification& notification, const Traits& traits,
                         KVOMechPartPendingList::Key& key);
  void AppendClone(KVOMechPartPendingList& list, const KVONotification& notification,
                   const KVOMechPartPendingList::Key* key);
  void RemoveNotificationsOf(KVOBaseUnknown* object);
  void ResetMainSolids(KVOBaseUnknown* object);
  static void ResetMainSolidForVisu(KVOBaseUnknown* object, const IID& visuIID);
  void DispatchNow(KVONotification& notification);
  void SortNotifications(ObjectTable& whole, ObjectTable& bodies);
  int FlushNotifications(KVOMechPartPendingList& list, ObjectTable& whole, ObjectTable& bodies,
                         bool transactions);
  void ClearNotifications();
  void WakeUpShow();

  KVOMechPartPendingList _pending;
  KVOMechPartPendingList _attributes;
  int _bufferingMode = Immediate;
  int _immediateDepth = 0;
  int _modeAfterImmediate = Immediate;
  KVOMechPartIdleCommand* _idleCommand = nullptr;
  MWoxModifyShowMode _showMode = MWoxModifyShowNone;
  KVOBaseUnknown_WR _managedObject;
  KVOListValKVOBaseUnknown_var _inputsToRemove;
  bool _delivering = false;
  std::unordered_map<KVOBaseUnknown*, int> _visuKinds;
  // The entries of one object mostly stand side by side: the last answer saves a lookup.
  KVOBaseUnknown* _lastVisuIdentity = nullptr;
  int _lastVisuKind = 0;
  // By the number of the notification's class, valid for one dictionary generation: classes come and
  // go with their libraries, and their numbers are given again.
  mutable std::vector<Traits> _traits;
  mutable unsigned _traitsGeneration = 0;
  mutable Traits _unclassed;
};
