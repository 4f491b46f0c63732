#pragma once
// The header "UpdateHeader": available while the feature it follows (the part being edited) needs an
// update, unavailable once it is up to date. It follows the feature's update and update-stamp events
// and the undo and redo of the feature's document, so that it never refreshes at once otherwise.
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandHeader.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOQXUpdateHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  // Bound at once to the UI-active object when that is a feature.
  KVOQXUpdateHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                    void* argument, int state);
  ~KVOQXUpdateHeader() override;

  // Unbinds, then binds the object (its implementation, held) and refreshes; null only unbinds and
  // leaves the availability as it was.
  void SetUpdatedObject(KVOBaseUnknown* object);
  KVOBaseUnknown* GetUpdatedObject() const { return _updatedObject.get(); }

  // The living "UpdateHeader" when it is one of these; null otherwise.
  static KVOQXUpdateHeader* GetUpdateHeader();

  KVOString GetResourceFile(int level) override;
  KVOString GetFW() override;

 private:
  void Refresh();
  void OnChange(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOBaseUnknown_var _updatedObject;
  // The document subscribed to at binding: the feature may have left it by the time it is unbound.
  KVOBaseUnknown_WR _document;
};
