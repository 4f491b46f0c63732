#pragma once
// How an element enters or leaves the management of its shape body: 0 and 2 start it (2 also hides the
// inputs the element consumes), 1 and 3 end it.
enum KVOWoxManageChildMode : int {
  KVOWoxStartManaging = 0,
  KVOWoxStopManaging = 1,
  KVOWoxStartManagingWithInputs = 2,
  KVOWoxStopManagingWithInputs = 3
};
