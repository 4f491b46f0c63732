#include "MfCcpTrace.h"

void MfCcpTrace::DumpNow(std::ostringstream& stream) const {
  if (IsActive()) Print("%s", stream.str().c_str());
  stream.str(std::string());
}
