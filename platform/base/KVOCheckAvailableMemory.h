#pragma once
// The platform's memory check. Kind 3 asks about the process: the first float is the memory it uses,
// in megabytes (its resident size), the second the memory it has reserved (its virtual size), and the
// integer the megabytes the machine still has free. Other kinds are refused (E_INVALIDARG). The
// figures may be scripted for tests; a read that fails answers E_FAIL with the outputs untouched.
#include <ostream>
#include <string>

#include "KVOTypes.h"

HRESULT KVOCheckAvailableMemory(int kind, int& freeMegabytes, float& usedMegabytes, float& reservedMegabytes,
                                int flag, std::string* text = nullptr, std::ostream* stream = nullptr);
// Later checks answer these figures, until cleared.
void KVOScriptAvailableMemory(int freeMegabytes, float usedMegabytes, float reservedMegabytes);
void KVOClearScriptedMemory();
