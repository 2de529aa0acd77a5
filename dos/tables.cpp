// The accessors of the built-in tables for DOS. The tables fill a segment of
// their own (dos/tables.S), so each byte is read through FS.
#include "viewer/content/tables.h"

#include <stdint.h>

#include "dos/far_memory.h"
#include "viewer/content/table_layout.h"

extern "C" {
extern uint16_t dos_tables_segment;  // set by the start-up code
extern const uint8_t dos_tables[];   // the table block
}

namespace {

// Where a table starts in the block.
template <content::Table table>
constexpr uint32_t kOffset = content::TableOffset(table);

// `table` is an offset in the table segment, not a pointer into DS.
uint8_t TableByte(const uint8_t* table, uint16_t index) {
  return dos::FarRead<uint8_t>(dos_tables_segment,
                               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(table)) + index);
}

void CopyTable(const uint8_t* table, uint16_t index, uint8_t* bytes, uint16_t count) {
  dos::FarCopy(dos_tables_segment,
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(table)) + index, bytes, count);
}

}  // namespace

uint8_t PageStoreByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kPageStore>, index);
}
uint8_t BackgroundScreenByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kBackgroundScreen>, index);
}
uint8_t CreditsScreenByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kCreditsScreen>, index);
}
uint8_t FontDataByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kFontData>, index);
}
uint8_t LogoImageByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kLogoImage>, index);
}
uint8_t LogoPaletteByte(uint16_t index) {
  return TableByte(dos_tables + kOffset<content::kLogoPalette>, index);
}

void PageStoreBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  CopyTable(dos_tables + kOffset<content::kPageStore>, index, bytes, count);
}
void BackgroundScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  CopyTable(dos_tables + kOffset<content::kBackgroundScreen>, index, bytes, count);
}
void CreditsScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  CopyTable(dos_tables + kOffset<content::kCreditsScreen>, index, bytes, count);
}
void FontDataBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  CopyTable(dos_tables + kOffset<content::kFontData>, index, bytes, count);
}
void LogoImageBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  CopyTable(dos_tables + kOffset<content::kLogoImage>, index, bytes, count);
}
