#include "KVOWoxActionServices.h"

#include "KVOIPrtManagement.h"
#include "KVOZOLTServices.h"

HRESULT KVOWoxActionServices::SetAsCurrent(int flags) {
  if (flags & 2) {
    KVOIPrtManagement_var management(_services.Part().get());
    if (management) management->SetCurrentFeature(_services);
  }
  return S_OK;
}
