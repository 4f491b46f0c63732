#pragma once
// An operator run on a geometric factory that can be interrupted: while it exists, the operators that
// compute in that factory ask its function whether to stop. Made by Create and ended by delete.
#include "KVOBraskTransaction.h"

class KVOGeoFactory;

class KVOBraskOperatorRunTransaction : public KVOBraskTransaction {
 public:
  // Given the poll's number (1 for the first of an operator run) and how many polls the run makes;
  // nonzero stops the run.
  using InterruptFunction = signed char (*)(int poll, int polls);
  static constexpr unsigned Kind = 0x4000;

  // Null without a factory or a function.
  static KVOBraskOperatorRunTransaction* Create(KVOGeoFactory* factory, InterruptFunction interrupt);
  ~KVOBraskOperatorRunTransaction() override = default;

  KVOGeoFactory* GetFactory() const { return _factory; }

  // What an operator computing in the factory asks: the answer of the latest run transaction on it, or
  // 0 when there is none.
  static signed char CheckInterrupt(KVOGeoFactory* factory, int poll, int polls);

 private:
  KVOBraskOperatorRunTransaction(KVOGeoFactory* factory, InterruptFunction interrupt);

  KVOGeoFactory* _factory;  // not held: the transaction lives inside one update of the factory's part
  InterruptFunction _interrupt;
};
