/*
 * Collects the visited objects that answer one named interface, silently skipping null and others.
 */
#include "KVOMfParmVisitor.h"

#include "KVOQueryByName.h"

KVO_IMPLEMENT_CLASS(KVOMfParmVisitor, Implementation, KVOBaseUnknown)

void KVOMfParmVisitor::Visit(KVOBaseUnknown* object) {
  if (_collected && object && KVOAnswersInterface(object, _interfaceName.c_str()))
    _collected->Append(KVOBaseUnknown_var(object));
}
