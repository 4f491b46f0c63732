#pragma once
// The navigator's setting repository ("Tree"), and the frame's general one (KVOFrmGenSettings), a
// process-wide pointer that is null until someone sets it; readers that find it null may set it to the
// tree repository.
class KVOSettingRepository;

class KVOTreeRepository {
 public:
  static KVOSettingRepository* GetTreeRepository();
};

extern KVOSettingRepository* KVOFrmGenSettings;
