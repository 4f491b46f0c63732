#pragma once
// The general settings of the mechanical modeler as a document gives them: selection and new-part
// settings, each a value (0 when it cannot be read), and the wireframe creation mode (0 or 1).
#include "KVOInterface.h"

#define KVOIMmGeneralSettings_METHODS(M)        \
  M(int, GetSelectLink, (), (), )               \
  M(int, GetSynchroUpdateMode, (), (), )        \
  M(int, GetDeleteSketchMode, (), (), )         \
  M(int, GetImportsVisualizationMode, (), (), ) \
  M(int, GetConfirmSelectLink, (), (), )        \
  M(int, GetUseRootContext, (), (), )           \
  M(int, GetSelectPublishLink, (), (), )        \
  M(int, GetCreateAxisSystemMode, (), (), )     \
  M(int, GetCreateOpenBodyMode, (), (), )       \
  M(int, GetCreateOGSMode, (), (), )            \
  M(int, GetCreateWorkingSupportMode, (), (), ) \
  M(int, GetNewPartPanelMode, (), (), )         \
  M(int, GetImportRefRefMode, (), (), )         \
  M(int, GetUnderAxisSystemsNodeMode, (), (), ) \
  M(HRESULT, GetWireframeCreationMode, (unsigned int* mode), (mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIMmGeneralSettings, KVOBaseUnknown)
