/*
 * Walks the root parts of a document and cleans the visualisation table of each one whose check
 * fails.
 */
#include "KVOMfMultiVisuCleaner.h"

#include "KVODocument.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOKind.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

int KVOMfMultiVisuCleaner::CheckAndClean(KVODocument* document) {
  KVOSpecContainer* container = document ? document->GetSpecContainerImpl() : nullptr;
  if (!container) return 0;
  int cleaned = 0;
  for (KVOSpecFeature* root : container->GetRoots()) {
    if (!root->IsSubTypeOf("MechanicalPart"_kind)) continue;
    // A part that does not provide this interface gives a null handle and is skipped without being
    // counted.
    KVOIQXCheckAndCleanMultiVisu_var table(static_cast<KVOISpecObject*>(root));
    if (table && FAILED(table->Check())) {
      table->Clean();
      ++cleaned;
    }
  }
  return cleaned;
}
