/*
 * Answers the workshop customisation interface on late type "PrtWks_Custom" with a constant zero,
 * keeping no state and asking nothing of the session.
 */
#include "KVOPrtWorkshopCustomInterface.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtWorkshopCustomInterface, DataExtension, KVOIWorkshopCustomInterface,
                        "PrtWks_Custom")
KVO_BOA(KVOIWorkshopCustomInterface, KVOPrtWorkshopCustomInterface)

KVOPrtWorkshopCustomInterface::KVOPrtWorkshopCustomInterface() = default;
KVOPrtWorkshopCustomInterface::~KVOPrtWorkshopCustomInterface() = default;

int KVOPrtWorkshopCustomInterface::IsCustomizable() {
  return 0;
}
