/*
 * Ties an interrupt function to a geometric factory for as long as the transaction lives. The base
 * class enters it in the shared registry, where CheckInterrupt finds the run that matches a
 * caller's factory and passes the poll to its function.
 */
#include "KVOBraskOperatorRunTransaction.h"

#include "KVOGeoFactory.h"

KVOBraskOperatorRunTransaction::KVOBraskOperatorRunTransaction(KVOGeoFactory* factory,
                                                               InterruptFunction interrupt)
    : KVOBraskTransaction(Kind), _factory(factory), _interrupt(interrupt) {}

KVOBraskOperatorRunTransaction* KVOBraskOperatorRunTransaction::Create(KVOGeoFactory* factory,
                                                                       InterruptFunction interrupt) {
  if (!factory || !interrupt) return nullptr;
  return new KVOBraskOperatorRunTransaction(factory, interrupt);
}

signed char KVOBraskOperatorRunTransaction::CheckInterrupt(KVOGeoFactory* factory, int poll, int polls) {
  if (!factory) return 0;
  // The latest run on the factory decides: a run nested in another ends first.
  const auto& all = InProgress();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    auto* run = dynamic_cast<KVOBraskOperatorRunTransaction*>(*it);
    // Implementations are compared, not the pointers themselves, since one factory can be reached
    // through several interfaces.
    if (run && run->_factory->GetImpl(0) == factory->GetImpl(0)) return run->_interrupt(poll, polls);
  }
  return 0;
}
