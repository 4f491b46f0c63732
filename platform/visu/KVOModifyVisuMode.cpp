/*
 * Supplies the class definition for a modification holding a mode number and a path.
 */
#include "KVOModifyVisuMode.h"

KVO_IMPLEMENT_CLASS(KVOModifyVisuMode, Implementation, KVOModify)
