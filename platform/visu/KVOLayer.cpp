/*
 * Keeps one borrowed current-layer pointer per process; clear it before destroying that layer.
 */
#include "KVOLayer.h"

namespace {
KVOLayer* g_current = nullptr;
}

KVOLayer* KVOLayer::GetCurrentLayer() {
  return g_current;
}

void KVOLayer::SetCurrentLayer(KVOLayer* layer) {
  g_current = layer;
}
