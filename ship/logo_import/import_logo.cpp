#include "ship/logo_import/import_logo.h"

#include <algorithm>

#include "ship/logo_import/exif_orientation.h"
#include "ship/logo_import/fit.h"
#include "ship/logo_import/picture_reader.h"

namespace logo_import {

namespace {

ImportedLogo Import(const std::string& path, int box_width, int box_height, int first_index,
                    int max_colours) {
  // Twice the box's longer side keeps every output pixel an average of
  // several source pixels, whichever way the picture stands.
  Picture picture = ReadPicture(path, 2 * std::max(box_width, box_height));
  ImportedLogo logo{box_width,
                    box_height,
                    std::vector<uint8_t>(size_t{static_cast<size_t>(box_width)} * box_height, 0),
                    {},
                    picture.file_width,
                    picture.file_height,
                    picture.orientation};
  Placement placed = FitInto(Upright(std::move(picture)), box_width, box_height);
  logo.quantized = QuantizeToDac(placed.picture, max_colours);
  for (int y = 0; y < placed.picture.height; ++y)
    for (int x = 0; x < placed.picture.width; ++x)
      logo.pixels[size_t{static_cast<size_t>(placed.y + y)} * box_width + placed.x + x] =
          static_cast<uint8_t>(
              first_index +
              logo.quantized.indices[size_t{static_cast<size_t>(y)} * placed.picture.width + x]);
  return logo;
}

}  // namespace

ImportStatus ImportLogo(const std::string& path, int box_width, int box_height, int first_index,
                        int max_colours, ImportedLogo& logo, std::string& error) {
  // The readers and the quantizer end a failed import by throwing; the
  // failure leaves this library as a reason, as every library's does.
  try {
    logo = Import(path, box_width, box_height, first_index, max_colours);
    return ImportStatus::kDone;
  } catch (const ImportError& failure) {
    error = failure.what();
    return failure.unreadable() ? ImportStatus::kUnreadable : ImportStatus::kUnusable;
  }
}

}  // namespace logo_import
