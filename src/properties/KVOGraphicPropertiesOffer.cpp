/*
 * Decides whether a graphic-property adapter is offered: object and identifier are checked first,
 * then the rules in order, so an earlier rule overrides a later one.
 */
#include "KVOGraphicPropertiesOffer.h"

#include "KVOISpecObject.h"
#include "KVOWoxObjectQueries.h"

namespace KVOGraphicPropertiesOffer {

int OnSpecObject(KVOBaseUnknown* object, const IID* iid, const IID& own, std::initializer_list<Rule> rules,
                 int otherwise) {
  if (!object || !iid || !(*iid == own) || !KVOWoxObjectQueries::Answers<KVOISpecObject>(object)) return 0;
  for (const Rule& rule : rules)
    if (rule.applies(object)) return rule.offered;
  return otherwise;
}

}  // namespace KVOGraphicPropertiesOffer
