/*
 * Adds elements with AddElement's second argument at 0, then sends one SeriesEnded without an
 * element, so three adds give one announcement.
 */
#include "KVOHSO.h"

KVO_IMPLEMENT_CLASS(KVOHSO, Implementation, KVOSO)

KVOHSO::KVOHSO() = default;
KVOHSO::~KVOHSO() = default;

int KVOHSO::AddElementInSeries(KVOBaseUnknown* element) {
  return AddElement(element, 0);
}

void KVOHSO::EndAddElements() {
  Notify(KVOSONotification::SeriesEnded, nullptr);
}
