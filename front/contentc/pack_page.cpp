/*
 * Builds the viewer's web page for a pack by placing its table segment, as Base64 text, into an
 * HTML page template. PackPage reads the template through ship::ReadTemplate under a 16 MiB limit.
 * It accepts the template only if the template carries the generator tag and exactly one
 * placeholder, and that placeholder is then replaced with the encoded tables. DefaultPageTemplate
 * names the template looked for in the data folder.
 */
#include "front/contentc/pack_page.h"

#include "front/common/data_folder.h"
#include "front/ship/exe_template.h"
#include "front/ship/template_file.h"

namespace contentc {

namespace {

constexpr char kGenerator[] = "<meta name=\"generator\" content=\"infoview page template 1\">";
constexpr char kTablesPlace[] = "INFOVIEW-PACK-TABLES";
// The size limit is 16 MiB; the two texts are the reasons given for a missing template and for one
// that is too large.
constexpr ship::TemplateKind kPageTemplate{
    16 * 1024 * 1024,
    "the page template is not there (build the web page with emscripten, reinstall, or name "
    "it with --page-template)",
    "refused as the page template: larger than a page template can be"};

// Standard Base64 with '=' padding, three bytes to four digits; for example, the bytes 0x4D 0x61
// form the group 0x4D6100, giving digits 19, 22 and 4, that is "TWE", then one '=' for the missing
// third byte.
std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // left is the count of bytes not yet encoded, so a last group of one or two bytes never reads
    // past the end.
    const size_t left = bytes.size() - i;
    const uint32_t group =
        bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
    text += kDigits[group >> 18 & 63];
    text += kDigits[group >> 12 & 63];
    text += left > 1 ? kDigits[group >> 6 & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

}  // namespace

std::filesystem::path DefaultPageTemplate() {
  // Without a data folder, a name that says where it was looked for.
  return front::DataFolder().value_or("share/infoview") / "page-template.html";
}

bool PackPage(const pack::Tables& tables, const std::filesystem::path& template_path,
              std::string& page, std::string& error) {
  std::string text;
  if (!ship::ReadTemplate(template_path, kPageTemplate, text, error)) return false;
  size_t place = text.find(kTablesPlace);
  // The second search starts just after the first match, so a template with two placeholders is
  // refused rather than half filled.
  if (text.find(kGenerator) == std::string::npos || place == std::string::npos ||
      text.find(kTablesPlace, place + 1) != std::string::npos) {
    error = template_path.string() +
            ": refused as the page template: not the viewer's page template of this "
            "version";
    return false;
  }
  // sizeof counts the array's terminating null, hence the minus one for the placeholder's length.
  page = text.replace(place, sizeof kTablesPlace - 1, Base64(ship::TableSegment(tables)));
  return true;
}

}  // namespace contentc
