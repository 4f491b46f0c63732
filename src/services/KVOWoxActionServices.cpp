/*
 * Runs an action on one feature and writes it to the macro journal. Each public method passes Act
 * a function and the operation name to journal. Act performs first and records second, so a
 * refused action leaves no entry.
 */
#include "KVOWoxActionServices.h"

#include <memory>

#include "KVOAutomationObject.h"
#include "KVOGofActivityServices.h"
#include "KVOIExecLogEnv.h"
#include "KVOIPrtManagement.h"
#include "KVOZOLTServices.h"
#include "ORVIXPart.h"

KVOWoxActionServices::KVOWoxActionServices(KVOBaseUnknown* feature) : _feature(feature) {}

KVOWoxActionServices::~KVOWoxActionServices() = default;

void KVOWoxActionServices::Record(const char* operation) const {
  // The record is freed by the pointer if the function leaves before handing it on.
  std::unique_ptr<KVOExecLogRecord> record(KVOIExecLogEnv::QueryActiveLog2());
  if (!record) return;
  ORVIXPart_var part(KVOZOLTServices(_feature.get()).Part().get());
  record->SetOperation(operation, 0);
  record->SetReceiver(ORVIXPart::ClassName(), part.get());
  KVOBaseUnknown_var access;
  access.Attach(GetORVIXBaseAccessFromSpec(_feature.get(), 1, 1));
  record->AddArgument(access.get());
  // release() gives up the record as it goes to the log; without it the record would also be
  // deleted here.
  KVOIExecLogEnv::InsertLogItem(record.release());
}

HRESULT KVOWoxActionServices::Act(unsigned flags, HRESULT (*action)(KVOBaseUnknown*), const char* operation) {
  // The bits are independent: 6 performs and records, 2 only performs, 4 only records. Any failure
  // code of the action becomes E_FAIL.
  if ((flags & Perform) && FAILED(action(_feature.get()))) return E_FAIL;
  if (flags & Journal) Record(operation);
  return S_OK;
}

HRESULT KVOWoxActionServices::Activate(unsigned flags) {
  return Act(flags, &KVOGofActivityServices::Activate, "Activate");
}

HRESULT KVOWoxActionServices::Deactivate(unsigned flags) {
  return Act(flags, &KVOGofActivityServices::InActivate, "Inactivate");
}

HRESULT KVOWoxActionServices::SetAsCurrent(unsigned flags) {
  // Act takes a plain function pointer, so the lambda can capture nothing and gets the feature as
  // its argument.
  return Act(
      flags,
      [](KVOBaseUnknown* feature) {
        KVOZOLTServices services(feature);
        KVOIPrtManagement_var management(services.Part().get());
        // A part that cannot be asked is no refusal: there is nothing to make current in.
        return management ? management->SetCurrentFeature(services) : S_OK;
      },
      "put_InWorkObject");
}
