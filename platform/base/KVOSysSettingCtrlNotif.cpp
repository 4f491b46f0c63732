/*
 * Pairs the header's class declaration with its implementation macro, naming KVONotification as
 * base.
 */
#include "KVOSysSettingCtrlNotif.h"

KVO_IMPLEMENT_CLASS(KVOSysSettingCtrlNotif, Implementation, KVONotification)
