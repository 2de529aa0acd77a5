// The accessors of the host and web builds: each reads the table set in use,
// the built-in tables unless a front handed over others. A build that keeps
// the tables in a segment of their own replaces this file only.
#include "viewer/content/tables.h"

#include "viewer/content/table_data.h"
#include "viewer/content/table_set.h"

namespace {

// Constant-initialised: no static constructor.
TableSet active_tables = {PageStoreTable, BackgroundScreenTable, CreditsScreenTable,
                          FontDataTable,  LogoImageTable,        LogoPaletteTable};

}  // namespace

TableSet BuiltInTables() {
  return {PageStoreTable, BackgroundScreenTable, CreditsScreenTable,
          FontDataTable,  LogoImageTable,        LogoPaletteTable};
}

void UseTables(const TableSet& tables) {
  active_tables = tables;
}

uint8_t PageStoreByte(uint16_t index) {
  return active_tables.page_store[index];
}
uint8_t BackgroundScreenByte(uint16_t index) {
  return active_tables.background_screen[index];
}
uint8_t CreditsScreenByte(uint16_t index) {
  return active_tables.credits_screen[index];
}
uint8_t FontDataByte(uint16_t index) {
  return active_tables.font_data[index];
}
uint8_t LogoImageByte(uint16_t index) {
  return active_tables.logo_image[index];
}
uint8_t LogoPaletteByte(uint16_t index) {
  return active_tables.logo_palette[index];
}

void PageStoreBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  __builtin_memcpy(bytes, active_tables.page_store + index, count);
}
void BackgroundScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  __builtin_memcpy(bytes, active_tables.background_screen + index, count);
}
void CreditsScreenBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  __builtin_memcpy(bytes, active_tables.credits_screen + index, count);
}
void FontDataBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  __builtin_memcpy(bytes, active_tables.font_data + index, count);
}
void LogoImageBytes(uint16_t index, uint8_t* bytes, uint16_t count) {
  __builtin_memcpy(bytes, active_tables.logo_image + index, count);
}
