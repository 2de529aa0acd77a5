/*
 * Checks and fills the viewer's HTML page template. The check requires the generator meta tag and
 * exactly one tables placeholder; the fill swaps that placeholder for the base64 of the pack's
 * table block and replaces the viewer's title with the pack's, escaped as text.
 */
#include "ship/page_template.h"

#include "pack/table_files.h"

namespace ship {

namespace {

constexpr char kGenerator[] = "<meta name=\"generator\" content=\"infoview page template 1\">";
constexpr char kTablesPlace[] = "INFOVIEW-PACK-TABLES";
// The viewer's own title, which a pack's page replaces with the pack's.
constexpr char kTitle[] = "<title>infoview</title>";

// Text as HTML shows it literally: a pack's title is no markup.
std::string HtmlText(const std::string& text) {
  // Only &, < and > are escaped; quotes pass through unchanged, since the title goes between tags
  // and not into an attribute.
  std::string html;
  for (char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    // Missing bytes count as zero. For "Ma" (two left) the group is 0x4D6100, giving "TWE" and
    // then one '='.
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

std::string CheckPageTemplate(const std::string& text) {
  // Searching again from place + 1 makes a second placeholder a refusal, so the fill replaces the
  // only one.
  size_t place = text.find(kTablesPlace);
  if (text.find(kGenerator) == std::string::npos || place == std::string::npos ||
      text.find(kTablesPlace, place + 1) != std::string::npos)
    return "not the viewer's page template of this version";
  return "";
}

std::string FillPageTemplate(std::string text, const pack::Tables& tables,
                             const std::string& title) {
  // find cannot miss here because the check found the placeholder; sizeof - 1 drops the
  // terminating NUL.
  text.replace(text.find(kTablesPlace), sizeof kTablesPlace - 1, Base64(pack::TableBlock(tables)));
  // A template without the viewer's title keeps its own.
  if (const size_t at = text.find(kTitle); at != std::string::npos)
    text.replace(at, sizeof kTitle - 1, "<title>" + HtmlText(title) + "</title>");
  return text;
}

}  // namespace ship
