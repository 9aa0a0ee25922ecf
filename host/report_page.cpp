#include "report_page.h"

#include <array>

namespace zl::host {
namespace {

constexpr const char* kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; }
h2 { font-size: 1.15em; margin-top: 2em; }
nav li { margin: 0.2em 0; }
.passed > h2, li.passed a { color: #17632a; }
.failed > h2, li.failed a { color: #a11818; }
.skipped > h2, li.skipped a { color: #6b5a00; }
table { border-collapse: collapse; width: 100%; }
th, td { border-bottom: 1px solid #ddd; padding: 0.3em 0.5em; text-align: left; vertical-align: top; }
td.line { color: #777; text-align: right; font-variant-numeric: tabular-nums; }
td.step code { white-space: pre-wrap; }
tr.in-dialog td.step { padding-left: 2em; }
tr.in-dialog td.step::before { content: "in dialog: "; color: #777; font-size: 0.85em; }
pre { margin: 0; white-space: pre-wrap; font-size: 0.9em; }
tr.failed { background: #fde8e8; }
p.failure, pre.failure { color: #a11818; font-weight: bold; }
.figures { display: flex; gap: 1em; }
figure { margin: 0; }
td.pictures { width: 1%; }
figure img { display: block; border: 1px solid #999; }
figcaption { font-size: 0.85em; color: #555; }
figure.missing img { display: none; }
figure.missing figcaption::before { content: "picture missing: "; color: #a11818; font-weight: bold; }
)";

// Marks each picture with the width it loaded with, and a picture that did not load as
// missing, so that a reader and a browser test both see it.
constexpr const char* kPictureCheck = R"(
addEventListener('load', () => {
  for (const picture of document.images) {
    picture.dataset.loadedWidth = picture.naturalWidth;
    if (picture.naturalWidth === 0) picture.closest('figure').classList.add('missing');
  }
  document.body.dataset.picturesChecked = document.images.length;
});
)";

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kPassed: return "passed";
    case Outcome::kFailed: return "failed";
    case Outcome::kSkipped: return "skipped";
  }
  return "";
}

std::string Figure(const ReportPicture& picture) {
  return "<figure><img src=\"" + EscapeHtml(EncodeUrlPath(picture.path)) + "\" alt=\"" +
         EscapeHtml(picture.caption) + "\"><figcaption>" + EscapeHtml(picture.caption) + "</figcaption></figure>";
}

std::string Pictures(const StepRecord& step) {
  if (!step.snapshot) return "";
  std::string cell = "<div class=\"figures\">" + Figure(*step.snapshot);
  if (step.beside) cell += Figure(*step.beside);
  if (!step.besideMissing.empty()) cell += "<p class=\"no-beside\">" + EscapeHtml(step.besideMissing) + "</p>";
  return cell + "</div>";
}

std::string StepRow(const StepRecord& step) {
  std::string classes = step.inDialog ? "in-dialog" : "";
  if (!step.failure.empty()) classes += classes.empty() ? "failed" : " failed";
  std::string caused;
  for (const std::string& line : step.caused) caused += (caused.empty() ? "" : "\n") + EscapeHtml(line);
  std::string row = "<tr" + (classes.empty() ? std::string() : " class=\"" + classes + "\"") + ">";
  row += "<td class=\"line\">" + std::to_string(step.line) + "</td>";
  row += "<td class=\"step\"><code>" + EscapeHtml(step.text) + "</code></td><td>";
  if (!caused.empty()) row += "<pre>" + caused + "</pre>";
  if (!step.failure.empty()) row += "<pre class=\"failure\">" + EscapeHtml(step.failure) + "</pre>";
  return row + "</td><td class=\"pictures\">" + Pictures(step) + "</td></tr>\n";
}

std::string FileSection(const FileRecord& file, std::size_t number) {
  const std::string outcome = OutcomeName(file.outcome);
  std::string section = "<section class=\"" + outcome + "\" id=\"file-" + std::to_string(number) + "\">\n<h2>" +
                        EscapeHtml(file.name) + ": " + outcome + "</h2>\n";
  if (!file.message.empty())
    section += std::string("<p class=\"") + (file.outcome == Outcome::kFailed ? "failure" : "reason") + "\">" +
               EscapeHtml(file.message) + "</p>\n";
  if (!file.steps.empty()) {
    section += "<table>\n<tr><th>Line</th><th>Step</th><th>What it caused</th><th>Picture</th></tr>\n";
    for (const StepRecord& step : file.steps) section += StepRow(step);
    section += "</table>\n";
  }
  return section + "</section>\n";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string EncodeUrlPath(const std::string& path) {
  constexpr const char* kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0xF];
    }
  }
  return encoded;
}

std::string ReportPage(const std::string& platform, const std::vector<FileRecord>& files) {
  std::array<std::size_t, 3> counts{};
  for (const FileRecord& file : files) ++counts[static_cast<std::size_t>(file.outcome)];
  const std::string summary = "Scenarios on " + platform + ": " + std::to_string(files.size()) + ", passed " +
                              std::to_string(counts[0]) + ", failed " + std::to_string(counts[1]) + ", skipped " +
                              std::to_string(counts[2]);
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeHtml(summary) + "</title>\n<style>" + kStyle + "</style>\n<script>" + kPictureCheck +
                     "</script>\n</head>\n<body>\n<h1>" + EscapeHtml(summary) + "</h1>\n<nav><ul>\n";
  for (std::size_t i = 0; i < files.size(); ++i)
    page += "<li class=\"" + std::string(OutcomeName(files[i].outcome)) + "\"><a href=\"#file-" +
            std::to_string(i + 1) + "\">" + EscapeHtml(files[i].name) + "</a>: " + OutcomeName(files[i].outcome) +
            "</li>\n";
  page += "</ul></nav>\n";
  for (std::size_t i = 0; i < files.size(); ++i) page += FileSection(files[i], i + 1);
  return page + "</body>\n</html>\n";
}

}  // namespace zl::host
