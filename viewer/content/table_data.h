// The table arrays, generated at build time by contentc from the sources in
// this folder. Only the accessors in tables.cpp read them.
#pragma once

#include <stdint.h>

#include "viewer/content/table_layout.h"

extern const uint8_t PageStoreTable[content::kPageStoreBytes];
extern const uint8_t BackgroundScreenTable[content::kBackgroundScreenBytes];
extern const uint8_t CreditsScreenTable[content::kCreditsScreenBytes];
extern const uint8_t FontDataTable[content::kFontDataBytes];
extern const uint8_t LogoImageTable[content::kLogoImageBytes];
extern const uint8_t LogoPaletteTable[content::kLogoPaletteBytes];
