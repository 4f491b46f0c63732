#pragma once
// Notifications whose last holder may only let go once the current delivery is over.
class KVONotification;

class KVOCleaner {
 public:
  // Takes a reference on the notification until the end of the current transaction: the delivery
  // running, or the graphic-property transaction open. With neither, no end will come: the cleaner
  // takes none and the caller's own release lets it go.
  static void DeleteOnTransactionEnd(KVONotification* notification);
  // Ends the transaction: lets every kept notification go. The vis manager calls it after each
  // outermost delivery.
  static void EndTransaction();
  static int CountPending();
};
