#pragma once
// Whether the session loads parts in their B-Rep mode (results alone) when it can: 1 or 0. The session's
// one switch for it is the level switch BRepModePart of KVOUILevelManager.
int KVOBRepModeActive();
