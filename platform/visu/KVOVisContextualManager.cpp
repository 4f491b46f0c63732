/*
 * The first manager constructed becomes the current one and later ones leave it in place. Once it
 * is destroyed, the next one constructed takes over, not one already alive.
 */
#include "KVOVisContextualManager.h"

KVO_IMPLEMENT_CLASS(KVOVisContextualManager, Implementation, KVOBaseUnknown)

namespace {
KVOVisContextualManager*& Current() {
  static KVOVisContextualManager* current = nullptr;
  return current;
}
}  // namespace

KVOVisContextualManager::KVOVisContextualManager() {
  if (!Current()) Current() = this;
}

KVOVisContextualManager::~KVOVisContextualManager() {
  if (Current() == this) Current() = nullptr;
}

KVOVisContextualManager* KVOVisContextualManager::GetContextualManager() {
  return Current();
}
