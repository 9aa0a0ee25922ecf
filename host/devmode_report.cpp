/*
 * Turns a private DEVMODE record into text by way of one table that gives each field's name, byte
 * offset, kind and width. The listing, the JSON, the lookup of one field and the list of changes
 * all walk that table and take their text from Value, so a field reads the same in each of them. A
 * field added to the table therefore appears in all four, at its place in the table's order. The
 * record is only read, by copying bytes from the offsets.
 */
#include "devmode_report.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/utf8.h"
#include "json_text.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

// The kind picks the decoding in Value. For the number kinds it also fixes how many bytes are
// read; Field::width is used only for the texts, the tables and the signature.
enum class Kind { Unsigned32, Signed32, Unsigned16, Signed16, Byte, Text16, Table, Text8, Signature };

struct Field {
  const char* name;
  std::size_t offset;
  Kind kind;
  std::size_t width;  // bytes
};

// Takes name, offset and size from the member itself, so these rows follow a change of the struct.
// The rows written out by hand carry literal offsets, such as 72 for the first overlay and 608 for
// the watermark block, and have to be changed with the layout.
#define ZL_FIELD(member, kind) \
  { #member, offsetof(PrivateDevmode, member), kind, sizeof(PrivateDevmode::member) }

const std::vector<Field>& Fields() {
  using W = WatermarkBlock;
  // Built once, on the first call. The overlay rows lie two bytes apart, so index 3 is at 72 + 3 *
  // 2 = 78.
  static const std::vector<Field> fields = {
      {"dwSize", 0, Kind::Unsigned32, 4},
      {"dwSignature", 4, Kind::Signature, 4},
      {"dwVersion", 8, Kind::Unsigned32, 4},
      ZL_FIELD(optionItemValue, Kind::Signed32),
      ZL_FIELD(jobName, Kind::Text16),
      ZL_FIELD(jobPin, Kind::Text16),
      ZL_FIELD(requestJobName, Kind::Unsigned32),
      ZL_FIELD(watermarkIndex, Kind::Unsigned32),
      {"currentOverlays[0]", 72, Kind::Unsigned16, 2},
      {"currentOverlays[1]", 74, Kind::Unsigned16, 2},
      {"currentOverlays[2]", 76, Kind::Unsigned16, 2},
      {"currentOverlays[3]", 78, Kind::Unsigned16, 2},
      ZL_FIELD(iccSettingIndex, Kind::Unsigned16),
      ZL_FIELD(reserved84, Kind::Unsigned32),
      ZL_FIELD(ccmntTable, Kind::Table),
      ZL_FIELD(ccmnvTable, Kind::Table),
      ZL_FIELD(userColorSetting, Kind::Unsigned32),
      ZL_FIELD(reserved604, Kind::Unsigned32),
      {"watermark.textSize", 608 + offsetof(W, textSize), Kind::Unsigned32, 4},
      {"watermark.fontIndex", 608 + offsetof(W, fontIndex), Kind::Unsigned32, 4},
      {"watermark.angle", 608 + offsetof(W, angle), Kind::Signed16, 2},
      {"watermark.horizontalAdjust", 608 + offsetof(W, horizontalAdjust), Kind::Signed32, 4},
      {"watermark.verticalAdjust", 608 + offsetof(W, verticalAdjust), Kind::Signed32, 4},
      {"watermark.colour", 608 + offsetof(W, colour), Kind::Unsigned32, 4},
      {"watermark.text", 608 + offsetof(W, text), Kind::Text16, sizeof(W::text)},
      {"watermark.fontName", 608 + offsetof(W, fontName), Kind::Text16, sizeof(W::fontName)},
      {"watermark.fontWeight", 608 + offsetof(W, fontWeight), Kind::Signed32, 4},
      {"watermark.italic", 608 + offsetof(W, italic), Kind::Byte, 1},
      {"watermark.charSet", 608 + offsetof(W, charSet), Kind::Byte, 1},
      {"watermark.position", 608 + offsetof(W, position), Kind::Unsigned16, 2},
      {"watermark.frame", 608 + offsetof(W, frame), Kind::Unsigned16, 2},
      {"watermark.asBackground", 608 + offsetof(W, asBackground), Kind::Unsigned16, 2},
      {"watermark.firstPageOnly", 608 + offsetof(W, firstPageOnly), Kind::Byte, 1},
      {"watermark.fontStyle", 608 + offsetof(W, fontStyle), Kind::Unsigned16, 2},
      {"watermark.colourText", 608 + offsetof(W, colourText), Kind::Text8, sizeof(W::colourText)},
      ZL_FIELD(driverDirectory, Kind::Text16),
      ZL_FIELD(configIniPath, Kind::Text16),
      ZL_FIELD(capabilityFilePath, Kind::Text16),
      ZL_FIELD(compressionClass, Kind::Unsigned16),
      ZL_FIELD(pagesPerSheet, Kind::Byte),
      ZL_FIELD(reserved2564, Kind::Unsigned32),
      ZL_FIELD(reserved2568, Kind::Byte),
      ZL_FIELD(orientation, Kind::Byte),
  };
  return fields;
}

#undef ZL_FIELD

// Two upper-case digits for each byte: 0A and FF give "0AFF". The third char of pair holds the
// terminator snprintf writes.
std::string Hex(const unsigned char* bytes, std::size_t count) {
  std::string out;
  char pair[3];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
    out += pair;
  }
  return out;
}

// Bytes of a text the plug-in writes in the ANSI code page, as UTF-8.
std::string FromAnsiBytes(const unsigned char* at, std::size_t count) {
  return ToUtf8(System().FromAnsi(std::string_view(reinterpret_cast<const char*>(at), count)));
}

// A field's value: numbers as decimal, texts decoded by their encoding as JSON strings,
// tables as their counted bytes in hexadecimal.
std::string Value(const PrivateDevmode& record, const Field& field) {
  const auto* at = reinterpret_cast<const unsigned char*>(&record) + field.offset;
  // The argument supplies only the type. Copying the bytes works at any alignment, and
  // std::to_string promotes a single byte to int, so it prints as a number and not as a character.
  auto read = [&](auto value) {
    std::memcpy(&value, at, sizeof value);
    return std::to_string(value);
  };
  switch (field.kind) {
    case Kind::Unsigned32: return read(std::uint32_t{});
    case Kind::Signed32: return read(std::int32_t{});
    case Kind::Unsigned16: return read(std::uint16_t{});
    case Kind::Signed16: return read(std::int16_t{});
    case Kind::Byte: return read(std::uint8_t{});
    // The signature is not read as a terminated text: all four bytes are taken, whatever they
    // hold.
    case Kind::Signature: return JsonString(FromAnsiBytes(at, field.width));
    // strnlen stops at the field's width, so a text that fills its field without a terminator does
    // not run into the next one.
    case Kind::Text8: return JsonString(FromAnsiBytes(at, strnlen(reinterpret_cast<const char*>(at), field.width)));
    case Kind::Text16: {
      WString text;
      // Ends at the first zero unit or at the field's end, whichever comes first; an odd last byte
      // would be left out.
      for (std::size_t i = 0; i + 1 < field.width; i += 2) {
        char16_t unit;
        std::memcpy(&unit, at + i, 2);
        if (unit == 0) break;
        text += unit;
      }
      return JsonString(ToUtf8(text));
    }
    // The first byte is the count and the data starts at the third. A count of 3 prints bytes 2 to
    // 4 as six digits; a count larger than the field is cut to the width less 2, so the read stays
    // inside the field.
    case Kind::Table: return JsonString(Hex(at + 2, std::min<std::size_t>(at[0], field.width - 2)));
  }
  return {};
}

}  // namespace

std::string DescribeDevmode(const PrivateDevmode& record) {
  std::string out;
  for (const Field& field : Fields()) {
    // Name, "@" and offset take 28 + 2 + 5 + 1 = 36 characters, well within the buffer. The value
    // is appended outside it, so long texts are not cut.
    char line[64];
    std::snprintf(line, sizeof line, "%-28s @%-5zu ", field.name, field.offset);
    out += line + Value(record, field) + "\n";
  }
  return out;
}

std::string DevmodeAsJson(const PrivateDevmode& record) {
  std::string out = "{";
  const char* separator = "";
  for (const Field& field : Fields()) {
    // Value already gives valid JSON, bare numbers and quoted strings, so it goes in as it is. The
    // separator is empty before the first field, which leaves no stray comma.
    out += separator + JsonString(field.name) + ": " + Value(record, field);
    separator = ", ";
  }
  return out + "}\n";
}

// The name must match exactly, including case and any prefix, as in "watermark.angle".
std::optional<std::string> DevmodeFieldValue(const PrivateDevmode& record, std::string_view name) {
  for (const Field& field : Fields())
    if (name == field.name) return Value(record, field);
  return std::nullopt;
}

std::vector<std::string> DevmodeChanges(const PrivateDevmode& before, const PrivateDevmode& after) {
  std::vector<std::string> changes;
  for (const Field& field : Fields()) {
    // The printed values are compared, not the bytes: whatever lies behind a text's terminator or
    // beyond a table's count does not make a change.
    const std::string old = Value(before, field), now = Value(after, field);
    if (old != now) changes.push_back(std::string(field.name) + " " + old + " \u2192 " + now);
  }
  return changes;
}

}  // namespace zl::host
