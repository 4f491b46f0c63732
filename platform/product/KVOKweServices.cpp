/*
 * Hands the type name of each parameter among the given members to the equation context's
 * dictionary, as a literal type, and reports success even when it finds no parameter.
 */
#include "KVOKweServices.h"

#include "KVOCkeEquationContext.h"
#include "KVOICkeParm.h"

HRESULT KVOKweServices::RestoreLiteralForInit(const std::vector<KVOBaseUnknown*>& members) {
  KVOCkeDictionary* dictionary = KVOCkeEquationContext::GetDictionary();
  for (KVOBaseUnknown* member : members)
    if (KVOICkeParm_var parameter = member) dictionary->AddLiteralType(parameter->Type().c_str());
  return S_OK;
}
