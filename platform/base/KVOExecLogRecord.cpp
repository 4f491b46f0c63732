#include "KVOExecLogRecord.h"

namespace {
// The class of the object an interface stands for, not of the extension that answers it.
const char* ClassOf(const KVOBaseUnknown_var& object) {
  return object ? object->GetImpl(0)->IsA() : "null";
}
}  // namespace

void KVOExecLogRecord::SetOperation(const char* name, int kind) {
  _operation = name ? name : "";
  _kind = kind;
}

void KVOExecLogRecord::SetReceiver(const char* interfaceName, KVOBaseUnknown* receiver) {
  _interface = interfaceName ? interfaceName : "";
  _receiver = receiver;
}

void KVOExecLogRecord::AddArgument(KVOBaseUnknown* argument) {
  _arguments.Append(KVOBaseUnknown_var(argument));
}

std::string KVOExecLogRecord::ToText() const {
  std::string text = _interface + "(" + ClassOf(_receiver) + ")." + _operation + "(";
  for (int i = 1; i <= _arguments.Size(); ++i) {
    if (i > 1) text += ", ";
    text += ClassOf(_arguments[i]);
  }
  return text + ")";
}
