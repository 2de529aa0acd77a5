/*
 * Checks that an executable image has the viewer's table-template layout, and copies a new table
 * block into it. CheckExeTemplate tests, in order, the MZ magic, the file size the header states,
 * the relocation count and header size, the signature after the block, and where the program
 * segment lies. It returns the first failure as one line. FillExeTemplate relies on that check
 * having passed.
 */
#include "ship/exe_template.h"

#include <algorithm>
#include <cstring>

#include "viewer/content/table_layout.h"

namespace ship {

namespace {

// Little-endian, as in the MZ header; Long joins two such words into 32 bits.
uint32_t Word(std::span<const uint8_t> bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}
uint32_t Long(std::span<const uint8_t> bytes, size_t at) {
  return Word(bytes, at) | Word(bytes, at + 2) << 16;
}

}  // namespace

std::string CheckExeTemplate(std::span<const uint8_t> exe) {
  constexpr size_t kBlockBytes = content::kTableBlockBytes;
  if (exe.size() < kExeHeaderBytes || exe[0] != 'M' || exe[1] != 'Z')
    return "not a DOS executable (no MZ header)";
  // Bytes in the last 512-byte page (0 for a full one) and the page count.
  uint32_t last = Word(exe, 2), pages = Word(exe, 4);
  // For example, 3 pages with 100 bytes in the last give 2 * 512 + 100 = 1124; with last 0 the
  // final page is full, giving 1536.
  uint32_t stated = pages == 0 ? 0 : (pages - 1) * 512 + (last == 0 ? 512 : last);
  if (stated != exe.size())
    return "its header gives " + std::to_string(stated) + " bytes, the file has " +
           std::to_string(exe.size()) + " (truncated or extended)";
  // Word 6 is the relocation count, and word 8 is the header size in 16-byte paragraphs, which
  // must be 2.
  if (Word(exe, 6) != 0 || Word(exe, 8) * 16 != kExeHeaderBytes)
    return "not the viewer's executable (its header has relocations or another size)";
  // The signature follows the block directly and needs 16 bytes: 8 for the name and two 32-bit
  // numbers.
  size_t signature = kExeHeaderBytes + kBlockBytes;
  if (exe.size() < signature + 16 ||
      std::memcmp(&exe[signature], kExeSignature, sizeof kExeSignature) != 0)
    return "not the viewer's executable, or one of another version (no table signature at "
           "offset " +
           std::to_string(signature) + ")";
  if (Long(exe, signature + 8) != kExeHeaderBytes || Long(exe, signature + 12) != kBlockBytes)
    return "its table signature gives offset " + std::to_string(Long(exe, signature + 8)) +
           " and size " + std::to_string(Long(exe, signature + 12)) + ", not " +
           std::to_string(kExeHeaderBytes) + " and " + std::to_string(kBlockBytes);
  // The program segment (CS, and SS with it) starts past the signature.
  size_t program = size_t{Word(exe, 0x16)} * 16;
  // CS (word 16h) and SS (word 0Eh) count paragraphs from the end of the header. CS must lie past
  // the block and its 16-byte signature, SS must not lie below CS, and the program must start
  // inside the file.
  if (program < kBlockBytes + 16 || size_t{Word(exe, 0x0E)} * 16 < program ||
      kExeHeaderBytes + program >= exe.size())
    return "its program segment overlaps the tables or lies outside the file";
  return "";
}

std::vector<uint8_t> FillExeTemplate(std::span<const uint8_t> exe, std::span<const uint8_t> block) {
  std::vector<uint8_t> filled(exe.begin(), exe.end());
  // The block lands right after the 32-byte header, where the check found the signature's offset
  // pointing.
  std::copy(block.begin(), block.end(), filled.begin() + kExeHeaderBytes);
  return filled;
}

}  // namespace ship
