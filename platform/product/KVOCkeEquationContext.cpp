/*
 * The dictionary is made on first use; callers share it and must not delete it.
 */
#include "KVOCkeEquationContext.h"

KVOCkeDictionary* KVOCkeEquationContext::GetDictionary() {
  static KVOCkeDictionary dictionary;
  return &dictionary;
}
