/*
 * Makes an update driver for the extended part, sets it up, runs it and returns the run's result;
 * asking for the report does not alter that result.
 */
#include "KVOEMechPartUpdateUI.h"

#include "KVOHandle.h"
#include "KVOPrtUpdateSettings.h"
#include "KVOUpdateUI.h"

KVO_IMPLEMENT_EXTENSION(KVOEMechPartUpdateUI, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOIUpdateUI, KVOEMechPartUpdateUI)

KVOEMechPartUpdateUI::~KVOEMechPartUpdateUI() = default;

HRESULT KVOEMechPartUpdateUI::Update(int report) {
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  if (!made) return E_FAIL;
  // The error panel keeps its own reference on the driver.
  KVOClassHandle<KVOUpdateUI> driver(made);
  driver->SetAction(KVOUpdateUI::UpdateAction);
  // The extension adds the object it extends, so the part is the one element given to the driver.
  driver->AddElement(KVOBaseUnknown_var(ExtendedObject()));
  driver->SetProgressArg(1);
  driver->SetUpdateStopArg(1);
  if (KVOPrtUpdateSettings::FollowUpDisplay()) driver->SetUpdateVisuArg(1);
  const HRESULT result = driver->Run();
  if (report) driver->CreateReport(KVOUpdateUI::PanelReport);
  return result;
}
