#pragma once
// The layout of a cached graphic stream, shared by its reader and its writer. Little-endian throughout:
//   "KPVG", u16 layout revision (2, or 1), i32 version number, u32 tag count, the tags (u32 each), the
//   root rep;
//   a rep: u8 kind, u32 identifier, i32 naming context, i32 geometric identifier, then by kind
//     bag: 12 f32 (three columns, then the translation), u32 child count, the children;
//     face: u32 vertex count, 3 f32 a vertex, u32 triangle count, 3 u32 vertex indices a triangle (a
//     stream of revision 1 gives faces nothing more);
//     point: 3 f32, i32 symbol;  line: 6 f32;  plain 3D rep: nothing more.
// Nothing may follow the root rep.
#include <cstddef>
#include <cstdint>

namespace KVOPvgFormat {
constexpr char kMagic[4] = {'K', 'P', 'V', 'G'};
constexpr std::uint16_t kRevision = 2;
constexpr std::uint16_t kFirstRevision = 1;
enum Kind : std::uint8_t { kPlain = 0, kBag = 1, kFace = 2, kPoint = 3, kLine = 4 };
// Deeper trees are refused, on reading and on writing, so no walk can exhaust the stack.
constexpr int kMaxDepth = 256;
// The smallest rep record (kind and the three numbers): bounds a child count before reading it.
constexpr std::size_t kMinRepSize = 1 + 4 + 4 + 4;
}  // namespace KVOPvgFormat
