#pragma once
// The part document's own extension (part and shape documents): its initialisation and the batch of
// face colours that the graphic-property code hands over while a graphic-property transaction runs.
#include <vector>

#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOVisPropertiesValues.h"

class KVOGraphicPropertiesTransactionManager;

class KVO_EXPORT KVOPartDoc : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOPartDoc();
  ~KVOPartDoc() override;

  // KVOInit: subscribes to the graphic-property transactions, then marks the document initialised.
  void Init(int destroyExistingData);
  // The document's part container when it answers the named interface (no reference: the document
  // owns it), else null.
  KVOBaseUnknown* GetRootContainer(const char* interfaceName);
  unsigned char IsInitialized() const { return _initialized; }

  // KVOIPartDoc. Least form: the new-document test answers from the load mode the initialisation ran
  // in, without the part container's layout lookup, and the last-save level is not answered.
  HRESULT GetLastSaveLevel(int& version, int& level);
  HRESULT IsNewDocument();

  // KVOIPrtVisPropManager. IsTransactionOpen answers 0 while a transaction is open, 1 when none is.
  HRESULT IsTransactionOpen();
  HRESULT SetAction(int action);
  // Each face keeps the values and the action it was added with, so that one transaction may colour
  // faces differently, or colour some and clear others.
  HRESULT AddFace(const KVOBaseUnknown_var& face, const KVOVisPropertiesValues& values);

 private:
  void OnBeginGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnEndGPTransaction(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void ApplyBatch();

  struct BatchedFace {
    KVOBaseUnknown_var face;
    KVOVisPropertiesValues values;
    int action;
  };

  unsigned char _initialized = 0;
  unsigned char _createdHere = 0;
  int _transactionOpen = 0;
  std::vector<BatchedFace> _faces;
  KVOGraphicPropertiesTransactionManager* _transactionManager = nullptr;
  int _action = 0;
};
