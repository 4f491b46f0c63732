/*
 * Keeps the show attribute as it was at construction beside a live reading of the same properties,
 * so the two can be compared.
 */
#include "KVOWoxVisPropFollowed.h"

#include "KVOVisPropertiesValues.h"

KVO_IMPLEMENT_CLASS(KVOWoxVisPropFollowed, Implementation, KVOBaseUnknown)

KVOWoxVisPropFollowed::KVOWoxVisPropFollowed(const KVOIVisProperties_var& properties)
    : _properties(properties), _show(ReadShow()) {}

// The constructor calls this in its initialiser list, which works because _properties is declared,
// and so initialised, before _show.
int KVOWoxVisPropFollowed::ReadShow() const {
  KVOVisPropertiesValues values;
  int show = 0;
  if (!_properties || FAILED(_properties->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0)) ||
      FAILED(values.GetShowAttr(show)))
    return 0;
  return show;
}
