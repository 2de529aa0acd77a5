/*
 * Builds a pack's web page: reads the template, refuses one that fails the version check, and
 * fills it with the tables and the pack's title.
 */
#include "ship/web_page.h"

#include "ship/page_template.h"
#include "ship/page_title.h"
#include "ship/template_file.h"

namespace ship {

namespace {

// A 16 MiB limit on the template's size.
constexpr TemplateKind kPageTemplate{
    16 * 1024 * 1024, "the page template", "page-template.html",
    "build the web page with emscripten, reinstall, or name it with --page-template",
    "refused as the page template: larger than a page template can be"};

}  // namespace

bool PackPage(const pack::Tables& tables, const std::string& pack_name,
              std::filesystem::path template_path, std::string& page, std::string& error) {
  std::string text;
  if (!ReadTemplate(template_path, kPageTemplate, text, error)) return false;
  if (std::string why = CheckPageTemplate(text); !why.empty()) {
    error = template_path.string() + ": refused as the page template: " + why;
    return false;
  }
  page = FillPageTemplate(std::move(text), tables, PageTitle(tables, pack_name));
  return true;
}

}  // namespace ship
