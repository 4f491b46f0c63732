#pragma once
// Whether a model-event dispatcher also hands what it dispatches to its father's dispatcher.
enum KVOWoxDispatchingMode : int { KVOWoxDispatchToFather = 0, KVOWoxDispatchLocally = 1 };
