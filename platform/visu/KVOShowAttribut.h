/*
 * A two-valued show state in which zero stands for shown.
 */
#pragma once
enum KVOShowAttribut { KVOShow = 0, KVONoShow = 1 };
