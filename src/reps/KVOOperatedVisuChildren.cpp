/*
 * Gathers bodies from two sources in a fixed order, the operated body and then the tools found
 * under the operation, through one append step that creates the list on first use and skips
 * repeats. The list therefore stays null until a body is accepted, and a null list is what turns
 * into E_FAIL at the end.
 */
#include "KVOOperatedVisuChildren.h"

#include "KVOIDescendants.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOOperatedVisuChildren, OtherExtension, KVOExtIVisuChildren, "BooleanOperation",
                        "KVOVyl_Bend")
KVO_BOA(KVOIVisuChildren, KVOOperatedVisuChildren)

HRESULT KVOOperatedVisuChildren::GetChildrenToVisualizeBeforeAndAfterMyRep(
    KVOListValKVOBaseUnknown_var** before, KVOListValKVOBaseUnknown_var** after, const KVOUnicodeString&) {
  // Both outputs are reset before the null test, so a call refused for one null pointer still
  // leaves the other one cleared.
  DropList(before);
  DropList(after);
  if (!before || !after) return E_FAIL;
  KVOBaseUnknown* operation = ExtendedObject();
  KVOIPrtBooleanOperation_var boolean(operation);
  if (!boolean) return E_FAIL;
  auto append = [before](const KVOBaseUnknown_var& body) {
    if (!*before) *before = new KVOListValKVOBaseUnknown_var;
    if (!(*before)->Locate(body)) (*before)->Append(body);
  };
  if (const KVOISpecObject_var operated = boolean->GetOperatedBody()) {
    KVOIMechanicalVisu_var visu(operated.get());
    // A body without KVOIMechanicalVisu does not count as hidden; it can then only enter through
    // the father test or as a descendant.
    const bool hidden = visu && visu->GetVisuStatus() == 0;
    if (hidden || KVOWoxObjectQueries::Same(KVOWoxObjectQueries::FatherOf(operated.get()).get(), operation))
      append(KVOBaseUnknown_var(operated.get()));
  }
  if (KVOIDescendants_var descendants(operation); descendants) {
    KVOListValKVOISpecObject_var bodies;
    descendants->GetAllChildren("KVOIBasicTool", bodies);
    for (int i = 1; i <= bodies.Size(); ++i)
      if (bodies[i]) append(KVOBaseUnknown_var(bodies[i].get()));
  }
  return *before ? S_OK : E_FAIL;
}
