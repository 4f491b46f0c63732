#pragma once
// One journaled call: the operation, the interface and object it was made on, and its object arguments.
// The record keeps those objects alive until it goes.
#include <string>

#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

class KVOExecLogRecord {
 public:
  KVOExecLogRecord() = default;
  KVOExecLogRecord(const KVOExecLogRecord&) = default;
  KVOExecLogRecord& operator=(const KVOExecLogRecord&) = default;
  virtual ~KVOExecLogRecord() = default;

  // kind tells the host how to replay the operation (a method call, a property read or write...).
  void SetOperation(const char* name, int kind);
  void SetReceiver(const char* interfaceName, KVOBaseUnknown* receiver);
  void AddArgument(KVOBaseUnknown* argument);

  const std::string& GetOperation() const { return _operation; }
  int GetOperationKind() const { return _kind; }
  const std::string& GetReceiverInterface() const { return _interface; }
  const KVOBaseUnknown_var& GetReceiver() const { return _receiver; }
  const KVOListValKVOBaseUnknown_var& GetArguments() const { return _arguments; }

  // "Interface(ReceiverClass).Operation(ArgumentClass, ...)", null objects as "null"; for the host's log.
  std::string ToText() const;

 private:
  std::string _operation;
  int _kind = 0;
  std::string _interface;
  KVOBaseUnknown_var _receiver;
  KVOListValKVOBaseUnknown_var _arguments;
};

// The record builder, as the journal hands it out (KVOIExecLogEnv::QueryActiveLog2).
using KVOICallTrac2 = KVOExecLogRecord;
