/*
 * Registers the class under KVOFrmEditor; its constructor and destructor are inline in the header.
 */
#include "KVOFrmObjectEditor.h"

KVO_IMPLEMENT_CLASS(KVOFrmObjectEditor, Implementation, KVOFrmEditor)
