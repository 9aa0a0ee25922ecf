/*
 * Builds the report as one HTML string from the runner's records. ReportPage writes the head, a
 * summary and a linked list of the files, then a FileSection for each file, which adds a StepRow
 * for each of its steps. One PictureQueue runs through all the sections, so files and steps must
 * be visited in the order of the run for a snapshot to get its own pictures. Text from the records
 * goes through EscapeHtml where it enters the markup, while the style and script constants go in
 * as they stand.
 */
#include "report_page.h"

#include <algorithm>

#include "replaced_file.h"

namespace zl::host {
namespace {

// The selectors depend on class names set elsewhere: the outcome words from FileSection and
// ReportPage, in-dialog and failed from StepRow, missing from kPictureCheck. Renaming one has to
// reach both sides.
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

// The path is percent-encoded first and escaped second, so "a b&.png" is written as a%20b%26.png.
// The figure element must enclose the image, because kPictureCheck looks for it with closest() to
// mark a missing picture.
std::string Figure(const ReportPicture& picture) {
  return "<figure><img src=\"" + EscapeHtml(EncodeUrlPath(picture.path)) + "\" alt=\"" + EscapeHtml(picture.caption) +
         "\"><figcaption>" + EscapeHtml(picture.caption) + "</figcaption></figure>";
}

std::string Figures(const SnapshotPictures& pictures) {
  std::string cell = "<div class=\"figures\">" + Figure(pictures.taken);
  if (pictures.beside) cell += Figure(*pictures.beside);
  if (!pictures.besideMissing.empty()) cell += "<p class=\"no-beside\">" + EscapeHtml(pictures.besideMissing) + "</p>";
  return cell + "</div>";
}

// Hands out the pictures in the order the snapshot steps saved them.
class PictureQueue {
 public:
  // Keeps a reference to the vector, which must therefore outlive the queue.
  explicit PictureQueue(const std::vector<SnapshotPictures>& pictures) : pictures_(pictures) {}
  std::string Next(const StepRecord& step) {
    // A step without a snapshot must take nothing, or the later pictures would move to the wrong
    // steps. When the pictures have run out, the cell stays empty.
    if (!step.snapshot || next_ >= pictures_.size()) return "";
    return Figures(pictures_[next_++]);
  }

 private:
  const std::vector<SnapshotPictures>& pictures_;
  std::size_t next_ = 0;
};

std::string StepRow(const StepRecord& step, PictureQueue& pictures) {
  // The two classes are independent: a failed step inside a dialog gets "in-dialog failed", and a
  // step that is neither gets no class attribute.
  std::string classes = step.inDialog ? "in-dialog" : "";
  if (step.failure) classes += classes.empty() ? "failed" : " failed";
  std::string caused;
  for (const std::string& line : step.printed) caused += (caused.empty() ? "" : "\n") + EscapeHtml(line);
  std::string row = "<tr" + (classes.empty() ? std::string() : " class=\"" + classes + "\"") + ">";
  row += "<td class=\"line\">" + std::to_string(step.line) + "</td>";
  row += "<td class=\"step\"><code>" + EscapeHtml(step.text) + "</code></td><td>";
  if (!caused.empty()) row += "<pre>" + caused + "</pre>";
  if (step.failure) row += "<pre class=\"failure\">" + EscapeHtml(*step.failure) + "</pre>";
  return row + "</td><td class=\"pictures\">" + pictures.Next(step) + "</td></tr>\n";
}

std::string FileSection(const ScenarioRecord& file, std::size_t number, PictureQueue& pictures) {
  const std::string name = PathText(file.file);
  // The id must agree with the links in ReportPage, which also count from 1: the first file is
  // file-1 in both places.
  std::string section = "<section class=\"" + EscapeHtml(file.outcome) + "\" id=\"file-" + std::to_string(number) +
                        "\">\n<h2>" + EscapeHtml(name) + ": " + EscapeHtml(file.outcome) + "</h2>\n";
  if (!file.skipReason.empty()) section += "<p class=\"reason\">" + EscapeHtml(file.skipReason) + "</p>\n";
  // Failures are listed above the table as well as in their rows, so they can be read without
  // searching the steps.
  for (const StepRecord& step : file.steps)
    if (step.failure)
      section += "<p class=\"failure\">line " + std::to_string(step.line) + ": " + EscapeHtml(*step.failure) + "</p>\n";
  if (!file.steps.empty()) {
    section += "<table>\n<tr><th>Line</th><th>Step</th><th>What it caused</th><th>Picture</th></tr>\n";
    for (const StepRecord& step : file.steps) section += StepRow(step, pictures);
    section += "</table>\n";
  }
  return section + "</section>\n";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Each character is looked at once, so the ampersand of an inserted entity is not escaped again.
  // A second call on the result would do that: a&b becomes a&amp;b, then a&amp;amp;b.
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
    // Where char is signed, bytes from 0x80 up are negative and would give a negative index into
    // kHex. As unsigned values, the two UTF-8 bytes of "ü", C3 and BC, become %C3%BC.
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

std::string ReportPage(const std::string& platform, const std::vector<ScenarioRecord>& files,
                       const std::vector<SnapshotPictures>& pictures) {
  const auto count = [&](const char* outcome) {
    return std::to_string(
        std::count_if(files.begin(), files.end(), [&](const ScenarioRecord& file) { return file.outcome == outcome; }));
  };
  // Three files, two passed and one failed, on Linux give "Scenarios on Linux: 3, passed 2, failed
  // 1, skipped 0". The same text serves as title and heading.
  const std::string summary = "Scenarios on " + platform + ": " + std::to_string(files.size()) + ", passed " +
                              count("passed") + ", failed " + count("failed") + ", skipped " + count("skipped");
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                     EscapeHtml(summary) + "</title>\n<style>" + kStyle + "</style>\n<script>" + kPictureCheck +
                     "</script>\n</head>\n<body>\n<h1>" + EscapeHtml(summary) + "</h1>\n<nav><ul>\n";
  for (std::size_t i = 0; i < files.size(); ++i)
    page += "<li class=\"" + EscapeHtml(files[i].outcome) + "\"><a href=\"#file-" + std::to_string(i + 1) + "\">" +
            EscapeHtml(PathText(files[i].file)) + "</a>: " + EscapeHtml(files[i].outcome) + "</li>\n";
  page += "</ul></nav>\n";
  // Created once, outside the loop: a new queue for each file would start again at the first
  // picture.
  PictureQueue queue(pictures);
  for (std::size_t i = 0; i < files.size(); ++i) page += FileSection(files[i], i + 1, queue);
  return page + "</body>\n</html>\n";
}

}  // namespace zl::host
