// The accessors of the built-in tables. A build that keeps the tables in a
// segment of their own replaces this file only.
#include "viewer/content/tables.h"

#include "viewer/content/table_data.h"

uint8_t PageStoreByte(uint16_t index) {
  return PageStoreTable[index];
}
uint8_t BackgroundScreenByte(uint16_t index) {
  return BackgroundScreenTable[index];
}
uint8_t CreditsScreenByte(uint16_t index) {
  return CreditsScreenTable[index];
}
uint8_t FontDataByte(uint16_t index) {
  return FontDataTable[index];
}
uint8_t LogoImageByte(uint16_t index) {
  return LogoImageTable[index];
}
uint8_t LogoPaletteByte(uint16_t index) {
  return LogoPaletteTable[index];
}
