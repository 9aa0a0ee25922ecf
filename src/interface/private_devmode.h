// The plug-in's private DEVMODE extension as the driver stores it: exactly 2572
// little-endian bytes that travel with every document and printer default. The plug-in
// and the host both read it through this one layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interface/oemui.h"

namespace zl {

inline constexpr DWORD kPluginSignature = 0x32303030;  // the bytes "0002"
inline constexpr DWORD kPluginVersion = 1;
inline constexpr DWORD kPrivateDevmodeSize = 2572;
inline constexpr WORD kNoOverlay = 255;

#pragma pack(push, 1)

struct WatermarkBlock {
  DWORD textSize;  // points, 1..600
  DWORD fontIndex;
  std::int16_t angle;  // degrees, counter-clockwise positive
  BYTE reserved618[2];
  LONG horizontalAdjust;  // points
  LONG verticalAdjust;    // points
  DWORD colour;           // 0x00BBGGRR
  BYTE reserved632[4];
  WCHAR text[129];
  WCHAR fontName[33];
  LONG fontWeight;  // 0 not chosen, 400 regular, 700 bold
  BYTE italic;
  BYTE charSet;
  WORD position;  // 0 upper left … 6 lower right
  WORD frame;     // 0 none, 1 circle, 2 single line, 3 double line
  WORD asBackground;
  BYTE firstPageOnly;
  BYTE reserved973;
  WORD fontStyle;
  char colourText[16];  // "%1.2f %1.2f %1.2f", null-padded
};

struct PrivateDevmode {
  OEM_DMEXTRAHEADER header;
  LONG optionItemValue;  // the plug-in's own option item, 0..100
  WCHAR jobName[17];
  WCHAR jobPin[5];
  DWORD requestJobName;
  BYTE reserved64[4];
  DWORD watermarkIndex;     // 0 none, n the n-th user watermark
  WORD currentOverlays[4];  // positions in the defined list; 255 ends the list
  WORD iccSettingIndex;
  BYTE reserved82[2];
  DWORD reserved84;
  BYTE ccmntTable[255];  // count, 0, then the bytes
  BYTE ccmnvTable[255];
  BYTE reserved598[2];
  DWORD userColorSetting;
  DWORD reserved604;
  WatermarkBlock watermark;
  WCHAR driverDirectory[261];
  WCHAR configIniPath[261];
  WCHAR capabilityFilePath[261];
  WORD compressionClass;
  BYTE pagesPerSheet;
  BYTE reserved2561[3];
  DWORD reserved2564;
  BYTE reserved2568;
  BYTE orientation;
  BYTE reserved2570[2];
};

#pragma pack(pop)

static_assert(sizeof(PrivateDevmode) == kPrivateDevmodeSize);
static_assert(sizeof(WatermarkBlock) == 384);
static_assert(offsetof(PrivateDevmode, header.dwSignature) == 4);
static_assert(offsetof(PrivateDevmode, header.dwVersion) == 8);
static_assert(offsetof(PrivateDevmode, optionItemValue) == 12);
static_assert(offsetof(PrivateDevmode, jobName) == 16);
static_assert(offsetof(PrivateDevmode, jobPin) == 50);
static_assert(offsetof(PrivateDevmode, requestJobName) == 60);
static_assert(offsetof(PrivateDevmode, reserved64) == 64);
static_assert(offsetof(PrivateDevmode, watermarkIndex) == 68);
static_assert(offsetof(PrivateDevmode, currentOverlays) == 72);
static_assert(offsetof(PrivateDevmode, iccSettingIndex) == 80);
static_assert(offsetof(PrivateDevmode, reserved84) == 84);
static_assert(offsetof(PrivateDevmode, ccmntTable) == 88);
static_assert(offsetof(PrivateDevmode, ccmnvTable) == 343);
static_assert(offsetof(PrivateDevmode, userColorSetting) == 600);
static_assert(offsetof(PrivateDevmode, reserved604) == 604);
static_assert(offsetof(PrivateDevmode, watermark) == 608);
static_assert(offsetof(PrivateDevmode, watermark.fontIndex) == 612);
static_assert(offsetof(PrivateDevmode, watermark.angle) == 616);
static_assert(offsetof(PrivateDevmode, watermark.horizontalAdjust) == 620);
static_assert(offsetof(PrivateDevmode, watermark.verticalAdjust) == 624);
static_assert(offsetof(PrivateDevmode, watermark.colour) == 628);
static_assert(offsetof(PrivateDevmode, watermark.text) == 636);
static_assert(offsetof(PrivateDevmode, watermark.fontName) == 894);
static_assert(offsetof(PrivateDevmode, watermark.fontWeight) == 960);
static_assert(offsetof(PrivateDevmode, watermark.italic) == 964);
static_assert(offsetof(PrivateDevmode, watermark.charSet) == 965);
static_assert(offsetof(PrivateDevmode, watermark.position) == 966);
static_assert(offsetof(PrivateDevmode, watermark.frame) == 968);
static_assert(offsetof(PrivateDevmode, watermark.asBackground) == 970);
static_assert(offsetof(PrivateDevmode, watermark.firstPageOnly) == 972);
static_assert(offsetof(PrivateDevmode, watermark.fontStyle) == 974);
static_assert(offsetof(PrivateDevmode, watermark.colourText) == 976);
static_assert(offsetof(PrivateDevmode, driverDirectory) == 992);
static_assert(offsetof(PrivateDevmode, configIniPath) == 1514);
static_assert(offsetof(PrivateDevmode, capabilityFilePath) == 2036);
static_assert(offsetof(PrivateDevmode, compressionClass) == 2558);
static_assert(offsetof(PrivateDevmode, pagesPerSheet) == 2560);
static_assert(offsetof(PrivateDevmode, reserved2564) == 2564);
static_assert(offsetof(PrivateDevmode, reserved2568) == 2568);
static_assert(offsetof(PrivateDevmode, orientation) == 2569);

// The record's integers are stored little-endian; every target of the plug-in is.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

}  // namespace zl
